#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "enum_tables.h"
#include "enum_text.h"

// Every row of every table must come out of its public function unchanged, in both forms; band
// tables must ascend and reach both edges of each band; and a code below the table gives the
// table's text for unknown codes.
TEST(EnumText, every_table_row_reaches_its_function) {
    int32_t count = 0;
    const ENUM_TEXT_TABLE* tables = get_enum_text_tables(count);
    ASSERT_GT(count, 40);
    std::set<std::string> names;
    for (int32_t t = 0; t < count; t++) {
        const ENUM_TEXT_TABLE& table = tables[t];
        SCOPED_TRACE(table.name);
        EXPECT_TRUE(names.insert(table.name).second) << "table listed twice";
        EXPECT_EQ(find_enum_text_table(table.name), &table);
        ASSERT_NE(table.lookup, nullptr);
        std::set<int32_t> codes;
        for (int32_t r = 0; r < table.count; r++) {
            const ENUM_TEXT_ROW& row = table.rows[r];
            SCOPED_TRACE(row.code);
            ASSERT_NE(row.text, nullptr);
            EXPECT_TRUE(codes.insert(row.code).second) << "code listed twice";
            if (table.kind == ENUM_BY_BAND && r > 0) {
                EXPECT_GT(row.code, table.rows[r - 1].code) << "bands must ascend";
                EXPECT_STREQ(table.lookup(table.rows[r - 1].code + 1, false), row.text) << "lower edge";
            }
            EXPECT_STREQ(table.lookup(row.code, false), row.text);
            if (table.two_forms) {
                const char* second = row.alt ? row.alt : table.alt_other;
                EXPECT_STREQ(table.lookup(row.code, true), second);
            }
        }
        if (table.kind == ENUM_BY_CODE && table.other) {
            int32_t below = *codes.begin() - 1;
            EXPECT_STREQ(table.lookup(below, false), table.other) << "unknown code " << below;
            if (table.two_forms) {
                EXPECT_STREQ(table.lookup(below, true), table.alt_other);
            }
        }
        if (table.kind == ENUM_BY_BAND) {
            EXPECT_EQ(table.rows[table.count - 1].code, INT32_MAX);
        }
    }
}

namespace {

struct WORD_CASE {
    std::string actual;
    const char* expected;
};

void expect_words(const std::vector<WORD_CASE>& cases) {
    for (size_t i = 0; i < cases.size(); i++)
        EXPECT_EQ(cases[i].actual, cases[i].expected) << "case " << i;
}

} // namespace

TEST(EnumText, positions_in_their_forms) {
    QELM_STRING line("3 ");
    append_position_abbreviation(line, 11);
    expect_words({
        {get_position_string(0, true, true), "All Players"},
        {get_position_string(0, true, false), "----"},
        {get_position_string(0, false, false), "----"},
        {get_position_string(0, false, true), "-"},
        {get_position_string(6, false), "SS"},
        {get_position_string(11, true), "Starting Pitcher"},
        {get_position_string(14, true), "All Batters"},
        {get_position_string(14, false), "-"},
        {get_position_string(99, true), "-"},
        {get_position_abbreviation(12), "PR"},
        {get_position_abbreviation(13), "-"},
        {line.c_str(), "3 PH"},
        {get_position_plural_string(1, true, false, 2), "Left-handed Pitcher"},
        {get_position_plural_string(1, false, false, 0), "right-handed pitcher"},
        {get_position_plural_string(1, true, true, -1), "Pitchers"},
        {get_position_plural_string(3, true, true), "First Basemen"},
        {get_position_plural_string(3, false, false), "first baseman"},
        {get_position_plural_string(3, true, false, 2), "First Baseman"}, // hands only for pitchers
        {get_position_plural_string(14, true, false), ""},
        {get_throws_string(2, false), "L"},
        {get_bats_string(3, true), "Switch"},
        {get_bats_string(0, true), "-"},
        {get_hand_code_text(true, true), "RHP"},
        {get_handedness_label(false, false), "LHB"},
    });
}

