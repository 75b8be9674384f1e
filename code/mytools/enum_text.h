#pragma once
// Display words of the game's codes: positions, hands, levels, staff jobs, owner traits, player
// traits, splits. Fixed words are returned as constant texts that stay valid for ever; words
// that are composed or changed in case live in the tools' text ring (number_text.h).
#include <cstdint>

#include "qelm_string.h"

// Positions 1 "P" to 10 "DH" and pitcher roles 11 "SP", 12 "RP", 13 "CL"; long names with
// `long_form`. Code 0 gives "All Players" in the long form, or "----" when `all_flag` is clear;
// 14 gives "All Batters" in the long form; any other code "-".
const char* get_position_string(int32_t code, bool long_form, bool all_flag = true);
// Line-up codes 1 "P" to 10 "DH", 11 "PH", 12 "PR"; "-" otherwise.
const char* get_position_abbreviation(int32_t code);
void append_position_abbreviation(QELM_STRING& text, int32_t code);
// A position or role as a noun ("First Baseman" / "First Basemen"), lower case unless
// capitalised; a pitcher (code 1) with a hand other than -1 gets "Left-handed " (hand 2) or
// "Right-handed " before it. "" for other codes.
const char* get_position_plural_string(int32_t code, bool capitalised, bool plural, int32_t hand = -1);

// Batting side or throwing hand 1 "Right", 2 "Left", 3 "Switch" (short "R", "L", "S"); "-".
const char* get_bats_string(int32_t code, bool long_form);
const char* get_throws_string(int32_t code, bool long_form);
// "RHB", "LHB", "RHP", "LHP".
const char* get_hand_code_text(bool right_handed, bool pitcher);
const char* get_handedness_label(bool right_handed, bool pitcher);

// Levels 1 "Major League Level" / "ML" to 11 "High School" / "HS"; others "All Levels" / "All".
const char* get_league_level_string(int32_t level, bool long_form);

// Coach types (a coach's preferred job): 0 "All Coaches" / "All", 1 "Manager" / "MA" ...
// 9 "Owner" / "OW"; "-" otherwise.
const char* get_coach_type_string(int32_t type, bool long_form);
// Staff roles (the job held): 1 "General Manager" / "GM", 2 "Manager" / "MAN" ... 7 to 11
// "Scout", 12 "Team Trainer", 13 "Owner"; "-" otherwise.
const char* get_personnel_role_string(int32_t role, bool long_form);
// A human manager's job: role 2 "GM and Manager"; otherwise "General Manager" when his job has
// the general manager's duties, else "Manager"; lower case unless capitalised.
const char* get_manager_role_text(int32_t role, bool has_gm_duties, bool capitalised);

// Ten-step standing words by value / 20 + 1 (capped at 10): "Unproven" ... "LEGENDARY"; " "
// below step 1. get_rating_word gives the lower-case words of the same steps ("poor" ...).
const char* get_experience_string(int32_t value);
const char* get_rating_word(int32_t value);

const char* get_personality_string(int32_t code);
// Personality ratings 0 to 255 by rating / 40 + 1: "Very Low" ... "Very High".
const char* get_personality_level_string(int32_t rating);
const char* get_personality_rating_string(int32_t rating);
const char* get_strategy_style_string(int32_t code);
const char* get_hitting_philosophy_string(int32_t code);
const char* get_pitching_philosophy_string(int32_t code);
const char* get_scouting_preference_string(int32_t code);
const char* get_training_focus_string(int32_t code);
// 1 "Prevention", 2 "Recovery", 3 "Balanced", anything else "Unknown".
const char* get_trainer_focus_string(int32_t code);
const char* get_strategy_frequency_string(int32_t value);
const char* get_pitcher_hook_string(int32_t value);

// Owner traits by value / 2 + 1 (capped at 5; " " below 1).
const char* get_owner_patience_string(int32_t value);
const char* get_owner_fiscal_string(int32_t value);
const char* get_owner_spending_string(int32_t value);
const char* get_owner_involvement_string(int32_t value);
const char* get_owner_priority_string(int32_t value);
// Season expectations 0 "Don't suck completely" ... 5 "Win the Championship"; "" otherwise.
const char* get_owner_expectation_string(int32_t level);
const char* get_team_record_goal_string(int32_t level);
// Owner goal kinds 1 "Team Record" ... 14 "Long Term"; "-" otherwise.
const char* get_owner_goal_kind_string(int32_t kind);
const char* get_owner_goal_type_string(int32_t kind);
// Mood 0 to 100: "-" for 0, "Furious" below 8 ... "Ecstatic" from 91; lower case when asked.
const char* get_mood_string(int32_t value, bool lower_case = false);
const char* get_owner_mood_string(int32_t value, bool lower_case = false);
// Team statistics categories of owner goals (512 "Home Runs" ...); "-" otherwise.
const char* get_team_stat_category_string(int32_t category, bool long_form);
const char* get_goal_stat_category_string(int32_t category, bool long_form);
// Players to acquire: 0 "Top Player" ... 6 "Nationally popular player"; 7 to 9 the league's
// best-player, best-pitcher and best-glove award names (null: the default names) + " winner".
const char* get_acquire_goal_string(int32_t kind, const char* best_player_award = nullptr,
                                    const char* best_pitcher_award = nullptr,
                                    const char* best_glove_award = nullptr);
