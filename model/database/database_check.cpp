// The consistency pass over a loaded or newly built game: teams and their leagues, staff and
// rosters, players and coaches with their teams and leagues, leagues with their all-star teams
// and events, scouting sets and the human managers' lists are brought back into agreement. It
// reports nothing and repairs silently; records it cannot resolve are released, cleared or
// marked, never removed from their lists.
#include <vector>

#include "association.h"
#include "coach.h"
#include "database.h"
#include "database_records.h"
#include "geography.h"
#include "human_manager.h"
#include "league.h"
#include "league_event.h"
#include "player.h"
#include "player_contract.h"
#include "scouting_report.h"
#include "standin_team_staff.h"
#include "team.h"
#include "team_staff_roles.h"
#include "world.h"

namespace {

constexpr uint32_t DEFAULT_AVERAGE_ATTENDANCE = 250;
constexpr uint32_t ATTENDANCE_LIMIT = 10000000;
constexpr int32_t LEVEL_COLLEGE = 10;
constexpr int32_t LEVEL_HIGH_SCHOOL = 11;
constexpr int32_t PLAYOFF_STATE = 3;
constexpr int32_t HALL_OF_FAME_STATE = 4;
constexpr size_t MOST_SHORTLISTS = 20;
constexpr uint16_t MOST_MANAGER_SETTING = 20;
constexpr uint8_t JOB_MANAGER = 0;
constexpr uint8_t JOB_GENERAL_MANAGER = 1;
constexpr uint8_t JOB_BOTH = 2;
constexpr int16_t OWNER_TRAIT_DEFAULTS[4] = {5, 3, 3, 2};

bool holds(const int32_t* list, int32_t player_id) {
    for (int32_t slot = 0; slot < TEAM_ID_SLOTS; ++slot)
        if (list[slot] == player_id) return true;
    return false;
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
void settle_roster_conflicts(TEAM& team, const PTRARRAY& teams) {
    for (int32_t slot = 0; slot < TEAM_ID_SLOTS; ++slot) {
        int32_t player_id = team.roster[slot];
        if (player_id == 0) continue;
        for (TEAM* other : records_of<TEAM>(teams)) {
            if (!other || other == &team || other->allstar_team || other->deleted) continue;
            if (!holds(other->roster, player_id) && !holds(other->active_roster, player_id)) continue;
            PLAYER* player = database_find_player(player_id);
            if (!player) {
                team.roster[slot] = 0;
                break;
            }
            TEAM* keeper = other->human_team ? other : team.human_team ? &team : other;
            TEAM* loser = keeper == other ? &team : other;
            loser->remove_from_lists(player_id, true, true);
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

// Staff of a club without a league, or of a deleted club, are released; the others take the
// club's ids and, under a league that pays coaches the average, a contract when they have none.
void check_staff(DATABASE& database, TEAM& team, const LEAGUE* league) {
    for (int32_t* slot : team_staff_slots(team)) {
        COACH* coach = database.get_coach(*slot);
        if (!coach) continue;
        if (!league || team.deleted) {
            team_pay_out_released_contract(team, *coach, true);
            continue;
        }
        coach->team_id = team.team_id;
        coach->league_id = team.league_id;
        coach->organization_id = organisation_of(team);
        if (league->rules_financials && league->rules_average_coach_salary && database.world &&
            database.world->settings.use_coaches && coach->contract_salary == 0)
            coach->contract_salary = coach->compute_contract_demand(team.team_id, 0, false).salary;
    }
}

// The player slots of the club's pitching staff that name another club's player are emptied:
// a staff never sends out a man who plays elsewhere.
void clear_foreign_staff_slots(TEAM& team) {
    auto clear = [&](int32_t& slot) {
        const PLAYER* player = slot > 0 ? database_find_player(slot) : nullptr;
        if (player && player->team_id != team.team_id) slot = 0;
    };
    for (int32_t* group : {team.rotation, team.bullpen_1, team.bullpen_2, team.bullpen_3, team.bullpen_4}) {
        const int32_t size = group == team.rotation                                 ? 6
                             : (group == team.bullpen_1 || group == team.bullpen_4) ? 2
                                                                                    : 4;
        for (int32_t i = 0; i < size; ++i)
            clear(group[i]);
    }
    clear(team.bullpen_5);
    for (LINEUP_SLOT& pair : team.pitcher_pairs)
        clear(pair.player_id);
}

void check_teams_first_round(DATABASE& database, const PTRARRAY& teams) {
    for (TEAM* team : records_of<TEAM>(teams)) {
        LEAGUE* league = database_find_league(team->league_id);
        if (league && league->sub_leagues.size() == 1) team->sub_league_id = 0;
        // The club's 16-bit manager counter never runs past 20.
        if (team->manager_setting > MOST_MANAGER_SETTING) team->manager_setting = MOST_MANAGER_SETTING;
        if (!team->deleted) clear_foreign_staff_slots(*team);
        if (!team->deleted) team_check_logo_file(*team);
        if (!league) {
            if (team->allstar_team) team->deleted = 1;
        } else if (league->rules_financials && league->second_budget_value != 0 &&
                   team->finances.budget_balance() < 0) {
            team_set_strategy_from_manager(*team);
        }
        if (team->allstar_team) continue;
        check_staff(database, *team, league);
        if (!team->deleted) settle_roster_conflicts(*team, teams);
    }
}

bool has_owner(const DATABASE& database, const TEAM& team) {
    const COACH* owner = database.get_coach(team.owner);
    return owner && !owner->deleted;
}

void check_owner(DATABASE& database, TEAM& team) {
    // A club without a league gets no owner: its staff are released on every pass, so a new
    // one each time would only fill the coaches list.
    bool keeps_slot = team.deleted || team.parent_team_id != 0 || team.allstar_team ||
                      team.level == LEVEL_COLLEGE || team.level == LEVEL_HIGH_SCHOOL ||
                      !database_find_league(team.league_id) || has_owner(database, team);
    if (!keeps_slot) {
        team_generate_owner(database, team);
        // The new owner is staff like the others: the next pass must find nothing to add.
        if (LEAGUE* league = database_find_league(team.league_id)) check_staff(database, team, league);
        return;
    }
    COACH* owner = database.get_coach(team.owner);
    if (!owner) return;
    owner->occupation = STAFF_ROLE_TEAM_OWNER;
    owner->position = COACH_TYPE_OWNER;
    int16_t* traits[] = {&owner->owner_fiscal, &owner->owner_patience, &owner->owner_priority,
                         &owner->owner_involvement};
    for (int32_t i = 0; i < 4; ++i)
        if (*traits[i] == 0) *traits[i] = OWNER_TRAIT_DEFAULTS[i];
    owner->team_id = team.team_id;
}

// The human manager running a club, when the club is human-run and he exists.
HUMAN_MANAGER* running_manager(const DATABASE& database, const TEAM& team) {
    if (!team.human_team) return nullptr;
    HUMAN_MANAGER* manager = database.get_human_manager(team.human_id);
    return manager && !manager->deleted ? manager : nullptr;
}

bool manages_an_affiliate(const HUMAN_MANAGER& manager) {
    const TEAM* team = database_find_team(manager.team_id);
    return team && team->parent_team_id != 0;
}

void check_human_staff(DATABASE& database, TEAM& team) {
    HUMAN_MANAGER* manager = running_manager(database, team);
    if (!manager) return;
    COACH* field_manager = database.get_coach(team.manager);
    if (field_manager &&
        (manages_an_affiliate(*manager) || manager->job_role == JOB_MANAGER || manager->job_role == JOB_BOTH))
        team_pay_out_released_contract(team, *field_manager, true);
}

void check_owner_goals(DATABASE& database, TEAM& team) {
    COACH* owner = database.get_coach(team.owner);
    if (!owner) return;
    if (database.world && !database.world->settings.owner_goals) {
        if (!owner->owner_goals.empty()) {
            owner->clear_owner_goals();
            owner->owner_goal_mood = OWNER_GOAL_MOOD_RESET;
        }
        return;
    }
    HUMAN_MANAGER* manager = running_manager(database, team);
    if (manager && !manages_an_affiliate(*manager) &&
        (manager->job_role == JOB_GENERAL_MANAGER || manager->job_role == JOB_BOTH) &&
        owner->owner_goals.empty())
        owner->update_owner_goals(false);
}

bool in_playoff_series(const DATABASE& database, const LEAGUE& league, int32_t team_id) {
    if (league.is_team_in_playoff_series(team_id)) return true;
    const ASSOCIATION* association = database.get_association(league.association_id);
    return association && association->is_team_in_playoff_series(team_id);
}

// In the playoffs only the playoff roster may play: everyone else leaves the line-ups.
void check_playoff_roster(const DATABASE& database, TEAM& team) {
    if (team.allstar_team || team.deleted) return;
    const LEAGUE* league = database_find_league(team.league_id);
    if (!league || league->inactive || league->parent_league_id != 0 ||
        league->rules_active_roster_limit <= 0 || league->rules_expanded_roster_limit <= 0 ||
        league->league_state != PLAYOFF_STATE)
        return;
    if (!in_playoff_series(database, *league, team.team_id)) return;
    for (int32_t player_id : team.active_roster) {
        if (player_id == 0 || holds(team.playoff_roster, player_id) || !database_find_player(player_id))
            continue;
        team.remove_from_lineups(player_id);
    }
}

void check_duplicates(TEAM& team) {
    if (team.allstar_team) return;
    clear_repeats(team.roster);
    clear_repeats(team.active_roster);
    for (int32_t slot = 0; slot < TEAM_ID_SLOTS; ++slot) {
        int32_t player_id = team.roster[slot];
        if (player_id == 0) continue;
        PLAYER* player = database_find_player(player_id);
        if (!player) {
            team.remove_from_lists(player_id, true, true);
        } else if (player->deleted || player->team_id == 0) {
            team.remove_from_lists(player_id, true, true);
            player->leave_team();
        }
    }
}

void check_teams_second_round(DATABASE& database, const PTRARRAY& teams) {
    for (TEAM* team : records_of<TEAM>(teams)) {
        check_owner(database, *team);
        check_human_staff(database, *team);
        check_owner_goals(database, *team);
        check_playoff_roster(database, *team);
        check_duplicates(*team);
    }
}

// The real top league, or a league below it.
bool reaches_mlb(const LEAGUE& league) {
    const LEAGUE* step = &league;
    // The chain is followed at most as far as there are leagues, so a loop of parents ends.
    for (int32_t hops = 0; step && hops <= database_leagues().get_length(); ++hops) {
        if (step->abbr.equals("MLB")) return true;
        step = step->parent_league_id ? database_find_league(step->parent_league_id) : nullptr;
    }
    return false;
}

bool team_in_a_league(int32_t team_id) {
    const TEAM* team = database_find_team(team_id);
    return team && database_find_league(team->league_id);
}

// An event of the league and type in the world's calendar, whatever its date.
bool has_event(const WORLD& world, int32_t league_id, int32_t type, bool count_deleted) {
    // League 0 would stand for any league in the store's lookup; here it names no league.
    return league_id != 0 && world.find_last_event(type, league_id, !count_deleted) != nullptr;
}

void check_allstar_events(LEAGUE& league, WORLD* world) {
    if (!league.allstar_game || !world || league.league_id == 0) return;
    if (league.league_state < 2) {
        if (!world->has_event_ahead(EVENT_ALLSTAR_VOTING, league.league_id, 0))
            league.make_allstar_game_events(1);
    } else if (league.league_state == 2 && world->has_event_ahead(EVENT_ALLSTAR_GAME, league.league_id, 0) &&
               !has_event(*world, league.league_id, EVENT_ALLSTAR_VOTING, true)) {
        world->add_league_event(world->current_date, EVENT_ALLSTAR_VOTING, league.league_id,
                                "All-Star Voting Begins");
        league.start_allstar_voting();
    }
}

// One old layout of two sub-leagues kept a count one short.
void check_structure(LEAGUE& league) {
    const int16_t* v = league.structure_values;
    if (!league.structure_layout_flag || v[0] != 2 || league.sub_leagues.size() != 2) return;
    if (v[1] != 1 || v[2] != 5 || v[3] != 7 || v[4] != 7 || league.structure_count != 3 || v[5] != 1) return;
    for (int32_t i = 0; i < 5; ++i)
        if (league.sub_leagues[0].structure_settings[i] != league.sub_leagues[1].structure_settings[i])
            return;
    league.structure_count = 4;
}

void check_hall_of_fame(LEAGUE& league, WORLD* world) {
    if (league.parent_league_id != 0 || !world) return;
    bool results = has_event(*world, league.league_id, EVENT_HALL_OF_FAME_RESULTS, false);
    bool voting = has_event(*world, league.league_id, EVENT_HALL_OF_FAME_VOTING, false);
    if (league.uses_hall_of_fame()) {
        if (league.league_state >= HALL_OF_FAME_STATE && !(results && voting))
            league.make_hall_of_fame_events();
    } else if (results || voting) {
        world->delete_league_events(EVENT_HALL_OF_FAME_VOTING, league.league_id);
        world->delete_league_events(EVENT_HALL_OF_FAME_RESULTS, league.league_id);
    }
}

void refresh_league(LEAGUE& league) {
    league.sort_division_standings();
    // The value distributions keep part of their averages in memory only.
    league.rebuild_unsaved_league_values();
    league.refresh_batting_norms();
    if (!team_in_a_league(league.allstar_team_id0) || !team_in_a_league(league.allstar_team_id1))
        league.create_allstar_teams();
}

// Activity first, so that every later step sees the final state of every league.
void check_league_activity() {
    for (LEAGUE& league : each_record<LEAGUE>(database_leagues())) {
        if (league.rules_average_attendance == 0 || league.rules_average_attendance >= ATTENDANCE_LIMIT)
            league.rules_average_attendance = DEFAULT_AVERAGE_ATTENDANCE;
        int32_t team_count = 0;
        for (const SUB_LEAGUE& sub : league.sub_leagues)
            for (const DIVISION& division : sub.divisions)
                for (int32_t id : division.team_ids)
                    if (id != 0) ++team_count;
        if (team_count == 0) league.inactive = 1;
        if (league.inactive) league.second_parent = 0;
    }
}

// Every club listed in an active league's structure takes that league and sub-league.
void check_league_membership(LEAGUE& league) {
    if (league.inactive) return;
    for (size_t k = 0; k < league.sub_leagues.size(); ++k)
        for (const DIVISION& division : league.sub_leagues[k].divisions)
            for (int32_t id : division.team_ids)
                if (TEAM* team = database_find_team(id)) {
                    team->league_id = league.league_id;
                    team->sub_league_id = int32_t(k);
                }
}

void check_leagues(DATABASE& database) {
    WORLD* world = database.world;
    check_league_activity();
    // The index loop: a step may add teams or events but never leagues.
    const PTRARRAY& leagues = database_leagues();
    for (int32_t index = 0; index < leagues.get_length(); ++index) {
        LEAGUE* record = leagues.get_as<LEAGUE>(index);
        if (!record) continue;
        LEAGUE& league = *record;
        if (!league.inactive) {
            if (world && reaches_mlb(league)) world->drug_suspensions = 0;
            refresh_league(league);
        }
        check_allstar_events(league, world);
        if (!database.get_association(league.association_id))
            for (int64_t& total : league.totals)
                total = 0;
        if (!league.inactive) {
            const LEAGUE* parent = database_find_league(league.parent_league_id);
            if (parent && parent->inactive) league.parent_league_id = 0;
            const LEAGUE* second = database_find_league(league.second_parent);
            if (second && second->inactive) league.second_parent = 0;
        }
        check_league_membership(league);
        check_structure(league);
        check_hall_of_fame(league, world);
    }
}

// A player who leaves his club here is also taken off its lists, so that no roster keeps a free
// agent until the next pass.
void leave_club(PLAYER& player) {
    if (TEAM* team = database_find_team(player.team_id)) team->remove_from_lists(player.id, true, true);
    player.leave_team();
}

// A contract whose last season lies behind a league that has already moved on is carried into
// the next season.
void check_contract_year(PLAYER& player, int32_t world_year) {
    PLAYER_CONTRACT& contract = player.contract;
    if (player.retired || player.deleted || !contract.is_major || player.team_id == 0) return;
    if (contract.season_year + contract.current_year >= world_year) return;
    const LEAGUE* league = database_find_league(player.league_id);
    if (league && league->parent_league_id != 0)
        if (const LEAGUE* parent = database_find_league(league->parent_league_id)) league = parent;
    if (!league || league->season_year < world_year) return;
    if (contract.season_year == 0)
        contract.season_year = league->season_year - contract.current_year;
    else
        ++contract.season_year;
}

void check_players(DATABASE& database, int32_t lowest_team, int32_t highest_team) {
    const WORLD* world = database.world;
    int32_t usa = world && world->geography ? world->geography->get_usa_nation_id() : 0;
    for (PLAYER* player : records_of<PLAYER>(database.players)) {
        if (player->nation_id == 0) player->nation_id = usa;
        if (player->retired) player->delete_records_of_kind(0);
        player->check_data();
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
        if (const TEAM* team = database_find_team(player->team_id); team && team->league_id == -1)
            leave_club(*player);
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
        if (world) check_contract_year(*player, world->current_date.year);
        player->drop_entries_of_unknown_leagues();
        player->settle_contract_offers(database);
    }
}

void check_coaches(DATABASE& database) {
    for (int32_t i = 0; i < database.coaches.get_length(); ++i) {
        COACH* coach = database.coaches.get_as<COACH>(i);
        if (!coach) continue;
        // Scouts are never hired through a role, yet a club keeps the ones it has; a coach
        // without a job code is left for the occupation repair below.
        const bool judged =
            coach->occupation >= STAFF_ROLE_GENERAL_MANAGER && coach->occupation <= STAFF_ROLE_TEAM_OWNER &&
            (coach->occupation < STAFF_ROLE_FIRST_SCOUT || coach->occupation > STAFF_ROLE_LAST_SCOUT);
        if (TEAM* team = database_find_team(coach->team_id))
            if (team->deleted || !database_find_league(team->league_id) ||
                (judged && !team_may_hire_role(*team, coach->occupation)))
                team_pay_out_released_contract(*team, *coach, true);
        coach->updated = 1;
        if (coach->organization_id == 0) coach->organization_id = coach->team_id;
        if (coach->league_id == 0)
            if (const TEAM* team = database_find_team(coach->team_id)) coach->league_id = team->league_id;
        if (coach->last_league_id == 0)
            if (const TEAM* last = database_find_team(coach->last_team_id))
                coach->last_league_id = last->league_id;
        if (coach->last_league_id != 0 && !database_find_league(coach->last_league_id)) {
            coach->last_league_id = 0;
            coach->last_team_id = 0;
            coach->last_organization_id = 0;
        }
        if (coach->league_id != 0 && !database_find_league(coach->league_id)) {
            if (TEAM* team = database_find_team(coach->team_id))
                team_pay_out_released_contract(*team, *coach, false);
            coach->leave_team();
        }
        if (coach->team_id == 0) coach->set_occupation_from_position();
        if ((coach->position == COACH_TYPE_MANAGER || coach->position == COACH_TYPE_BENCH_COACH) &&
            coach->management_style == 0)
            coach->regenerate_style();
        coach->update_reputation();
        auto& offers = coach->contract_offers;
        for (size_t c = 0; c < offers.size();) {
            const TEAM* team = database_find_team(offers[c]->team_id);
            if (team && !team_may_hire_role(*team, offers[c]->role)) {
                offers[c] = std::move(offers.back());
                offers.pop_back();
            } else {
                ++c;
            }
        }
    }
}

// Reports on retired players are of no further use.
void check_scouting_sets(DATABASE& database) {
    for (int32_t s = 0; s < database.scouting_sets.get_length(); ++s) {
        SCOUTING_SET* set = database.scouting_sets.get_as<SCOUTING_SET>(s);
        if (!set) continue;
        for (int32_t r = set->reports.length - 1; r >= 0; --r) {
            const SCOUTING_REPORT* report = set->reports.get_as<SCOUTING_REPORT>(r);
            const PLAYER* player = report ? database_find_player(report->player_id) : nullptr;
            if (player && player->retired) set->reports.remove_at(r);
        }
    }
}

void check_human_managers(DATABASE& database) {
    for (int32_t i = 0; i < database.human_managers.get_length(); ++i)
        if (HUMAN_MANAGER* manager = database.human_managers.get_as<HUMAN_MANAGER>(i))
            if (manager->named_shortlists.size() > MOST_SHORTLISTS)
                manager->named_shortlists.resize(MOST_SHORTLISTS);
}

} // namespace

void DATABASE::check_and_repair_data() {
    // The records' own operations reach their game through game_database(): during the pass that
    // is this game, also when it is built or saved without being the loaded one.
    DATABASE* saved_current = current_database;
    current_database = this;
    lowest_team_id = highest_team_id = -1;
    for (const TEAM* team : records_of<TEAM>(teams)) {
        if (lowest_team_id == -1 || team->team_id < lowest_team_id) lowest_team_id = team->team_id;
        if (highest_team_id == -1 || team->team_id > highest_team_id) highest_team_id = team->team_id;
    }
    lowest_league_id = highest_league_id = -1;
    for (const LEAGUE& league : each_record<LEAGUE>(database_leagues())) {
        if (lowest_league_id == -1 || league.league_id < lowest_league_id)
            lowest_league_id = league.league_id;
        if (highest_league_id == -1 || league.league_id > highest_league_id)
            highest_league_id = league.league_id;
    }
    // Clubs take the league whose structure lists them before anything reads their league:
    // otherwise a club with a stale league id would lose its staff and get a new owner on
    // every pass.
    check_league_activity();
    for (LEAGUE& league : each_record<LEAGUE>(database_leagues()))
        check_league_membership(league);
    check_teams_first_round(*this, teams);
    check_teams_second_round(*this, teams);
    check_leagues(*this);
    ::check_players(*this, lowest_team_id, highest_team_id);
    check_coaches(*this);
    create_missing_parks();
    assign_logo_file_names();
    check_scouting_sets(*this);
    check_human_managers(*this);
    if (world) world->checked = 1;
    current_database = saved_current;
}
