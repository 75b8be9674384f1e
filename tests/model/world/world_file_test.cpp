// "world.dat" in every stored layout: a hand-built record of each version reads whole, the
// current one writes back byte for byte, and the reading rules of old files (version table,
// event renumbering, games without teams, leagues naming gone leagues, stories) hold.
#include <gtest/gtest.h>

#include <string>

#include "association.h"
#include "current_game_fixture.h"
#include "data_device.h"
#include "data_versions.h"
#include "debug_stream.h"
#include "league.h"
#include "league_event.h"
#include "old_world_bytes.h"
#include "person_name.h"
#include "rating_scale.h"
#include "scheduled_game.h"
#include "secret_text.h"
#include "test_support.h"
#include "trace_log.h"
#include "world.h"

using zb_test::BYTES;
using zb_test::le32;
using zb_test::OLD_WORLD_PARTS;
using zb_test::old_world_record;

namespace {

std::string written(WORLD& world) {
    MEMORY_DEVICE device;
    EXPECT_TRUE(world.put_to_data_device(device));
    return std::string(reinterpret_cast<const char*>(device.data()), size_t(device.get_size()));
}

// Reads the bytes into the world; true when the record read whole and nothing is left over.
bool read_whole(WORLD& world, const std::string& bytes) {
    MEMORY_DEVICE device(bytes.data(), int32_t(bytes.size()));
    return world.get_from_data_device(device) && device.remaining() == 0;
}

// The trace lines written while `run` runs.
template <typename RUN>
std::string traced(const char* name, RUN run) {
    trace_mode = true;
    auto* stream = new DEBUG_STREAM(name);
    set_debug_stream_level(stream, true);
    set_trace_stream(stream);
    run();
    set_trace_stream(nullptr);
    trace_mode = false;
    delete stream;
    std::string path;
    if (!DEBUG_STREAM::debug_folder_path(path, true)) return "";
    return zb_test::read_file_bytes(path + "/" + name + ".txt");
}

struct WorldFile : ::testing::Test {
    void SetUp() override {
        set_world_geography_hooks(nullptr);
        current_league_id = 0;
        data_conversion_flag = 0;
    }
    void TearDown() override {
        rating_display_scales = RATING_DISPLAY_SCALES();
        rating_scale_cut_off = false;
        set_current_data_versions();
        data_conversion_flag = 0;
        world_being_read = nullptr;
    }
};

} // namespace

TEST_F(WorldFile, the_writer_writes_the_current_version_table) {
    const int32_t expected[WORLD_VERSION_TABLE_SIZE] = {82, 2, 10, 2,   14, 32, 5, 2, 7, 5, 8, 59, 7,
                                                        50, 4, 2,  106, 8,  6,  2, 2, 3, 6, 5, 2,  2,
                                                        2,  5, 9,  11,  6,  2,  2, 2, 3, 3, 2, 4,  7};
    WORLD world(nullptr);
    const std::string bytes = written(world);
    for (int32_t i = 0; i < WORLD_VERSION_TABLE_SIZE; ++i) {
        SCOPED_TRACE(world_version_table[i].name);
        EXPECT_EQ(world_version_table[i].current, expected[i]);
        EXPECT_EQ(bytes.substr(11 + size_t(i) * 4, 4), le32(uint32_t(expected[i])));
        if (world_version_table[i].value) {
            EXPECT_EQ(*world_version_table[i].value, expected[i]);
        }
    }
}

TEST_F(WorldFile, a_hand_built_current_record_reads_and_writes_back_byte_for_byte) {
    const std::string bytes = old_world_record(82);
    WORLD world(nullptr);
    ASSERT_TRUE(read_whole(world, bytes));
    EXPECT_TRUE(written(world) == bytes);
}

TEST_F(WorldFile, every_stored_version_reads_whole_with_the_defaults_of_what_it_lacks) {
    for (int32_t v = 1; v <= CURRENT_WORLD_DATA_VERSION; ++v) {
        SCOPED_TRACE(v);
        data_conversion_flag = 0;
        WORLD world(nullptr);
        world.settings.replays_kept = 0;
        world.show_nicknames = false;
        ASSERT_TRUE(read_whole(world, old_world_record(v)));
        EXPECT_EQ(world_data_version, v);
        // The oldest layouts are saved again right after loading, and their records are all of
        // version 1.
        EXPECT_EQ(data_conversion_flag, v <= 4 ? 1 : 0);
        EXPECT_EQ(player_data_version, v <= 4 ? 1 : 59);
        EXPECT_EQ(stats_data_versions.league_data, v <= 4 ? 1 : 106);
        EXPECT_EQ(world.settings.replays_kept, 3);
        EXPECT_TRUE(world.show_nicknames);
        EXPECT_EQ(world.settings.owner_goals, 1);
        EXPECT_EQ(world.stats_weights[0], 50);
        EXPECT_EQ(world.settings.talent_change_randomness, 100);
        EXPECT_EQ(world_being_read, nullptr);
        // Written again it takes the current layout, which reads back as it was written.
        const std::string again = written(world);
        WORLD second(nullptr);
        ASSERT_TRUE(read_whole(second, again));
        EXPECT_TRUE(written(second) == again);
    }
}

