// A league's contract classes from service time (pre-arbitration, arbitration, free agency),
// the early-arbitration cut, who may be signed under its origin rules, the foreigner limits of
// an active roster and the free-agent compensation classes.
#include <algorithm>
#include <vector>

#include "batting_stats.h"
#include "database.h"
#include "database_records.h"
#include "geo_places.h"
#include "geography.h"
#include "league.h"
#include "league_event.h"
#include "number_text.h"
#include "pitching_stats.h"
#include "player.h"
#include "team.h"
#include "world.h"

namespace {

constexpr int32_t FREE_AGENCY_FILINGS_EVENT = 17;
constexpr int32_t RELIEVER_ROLE = 12;

// The player appears in the league's statistics of that season, at any team.
bool played_in_year(const PLAYER& player, int32_t league_id, int32_t year) {
    for (int32_t i = 0; i < player.career_batting.get_length(); ++i)
        if (auto* line = static_cast<const BASIC_BATTING_STATS*>(player.career_batting.get(i));
            line && line->league_id == league_id && line->year == year)
            return true;
    for (int32_t i = 0; i < player.career_pitching.get_length(); ++i)
        if (auto* line = static_cast<const BASIC_PITCHING_STATS*>(player.career_pitching.get(i));
            line && line->league_id == league_id && line->year == year)
            return true;
    return false;
}

bool nation_is_home(const LEAGUE& league, int32_t nation_id) {
    const WORLD* world = game_database() ? game_database()->world : nullptr;
    const REGION* region = league.region_id > 0 && world && world->geography
                               ? world->geography->find_region(league.region_id)
                               : nullptr;
    if (!region) return nation_id == league.nation_id;
    PTRARRAY nations;
    collect_region_nations(nations, region);
    for (int32_t i = 0; i < nations.get_length(); ++i)
        if (const auto* nation = nations.get_as<GEOGRAPHIC_BASE>(i); nation && nation->id == nation_id)
            return true;
    return false;
}

// The rules block that origin tests read: the association's when the league belongs to one.
struct ORIGIN_RULES {
    int32_t foreigner_limit, pitcher_limit, hitter_limit, max_pro_years, min_age, max_age;
    bool by_team_nation;
};

ORIGIN_RULES origin_rules_of(const LEAGUE& league) {
    return {league.rules_foreigner_limit,
            league.rules_foreigner_pitcher_limit,
            league.rules_foreigner_hitter_limit,
            league.pro_service_limit_years,
            league.active_roster_age_min,
            league.active_roster_age_max,
            league.foreigner_limit_by_team_nation != 0};
}

} // namespace

bool LEAGUE::is_foreign(const PLAYER& player, const TEAM* team) const {
    if (foreigner_limit_by_team_nation) return team && player.nation_id != team->nation_id;
    return !nation_is_home(*this, player.nation_id);
}

bool LEAGUE::is_free_agency_eligible(int32_t player_id) const {
    const PLAYER* player = database_find_player(player_id);
    return player && rules_fa_minimum_years != 0 && player->mlb_service_years >= rules_fa_minimum_years;
}

bool LEAGUE::is_free_agency_eligible_after(int32_t player_id, int32_t year) const {
    const PLAYER* player = database_find_player(player_id);
    if (!player || rules_fa_minimum_years == 0) return false;
    int32_t extra = year != 0 ? year - contract_season_year : 0;
    return player->get_service_years(0) + (extra > 0 ? extra : 0) >= rules_fa_minimum_years;
}

bool LEAGUE::is_pre_arbitration(int32_t player_id) const {
    const PLAYER* player = database_find_player(player_id);
    if (!player || rules_fa_minimum_years == 0) return false;
    const int32_t threshold = rules_salary_arbitration_minimum_years != 0
                                  ? rules_salary_arbitration_minimum_years
                                  : rules_fa_minimum_years;
    return player->mlb_service_years < threshold;
}

bool LEAGUE::is_arbitration_eligible(int32_t player_id) const {
    const PLAYER* player = database_find_player(player_id);
    const int32_t a = rules_salary_arbitration_minimum_years, f = rules_fa_minimum_years;
    if (!player || a == 0 || f == 0) return false;
    const int32_t s = player->mlb_service_years;
    return (a <= s && s < f) || (s == a - 1 && is_early_arbitration_case(player_id, false));
}

