// The scheduled-game record: its stored form (one walk for reader and writer), its SQL row,
// clearing a result, drawing a start time and showing it in another time zone.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>

#include "data_versions.h"
#include "geo_places.h"
#include "geography.h"
#include "nation.h"
#include "random.h"
#include "schedule_test_support.h"
#include "standin_sql_table.h"

namespace {

SCHEDULED_GAME full_game() {
    SCHEDULED_GAME g;
    g.game_id = 7;
    g.attendance = 30001;
    g.league_id = 2;
    g.away_team = 11;
    g.home_team = 12;
    g.set_date(CALENDAR_DATE(14, 7, 2015));
    g.time = 1905;
    g.winning_pitcher = 101;
    g.losing_pitcher = 102;
    g.save_pitcher = 103;
    g.game_type = GT_PLAYOFF;
    g.innings = 10;
    g.option_a = 1;
    g.option_b = 1;
    g.played = 1;
    g.dh = 1;
    g.postseason_game = 1;
    for (int32_t s = 0; s < 2; ++s) {
        g.starters[s] = 200 + s;
        g.runs[s] = uint8_t(3 + s);
        g.hits[s] = uint8_t(8 + s);
        g.errors[s] = uint8_t(s);
        g.side_extra_a[s] = uint8_t(20 + s);
        g.side_extra_b[s] = uint8_t(30 + s);
        for (int32_t i = 0; i < SCHEDULED_GAME_INNING_SLOTS; ++i)
            g.inning_runs[s][i] = uint8_t(i % 3 + s);
    }
    g.recap.assign("A walk-off in the tenth.");
    g.engine_flag = 1;
    g.in_progress = 0;
    g.played_at_away_park = 1;
    g.player_of_the_game = -5;
    return g;
}

void expect_same(const SCHEDULED_GAME& a, const SCHEDULED_GAME& b) {
    EXPECT_EQ(a.game_id, b.game_id);
    EXPECT_EQ(a.attendance, b.attendance);
    EXPECT_EQ(a.home_team, b.home_team);
    EXPECT_EQ(a.away_team, b.away_team);
    EXPECT_EQ(a.get_date(), b.get_date());
    EXPECT_EQ(a.time, b.time);
    EXPECT_EQ(a.game_type, b.game_type);
    EXPECT_EQ(a.save_pitcher, b.save_pitcher);
    EXPECT_EQ(a.starters[1], b.starters[1]);
    EXPECT_EQ(a.side_extra_b[1], b.side_extra_b[1]);
    EXPECT_EQ(0, std::memcmp(a.inning_runs, b.inning_runs, sizeof a.inning_runs));
    EXPECT_STREQ(a.recap.c_str(), b.recap.c_str());
    EXPECT_EQ(a.played_at_away_park, b.played_at_away_park);
    EXPECT_EQ(a.player_of_the_game, b.player_of_the_game);
}

struct VERSION_GUARD {
    int32_t kept = world_data_version;
    ~VERSION_GUARD() { world_data_version = kept; }
};

} // namespace

TEST(ScheduledGame, stored_form_reads_back_in_the_pinned_layout_and_older_files_lack_the_player_of_the_game) {
    VERSION_GUARD guard;
    SCHEDULED_GAME game = full_game();
    MEMORY_DEVICE device;
    ASSERT_TRUE(game.put_to_data_device(device));
    const int32_t recap = int32_t(std::strlen(game.recap.c_str()));
    ASSERT_EQ(device.get_size(), 20 + 4 + 2 + 12 + 2 + 7 + 2 * 49 + 4 + recap + 3 + 3 + 4);
    const uint8_t* b = device.data();
    EXPECT_EQ(b[4] | b[5] << 8, 30001 & 0xFFFF) << "attendance is second";
    EXPECT_EQ(b[12], 11) << "the visitor comes before the home team";
    EXPECT_EQ(b[16], 12);

    world_data_version = 82;
    MEMORY_DEVICE newest(device.data(), device.get_size());
    SCHEDULED_GAME back;
    ASSERT_TRUE(back.get_from_data_device(newest));
    expect_same(game, back);

    world_data_version = 78;
    MEMORY_DEVICE older(device.data(), device.get_size() - 4);
    SCHEDULED_GAME old;
    ASSERT_TRUE(old.get_from_data_device(older));
    EXPECT_EQ(old.player_of_the_game, 0);
    EXPECT_EQ(older.remaining(), 0);

    world_data_version = 82;
    for (int32_t cut = 0; cut < device.get_size(); ++cut) {
        MEMORY_DEVICE part(device.data(), cut);
        SCHEDULED_GAME partial;
        EXPECT_FALSE(partial.get_from_data_device(part)) << cut;
    }
}

TEST(ScheduledGame, a_game_read_without_one_of_its_teams_comes_back_deleted) {
    VERSION_GUARD guard;
    world_data_version = 82;
    for (int32_t side = 0; side < 2; ++side) {
        SCHEDULED_GAME game = full_game();
        (side ? game.home_team : game.away_team) = 0;
        MEMORY_DEVICE device;
        ASSERT_TRUE(game.put_to_data_device(device));
        MEMORY_DEVICE input(device.data(), device.get_size());
        SCHEDULED_GAME back;
        ASSERT_TRUE(back.get_from_data_device(input));
        EXPECT_EQ(back.deleted, 1) << side;
    }
}

