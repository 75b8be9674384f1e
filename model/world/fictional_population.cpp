#include "fictional_population.h"

#include <algorithm>

#include <vector>

#include "calendar_date.h"
#include "coach.h"
#include "database.h"
#include "league.h"
#include "league_clubs.h"
#include "player.h"
#include "progress_dialog.h"
#include "random.h"
#include "standin_team_staff.h"
#include "team.h"
#include "team_staff_roles.h"
#include "world.h"

namespace {

constexpr int32_t LEVEL_ROOKIE = 6, LEVEL_COLLEGE = 10, LEVEL_HIGH_SCHOOL = 11;
constexpr int32_t DEFAULT_ROSTER = 25, ROOKIE_ROSTER = 35;
constexpr int32_t RESERVE_AGE = 26;

// 1 + trunc(r x n / 32767) before it is capped: a test for 1 sees the uncapped value.
int32_t uncapped_draw(int32_t n) {
    return 1 + int32_t(int64_t(qelm_rand()) * n / QELM_RAND_MAX);
}

struct PLAYER_ORDER {
    int32_t position, kind, age_class, talent_class, profile_class;
};

bool is_college_or_school(int32_t level) {
    return level == LEVEL_COLLEGE || level == LEVEL_HIGH_SCHOOL;
}

// What one pass over a league makes, and where it goes.
class CLUB_FILLER {
public:
    // `one_league`: the pass fills one league of a running game (populate_fictional_league),
    // whose clubs may hold players already and whose top clubs without affiliates stock a
    // whole organisation.
    CLUB_FILLER(DATABASE& database, LEAGUE& league, const LEAGUE& root, bool one_league = false)
        : database(database), league(league), root(root), one_league(one_league) {}

    void fill(TEAM& team);
    void add_free_agent_coaches(int32_t club_count);
    // Every player made for the league's clubs, signed or not.
    std::vector<PLAYER*> made;
    // Unsigned reserve players by team id.
    std::vector<int32_t>* reserves = nullptr;

private:
    DATABASE& database;
    LEAGUE& league;
    const LEAGUE& root;
    const bool one_league;

