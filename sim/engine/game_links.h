#pragma once
// The links of a game in progress: the scheduled game it plays, its options and teams, the
// players who appeared, the pitches of the plate appearance and the runners scoring on a play,
// and the game's own lists. The game owns the pitches and the log lines, nothing else here.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "pitch.h"

class SCHEDULED_GAME;
class TEAM;
class PLAYER;
struct GAME_OPTIONS;

struct GAME_LINKS {
    SCHEDULED_GAME* scheduled_game = nullptr;
    GAME_OPTIONS* options = nullptr;
    uint8_t pre_game = 0;
    uint8_t end_processed = 0;
    TEAM* teams[2] = {};
    // Per side every player who played, in order of appearance.
    std::vector<PLAYER*> appeared[2];
    // Per side and batting-order slot, the players who batted there, in order.
    std::vector<PLAYER*> slot_players[2][9];
    // The pitches of the plate appearance in progress; emptied when it ends.
    std::vector<std::unique_ptr<PITCH>> pitches;
    // Runners who scored on the play being processed and are not yet in the score.
    std::vector<PLAYER*> runs_on_play;
    // Runners of this half inning who scored with unearned bases still to settle.
    std::vector<PLAYER*> unearned_runners;
    std::vector<std::string> game_log_lines;
    std::string injury_text;
    uint8_t record_details = 0;
    uint8_t stored_flag_a = 0;
    uint8_t third_runner_holds = 0;
    uint8_t resumed_suspended = 0;
};
