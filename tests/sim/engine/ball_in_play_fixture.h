#pragma once
// A game stopped at a ball in play: the fixture game started, the batted ball and the runners
// set by hand, and the engine's tuning percentages pushed to their ends so that a chance test
// always or never succeeds whatever the generator draws.
#include <initializer_list>
#include <utility>

#include "engine_fixture.h"
#include "play_scene.h"

namespace zb_test {

// Every tuning value at its default for the test's life, but those given here.
struct TUNED : TUNING_GUARD {
    explicit TUNED(std::initializer_list<std::pair<ENGINE_TUNING, int32_t>> values = {}) {
        for (const auto& [which, value] : values)
            set(which, value);
    }
};

// A chance test with this tuning always succeeds for any value of at least 1.
constexpr int32_t ALWAYS = 10000000;
constexpr int32_t NEVER = 0;

// The batted ball of the play.
struct BALL {
    int32_t outcome = PA_GROUND_OUT;
    int32_t fielder = 6;
    int32_t type = 0;     // 0 ground ball, 1 line drive, 2 fly ball, 3 pop-up
    int32_t strength = 1; // 0 soft, 1 medium, 2 hard
    int32_t zone = 3;
    int32_t depth = 0;
    int32_t reach = 1;
    int32_t area = 5;
    int32_t infield_depth = 2;
    int32_t location = 50; // in the outfield
};

class BALL_IN_PLAY : public ENGINE_FIXTURE {
public:
    GAME* g = nullptr;

    // Near seeds give near draws: the generator starts from the seed spread over its range.
    explicit BALL_IN_PLAY(uint32_t seed = 1) : ENGINE_FIXTURE(seed) {
        g = &start_game();
        qelm_srand(seed * 2654435761u);
    }

    // Runners by base (0 first .. 2 third) taken from the batting side's line-up after the batter.
    void runners(bool first, bool second, bool third) {
        PLAYER** on[3] = {&g->runner_on_first, &g->runner_on_second, &g->runner_on_third};
        const bool wanted[3] = {first, second, third};
        for (int32_t base = 0; base < 3; ++base)
            *on[base] = wanted[base] ? lineup_player(g->half, 1 + base) : nullptr;
    }
    void ball(const BALL& b) {
        g->pa_outcome = b.outcome;
        g->fielder = b.fielder;
        g->batted_ball_type = b.type;
        g->batted_ball_strength = b.strength;
        g->field_zone = b.zone;
        g->ball_depth = b.depth;
        g->fielding_reach = b.reach;
        g->infield_area = b.area;
        g->infield_depth = b.infield_depth;
        g->hit_location = b.location;
        g->retrieving_outfielder = b.fielder >= 7 ? b.fielder : 0;
    }
    // Who is on the bases, as three flags read 1st, 2nd, 3rd.
    std::string bases() const {
        return std::string(g->runner_on_first ? "1" : "-") + (g->runner_on_second ? "2" : "-") +
               (g->runner_on_third ? "3" : "-");
    }
    BASIC_FIELDING_STATS& fielding(int32_t position) {
        return *g->fielder_at(position)->game_state().season_fielding;
    }
    int32_t putouts() {
        int32_t sum = 0;
        for (int32_t p = 1; p <= 9; ++p)
            sum += fielding(p).po;
        return sum;
    }
};

} // namespace zb_test
