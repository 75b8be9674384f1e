// The words of the game's codes. Band tables list the largest value of each band, ascending.
#include "enum_tables.h"

#include <climits>
#include <cstring>

#include "enum_text.h"

namespace {

constexpr int32_t MAX = INT32_MAX;

const ENUM_TEXT_ROW position_rows[] = {
    {0, "All Players", nullptr},
    {1, "Pitcher", "P"},
    {2, "Catcher", "C"},
    {3, "First Base", "1B"},
    {4, "Second Base", "2B"},
    {5, "Third Base", "3B"},
    {6, "Shortstop", "SS"},
    {7, "Left Field", "LF"},
    {8, "Center Field", "CF"},
    {9, "Right Field", "RF"},
    {10, "Designated Hitter", "DH"},
    {11, "Starting Pitcher", "SP"},
    {12, "Reliever", "RP"},
    {13, "Closer", "CL"},
    {14, "All Batters", nullptr},
};

const ENUM_TEXT_ROW lineup_position_rows[] = {
    {1, "P", nullptr},  {2, "C", nullptr},   {3, "1B", nullptr},  {4, "2B", nullptr},
    {5, "3B", nullptr}, {6, "SS", nullptr},  {7, "LF", nullptr},  {8, "CF", nullptr},
    {9, "RF", nullptr}, {10, "DH", nullptr}, {11, "PH", nullptr}, {12, "PR", nullptr},
};

// Singular and plural nouns.
const ENUM_TEXT_ROW position_noun_rows[] = {
    {1, "Pitcher", "Pitchers"},
    {2, "Catcher", "Catchers"},
    {3, "First Baseman", "First Basemen"},
    {4, "Second Baseman", "Second Basemen"},
    {5, "Third Baseman", "Third Basemen"},
    {6, "Shortstop", "Shortstops"},
    {7, "Left Fielder", "Left Fielders"},
    {8, "Center Fielder", "Center Fielders"},
    {9, "Right Fielder", "Right Fielders"},
    {10, "Designated Hitter", "Designated Hitters"},
    {11, "Starting Pitcher", "Starting Pitchers"},
    {12, "Reliever", "Relievers"},
    {13, "Closer", "Closers"},
};

const ENUM_TEXT_ROW hand_rows[] = {
    {1, "Right", "R"},
    {2, "Left", "L"},
    {3, "Switch", "S"},
};

const ENUM_TEXT_ROW league_level_rows[] = {
    {1, "Major League Level", "ML"},
    {2, "Triple A", "AAA"},
    {3, "Double A", "AA"},
    {4, "Single A", "A"},
    {5, "Short Season A", "S A"},
    {6, "Rookie League", "R"},
    {7, "Independent League", "IND"},
    {8, "International League", "INT"},
    {9, "Winter League", "WL"},
    {10, "College", "COL"},
    {11, "High School", "HS"},
};

const ENUM_TEXT_ROW coach_type_rows[] = {
    {0, "All Coaches", "All"},      {1, "Manager", "MA"},
    {2, "Bench Coach", "BC"},       {3, "General Manager", "GM"},
    {4, "Pitching Coach", "PC"},    {5, "Hitting Coach", "HC"},
    {6, "Scouting Director", "SD"}, {7, "Scout", "SC"},
    {8, "Team Trainer", "DO"},      {9, "Owner", "OW"},
};

const ENUM_TEXT_ROW personnel_role_rows[] = {
    {1, "General Manager", "GM"}, {2, "Manager", "MAN"},      {3, "Bench Coach", "BC"},
    {4, "Pitching Coach", "PC"},  {5, "Hitting Coach", "HC"}, {6, "Scouting Director", "SD"},
    {7, "Scout", "SC"},           {8, "Scout", "SC"},         {9, "Scout", "SC"},
    {10, "Scout", "SC"},          {11, "Scout", "SC"},        {12, "Team Trainer", "TRA"},
    {13, "Owner", "OWN"},
};

// 0 field manager, 1 general manager, 2 both; capitalised and lower-case forms.
const ENUM_TEXT_ROW manager_role_rows[] = {
    {0, "Manager", "manager"},
    {1, "General Manager", "general manager"},
    {2, "GM and Manager", "GM and manager"},
};

const ENUM_TEXT_ROW experience_rows[] = {
    {-20, " ", nullptr},           {19, "Unproven", nullptr},   {39, "Inexperienced", nullptr},
    {59, "Poor", nullptr},         {79, "Fair", nullptr},       {99, "Average", nullptr},
    {119, "Decent", nullptr},      {139, "Good", nullptr},      {159, "Excellent", nullptr},
    {179, "Outstanding", nullptr}, {MAX, "LEGENDARY", nullptr},
};

const ENUM_TEXT_ROW rating_word_rows[] = {
    {-20, " ", nullptr},         {59, "poor", nullptr},         {79, "fair", nullptr},
    {99, "average", nullptr},    {119, "decent", nullptr},      {139, "good", nullptr},
    {159, "excellent", nullptr}, {179, "outstanding", nullptr}, {MAX, "legendary", nullptr},
};

const ENUM_TEXT_ROW personality_rows[] = {
    {0, "Personable", nullptr},    {1, "Easygoing", nullptr},   {2, "Normal", nullptr},
    {3, "Temperamental", nullptr}, {4, "Controlling", nullptr},
};

const ENUM_TEXT_ROW personality_level_rows[] = {
    {39, "Very Low", nullptr}, {79, "Low", nullptr},        {119, "Normal", nullptr},
    {159, "High", nullptr},    {MAX, "Very High", nullptr},
};

const ENUM_TEXT_ROW strategy_style_rows[] = {
    {1, "Conventional", nullptr}, {2, "Sabermetric", nullptr}, {3, "Smallball", nullptr},
    {4, "Unorthodox", nullptr},   {5, "Tactician", nullptr},
};

const ENUM_TEXT_ROW hitting_philosophy_rows[] = {
    {0, "Contact", nullptr},
    {1, "Power", nullptr},
    {2, "Patience", nullptr},
    {3, "Neutral", nullptr},
};

const ENUM_TEXT_ROW pitching_philosophy_rows[] = {
    {0, "Power Pitchers", nullptr},
    {1, "Finesse Pitchers", nullptr},
    {2, "Groundballers", nullptr},
    {3, "Neutral", nullptr},
};

const ENUM_TEXT_ROW scouting_preference_rows[] = {
    {0, "Highly Favor Ability", nullptr}, {1, "Favor Ability", nullptr},      {2, "Neutral", nullptr},
    {3, "Favor Tools", nullptr},          {4, "Highly Favor Tools", nullptr},
};

const ENUM_TEXT_ROW training_focus_rows[] = {
    {0, "Unknown", nullptr},
    {1, "Prevention", nullptr},
    {2, "Recovery", nullptr},
    {3, "Balanced", nullptr},
};

const ENUM_TEXT_ROW trainer_focus_rows[] = {
    {1, "Prevention", nullptr},
    {2, "Recovery", nullptr},
    {3, "Balanced", nullptr},
};

const ENUM_TEXT_ROW strategy_frequency_rows[] = {
    {0, "Never", nullptr},          {1, "Very Rarely", nullptr},
    {2, "Rarely", nullptr},         {3, "Occasionally", nullptr},
    {4, "Below Average", nullptr},  {5, "Neutral", nullptr},
    {6, "Above Average", nullptr},  {7, "Quite Often", nullptr},
    {8, "High Frequency", nullptr}, {9, "Very High Frequency", nullptr},
    {10, "Extreme", nullptr},
};

const ENUM_TEXT_ROW pitcher_hook_rows[] = {
    {-1, "-", nullptr},
    {0, "Extremely Quick", nullptr},
    {2, "Very Quick", nullptr},
    {3, "Quick Hook", nullptr},
    {4, "Slightly Quicker", nullptr},
    {5, "Normal", nullptr},
    {6, "Slightly Slower", nullptr},
    {7, "Slow Hook", nullptr},
    {9, "Very Slow Hook", nullptr},
    {10, "Extremely Slow", nullptr},
    {MAX, "-", nullptr},
};

// Owner traits by value / 2 + 1 (integer division toward zero).
const ENUM_TEXT_ROW owner_patience_rows[] = {
    {-2, " ", nullptr},       {1, "Unmerciful", nullptr}, {3, "Demanding", nullptr},
    {5, "Tolerant", nullptr}, {7, "Lenient", nullptr},    {MAX, "Understanding", nullptr},
};

const ENUM_TEXT_ROW owner_fiscal_rows[] = {
    {-2, " ", nullptr},         {1, "Penny-pincher", nullptr}, {3, "Controlling", nullptr},
    {5, "Economizer", nullptr}, {7, "Charitable", nullptr},    {MAX, "Generous", nullptr},
};

const ENUM_TEXT_ROW owner_involvement_rows[] = {
    {1, "Hands-off", nullptr},
    {2, "Normal", nullptr},
    {3, "Meddling", nullptr},
    {4, "Interfering", nullptr},
};

const ENUM_TEXT_ROW owner_priority_rows[] = {
    {1, "Extreme Profit!", nullptr}, {2, "Profit", nullptr},           {3, "Balanced", nullptr},
    {4, "Winning", nullptr},         {5, "Extreme Winning!", nullptr},
};

const ENUM_TEXT_ROW owner_expectation_rows[] = {
    {0, "Don't suck completely", nullptr}, {1, "Play close to .500 ball", nullptr},
    {2, "Play .500-Ball", nullptr},        {3, "Achieve a Winning Record", nullptr},
    {4, "Reach the Playoffs", nullptr},    {5, "Win the Championship", nullptr},
};

const ENUM_TEXT_ROW owner_goal_kind_rows[] = {
    {1, "Team Record", nullptr},
    {2, "Upgrade a position", nullptr},
    {3, "Improve team stats", nullptr},
    {4, "Extend your player", nullptr},
    {5, "Acquire a player", nullptr},
    {6, "Increase Attendance", nullptr},
    {7, "Cut Payroll", nullptr},
    {8, "Increase Profit", nullptr},
    {9, "Dump a player", nullptr},
    {10, "Upgrade your Manager", nullptr},
    {11, "Find a top prospect", nullptr},
    {12, "Build your farm", nullptr},
    {13, "Improve your draft record", nullptr},
    {14, "Long Term", nullptr},
};

// 0 is "-" and handled before the bands.
const ENUM_TEXT_ROW mood_rows[] = {
    {7, "Furious", nullptr},    {15, "Mad", nullptr},        {22, "Angry", nullptr},
    {30, "Upset", nullptr},     {35, "Unhappy", nullptr},    {40, "Worried", nullptr},
    {44, "Undecided", nullptr}, {49, "Satisfied", nullptr},  {59, "Good", nullptr},
    {75, "Happy", nullptr},     {82, "Very Happy", nullptr}, {90, "Delighted", nullptr},
    {MAX, "Ecstatic", nullptr},
};

const ENUM_TEXT_ROW team_stat_category_rows[] = {
    {512, "Home Runs", "Home Runs"},
    {513, "Stolen Bases", "Stolen Bases"},
    {516, "Runs Scored", "Runs Scored"},
    {528, "Batting Average", "Batting AVG"},
    {529, "On-Base Average", "On-Base PCT"},
    {622, "Runs against", "Runs against"},
    {635, "Bullpen ERA", "Bullpen ERA"},
    {636, "Starting Pitcher ERA", "Starters ERA"},
    {718, "Defensive Efficiency", "Defensive Eff."},
};

// 7 to 9 name the league's awards and are composed by the function.
const ENUM_TEXT_ROW acquire_goal_rows[] = {
    {0, "Top Player", nullptr},
    {1, "Team Leader", nullptr},
    {2, "All-Star", nullptr},
    {3, "Power hitter", nullptr},
    {4, "Hometown player", nullptr},
    {5, "Hometown player", nullptr},
    {6, "Nationally popular player", nullptr},
};

const ENUM_TEXT_ROW team_mode_rows[] = {
    {0, "Neutral", nullptr},
    {1, "Win Now!", nullptr},
    {2, "Rebuild", nullptr},
    {3, "Build a Dynasty!", nullptr},
};

const ENUM_TEXT_ROW market_size_rows[] = {
    {-1, "", nullptr},
    {0, "Nonexistent", nullptr},
    {1, "Minimal", nullptr},
    {2, "Tiny", nullptr},
    {3, "Small", nullptr},
    {4, "Below Avg.", nullptr},
    {5, "Average", nullptr},
    {6, "Above Avg.", nullptr},
    {7, "Rather Big", nullptr},
    {8, "Big", nullptr},
    {9, "Very Big", nullptr},
    {10, "HUGE", nullptr},
    {MAX, "ASTRONOMICAL", nullptr},
};

const ENUM_TEXT_ROW fan_loyalty_rows[] = {
    {0, "Nonexistent", nullptr}, {1, "Minimal", nullptr},      {2, "Pathetic", nullptr},
    {3, "Poor", nullptr},        {4, "Below Avg.", nullptr},   {5, "Average", nullptr},
    {6, "Above Avg.", nullptr},  {7, "Good Loyalty", nullptr}, {8, "Very Good", nullptr},
    {9, "Great", nullptr},       {10, "EXTREME", nullptr},
};

const ENUM_TEXT_ROW popularity_rows[] = {
    {0, "Unknown", "Unknown"},
    {1, "Insignificant", "Insignificant"},
    {2, "Fair", "Fair"},
    {3, "Well Known", "Well Known"},
    {4, "Popular", "Popular"},
    {5, "Very Popular", "Very Popular"},
    {6, "Extremely Popular", "Extreme"},
    {7, "Disliked", "Disliked"},
};

const ENUM_TEXT_ROW morale_rows[] = {
    {10, "Angry", nullptr}, {30, "Very Unhappy", nullptr}, {40, "Unhappy", nullptr}, {55, "Normal", nullptr},
    {75, "Good", nullptr},  {90, "Very Good", nullptr},    {MAX, "Great", nullptr},
};

const ENUM_TEXT_ROW signability_rows[] = {
    {0, "Impossible", nullptr}, {1, "Extremely Hard", nullptr}, {2, "Hard", nullptr},
    {3, "Normal", nullptr},     {4, "Easy", nullptr},           {5, "Very Easy", nullptr},
};

const ENUM_TEXT_ROW clubhouse_type_rows[] = {
    {0, "Normal", nullptr},    {1, "Captain", nullptr}, {2, "Cancer", nullptr},  {3, "Selfish", nullptr},
    {4, "Humble", nullptr},    {5, "Fan Fav", nullptr}, {6, "Hustler", nullptr}, {7, "Outspoken", nullptr},
    {8, "Prankster", nullptr}, {9, "Slacker", nullptr},
};

const ENUM_TEXT_ROW hitter_type_rows[] = {
    {0, "Normal", nullptr},
    {1, "Spray Hitter", nullptr},
    {2, "Pull Hitter", nullptr},
    {3, "Extreme Pull Hitter", nullptr},
};

const ENUM_TEXT_ROW groundball_flyball_rows[] = {
    {40, "Extreme Flyball Pitcher", "EX FB"},
    {45, "Flyball Pitcher", "FB"},
    {50, "Flyball Tendency", "FB T"},
    {55, "Neutral", "NEU"},
    {60, "Groundball Tendency", "GB T"},
    {70, "Groundball Pitcher", "GB"},
    {MAX, "Extreme Groundball Pitcher", "EX GB"},
};

const ENUM_TEXT_ROW pitcher_role_rows[] = {
    {11, "Starter", "SP"},
    {12, "Reliever", "RP"},
    {13, "Closer", "CL"},
};

const ENUM_TEXT_ROW velocity_rows[] = {
    {0, "-", nullptr},      {1, "75-80", nullptr},  {2, "80-83", nullptr},   {3, "83-85", nullptr},
    {4, "84-86", nullptr},  {5, "85-87", nullptr},  {6, "86-88", nullptr},   {7, "87-89", nullptr},
    {8, "88-90", nullptr},  {9, "89-91", nullptr},  {10, "90-92", nullptr},  {11, "91-93", nullptr},
    {12, "92-94", nullptr}, {13, "93-95", nullptr}, {14, "94-96", nullptr},  {15, "95-97", nullptr},
    {16, "96-98", nullptr}, {17, "97-99", nullptr}, {18, "98-100", nullptr}, {19, "99-101", nullptr},
    {MAX, "100+", nullptr},
};

const ENUM_TEXT_ROW pitch_rows[] = {
    {1, "Fastball", nullptr},  {2, "Slider", nullptr},         {3, "Curveball", nullptr},
    {4, "Screwball", nullptr}, {5, "Forkball", nullptr},       {6, "Changeup", nullptr},
    {7, "Sinker", nullptr},    {8, "Splitter", nullptr},       {9, "Knuckleball", nullptr},
    {10, "Cutter", nullptr},   {11, "Circle Change", nullptr}, {12, "Knuckle Curve", nullptr},
};

const ENUM_TEXT_ROW quality_scale_rows[] = {
    {0, "Non-Existent", nullptr}, {1, "Poor", nullptr}, {2, "Fair", nullptr},
    {3, "Average", nullptr},      {4, "Good", nullptr}, {5, "Excellent", nullptr},
};

const ENUM_TEXT_ROW wind_direction_rows[] = {
    {0, "Out to Left", nullptr},   {1, "Out to Center", nullptr}, {2, "Out to Right", nullptr},
    {3, "Left to Right", nullptr}, {4, "In from Left", nullptr},  {5, "In from Center", nullptr},
    {6, "In from Right", nullptr}, {7, "Right to Left", nullptr},
};

const ENUM_TEXT_ROW split_rows[] = {
    {1, "Regular Season", nullptr},
    {2, "Versus Left", nullptr},
    {3, "Versus Right", nullptr},
    {4, "This Week", nullptr},
    {5, "Last Week", nullptr},
    {6, "January", nullptr},
    {7, "February", nullptr},
    {8, "March", nullptr},
    {9, "April", nullptr},
    {10, "May", nullptr},
    {11, "June", nullptr},
    {12, "July", nullptr},
    {13, "August", nullptr},
    {14, "September", nullptr},
    {15, "October", nullptr},
    {16, "November", nullptr},
    {17, "December", nullptr},
    {18, "All-Star Game", nullptr},
    {19, "Spring Training", nullptr},
    {20, "Exhibition", nullptr},
    {21, "Postseason", nullptr},
    {22, "Last Year", nullptr},
    {23, "2 Years Ago", nullptr},
    {24, "Career", nullptr},
    {25, "Home", nullptr},
    {26, "Road", nullptr},
    {27, "Grass", nullptr},
    {28, "Turf", nullptr},
    {29, "Day", nullptr},
    {30, "Night", nullptr},
    {31, "As Starter", nullptr},
    {32, "As Reliever / Substitution", nullptr},
    {33, "Pinch Hitting", nullptr},
    {34, "Close/Late", nullptr},
    {35, "Inning 1-3", nullptr},
    {36, "Inning 4-6", nullptr},
    {37, "Inning 7-9", nullptr},
    {38, "Extra Innings", nullptr},
    {39, "0 Outs", nullptr},
    {40, "1 Outs", nullptr},
    {41, "2 Outs", nullptr},
    {42, "Scoring Position", nullptr},
    {43, "Bases Empty", nullptr},
    {44, "Runner on 1st", nullptr},
    {45, "Runner on 2nd", nullptr},
    {46, "Runner on 3rd", nullptr},
    {47, "Runner on 1st & 2nd", nullptr},
    {48, "Runner on 1st & 3rd", nullptr},
    {49, "Runner on 2nd & 3rd", nullptr},
    {50, "Bases Loaded", nullptr},
    {51, "Two Strikes", nullptr},
    {52, "First Pitch", nullptr},
    {53, "Count 0-1", nullptr},
    {54, "Count 0-2", nullptr},
    {55, "Count 1-0", nullptr},
    {56, "Count 1-1", nullptr},
    {57, "Count 1-2", nullptr},
    {58, "Count 2-0", nullptr},
    {59, "Count 2-1", nullptr},
    {60, "Count 2-2", nullptr},
    {61, "Count 3-0", nullptr},
    {62, "Count 3-1", nullptr},
    {63, "Full Count", nullptr},
    {64, "Behind in Count", nullptr},
    {65, "Ahead in Count", nullptr},
    {66, "Batting Leadoff", nullptr},
    {67, "Batting 2nd", nullptr},
    {68, "Batting 3rd", nullptr},
    {69, "Batting 4th", nullptr},
    {70, "Batting 5th", nullptr},
    {71, "Batting 6th", nullptr},
    {72, "Batting 7th", nullptr},
    {73, "Batting 8th", nullptr},
    {74, "Batting 9th", nullptr},
};

const ENUM_TEXT_ROW stats_set_rows[] = {
    {0, "Basic", nullptr},
    {1, "Expanded", nullptr},
    {2, "Expanded 2", nullptr},
    {3, "Opponent", nullptr},
};

const ENUM_TEXT_ROW ethnicity_rows[] = {
    {0, "(Not set)", nullptr},   {1, "African", nullptr},   {2, "Asian", nullptr},
    {3, "East Indian", nullptr}, {4, "Caucasian", nullptr}, {5, "Hispanic", nullptr},
};

#define ROWS(rows) rows, int32_t(sizeof(rows) / sizeof(rows[0]))

const ENUM_TEXT_TABLE tables[] = {
    {"get_position_string", ENUM_BY_CODE, ROWS(position_rows), "-", "-", true,
     [](int32_t c, bool alt) { return get_position_string(c, !alt, true); }},
    {"get_position_abbreviation", ENUM_BY_CODE, ROWS(lineup_position_rows), "-", nullptr, false,
     [](int32_t c, bool) { return get_position_abbreviation(c); }},
    {"get_position_plural_string", ENUM_BY_CODE, ROWS(position_noun_rows), "", "", true,
     [](int32_t c, bool alt) { return get_position_plural_string(c, true, alt, -1); }},
    {"get_bats_string", ENUM_BY_CODE, ROWS(hand_rows), "-", "-", true,
     [](int32_t c, bool alt) { return get_bats_string(c, !alt); }},
    {"get_league_level_string", ENUM_BY_CODE, ROWS(league_level_rows), "All Levels", "All", true,
     [](int32_t c, bool alt) { return get_league_level_string(c, !alt); }},
    {"get_coach_type_string", ENUM_BY_CODE, ROWS(coach_type_rows), "-", "-", true,
     [](int32_t c, bool alt) { return get_coach_type_string(c, !alt); }},
    {"get_personnel_role_string", ENUM_BY_CODE, ROWS(personnel_role_rows), "-", "-", true,
     [](int32_t c, bool alt) { return get_personnel_role_string(c, !alt); }},
    {"get_manager_role_text", ENUM_BY_CODE, ROWS(manager_role_rows), nullptr, nullptr, true,
     [](int32_t c, bool alt) { return get_manager_role_text(c == 2 ? 2 : 0, c == 1, !alt); }},
    {"get_experience_string", ENUM_BY_BAND, ROWS(experience_rows), nullptr, nullptr, false,
     [](int32_t c, bool) { return get_experience_string(c); }},
    {"get_rating_word", ENUM_BY_BAND, ROWS(rating_word_rows), nullptr, nullptr, false,
     [](int32_t c, bool) { return get_rating_word(c); }},
    {"get_personality_string", ENUM_BY_CODE, ROWS(personality_rows), "-", nullptr, false,
     [](int32_t c, bool) { return get_personality_string(c); }},
    {"get_personality_level_string", ENUM_BY_BAND, ROWS(personality_level_rows), nullptr, nullptr, false,
     [](int32_t c, bool) { return get_personality_level_string(c); }},
    {"get_strategy_style_string", ENUM_BY_CODE, ROWS(strategy_style_rows), "-", nullptr, false,
     [](int32_t c, bool) { return get_strategy_style_string(c); }},
    {"get_hitting_philosophy_string", ENUM_BY_CODE, ROWS(hitting_philosophy_rows), "-", nullptr, false,
     [](int32_t c, bool) { return get_hitting_philosophy_string(c); }},
    {"get_pitching_philosophy_string", ENUM_BY_CODE, ROWS(pitching_philosophy_rows), "-", nullptr, false,
     [](int32_t c, bool) { return get_pitching_philosophy_string(c); }},
    {"get_scouting_preference_string", ENUM_BY_CODE, ROWS(scouting_preference_rows), "-", nullptr, false,
     [](int32_t c, bool) { return get_scouting_preference_string(c); }},
    {"get_training_focus_string", ENUM_BY_CODE, ROWS(training_focus_rows), "-", nullptr, false,
     [](int32_t c, bool) { return get_training_focus_string(c); }},
    {"get_trainer_focus_string", ENUM_BY_CODE, ROWS(trainer_focus_rows), "Unknown", nullptr, false,
     [](int32_t c, bool) { return get_trainer_focus_string(c); }},
    {"get_strategy_frequency_string", ENUM_BY_CODE, ROWS(strategy_frequency_rows), "-", nullptr, false,
     [](int32_t c, bool) { return get_strategy_frequency_string(c); }},
    {"get_pitcher_hook_string", ENUM_BY_BAND, ROWS(pitcher_hook_rows), nullptr, nullptr, false,
     [](int32_t c, bool) { return get_pitcher_hook_string(c); }},
    {"get_owner_patience_string", ENUM_BY_BAND, ROWS(owner_patience_rows), nullptr, nullptr, false,
     [](int32_t c, bool) { return get_owner_patience_string(c); }},
    {"get_owner_fiscal_string", ENUM_BY_BAND, ROWS(owner_fiscal_rows), nullptr, nullptr, false,
     [](int32_t c, bool) { return get_owner_fiscal_string(c); }},
    {"get_owner_involvement_string", ENUM_BY_CODE, ROWS(owner_involvement_rows), "-", nullptr, false,
     [](int32_t c, bool) { return get_owner_involvement_string(c); }},
    {"get_owner_priority_string", ENUM_BY_CODE, ROWS(owner_priority_rows), "-", nullptr, false,
     [](int32_t c, bool) { return get_owner_priority_string(c); }},
    {"get_owner_expectation_string", ENUM_BY_CODE, ROWS(owner_expectation_rows), "", nullptr, false,
     [](int32_t c, bool) { return get_owner_expectation_string(c); }},
    {"get_owner_goal_kind_string", ENUM_BY_CODE, ROWS(owner_goal_kind_rows), "-", nullptr, false,
     [](int32_t c, bool) { return get_owner_goal_kind_string(c); }},
    {"get_mood_string", ENUM_BY_BAND, ROWS(mood_rows), nullptr, nullptr, false,
     [](int32_t c, bool) { return get_mood_string(c, false); }},
    {"get_team_stat_category_string", ENUM_BY_CODE, ROWS(team_stat_category_rows), "-", "-", true,
     [](int32_t c, bool alt) { return get_team_stat_category_string(c, !alt); }},
    {"get_acquire_goal_string", ENUM_BY_CODE, ROWS(acquire_goal_rows), "-", nullptr, false,
     [](int32_t c, bool) { return get_acquire_goal_string(c); }},
    {"get_team_mode_string", ENUM_BY_CODE, ROWS(team_mode_rows), "", nullptr, false,
     [](int32_t c, bool) { return get_team_mode_string(c); }},
    {"get_market_size_string", ENUM_BY_BAND, ROWS(market_size_rows), nullptr, nullptr, false,
     [](int32_t c, bool) { return get_market_size_string(c); }},
    {"get_fan_loyalty_string", ENUM_BY_CODE, ROWS(fan_loyalty_rows), "", nullptr, false,
     [](int32_t c, bool) { return get_fan_loyalty_string(c); }},
    {"get_popularity_string", ENUM_BY_CODE, ROWS(popularity_rows), " ", " ", true,
     [](int32_t c, bool alt) { return get_popularity_string(c, !alt); }},
    {"get_morale_string", ENUM_BY_BAND, ROWS(morale_rows), nullptr, nullptr, false,
     [](int32_t c, bool) { return get_morale_string(c); }},
    {"get_signability_string", ENUM_BY_CODE, ROWS(signability_rows), "", nullptr, false,
     [](int32_t c, bool) { return get_signability_string(c); }},
    {"get_clubhouse_type_string", ENUM_BY_CODE, ROWS(clubhouse_type_rows), "-", nullptr, false,
     [](int32_t c, bool) { return get_clubhouse_type_string(c); }},
    {"get_hitter_type_string", ENUM_BY_CODE, ROWS(hitter_type_rows), "-", nullptr, false,
     [](int32_t c, bool) { return get_hitter_type_string(c); }},
    {"get_groundball_flyball_string", ENUM_BY_BAND, ROWS(groundball_flyball_rows), nullptr, nullptr, true,
     [](int32_t c, bool alt) { return get_groundball_flyball_string(c, !alt); }},
    {"get_pitcher_role_string", ENUM_BY_CODE, ROWS(pitcher_role_rows), "-", "-", true,
     [](int32_t c, bool alt) { return get_pitcher_role_string(c, !alt); }},
    {"get_velocity_range_string", ENUM_BY_BAND, ROWS(velocity_rows), nullptr, nullptr, false,
     [](int32_t c, bool) { return get_velocity_range_string(c); }},
    {"get_pitch_name", ENUM_BY_CODE, ROWS(pitch_rows), "-", nullptr, false,
     [](int32_t c, bool) { return get_pitch_name(c, true); }},
    {"get_quality_scale_text", ENUM_BY_CODE, ROWS(quality_scale_rows), "", nullptr, false,
     [](int32_t c, bool) { return get_quality_scale_text(c); }},
    {"get_wind_direction_string", ENUM_BY_CODE, ROWS(wind_direction_rows), "", nullptr, false,
     [](int32_t c, bool) { return get_wind_direction_string(c, true); }},
    {"get_split_string", ENUM_BY_CODE, ROWS(split_rows), "Overall", nullptr, false,
     [](int32_t c, bool) { return get_split_string(c); }},
    {"get_stats_set_name", ENUM_BY_CODE, ROWS(stats_set_rows), "#ERROR - No text found for set!", nullptr,
     false, [](int32_t c, bool) { return get_stats_set_name(c); }},
    {"get_ethnicity_string", ENUM_BY_CODE, ROWS(ethnicity_rows), "", nullptr, false,
     [](int32_t c, bool) { return UTILITY_FUNCTIONS::get_ethnicity_string(c); }},
};

#undef ROWS

} // namespace

const ENUM_TEXT_TABLE* get_enum_text_tables(int32_t& count) {
    count = int32_t(sizeof(tables) / sizeof(tables[0]));
    return tables;
}

const ENUM_TEXT_TABLE* find_enum_text_table(const char* name) {
    for (const ENUM_TEXT_TABLE& table : tables)
        if (std::strcmp(table.name, name) == 0) return &table;
    return nullptr;
}

const char* enum_table_text(const ENUM_TEXT_TABLE& table, int32_t code, bool alt_form) {
    const ENUM_TEXT_ROW* found = nullptr;
    for (int32_t i = 0; i < table.count && !found; i++) {
        const ENUM_TEXT_ROW& row = table.rows[i];
        if (table.kind == ENUM_BY_CODE ? row.code == code : code <= row.code) found = &row;
    }
    if (!found) return alt_form && table.alt_other ? table.alt_other : table.other;
    if (!alt_form) return found->text;
    return found->alt ? found->alt : table.alt_other;
}
