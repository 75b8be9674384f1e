#include <gtest/gtest.h>

#include <vector>

#include "current_game_fixture.h"
#include "scheduled_game.h"

namespace {

// Club 1 of league 1 (162 games) with a five-man rotation of players 11 to 15, each a stamina-50
// starter; `rested` pitchers threw nothing in six days, the others 100 pitches yesterday.
struct ROTATION_WORLD {
    zb_test::CURRENT_GAME game{CALENDAR_DATE(10, 8, 2015)};
    LEAGUE& league = game.add_league(1);
    TEAM club{"Austin", "AUS", "Owls"};
    PLAYER pitchers[5];

    ROTATION_WORLD() {
        league.league_state = LEAGUE_STATE_REGULAR_SEASON;
        league.pitcher_stamina_tendency = 0;
        league.rotation_size = 5;
        club.team_id = 1;
        club.league_id = 1;
        club.rotation_size = 5;
        club.next_starter = 3;
        game.lend_team(club);
        for (int32_t i = 0; i < 5; ++i) {
            PLAYER& p = pitchers[i];
            p.id = 11 + i;
            p.position = 1;
            p.role = 11;
            p.team_id = 1;
            p.league_id = 1;
            p.true_pitching_ratings_misc.stamina = 50;
            p.fatigue_pitches[4] = 100;
            club.rotation[i] = p.id;
            game.lend_player(p);
        }
    }
    void rest(int32_t place) { pitchers[place - 1].fatigue_pitches[4] = 0; }
};

} // namespace

TEST(TeamRotation, urgency_follows_the_race_and_the_series) {
    struct CASE {
        const char* what;
        int32_t state, played, place, magic;
        double behind;
        int32_t expected;
    };
    const CASE cases[] = {
        {"early season", LEAGUE_STATE_REGULAR_SEASON, 100, 1, 40, 0, 0},
        {"leader, magic 5 with 8 left", LEAGUE_STATE_REGULAR_SEASON, 154, 1, 5, 0, 1},
        {"leader, magic 2 with 3 left", LEAGUE_STATE_REGULAR_SEASON, 159, 1, 2, 0, 2},
        {"3 behind with 3 left", LEAGUE_STATE_REGULAR_SEASON, 159, 2, 0, 3, 2},
        {"4 behind with 3 left", LEAGUE_STATE_REGULAR_SEASON, 159, 2, 0, 4, 0},
        {"2 behind with 20 left", LEAGUE_STATE_REGULAR_SEASON, 142, 2, 0, 2, 1},
        {"season over", LEAGUE_STATE_REGULAR_SEASON, 162, 3, 0, 9, 2},
        {"offseason", LEAGUE_STATE_OFFSEASON, 162, 1, 0, 0, 0},
        {"playoffs without a game", LEAGUE_STATE_PLAYOFFS, 162, 1, 0, 0, 2},
    };
    for (const CASE& c : cases) {
        ROTATION_WORLD world;
        world.league.league_state = c.state;
        world.club.record.g = int16_t(c.played);
        world.club.record.pos = int16_t(c.place);
        world.club.record.magic_number = int16_t(c.magic);
        world.club.record.gb = c.behind;
        EXPECT_EQ(world.club.get_rotation_urgency(nullptr), c.expected) << c.what;
    }

    ROTATION_WORLD world;
    world.league.league_state = LEAGUE_STATE_PLAYOFFS;
    PLAYOFF_SERIES series;
    series.team_id0 = 2;
    series.team_id1 = 1;
    series.best_of = 7;
    series.result0 = 3;
    series.result1 = 2;
    world.league.playoff_series.push_back(series);
    SCHEDULED_GAME game;
    game.home_team = 1;
    game.away_team = 2;
    EXPECT_EQ(world.club.get_rotation_urgency(&game), 3) << "down 3-2 in a best of 7";
    world.league.playoff_series[0].result0 = 2;
    EXPECT_EQ(world.club.get_rotation_urgency(&game), 2);
}

TEST(TeamRotation, the_chooser_follows_the_mode_and_falls_back_to_the_most_ready) {
    {
        ROTATION_WORLD world;
        world.club.rotation_mode = 1;
        world.rest(5);
        world.club.choose_starting_pitcher(0);
        EXPECT_EQ(world.club.next_starter, 3) << "strict order keeps its place";
    }
    {
        ROTATION_WORLD world;
        world.club.rotation_mode = 0;
        world.rest(4);
        world.rest(5);
        world.club.choose_starting_pitcher(0);
        EXPECT_EQ(world.club.next_starter, 4) << "the first fully rested place";
    }
    {
        ROTATION_WORLD world;
        world.club.rotation_mode = 0;
        world.pitchers[1].fatigue_pitches[4] = 0;
        world.pitchers[1].fatigue_pitches[3] = 100; // two days ago: readier than the others
        world.club.choose_starting_pitcher(0);
        EXPECT_EQ(world.club.next_starter, 2) << "all tired: the most ready";
    }
    {
        ROTATION_WORLD world;
        world.club.rotation_mode = 2;
        world.rest(2);
        world.rest(5);
        world.club.choose_starting_pitcher(0);
        EXPECT_EQ(world.club.next_starter, 2) << "rested beyond the rotation's turn";
    }
    {
        ROTATION_WORLD world;
        for (PLAYER& p : world.pitchers)
            p.injury_is_injured = 1;
        world.club.choose_starting_pitcher(0);
        EXPECT_EQ(world.club.next_starter, 1) << "nobody valid: place 1";
    }
}

TEST(TeamRotation, the_starter_today_is_the_next_starter_in_every_mode) {
    for (uint8_t mode : {0, 1, 2}) {
        ROTATION_WORLD world;
        world.club.rotation_mode = mode;
        EXPECT_EQ(world.club.get_starter_in_days(0), 13) << int32_t(mode);
        if (mode != 0) {
            EXPECT_EQ(world.club.get_starter_in_days(3), 13) << "no games scheduled: the place stays";
        }
    }
    {
        // Everyone threw yesterday, so nobody has the four clear days a five-man rotation needs:
        // the place with the most clear days wins, the first on ties; with place 2 rested, it.
        ROTATION_WORLD world;
        world.club.rotation_mode = 0;
        EXPECT_EQ(world.club.get_starter_in_days(1), 11);
        world.rest(2);
        EXPECT_EQ(world.club.get_starter_in_days(1), 12);
    }
    ROTATION_WORLD world;
    world.club.rotation_mode = 0;
    for (PLAYER& p : world.pitchers) {
        p.injury_is_injured = 1;
        p.injury_left = 30;
    }
    EXPECT_EQ(world.club.get_starter_in_days(4), 13) << "more than five places out: the next starter";
}