TEST_F(WorldFile, event_types_of_older_files_follow_every_renumbering_rule_in_turn) {
    const struct {
        int32_t version;
        int32_t stored;
        int32_t read;
    } cases[] = {
        {65, 27, 34}, // 28, 29, 30, 31, 33, 34
        {77, 31, 34}, // 33, then 34: the rules apply one after the other
        {81, 33, 34}, {82, 33, 33}, {26, 26, 34}, {26, 25, 25}, {78, 32, 32}, {65, 26, 26},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "version " << c.version << " type " << c.stored);
        OLD_WORLD_PARTS parts;
        parts.events = BYTES()
                           .u32(1)
                           .u32(1)
                           .u32(0)
                           .u32(uint32_t(c.stored))
                           .date(3, 4, 2010)
                           .text("Event")
                           .u8(0)
                           .u8(0)
                           .u8(0)
                           .data;
        WORLD world(nullptr);
        ASSERT_TRUE(read_whole(world, old_world_record(c.version, parts)));
        ASSERT_EQ(world.league_events.length, 1);
        EXPECT_EQ(world.league_events.get_as<LEAGUE_EVENT>(0)->type, c.read);
    }
}

TEST_F(WorldFile, a_file_holding_ongoing_stories_is_refused_with_a_trace_line) {
    OLD_WORLD_PARTS parts;
    parts.ongoing_stories = 1;
    bool read = true;
    const std::string log = traced("world_file_stories", [&] {
        WORLD world(nullptr);
        read = read_whole(world, old_world_record(82, parts));
    });
    EXPECT_FALSE(read);
    EXPECT_NE(log.find("holds ongoing stories"), std::string::npos) << log;
}

TEST_F(WorldFile, passwords_of_every_stored_form_read_back) {
    const std::string scrambled_empty = UTILITY_FUNCTIONS::get_encrypted_string("", "key");
    const std::string scrambled_secret = UTILITY_FUNCTIONS::get_encrypted_string("secret", "key");
    const struct {
        int32_t version;
        std::string key, password;
        const char* read_key;
        const char* checks; // the text that opens the game
    } cases[] = {
        {11, "key", scrambled_secret, "key", "secret"},
        {12, UTILITY_FUNCTIONS::get_encrypted_string("key", "PrVxQmNcTzWb"), scrambled_secret, "key",
         "secret"},
        {68, "a2V5", scrambled_secret, "key", "secret"}, // the key in base64 from version 14 on
        {68, "a2V5", scrambled_empty, "key", ""},        // a scrambled empty text is no password
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        OLD_WORLD_PARTS parts;
        parts.password_key = c.key;
        parts.password = c.password;
        WORLD world(nullptr);
        ASSERT_TRUE(read_whole(world, old_world_record(c.version, parts)));
        EXPECT_STREQ(world.password_key.c_str(), c.read_key);
        EXPECT_TRUE(world.check_commissioner_password(c.checks));
        // Written again, no form of it turns back into the text.
        const std::string bytes = written(world);
        if (*c.checks) {
            EXPECT_EQ(bytes.find(c.password), std::string::npos);
        }
    }
}

TEST_F(WorldFile, games_without_both_teams_or_of_inactive_leagues_read_deleted) {
    WORLD world(nullptr);
    auto* active = new LEAGUE;
    active->league_id = 100;
    auto* inactive = new LEAGUE;
    inactive->league_id = 101;
    inactive->inactive = 1;
    world.leagues.add(active);
    world.leagues.add(inactive);
    const struct {
        int32_t league, home, away;
        uint8_t deleted;
    } games[] = {{100, 1, 2, 0}, {100, 0, 2, 1}, {100, 1, 0, 1}, {101, 1, 2, 1}, {102, 1, 2, 0}};
    for (const auto& g : games) {
        auto* game = new SCHEDULED_GAME;
        game->league_id = g.league;
        game->home_team = g.home;
        game->away_team = g.away;
        world.add_scheduled_game(game);
    }
    WORLD read(nullptr);
    ASSERT_TRUE(read_whole(read, written(world)));
    ASSERT_EQ(read.schedule.length, 5);
    for (int32_t i = 0; i < 5; ++i)
        EXPECT_EQ(read.schedule.get_as<SCHEDULED_GAME>(i)->deleted, games[i].deleted) << i;
}

