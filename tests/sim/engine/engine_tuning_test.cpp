// The tuning values of "engine.cfg" and the win-probability table: what the file reader makes of
// each kind of line, that the shipped table covers every situation with chances that rise with
// the lead, and the look-up's rules for innings, leads and missing rows.
#include <gtest/gtest.h>

#include <string>

#include "config_file.h"
#include "engine_tuning.h"
#include "folder.h"
#include "test_support.h"

namespace {

TEST(EngineSettings, missing_file_gives_every_default_and_the_historical_weights_theirs) {
    FOLDER folder;
    std::string path = zb_test::make_temp_folder("nocfg");
    ASSERT_TRUE(folder.set_existing_path(path.c_str()));
    config_file settings(&folder, "engine.cfg", true);
    ENGINE engine;
    engine.read_settings(settings);
    for (int32_t i = 0; i < HISTORICAL_SP_STAMINA_CALCULATION_IPGS_WEIGHT; ++i)
        EXPECT_EQ(engine.values[i], 100) << engine_tuning_keys[i].key;
    EXPECT_EQ(engine.get(HISTORICAL_SP_STAMINA_CALCULATION_IPGS_WEIGHT), 100);
    EXPECT_EQ(engine.get(HISTORICAL_SP_STAMINA_CALCULATION_CGP_WEIGHT), 50);
}

TEST(EngineSettings, reads_keys_unclamped_and_defaults_a_missing_or_unreadable_key) {
    std::string path = zb_test::make_temp_folder("cfg");
    ASSERT_TRUE(zb_test::write_file_bytes(path + "/engine.cfg", "GAME_DOUBLE_PLAY_FREQUENCY\r\n\t120\r\n"
                                                                "GAME_BALK_FREQUENCY\r\n\t-40\r\n"
                                                                "GAME_PICKOFF_SUCCESS\r\n\t5000\r\n"
                                                                "GAME_STEALING_SUCCESS\r\n\tmany\r\n"));
    FOLDER folder;
    ASSERT_TRUE(folder.set_existing_path(path.c_str()));
    config_file settings(&folder, "engine.cfg", true);
    ENGINE engine;
    engine.read_settings(settings);
    EXPECT_EQ(engine.get(GAME_DOUBLE_PLAY_FREQUENCY), 120);
    EXPECT_EQ(engine.get(GAME_BALK_FREQUENCY), -40);
    EXPECT_EQ(engine.get(GAME_PICKOFF_SUCCESS), 5000);
    EXPECT_EQ(engine.get(GAME_STEALING_SUCCESS), 100);
    EXPECT_EQ(engine.get(GAME_TRIPLE_PLAY_FREQUENCY), 100);
    EXPECT_EQ(engine.get(HISTORICAL_SP_STAMINA_CALCULATION_CGP_WEIGHT), 50);
}

// The file start-up writes must read back as the defaults, and keep the layout users know.
TEST(EngineSettings, written_default_file_reads_back_as_the_defaults) {
    std::string path = zb_test::make_temp_folder("written");
    ASSERT_TRUE(write_default_engine_cfg(path + "/engine.cfg"));
    const std::string bytes = zb_test::read_file_bytes(path + "/engine.cfg");
    EXPECT_EQ(bytes.rfind("#\tGame Engine configuration file\r\n", 0), 0u);
    EXPECT_NE(
        bytes.find("under GAME_DOUBLE_PLAY_FREQUENCY\r\n\r\nGAME_GROUNDBALL_FLYBALL_FACTOR\r\n\t100\r\n"),
        std::string::npos);
    EXPECT_LT(bytes.find("GAME_TRIPLE_PLAY_FREQUENCY"), bytes.find("GAME_LINE_DOUBLE_PLAY_FREQUENCY"));
    EXPECT_LT(bytes.find("GAME_EXTRA_BASE_FROM_THIRD_SUCCESS"), bytes.find("GAME_STEALING_SUCCESS"));
    EXPECT_NE(bytes.find("HISTORICAL_SP_STAMINA_CALCULATION_CGP_WEIGHT\r\n\t50\r\n"), std::string::npos);

    FOLDER folder;
    ASSERT_TRUE(folder.set_existing_path(path.c_str()));
    config_file settings(&folder, "engine.cfg", true);
    ENGINE engine;
    engine.values[GAME_BALK_FREQUENCY] = 7;
    engine.read_settings(settings);
    ENGINE defaults;
    defaults.set_defaults();
    for (int32_t i = 0; i < ENGINE_TUNING_COUNT; ++i)
        EXPECT_EQ(engine.values[i], defaults.values[i]) << engine_tuning_keys[i].key;
}

TEST(EngineSettings, reset_clears_values_and_rows) {
    ENGINE engine;
    engine.set_defaults();
    engine.set_wpa_rows({WPA_ROW{}});
    engine.reset();
    for (int32_t value : engine.values)
        EXPECT_EQ(value, 0);
    EXPECT_TRUE(engine.wpa_rows().empty());
}

// What one line of the table file becomes.
TEST(WinProbabilityTable, lines_become_rows) {
    struct CASE {
        const char* line;
        int home_batting, inning, outs, first, second, third;
        double first_chance, last_chance;
    } cases[] = {
        {"Away,1,0,1,0,0,0.3,0.35,0.4,0.45,0.5,0.55,0.6,0.65,0.7,0.75,0.8", 0, 1, 0, 1, 0, 0, 0.3, 0.8},
        {"away,1,0,1,0,0,0.3,0.35,0.4,0.45,0.5,0.55,0.6,0.65,0.7,0.75,0.8", 1, 1, 0, 1, 0, 0, 0.3, 0.8},
        {"", 1, 0, 0, 0, 0, 0, 0, 0},
        {"Home,7,2,0,1,1", 1, 7, 2, 0, 1, 1, 0, 0},
        // Only the number 1 puts a runner on; quoted commas do not split.
        {"\"Away\",3,1,2,01,1,\"0,5\",0.1", 0, 3, 1, 0, 1, 1, 0, 0},
        // Numbers past the 16-bit range stop at its end instead of wrapping into a real inning.
        {"Home,65537,-70000,1,1,1,nan,1,1,1,1,1,1,1,1,1,inf", 1, 32767, -32768, 1, 1, 1, 0, 0},
    };
    for (const CASE& c : cases) {
        WPA_ROW row = parse_wpa_row(c.line);
        SCOPED_TRACE(c.line);
        EXPECT_EQ(row.home_batting, c.home_batting);
        EXPECT_EQ(row.inning, c.inning);
        EXPECT_EQ(row.outs, c.outs);
        EXPECT_EQ(row.runner_on_first, c.first);
        EXPECT_EQ(row.runner_on_second, c.second);
        EXPECT_EQ(row.runner_on_third, c.third);
        EXPECT_DOUBLE_EQ(row.win_probability[0], c.first_chance);
        EXPECT_DOUBLE_EQ(row.win_probability[WPA_LEAD_COLUMNS - 1], c.last_chance);
    }
    EXPECT_DOUBLE_EQ(parse_wpa_row(cases[0].line).win_probability[5], 0.55);
}

TEST(WinProbabilityTable, file_text_skips_comments_and_keeps_every_line_end_and_empty_line) {
    const std::string text = "// comment\r\nAway,1,0,0,0,0\rHome,2,1,0,0,0\n\r\n/x\nHome,3,2,1,1,1";
    std::vector<WPA_ROW> rows = parse_wpa_table(text.data(), text.size());
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].home_batting, 0);
    EXPECT_EQ(rows[1].inning, 2);
    EXPECT_EQ(rows[2].home_batting, 1); // the empty line
    EXPECT_EQ(rows[2].inning, 0);
    EXPECT_EQ(rows[3].outs, 2);
    EXPECT_EQ(rows[3].runner_on_third, 1);
}

