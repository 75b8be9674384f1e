// Clubs joining a league: a new club from a descriptor (expansion), an affiliate club in a minor
// league, each with a park of its own, and the affiliates the new clubs get in the minor leagues
// of the organisation, whose schedules are then made again.
#include <algorithm>
#include <vector>

#include "database.h"
#include "league.h"
#include "park.h"
#include "progress_dialog.h"
#include "random.h"
#include "standin_draft_days.h"
#include "team.h"
#include "world.h"

namespace {

double draw() {
    return qelm_rand() / double(QELM_RAND_MAX);
}
int32_t r3() {
    return 1 + int32_t(3 * draw());
}
int32_t r5() {
    return 1 + int32_t(5 * draw());
}
bool coin() {
    return int32_t(100 * draw()) < 50;
}
int32_t level_a_or_b() {
    if (r3() == 1) return coin() ? std::min(r5(), 5) : 3;
    return std::min(r3(), 3) + 1;
}

// A new park for the club from four drawn levels (capacity, hitters, size, walls).
void give_new_park(DATABASE& database, TEAM& team) {
    const int32_t a = level_a_or_b();
    const int32_t b = level_a_or_b();
    int32_t c = 0;
    if (coin())
        c = 6 - a;
    else if (coin())
        c = std::min(r3(), 3) + 1;
    const int32_t d = coin() ? std::min(r3(), 3) + 1 : std::min(r5(), 5);
    auto* park = new PARK;
    park->init_for_team(team.team_id, d, a, c, b, true);
    database.add_park(park);
    team.park_id = park->park_id;
    park->calculate_dimensions_and_factors();
    park->set_weather();
}

void place_in_division(LEAGUE& league, int32_t sub_league, int32_t division, int32_t team_id) {
    if (sub_league < 0 || division < 0 || size_t(sub_league) >= league.sub_leagues.size()) return;
    SUB_LEAGUE& sub = league.sub_leagues[size_t(sub_league)];
    if (size_t(division) < sub.divisions.size()) sub.divisions[size_t(division)].team_ids.push_back(team_id);
}

// Minor leagues by level (independent leagues last), then reputation, then list order.
int32_t sort_level(const LEAGUE& league) {
    return league.league_level == 7 ? 13 : league.league_level;
}

} // namespace

void LEAGUE::clear_transactions() {
    transactions.clear();
}

TEAM* LEAGUE::create_new_team(const NEW_TEAM_DESCRIPTOR& descriptor) {
    if (!current_database) return nullptr;
    DATABASE& database = *current_database;
    auto* team = new TEAM(descriptor.name.c_str(), descriptor.abbr.c_str(), descriptor.nickname.c_str());
    team->league_id = league_id;
    team->sub_league_id = descriptor.placement / 100;
    team->level = league_level;
    team->expansion_team = 1;
    database.teams.add(team);
    team->team_id = database.teams.get_length();
    place_in_division(*this, descriptor.placement / 100, descriptor.placement % 100, team->team_id);
    team->nation_id = nation_id;
    if (WORLD* world = game_world(); world && !descriptor.name.is_empty())
        team->city_id = world->find_city_id_by_name(descriptor.name.c_str(), nation_id);
    give_new_park(database, *team);
    return team;
}

TEAM* LEAGUE::create_affiliate_team(int32_t sub_league, int32_t division, int32_t parent_team_id) {
    if (!current_database) return nullptr;
    DATABASE& database = *current_database;
    auto* team = new TEAM("Team", "T", "");
    team->league_id = league_id;
    team->sub_league_id = sub_league;
    team->level = league_level;
    team->parent_team_id = parent_team_id;
    database.teams.add(team);
    team->team_id = database.teams.get_length();
    place_in_division(*this, sub_league, division, team->team_id);
    team->nation_id = nation_id;
    give_new_park(database, *team);
    draft_fill_team_order(*inaugural_draft);
    return team;
}

void LEAGUE::add_new_teams(const std::vector<TEAM*>& new_teams,
                           const std::vector<NEW_TEAM_DESCRIPTOR>& descriptors, uint8_t regenerate) {
    WORLD* world = game_world();
    if (!world) return;
    PTRARRAY all;
    get_teams(all, true);
    int32_t established = 0, affiliates = 0;
    for (const TEAM* team : records_of<TEAM>(all)) {
        if (!team || team->expansion_team) continue;
        ++established;
        for (int32_t id : team->affiliate_ids)
            affiliates += id != 0;
    }
    if (established == 0 || affiliates / established == 0) return;
    const int32_t per_club = affiliates / established;
    std::vector<LEAGUE*> minors;
    for (LEAGUE* league : records_of<LEAGUE>(world->leagues)) {
        if (!league) continue;
        league->needs_fictional_schedule = 0;
        if (!league->inactive && league->parent_league_id == league_id) minors.push_back(league);
    }
    std::stable_sort(minors.begin(), minors.end(), [](const LEAGUE* a, const LEAGUE* b) {
        if (sort_level(*a) != sort_level(*b)) return sort_level(*a) < sort_level(*b);
        return a->league_reputation > b->league_reputation;
    });
    auto first_of_level = [&](int32_t level) -> LEAGUE* {
        for (LEAGUE* league : minors)
            if (league->league_level == level) return league;
        return nullptr;
    };
    for (size_t k = 0; k < new_teams.size() && k < descriptors.size(); ++k) {
        TEAM& club = *new_teams[k];
        const int32_t placement = descriptors[k].placement;
        int32_t remaining = per_club;
        auto add_affiliate = [&](LEAGUE& minor) {
            int32_t s = placement / 100, d = placement % 100;
            const int32_t other = s != 1 ? 1 : 0;
            const int32_t other_count = minor.count_teams(other);
            if (other_count > 0 && other_count % 2 == 1) s = other;
            if (!minor.get_division(s, d)) s = d = 0;
            TEAM* affiliate = minor.create_affiliate_team(s, d, club.team_id);
            minor.needs_fictional_schedule = 1;
            if (!regenerate) minor.schedule_alteration_pending = 1;
            --remaining;
            if (!affiliate) return;
            int32_t* slot =
                std::find(std::begin(club.affiliate_ids), std::end(club.affiliate_ids), affiliate->team_id);
            if (slot != std::end(club.affiliate_ids)) return;
            slot = std::find(std::begin(club.affiliate_ids), std::end(club.affiliate_ids), 0);
            if (slot != std::end(club.affiliate_ids)) *slot = affiliate->team_id;
        };
        for (int32_t level = 2; level <= 6 && remaining > 0; ++level)
            if (LEAGUE* minor = first_of_level(level)) add_affiliate(*minor);
        while (remaining > 0) {
            bool made = false;
            for (int32_t level = 6; level >= 2 && remaining > 0; --level)
                if (LEAGUE* minor = first_of_level(level)) {
                    add_affiliate(*minor);
                    made = true;
                }
            if (!made) break;
        }
    }
    if (!regenerate) return;
    open_progress_dialog("Please wait...", "Regenerating Schedules", int32_t(minors.size()));
    for (LEAGUE* minor : minors) {
        if (minor->needs_fictional_schedule &&
            (minor->league_state == LEAGUE_STATE_OFFSEASON || minor->league_state == LEAGUE_STATE_PRESEASON))
            world->make_fictional_schedule(minor->league_id, minor->rules_schedule_games_per_team,
                                           minor->start_date, minor->rules_schedule_typical_series,
                                           minor->rules_schedule_balanced, minor->rules_schedule_inter_league,
                                           0, 0, nullptr);
        step_progress_dialog();
    }
    close_progress_dialog();
}
