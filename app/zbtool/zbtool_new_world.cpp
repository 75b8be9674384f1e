// Reading the shared new-world options (see the header).
#include <climits>
#include <cstdio>
#include <string>

#include "zbtool_new_world.h"

namespace {

// "SxDxT": 1 or 2 sub-leagues, 1 to 50 divisions and clubs.
bool parse_structure(const char* text, NEW_WORLD_REQUEST& request) {
    int sub = 0, divisions = 0, clubs = 0;
    char end = 0;
    if (std::sscanf(text, "%dx%dx%d%c", &sub, &divisions, &clubs, &end) != 3) return false;
    if (sub < 1 || sub > 2 || divisions < 1 || divisions > 50 || clubs < 1 || clubs > 50) return false;
    request.sub_leagues = sub, request.divisions = divisions, request.clubs = clubs;
    return true;
}

// "2,3,4": lower levels 2 to 6. College and high-school feeders draw their players against the
// average ratings of the league they feed, which the league values do not give yet.
bool parse_levels(const char* text, NEW_WORLD_REQUEST& request) {
    std::string rest = text;
    while (!rest.empty()) {
        const size_t comma = rest.find(',');
        const std::string item = rest.substr(0, comma);
        long long level = 0;
        if (!zbtool_number(item.c_str(), 2, 6, level)) return false;
        request.levels.push_back(int32_t(level));
        rest = comma == std::string::npos ? "" : rest.substr(comma + 1);
    }
    return !request.levels.empty();
}

} // namespace

bool zbtool_new_world_request(const ZBTOOL_ARGUMENTS& arguments, const char* command,
                              NEW_WORLD_REQUEST& request) {
    request.major_league = arguments.has("--major-league");
    if (const char* text = arguments.value("--fictional"); text && !parse_structure(text, request)) {
        std::fprintf(stderr,
                     "zbtool %s: --fictional needs SxDxT: 1 or 2 sub-leagues, 1 to 50 divisions and clubs\n",
                     command);
        return false;
    }
    if (const char* text = arguments.value("--levels"); text && !parse_levels(text, request)) {
        std::fprintf(stderr, "zbtool %s: --levels needs levels 2 to 6, separated by commas\n", command);
        return false;
    }
    long long year = 2015, seed = 1;
    if (!zbtool_number_option(arguments, command, "--year", 1, 9999, year) ||
        !zbtool_number_option(arguments, command, "--seed", 0, UINT32_MAX, seed))
        return false;
    request.year = int32_t(year);
    request.seed = uint32_t(seed);
    return true;
}
