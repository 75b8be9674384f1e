// A coach's reputation: his career score, or for scouts, trainers and newcomers his experience
// and job value, in steps of 20.
#include "coach_reputation.h"

#include <algorithm>
#include <cmath>

#include "coach.h"
#include "database.h"
#include "database_records.h"
#include "league.h"
#include "number_text.h"
#include "team.h"
#include "team_history.h"
#include "world.h"

namespace {

bool counts_for(int32_t kind, int32_t role_kind) {
    if (kind == 0 || kind == role_kind) return true;
    return (role_kind == 2 || role_kind == 3) && (kind == 2 || kind == 3);
}

// A coach's season as a pitching or hitting coach: how far the team's indexes beat the league.
double coaching_season(TEAM_HISTORY& entry, int32_t kind) {
    double o = 0;
    if (kind == STAFF_ROLE_PITCHING_COACH) {
        entry.pitching.compute_derived_stats();
        if (entry.pitching.era_plus > 0) o = (entry.pitching.era_plus - 100) * 1.5;
        if (entry.pitching.fip_minus > 0) o += (100 - entry.pitching.fip_minus) * 1.5;
    } else {
        entry.batting.compute_derived_stats();
        if (entry.batting.ops_plus > 0) o = (entry.batting.ops_plus - 100) * 1.5;
        if (entry.batting.wrc_plus > 0) o += (entry.batting.wrc_plus - 100) * 1.5;
    }
    if (o > 25)
        o = (o + 25) * 0.5;
    else if (o < 0)
        o *= 0.5;
    if (entry.won_playoffs)
        o += 10;
    else if (entry.made_playoffs)
        o += 5;
    if (entry.fired) o -= 15;
    return o;
}

// A managing, general manager's or bench coach's season; adds the record of the season's games.
double managing_season(const TEAM_HISTORY& entry, int32_t kind, bool human_career, CAREER_SCORE& t) {
    const TEAM_STANDING& s = entry.standing;
    double o = 0.5 * (100 * (s.pct - 0.5));
    const int32_t rating = entry.season_score;
    if (rating < 1)
        o *= 2;
    else
        o += (rating - 50) / 100.0 * 20;
    if (entry.won_playoffs)
        o += 25;
    else if (entry.made_playoffs)
        o += 15;
    else if (s.pos <= 3 && s.pct > 0.5)
        o += 5;
    // The manager-of-the-year bonus waits for the award to be kept with the season.
    if (entry.fired) o -= 15;
    if (kind == STAFF_ROLE_BENCH_COACH) {
        o *= 0.5;
    } else {
        t.wins += s.w;
        t.losses += s.l;
    }
    if (!human_career && entry.human_manager && kind == 1) return o * 0.5;
    if (kind == 1 || (kind == 0 && human_career)) {
        const double revenue = double(entry.finances.total_revenue());
        const double expenses = double(entry.finances.total_expenses());
        if (revenue >= 1) o += 100 * ((revenue - expenses) / revenue - 0.1);
    }
    return o;
}

// The season's score weighed by the level and strength of the team's league and the share of
// the schedule he worked; counts the full top-level seasons.
double weigh_by_league(double o, const TEAM_HISTORY& entry, const LEAGUE* main, CAREER_SCORE& t) {
    const TEAM* team = database_find_team(entry.team_id);
    const LEAGUE* league = team ? database_find_league(team->league_id) : nullptr;
    if (!league) return o;
    const int32_t g = entry.standing.g;
    if (team->level == 1 || league == main) {
        if (g > 20) ++t.major_seasons;
    } else {
        switch (team->level) {
        case 2:
            o /= 1.5;
            break;
        case 3:
            o /= 2;
            break;
        case 4:
            o /= 2.5;
            break;
        case 5:
            o /= 3;
            break;
        case 6:
            o /= 4;
            break;
        default: {
            const double q = league->league_reputation;
            o = q < 1 ? o / 5 : o * q * q / 100;
        }
        }
    }
    const int32_t games = league->rules_schedule_games_per_team;
    return games != 0 && g >= 1 ? o * g / games : 0;
}

// Two seasons are weighed only when the later one was a real season in a strong league.
bool second_season_counts(const TEAM_HISTORY& later) {
    const TEAM* team = database_find_team(later.team_id);
    const LEAGUE* league = team ? database_find_league(team->league_id) : nullptr;
    if (!league) return false;
    if (team->level != 1 && team->level != 7 && team->level != 8) return false;
    return league->league_reputation > 8 && later.standing.g >= league->rules_schedule_games_per_team / 4;
}

int32_t level_of(double o) {
    static constexpr struct {
        double below;
        int32_t level;
    } bands[] = {{-5, 40}, {10, 60}, {25, 80}, {30, 100}, {50, 120}, {75, 140}, {100, 160}};
    for (const auto& band : bands)
        if (o < band.below) return band.level;
    return 180;
}

} // namespace