TEST(WinProbabilityTable, missing_file_keeps_the_rows) {
    ENGINE engine;
    engine.set_wpa_rows(std::vector<WPA_ROW>(3));
    EXPECT_FALSE(engine.load_wpa_table_from(zb_test::make_temp_folder("nowpa") + "/wpa_table.txt"));
    EXPECT_EQ(engine.wpa_rows().size(), 3u);
}

// The shipped table: every situation once, chances in 0..1 rising with the lead.
TEST(WinProbabilityTable, shipped_table_has_every_situation_and_rises_with_the_lead) {
    ENGINE engine;
    engine.load_wpa_table();
    ASSERT_EQ(engine.wpa_rows().size(), 480u);
    int seen[2][11][3][8] = {};
    for (const WPA_ROW& row : engine.wpa_rows()) {
        ASSERT_GE(row.inning, 1);
        ASSERT_LE(row.inning, 10);
        ASSERT_GE(row.outs, 0);
        ASSERT_LE(row.outs, 2);
        ++seen[row.home_batting][row.inning][row.outs]
              [row.runner_on_first + 2 * row.runner_on_second + 4 * row.runner_on_third];
        SCOPED_TRACE(::testing::Message()
                     << int(row.home_batting) << " inning " << row.inning << " outs " << row.outs);
        for (int32_t i = 0; i < WPA_LEAD_COLUMNS; ++i) {
            EXPECT_GE(row.win_probability[i], 0.0);
            EXPECT_LE(row.win_probability[i], 1.0);
            if (i > 0) {
                EXPECT_GE(row.win_probability[i], row.win_probability[i - 1]);
            }
        }
        EXPECT_LT(row.win_probability[0], row.win_probability[WPA_LEAD_COLUMNS - 1]);
    }
    for (auto& half : seen)
        for (int inning = 1; inning <= 10; ++inning)
            for (auto& outs : half[inning])
                for (int count : outs)
                    EXPECT_EQ(count, 1);

    // The home side, batting last, is favoured in a tie game from the first pitch.
    WPA_SITUATION first_pitch;
    EXPECT_NEAR(1 - engine.win_probability(first_pitch), 0.54, 0.005);
}