    PLAYER* make_player(const PLAYER_ORDER& order);
    // A core player's talent: one in nine a drafted amateur of the best talent, two in nine a
    // young or older player of middling talent, the rest ordinary.
    PLAYER_ORDER core_order(int32_t position);
    void make_players(TEAM& team, bool signs, bool dh);
    // The reserve of a club filled in a running game: a few players of any kind, unsigned.
    void make_organisation_reserve(TEAM& team, int32_t m);
    void release_to_pool(TEAM& team);
    COACH* make_coach(int32_t occupation, bool lower_level);
    void hire(TEAM& team, int32_t occupation, int32_t role, bool lower_level, bool may_skip);
    void hire_directly(TEAM& team, COACH& coach, int32_t role);
    void hire_staff(TEAM& team);
};

PLAYER* CLUB_FILLER::make_player(const PLAYER_ORDER& o) {
    PLAYER* player = database.create_fictional_player(&league, o.position, o.kind, o.age_class,
                                                      o.talent_class, o.profile_class, false, false, 0);
    if (!player) return nullptr;
    // A two-way player goes where his better talent lies; the club asked for a pitcher or a
    // fielder, so he plays the side of the game he was made for, and the roster keeps its shape.
    const bool pitcher_asked = o.position == 1 || o.position >= 11;
    if (pitcher_asked != (player->position == 1)) {
        player->position = uint8_t(pitcher_asked ? 1 : o.position);
        player->compute_ratings_summary(nullptr, nullptr, false, false);
    }
    database.add_player(player);
    made.push_back(player);
    return player;
}

PLAYER_ORDER CLUB_FILLER::core_order(int32_t position) {
    if (uncapped_draw(3) != 1) return {position, 0, 0, 3, 0};
    if (uncapped_draw(3) == 1) return {position, 1, 0, 0, 0};
    return random_percent() < 50 ? PLAYER_ORDER{position, 0, 3, 2, 0} : PLAYER_ORDER{position, 0, 4, 3, 0};
}

void CLUB_FILLER::make_players(TEAM& team, bool signs, bool dh) {
    const bool has_parent = team.parent_team_id != 0;
    const int32_t bullpen = dh ? league.relievers_dh : league.relievers_non_dh;
    // A lone top club of a running game stocks its whole organisation: twice the core.
    const int32_t m =
        one_league && !has_parent && !team.has_affiliates() && league.feeding_league_id == 0 ? 2 : 1;
    int32_t count = 0;
    auto add = [&](const PLAYER_ORDER& order, bool core_or_fill) {
        PLAYER* player = make_player(order);
        if (!player) return (PLAYER*)nullptr;
        if (core_or_fill) ++count;
        if (signs && core_or_fill)
            team.receive_signed_free_agent(*player, nullptr, 0, false, false, false, false);
        return player;
    };
    for (int32_t i = 0; i < (league.rotation_size + 1) * m; ++i)
        add(core_order(11), true);
    for (int32_t l = 1; l <= (bullpen - 1) * m; ++l) {
        int32_t position;
        if (has_parent)
            position = uncapped_draw(3) == 1 ? 11 : 12;
        else
            position = l == 1 && league.use_of_closers > -2 ? 13 : 12;
        add(core_order(position), true);
    }
    for (int32_t copy = 0; copy < m; ++copy)
        for (int32_t position : {2, 2, 3, 4, 5, 6})
            add(core_order(position), true);
    for (int32_t i = 0; i < (2 + (dh ? 1 : 0)) * m; ++i)
        add(core_order(3 + random_1_to_n(3)), true);
    for (int32_t copy = 0; copy < m; ++copy)
        for (int32_t position : {7, 8, 9})
            add(core_order(position), true);
    for (int32_t i = 0; i < 2 * m; ++i)
        add(core_order(6 + random_1_to_n(3)), true);

    const int32_t profile = league.start_fantasy_draft ? 0 : 1;
    const int32_t target = league.rules_active_roster_limit      ? league.rules_active_roster_limit
                           : league.league_level == LEVEL_ROOKIE ? ROOKIE_ROSTER
                                                                 : DEFAULT_ROSTER;
    while (count < target) {
        const int32_t position = uncapped_draw(4) == 1 ? 1 : 1 + random_1_to_n(8);
        if (!add({position, 0, 0, 3, profile}, true)) break;
    }

    if (one_league) {
        if (league.feeding_league_id == 0) make_organisation_reserve(team, m);
        return;
    }
    if (has_parent || league.feeding_league_id != 0) return;
    std::vector<PLAYER*> reserve;
    auto add_reserve = [&](int32_t position) {
        if (PLAYER* player = add({position, 0, 0, 3, profile}, false)) reserve.push_back(player);
    };
    for (int32_t i = 0; i < 10; ++i)
        add_reserve(1 + random_1_to_n(8));
    for (int32_t i = 0; i < league.rotation_size; ++i)
        add_reserve(10 + random_1_to_n(3));
    for (int32_t i = 0; i < bullpen; ++i)
        add_reserve(league.historical_year <= 1920 ? 11 : 10 + random_1_to_n(3));
    if (reserves && size_t(team.team_id) < reserves->size())
        (*reserves)[size_t(team.team_id)] += int32_t(reserve.size());
    for (PLAYER* player : reserve) {
        if (signs) player->draft_eligible = 0;
        if (!league.start_fantasy_draft) age_reserve_player(*player, database.world->current_date);
    }
}

void CLUB_FILLER::make_organisation_reserve(TEAM& team, int32_t m) {
    int32_t count = 0;
    auto add_reserve = [&](int32_t position) {
        const PLAYER_ORDER order =
            random_percent() < 50 ? PLAYER_ORDER{position, 0, 3, 2, 1} : PLAYER_ORDER{position, 0, 4, 3, 1};
        if (make_player(order)) ++count;
    };
    for (int32_t i = 0; i < 3; ++i)
        add_reserve(1 + random_1_to_n(8));
    for (int32_t i = 0; i < 2; ++i)
        add_reserve(10 + random_1_to_n(2));
    for (int32_t i = 0; i < 2 * m; ++i)
        add_reserve(0);
    if (reserves && size_t(team.team_id) < reserves->size()) (*reserves)[size_t(team.team_id)] += count;
}

void CLUB_FILLER::release_to_pool(TEAM& team) {
    PTRARRAY list;
    team.build_roster_list(list);
    for (int32_t i = 0; i < list.length; ++i)
        if (PLAYER* player = list.get_as<PLAYER>(i)) {
            team.detach_player(*player, true, false);
            player->draft_eligible = 1;
            player->draft_league_id = league.league_id;
        }
    list.forget_items();
}

COACH* CLUB_FILLER::make_coach(int32_t occupation, bool lower_level) {
    COACH* coach = database.create_fictional_coach(occupation, &league, false, lower_level, nullptr);
    if (coach) database.add_coach(coach);
    return coach;
}

// A new club's staff sign for what they ask, at least for a year.
void CLUB_FILLER::hire(TEAM& team, int32_t occupation, int32_t role, bool lower_level, bool may_skip) {
    COACH* coach = make_coach(occupation, lower_level);
    const bool skipped = may_skip && team.parent_team_id == 0 && uncapped_draw(5) == 1;
    if (!coach || skipped) return;
    const COACH_DEMAND demand = coach->compute_contract_demand(team.team_id, role, false);
    team_hire_staff(team, *coach, role, demand.salary, std::max<int32_t>(demand.years, 1));
}

void CLUB_FILLER::hire_directly(TEAM& team, COACH& coach, int32_t role) {
    const COACH_DEMAND demand = coach.compute_contract_demand(team.team_id, role, false);
    if (!team_may_hire_role(team, role)) team_fire_staff(database, team, team_get_staff_id(team, role));
    const int32_t* slot = team_staff_slot(team, role);
    if (!slot || *slot != 0) return;
    team_hire_staff(team, coach, role, demand.salary, std::max<int32_t>(demand.years, 1));
    coach.update_reputation();
}

void CLUB_FILLER::hire_staff(TEAM& team) {
    const bool has_parent = team.parent_team_id != 0;
    if (team.manager == 0) hire(team, COACH_TYPE_MANAGER, STAFF_ROLE_MANAGER, has_parent, true);
    if (is_college_or_school(team.level)) return;
    if (!has_parent) {
        COACH* bench = make_coach(one_league ? COACH_TYPE_MANAGER : COACH_TYPE_BENCH_COACH, false);
        if (bench && uncapped_draw(5) != 1) hire_directly(team, *bench, STAFF_ROLE_BENCH_COACH);
        hire(team, COACH_TYPE_GENERAL_MANAGER, STAFF_ROLE_GENERAL_MANAGER, false, true);
        if (one_league) {
            COACH* doctor = make_coach(COACH_TYPE_TEAM_TRAINER, false);
            if (doctor && uncapped_draw(5) != 1) hire_directly(team, *doctor, STAFF_ROLE_TEAM_TRAINER);
        } else {
            hire(team, COACH_TYPE_TEAM_TRAINER, STAFF_ROLE_TEAM_TRAINER, false, true);
        }
        // The scouting director's job code is the scout's: the generator serves both alike.
        hire(team, COACH_TYPE_SCOUT, STAFF_ROLE_SCOUTING_DIRECTOR, false, false);
    }
    hire(team, COACH_TYPE_HITTING_COACH, STAFF_ROLE_HITTING_COACH, has_parent, true);
    hire(team, COACH_TYPE_PITCHING_COACH, STAFF_ROLE_PITCHING_COACH, has_parent, true);
}

void CLUB_FILLER::fill(TEAM& team) {
    const bool has_parent = team.parent_team_id != 0;
    const bool signs = (!league.start_fantasy_draft && !has_parent) ||
                       (has_parent && !root.start_fantasy_draft) ||
                       (league.parent_league_id != 0 && !has_parent);
    const bool dh = league.sub_league_uses_dh(team.sub_league_id);
    const bool makes_players =
        !league.historical_league && !league.was_zant6 && !root.was_zant6 && team.count_roster() == 0;
    if (makes_players) {
        league.next_draft_type = signs ? 0 : 1;
        make_players(team, signs, dh);
    }
    if (!league.was_zant6 && league.parent_league_id == 0 && league.start_fantasy_draft)
        release_to_pool(team);
    hire_staff(team);
}

void CLUB_FILLER::add_free_agent_coaches(int32_t club_count) {
    for (int32_t batch = 0; batch < club_count / 4 + 1; ++batch) {
        make_coach(COACH_TYPE_MANAGER, true);
        if (is_college_or_school(league.league_level)) continue;
        if (league.parent_league_id == 0)
            for (int32_t occupation : {one_league ? COACH_TYPE_BENCH_COACH : COACH_TYPE_MANAGER,
                                       COACH_TYPE_GENERAL_MANAGER, COACH_TYPE_TEAM_TRAINER, COACH_TYPE_SCOUT})
                make_coach(occupation, true);
        make_coach(COACH_TYPE_HITTING_COACH, true);
        make_coach(COACH_TYPE_PITCHING_COACH, true);
    }
}

void compute_all_league_values(WORLD& world, int32_t mode) {
    for (LEAGUE* league : records_of<LEAGUE>(world.leagues))
        if (!league->deleted) league->compute_league_values(mode);
}

} // namespace

