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

constexpr const char* usage_line = "usage: zbtool make-game GAME.lg [--players N] [--teams T] [--seed S]\n";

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
    const char* path = nullptr;
    for (int i = 1; i < argc; ++i) {
        OPTION* option = nullptr;
        for (OPTION& candidate : options)
            if (std::strcmp(argv[i], candidate.name) == 0) option = &candidate;
        if (option) {
            if (i + 1 >= argc || !parse_number(argv[i + 1], option->low, option->high, option->value)) {
                std::fprintf(stderr, "zbtool make-game: %s needs a number from %lld to %lld\n", argv[i],
                             option->low, option->high);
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
    generation.players = int32_t(options[0].value);
    generation.teams = int32_t(options[1].value);
    generation.seed = uint32_t(options[2].value);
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
    std::printf("made %s with %d players and %d teams\n", path, generation.players,
                generated_team_count(generation));
    return 0;
}

} // namespace