TEST(EnumText, staff_and_owner_words) {
    expect_words({
        {get_coach_type_string(0, false), "All"},
        {get_coach_type_string(8, false), "DO"},
        {get_coach_type_string(10, true), "-"},
        {get_personnel_role_string(9, true), "Scout"},
        {get_personnel_role_string(13, false), "OWN"},
        {get_personnel_role_string(0, true), "-"},
        {get_manager_role_text(2, false, false), "GM and manager"},
        {get_manager_role_text(0, true, true), "General Manager"},
        {get_manager_role_text(1, false, false), "manager"},
        {get_experience_string(-20), " "},
        {get_experience_string(-1), "Unproven"},
        {get_experience_string(179), "Outstanding"},
        {get_experience_string(180), "LEGENDARY"},
        {get_rating_word(40), "poor"},
        {get_rating_word(60), "fair"},
        {get_owner_patience_string(-2), " "},
        {get_owner_patience_string(-1), "Unmerciful"},
        {get_owner_patience_string(100), "Understanding"},
        {get_owner_spending_string(4), "Economizer"},
        {get_owner_fiscal_string(9), "Generous"},
        {get_owner_goal_type_string(14), "Long Term"},
        {get_team_record_goal_string(6), ""},
        {get_mood_string(0), "-"},
        {get_mood_string(-5), "Furious"},
        {get_mood_string(80, true), "very happy"},
        {get_owner_mood_string(91), "Ecstatic"},
        {get_goal_stat_category_string(636, false), "Starters ERA"},
        {get_team_stat_category_string(636, true), "Starting Pitcher ERA"},
        {get_acquire_goal_string(7), "Most Valuable Player Award winner"},
        {get_acquire_player_type_string(8, nullptr, "Top Arm Award"), "Top Arm Award winner"},
        {get_acquire_goal_string(10), "-"},
        {get_trainer_focus_string(0), "Unknown"},
        {get_pitcher_hook_string(11), "-"},
        {get_pitcher_hook_string(8), "Very Slow Hook"},
        {get_personality_rating_string(255), "Very High"},
    });
}

TEST(EnumText, team_and_player_words) {
    expect_words({
        {get_market_size_name(-1), ""},
        {get_market_size_text(11), "ASTRONOMICAL"},
        {get_fan_loyalty_name(11), ""},
        {get_team_focus_name(3), "Build a Dynasty!"},
        {get_popularity_string(6, false), "Extreme"},
        {get_popularity_string(6, true), "Extremely Popular"},
        {get_popularity_string(8, false), " "},
        {get_morale_string(91), "Great"},
        {get_morale_string(90), "Very Good"},
        {get_morale_string(10), "Angry"},
        {get_signability_text(5), "Very Easy"},
        {get_groundball_flyball_string(71, true), "Extreme Groundball Pitcher"},
        {get_groundball_flyball_string(51, false), "NEU"},
        {get_groundball_flyball_string(40, false), "EX FB"},
        {get_pitcher_role_string(12, true), "Reliever"},
        {get_pitcher_role_string(1, false), "-"},
        {get_velocity_string(0), "-"},
        {get_velocity_string(13), "93-95 Mph"},
        {get_velocity_string(25), "100+ Mph"},
        {get_velocity_range_string(18), "98-100"},
        {get_velocity_range_string(-3), "-"},
        {get_pitch_type_name(11, false), "circle change"},
        {get_pitch_name(13, true), "-"},
        {get_wind_direction_string(0, false), "out to left"},
        {get_wind_direction_string(8, true), ""},
        {get_altitude_string(3), "~1500 m"},
        {UTILITY_FUNCTIONS::get_baseball_program_string(0), "Non-Existent"},
        {UTILITY_FUNCTIONS::get_ethnicity_string(9), ""},
        {get_split_string(257), "Regular Season"},
        {get_split_string(0), "Overall"},
        {get_stats_set_name(4), "#ERROR - No text found for set!"},
    });
    const int32_t speeds[][2] = {{0, 75}, {1, 80},   {2, 83},   {3, 85},
                                 {4, 86}, {19, 101}, {20, 102}, {-1, 102}};
    for (const auto& s : speeds)
        EXPECT_EQ(get_velocity_top_speed(s[0]), s[1]) << s[0];
}

TEST(EnumText, option_lists_mark_the_current_entry) {
    EXPECT_STREQ(get_stats_set_options(1, true),
                 "<option value=\"0\">Basic</option><option value=\"1\" selected=\"1\">Expanded</option>");
    std::string splits = get_split_options(3, false);
    size_t options = 0;
    for (size_t at = splits.find("<option"); at != std::string::npos; at = splits.find("<option", at + 1))
        options++;
    EXPECT_EQ(options, 32u);
    EXPECT_NE(splits.find("<option value=\"3\" selected=\"1\">Versus Right</option>"), std::string::npos);
    EXPECT_EQ(splits.find("selected"), splits.rfind("selected"));
    std::string all = get_split_options(74, true);
    EXPECT_NE(all.find("<option value=\"74\" selected=\"1\">Batting 9th</option>"), std::string::npos);
}
