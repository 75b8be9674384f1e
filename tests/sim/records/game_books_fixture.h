#pragma once
// A started fixture game whose end the tests arrange by hand: the pitchers each side used and
// their lines, the final score, then the end of the game's books as the step runs them.
#include "engine_fixture.h"
#include "human_manager.h"
#include "pitching_stats.h"
#include "player_records.h"

namespace zb_test {

class BOOKS_FIXTURE : public ENGINE_FIXTURE {
public:
    GAME& game;

    BOOKS_FIXTURE() : game(start_game()) {}

    PLAYER& starter(int32_t side) { return *harness->team(side).game.game_fielders[1]; }
    // The side's reliever of the harness, or a position player sent to the mound (extra > 0).
    PLAYER& relief(int32_t side, int32_t extra = 0) {
        PLAYER& player = *harness->players()[size_t(side * 11 + (extra ? extra - 1 : 10))];
        game.enter_pitcher(player);
        return player;
    }
    BASIC_PITCHING_STATS& pitching(PLAYER& player) { return *player.game_state().game_pitching_line; }
    BASIC_BATTING_STATS& batting(PLAYER& player) { return *player.game_state().game_batting_line; }
    // A line of whole innings in which every batter made an out.
    void pitched(PLAYER& player, int32_t innings, int32_t outs = 0) {
        BASIC_PITCHING_STATS& line = pitching(player);
        line.ip = uint16_t(innings), line.ipf = uint8_t(outs);
        line.bf = uint16_t(3 * innings + outs);
    }
    void final_score(int32_t visitors, int32_t home) {
        scheduled.runs[0] = uint8_t(visitors);
        scheduled.runs[1] = uint8_t(home);
    }
    // The end of the game as the step routine runs it.
    void end_game() {
        game.game_over = 1;
        game.end_processed = 1;
        game.check_game_achievements();
        game.record_game_results();
    }
    // A human manager for the side's club; the game is managed by hand.
    HUMAN_MANAGER& human_manager(int32_t side) {
        auto* manager = new HUMAN_MANAGER();
        database.human_managers.add(manager);
        TEAM& team = harness->team(side);
        team.human_team = 1;
        team.human_id = database.human_managers.get_length();
        options.auto_play = 0;
        return *manager;
    }
    static std::vector<int32_t> achievement_ids(const HUMAN_MANAGER& manager) {
        std::vector<int32_t> ids;
        for (const auto& held : manager.achievements)
            ids.push_back(held->achievement_id);
        return ids;
    }
};

} // namespace zb_test
