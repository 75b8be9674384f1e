// What the news texts and owner reviews ask a club: its papers' names, how far it leads or
// trails its division, how often it finished first, reached the playoffs or won the title, and
// how many days of its season are left.
#include "association.h"
#include "database.h"
#include "database_records.h"
#include "geography.h"
#include "league.h"
#include "nation.h"
#include "playoff_format.h"
#include "ptrarray.h"
#include "team.h"
#include "world.h"

namespace {

constexpr const char* LOCAL_PAPERS[11] = {"Daily",   "Observer",  "Gazette", "News",       "Today",   "Times",
                                          "Citizen", "Chronicle", "Herald",  "Daily News", "Bulletin"};
constexpr const char* BASEBALL_NEWS[6] = {"VEZ",  "Vuzaduze Viro Razuved", "VEZ.net",
                                          "ZANT", "zanthebaseball.net",    "Zanthe News"};
constexpr const char* MAGAZINES[4] = {"Baseball Today", "Field of News", "Baseball World",
                                      "ZANT The Magazine"};

int32_t non_negative_mod(int32_t value, int32_t n) {
    const int32_t r = value % n;
    return r < 0 ? r + n : r;
}

const NATION* nation_of(int32_t id) {
    const WORLD* world = game_world();
    return world && world->geography && id > 0 ? world->geography->find_nation(id) : nullptr;
}

// The current season counts once its champion is known.
bool season_is_decided(const LEAGUE& league) {
    return league.league_state >= LEAGUE_STATE_PLAYOFFS && league.winner != 0;
}

bool is_association_champion(const LEAGUE& league, int32_t team_id) {
    const DATABASE* game = game_database();
    const ASSOCIATION* association =
        game && league.association_id != 0 ? game->get_association(league.association_id) : nullptr;
    return association && association->winner == team_id;
}

} // namespace

const QELM_STRING& TEAM::get_newspaper_name(QELM_STRING& out, int16_t kind) {
    const WORLD* world = game_world();
    if (kind == 0) {
        out = get_name(false);
        out.append(" ");
        out.append(LOCAL_PAPERS[non_negative_mod(seed_a, 11)]);
    } else if (kind == 1) {
        out = "National";
        const LEAGUE* league = database_find_league(league_id);
        const NATION* league_nation = league ? nation_of(league->nation_id) : nullptr;
        const NATION* own_nation = nation_of(nation_id);
        const int32_t b = non_negative_mod(seed_b, 27);
        if (b <= 7 && league_nation && league_nation->short_name.length() > 0)
            out = league_nation->short_name;
        else if (b < 14 && own_nation && own_nation->short_name.length() > 0)
            out = own_nation->short_name;
        else if (b < 22 && league_nation && league_nation->abbreviation.length() > 0)
            out = league_nation->abbreviation;
        out.append(" ");
        out.append(LOCAL_PAPERS[non_negative_mod(seed_b, 11)]);
    } else if (kind == 2 && world && world->current_date.get_year() > 1995) {
        out = BASEBALL_NEWS[non_negative_mod(seed_a + seed_b, 6)];
    } else {
        out = MAGAZINES[non_negative_mod(seed_a / 1000 + non_negative_mod(seed_b, 987), 4)];
    }
    return out;
}

double TEAM::get_games_ahead() const {
    LEAGUE* league = database_find_league(league_id);
    if (!league) return -record.gb;
    league->sort_division_standings();
    const int32_t division = league->find_team_division(team_id, sub_league_id);
    PTRARRAY teams;
    league->get_division_teams(teams, sub_league_id, division);
    bool found = false;
    for (int32_t i = 0; i < teams.get_length(); ++i)
        found = found || teams.get_as<TEAM>(i)->team_id == team_id;
    if (record.pos != 1 || !found) return -record.gb;
    double ahead = 9999;
    for (int32_t i = 0; i < teams.get_length(); ++i) {
        const double gb = teams.get_as<TEAM>(i)->record.gb;
        if (gb > 0 && gb < ahead) ahead = gb;
    }
    return ahead;
}

int32_t TEAM::count_first_place_finishes() const {
    int32_t count = playoff_mark == 1 ? 1 : 0;
    for (const auto& entry : history)
        if (entry && entry->standing.pos == 1) ++count;
    return count;
}

int32_t TEAM::count_playoff_seasons(int32_t seasons, bool titles) const {
    const LEAGUE* league = database_find_league(league_id);
    int32_t count = 0, examined = 0;
    if (league && season_is_decided(*league)) {
        const int32_t status = get_playoff_status();
        if (titles ? status == 2 : status >= 1) ++count;
        ++examined;
    }
    for (auto it = history.rbegin(); it != history.rend(); ++it) {
        if (seasons > 0 && examined >= seasons) break;
        ++examined;
        const TEAM_HISTORY* entry = it->get();
        const bool counts = entry && (titles ? entry->won_playoffs : entry->made_playoffs);
        if (counts)
            ++count;
        else if (seasons == 0)
            break;
    }
    return count;
}

void TEAM::count_dynasty_seasons(int32_t& seasons, int32_t& titles, int32_t n) const {
    seasons = titles = 0;
    const LEAGUE* league = database_find_league(league_id);
    if (!league) return;
    int32_t pending_seasons = 0, pending_titles = 0;
    if (season_is_decided(*league)) {
        if (league->winner == team_id || is_association_champion(*league, team_id)) {
            ++titles;
            ++seasons;
        } else if (n > 0) {
            ++seasons;
        } else {
            ++pending_seasons;
        }
        if (n > 0) --n;
    }
    for (size_t i = history.size(); i-- > 1;) {
        const TEAM_HISTORY* entry = history[i].get();
        const bool won = entry && entry->won_playoffs;
        if (entry && entry->year == league->season_year) {
            --n;
            continue;
        }
        if (n > 0) {
            ++seasons;
            if (won) ++titles;
        } else {
            ++pending_seasons;
            if (won) ++pending_titles;
            if (2 * pending_titles >= pending_seasons) {
                seasons += pending_seasons;
                titles += pending_titles;
                pending_seasons = pending_titles = 0;
            }
        }
        --n;
    }
}

int32_t TEAM::get_days_left_in_season(bool minus_half) const {
    const LEAGUE* league = database_find_league(league_id);
    if (!league) return 0;
    const DATABASE* game = game_database();
    const ASSOCIATION* association =
        game && league->association_id != 0 ? game->get_association(league->association_id) : nullptr;
    if (association && !association->playoffs_disabled) {
        auto round_days = [association](int32_t r) {
            return r >= 0 && r < association->max_round
                       ? get_playoff_series_days(association->best_of[r], association->home_away_format[r],
                                                 false)
                       : 0;
        };
        const int32_t r = association->round;
        int32_t d = round_days(r);
        // The club's series takes the share of the round's days its open games need.
        for (const PLAYOFF_SERIES& series : association->playoff_series)
            if (series.involves(team_id) && series.round == r && series.best_of != 0) {
                d = d * (series.best_of - series.played) / series.best_of;
                break;
            }
        if (r < association->max_round - 1 && is_in_current_playoff_round()) d += round_days(r + 1);
        return d;
    }
    const WORLD* world = game_world();
    CALENDAR_DATE end;
    league->get_phase_end_date(end, false);
    int32_t d = world ? end.days_since(world->current_date) : 0;
    const int32_t next = league->get_playoff_round_days(league->round + 1);
    if (league->round < league->max_round - 1 && is_in_current_playoff_round()) d += next;
    if (minus_half) d -= next / 2;
    return d;
}
