#pragma once
// The engine fixture with what the computer manager's tests need: bench players and relievers
// added to a club before the game starts, and a situation (inning, score, outs, count, runners)
// set in one call.
#include "engine_fixture.h"
#include "player.h"
#include "scheduled_game.h"
#include "team.h"

namespace zb_test {

class MANAGER_FIXTURE : public ENGINE_FIXTURE {
public:
    // Every player of the two clubs can field every position (plain players have no gloves).
    explicit MANAGER_FIXTURE(uint32_t seed = 1) : ENGINE_FIXTURE(seed) {
        for (PLAYER* player : harness->players())
            give_glove(*player);
    }

    static void give_glove(PLAYER& player) {
        FIELDING_RATINGS& f = player.true_fielding_ratings;
        f.infield_range = f.infield_arm = f.turn_doubleplay = f.outfield_range = f.outfield_arm = 100;
        f.catcher_arm = f.infield_error = f.outfield_error = 100;
        for (int32_t p = 1; p <= 9; ++p)
            player.fielding_experience[p] = 200;
    }

    // A plain player of the position (1 a pitcher) joins the club's active roster; call before
    // start_game. `role` is a reliever's bullpen role (0 none) and `usage` its usage option.
    PLAYER& add_player(int32_t side, int32_t position, int32_t role = 0, int32_t usage = 1) {
        PLAYER* player = make_plain_player(position, 100);
        player->position = uint8_t(position);
        give_glove(*player);
        database.add_player(player);
        TEAM& team = harness->team(side);
        player->team_id = team.team_id;
        team.add_to_active_roster(*player);
        if (role) {
            player->role = 12;
            PLAYER_STRATEGY& settings = *player->get_strategy(team.team_id);
            settings.primary_role() = uint8_t(role);
            settings.usage_option() = uint8_t(usage);
        }
        return *player;
    }

    // The starter of the side (the pitcher on the mound at the start).
    PLAYER* starter(int32_t side) { return harness->team(side).game.game_fielders[1]; }

    struct SITUATION {
        int32_t inning = 1, half = 0, outs = 0, balls = 0, strikes = 0, visitors = 0, home = 0;
        bool first = false, second = false, third = false;
    };
    // Sets the situation on the started game; runners are the batting side's slots 5, 6 and 7.
    void set(const SITUATION& s) {
        GAME& g = *game;
        scheduled.innings = uint8_t(s.inning);
        if (g.half != s.half) {
            g.half = int16_t(s.half);
            g.fielding_side = int16_t(1 - s.half);
            g.pitcher = harness->team(g.fielding_side).game.game_fielders[1];
            g.batter = lineup_player(g.half, g.batting_slot[g.half]);
        }
        g.outs = int16_t(s.outs);
        g.balls = int16_t(s.balls);
        g.strikes = int16_t(s.strikes);
        scheduled.runs[0] = uint8_t(s.visitors);
        scheduled.runs[1] = uint8_t(s.home);
        g.runner_on_first = s.first ? lineup_player(g.half, 5) : nullptr;
        g.runner_on_second = s.second ? lineup_player(g.half, 6) : nullptr;
        g.runner_on_third = s.third ? lineup_player(g.half, 7) : nullptr;
    }
};

} // namespace zb_test
