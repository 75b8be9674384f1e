// zbtool dump: prints a record file: its header fields, then for the players, teams, names,
// parks and weather files a CSV table with one row per record, and for "world.dat" the world's
// fields, versions and its leagues, games, events and associations; with --game the ids resolve
// to names of that game.
#include <cstdio>
#include <string>

#include "record_dump.h"
#include "zbtool.h"

ZBTOOL_COMMAND(
    dump,
    "FILE [--game GAME.lg]: print a record file's header fields, then one CSV row per record "
    "(players, teams, names, parks, weather; world.dat: fields, versions, then leagues, games, events and "
    "associations; UTF-8); with --game every id column is followed by a column "
    "with the name it has in that game") {
    ZBTOOL_ARGUMENTS arguments;
    if (!zbtool_parse(argc, argv, {{"--game", true}}, 1, 1, arguments)) return 2;
    const char* path = arguments.words[0];
    const char* game = arguments.value("--game");
    std::string listing, problems;
    int result;
    {
        ZBTOOL_GAME_SESSION session("dump", game != nullptr);
        result = dump_record_file_with_game(path, game, listing, problems);
    }
    std::fputs(listing.c_str(), stdout);
    if (!problems.empty()) std::fprintf(stderr, "zbtool dump: %s", problems.c_str());
    return result == 2 ? 1 : result;
}
