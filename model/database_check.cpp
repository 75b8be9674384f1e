// The consistency pass over a loaded or newly built game: teams and their leagues, players on
// rosters, player references and league settings are brought back into agreement. It reports
// nothing and repairs silently; records it cannot resolve are cleared or marked, never removed.
#include <vector>

#include "database.h"
#include "database_records.h"
#include "geography.h"
#include "player.h"
#include "standin_team_world.h"
#include "team.h"
#include "world.h"

namespace {

constexpr uint32_t DEFAULT_AVERAGE_ATTENDANCE = 250;
constexpr uint32_t ATTENDANCE_LIMIT = 10000000;

bool holds(const int32_t* list, int32_t player_id) {
    for (int32_t slot = 0; slot < TEAM_ID_SLOTS; ++slot)
        if (list[slot] == player_id) return true;
    return false;
}

// Takes a player off every id list of a club (the roster code will also fix its line-ups).
void remove_from_lists(TEAM& team, int32_t player_id) {
    for (int32_t* list : {team.roster, team.active_roster, team.secondary_roster, team.disabled_list,
                          team.playoff_roster, team.international_complex})
        for (int32_t slot = 0; slot < TEAM_ID_SLOTS; ++slot)
            if (list[slot] == player_id) list[slot] = 0;
}

void clear_repeats(int32_t* list) {
    for (int32_t later = 1; later < TEAM_ID_SLOTS; ++later) {
        if (list[later] == 0) continue;
        for (int32_t earlier = 0; earlier < later; ++earlier)
            if (list[earlier] == list[later]) {
                list[later] = 0;
                break;
            }
    }
}

int32_t organisation_of(const TEAM& team) {
    return team.parent_team_id ? team.parent_team_id : team.team_id;
}

// When two clubs list the same player one keeps him: a human-run club before a computer-run
// one, else the club met later.
void settle_roster_conflicts(TEAM& team, std::vector<TEAM*>& teams) {
    for (int32_t slot = 0; slot < TEAM_ID_SLOTS; ++slot) {
        int32_t player_id = team.roster[slot];
        if (player_id == 0) continue;
        for (TEAM* other : teams) {
            if (!other || other == &team || other->allstar_team || other->deleted) continue;
            if (!holds(other->roster, player_id) && !holds(other->active_roster, player_id)) continue;
            PLAYER* player = database_find_player(player_id);
            if (!player) {
                team.roster[slot] = 0;
                break;
            }
            TEAM* keeper = other->human_team ? other : team.human_team ? &team : other;
            TEAM* loser = keeper == other ? &team : other;
            remove_from_lists(*loser, player_id);
            if (player->organization_id == organisation_of(*keeper)) {
                player->last_team_id = player->team_id;
                player->last_league_id = player->league_id;
            }
            player->team_id = keeper->team_id;
            player->league_id = keeper->league_id;
            player->organization_id = organisation_of(*keeper);
            player->free_agent = 0;
            player->updated = 1;
            if (loser == &team) break;
        }
    }
}

void check_teams(DATABASE& database, std::vector<TEAM*>& teams) {
    for (TEAM* team : teams) {
        if (!team) continue;
        TEAM_WORLD_LEAGUE* league = database_find_league(team->league_id);
        if (league && league->sub_leagues.size() == 1) team->sub_league_id = 0;
        if (!league && team->allstar_team) team->deleted = 1;
        if (team->allstar_team || team->deleted) continue;
        settle_roster_conflicts(*team, teams);
    }
    for (TEAM* team : teams) {
        if (!team || team->allstar_team) continue;
        clear_repeats(team->roster);
        clear_repeats(team->active_roster);
        for (int32_t slot = 0; slot < TEAM_ID_SLOTS; ++slot) {
            int32_t player_id = team->roster[slot];
            if (player_id == 0) continue;
            PLAYER* player = database_find_player(player_id);
            if (!player) {
                remove_from_lists(*team, player_id);
            } else if (player->deleted || player->team_id == 0) {
                remove_from_lists(*team, player_id);
                player->leave_team();
            }
        }
    }
    (void)database;
}

// The real top league, or a league below it.
bool reaches_mlb(const TEAM_WORLD_LEAGUE& league) {
    const TEAM_WORLD_LEAGUE* step = &league;
    // The chain is followed at most as far as there are leagues, so a loop of parents ends.
    for (size_t hops = 0; step && hops <= team_world().leagues.size(); ++hops) {
        if (step->abbreviation.equals("MLB")) return true;
        step = step->parent_league_id ? team_world().find_league(step->parent_league_id) : nullptr;
    }
    return false;
}

void check_leagues(WORLD* world, std::vector<TEAM*>& teams) {
    std::vector<TEAM_WORLD_LEAGUE>& leagues = team_world().leagues;
    for (TEAM_WORLD_LEAGUE& league : leagues) {
        if (league.rules_average_attendance == 0 || league.rules_average_attendance >= ATTENDANCE_LIMIT)
            league.rules_average_attendance = DEFAULT_AVERAGE_ATTENDANCE;
        int32_t team_count = 0;
        for (const TEAM_WORLD_SUB_LEAGUE& sub : league.sub_leagues)
            for (const TEAM_WORLD_STRUCTURE_DIVISION& division : sub.divisions)
                for (int32_t id : division.team_slots)
                    if (id != 0) ++team_count;
        if (team_count == 0) league.inactive = 1;
        if (league.inactive) league.second_parent = 0;
    }
    for (TEAM_WORLD_LEAGUE& league : leagues)
        if (!league.inactive && world && reaches_mlb(league)) world->drug_suspensions = 0;
    for (TEAM_WORLD_LEAGUE& league : leagues) {
        if (league.inactive) continue;
        const TEAM_WORLD_LEAGUE* parent = team_world().find_league(league.parent_league_id);
        if (parent && parent->inactive) league.parent_league_id = 0;
        const TEAM_WORLD_LEAGUE* second = team_world().find_league(league.second_parent);
        if (second && second->inactive) league.second_parent = 0;
        for (size_t k = 0; k < league.sub_leagues.size(); ++k)
            for (const TEAM_WORLD_STRUCTURE_DIVISION& division : league.sub_leagues[k].divisions)
                for (int32_t id : division.team_slots)
                    if (TEAM* team = database_find_team(id)) {
                        team->league_id = league.league_id;
                        team->sub_league_id = int32_t(k);
                    }
    }
    (void)teams;
}

// A player who leaves his club here is also taken off its lists, so that no roster keeps a free
// agent until the next pass.
void leave_club(PLAYER& player) {
    if (TEAM* team = database_find_team(player.team_id)) remove_from_lists(*team, player.id);
    player.leave_team();
}

void check_players(const DATABASE& database, int32_t lowest_team, int32_t highest_team) {
    const WORLD* world = database.world;
    int32_t usa = world && world->geography ? world->geography->get_usa_nation_id() : 0;
    for (PLAYER* player : team_world().players) {
        if (!player) continue;
        if (player->nation_id == 0) player->nation_id = usa;
        if (player->last_league_id == 0)
            if (const TEAM* last = database_find_team(player->last_team_id))
                player->last_league_id = last->league_id;
        if (player->last_league_id != 0 && !database_find_league(player->last_league_id)) {
            player->last_league_id = 0;
            player->last_team_id = 0;
            player->last_organization_id = 0;
        }
        if (player->league_id != 0 && !database_find_league(player->league_id)) leave_club(*player);
        if (player->league_id == 0)
            if (const TEAM* team = database_find_team(player->team_id)) player->league_id = team->league_id;
        if (player->team_id != 0 && !database_find_team(player->team_id)) player->team_id = 0;
        if (player->organization_id == 0) player->organization_id = player->team_id;
        if (!player->deleted && player->draft_league_id == 0 && player->team_id != 0 &&
            (player->team_id < lowest_team || player->team_id > highest_team))
            leave_club(*player);
        if (player->team_id != 0 && !player->deleted) player->draft_eligible = 0;
        if (!player->injury_is_injured) player->dtd_injury_effect = 0;
        if (!player->deleted && world) {
            bool complete = player->date_of_birth.is_valid() && world->current_date.is_valid();
            player->age = uint16_t(complete ? player->date_of_birth.years_until(world->current_date) : 0);
        }
    }
}

} // namespace

void DATABASE::check_and_repair_data() {
    std::vector<TEAM*>& teams = team_world().teams;
    lowest_team_id = highest_team_id = -1;
    for (const TEAM* team : teams) {
        if (!team) continue;
        if (lowest_team_id == -1 || team->team_id < lowest_team_id) lowest_team_id = team->team_id;
        if (highest_team_id == -1 || team->team_id > highest_team_id) highest_team_id = team->team_id;
    }
    lowest_league_id = highest_league_id = -1;
    for (const TEAM_WORLD_LEAGUE& league : team_world().leagues) {
        if (lowest_league_id == -1 || league.league_id < lowest_league_id)
            lowest_league_id = league.league_id;
        if (highest_league_id == -1 || league.league_id > highest_league_id)
            highest_league_id = league.league_id;
    }
    check_teams(*this, teams);
    check_leagues(world, teams);
    check_players(*this, lowest_team_id, highest_team_id);
    assign_logo_file_names();
    if (world) world->checked = 1;
}
