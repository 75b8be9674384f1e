#include <gtest/gtest.h>

#include <string>

#include "data_file.h"
#include "folder.h"
#include "player.h"
#include "record_dump.h"
#include "record_file.h"
#include "team.h"
#include "test_support.h"

namespace {

// Writes a record file of that name holding the records, with a header that claims `count`.
std::string write_file(const char* name, int32_t version, int32_t count,
                       std::initializer_list<DATA_DEVICE_CLIENT*> records) {
    FOLDER folder(zb_test::make_temp_folder("dump").c_str());
    std::string path = folder.file_path(name);
    DATA_FILE* file = DATA_FILE::open(path.c_str(), DATA_FILE_WRITE, DATA_FILE_ORDER_HEADER, false);
    EXPECT_NE(file, nullptr);
    EXPECT_TRUE(write_dat_file_header(file, name, version, count, nullptr));
    for (DATA_DEVICE_CLIENT* record : records)
        EXPECT_TRUE(record->put_to_data_device(*file));
    EXPECT_TRUE(close_data_file(&file));
    return path;
}

} // namespace

TEST(RecordDump, lists_players_with_their_statistics_lines) {
    PLAYER pitcher;
    pitcher.id = 41;
    pitcher.position = 1;
    pitcher.team_id = 3;
    auto* line = new BASIC_PITCHING_STATS();
    line->year = 2021;
    line->league_id = 2;
    line->split_id = 1;
    line->w = 12;
    line->ip = 180;
    pitcher.career_pitching.add(line);
    PLAYER hitter;
    hitter.id = 42;
    auto* bat = new BASIC_BATTING_STATS();
    bat->year = 2021;
    bat->pa = 600;
    bat->hr = 30;
    hitter.career_batting.add(bat);
    const std::string path = write_file("players.dat", CURRENT_PLAYER_VERSION, 2, {&pitcher, &hitter});
    std::string out;
    ASSERT_EQ(dump_record_file(path.c_str(), out), 0) << out;
    EXPECT_NE(out.find("record count: 2"), std::string::npos);
    EXPECT_NE(out.find("player 41: "), std::string::npos);
    EXPECT_NE(out.find("  pitching 2021 league 2 team 0 split 1: g 0 gs 0 w 12 l 0 s 0 ip 180.0"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("player 42: "), std::string::npos);
    EXPECT_NE(out.find("pa 600"), std::string::npos);
    EXPECT_NE(out.find("hr 30"), std::string::npos);
}

TEST(RecordDump, a_count_beyond_the_records_and_a_missing_file_fail) {
    PLAYER only;
    only.id = 5;
    const std::string path = write_file("players.dat", CURRENT_PLAYER_VERSION, 3, {&only});
    std::string out;
    EXPECT_EQ(dump_record_file(path.c_str(), out), 1);
    EXPECT_NE(out.find("records: 1 of 3 present"), std::string::npos) << out;
    std::string missing;
    EXPECT_EQ(dump_record_file("/nonexistent/players.dat", missing), 2);
    const std::string future = write_file("players.dat", CURRENT_PLAYER_VERSION + 1, 0, {});
    std::string refused;
    EXPECT_EQ(dump_record_file(future.c_str(), refused), 1);
    EXPECT_NE(refused.find("is not one this program reads"), std::string::npos);
}

TEST(RecordDump, lists_teams) {
    TEAM team("Harbour", "HB", "Gulls");
    team.team_id = 7;
    team.league_id = 1;
    const std::string path = write_file("teams.dat", CURRENT_TEAM_VERSION, 1, {&team});
    std::string out;
    ASSERT_EQ(dump_record_file(path.c_str(), out), 0) << out;
    EXPECT_NE(out.find("team 7: Harbour Gulls (HB), league 1"), std::string::npos) << out;
}
