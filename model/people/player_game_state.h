#pragma once
// PLAYER_GAME_STATE: what a player carries while a game is played: his lines of this game and
// the season records the game credits, the game's counters and play flags the engine reads
// about him. All of it is zero outside a game; a player gets the block when a game prepares
// him and loses its contents when the game is finished.
#include <cstdint>
#include <memory>
#include <vector>

class PLAYER;
class BASIC_BATTING_STATS;
class BASIC_PITCHING_STATS;
class BASIC_FIELDING_STATS;
class SHORT_BATTING_STATS;
class INDIVIDUAL_BATTING_STATS;

struct PLAYER_GAME_STATE {
    // The pitcher charged if he scores as a runner (the pitcher he came up against).
    PLAYER* responsible_pitcher = nullptr;
    // The pitcher he faces now as a batter; picks the split a batting event is credited to.
    PLAYER* opposing_pitcher = nullptr;
    int32_t own_team_id = 0, opponent_team_id = 0;
    // Defensive ratings at positions 1..9 with experience (and without), this game's view.
    int16_t position_ratings[10] = {}, position_ratings_alt[10] = {};
    int16_t pitches_thrown = 0, strikes_thrown = 0, pitch_limit = 0;
    uint8_t status = 0, role_class = 0, tired = 0;
    double readiness = 100, fatigue_value = 0;
    // Penalties in percent that the condition adjustments of a plate appearance take off.
    int32_t condition_penalty = 0, injury_penalty = 0;
    // The stuff of his pitches for today's game, set when he enters as a pitcher.
    int32_t repertoire_stuff = 0;
    uint8_t warmed_up = 1;

    // Lines of this game and the season records it credits (owned by his statistics lists).
    BASIC_BATTING_STATS* game_batting_line = nullptr;
    BASIC_BATTING_STATS* season_batting = nullptr;
    BASIC_BATTING_STATS* vs_left_batting = nullptr;
    BASIC_BATTING_STATS* vs_right_batting = nullptr;
    BASIC_PITCHING_STATS* game_pitching_line = nullptr;
    BASIC_PITCHING_STATS* season_pitching = nullptr;
    BASIC_PITCHING_STATS* vs_left_pitching = nullptr;
    BASIC_PITCHING_STATS* vs_right_pitching = nullptr;
    BASIC_FIELDING_STATS* season_fielding = nullptr;
    // This game's plate appearances (owned by his at-bat list when kept there, else by the game
    // block's `own_pa_rows`).
    std::vector<SHORT_BATTING_STATS*> plate_appearances;
    std::vector<SHORT_BATTING_STATS*> own_pa_rows;
    INDIVIDUAL_BATTING_STATS* last_individual_record = nullptr;

    uint8_t game_started = 0, has_played = 0;
    uint8_t position_history[10] = {};
    uint8_t fielded[10] = {}, fielded_started[10] = {};

    // Play-by-play introductions (pitcher, batter, fielder, runner) and the compact log's own.
    uint8_t introduced_pitcher = 0, introduced_batter = 0, introduced_fielder = 0, introduced_runner = 0;
    uint8_t logged_fielder = 0, logged_runner = 0, logged_batter = 0;
    uint8_t leader_ranks[10] = {};

    // Plate appearances against the pitcher now on the mound (0, 1, 2 or more).
    int32_t times_faced_pitcher = 0;
    // Runners on base when his plate appearance ended, and runners he left on base this game.
    int32_t runners_on_at_pa = 0, left_on_base = 0;
    int32_t inning_came_up = 0;
    int16_t unearned_bases = 0;
    uint8_t reached_on_error = 0, no_rbi = 0;
    uint8_t save_situation = 0, hold_situation = 0, blown_save_given = 0;

    // The end of the game's books: the tying run was on base, at bat or on deck when he came in
    // to pitch; his fielding line of this game (made by his first fielding credit); his score of
    // the game that picks the player of the game.
    uint8_t tying_run_near = 0;
    std::unique_ptr<BASIC_FIELDING_STATS> game_fielding_line;
    double game_score = 0;

    ~PLAYER_GAME_STATE();
    PLAYER_GAME_STATE() = default;
    PLAYER_GAME_STATE(const PLAYER_GAME_STATE&) = delete;
    PLAYER_GAME_STATE& operator=(const PLAYER_GAME_STATE&) = delete;
};