const char* get_acquire_player_type_string(int32_t kind, const char* best_player_award = nullptr,
                                           const char* best_pitcher_award = nullptr,
                                           const char* best_glove_award = nullptr);

// Team focus 0 "Neutral", 1 "Win Now!", 2 "Rebuild", 3 "Build a Dynasty!"; "" otherwise.
const char* get_team_mode_string(int32_t mode);
const char* get_team_focus_name(int32_t mode);
// Market size 0 "Nonexistent" ... 10 "HUGE", above 10 "ASTRONOMICAL", below 0 "".
const char* get_market_size_string(int32_t size);
const char* get_market_size_name(int32_t size);
const char* get_market_size_text(int32_t size);
// Fan loyalty 0 "Nonexistent" ... 10 "EXTREME"; "" otherwise.
const char* get_fan_loyalty_string(int32_t loyalty);
const char* get_fan_loyalty_name(int32_t loyalty);
const char* get_fan_loyalty_text(int32_t loyalty);

// Popularity 0 "Unknown" ... 6 "Extremely Popular" (short "Extreme"), 7 "Disliked"; " " else.
const char* get_popularity_string(int32_t level, bool long_form);
// Morale 0 to 100: "Great" above 90 ... "Angry" at 10 or less.
const char* get_morale_string(int32_t value);
const char* get_signability_string(int32_t level);
const char* get_signability_text(int32_t level);
const char* get_clubhouse_type_string(int32_t type);
const char* get_hitter_type_string(int32_t type);
// Groundball tendency: above 70 "Extreme Groundball Pitcher" / "EX GB" ... 40 or less
// "Extreme Flyball Pitcher" / "EX FB".
const char* get_groundball_flyball_string(int32_t value, bool long_form);
// Roles 11 "Starter" / "SP", 12 "Reliever" / "RP", 13 "Closer" / "CL"; "-" otherwise.
const char* get_pitcher_role_string(int32_t role, bool long_form);
// Velocity bands: 0 "-", 1 "75-80", 2 "80-83", 3 "83-85", 4 "84-86" ... 19 "99-101", 20 and
// above "100+". get_velocity_string adds " Mph" to a band.
const char* get_velocity_range_string(int32_t code);
const char* get_velocity_string(int32_t code);
// Top speed of a band 0 to 19 (75, 80, 83, 85, 86 ... 101); 102 otherwise.
int32_t get_velocity_top_speed(int32_t rating);
// Pitch types 1 "Fastball" ... 12 "Knuckle Curve", lower case unless capitalised; "-".
const char* get_pitch_name(int32_t type, bool capitalised);
const char* get_pitch_type_name(int32_t type, bool capitalised);
// Scouting and program quality 0 "Non-Existent" ... 5 "Excellent"; "" otherwise.
const char* get_quality_scale_text(int32_t level);

// Wind directions 0 "Out to Left" ... 7 "Right to Left", lower case unless capitalised; "".
const char* get_wind_direction_string(int32_t code, bool capitalised);
// "~" and the altitude in metres (steps of 500).
const char* get_altitude_string(int8_t steps);

// Statistics splits 1 "Regular Season" ... 74 "Batting 9th" (the low byte of the id); "Overall".
const char* get_split_string(int32_t split);
// HTML option elements for the splits 1 to 74 (or 1 to 32 without `long_list`), the current one
// selected; in the text ring when short enough, else in a per-thread string.
const char* get_split_options(int32_t current, bool long_list);
// Statistics sets 0 "Basic", 1 "Expanded", 2 "Expanded 2", 3 "Opponent".
const char* get_stats_set_name(int32_t set);
// Option elements for sets 0 and 1 (`two_sets`) or 0 to 3.
const char* get_stats_set_options(int32_t current, bool two_sets);

namespace UTILITY_FUNCTIONS {
// 0 "(Not set)", 1 "African", 2 "Asian", 3 "East Indian", 4 "Caucasian", 5 "Hispanic"; other
// ids are logged and give "".
const char* get_ethnicity_string(int32_t id);
const char* get_baseball_program_string(int32_t level);
} // namespace UTILITY_FUNCTIONS