TEST_F(WorldFile, a_league_naming_a_gone_league_reads_it_as_0_with_one_invalid_id_line) {
    WORLD world(nullptr);
    auto* top = new LEAGUE;
    top->league_id = 100;
    auto* minor = new LEAGUE;
    minor->league_id = 101;
    minor->parent_league_id = 100;
    auto* below_inactive = new LEAGUE; // an inactive league is still there
    below_inactive->league_id = 103;
    below_inactive->parent_league_id = 104;
    auto* inactive = new LEAGUE;
    inactive->league_id = 104;
    inactive->inactive = 1;
    auto* orphan = new LEAGUE;
    orphan->league_id = 102;
    orphan->parent_league_id = 150;
    for (LEAGUE* league : {top, minor, orphan, below_inactive, inactive})
        world.leagues.add(league);
    const std::string bytes = written(world);
    WORLD read(nullptr);
    bool whole = false;
    const std::string log = traced("world_file_invalid_id", [&] { whole = read_whole(read, bytes); });
    ASSERT_TRUE(whole);
    EXPECT_EQ(read.leagues.get_as<LEAGUE>(1)->parent_league_id, 100);
    EXPECT_EQ(read.leagues.get_as<LEAGUE>(2)->parent_league_id, 0);
    EXPECT_EQ(read.leagues.get_as<LEAGUE>(3)->parent_league_id, 104);
    const std::string line = "Error, league ID #102 has invalid parent_league_id #150. Set parent_league_id "
                             "to zero to prevent crashes.";
    ASSERT_NE(log.find(line), std::string::npos) << log;
    EXPECT_EQ(log.find("Invalid ID", log.find(line) + line.size()), std::string::npos) << "one line only";
}

TEST_F(WorldFile, everything_the_world_owns_reads_back_and_writes_the_same_bytes) {
    zb_test::CURRENT_GAME game(CALENDAR_DATE(2, 4, 2031), "world_file.lg");
    WORLD& world = game.world();
    LEAGUE& league = game.add_league(100);
    league.name.assign("Premier");
    game.add_league(101).parent_league_id = 100;
    auto* played = new SCHEDULED_GAME;
    played->league_id = 100;
    played->home_team = 1;
    played->away_team = 2;
    played->set_date(CALENDAR_DATE(5, 4, 2031));
    played->played = 1;
    played->runs[1] = 7;
    world.add_scheduled_game(played);
    world.add_league_event(CALENDAR_DATE(1, 4, 2031), EVENT_OPENING_DAY, 100, "OPENING DAY");
    auto* association = new ASSOCIATION;
    association->association_id = 1;
    association->name.assign("Pro Baseball Association");
    association->abbr.assign("PBA");
    world.associations.add(association);
    association->add_member_league(100);
    association->add_member_league(101);
    auto* note = new RESCHEDULED_GAME{1, 100, 4, 4, 2031, 1};
    world.rescheduled_games.add(note);
    auto* ethnicity = new PERSON_ETHNICITY;
    ethnicity->origin_id = 7;
    ethnicity->shares[2] = 400;
    world.ethnicities.add(ethnicity);
    world.settings.fatigue = 3;
    world.settings.actual_ratings_scale = 6;
    world.settings.ratings_above_maximum = 0;
    world.settings.broadcast_folder.assign("/srv/live");
    world.online_identity.league_name.assign("Online");
    world.currency = 2;
    world.spare_date = CALENDAR_DATE(9, 9, 1999);
    ASSERT_TRUE(world.set_commissioner_password("open sesame"));
    const std::string bytes = written(world);

    rating_display_scales = RATING_DISPLAY_SCALES();
    rating_scale_cut_off = false;
    WORLD read(nullptr);
    ASSERT_TRUE(read_whole(read, bytes));
    // The rating displays follow the loaded game.
    EXPECT_EQ(rating_display_scales.actual, 6);
    EXPECT_EQ(rating_display_scales.other, 4);
    EXPECT_TRUE(rating_scale_cut_off);
    ASSERT_EQ(read.leagues.length, 2);
    EXPECT_STREQ(read.leagues.get_as<LEAGUE>(0)->name.c_str(), "Premier");
    ASSERT_EQ(read.schedule.length, 1);
    EXPECT_EQ(read.schedule.get_as<SCHEDULED_GAME>(0)->runs[1], 7);
    ASSERT_EQ(read.league_events.length, 1);
    EXPECT_EQ(read.league_events.get_as<LEAGUE_EVENT>(0)->type, EVENT_OPENING_DAY);
    ASSERT_EQ(read.associations.length, 1);
    const auto& stored = *read.associations.get_as<ASSOCIATION>(0);
    EXPECT_EQ(stored.member_league_ids, (std::vector<int32_t>{100, 101}));
    EXPECT_STREQ(stored.abbr.c_str(), "PBA");
    ASSERT_EQ(read.rescheduled_games.length, 1);
    EXPECT_EQ(read.rescheduled_games.get_as<RESCHEDULED_GAME>(0)->year, 2031);
    EXPECT_EQ(read.rescheduled_games.get_as<RESCHEDULED_GAME>(0)->past_first_inning, 1);
    ASSERT_EQ(read.ethnicities.length, 1);
    EXPECT_EQ(read.ethnicities.get_as<PERSON_ETHNICITY>(0)->shares[2], 400);
    EXPECT_EQ(read.settings.fatigue, 3);
    EXPECT_STREQ(read.settings.broadcast_folder.c_str(), "/srv/live");
    EXPECT_STREQ(read.online_identity.league_name.c_str(), "Online");
    EXPECT_EQ(read.currency, 2);
    EXPECT_EQ(read.spare_date, CALENDAR_DATE(9, 9, 1999));
    EXPECT_TRUE(read.check_commissioner_password("open sesame"));
    EXPECT_TRUE(written(read) == bytes);
}