void age_reserve_player(PLAYER& player, const CALENDAR_DATE& today) {
    CALENDAR_DATE& birth = player.date_of_birth;
    if (player.get_age_at(today) < RESERVE_AGE) {
        int32_t year = today.year - (RESERVE_AGE + random_1_to_n(4));
        if (year < 0) year = 0;
        int32_t day = birth.day;
        if (birth.month == 2 && day == 29 && !is_leap_year(year)) day = 28;
        birth.set_date(day, birth.month, year);
    }
    player.age = uint16_t(player.get_age_at(today));
}

void run_league_roster_ai(DATABASE& database, const LEAGUE& league, int32_t mode) {
    for (TEAM* team : league_clubs(database, league))
        if (!team->deleted && !team->allstar_team) team->manage_roster(mode, false, false);
}

void run_roster_ai_for_all_teams(DATABASE& database, int32_t mode) {
    for (TEAM* team : records_of<TEAM>(database.teams))
        if (!team->deleted && !team->allstar_team) team->manage_roster(mode, false, false);
}

std::vector<int32_t> populate_fictional_league(DATABASE& database, int32_t league_id) {
    std::vector<int32_t> reserves(size_t(database.teams.length + 1), 0);
    LEAGUE* league = database.world ? database.world->get_league_by_id(league_id) : nullptr;
    if (!league) return reserves;
    const LEAGUE* parent =
        league->parent_league_id > 0 ? database.get_league(league->parent_league_id) : nullptr;
    // The signing rule of a running game asks the parent league; so does the root here.
    const LEAGUE& root = parent ? *parent : *league;
    database.bulk_update = 1;
    if (!league->has_players) {
        CLUB_FILLER filler(database, *league, root, true);
        filler.reserves = &reserves;
        const std::vector<TEAM*> clubs = league_clubs(database, *league);
        for (TEAM* team : clubs) {
            team->level = league->league_level;
            if (!team->deleted) filler.fill(*team);
        }
        filler.add_free_agent_coaches(int32_t(clubs.size()));
    }
    // Contracts and budgets of the new clubs belong to the contracts work, which does not give
    // them yet.
    league->compute_league_values(0);
    run_roster_ai_for_all_teams(database, 0);
    database.bulk_update = 0;
    return reserves;
}

