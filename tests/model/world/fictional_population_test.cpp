// Players and staff for the clubs of a new world.
#include <gtest/gtest.h>

#include "coach.h"
#include "fictional_population.h"
#include "league.h"
#include "new_world_fixture.h"
#include "player.h"
#include "random.h"
#include "team.h"
#include "world.h"

using new_world_test::NEW_WORLD;

namespace {

// The club's signed players whose position lies in first..last (1 pitchers, 2 catchers, 3 to
// 6 infielders, 7 to 9 outfielders).
int32_t count_at(const DATABASE& database, const TEAM& team, int32_t first, int32_t last) {
    int32_t count = 0;
    for (int32_t id : team.roster)
        if (const PLAYER* player = id ? database.get_player(id) : nullptr)
            if (player->position >= first && player->position <= last) ++count;
    return count;
}

} // namespace

TEST_F(NEW_WORLD, major_league_clubs_sign_a_full_roster_by_position_and_keep_unsigned_reserves) {
    ASSERT_TRUE(database.create_major_league_baseball_template());
    LEAGUE& league = *world.get_league_by_id(1);
    league.start_fantasy_draft = 0;
    const std::vector<int32_t> reserves = populate_fictional_teams(database);
    int32_t pitchers = 0, catchers = 0, infielders = 0, outfielders = 0;
    for (const TEAM* team : records_of<TEAM>(database.teams)) {
        SCOPED_TRACE(team->full_name().c_str());
        const bool american = team->sub_league_id == 0;
        // 6 starters, 6 relievers, 2 catchers, 4 + 2 infielders (one more with the DH), 3 + 2
        // outfielders.
        EXPECT_EQ(team->count_roster(), american ? 26 : 25);
        // Two-way players among them play the side they were made for.
        EXPECT_EQ(count_at(database, *team, 1, 1), 12);
        pitchers += count_at(database, *team, 1, 1);
        catchers += count_at(database, *team, 2, 2);
        infielders += count_at(database, *team, 3, 6);
        outfielders += count_at(database, *team, 7, 9);
        EXPECT_EQ(reserves[size_t(team->team_id)], 22);
        EXPECT_NE(team->head_scout, 0);
        EXPECT_EQ(team->owner, 0);
    }
    // Amateurs among the fielders settle at their best position, which may be another than asked.
    EXPECT_EQ(pitchers, 30 * 12);
    EXPECT_NEAR(catchers, 30 * 2, 6);
    EXPECT_NEAR(infielders, 15 * 7 + 15 * 6, 12);
    EXPECT_NEAR(outfielders, 30 * 5, 12);
    EXPECT_EQ(league.next_draft_type, 0);
    for (const PLAYER* player : records_of<PLAYER>(database.players))
        if (player->team_id == 0) {
            EXPECT_EQ(player->draft_eligible, 0);
        }
}

// The world's unemployed coaches are more than the league's free-agent batches: a coach made
// for a post that the one-in-five draw leaves open stays in the list, unhired.
TEST_F(NEW_WORLD, a_coach_made_for_a_post_left_open_joins_the_free_agent_batches) {
    ASSERT_TRUE(database.create_major_league_baseball_template());
    world.get_league_by_id(1)->start_fantasy_draft = 0;
    populate_fictional_teams(database);
    int32_t open_posts = 0;
    for (const TEAM* team : records_of<TEAM>(database.teams))
        for (int32_t post : {team->manager, team->bench_coach, team->general_manager, team->doctor,
                             team->hitting_coach, team->pitching_coach})
            open_posts += post == 0 ? 1 : 0;
    int32_t hired = 0, unemployed = 0;
    for (const COACH* coach : records_of<COACH>(database.coaches))
        (coach->team_id ? hired : unemployed) += 1;
    // Seven coaches made per club; 30 clubs give 30 / 4 + 1 = 8 batches of seven.
    EXPECT_EQ(hired, 30 * 7 - open_posts);
    EXPECT_EQ(unemployed, 8 * 7 + open_posts);
    EXPECT_GT(open_posts, 0);
}

TEST_F(NEW_WORLD, a_league_starting_with_a_fantasy_draft_puts_every_player_in_its_pool) {
    ASSERT_TRUE(database.create_major_league_baseball_template());
    populate_fictional_teams(database);
    for (const TEAM* team : records_of<TEAM>(database.teams))
        EXPECT_EQ(team->count_roster(), 0);
    int32_t players = 0;
    for (const PLAYER* player : records_of<PLAYER>(database.players)) {
        ++players;
        EXPECT_EQ(player->draft_eligible, 1);
        EXPECT_EQ(player->draft_league_id, 1);
    }
    EXPECT_GT(players, 30 * 47);
    EXPECT_EQ(world.get_league_by_id(1)->next_draft_type, 1);
}

