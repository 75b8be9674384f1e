#pragma once
// The game-wide settings of a world that the settings pages offer, with their defaults, in the
// order they are declared (the world file stores them in an order of its own). Codes that the
// settings pages show as choices are noted beside each; the world only keeps them.
#include <cstdint>

#include "calendar_date.h"
#include "qelm_string.h"

struct WORLD_SETTINGS {
    uint8_t acting_as_notice_shown = 0; // the one-time title-bar notice on acting as another manager
    double batter_dev_speed = 1.0;
    double batter_aging_speed = 1.0;
    double pitcher_dev_speed = 1.0;
    double pitcher_aging_speed = 1.0;
    uint8_t use_coaches = 1;       // "Use Complete Coaching System"
    uint8_t owner_goals = 1;       // "Enable Owner Goals"
    int32_t report_history = 0;    // 0 one report per season, 1 all, 2 none
    int32_t scouting_updates = 1;  // 0 monthly, 1 bi-monthly, 2 season start and end
    uint8_t retired_reports = 0;   // keep the reports of retired players
    uint8_t injuries = 1;          // "Enable Injuries"
    uint8_t delayed_diagnosis = 1; // 0 never, 1 occasionally
    int32_t injury_frequency = 0;  // -2 very low .. 2 very high
    int32_t suspension_frequency = 0;
    int32_t trading_preference = 0; // -2 heavily favour veterans .. 2 heavily favour prospects
    int32_t trading_difficulty = 0; // -2 very easy .. 2 very hard
    int32_t reserved = 0;
    int32_t fatigue = 2; // 0 none .. 3 high
    uint8_t development_off = 0;
    uint8_t draft_eligible_development_off = 0;
    // Display-scale codes: 0 none, 1 "1 to 5", 2 "1 to 10", 3 "2 to 8", 4 "1 to 20", 5 "20 to 80",
    // 6 "1 to 100".
    uint8_t actual_ratings_scale = 4;
    uint8_t potential_ratings_scale = 4;
    uint8_t fixed_scale = 2; // always 2 after reading
    uint8_t other_ratings_scale = 4;
    // 0 all leagues, 4 all major leagues, 1 human leagues, 2 human organisations, 3 human teams, 5 none.
    uint8_t box_scores_kept = 4;
    uint8_t game_logs_kept = 4;
    uint8_t auto_save = 1; // 1 yearly, 2 monthly, 3 weekly, 4 daily
    uint8_t import_flag = 0;
    uint8_t personality = 1;
    uint8_t delete_never_majors = 0;
    uint8_t traditional_lineups = 1;      // 0: sabermetric, splits favoured
    uint8_t overall_rating_display = 0;   // 0 stars, 1 values 20 to 80, 2 none
    uint8_t potential_rating_display = 0; // the same codes
    int16_t playing_time_thresholds[4] = {250, 50, 25, 10};
    uint8_t historical_option = 1;
    uint8_t morale = 1;
    uint8_t preseason_predictions = 0; // automatic or on demand
    int32_t player_pictures = 2;       // 2 all players, 1 major league players only, 0 none
    int32_t picture_creation = 0;      // 1 upon player creation, 0 on demand
    int32_t picture_update = 1;        // 2 each 1 January, 1 always when needed
    int32_t coach_pictures = 1;
    int32_t picture_colour_mode = 0;     // 0 normal, 1 black and white, 2 sepia
    int32_t picture_background_mode = 1; // 1 none, 2 all pictures
    CALENDAR_DATE spare_dates[2];
    // Monthly CSV, Access and MySQL dumps, yearly ones, and the yearly report archive.
    uint8_t data_dumps[7] = {};
    uint8_t setup_flag = 0;
    uint8_t ratings_above_maximum = 1;
    uint8_t overall_by_all_players = 0;
    uint8_t overall_by_evaluation = 0;
    uint8_t news_logs_kept = 0; // 0 none, 1 last 2 years, 2 last 10 years, 3 all
    uint8_t injury_logs_kept = 0;
    uint8_t transaction_logs_kept = 0;
    uint8_t replays_kept = 3;               // the box-score codes
    int16_t scouting_accuracy = 0;          // -2 very low .. 2 very high, 3 exact
    uint8_t talent_change_randomness = 100; // 1 .. 200
    uint8_t top_prospects_dynamic = 0;
    uint8_t suspensions = 1;
    uint8_t hidden_injury_rating = 0;
    int32_t ftp_mode = 0; // 0 default, 1 active, 2 passive
    uint8_t html_download = 0;
    int32_t world_minor_version = 0;
    uint8_t batch_steps[10] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    int32_t batch_counts[2] = {3, 3};
    int32_t broadcast_interval = 60; // seconds, 10 .. 600
    uint8_t broadcast_box_scores = 1;
    uint8_t broadcast_game_logs = 0;
    uint8_t broadcast_active = 0;
    int32_t after_import_mode = 0; // keep, delete or rename team export files
    QELM_STRING broadcast_folder;
};

// How the world presents itself to the online-league service; set by the commissioner.
struct WORLD_ONLINE_IDENTITY {
    QELM_STRING league_name;
    QELM_STRING league_logo;
    QELM_STRING league_link;
    QELM_STRING league_export_deadlines;
    QELM_STRING league_description;
    uint8_t openforgmrequests = 0;
    int16_t simulations_per_week = 0;
    int16_t game_days_per_simulation = 0;
    int16_t league_format = 0;
    int16_t players_kind = 0;
    // Sent as the request parameters "v1" and "v2".
    QELM_STRING credentials[2];
    QELM_STRING service_file_name;
    QELM_STRING service_file_address;
};

// One score-ticker entry: the club's name, a colon and what happened, with the score then.
class SCORE_UPDATE {
public:
    QELM_STRING text;
    int16_t score[2] = {}; // by side: 0 visitors, 1 home
    int16_t batting_side = 0;
    int32_t away_team_id = 0;
    int32_t home_team_id = 0;
    int32_t game_value = 0;
    int16_t inning = 0;
    uint8_t scoring_play = 0;
};
