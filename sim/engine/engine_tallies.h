#pragma once
// Counters the engine keeps across games for calibration and tuning: what the ball-in-play
// draws expected against what they gave, and a few strategy counts. Nothing in the engine
// reads them back; the tools print them.
#include <cstdint>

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
};

extern ENGINE_TALLIES engine_tallies;
