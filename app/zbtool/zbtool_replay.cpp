// zbtool replay: reads a game's replay file and writes it again, to check that a replay survives
// a read and a write unchanged (the two files must be byte for byte the same).
#include <cstdio>

#include "data_file.h"
#include "game_replay.h"
#include "zbtool.h"

ZBTOOL_COMMAND(replay, "IN.rpl OUT.rpl: read a replay file and write it again") {
    ZBTOOL_ARGUMENTS arguments;
    if (!zbtool_parse(argc, argv, {}, 2, 2, arguments)) return 2;
    DATA_FILE* in = DATA_FILE::open(arguments.words[0], DATA_FILE_READ, DATA_FILE_NO_ORDER_HEADER, false);
    if (!in) {
        std::fprintf(stderr, "zbtool replay: cannot open %s\n", arguments.words[0]);
        return 1;
    }
    GAME_REPLAY replay;
    const bool read = replay.get_from_data_device(*in) && in->remaining() == 0;
    close_data_file(&in);
    if (!read) {
        std::fprintf(stderr, "zbtool replay: %s is not a whole replay\n", arguments.words[0]);
        return 1;
    }
    DATA_FILE* out = DATA_FILE::open(arguments.words[1], DATA_FILE_WRITE, DATA_FILE_NO_ORDER_HEADER, false);
    if (!out) {
        std::fprintf(stderr, "zbtool replay: cannot create %s\n", arguments.words[1]);
        return 1;
    }
    const bool written = replay.put_to_data_device(*out);
    if (!close_data_file(&out) || !written) {
        std::fprintf(stderr, "zbtool replay: writing %s failed\n", arguments.words[1]);
        return 1;
    }
    std::printf("%s: %d entries\n", replay.title.c_str(), int(replay.entries.size()));
    return 0;
}