TEST(WinProbabilityLookup, follows_inning_lead_and_stored_value_rules) {
    std::vector<WPA_ROW> rows(3);
    rows[0].home_batting = 1;
    rows[0].inning = 9;
    for (int32_t i = 0; i < WPA_LEAD_COLUMNS; ++i)
        rows[0].win_probability[i] = 0.05 + 0.08 * i;
    rows[0].win_probability[0] = 0.0;
    rows[0].win_probability[WPA_LEAD_COLUMNS - 1] = 1.0;
    rows[1] = rows[0];
    rows[1].inning = 10;
    rows[1].win_probability[5] = 0.6;
    rows[2] = rows[1]; // a later duplicate never answers
    rows[2].win_probability[5] = 0.2;
    struct CASE {
        bool home_batting;
        int32_t inning, outs;
        bool first;
        int32_t lead;
        double chance;
    } cases[] = {
        {true, 9, 0, false, 1, 0.05 + 0.08 * 6},
        {true, 9, 0, false, 9, 0.99},   // a lead of 9 reads the +5 column, a stored 1 answers 0.99
        {true, 9, 0, false, -12, 0.01}, // a stored 0 answers 0.01
        {true, 10, 0, false, 0, 0.6},
        {true, 14, 0, false, 0, 0.6},  // later innings use the tenth's rows
        {false, 9, 0, false, 0, 0.01}, // no row for the visitors
        {true, 9, 1, false, 0, 0.01},
        {true, 9, 0, true, 0, 0.01},
    };
    for (const CASE& c : cases) {
        WPA_SITUATION situation;
        situation.home_batting = c.home_batting;
        situation.inning = c.inning;
        situation.outs = c.outs;
        situation.runner_on_first = c.first;
        situation.lead = c.lead;
        EXPECT_DOUBLE_EQ(lookup_win_probability(rows, situation), c.chance)
            << c.home_batting << " " << c.inning << " " << c.outs << " " << c.lead;
    }
    EXPECT_DOUBLE_EQ(lookup_win_probability({}, WPA_SITUATION{}), 0.01);
}

} // namespace

// The index answers every situation, in range or not, as the search over the rows does, on the
// shipped table and on rows with repeats and odd values.
TEST(WinProbabilityTable, the_index_answers_as_the_search_does) {
    ENGINE shipped;
    shipped.load_wpa_table();
    ENGINE odd;
    std::vector<WPA_ROW> rows(3);
    rows[0].inning = 2;
    rows[0].win_probability[5] = 0.4;
    rows[1] = rows[0];
    rows[1].win_probability[5] = 0.7;
    rows[2].inning = 12;
    rows[2].outs = 4;
    rows[2].win_probability[5] = 0.6;
    odd.set_wpa_rows(rows);
    for (const ENGINE* engine : {&shipped, &odd})
        for (int32_t home = 0; home < 2; ++home)
            for (int32_t inning = 0; inning <= 12; ++inning)
                for (int32_t outs = 0; outs <= 4; ++outs)
                    for (int32_t runners = 0; runners < 8; ++runners)
                        for (int32_t lead = -7; lead <= 7; lead += 7) {
                            const WPA_SITUATION s{
                                home == 1,          inning, outs, (runners & 1) != 0, (runners & 2) != 0,
                                (runners & 4) != 0, lead};
                            ASSERT_EQ(engine->win_probability(s),
                                      lookup_win_probability(engine->wpa_rows(), s));
                        }
}
