// zbtool make-game: makes a new game folder with the default geography and, for tests and
// benchmarks, generated players: one seed always makes the same game.
#include <climits>
#include <cstdio>

#include "game_create.h"
#include "qelm_string.h"
#include "zbtool.h"

namespace {

int run_make_game(int argc, char** argv);

// Registered by hand: the command's name has a hyphen, which an identifier cannot carry.
const bool registered = zbtool_register(
    {"make-game",
     "GAME.lg [--players N] [--teams T] [--seed S]: make a new game folder with the default geography, "
     "N generated players (default 0) and T teams with their parks (default one for every 40 players) "
     "from seed S (default 1)",
     run_make_game});

int run_make_game(int argc, char** argv) {
    struct OPTION {
        const char* name;
        long long low, high;
        long long value;
    };
    OPTION options[] = {
        {"--players", 0, 1000000, 0}, {"--teams", 0, 10000, -1}, {"--seed", 0, UINT32_MAX, 1}};
    ZBTOOL_ARGUMENTS arguments;
    if (!zbtool_parse(argc, argv, {{"--players", true}, {"--teams", true}, {"--seed", true}}, 1, 1,
                      arguments))
        return 2;
    const char* path = arguments.words[0];
    for (OPTION& option : options) {
        const char* text = arguments.value(option.name);
        if (text && !zbtool_number(text, option.low, option.high, option.value)) {
            std::fprintf(stderr, "zbtool make-game: %s needs a number from %lld to %lld\n", option.name,
                         option.low, option.high);
            return 2;
        }
    }
    GAME_GENERATION generation;
    generation.players = int32_t(options[0].value);
    generation.teams = int32_t(options[1].value);
    generation.seed = uint32_t(options[2].value);
    QELM_STRING error;
    GAME_MADE made;
    bool ok;
    {
        ZBTOOL_GAME_SESSION session("make-game");
        ok = make_new_game(path, generation, error, &made);
    }
    if (!ok) {
        std::fprintf(stderr, "zbtool make-game: %s\n", error.c_str());
        return 1;
    }
    // Generated players include retired ones, which a roster count of the game leaves out.
    std::printf("made %s with %d players and %d teams; %d of the players are retired\n", path,
                generation.players, generated_team_count(generation), made.retired_players);
    return 0;
}

} // namespace
