#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "association.h"
#include "coach.h"
#include "current_game_fixture.h"
#include "database.h"
#include "human_manager.h"
#include "league.h"
#include "league_event.h"
#include "park.h"
#include "person_face.h"
#include "player.h"
#include "player_contract.h"
#include "player_records.h"
#include "scouting_report.h"
#include "standin_team_staff.h"
#include "team.h"
#include "world.h"

namespace {

struct ConsistencyPass : ::testing::Test {
    zb_test::CURRENT_GAME game{CALENDAR_DATE(1, 7, 2020), "check.lg"};
    DATABASE& database = game.database;

    void SetUp() override {
        LEAGUE& league = game.add_league(100);
        league.rules_average_attendance = 30000;
        league.sub_leagues.resize(1);
        league.sub_leagues[0].divisions.resize(1);
    }
    COACH& add_coach(int32_t* slot = nullptr) {
        auto* coach = new COACH;
        database.add_coach(coach);
        if (slot) *slot = coach->id;
        return *coach;
    }
    TEAM& add_team() {
        auto* club = new TEAM("Club");
        database.teams.add(club);
        TEAM& team = *club;
        team.team_id = database.teams.get_length();
        team.league_id = 100;
        (*database.world->leagues.get_as<LEAGUE>(0))
            .sub_leagues[0]
            .divisions[0]
            .team_ids.push_back(team.team_id);
        return team;
    }
    PLAYER& add_player(TEAM& team) {
        auto* record = new PLAYER;
        database.players.add(record);
        PLAYER& player = *record;
        player.id = database.players.get_length();
        player.team_id = team.team_id;
        player.league_id = 100;
        player.organization_id = team.team_id;
        player.nation_id = 1;
        return player;
    }
};

TEST_F(ConsistencyPass, a_player_on_two_rosters_stays_with_one_club) {
    TEAM& computer = add_team();
    TEAM& human = add_team();
    human.human_team = 1;
    TEAM& later = add_team();
    PLAYER& wanted = add_player(computer);
    computer.roster[0] = human.roster[5] = wanted.id;
    PLAYER& shared = add_player(computer);
    computer.roster[1] = later.active_roster[2] = later.roster[7] = shared.id;

    database.check_and_repair_data();
    EXPECT_EQ(wanted.team_id, human.team_id);
    EXPECT_EQ(human.roster[5], wanted.id);
    EXPECT_EQ(computer.roster[0], 0);
    EXPECT_EQ(shared.team_id, later.team_id);
    EXPECT_EQ(computer.roster[1], 0);
    EXPECT_EQ(later.roster[7], shared.id);
    EXPECT_EQ(later.active_roster[2], shared.id);
}

TEST_F(ConsistencyPass, staff_slots_of_another_clubs_player_are_emptied_and_the_counter_capped) {
    TEAM& home = add_team();
    TEAM& away = add_team();
    PLAYER& own = add_player(home);
    PLAYER& stranger = add_player(away);
    home.roster[0] = own.id;
    away.roster[0] = stranger.id;
    home.rotation[0] = own.id;
    home.rotation[5] = stranger.id;
    home.bullpen_4[1] = stranger.id;
    home.pitcher_pairs[1].player_id = stranger.id;
    home.bullpen_5 = 999; // no such player: left alone
    home.manager_setting = 21;
    away.manager_setting = 20;

    database.check_and_repair_data();
    EXPECT_EQ(home.rotation[0], own.id);
    EXPECT_EQ(home.rotation[5], 0);
    EXPECT_EQ(home.bullpen_4[1], 0);
    EXPECT_EQ(home.pitcher_pairs[1].player_id, 0);
    EXPECT_EQ(home.bullpen_5, 999);
    EXPECT_EQ(home.manager_setting, 20);
    EXPECT_EQ(away.manager_setting, 20);
}

TEST_F(ConsistencyPass, repairs_league_settings_rosters_and_player_references) {
    TEAM& club = add_team();
    PLAYER& kept = add_player(club);
    club.roster[0] = club.roster[4] = kept.id; // a repeat
    club.roster[9] = 77;                       // no such player
    PLAYER& lost = add_player(club);
    lost.league_id = 555; // no such league
    club.roster[1] = lost.id;
    kept.date_of_birth = CALENDAR_DATE(2, 7, 1990);
    kept.draft_eligible = 1;
    LEAGUE empty;
    empty.league_id = 101;
    empty.second_parent = 100;
    database.world->leagues.add(new LEAGUE(std::move(empty)));
    (*database.world->leagues.get_as<LEAGUE>(0)).rules_average_attendance = 0;

    database.check_and_repair_data();
    EXPECT_EQ((*database.world->leagues.get_as<LEAGUE>(0)).rules_average_attendance, 250u);
    EXPECT_EQ((*database.world->leagues.get_as<LEAGUE>(0)).inactive, 0);
    EXPECT_EQ((*database.world->leagues.get_as<LEAGUE>(1)).inactive, 1);
    EXPECT_EQ((*database.world->leagues.get_as<LEAGUE>(1)).second_parent, 0);
    EXPECT_EQ(club.roster[0], kept.id);
    EXPECT_EQ(club.roster[4], 0);
    EXPECT_EQ(club.roster[9], 0);
    EXPECT_EQ(lost.team_id, 0);
    EXPECT_EQ(lost.free_agent, 1);
    EXPECT_EQ(lost.last_team_id, club.team_id);
    EXPECT_EQ(club.roster[1], 0);
    EXPECT_EQ(kept.age, 29);
    EXPECT_EQ(kept.draft_eligible, 0);
    EXPECT_EQ(database.lowest_team_id, 1);
    EXPECT_EQ(database.highest_team_id, 1);
    EXPECT_EQ(database.world->checked, 1);

    // A second run changes nothing.
    int32_t before[TEAM_ID_SLOTS];
    std::copy(std::begin(club.roster), std::end(club.roster), before);
    database.check_and_repair_data();
    EXPECT_TRUE(std::equal(std::begin(club.roster), std::end(club.roster), before));
    EXPECT_EQ(kept.team_id, club.team_id);
}

TEST_F(ConsistencyPass, the_real_top_league_or_one_below_it_turns_drug_suspensions_off) {
    add_team();
    LEAGUE minor;
    minor.league_id = 101;
    minor.parent_league_id = 100;
    minor.sub_leagues = (*database.world->leagues.get_as<LEAGUE>(0)).sub_leagues;
    database.world->leagues.add(new LEAGUE(std::move(minor)));
    database.check_and_repair_data();
    EXPECT_EQ(database.world->drug_suspensions, 1);
    (*database.world->leagues.get_as<LEAGUE>(0)).abbr.assign("MLB");
    (*database.world->leagues.get_as<LEAGUE>(0)).inactive =
        1; // only the minor league, through its parent, counts
    (*database.world->leagues.get_as<LEAGUE>(0)).parent_league_id = 101; // a loop of parents ends too
    database.check_and_repair_data();
    EXPECT_EQ(database.world->drug_suspensions, 0);
}

TEST_F(ConsistencyPass, faces_of_a_clubs_active_players_are_marked_changed) {
    TEAM& club = add_team();
    TEAM& other = add_team();
    PLAYER& member = add_player(club);
    PLAYER& retired = add_player(club);
    retired.retired = 1;
    PLAYER& elsewhere = add_player(other);
    for (PLAYER* player : {&member, &retired, &elsewhere}) {
        player->face = new PERSON_FACE;
        player->face->profile_needs_update = 0;
    }
    EXPECT_FALSE(database.mark_team_faces_changed(nullptr));
    EXPECT_TRUE(database.mark_team_faces_changed(&club));
    EXPECT_EQ(member.face->profile_needs_update, 1);
    EXPECT_EQ(retired.face->profile_needs_update, 0);
    EXPECT_EQ(elsewhere.face->profile_needs_update, 0);
}

TEST_F(ConsistencyPass, staff_take_their_clubs_ids_or_are_released_with_a_club_that_lost_its_league) {
    TEAM& club = add_team();
    TEAM& orphan = add_team();
    orphan.league_id = 555; // the league was removed
    TEAM& allstars = add_team();
    allstars.allstar_team = 1;
    allstars.league_id = 555;
    LEAGUE& league = (*database.world->leagues.get_as<LEAGUE>(0));
    league.sub_leagues[0].divisions[0].team_ids = {club.team_id}; // the others' league is gone
    league.rules_financials = 1;
    league.rules_average_coach_salary = 1;
    COACH& manager = add_coach(&club.manager);
    manager.position = COACH_TYPE_MANAGER;
    COACH& paid = add_coach(&club.bench_coach);
    paid.contract_salary = 5;
    COACH& stranded = add_coach(&orphan.pitching_coach);
    stranded.team_id = orphan.team_id;
    stranded.league_id = 555;

    database.check_and_repair_data();
    EXPECT_EQ(manager.team_id, club.team_id);
    EXPECT_EQ(manager.league_id, 100);
    EXPECT_EQ(manager.organization_id, club.team_id);
    EXPECT_EQ(paid.contract_salary, 5) << "a contract already set stays";
    EXPECT_EQ(orphan.pitching_coach, 0);
    EXPECT_EQ(stranded.team_id, 0);
    EXPECT_EQ(stranded.free_agent, 1);
    EXPECT_EQ(allstars.deleted, 1);
    EXPECT_EQ(orphan.deleted, 0);
}

TEST_F(ConsistencyPass, clubs_without_an_owner_get_one_and_an_owner_slot_coach_becomes_owner) {
    TEAM& bare = add_team();
    TEAM& owned = add_team();
    TEAM& affiliate = add_team();
    affiliate.parent_team_id = owned.team_id;
    TEAM& college = add_team();
    college.level = 10;
    COACH& named = add_coach(&owned.owner);
    named.owner_patience = 8;

    database.check_and_repair_data();
    const COACH* generated = database.get_coach(bare.owner);
    ASSERT_NE(generated, nullptr);
    EXPECT_EQ(generated->occupation, STAFF_ROLE_TEAM_OWNER);
    EXPECT_EQ(generated->position, COACH_TYPE_OWNER);
    EXPECT_EQ(generated->owner_goal_mood, OWNER_GOAL_MOOD_RESET);
    EXPECT_EQ(generated->team_id, bare.team_id);
    EXPECT_EQ(owned.owner, named.id);
    EXPECT_EQ(named.occupation, STAFF_ROLE_TEAM_OWNER);
    EXPECT_EQ(named.position, COACH_TYPE_OWNER);
    EXPECT_EQ(named.team_id, owned.team_id);
    const int16_t traits[4] = {named.owner_fiscal, named.owner_patience, named.owner_priority,
                               named.owner_involvement};
    const int16_t expected[4] = {5, 8, 3, 2};
    EXPECT_TRUE(std::equal(std::begin(traits), std::end(traits), expected));
    EXPECT_EQ(affiliate.owner, 0);
    EXPECT_EQ(college.owner, 0);

    const int32_t coaches = database.coaches.get_length();
    database.check_and_repair_data();
    EXPECT_EQ(database.coaches.get_length(), coaches) << "a second run makes no further owner";
}

TEST_F(ConsistencyPass, a_human_field_manager_replaces_the_clubs_and_owner_goals_follow_the_option) {
    struct CASE {
        uint8_t job_role;
        bool keeps_field_manager;
        bool owner_gets_goals;
    };
    const CASE cases[] = {{0, false, false}, {1, true, true}, {2, false, true}};
    for (const CASE& c : cases) {
        TEAM& club = add_team();
        club.human_team = 1;
        auto* human = new HUMAN_MANAGER;
        human->job_role = c.job_role;
        human->team_id = club.team_id;
        database.add_human_manager(human);
        club.human_id = human->id;
        COACH& field_manager = add_coach(&club.manager);
        COACH& owner = add_coach(&club.owner);
        database.check_and_repair_data();
        EXPECT_EQ(club.manager != 0, c.keeps_field_manager) << int(c.job_role);
        EXPECT_EQ(field_manager.team_id != 0, c.keeps_field_manager) << int(c.job_role);
        EXPECT_EQ(!owner.owner_goals.empty(), c.owner_gets_goals) << int(c.job_role);
    }
    database.world->settings.owner_goals = 0;
    database.check_and_repair_data();
    for (TEAM* club : records_of<TEAM>(database.teams)) {
        const COACH* owner = database.get_coach(club->owner);
        ASSERT_NE(owner, nullptr);
        EXPECT_TRUE(owner->owner_goals.empty());
    }
    EXPECT_EQ(database.get_coach(database.teams.get_as<TEAM>(1)->owner)->owner_goal_mood,
              OWNER_GOAL_MOOD_RESET);
}

TEST_F(ConsistencyPass, in_the_playoffs_only_the_playoff_roster_stays_in_the_lineups) {
    TEAM& club = add_team();
    PLAYER& eligible = add_player(club);
    PLAYER& left_off = add_player(club);
    club.active_roster[0] = eligible.id;
    club.active_roster[1] = left_off.id;
    club.playoff_roster[0] = eligible.id;
    auto fill_lineups = [&] {
        club.lineups[0][0].player_id = left_off.id;
        club.lineups[0][1].player_id = eligible.id;
        club.rotation[2] = left_off.id;
        club.depth_charts[1][3].subs[0].player_id = left_off.id;
    };
    fill_lineups();
    LEAGUE& league = (*database.world->leagues.get_as<LEAGUE>(0));
    league.rules_active_roster_limit = 26;
    league.rules_expanded_roster_limit = 40;
    league.league_state = 3;

    database.check_and_repair_data();
    EXPECT_EQ(club.lineups[0][0].player_id, left_off.id) << "a club out of the playoffs keeps its line-ups";

    auto* association = new ASSOCIATION;
    PLAYOFF_SERIES series;
    series.team_id0 = 99;
    series.team_id1 = club.team_id;
    association->playoff_series.push_back(series);
    database.world->associations.add(association);
    league.association_id = 1;
    database.check_and_repair_data();
    EXPECT_EQ(club.lineups[0][0].player_id, 0);
    EXPECT_EQ(club.rotation[2], 0);
    EXPECT_EQ(club.depth_charts[1][3].subs[0].player_id, 0);
    EXPECT_EQ(club.lineups[0][1].player_id, eligible.id);
    EXPECT_EQ(club.active_roster[1], left_off.id) << "only the line-ups change";
}

TEST_F(ConsistencyPass, leagues_start_all_star_voting_once_and_drop_unused_hall_of_fame_events) {
    add_team();
    LEAGUE& league = (*database.world->leagues.get_as<LEAGUE>(0));
    league.allstar_game = 1;
    league.league_state = 2;
    league.hall_of_fame_flags[0] = 1; // the league keeps no Hall of Fame
    league.totals[1] = 9;
    WORLD& world = *database.world;
    auto event = [&world](int32_t type, int32_t month) {
        return world.add_league_event(CALENDAR_DATE(1, month, 2020), type, 100, nullptr);
    };
    LEAGUE_EVENT* old_results = event(EVENT_HALL_OF_FAME_RESULTS, 9);
    event(EVENT_ALLSTAR_GAME, 8);
    event(EVENT_HALL_OF_FAME_RESULTS, 10);
    event(EVENT_HALL_OF_FAME_VOTING, 11);
    old_results->deleted = 1; // a deleted slot, taken by the new event

    database.check_and_repair_data();
    const LEAGUE_EVENT* voting = world.league_events.get_as<LEAGUE_EVENT>(0);
    EXPECT_EQ(voting->type, EVENT_ALLSTAR_VOTING);
    EXPECT_EQ(voting->event_id, 1);
    EXPECT_STREQ(voting->name.c_str(), "All-Star Voting Begins");
    EXPECT_TRUE(voting->start_date == world.current_date);
    EXPECT_EQ(world.league_events.get_as<LEAGUE_EVENT>(2)->deleted, 1);
    EXPECT_EQ(world.league_events.get_as<LEAGUE_EVENT>(3)->deleted, 1);
    EXPECT_EQ(league.totals[1], 0) << "a league without association";

    world.league_events.get_as<LEAGUE_EVENT>(0)->deleted = 1; // a deleted voting event still counts
    league.league_values_total = 1;
    database.check_and_repair_data();
    EXPECT_EQ(world.league_events.length, 4) << "no second voting event";
}

TEST_F(ConsistencyPass, an_old_two_sub_league_layout_gets_its_count_corrected) {
    add_team();
    LEAGUE& league = (*database.world->leagues.get_as<LEAGUE>(0));
    league.sub_leagues.resize(2);
    league.structure_layout_flag = 1;
    const int16_t values[6] = {2, 1, 5, 7, 7, 1};
    std::copy(std::begin(values), std::end(values), league.structure_values);
    league.structure_count = 3;
    league.sub_leagues[1].structure_settings[4] = 1;
    database.check_and_repair_data();
    EXPECT_EQ(league.structure_count, 3) << "the sub-leagues' settings differ";
    league.sub_leagues[0].structure_settings[4] = 1;
    database.check_and_repair_data();
    EXPECT_EQ(league.structure_count, 4);
}

TEST_F(ConsistencyPass, players_contracts_move_with_their_league_and_dead_offers_are_dropped) {
    TEAM& club = add_team();
    (*database.world->leagues.get_as<LEAGUE>(0)).season_year = 2020;
    struct CASE {
        int32_t season_year;
        uint8_t current_year;
        int32_t league_season;
        int32_t want;
    };
    const CASE cases[] = {
        {2018, 1, 2020, 2019}, // a season behind: carried on
        {0, 1, 2020, 2019},    // never set: from the league's season
        {2018, 1, 2019, 2018}, // the league has not moved on yet
        {2019, 1, 2020, 2019}, // up to date
    };
    for (const CASE& c : cases) {
        PLAYER& player = add_player(club);
        player.contract.season_year = c.season_year;
        player.contract.current_year = c.current_year;
        (*database.world->leagues.get_as<LEAGUE>(0)).season_year = c.league_season;
        database.check_and_repair_data();
        EXPECT_EQ(player.contract.season_year, c.want) << c.season_year << " in " << c.league_season;
    }
    PLAYER& offered = add_player(club);
    offered.best_contract_offer_id = 9;
    database.check_and_repair_data();
    EXPECT_EQ(offered.best_contract_offer_id, 0);
}

TEST_F(ConsistencyPass,
       a_retired_players_game_lines_and_entries_of_lost_leagues_go_and_unsent_offers_stay_unanswered) {
    TEAM& club = add_team();
    PLAYER& retired = add_player(club);
    retired.retired = 1;
    for (int32_t league : {100, 7}) {
        auto* line = new BASIC_BATTING_STATS();
        line->league_id = league;
        retired.game_batting.add(line);
        auto* pitched = new BASIC_PITCHING_STATS();
        pitched->league_id = league;
        retired.game_pitching.add(pitched);
    }
    retired.at_bat_batting.add(new SHORT_BATTING_STATS());
    auto* season = new BASIC_BATTING_STATS();
    season->league_id = 100;
    retired.career_batting.add(season);
    // Streaks and achievements of league 7, which the world no longer has, are dropped; those of
    // league 100 and of no league stay.
    for (int32_t league : {100, 7, 0}) {
        auto* streak = new PLAYER_STREAK();
        streak->league_id = league;
        retired.streaks.add(streak);
        auto* feat = new PLAYER_GAME_ACHIEVEMENT();
        feat->league_id = league;
        retired.game_achievements.add(feat);
    }
    PLAYER& offered = add_player(club);
    CONTRACT_OFFER prepared, standing;
    prepared.answered = 1; // answered, yet never made active
    standing.answered = 1;
    standing.active = 1;
    offered.contract_offers.add(&prepared);
    offered.contract_offers.add(&standing);
    database.check_and_repair_data();
    EXPECT_EQ(retired.game_batting.get_length(), 0);
    EXPECT_EQ(retired.game_pitching.get_length(), 0);
    EXPECT_EQ(retired.at_bat_batting.get_length(), 0);
    EXPECT_EQ(retired.career_batting.get_length(), 1); // his career stays
    ASSERT_EQ(retired.streaks.get_length(), 2);
    EXPECT_EQ(retired.streaks.get_as<PLAYER_STREAK>(1)->league_id, 0);
    EXPECT_EQ(retired.game_achievements.get_length(), 2);
    EXPECT_EQ(prepared.answered, 0);
    EXPECT_EQ(standing.answered, 1);
    offered.contract_offers.free_all(); // the offers are the test's own
}

TEST_F(ConsistencyPass, coaches_leave_deleted_clubs_and_free_coaches_take_a_job_and_style) {
    TEAM& club = add_team();
    club.deleted = 1;
    COACH& stranded = add_coach(&club.hitting_coach);
    stranded.team_id = club.team_id;
    stranded.league_id = 100;
    stranded.occupation = 5;
    COACH& free = add_coach();
    free.position = COACH_TYPE_MANAGER;
    free.last_league_id = 555;
    free.last_team_id = 7;

    database.check_and_repair_data();
    EXPECT_EQ(stranded.team_id, 0);
    EXPECT_EQ(club.hitting_coach, 0);
    EXPECT_EQ(stranded.updated, 1);
    EXPECT_EQ(free.occupation, STAFF_ROLE_MANAGER) << "the job of his preferred position";
    EXPECT_GE(free.management_style, 1);
    EXPECT_LE(free.management_style, 5);
    EXPECT_EQ(free.last_league_id, 0);
    EXPECT_EQ(free.last_team_id, 0);

    const int16_t style = free.management_style;
    database.check_and_repair_data();
    EXPECT_EQ(free.management_style, style) << "a chosen style stays";
}

TEST_F(ConsistencyPass, retired_players_leave_scouting_sets_and_managers_keep_twenty_shortlists) {
    TEAM& club = add_team();
    PLAYER& active = add_player(club);
    PLAYER& retired = add_player(club);
    retired.retired = 1;
    auto* set = new SCOUTING_SET(-1);
    for (int32_t player_id : {active.id, retired.id, 77}) {
        auto* report = new SCOUTING_REPORT;
        report->player_id = player_id;
        set->reports.add(report);
    }
    database.scouting_sets.add(set);
    auto* human = new HUMAN_MANAGER;
    human->named_shortlists.resize(25);
    for (size_t i = 0; i < human->named_shortlists.size(); ++i)
        human->named_shortlists[i].name.assign(std::to_string(i + 1).c_str());
    database.add_human_manager(human);

    database.check_and_repair_data();
    ASSERT_EQ(set->reports.length, 2);
    EXPECT_EQ(set->reports.get_as<SCOUTING_REPORT>(0)->player_id, active.id);
    EXPECT_EQ(set->reports.get_as<SCOUTING_REPORT>(1)->player_id, 77);
    ASSERT_EQ(human->named_shortlists.size(), 20u);
    EXPECT_STREQ(human->named_shortlists.front().name.c_str(), "1");
    EXPECT_STREQ(human->named_shortlists.back().name.c_str(), "20");
}

TEST_F(ConsistencyPass, a_club_without_a_park_gets_one_and_the_spring_park_is_added_once) {
    TEAM& club = add_team();
    database.check_and_repair_data();
    const PARK* park = database.get_park(club.park_id);
    ASSERT_NE(park, nullptr);
    EXPECT_FALSE(park->name.is_empty());
    EXPECT_TRUE(park->has_dimensions());
    EXPECT_NE(database.get_spring_ballpark_id(), 0);
    database.check_and_repair_data();
    EXPECT_EQ(database.parks.length, 2);
}

// What the pass may change, as one text, so that two runs can be compared.
std::string digest(const DATABASE& database) {
    std::string out;
    auto add = [&out](int64_t value) { out += std::to_string(value) + ","; };
    for (const TEAM* team : records_of<TEAM>(database.teams)) {
        for (int32_t value :
             {team->owner, team->manager, team->hitting_coach, team->league_id, team->sub_league_id,
              team->park_id, int32_t(team->deleted), team->lineups[0][0].player_id})
            add(value);
        for (int32_t id : team->roster)
            add(id);
    }
    for (const PLAYER* player : records_of<PLAYER>(database.players))
        for (int64_t value :
             {int64_t(player->team_id), int64_t(player->league_id), int64_t(player->organization_id),
              int64_t(player->last_team_id), int64_t(player->free_agent),
              int64_t(player->contract.season_year), int64_t(player->best_contract_offer_id)})
            add(value);
    for (int32_t i = 0; i < database.coaches.get_length(); ++i) {
        const COACH* coach = database.coaches.get_as<COACH>(i);
        for (int64_t value :
             {int64_t(coach->team_id), int64_t(coach->league_id), int64_t(coach->organization_id),
              int64_t(coach->occupation), int64_t(coach->position), int64_t(coach->management_style),
              int64_t(coach->contract_offers.size()), int64_t(coach->owner_goals.size()),
              int64_t(coach->owner_goal_mood), int64_t(coach->contract_salary)})
            add(value);
    }
    for (int32_t i = 0; i < database.world->league_events.length; ++i) {
        const LEAGUE_EVENT* event = database.world->league_events.get_as<LEAGUE_EVENT>(i);
        add(event->type);
        add(event->deleted);
    }
    for (const LEAGUE& league : each_record<LEAGUE>(database.world->leagues))
        for (int64_t value :
             {int64_t(league.inactive), int64_t(league.parent_league_id), int64_t(league.second_parent),
              league.totals[0], int64_t(league.rules_average_attendance)})
            add(value);
    add(database.parks.length);
    return out;
}

TEST_F(ConsistencyPass, a_second_run_over_a_mixed_game_changes_nothing) {
    LEAGUE minor;
    minor.league_id = 101;
    minor.parent_league_id = 100;
    minor.second_parent = 102;
    database.world->leagues.add(new LEAGUE(std::move(minor)));
    LEAGUE& league = (*database.world->leagues.get_as<LEAGUE>(0));
    league.rules_financials = league.rules_average_coach_salary = 1;
    league.allstar_game = 1;
    league.league_state = 2;
    league.season_year = 2020;
    league.totals[0] = 4;
    TEAM& human = add_team();
    TEAM& computer = add_team();
    TEAM& orphan = add_team();
    orphan.league_id = 555;
    league.sub_leagues[0].divisions[0].team_ids.pop_back(); // its league is gone
    human.human_team = 1;
    auto* manager = new HUMAN_MANAGER;
    manager->job_role = 2;
    manager->team_id = human.team_id;
    database.add_human_manager(manager);
    human.human_id = manager->id;
    add_coach(&human.manager);
    add_coach(&computer.manager).position = COACH_TYPE_BENCH_COACH;
    add_coach(&computer.hitting_coach).occupation = 5;
    add_coach(&orphan.bench_coach);
    COACH& wanderer = add_coach();
    wanderer.position = COACH_TYPE_MANAGER;
    for (auto [team_id, role] : {std::pair{computer.team_id, 5}, std::pair{human.team_id, 2}}) {
        wanderer.contract_offers.push_back(std::make_unique<COACH_CONTRACT>());
        wanderer.contract_offers.back()->team_id = team_id;
        wanderer.contract_offers.back()->role = role;
    }
    PLAYER& shared = add_player(computer);
    computer.roster[0] = human.roster[3] = shared.id;
    PLAYER& late = add_player(computer);
    late.contract.season_year = 2018;
    late.contract.current_year = 1;
    late.best_contract_offer_id = 4;
    computer.roster[1] = computer.roster[2] = late.id;
    PLAYER& lost = add_player(orphan);
    orphan.roster[0] = lost.id;
    database.world->add_league_event(CALENDAR_DATE(1, 8, 2020), EVENT_ALLSTAR_GAME, 100, nullptr);

    database.check_and_repair_data();
    const std::string first = digest(database);
    database.check_and_repair_data();
    EXPECT_EQ(digest(database), first);
}

} // namespace
