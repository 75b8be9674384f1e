// Schedule files: the type code in its forms, each check of the importer with its exact text,
// the all-star rules, and files written by export_schedule that read back with the same games
// into a league whose clubs' ids and names run in different orders.
#include <gtest/gtest.h>

#include <tuple>

#include "random.h"
#include "schedule_file.h"
#include "schedule_test_support.h"
#include "test_support.h"

using schedule_test::BARE_GAME;

namespace {

FOLDER temp_folder(std::string& path) {
    path = zb_test::make_temp_folder("schedule");
    FOLDER folder;
    folder.set_existing_path(path.c_str());
    return folder;
}

std::string file_with(const std::string& schedule_attributes, const std::string& games) {
    return "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<SCHEDULE " + schedule_attributes +
           ">\n<GAMES>\n" + games + "</GAMES>\n</SCHEDULE>\n";
}

const char* const fitting =
    "type=\"ILN_BGY_G162_T4\" inter_league=\"0\" balanced_games=\"1\" games_per_team=\"162\"";

struct IMPORT_RESULT {
    bool ok = false;
    std::string error;
};

IMPORT_RESULT import_text(BARE_GAME& bare, const std::string& text, const char* name = "test.lsdl",
                          int32_t sub_league = -1) {
    std::string path;
    FOLDER folder = temp_folder(path);
    zb_test::write_file_bytes(path + "/" + name, text);
    SCHEDULE_IMPORTER importer(bare.world(), &bare.league, sub_league, folder, name);
    IMPORT_RESULT result;
    result.ok = importer.import();
    result.error = importer.get_error_text();
    return result;
}

using GAME_KEY = std::tuple<int32_t, int32_t, int32_t, int32_t, int32_t, int32_t>;

std::vector<GAME_KEY> keys(BARE_GAME& bare) {
    std::vector<GAME_KEY> list;
    for (const SCHEDULED_GAME* g : bare.games())
        list.emplace_back(g->year, g->month, g->day, g->time, g->home_team, g->away_team);
    std::sort(list.begin(), list.end());
    return list;
}

} // namespace

