// zbtool dump: prints a record file: its header fields, then for the players, teams, names,
// parks and weather files a CSV table with one row per record; with --game the ids resolve to
// names of that game.
#include <cstdio>
#include <cstring>
#include <string>

#include "message_boxes.h"
#include "record_dump.h"
#include "saved_games.h"
#include "zbtool.h"

namespace {

constexpr const char* usage_line = "usage: zbtool dump FILE [--game GAME.lg]\n";

int32_t answer_on_stderr(const char* title, const char* text, int32_t kind, const char* second_text,
                         const char*) {
    std::fprintf(stderr, "zbtool dump: %s: %s%s%s\n", title ? title : "", text ? text : "",
                 second_text ? " " : "", second_text ? second_text : "");
    return msgbox_default_answer(kind);
}

} // namespace

ZBTOOL_COMMAND(
    dump,
    "FILE [--game GAME.lg]: print a record file's header fields, then one CSV row per record "
    "(players, teams, names, parks, weather; UTF-8); with --game every id column is followed by a column "
    "with the name it has in that game") {
    const char* path = nullptr;
    const char* game = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--game") == 0 && i + 1 < argc && !game) {
            game = argv[++i];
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
    set_msgbox_handler(answer_on_stderr);
    if (game) create_saved_games_list();
    std::string listing, problems;
    const int result = dump_record_file_with_game(path, game, listing, problems);
    if (game) delete_saved_games_list();
    set_msgbox_handler(nullptr);
    std::fputs(listing.c_str(), stdout);
    if (!problems.empty()) std::fprintf(stderr, "zbtool dump: %s", problems.c_str());
    return result == 2 ? 1 : result;
}