TEST(ScheduledGame, sql_row_names_the_game_first_and_refuses_unknown_tables) {
    const SCHEDULED_GAME game = full_game();
    schedule_test::SILENT_BOXES boxes;
    EXPECT_FALSE(game.sqldb_copy_values_into_table_object(nullptr, 0));
    SQL_TABLE other;
    EXPECT_FALSE(game.sqldb_copy_values_into_table_object(&other, 1));
    EXPECT_EQ(other.value_of("game_id"), "7");
    EXPECT_EQ(other.row.size(), 1u);
    EXPECT_EQ(boxes.last_text, "SCHEDULED_GAME::sqldb_copy_values_into_table_object - unknown table type");
    SQL_TABLE table;
    ASSERT_TRUE(game.sqldb_copy_values_into_table_object(&table, 0));
    EXPECT_EQ(table.value_of("date"), "2015-07-14");
    EXPECT_EQ(table.value_of("runs0"), "3") << "side 0 is the visitor";
    EXPECT_EQ(table.value_of("starter1"), "201");
    EXPECT_EQ(table.value_of("game_type"), "3");
    EXPECT_EQ(table.row.back().column, "starter1");
}

TEST(ScheduledGame, clearing_the_result_keeps_who_when_and_the_marks) {
    SCHEDULED_GAME game = full_game();
    game.deleted = 1;
    game.clear_result();
    EXPECT_EQ(game.played, 0);
    EXPECT_EQ(game.innings, 0);
    EXPECT_EQ(game.option_a + game.option_b, 0);
    EXPECT_EQ(game.winning_pitcher + game.losing_pitcher + game.save_pitcher + game.player_of_the_game, 0);
    EXPECT_EQ(game.starters[0] + game.runs[1] + game.hits[0] + game.side_extra_b[1] + game.inning_runs[1][5],
              0);
    EXPECT_EQ(game.played_at_away_park, 0);
    EXPECT_TRUE(game.recap.is_empty());
    EXPECT_EQ(game.deleted, 1);
    EXPECT_EQ(game.postseason_game, 1);
    EXPECT_EQ(game.home_team, 12);
    EXPECT_EQ(game.time, 1905);
    EXPECT_EQ(game.attendance, 30001);
    EXPECT_EQ(game.engine_flag, 1);
}

TEST(ScheduledGame, start_times_follow_the_weekday) {
    qelm_srand(11);
    const std::set<int32_t> weekday{1305, 1405, 1905};
    const std::set<int32_t> saturday{1305, 1405, 1505, 1605, 1905};
    const std::set<int32_t> sunday{1305, 1405, 1505, 1905};
    SCHEDULED_GAME game;
    std::map<int32_t, std::set<int32_t>> seen;
    for (int32_t day = 1; day <= 7; ++day) // 2015-06-01 is a Monday
        for (int32_t n = 0; n < 300; ++n) {
            game.set_date(CALENDAR_DATE(day, 6, 2015));
            game.set_random_start_time();
            seen[day].insert(game.time);
        }
    for (int32_t day = 1; day <= 5; ++day)
        EXPECT_EQ(seen[day], weekday) << day;
    EXPECT_EQ(seen[6], saturday);
    EXPECT_EQ(seen[7], sunday);
}

TEST(ScheduledGame, start_time_in_another_zone_is_always_a_time_of_day) {
    schedule_test::BARE_GAME bare(1, 1, 2);
    auto* geography = new GEOGRAPHY;
    bare.world().geography = geography;
    auto* nation = new NATION;
    nation->id = 1;
    nation->time_zone = 20; // outside -14..14: taken as 0
    geography->add_nation(nation);
    auto* state = new STATE;
    state->id = 1;
    ASSERT_TRUE(geography->add_state(nation, state));
    auto* city = new CITY;
    city->id = 1;
    ASSERT_TRUE(geography->add_city(nation, state, city));
    TEAM* home = bare.database.get_team(1);
    home->nation_id = 1;
    struct CASE {
        int32_t time;
        float zone;
        float city_zone; // 99: no city, the nation's offset counts
        int32_t expected;
    };
    const CASE cases[] = {
        {1305, -5, 1, 705},  {1905, 9, -5, 905}, // 33:05 wraps to the next morning
        {105, -8, 0, 1705},                      // before midnight: the day before
        {1905, 0, 99, 1905}, {2330, 2, 0, 130},
    };
    for (const CASE& c : cases) {
        home->city_id = c.city_zone == 99 ? 0 : 1;
        city->time_zone = c.city_zone;
        SCHEDULED_GAME game;
        game.home_team = 1;
        game.time = uint16_t(c.time);
        EXPECT_EQ(game.get_start_time_in_zone(c.zone), c.expected) << c.time << " " << c.zone;
    }
    SCHEDULED_GAME unknown;
    unknown.home_team = 9;
    unknown.time = 1905;
    EXPECT_EQ(unknown.get_start_time_in_zone(3), 1905);
}
