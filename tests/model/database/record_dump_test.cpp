#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "coach.h"
#include "data_file.h"
#include "folder.h"
#include "human_manager.h"
#include "park.h"
#include "player.h"
#include "record_dump.h"
#include "record_file.h"
#include "school_weather.h"
#include "scouting_report.h"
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

// The lines of the CSV table: everything after the empty line that ends the header fields.
std::vector<std::string> table_lines(const std::string& listing) {
    std::vector<std::string> lines;
    size_t at = listing.find("\n\n");
    if (at == std::string::npos) return lines;
    std::istringstream table(listing.substr(at + 2));
    for (std::string line; std::getline(table, line);)
        lines.push_back(line);
    return lines;
}

TEST(RecordDump, lists_the_header_then_one_csv_row_per_player) {
    PLAYER pitcher;
    pitcher.id = 41;
    pitcher.position = 1;
    pitcher.team_id = 3;
    pitcher.date_of_birth = CALENDAR_DATE(9, 3, 1994);
    auto* line = new BASIC_PITCHING_STATS();
    line->year = 2021;
    pitcher.career_pitching.add(line);
    PLAYER hitter;
    hitter.id = 42;
    hitter.historical_id = "smith, \"jr\"";
    hitter.career_batting.add(new BASIC_BATTING_STATS());
    hitter.career_batting.add(new BASIC_BATTING_STATS());
    const std::string path = write_file("players.dat", CURRENT_PLAYER_VERSION, 2, {&pitcher, &hitter});
    std::string out, problems;
    ASSERT_EQ(dump_record_file(path.c_str(), nullptr, out, problems), 0) << problems;
    EXPECT_TRUE(problems.empty());
    EXPECT_NE(out.find("record count: 2\n"), std::string::npos);
    auto lines = table_lines(out);
    ASSERT_EQ(lines.size(), 3u) << out;
    EXPECT_EQ(lines[0].rfind("id,first_name_id,last_name_id,date_of_birth,age,nation_id,", 0), 0u)
        << lines[0];
    EXPECT_EQ(lines[0].find("first_name,"), std::string::npos); // no game: no name columns
    EXPECT_EQ(lines[1].rfind("41,0,0,1994-03-09,0,0,0,0,0,1,0,3,0,0,", 0), 0u) << lines[1];
    EXPECT_TRUE(lines[1].ends_with(",0,1,0,")) << lines[1];
    EXPECT_TRUE(lines[2].ends_with(",2,0,0,\"smith, \"\"jr\"\"\"")) << lines[2];
}

TEST(RecordDump, a_count_beyond_the_records_and_a_missing_file_fail) {
    PLAYER only;
    only.id = 5;
    const std::string path = write_file("players.dat", CURRENT_PLAYER_VERSION, 3, {&only});
    std::string out, problems;
    EXPECT_EQ(dump_record_file(path.c_str(), nullptr, out, problems), 1);
    EXPECT_NE(problems.find("records: 1 of 3 present"), std::string::npos) << problems;
    EXPECT_EQ(table_lines(out).size(), 2u) << out; // the rows that read stay
    std::string missing, missing_problems;
    EXPECT_EQ(dump_record_file("/nonexistent/players.dat", nullptr, missing, missing_problems), 2);
    const std::string future = write_file("players.dat", CURRENT_PLAYER_VERSION + 1, 0, {});
    std::string refused, refused_problems;
    EXPECT_EQ(dump_record_file(future.c_str(), nullptr, refused, refused_problems), 1);
    EXPECT_NE(refused_problems.find("is not one this program reads"), std::string::npos);
    std::string no_game, no_game_problems;
    EXPECT_EQ(dump_record_file_with_game(path.c_str(), "/nonexistent/none.lg", no_game, no_game_problems), 2);
}

TEST(RecordDump, team_texts_come_out_as_quoted_utf8) {
    TEAM team("Harbour, \"Old\" Town", "HB", "M\xE9tro");
    team.team_id = 7;
    team.league_id = 1;
    const std::string path = write_file("teams.dat", CURRENT_TEAM_VERSION, 1, {&team});
    std::string out, problems;
    ASSERT_EQ(dump_record_file(path.c_str(), nullptr, out, problems), 0) << problems;
    auto lines = table_lines(out);
    ASSERT_EQ(lines.size(), 2u) << out;
    EXPECT_EQ(lines[0].rfind("team_id,name,nickname,abbreviation,league_id,", 0), 0u);
    EXPECT_EQ(lines[1].rfind("7,\"Harbour, \"\"Old\"\" Town\",M\xC3\xA9tro,HB,1,", 0), 0u) << lines[1];
}

