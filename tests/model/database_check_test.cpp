#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "database.h"
#include "person_face.h"
#include "player.h"
#include "standin_team_world.h"
#include "team.h"
#include "world.h"

namespace {

struct ConsistencyPass : ::testing::Test {
    DATABASE database{"check.lg"};
    std::vector<std::unique_ptr<TEAM>> teams;
    std::vector<std::unique_ptr<PLAYER>> players;

    void SetUp() override {
        standin_reset_team_world();
        database.world = new WORLD(&database);
        database.world->current_date = CALENDAR_DATE(1, 7, 2020);
        TEAM_WORLD_LEAGUE league;
        league.league_id = 100;
        league.rules_average_attendance = 30000;
        league.sub_leagues.resize(1);
        league.sub_leagues[0].divisions.resize(1);
        team_world().leagues.push_back(league);
    }
    void TearDown() override { standin_reset_team_world(); }
    TEAM& add_team() {
        teams.push_back(std::make_unique<TEAM>("Club"));
        TEAM& team = *teams.back();
        team.team_id = int32_t(teams.size());
        team.league_id = 100;
        team_world().leagues[0].sub_leagues[0].divisions[0].team_slots.push_back(team.team_id);
        team_world().teams.push_back(&team);
        return team;
    }
    PLAYER& add_player(TEAM& team) {
        players.push_back(std::make_unique<PLAYER>());
        PLAYER& player = *players.back();
        player.id = int32_t(players.size());
        player.team_id = team.team_id;
        player.league_id = 100;
        player.organization_id = team.team_id;
        player.nation_id = 1;
        team_world().players.push_back(&player);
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
    TEAM_WORLD_LEAGUE empty;
    empty.league_id = 101;
    empty.second_parent = 100;
    team_world().leagues.push_back(empty);
    team_world().leagues[0].rules_average_attendance = 0;

    database.check_and_repair_data();
    EXPECT_EQ(team_world().leagues[0].rules_average_attendance, 250u);
    EXPECT_EQ(team_world().leagues[0].inactive, 0);
    EXPECT_EQ(team_world().leagues[1].inactive, 1);
    EXPECT_EQ(team_world().leagues[1].second_parent, 0);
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
    TEAM_WORLD_LEAGUE minor;
    minor.league_id = 101;
    minor.parent_league_id = 100;
    minor.sub_leagues = team_world().leagues[0].sub_leagues;
    team_world().leagues.push_back(minor);
    database.check_and_repair_data();
    EXPECT_EQ(database.world->drug_suspensions, 1);
    team_world().leagues[0].abbreviation.assign("MLB");
    team_world().leagues[0].inactive = 1;           // only the minor league, through its parent, counts
    team_world().leagues[0].parent_league_id = 101; // a loop of parents ends too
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

} // namespace
