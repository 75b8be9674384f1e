// zbtool dump: prints a record file: its header fields, and for the players and teams files
// every player with his statistics lines and every team.
#include <cstdio>
#include <string>

#include "record_dump.h"
#include "zbtool.h"

ZBTOOL_COMMAND(dump, "FILE: print the header, players, statistics and teams of a record file") {
    if (argc != 2) {
        std::fprintf(stderr, "usage: zbtool dump FILE\n");
        return 2;
    }
    std::string listing;
    const int result = dump_record_file(argv[1], listing);
    if (result == 2) {
        std::fprintf(stderr, "zbtool dump: %s", listing.c_str());
        return 1;
    }
    std::fputs(listing.c_str(), stdout);
    return result;
}
