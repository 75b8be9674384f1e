#pragma once
// The situation of a game: the batter, pitcher and runners, the count and outs, the half, the
// batting slots, the pitchers of record, the league and park, the running totals of the half
// inning, the league baseline and the rates and rating copies of the plate appearance.
#include <cstdint>
#include <memory>
#include <string>

#include "batting_stats.h"
#include "pitch.h"
#include "pitching_stats.h"
#include "rating_rates.h"

class PLAYER;
class LEAGUE;
class PARK;

// The league's baseline of a game, computed when it starts.
struct LEAGUE_BASELINE {
    double league_babip = 0, league_hits = 0, league_doubles = 0, league_triples = 0, league_home_runs = 0,
           league_walks = 0, league_strikeouts = 0, league_hit_by_pitch = 0, league_at_bats = 0,
           league_plate_appearances = 0;
};

struct GAME_SITUATION {
    PLAYER* pitcher = nullptr;
    PLAYER* batter = nullptr;
    PLAYER* runner_on_first = nullptr;
    PLAYER* runner_on_second = nullptr;
    PLAYER* runner_on_third = nullptr;
    PLAYER* runners_at_pa_start[3] = {};
    PLAYER* potential_winner = nullptr;
    PLAYER* potential_loser = nullptr;
    PLAYER* pending_substitute = nullptr;
    PLAYER* save_pitcher = nullptr;
    PLAYER* player_of_the_game = nullptr;
    PLAYER* no_jump_runner = nullptr;
    PLAYER* last_removed_player = nullptr;
    LEAGUE* league = nullptr;
    PARK* park = nullptr;
    std::unique_ptr<PITCH> current_pitch; // until processed, then moved into `pitches`
    PITCH* last_pitch = nullptr;
    double park_doubles_factor = 1, park_triples_factor = 1;
    int16_t outs_at_pa_start = 0;
    int16_t display_value = 0;
    int16_t ball_start[2] = {}, home_plate_point[2] = {};
    int16_t ball_x = 0, ball_y = 0;
    std::string double_play_text[2];
    std::string fielding_chain_text[2];
    std::string game_notes;
    std::string spare_text;
    std::string recap_text;
    int16_t half = 0;          // the batting side: 0 visitors, 1 home team
    int16_t fielding_side = 1; // always 1 - half
    int16_t pitcher_slot[2] = {-1, -1};
    int16_t outs = 0;
    int16_t batting_slot[2] = {};
    int16_t balls = 0, strikes = 0;
    int16_t count_at_pa_start[2] = {}; // balls, strikes
    int16_t hits_at_pa_start[2] = {}, errors_at_pa_start[2] = {};
    int16_t leading_side = 2; // 0 visitors, 1 home team, 2 tied
    int16_t left_on_base[2] = {}, substitution_count[2] = {};
    int16_t pitchers_in_roster[2] = {};
    int16_t half_inning_runs = 0, half_inning_hits = 0, half_inning_errors = 0, half_inning_left_on_base = 0;
    uint8_t no_pbp = 0;
    uint8_t caller_tag = 0;
    double league_babip_base = 0.3;
    double injury_factor = 0.9;
    double extra_factor = 0;
    int32_t lineup_scores[2][2] = {};
    int32_t attendance = 0;
    int32_t attendance_class = 4;
    int32_t night_game = 0;
    int32_t last_hit_sound = 0, last_hit_volume = 0;
    int32_t pa_outcome = -1;
    int32_t pitch_result = -1;
    int32_t stats_detail_level = 0;
    int32_t side_totals[2][10] = {};
    uint8_t batter_bats_left = 0;

    LEAGUE_BASELINE league_block;
    BATTING_RATES batter_rates;
    PITCHING_RATES pitcher_rates;
    SHORT_BATTING_STATS pa_record;
    BATTING_RATINGS batter_rating_block;
    PITCHING_RATINGS pitcher_rating_block;
    BASIC_BATTING_STATS batting_line;
    BASIC_PITCHING_STATS pitching_line;
};