TEST(RecordDump, parks_and_weather_print_one_row_each) {
    PARK park;
    park.park_id = 3;
    park.name.assign("Bay Field");
    park.capacity = 41000;
    park.distances[0] = 330;
    park.distances[3] = 400;
    park.distances[6] = 325;
    park.avg = 1.025;
    const std::string parks = write_file("parks.dat", 8, 1, {&park});
    std::string out, problems;
    ASSERT_EQ(dump_record_file(parks.c_str(), nullptr, out, problems), 0) << problems;
    auto lines = table_lines(out);
    ASSERT_EQ(lines.size(), 2u) << out;
    EXPECT_EQ(
        lines[0].rfind("park_id,name,nation_id,capacity,type,turf,left_line,center_field,right_line,avg,", 0),
        0u);
    EXPECT_EQ(lines[1].rfind("3,Bay Field,0,41000,0,0,330,400,325,1.025,", 0), 0u) << lines[1];

    WEATHER weather;
    weather.id = 2;
    weather.city_name.assign("Z\xFCrich");
    weather.wind = 9;
    weather.temperature[6] = 75;
    weather.rain[11] = 40;
    const std::string climate = write_file("weather.dat", 2, 1, {&weather});
    std::string listing, weather_problems;
    ASSERT_EQ(dump_record_file(climate.c_str(), nullptr, listing, weather_problems), 0) << weather_problems;
    lines = table_lines(listing);
    ASSERT_EQ(lines.size(), 2u) << listing;
    EXPECT_EQ(lines[0].rfind("id,city,state,nation_id,wind,replaceable,temperature_jan,", 0), 0u);
    EXPECT_NE(lines[0].find(",rain_dec"), std::string::npos);
    EXPECT_EQ(lines[1], "2,Z\xC3\xBCrich,,0,9,0,0,0,0,0,0,0,75,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,40");
}

TEST(RecordDump, csv_fields_are_quoted_only_when_they_must_be) {
    const struct {
        const char* text;
        const char* field;
    } cases[] = {
        {"", ""},
        {"plain", "plain"},
        {"a,b", "\"a,b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"cr\r", "\"cr\r\""},
        {" padded", "\" padded\""},
        {"inner space", "inner space"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(csv_field(c.text), c.field) << c.text;
}

TEST(RecordDump, coaches_print_one_row_each_with_their_list_sizes) {
    COACH coach;
    coach.id = 4;
    coach.position = COACH_TYPE_OWNER;
    coach.occupation = STAFF_ROLE_TEAM_OWNER;
    coach.owner_goals.push_back(std::make_unique<OWNER_GOAL>());
    coach.owner_goal_mood = 61;
    const std::string path = write_file("coaches.dat", CURRENT_COACH_VERSION, 1, {&coach});
    std::string out, problems;
    ASSERT_EQ(dump_record_file(path.c_str(), nullptr, out, problems), 0) << problems;
    const auto lines = table_lines(out);
    ASSERT_EQ(lines.size(), 2u) << out;
    EXPECT_EQ(lines[0].rfind("id,first_name_id,last_name_id,age,position,occupation,team_id,", 0), 0u);
    EXPECT_EQ(lines[1], "4,0,0,0,9,13,0,0,0,0,0,0,0,0,0,0,1,61,");
}

TEST(RecordDump, managers_show_only_the_form_of_their_password_and_scouting_sets_one_row_per_report) {
    HUMAN_MANAGER hashed, none;
    hashed.id = 1;
    hashed.team_id = 4;
    hashed.job_role = 1;
    ASSERT_TRUE(hashed.set_password("Curve99"));
    none.id = 2;
    const std::string managers =
        write_file("human_managers.dat", CURRENT_HUMAN_MANAGER_VERSION, 2, {&hashed, &none});
    std::string out, problems;
    ASSERT_EQ(dump_record_file(managers.c_str(), nullptr, out, problems), 0) << problems;
    auto lines = table_lines(out);
    ASSERT_EQ(lines.size(), 3u) << out;
    EXPECT_EQ(
        lines[0].rfind("id,first_name_id,last_name_id,team_id,league_id,job_role,use_password,password,", 0),
        0u);
    EXPECT_EQ(lines[1].rfind("1,0,0,4,0,1,0,hashed,no,", 0), 0u) << lines[1];
    EXPECT_EQ(lines[2].rfind("2,0,0,0,0,2,0,none,no,", 0), 0u) << lines[2];
    EXPECT_EQ(out.find(hashed.password.c_str()), std::string::npos);

    SCOUTING_SET set(-1);
    for (int32_t player : {7, 8}) {
        auto* report = new SCOUTING_REPORT;
        report->player_id = player;
        report->scout_id = -1;
        report->overall_rating = 40 + player;
        set.reports.add(report);
    }
    const std::string scouting = write_file("scouting.dat", CURRENT_SCOUTING_VERSION, 1, {&set});
    std::string listing, scouting_problems;
    ASSERT_EQ(dump_record_file(scouting.c_str(), nullptr, listing, scouting_problems), 0)
        << scouting_problems;
    lines = table_lines(listing);
    ASSERT_EQ(lines.size(), 3u) << listing;
    EXPECT_EQ(
        lines[0].rfind("author_id,player_id,scout_id,team_id,league_id,date,position,overall_rating,", 0),
        0u);
    EXPECT_EQ(lines[1].rfind("-1,7,-1,0,0,0000-00-00,0,47,", 0), 0u) << lines[1];
    EXPECT_EQ(lines[2].rfind("-1,8,-1,0,0,0000-00-00,0,48,", 0), 0u) << lines[2];
}
