#pragma once
// A started fixture game set to one moment of play: the half, inning, score, outs and the
// runners (players of the batting side's line-up from the sixth slot on), with the batter and
// the pitcher of that half.
#include <algorithm>
#include <iterator>

#include "engine_fixture.h"
#include "engine_tuning.h"
#include "random.h"

namespace zb_test {

struct PLAY_SCENE {
    int32_t half = 0, inning = 1, outs = 0;
    int32_t runs[2] = {};
    bool on[3] = {};
    uint32_t seed = 1;
};

inline GAME& set_scene(ENGINE_FIXTURE& fixture, const PLAY_SCENE& scene) {
    GAME& game = fixture.game ? *fixture.game : fixture.start_game();
    game.half = int16_t(scene.half);
    game.fielding_side = int16_t(1 - scene.half);
    fixture.scheduled.innings = uint8_t(scene.inning);
    fixture.scheduled.runs[0] = uint8_t(scene.runs[0]);
    fixture.scheduled.runs[1] = uint8_t(scene.runs[1]);
    game.outs = int16_t(scene.outs);
    game.batter = fixture.lineup_player(scene.half, 0);
    game.pitcher = game.fielder_at(1);
    PLAYER** bases[3] = {&game.runner_on_first, &game.runner_on_second, &game.runner_on_third};
    for (int32_t i = 0; i < 3; ++i)
        *bases[i] = scene.on[i] ? fixture.lineup_player(scene.half, 5 + i) : nullptr;
    for (PLAYER* runner : {game.runner_on_first, game.runner_on_second, game.runner_on_third, game.batter})
        if (runner) {
            runner->game_state().responsible_pitcher = game.pitcher;
            runner->game_state().unearned_bases = 0;
            runner->game_state().reached_on_error = 0;
        }
    game.runs_on_play.clear();
    game.balls = game.strikes = 0;
    // Near seeds give near first draws; spread them so that each scene draws afresh.
    qelm_srand(scene.seed * 2654435761u);
    return game;
}

// The pitch being processed, with its result and the row of its location.
inline PITCH& set_pitch(GAME& game, int32_t result, int32_t row = 4) {
    game.current_pitch = std::make_unique<PITCH>();
    game.current_pitch->result = result;
    game.current_pitch->row = row;
    return *game.current_pitch;
}

// Every engine setting at its default for the life of the guard, to be changed one by one;
// the values before are put back after.
class TUNING_GUARD {
public:
    TUNING_GUARD() {
        std::copy(std::begin(engine_tuning.values), std::end(engine_tuning.values), saved_);
        engine_tuning.set_defaults();
    }
    ~TUNING_GUARD() { std::copy(std::begin(saved_), std::end(saved_), engine_tuning.values); }
    TUNING_GUARD(const TUNING_GUARD&) = delete;
    TUNING_GUARD& operator=(const TUNING_GUARD&) = delete;
    void set(ENGINE_TUNING which, int32_t value) { engine_tuning.values[which] = value; }

private:
    int32_t saved_[ENGINE_TUNING_COUNT];
};

// True when a line of the game log holds the text.
inline bool log_has(const GAME& game, const std::string& text) {
    for (const std::string& line : game.game_log_lines)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

} // namespace zb_test