std::vector<int32_t> populate_fictional_teams(DATABASE& database) {
    std::vector<int32_t> reserves(size_t(database.teams.length + 1), 0);
    if (!database.world) return reserves;
    WORLD& world = *database.world;
    open_progress_dialog("Please wait...", "Generating Fictional Teams", database.teams.length);
    database.bulk_update = 1;
    for (LEAGUE* league : records_of<LEAGUE>(world.leagues)) {
        const LEAGUE* parent =
            league->parent_league_id > 0 ? database.get_league(league->parent_league_id) : nullptr;
        const LEAGUE& root = parent ? *parent : *league;
        const std::vector<TEAM*> clubs = league_clubs(database, *league);
        if (!league->has_players) {
            CLUB_FILLER filler(database, *league, root);
            filler.reserves = &reserves;
            for (TEAM* team : clubs) {
                team->level = league->league_level;
                if (team->deleted) continue;
                filler.fill(*team);
                step_progress_dialog();
            }
            filler.add_free_agent_coaches(int32_t(clubs.size()));
            if (!league->was_zant6 && league->parent_league_id == 0 && league->start_fantasy_draft)
                for (PLAYER* player : filler.made) {
                    player->draft_eligible = 1;
                    player->draft_league_id = league->league_id;
                }
        }
        if (!(root.was_zant6 && &root != league)) league->compute_league_values(0);
    }
    compute_all_league_values(world, 0);
    for (LEAGUE* league : records_of<LEAGUE>(world.leagues))
        if (!league->has_players && !league->deleted) run_league_roster_ai(database, *league, 0);
    compute_all_league_values(world, 1);
    for (LEAGUE* league : records_of<LEAGUE>(world.leagues))
        league->compute_league_values(0);
    close_progress_dialog();
    database.bulk_update = 0;
    return reserves;
}
