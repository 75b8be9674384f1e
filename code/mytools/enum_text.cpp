#include "enum_text.h"

#include <cctype>
#include <cstdio>
#include <string>

#include "enum_tables.h"
#include "number_text.h"
#include "text_ring.h"
#include "trace_log.h"

namespace {

// Each function finds its table once; every name used here is in the table list, which the
// table test walks row by row through these functions.
#define TABLE(name)                                                                                          \
    ([]() -> const ENUM_TEXT_TABLE& {                                                                        \
        static const ENUM_TEXT_TABLE& table = *find_enum_text_table(name);                                   \
        return table;                                                                                        \
    }())

const char* word(const ENUM_TEXT_TABLE& table, int32_t code, bool alt_form = false) {
    return enum_table_text(table, code, alt_form);
}

// Latin-1 lower case of a text, in the text ring.
const char* lower_case_copy(const char* text) {
    char* slot = next_text_slot();
    int32_t n = 0;
    for (; text[n] && n < text_slot_size - 1; n++) {
        unsigned char c = static_cast<unsigned char>(text[n]);
        if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
            c = static_cast<unsigned char>(c + 32);
        slot[n] = char(c);
    }
    slot[n] = 0;
    return slot;
}

} // namespace

const char* get_position_string(int32_t code, bool long_form, bool all_flag) {
    if (code == 0 && !all_flag) return "----";
    return word(TABLE("get_position_string"), code, !long_form);
}

const char* get_position_abbreviation(int32_t code) {
    return word(TABLE("get_position_abbreviation"), code);
}

void append_position_abbreviation(QELM_STRING& text, int32_t code) {
    text.append(get_position_abbreviation(code));
}

const char* get_position_plural_string(int32_t code, bool capitalised, bool plural, int32_t hand) {
    const char* noun = word(TABLE("get_position_plural_string"), code, plural);
    if (!noun[0]) return noun;
    const char* text = noun;
    if (code == 1 && hand != -1) {
        char* slot = next_text_slot();
        std::snprintf(slot, text_slot_size, "%s%s", hand == 2 ? "Left-handed " : "Right-handed ", noun);
        text = slot;
    }
    return capitalised ? text : lower_case_copy(text);
}

const char* get_bats_string(int32_t code, bool long_form) {
    return word(TABLE("get_bats_string"), code, !long_form);
}
const char* get_throws_string(int32_t code, bool long_form) {
    return get_bats_string(code, long_form);
}

const char* get_hand_code_text(bool right_handed, bool pitcher) {
    if (pitcher) return right_handed ? "RHP" : "LHP";
    return right_handed ? "RHB" : "LHB";
}

const char* get_handedness_label(bool right_handed, bool pitcher) {
    return get_hand_code_text(right_handed, pitcher);
}

const char* get_league_level_string(int32_t level, bool long_form) {
    return word(TABLE("get_league_level_string"), level, !long_form);
}

const char* get_coach_type_string(int32_t type, bool long_form) {
    return word(TABLE("get_coach_type_string"), type, !long_form);
}

const char* get_personnel_role_string(int32_t role, bool long_form) {
    return word(TABLE("get_personnel_role_string"), role, !long_form);
}

const char* get_manager_role_text(int32_t role, bool has_gm_duties, bool capitalised) {
    int32_t row = role == 2 ? 2 : (has_gm_duties ? 1 : 0);
    return word(TABLE("get_manager_role_text"), row, !capitalised);
}

const char* get_experience_string(int32_t value) {
    return word(TABLE("get_experience_string"), value);
}
const char* get_rating_word(int32_t value) {
    return word(TABLE("get_rating_word"), value);
}