bool LEAGUE::is_early_arbitration_case(int32_t player_id, bool forced) const {
    const int32_t short_of = rules_salary_arbitration_minimum_years - 1;
    if (!forced) {
        const WORLD* world = game_database() ? game_database()->world : nullptr;
        if (league_state <= LEAGUE_STATE_REGULAR_SEASON) return false;
        if (!world || !world->has_event_ahead(FREE_AGENCY_FILINGS_EVENT, league_id, 0)) return false;
    }
    const PLAYER* subject = database_find_player(player_id);
    if (subject && subject->mlb_service_years != short_of) return false;
    std::vector<const PLAYER*> candidates;
    const PTRARRAY& players = database_players();
    for (int32_t i = 0; i < players.get_length(); ++i) {
        const PLAYER* player = players.get_as<PLAYER>(i);
        if (player && !player->deleted && player->mlb_service_years == short_of &&
            player->mlb_service_days_this_year > 0 && played_in_year(*player, league_id, season_year))
            candidates.push_back(player);
    }
    if (candidates.empty()) return false;
    std::stable_sort(candidates.begin(), candidates.end(), [](const PLAYER* a, const PLAYER* b) {
        if (a->mlb_service_days != b->mlb_service_days) return a->mlb_service_days > b->mlb_service_days;
        return a->id > b->id;
    });
    int32_t cut = round_to_int(double(candidates.size()) * (cba_2012_rules ? 0.22 : 0.17));
    if (cut >= int32_t(candidates.size())) cut = int32_t(candidates.size()) - 1;
    const int32_t cut_days = candidates[size_t(cut)]->mlb_service_days;
    for (size_t place = 0; place < candidates.size(); ++place) {
        if (int32_t(place) > cut && candidates[place]->mlb_service_days < cut_days) return false;
        if (candidates[place]->id == player_id) return true;
    }
    return false;
}

bool LEAGUE::player_meets_origin_rules(int32_t player_id, int32_t team_id, bool count_team_foreigners,
                                       bool skip_age_test) const {
    const PLAYER* player = database_find_player(player_id);
    if (!player) return false;
    // An association keeps no rules block of its own yet, so the league's block serves.
    const ORIGIN_RULES rules = origin_rules_of(*this);
    const TEAM* team = team_id != 0 ? database_find_team(team_id) : nullptr;
    if (rules.foreigner_limit > 0 && team && count_team_foreigners && is_foreign(*player, team)) {
        int32_t n = 0, f = 0, fp = 0, fh = 0;
        for (int32_t id : team->roster) {
            const PLAYER* other = id > 0 ? database_find_player(id) : nullptr;
            if (!other) continue;
            ++n;
            if (!is_foreign(*other, team)) continue;
            ++f;
            (other->position == 1 ? fp : fh) += 1;
        }
        const int32_t k = n / 25 + 1;
        const bool pitcher = player->position == 1;
        if (rules.hitter_limit != 0 && fh >= rules.hitter_limit * k && !pitcher) return false;
        if (rules.pitcher_limit != 0 && fp >= rules.pitcher_limit * k && pitcher) return false;
        if (f >= rules.foreigner_limit * k) return false;
    }
    if (rules.max_pro_years != 0 && player->pro_service_years > rules.max_pro_years) return false;
    if (rules.foreigner_limit == -1) {
        if (!rules.by_team_nation && !nation_is_home(*this, player->nation_id)) return false;
        if (rules.by_team_nation && team && player->nation_id != team->nation_id) return false;
    }
    if (!skip_age_test) {
        if (rules.min_age != 0 && player->age < rules.min_age) return false;
        if (rules.max_age != 0 && player->age > rules.max_age) return false;
    }
    return true;
}

bool LEAGUE::team_meets_foreigner_limits(int32_t team_id) const {
    const TEAM* team = team_id != 0 ? database_find_team(team_id) : nullptr;
    if (rules_foreigner_limit < 1 || !team) return true;
    int32_t fp = 0, fh = 0;
    for (int32_t id : team->active_roster) {
        const PLAYER* player = id > 0 ? database_find_player(id) : nullptr;
        if (player && is_foreign(*player, team)) (player->position == 1 ? fp : fh) += 1;
    }
    return (rules_foreigner_hitter_limit == 0 || fh <= rules_foreigner_hitter_limit) &&
           (rules_foreigner_pitcher_limit == 0 || fp <= rules_foreigner_pitcher_limit) &&
           fp + fh <= rules_foreigner_limit;
}

int32_t LEAGUE::get_compensation_class(int32_t player_id) const {
    PLAYER* player = database_find_player(player_id);
    if (!player || !played_in_year(*player, league_id, season_year)) return 0;
    // The full-season rule of the newer agreement qualifies nobody until the player statistics
    // answer it.
    if (cba_2012_rules) return 0;
    double worth = player->compute_season_performance(season_year, league_level);
    double share = player->playing_time_share(season_year, league_level);
    if (share < 70) {
        const double last_share = player->playing_time_share(season_year - 1, league_level);
        if (last_share > share) {
            share = last_share;
            worth = (player->compute_season_performance(season_year - 1, league_level) + worth) / 3;
        }
    }
    if (player->get_season_position(league_id) == RELIEVER_ROLE) worth -= 10;
    if ((worth > 5 && share > 90) || (worth > 0 && share > 100)) return 3;
    if (worth > -5 && share > 85) return 2;
    return 0;
}
