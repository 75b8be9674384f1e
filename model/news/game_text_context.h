#pragma once
// What the text engine reads of a game in progress. The game engine fills one of these for the
// play it describes and passes it as the game subject (kind 1); the model never sees the engine's
// own record.
#include <cstdint>
#include <string>

class LEAGUE;
class PLAYER;
class TEAM;

struct GAME_TEXT_CONTEXT {
    uint8_t runs[2] = {}; // 0 the visitors, 1 the home team
    uint8_t inning = 1;
    int16_t batting_side = 0; // index of the team at bat (0 top, 1 bottom of the inning)
    int16_t fielding_side = 1;
    TEAM* teams[2] = {};
    PLAYER* pitcher = nullptr;
    PLAYER* batter = nullptr;
    PLAYER* runners[3] = {};   // first, second, third
    PLAYER* fielders[10] = {}; // by position 1..9; [0] unused
    std::string park_name;
    LEAGUE* league = nullptr;
    int32_t pitch_type = 0, pitch_h_zone = 0, pitch_v_zone = 0;
    uint8_t pitch_speed = 0;
    int32_t pitch_result = 0; // 0 ball, 1 swinging strike, 2 called strike, 3 foul, 4 in play
    int16_t balls = 0, strikes = 0, outs = 0;
    uint8_t batter_hits_left = 0;
    int32_t fielded_by = 0, second_fielder = 0, outfielder = 0;
    int32_t outcome = 0; // 9 a home run
    int32_t home_run_distance = 0;
    int32_t landing_spot = -1, ground_ball_zone = 0, fly_ball_direction = 0, fly_ball_depth = 0, grade = 0;
    int32_t play_difficulty = 0;
    std::string injury_event;
    PLAYER* player_of_the_game = nullptr;
    uint8_t series_sweep = 0;
    int32_t commentary_event = 0;
    uint8_t every_game_flag = 1;

    int32_t count_runners() const;
    PLAYER* get_fielder(int32_t position) const;
};

// The tables behind the game fields, for the fields and their tests.
int32_t pitch_description_category(int32_t pitch_type, int32_t speed);
// Vertical zone 0..7, horizontal 0..6; an empty text outside them.
std::string pitch_location_text(int32_t v_zone, int32_t h_zone, bool batter_hits_left);
// Depth 0..4, direction 0..6 (6 the right-field line); an empty text outside them.
std::string flyball_location_text(int32_t depth, int32_t direction, int32_t outcome);
std::string groundball_location_text(int32_t landing_spot, int32_t zone, int32_t grade);
void game_batter_position_text(const void* game, std::string& out);