const char* get_personality_string(int32_t code) {
    return word(TABLE("get_personality_string"), code);
}
const char* get_personality_level_string(int32_t rating) {
    return word(TABLE("get_personality_level_string"), rating);
}
const char* get_personality_rating_string(int32_t rating) {
    return get_personality_level_string(rating);
}
const char* get_strategy_style_string(int32_t code) {
    return word(TABLE("get_strategy_style_string"), code);
}
const char* get_hitting_philosophy_string(int32_t code) {
    return word(TABLE("get_hitting_philosophy_string"), code);
}
const char* get_pitching_philosophy_string(int32_t code) {
    return word(TABLE("get_pitching_philosophy_string"), code);
}
const char* get_scouting_preference_string(int32_t code) {
    return word(TABLE("get_scouting_preference_string"), code);
}
const char* get_training_focus_string(int32_t code) {
    return word(TABLE("get_training_focus_string"), code);
}
const char* get_trainer_focus_string(int32_t code) {
    return word(TABLE("get_trainer_focus_string"), code);
}
const char* get_strategy_frequency_string(int32_t value) {
    return word(TABLE("get_strategy_frequency_string"), value);
}
const char* get_pitcher_hook_string(int32_t value) {
    return word(TABLE("get_pitcher_hook_string"), value);
}

const char* get_owner_patience_string(int32_t value) {
    return word(TABLE("get_owner_patience_string"), value);
}
const char* get_owner_fiscal_string(int32_t value) {
    return word(TABLE("get_owner_fiscal_string"), value);
}
const char* get_owner_spending_string(int32_t value) {
    return get_owner_fiscal_string(value);
}
const char* get_owner_involvement_string(int32_t value) {
    return word(TABLE("get_owner_involvement_string"), value);
}
const char* get_owner_priority_string(int32_t value) {
    return word(TABLE("get_owner_priority_string"), value);
}
const char* get_owner_expectation_string(int32_t level) {
    return word(TABLE("get_owner_expectation_string"), level);
}
const char* get_team_record_goal_string(int32_t level) {
    return get_owner_expectation_string(level);
}
const char* get_owner_goal_kind_string(int32_t kind) {
    return word(TABLE("get_owner_goal_kind_string"), kind);
}
const char* get_owner_goal_type_string(int32_t kind) {
    return get_owner_goal_kind_string(kind);
}

const char* get_mood_string(int32_t value, bool lower_case) {
    if (value == 0) return "-";
    const char* text = word(TABLE("get_mood_string"), value);
    return lower_case ? lower_case_copy(text) : text;
}

const char* get_owner_mood_string(int32_t value, bool lower_case) {
    return get_mood_string(value, lower_case);
}

const char* get_team_stat_category_string(int32_t category, bool long_form) {
    return word(TABLE("get_team_stat_category_string"), category, !long_form);
}

const char* get_goal_stat_category_string(int32_t category, bool long_form) {
    return get_team_stat_category_string(category, long_form);
}

const char* get_acquire_goal_string(int32_t kind, const char* best_player_award,
                                    const char* best_pitcher_award, const char* best_glove_award) {
    const char* award = nullptr;
    if (kind == 7) award = best_player_award ? best_player_award : "Most Valuable Player Award";
    if (kind == 8) award = best_pitcher_award ? best_pitcher_award : "Pitcher of the Year Award";
    if (kind == 9) award = best_glove_award ? best_glove_award : "Great Glove Award";
    if (!award) return word(TABLE("get_acquire_goal_string"), kind);
    char* slot = next_text_slot();
    std::snprintf(slot, text_slot_size, "%s winner", award);
    return slot;
}

const char* get_acquire_player_type_string(int32_t kind, const char* best_player_award,
                                           const char* best_pitcher_award, const char* best_glove_award) {
    return get_acquire_goal_string(kind, best_player_award, best_pitcher_award, best_glove_award);
}

const char* get_team_mode_string(int32_t mode) {
    return word(TABLE("get_team_mode_string"), mode);
}
const char* get_team_focus_name(int32_t mode) {
    return get_team_mode_string(mode);
}
const char* get_market_size_string(int32_t size) {
    return word(TABLE("get_market_size_string"), size);
}
const char* get_market_size_name(int32_t size) {
    return get_market_size_string(size);
}
const char* get_market_size_text(int32_t size) {
    return get_market_size_string(size);
}
const char* get_fan_loyalty_string(int32_t loyalty) {
    return word(TABLE("get_fan_loyalty_string"), loyalty);
}
const char* get_fan_loyalty_name(int32_t loyalty) {
    return get_fan_loyalty_string(loyalty);
}
const char* get_fan_loyalty_text(int32_t loyalty) {
    return get_fan_loyalty_string(loyalty);
}

