// zbtool game-file: plays a scheduled game of a saved game until rain suspends it in a chosen
// inning, writes the suspended game's file, reads it back into a new game and shows that the
// two states are the same, then plays the game to its end and prints the box. It checks the
// suspended game's file the way a season would use it.
#include <cstdio>
#include <string>

#include "database.h"
#include "game.h"
#include "game_driver.h"
#include "player.h"
#include "random.h"
#include "scheduled_game.h"
#include "team.h"
#include "world.h"
#include "zbtool.h"
#include "zbtool_text_game.h"

namespace {

const char* const usage_text =
    "GAME.lg --game ID --suspend-inning N [--seed S]: play the scheduled game until "
    "rain suspends it in inning N, write and read back its game file, compare, and "
    "play it to its end";

std::string player_name(const PLAYER* player) {
    return player ? std::to_string(player->id) + " " + player->get_name() : "-";
}

// What must survive the file: the situation, the weather and every player's line of the game.
std::string describe_game(GAME& game) {
    const SCHEDULED_GAME& scheduled = *game.scheduled_game;
    std::string out;
    char line[256];
    std::snprintf(line, sizeof line, "inning %d %s, outs %d, count %d-%d, score %d-%d\n", scheduled.innings,
                  game.half ? "bottom" : "top", game.outs, game.balls, game.strikes, scheduled.runs[0],
                  scheduled.runs[1]);
    out += line;
    out += "batter " + player_name(game.batter) + ", pitcher " + player_name(game.pitcher) + "\n";
    out += "runners " + player_name(game.runner_on_first) + " / " + player_name(game.runner_on_second) +
           " / " + player_name(game.runner_on_third) + "\n";
    std::snprintf(line, sizeof line, "weather %d, %d degrees, wind %d from %d, delay %d minutes\n",
                  game.weather, game.temperature, game.wind_speed, game.wind_direction, game.delay_minutes);
    out += line;
    for (int32_t side = 0; side < 2; ++side) {
        for (PLAYER* player : game.teams[side]->game.game_roster) {
            if (!player->has_game_state()) continue;
            const PLAYER_GAME_STATE& state = player->game_state();
            if (const BASIC_BATTING_STATS* b = state.game_batting_line) {
                std::snprintf(line, sizeof line, "  %s: pa %d ab %d h %d r %d rbi %d bb %d k %d hr %d\n",
                              player_name(player).c_str(), b->pa, b->ab, b->h, b->r, b->rbi, b->bb, b->k,
                              b->hr);
                out += line;
            }
            if (const BASIC_PITCHING_STATS* p = state.game_pitching_line) {
                std::snprintf(line, sizeof line, "  %s: ip %d.%d bf %d ha %d r %d er %d bb %d k %d\n",
                              player_name(player).c_str(), p->ip, p->ipf, p->bf, p->ha, p->r, p->er, p->bb,
                              p->k);
                out += line;
            }
        }
    }
    return out;
}

// Plate appearances the batters were credited with against the batters the pitchers faced.
void plate_appearance_totals(GAME& game, int32_t& batting, int32_t& faced) {
    batting = faced = 0;
    for (int32_t side = 0; side < 2; ++side)
        for (PLAYER* player : game.teams[side]->game.game_roster) {
            if (!player->has_game_state()) continue;
            if (const BASIC_BATTING_STATS* b = player->game_state().game_batting_line) batting += b->pa;
            if (const BASIC_PITCHING_STATS* p = player->game_state().game_pitching_line) faced += p->bf;
        }
}

void print_box(GAME& game) {
    const SCHEDULED_GAME& scheduled = *game.scheduled_game;
    for (int32_t side = 0; side < 2; ++side) {
        std::printf("%-4s", game.teams[side]->abbr.c_str());
        for (int32_t inning = 1; inning <= scheduled.innings && inning < SCHEDULED_GAME_INNING_SLOTS;
             ++inning)
            std::printf(" %d", scheduled.inning_runs[side][inning]);
        std::printf("  R %d H %d E %d\n", scheduled.runs[side], scheduled.hits[side], scheduled.errors[side]);
    }
}

int run_game_file(int argc, char** argv) {
    ZBTOOL_ARGUMENTS arguments;
    if (!zbtool_parse(argc, argv, {{"--game", true}, {"--suspend-inning", true}, {"--seed", true}}, 1, 1,
                      arguments))
        return 2;
    long long game_id = 0, inning = 0, seed = 1;
    if (!zbtool_number(arguments.value("--game"), 1, 100000000, game_id) ||
        !zbtool_number(arguments.value("--suspend-inning"), 1, 39, inning) ||
        (arguments.value("--seed") && !zbtool_number(arguments.value("--seed"), 0, 4294967295LL, seed))) {
        std::fprintf(stderr, "zbtool game-file: --game and --suspend-inning need whole numbers\n");
        return 2;
    }
    int exit_code = 0;
    std::unique_ptr<DATABASE> database =
        zbtool_open_game_for_texts("game-file", arguments.words[0], exit_code);
    if (!database) return exit_code;
    const auto done = [&](int code) {
        zbtool_close_game_for_texts(database);
        return code;
    };
    auto* scheduled =
        database->world ? database->world->schedule.get_as<SCHEDULED_GAME>(int32_t(game_id - 1)) : nullptr;
    if (!scheduled || scheduled->game_id != game_id || scheduled->played || scheduled->deleted) {
        std::fprintf(stderr, "zbtool game-file: no unplayed game %lld\n", game_id);
        return done(1);
    }
    qelm_srand(uint32_t(seed));
    GAME_OPTIONS options;
    fill_game_options(*scheduled, options);
    std::string before;
    {
        GAME game(*scheduled, options);
        if (!game.setup()) {
            std::fprintf(stderr, "zbtool game-file: the game could not be set up\n");
            return done(1);
        }
        game.start();
        game.force_suspension_inning = int32_t(inning);
        if (play_to_end(game)) {
            std::fprintf(stderr, "zbtool game-file: the game ended before inning %lld\n", inning);
            game.finish();
            return done(1);
        }
        before = describe_game(game);
        if (!game.suspend_and_save()) {
            std::printf("the game file could not be written: the game is played to its end\n");
            play_out(game);
            return done(1);
        }
    }
    std::printf("game_%lld.gam written; before the write:\n%s", game_id, before.c_str());
    GAME resumed(*scheduled, options);
    if (!resumed.load_suspended_game()) {
        std::fprintf(stderr, "zbtool game-file: the game file could not be read back\n");
        return done(1);
    }
    const std::string after = describe_game(resumed);
    std::printf("after the read:\n%s", after.c_str());
    const bool same = after == before;
    std::printf("states %s\n", same ? "equal" : "DIFFER");
    resumed.auto_play = options.auto_play = 1;
    while (!resumed.game_over)
        resumed.step(0);
    // Every plate appearance is credited once: to a batter and to the pitcher who faced him.
    int32_t batting = 0, faced = 0;
    plate_appearance_totals(resumed, batting, faced);
    resumed.finish();
    print_box(resumed);
    std::printf("plate appearances %d, batters faced %d\n", batting, faced);
    return done(same && batting == faced ? 0 : 1);
}

const bool game_file_registered = zbtool_register({"game-file", usage_text, run_game_file});

} // namespace