TEST_F(NEW_WORLD, affiliates_sign_up_to_their_level_and_always_staff_their_posts) {
    // A parent league whose players came with the world, and lower levels of 7 and 8 clubs
    // affiliated to a club outside any league.
    LEAGUE& parent = game.add_league(1);
    parent.has_players = 1;
    auto* organisation = new TEAM("Home", "HOM", "Owners");
    database.teams.add(organisation);
    organisation->team_id = 1;
    // A level-6 league without a roster limit fills up to 35, another level to 25.
    struct CASE {
        int32_t league_id, level, clubs, signed_players;
    };
    const CASE cases[] = {{2, 6, 7, 35}, {3, 5, 8, 25}};
    for (const CASE& c : cases) {
        LEAGUE& league = game.add_league(c.league_id);
        league.parent_league_id = 1;
        league.league_level = c.level;
        league.rules_active_roster_limit = 0;
        league.sub_leagues.resize(1);
        league.sub_leagues[0].divisions.resize(1);
        for (int32_t i = 0; i < c.clubs; ++i) {
            auto* team = new TEAM("Farm", "FRM", "Hands");
            database.teams.add(team);
            team->team_id = database.teams.length;
            team->league_id = c.league_id;
            team->parent_team_id = 1;
            league.sub_leagues[0].divisions[0].team_ids.push_back(team->team_id);
        }
    }
    populate_fictional_teams(database);
    EXPECT_EQ(organisation->count_roster(), 0);
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.league_id);
        for (const TEAM* team : records_of<TEAM>(database.teams)) {
            if (team->league_id != c.league_id) continue;
            EXPECT_EQ(team->count_roster(), c.signed_players);
            EXPECT_NE(team->manager, 0);
            EXPECT_NE(team->hitting_coach, 0);
            EXPECT_NE(team->pitching_coach, 0);
            EXPECT_EQ(team->general_manager, 0);
            EXPECT_EQ(team->level, c.level);
        }
    }
    // Every coach made is in the list: the hired staff, and free-agent batches of a manager and
    // two coaches, 2 for 7 clubs and 3 for 8.
    int32_t hired = 0, free_agents = 0;
    for (const COACH* coach : records_of<COACH>(database.coaches))
        (coach->team_id ? hired : free_agents) += 1;
    EXPECT_EQ(hired, (7 + 8) * 3);
    EXPECT_EQ(free_agents, 2 * 3 + 3 * 3);
}

TEST(ReservePlayers, a_reserve_player_is_made_twenty_six_and_a_leap_day_stays_a_valid_day) {
    const CALENDAR_DATE today(1, 1, 2015);
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        qelm_srand(seed);
        PLAYER leap_born;
        leap_born.date_of_birth.set_date(29, 2, 1992);
        age_reserve_player(leap_born, today);
        const CALENDAR_DATE& birth = leap_born.date_of_birth;
        EXPECT_GE(2015 - birth.year, 27);
        EXPECT_LE(2015 - birth.year, 30);
        EXPECT_EQ(birth.month, 2);
        EXPECT_EQ(birth.day, is_leap_year(birth.year) ? 29 : 28);
        EXPECT_GE(leap_born.age, 26);
        EXPECT_LE(leap_born.age, 30);
    }
    PLAYER veteran;
    veteran.date_of_birth.set_date(3, 5, 1980);
    age_reserve_player(veteran, today);
    EXPECT_EQ(veteran.date_of_birth.year, 1980);
    EXPECT_EQ(veteran.age, 34);
}

TEST_F(NEW_WORLD, a_league_added_to_a_running_game_stocks_lone_clubs_twice) {
    LEAGUE& league = game.add_league(500);
    league.start_fantasy_draft = 0;
    league.rules_active_roster_limit = 25;
    league.rotation_size = 5;
    league.set_default_roster_composition();
    league.sub_leagues.resize(1);
    league.sub_leagues[0].designated_hitter = 0;
    league.sub_leagues[0].divisions.resize(1);
    auto add = [&](const char* name) -> TEAM& {
        auto* team = new TEAM(name, "ABC", "Testers");
        database.teams.add(team);
        team->team_id = database.teams.length;
        team->league_id = 500;
        league.sub_leagues[0].divisions[0].team_ids.push_back(team->team_id);
        return *team;
    };
    TEAM& organised = add("Organised");
    TEAM& lone = add("Lone");
    auto* farm = new TEAM("Farm", "FRM", "Hands");
    database.teams.add(farm);
    farm->team_id = database.teams.length;
    organised.add_affiliate(farm->team_id, false);
    const std::vector<int32_t> reserves = populate_fictional_league(database, 500);
    const int32_t core = 6 + (league.relievers_non_dh - 1) + 2 + 4 + 2 + 3 + 2;
    EXPECT_EQ(organised.count_roster(), std::max(core, 25));
    EXPECT_EQ(lone.count_roster(), 2 * core);
    EXPECT_EQ(reserves[size_t(organised.team_id)], 3 + 2 + 2);
    EXPECT_EQ(reserves[size_t(lone.team_id)], 3 + 2 + 4);
    EXPECT_NE(lone.head_scout, 0);
    EXPECT_EQ(database.bulk_update, 0);
}