const char* get_popularity_string(int32_t level, bool long_form) {
    return word(TABLE("get_popularity_string"), level, !long_form);
}

const char* get_morale_string(int32_t value) {
    return word(TABLE("get_morale_string"), value);
}
const char* get_signability_string(int32_t level) {
    return word(TABLE("get_signability_string"), level);
}
const char* get_signability_text(int32_t level) {
    return get_signability_string(level);
}
const char* get_clubhouse_type_string(int32_t type) {
    return word(TABLE("get_clubhouse_type_string"), type);
}
const char* get_hitter_type_string(int32_t type) {
    return word(TABLE("get_hitter_type_string"), type);
}

const char* get_groundball_flyball_string(int32_t value, bool long_form) {
    return word(TABLE("get_groundball_flyball_string"), value, !long_form);
}

const char* get_pitcher_role_string(int32_t role, bool long_form) {
    return word(TABLE("get_pitcher_role_string"), role, !long_form);
}

const char* get_velocity_range_string(int32_t code) {
    return word(TABLE("get_velocity_range_string"), code);
}

const char* get_velocity_string(int32_t code) {
    const char* band = get_velocity_range_string(code);
    if (band[0] == '-') return band;
    char* slot = next_text_slot();
    std::snprintf(slot, text_slot_size, "%s Mph", band);
    return slot;
}

int32_t get_velocity_top_speed(int32_t rating) {
    static const int32_t first[] = {75, 80, 83};
    if (rating < 0 || rating > 19) return 102;
    return rating < 3 ? first[rating] : rating + 82;
}

const char* get_pitch_name(int32_t type, bool capitalised) {
    const char* text = word(TABLE("get_pitch_name"), type);
    return capitalised ? text : lower_case_copy(text);
}

const char* get_pitch_type_name(int32_t type, bool capitalised) {
    return get_pitch_name(type, capitalised);
}

const char* get_quality_scale_text(int32_t level) {
    return word(TABLE("get_quality_scale_text"), level);
}

const char* get_wind_direction_string(int32_t code, bool capitalised) {
    const char* text = word(TABLE("get_wind_direction_string"), code);
    return capitalised ? text : lower_case_copy(text);
}

const char* get_altitude_string(int8_t steps) {
    char* slot = next_text_slot();
    std::snprintf(slot, text_slot_size, "~%d m", int32_t(steps) * 500);
    return slot;
}

const char* get_split_string(int32_t split) {
    return word(TABLE("get_split_string"), split & 0xFF);
}

const char* get_stats_set_name(int32_t set) {
    return word(TABLE("get_stats_set_name"), set);
}

namespace {

// Option lists run to a few kilobytes, more than a text slot holds.
const char* option_list(int32_t first, int32_t last, int32_t current, const char* (*name)(int32_t)) {
    thread_local RESULT_RING<std::string, 3> ring;
    std::string& out = ring.take();
    out.clear();
    char head[64];
    for (int32_t value = first; value <= last; value++) {
        std::snprintf(head, sizeof head, "<option value=\"%hd\"%s>", int16_t(value),
                      value == current ? " selected=\"1\"" : "");
        out += head;
        out += name(value);
        out += "</option>";
    }
    return out.c_str();
}

} // namespace

const char* get_split_options(int32_t current, bool long_list) {
    return option_list(1, long_list ? 74 : 32, current, get_split_string);
}

const char* get_stats_set_options(int32_t current, bool two_sets) {
    return option_list(0, two_sets ? 1 : 3, current, get_stats_set_name);
}

namespace UTILITY_FUNCTIONS {

const char* get_ethnicity_string(int32_t id) {
    if (id < 0 || id > 5) silent_error_msg("UTILITY_FUNCTIONS::get_ethnicity_string - invalid ethnicity ID");
    return word(TABLE("get_ethnicity_string"), id);
}

const char* get_baseball_program_string(int32_t level) {
    return get_quality_scale_text(level);
}

} // namespace UTILITY_FUNCTIONS