TEST(ScheduleTypeCode, every_form_of_the_code) {
    BARE_GAME two(2, 3, 5);
    two.league.rules_schedule_balanced = 0;
    two.league.rules_schedule_inter_league = 1;
    struct CASE {
        int32_t sub_league;
        bool separators, per_division;
        const char* code;
    };
    const CASE cases[] = {
        {-1, false, false, "ILY_BGN_G162_SL1D3T5T5T5SL2D3T5T5T5"},
        {-1, true, false, "ILY_BGN_G162_SL1_D3_T5_T5_T5_SL2_D3_T5_T5_T5"},
        {-1, false, true, "ILY_BGN_G162_SL1D1T5D2T5D3T5SL2D1T5D2T5D3T5"},
        {-1, true, true, "ILY_BGN_G162_SL1_D1_T5_D2_T5_D3_T5_SL2_D1_T5_D2_T5_D3_T5"},
        {1, false, false, "ILY_BGN_G162_SL2D3T5T5T5"},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(two.league.get_schedule_type_code(c.sub_league, c.separators, c.per_division), c.code);
    BARE_GAME one(1, 2, 6);
    one.league.rules_schedule_games_per_team = 140;
    EXPECT_EQ(one.league.get_schedule_type_code(-1, false, false), "ILN_BGY_G140_T12");
    BARE_GAME none(0, 0, 0);
    none.league.rules_schedule_balanced = 0;
    EXPECT_EQ(none.league.get_schedule_type_code(-1, true, false), "ILN_BGN_G162");
    EXPECT_EQ(get_schedule_file_base_name("Major_League_ML_c_2013.lsdl"), "major_league_ml");
    EXPECT_EQ(get_schedule_file_base_name("ILN_BGY_G140_T12.LSDL"), "iln_bgy_g140_t12");
    EXPECT_EQ(get_schedule_file_base_name("notes.txt"), "");
}

TEST(ScheduleImport, each_check_refuses_with_its_text_and_leaves_the_league_alone) {
    struct CASE {
        const char* what;
        std::string attributes;
        std::string games;
        const char* error;
    };
    const std::string game = "<GAME day=\"1\" time=\"1905\" away=\"1\" home=\"2\" />\n";
    const std::string base = fitting;
    const std::string prefix = "Error importing schedule file 'test.lsdl' - ";
    const CASE cases[] = {
        {"no games", base, "", "Error while parsing the file."},
        {"games per team", "type=\"ILN_BGY_G162_T4\" balanced_games=\"1\" games_per_team=\"160\"", game,
         "The number of 'Games Per Team' is 160. This does not match the number in your league settings, "
         "which is "
         "162."},
        {"balanced", "type=\"ILN_BGY_G162_T4\" balanced_games=\"0\" games_per_team=\"162\"", game,
         "The loaded schedule has a different setting for 'Balanced Games' as the current league."},
        {"inter-league",
         "type=\"ILN_BGY_G162_T4\" inter_league=\"1\" balanced_games=\"1\" games_per_team=\"162\"", game,
         "The loaded schedule has a different setting for 'Interleague' as the current league."},
        {"structure", "type=\"ILN_BGY_G162_T5\" balanced_games=\"1\" games_per_team=\"162\"", game,
         "The loaded schedule has a different structure as the current league."},
        {"start month", base + " start_day=\"3\"", game,
         "The parameter start_month in the loaded schedule is invalid!"},
        {"start day", base + " start_month=\"3\"", game,
         "The parameter start_day in the loaded schedule is invalid!"},
        {"day of month", base + " start_day=\"31\" start_month=\"4\"", game,
         "The parameter start_day in the loaded schedule is invalid for the given month!"},
        {"greatest team", base, "<GAME day=\"1\" time=\"1905\" away=\"1\" home=\"5\" />\n",
         "The greatest team ID in the schedule file is greater than the number of teams in your league or "
         "sub "
         "league."},
        {"away below 1", base, "<GAME day=\"1\" time=\"1905\" away=\"0\" home=\"2\" />\n",
         "Team ID must not be less than 1"},
        {"home below 1", base, "<GAME day=\"1\" time=\"1905\" away=\"2\" home=\"-1\" />\n",
         "Team ID must not be less than 1"},
        {"time below 0", base, "<GAME day=\"1\" time=\"-5\" away=\"1\" home=\"2\" />\n",
         "Time must be greater than or equal to 0"},
        {"time 2400", base, "<GAME day=\"1\" time=\"2400\" away=\"1\" home=\"2\" />\n",
         "Time must not be greater than 2359"},
        {"type below 0", base, "<GAME day=\"1\" time=\"1905\" away=\"1\" home=\"2\" type=\"-1\" />\n",
         "Game type must not be less than 0"},
        {"type above 4", base, "<GAME day=\"1\" time=\"1905\" away=\"1\" home=\"2\" type=\"5\" />\n",
         "Game type must not be greater than 4"},
        {"day below 1", base, "<GAME day=\"0\" time=\"1905\" away=\"1\" home=\"2\" />\n",
         "Game day must not be less than 1"},
    };
    for (const CASE& c : cases) {
        BARE_GAME bare(1, 1, 4);
        SCHEDULED_GAME* old = bare.add_game(1, 2, CALENDAR_DATE(7, 4, 2015));
        const IMPORT_RESULT result = import_text(bare, file_with(c.attributes, c.games));
        EXPECT_FALSE(result.ok) << c.what;
        const bool per_game = std::string(c.error).rfind("Team ID", 0) == 0 ||
                              std::string(c.error).rfind("Time", 0) == 0 ||
                              std::string(c.error).rfind("Game ", 0) == 0;
        EXPECT_EQ(result.error, per_game ? prefix + c.error : std::string(c.error)) << c.what;
        ASSERT_EQ(bare.games().size(), 1u) << c.what;
        EXPECT_EQ(bare.games().front(), old) << c.what;
    }
    BARE_GAME missing(1, 1, 4);
    SCHEDULE_IMPORTER no_file(missing.world(), &missing.league, -1, FOLDER("$MYCUSTDATA"),
                              "no_such_file.lsdl");
    EXPECT_FALSE(no_file.import());
    EXPECT_EQ(no_file.get_error_text(), "Error while parsing the file.");
    SCHEDULE_IMPORTER no_league(missing.world(), nullptr, -1, FOLDER("$MYCUSTDATA"), "no_such_file.lsdl");
    EXPECT_FALSE(no_league.import());
}

TEST(ScheduleImport, attribute_values_read_as_the_format_says) {
    SCHEDULE_FILE_VALUES values;
    SCHEDULE_PARSER parser(values);
    ASSERT_TRUE(
        parser.parse_text("<schedule Type=\"X\" inter_league=\"true\" balanced_games=\"1\" "
                          "start_day_of_week=\"9\" games_per_team=\"162\"><GAME type=\"4\" day=\"80\"/>"
                          "<game day=\"3\" time=\"2359\" home=\"7\" away=\"2\"/></schedule>"));
    EXPECT_STREQ(values.type.c_str(), "X");
    EXPECT_EQ(values.inter_league, 0) << "only \"1\" means inter-league play";
    EXPECT_EQ(values.balanced_games, 1);
    EXPECT_EQ(values.start_day_of_week, 0);
    EXPECT_EQ(values.greatest_team, 7);
    EXPECT_EQ(values.greatest_day, 80);
    ASSERT_EQ(values.games.size(), 2u);
    EXPECT_EQ(values.games[1].time, 2359);
}

TEST(ScheduleImport, all_star_game_from_the_file_or_after_the_middle_with_a_break) {
    const std::string games = "<GAME day=\"1\" time=\"1905\" away=\"1\" home=\"2\" />\n"
                              "<GAME day=\"100\" time=\"1905\" away=\"2\" home=\"1\" />\n";
    {
        BARE_GAME bare(1, 1, 4);
        bare.league.allstar_game = 1;
        ASSERT_TRUE(
            import_text(bare, file_with(std::string(fitting) + " allstar_game_day=\"160\"", games)).ok);
        CALENDAR_DATE expected = bare.league.start_date;
        expected.add_days(83 - 1);
        EXPECT_EQ(bare.league.allstar_date, expected) << "160 of 162 becomes 83";
        EXPECT_EQ(bare.games().back()->get_date().days_since(bare.league.start_date), 99) << "no break added";
    }
    {
        BARE_GAME bare(1, 1, 4);
        bare.league.allstar_game = 1;
        bare.league.rules_schedule_auto_adjust_dates = 0;
        ASSERT_TRUE(import_text(bare, file_with(fitting, games)).ok);
        // Middle: start + 49 days = Sunday 2015-05-24; the Monday after, then the Tuesday.
        EXPECT_EQ(bare.league.allstar_date, CALENDAR_DATE(26, 5, 2015));
        EXPECT_EQ(bare.games().back()->get_date().days_since(bare.league.start_date), 102)
            << "three days moved";
        EXPECT_EQ(bare.games().front()->get_date(), bare.league.start_date);
    }
    {
        BARE_GAME bare(1, 1, 4);
        ASSERT_TRUE(
            import_text(bare,
                        file_with(fitting, games + "<GAME day=\"50\" type=\"4\" home=\"0\" away=\"0\" />\n"))
                .ok);
        EXPECT_EQ(bare.league.allstar_game, 1);
        EXPECT_EQ(bare.league.allstar_date.days_since(bare.league.start_date), 49);
        EXPECT_EQ(bare.games().size(), 2u);
    }
}

TEST(ScheduleImport, a_start_weekday_moves_the_season_start) {
    BARE_GAME bare(1, 1, 4);
    // 2015-04-06 is a Monday; weekday 5 is Thursday.
    ASSERT_TRUE(import_text(bare, file_with(std::string(fitting) + " start_day_of_week=\"5\"",
                                            "<GAME day=\"1\" time=\"1905\" away=\"1\" home=\"2\" />\n"))
                    .ok);
    EXPECT_EQ(bare.league.rules_schedule_force_start_day, 1);
    EXPECT_EQ(bare.league.start_date, CALENDAR_DATE(9, 4, 2015));
    EXPECT_EQ(bare.games().front()->get_date(), CALENDAR_DATE(9, 4, 2015));
}

TEST(ScheduleImport, one_sub_league_numbers_only_its_own_clubs) {
    BARE_GAME bare(2, 1, 3);
    bare.league.rules_schedule_balanced = 0;
    bare.league.rules_schedule_games_per_team = 162;
    const std::string attributes =
        "type=\"ILN_BGN_G162_SL2D1T3\" balanced_games=\"0\" games_per_team=\"162\"";
    ASSERT_TRUE(import_text(bare,
                            file_with(attributes, "<GAME day=\"1\" time=\"1905\" away=\"1\" home=\"3\" />\n"),
                            "sub.lsdl", 1)
                    .ok);
    ASSERT_EQ(bare.games().size(), 1u);
    EXPECT_EQ(bare.games().front()->away_team, 4);
    EXPECT_EQ(bare.games().front()->home_team, 6);
}

TEST(ScheduleExport, an_exported_file_gives_the_same_games_where_names_and_ids_run_differently) {
    BARE_GAME source(2, 3, 5, true);
    source.league.allstar_game = 1;
    source.league.rules_schedule_force_start_day = 1;
    source.league.rules_schedule_preferred_start_day = 2;
    qelm_srand(17);
    ASSERT_TRUE(source.world().make_fictional_schedule(source.league, 162, source.league.start_date, 3, 1, 0,
                                                       GT_REGULAR, 1, nullptr));
    // A spring-training game before the season start has no day number and stays out.
    source.add_game(1, 2, CALENDAR_DATE(20, 3, 2015), GT_SPRING);
    std::string path;
    FOLDER folder = temp_folder(path);
    ASSERT_TRUE(export_schedule(source.world(), &source.league, &folder, "out.lsdl"));
    const std::string text = zb_test::read_file_bytes(path + "/out.lsdl");
    EXPECT_NE(text.find("start_day_of_week=\"2\""), std::string::npos);
    EXPECT_EQ(text.find("preferred_start_day"), std::string::npos);
    EXPECT_EQ(text.find("type=\"2\""), std::string::npos);

    BARE_GAME target(2, 3, 5, true);
    target.league.allstar_game = 1;
    SCHEDULE_IMPORTER importer(target.world(), &target.league, -1, folder, "out.lsdl");
    ASSERT_TRUE(importer.import()) << importer.get_error_text();
    EXPECT_EQ(keys(target), keys(source));
    EXPECT_EQ(target.league.allstar_date, source.league.allstar_date);

    BARE_GAME by_name(2, 3, 5, false);
    by_name.league.allstar_game = 1;
    SCHEDULE_IMPORTER second(by_name.world(), &by_name.league, -1, folder, "out.lsdl");
    ASSERT_TRUE(second.import());
    // Clubs of the same place in the name order meet as before: ids map within each division.
    auto mirror = [](int32_t id) { return ((id - 1) / 5) * 5 + (4 - (id - 1) % 5) + 1; };
    std::vector<GAME_KEY> expected;
    for (auto [y, m, d, t, h, a] : keys(source))
        expected.emplace_back(y, m, d, t, mirror(h), mirror(a));
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(keys(by_name), expected);
}

TEST(ScheduleExport, refuses_without_league_folder_or_name) {
    BARE_GAME bare(1, 1, 2);
    schedule_test::SILENT_BOXES boxes;
    FOLDER folder("$MYCUSTDATA");
    EXPECT_FALSE(export_schedule(bare.world(), nullptr, &folder, "x.lsdl"));
    EXPECT_EQ(boxes.last_text, "export_schedule - invalid league_id");
    EXPECT_FALSE(export_schedule(bare.world(), &bare.league, nullptr, "x.lsdl"));
    EXPECT_EQ(boxes.last_text, "export_schedule - invalid path");
    EXPECT_FALSE(export_schedule(bare.world(), &bare.league, &folder, ""));
    EXPECT_EQ(boxes.last_text, "export_schedule - invalid file name");
}
