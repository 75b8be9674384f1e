#pragma once
// Counters the engine keeps across games for calibration and tuning: what the ball-in-play
// draws expected against what they gave, and a few strategy counts. Nothing in the engine
// reads them back; the tools print them.
#include <cstdint>

#include "location_codes.h"
#include "location_tables.h"

struct ENGINE_TALLIES {
    // Sum of the in-play hit chances (per 100000), balls in play, and those that became hits.
    int64_t hit_chance_sum = 0, balls_in_play = 0, in_play_hits = 0;
    // Sums of the batter's adjusted and the pitcher's BABIP, each x 1000 and rounded.
    int64_t batter_babip_sum = 0, pitcher_babip_sum = 0;
    int64_t pitch_outs = 0;
    int64_t decision_codes_7_8 = 0;
    // Weather: games rained out before the first pitch, suspended and called.
    int64_t rained_out_games = 0, suspended_games = 0, called_games = 0;
    // In-game injuries: career-ending ones, by length (up to 14 days, up to 30, longer), by
    // situation (0..8) and by category (1..4).
    int64_t injuries_career_ending = 0, injuries_by_length[3] = {}, injuries_by_situation[9] = {},
            injuries_by_category[5] = {};
    // Outs in play in regular-season games: double and triple plays and ground outs.
    int64_t double_plays = 0, triple_plays = 0, ground_outs = 0;
    // Runners doubled off after a catch, by the base they were thrown out at (1..3), and home runs
    // with those inside the park.
    int64_t double_offs[4] = {};
    int64_t home_runs = 0, inside_the_park_home_runs = 0;
    // Misplays and running plays: errors by position of the fielder (fielding, throwing), errors
    // on fouls, wild pitches, passed balls, balks, pickoff outs and throws without a result, and
    // the bunts by how they ended (missed, fouled for strike three, in play).
    int64_t fielding_errors[10] = {}, throwing_errors[10] = {}, foul_errors = 0;
    int64_t wild_pitches = 0, passed_balls = 0, balks = 0, pickoff_outs = 0, idle_throws = 0;
    int64_t intentional_walks = 0, dropped_third_strikes = 0;
    int64_t ejections = 0, suspensions = 0;
    int64_t missed_bunts = 0, foul_bunt_strikeouts = 0, bunts_in_play = 0;

    // ---- What the game tools print of balls in play ----
    // Types drawn for each drawn outcome (4 ground-ball out .. 9 home run), type 0 ground ball,
    // 1 line drive, 2 fly ball, 3 pop-up.
    int64_t batted_ball_types[10][4] = {};
    // The spots drawn from each location row, before the batter's tendencies move them.
    int64_t location_row_draws[LOCATION_ROW_COUNT][LOCATION_COUNT] = {};
    // Double-play credits by the position that fielded the ball and the position credited.
    int64_t double_play_credits[10][10] = {};
    // The range value X the defence step read for the fielder of each ball in play, summed and
    // counted by his position, so that the tools show the scale the fielders play on.
    int64_t range_value_sums[10] = {}, range_value_counts[10] = {};
    // The defence step's range tests by the reach class they used (0..4): [0] outs that may
    // fall in, [1] hits that may be caught; how many were tested and how many changed.
    int64_t range_tests[2][5] = {}, range_changes[2][5] = {};
    // The per-at-bat home-run and strikeout rates and the per-plate-appearance walk rate the
    // outcome draw combined, summed over its draws: batter, pitcher and league baseline.
    double rate_sums[3][3] = {};
    int64_t rate_draws = 0;
};

extern ENGINE_TALLIES engine_tallies;
