// zbtool make-game: makes a new game folder with the default geography and, for tests and
// benchmarks, generated players: one seed always makes the same game.
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "game_create.h"
#include "qelm_string.h"
#include "zbtool.h"

namespace {

constexpr const char* usage_line = "usage: zbtool make-game GAME.lg [--players N] [--seed S]\n";

// A whole decimal number within low..high, nothing else.
bool parse_number(const char* text, long long low, long long high, long long& value) {
    if (!text || !*text) return false;
    errno = 0;
    char* end = nullptr;
    value = std::strtoll(text, &end, 10);
    return errno == 0 && end && *end == 0 && value >= low && value <= high;
}

int run_make_game(int argc, char** argv);

// Registered by hand: the command's name has a hyphen, which an identifier cannot carry.
const bool registered = zbtool_register(
    {"make-game",
     "GAME.lg [--players N] [--seed S]: make a new game folder with the default geography and N "
     "generated players (default 0) from seed S (default 1)",
     run_make_game});

int run_make_game(int argc, char** argv) {
    const char* path = nullptr;
    long long players = 0, seed = 1;
    for (int i = 1; i < argc; ++i) {
        const bool players_option = std::strcmp(argv[i], "--players") == 0;
        const bool seed_option = std::strcmp(argv[i], "--seed") == 0;
        if (players_option || seed_option) {
            bool ok = i + 1 < argc && (players_option ? parse_number(argv[i + 1], 0, 1000000, players)
                                                      : parse_number(argv[i + 1], 0, UINT32_MAX, seed));
            if (!ok) {
                std::fprintf(stderr, "zbtool make-game: %s needs a number%s\n", argv[i],
                             players_option ? " from 0 to 1000000" : " from 0 to 4294967295");
                return 2;
            }
            ++i;
        } else if (!path && argv[i][0] != '-') {
            path = argv[i];
        } else {
            std::fputs(usage_line, stderr);
            return 2;
        }
    }
    if (!path) {
        std::fputs(usage_line, stderr);
        return 2;
    }
    GAME_GENERATION generation;
    generation.players = int32_t(players);
    generation.seed = uint32_t(seed);
    QELM_STRING error;
    bool ok;
    {
        ZBTOOL_GAME_SESSION session("make-game");
        ok = make_new_game(path, generation, error);
    }
    if (!ok) {
        std::fprintf(stderr, "zbtool make-game: %s\n", error.c_str());
        return 1;
    }
    std::printf("made %s with %lld players\n", path, players);
    return 0;
}

} // namespace