int32_t career_score(std::vector<std::unique_ptr<TEAM_HISTORY>>& career, int32_t role_kind, bool human_career,
                     CAREER_SCORE* terms) {
    CAREER_SCORE t;
    std::vector<TEAM_HISTORY*> kept;
    for (auto& entry : career)
        if (counts_for(entry->manager_role, role_kind)) kept.push_back(entry.get());
    t.kept = int32_t(kept.size());
    auto done = [&](int32_t level) {
        t.level = level;
        if (terms) *terms = t;
        return level;
    };
    if (kept.empty()) return done(1);
    if (kept.size() == 1) return done(kept[0]->standing.g < 50 ? 1 : 20);
    if (kept.size() == 2 && !second_season_counts(*kept[1])) return done(20);

    t.scored = true;
    DATABASE* db = game_database();
    const LEAGUE* main = db ? db->get_main_league() : nullptr;
    const int32_t year = world_current_year();
    for (auto it = kept.rbegin(); it != kept.rend(); ++it) {
        TEAM_HISTORY& entry = **it;
        if (entry.year == 0 || entry.standing.g == 0) continue;
        const int32_t kind = entry.manager_role;
        double o = 0;
        if (kind == STAFF_ROLE_PITCHING_COACH || kind == STAFF_ROLE_HITTING_COACH)
            o = coaching_season(entry, kind);
        else if (kind == STAFF_ROLE_SCOUTING_DIRECTOR)
            o = 10;
        else if (kind <= STAFF_ROLE_BENCH_COACH)
            o = managing_season(entry, kind, human_career, t);
        double u = weigh_by_league(o, entry, main, t);
        const int32_t age = year - entry.year - 1;
        if (age > 0) u *= std::pow(0.75, age);
        t.sum += std::min(u, 35.0);
    }
    double o = t.sum + t.major_seasons;
    const int32_t games = t.wins + t.losses;
    if (games > 300) o += 100 * (double(t.wins) / games - 0.5) * 2.5 + t.wins / 500.0;
    t.sum = o;
    int32_t level = level_of(o);
    if (t.major_seasons <= 3 && t.kept <= 3) level = round_to_int((level / 20 + 4) * 0.5) * 20;
    return done(level);
}

void COACH::update_reputation() {
    const int32_t kind = occupation != 0 ? occupation : position;
    int32_t r = career_score(career, kind, false);
    const bool staff_post = position == COACH_TYPE_SCOUTING_DIRECTOR || position == COACH_TYPE_SCOUT ||
                            position == COACH_TYPE_TEAM_TRAINER;
    if (r <= 20 || staff_post) {
        if (experience > 10 || staff_post) {
            int32_t d = 5 * experience;
            if (d >= 130) {
                const LEAGUE* league = team_id ? database_find_league(league_id) : nullptr;
                d = !league || league->league_level > 1 ? 120 : 140;
            }
            if (position == COACH_TYPE_SCOUTING_DIRECTOR || position == COACH_TYPE_SCOUT)
                r = (d + 3 * scout_value) / 4;
            else if (position == COACH_TYPE_TEAM_TRAINER)
                r = (d + 3 * doctor_value) / 4;
            else
                r = d;
        }
    } else {
        const bool pitching = occupation == STAFF_ROLE_PITCHING_COACH ||
                              (occupation == 0 && position == COACH_TYPE_PITCHING_COACH);
        const bool hitting = occupation == STAFF_ROLE_HITTING_COACH ||
                             (occupation == 0 && position == COACH_TYPE_HITTING_COACH);
        if (pitching || hitting) {
            const int32_t e = experience;
            const int32_t v = pitching ? pitching_coach_value : hitting_coach_value;
            if (e < 4)
                r = ((7 - e) * r + v * e) / 7;
            else if (e < 10)
                r = (3 * r + v) / 4;
        }
    }
    const int32_t stepped = std::min(200, round_to_int(r / 20.0) * 20);
    reputation = uint8_t(stepped == 0 ? 1 : stepped);
}
