#pragma once
// GAME: the whole state of one baseball game while it is played, from the line-ups to the last
// out. Its fields are grouped by concern in the GAME_* records it is built from (links and
// lists, settings, conditions, the situation, the play); the operations here play it pitch by
// pitch. Per-side arrays are indexed 0 visitors (bat in the top half), 1 home team.
#include <cstdint>

#include "data_device.h"
#include "game_conditions.h"
#include "game_links.h"
#include "game_options.h"
#include "game_play_state.h"
#include "game_settings.h"
#include "game_situation.h"

class PLAYER;
class SCHEDULED_GAME;
class TEAM;

// Plate-appearance outcome codes (the game's `pa_outcome`) are PLATE_APPEARANCE_RESULT of
// batting_stats.h: 1 strikeout .. 11 catcher's interference.

class GAME : public DATA_DEVICE_CLIENT,
             public GAME_LINKS,
             public GAME_SETTINGS,
             public GAME_CONDITIONS,
             public GAME_SITUATION,
             public GAME_PLAY_STATE {
public:
    GAME(SCHEDULED_GAME& game, GAME_OPTIONS& game_options);
    ~GAME() override;
    GAME(const GAME&) = delete;
    GAME& operator=(const GAME&) = delete;

    // The game stream of a suspended game belongs to the game files; not yet kept.
    bool get_from_data_device(DATA_DEVICE&) override { return false; }
    bool put_to_data_device(DATA_DEVICE&) override { return false; }

    // ---- The situation (game_situation_queries.cpp): pure reads ----
    bool bases_empty() const;
    bool bases_loaded() const;
    int32_t count_runners() const;
    int32_t get_inning() const;
    int32_t runs(int32_t side) const;
    bool is_trailing_by(int32_t side, int32_t n) const;
    bool is_close(int32_t n) const;
    bool margin_at_least(int32_t n) const;
    bool is_walk_off_situation() const;
    bool is_game_over() const;
    PLAYER* fielder_at(int32_t position) const;
    PLAYER* fielder_of_play() const;
    // The fielding side's first pitcher of the game.
    bool is_first_pitcher(const PLAYER* player) const;
    int32_t pitchers_used(int32_t side) const;
    void mark_participants_introduced();

    // ---- Building, starting and finishing (game_driver.cpp) ----
    bool setup();
    void prepare_players();
    void start();
    void compute_league_baselines();
    void finish();

    // ---- The step (game_step.cpp) ----
    bool step(int32_t phase);
    void introduce_participants();
    void introduce_participants_in_log();
    void credit_win_probability();

    // ---- The plate-appearance outcome (pa_outcome.cpp) ----
    int32_t draw_plate_appearance_outcome();
    void clear_pitches();
    void adjust_pitcher_condition(PITCHING_RATINGS& block);
    void adjust_batter_condition(BATTING_RATINGS& block);
    // Sets `batter_rates` and `pitcher_rates` from the copied rating blocks (step 5 of the draw);
    // a harness may replace them through `rates_override`.
    void derive_pa_rates();

    // ---- The pitch (pitch_model.cpp) ----
    int32_t draw_pitch();
    void set_pitch_location(int32_t location_class);

    // ---- Processing the pitch and the runs (process_pitch.cpp, game_runs.cpp) ----
    bool process_pitch();
    void count_pitch();
    int32_t game_minutes() const;
    int32_t compute_daylight() const;
    void add_unearned_bases(int32_t n);
    void settle_unearned_runs(int32_t bases);
    void score_runs();
    void update_lead();
    void rotate_play_records();
    // Fills the plate-appearance row and the one-play lines of the outcome just completed and
    // credits them to the batter and the pitcher (pa_credit.cpp).
    void credit_plate_appearance();

    // ---- Next batter and the half-inning change (next_batter.cpp) ----
    void next_batter();
    void end_half_inning();
    void check_game_over();
    // The state a batter takes when he comes up.
    void set_new_batter_state(PLAYER& player);
    void set_batter_side();

    // A fault inside the game: shown when watched, else logged and counted (engine_reports.h).
    void report_fault(const char* text) const;

    // Replaces step 5 of the outcome draw (the rates from the ratings) when set: a harness
    // measuring the engine alone hands every plate appearance fixed rates.
    struct RATES_OVERRIDE {
        bool active = false;
        BATTING_RATES batting;
        PITCHING_RATES pitching;
    } rates_override;
};

// (2 x speed + base running) / 3, rounded.
int32_t running_score(const PLAYER& player);
// 1000 + 1000 x (100 - rating) / 100, rounded; a result at or below 0 becomes 1.
int32_t time_from_rating(int32_t rating);
// round(min(pitch-count factor, 4) x readiness), then the heat or cold factor of the day.
int32_t game_pitch_limit(double pitch_count_factor, double readiness, int32_t temperature);
