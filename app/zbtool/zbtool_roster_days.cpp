// zbtool roster-days: runs the computer's roster management day by day over a saved game or the
// roster fixture (a top league with its affiliates, dealt by the roster composition), with a
// stand-in for the day advance, and measures the lists as it goes.
#include <cfloat>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "database.h"
#include "date_helpers.h"
#include "game_place.h"
#include "injury_catalogue.h"
#include "league.h"
#include "roster_audit.h"
#include "roster_fixture_world.h"
#include "saved_games.h"
#include "text_file.h"
#include "txt_file_cache.h"
#include "world.h"
#include "zbtool.h"

namespace {

int run_roster_days(int argc, char** argv);

// Registered by hand: the command's name has a hyphen, which an identifier cannot carry.
const bool registered = zbtool_register(
    {"roster-days",
     "(--world GAME.lg | --fixture [--clubs N] [--levels 2,3,4,5,6]) --seed S [--from YYYY-MM-DD] [--days D] "
     "[--injuries R] [--audit] [--csv FILE] [--save OUT.lg]: run the computer's roster management day by day "
     "and measure the rosters",
     run_roster_days});

int fail(const char* text) {
    std::fprintf(stderr, "zbtool roster-days: %s\n", text);
    return 1;
}

bool parse_levels(const char* text, std::vector<int32_t>& levels) {
    levels.clear();
    std::stringstream in(text);
    std::string item;
    while (std::getline(in, item, ',')) {
        long long level = 0;
        if (!zbtool_number(item.c_str(), 2, 6, level)) return false;
        levels.push_back(int32_t(level));
    }
    return !levels.empty();
}

bool parse_date(const char* text, CALENDAR_DATE& date) {
    int year = 0, month = 0, day = 0;
    char rest = 0;
    if (std::sscanf(text, "%4d-%2d-%2d%c", &year, &month, &day, &rest) != 3) return false;
    date = CALENDAR_DATE(day, month, year);
    return date.is_valid();
}

// The injury catalogue of the installation, when one is found.
void load_injuries(DATABASE& database) {
    if (database.injury_catalogue && database.injury_catalogue->injuries.get_length() > 0) return;
    database.owned_injury_catalogue = std::make_unique<INJURY_CATALOGUE>();
    database.injury_catalogue = database.owned_injury_catalogue.get();
    database.injury_catalogue->load_injuries(INJURY_FILE_PLACES());
}

int run_roster_days(int argc, char** argv) {
    ZBTOOL_ARGUMENTS arguments;
    if (!zbtool_parse(argc, argv,
                      {{"--world", true},
                       {"--fixture", false},
                       {"--clubs", true},
                       {"--levels", true},
                       {"--seed", true},
                       {"--from", true},
                       {"--days", true},
                       {"--injuries", true},
                       {"--audit", false},
                       {"--csv", true},
                       {"--save", true}},
                      0, 0, arguments))
        return 2;
    const char* world_path = arguments.value("--world");
    const bool fixture = arguments.has("--fixture");
    if (!world_path == !fixture) return fail("give either --world GAME.lg or --fixture");
    long long clubs = 30, seed = 1, days = 365;
    if (!arguments.value("--seed")) return fail("--seed S is needed");
    if (!zbtool_number_option(arguments, "roster-days", "--clubs", 1, 60, clubs) ||
        !zbtool_number_option(arguments, "roster-days", "--seed", 0, UINT32_MAX, seed) ||
        !zbtool_number_option(arguments, "roster-days", "--days", 0, 36500, days))
        return 2;
    ROSTER_FIXTURE_OPTIONS options;
    options.clubs = int32_t(clubs);
    options.seed = uint32_t(seed);
    if (arguments.value("--levels") && !parse_levels(arguments.value("--levels"), options.levels))
        return fail("--levels takes levels 2 to 6 separated by commas");
    double injuries = 0;
    if (const char* rate = arguments.value("--injuries")) {
        char* end = nullptr;
        injuries = std::strtod(rate, &end);
        if (!end || *end || injuries < 0 || injuries > 1)
            return fail("--injuries takes a chance from 0 to 1");
    }
    CALENDAR_DATE from;
    if (arguments.value("--from") && !parse_date(arguments.value("--from"), from))
        return fail("--from takes a date as YYYY-MM-DD");
    std::string save_parent, save_name;
    const char* save_path = arguments.value("--save");
    if (save_path && !split_game_path(save_path, save_parent, save_name))
        return fail("game folder names must end in \".lg\"");

    install_game_tool_hooks();
    ZBTOOL_GAME_SESSION session("roster-days");
    TXT_FILE_CACHE* previous_cache = txt_file_cache;
    txt_file_cache = nullptr; // the day's log lines are read from the clubs' buffers
    struct RESTORE {
        TXT_FILE_CACHE* previous;
        ~RESTORE() { txt_file_cache = previous; }
    } restore{previous_cache};
    std::unique_ptr<DATABASE> database;
    SAVED_GAMES_PLACE saved_games;
    if (world_path) {
        std::string parent, name;
        if (!split_game_path(world_path, parent, name)) return fail("game folder names must end in \".lg\"");
        if (!game_folder_holds_game(parent, name)) return fail("no game at that path");
        if (!saved_games.point_at(parent, false)) return fail("the game's folder does not exist");
        database = std::make_unique<DATABASE>(name.c_str());
        if (!database->open_game(1)) return fail("the game did not open");
        // A game opened here is only saved to --save.
        database->loaded = 0;
    } else {
        database = std::make_unique<DATABASE>(save_path ? save_name.c_str() : "roster_days.lg");
        if (!zbtool_installation_world(*database, "zbtool roster-days")) return 1;
        QELM_STRING error;
        if (!build_roster_fixture(*database, options, error)) return fail(error.c_str());
    }
    load_injuries(*database);
    WORLD& world = *database->world;
    // A fixture's first day is the start date; a saved game goes on from the day after its own.
    if (from.is_valid()) {
        world.current_date = from;
        if (world_path) world.current_date.add_days(-1);
    }

    FILE* csv = nullptr;
    if (const char* csv_path = arguments.value("--csv")) {
        csv = std::fopen(csv_path, "w");
        if (!csv) return fail("the CSV file cannot be written");
        std::fprintf(csv, "date,level,state,active,secondary,reserve,disabled,value\n");
    }
    ROSTER_AUDIT audit;
    const bool print_audit = arguments.has("--audit");
    for (long long day = 0; day < days; ++day) {
        const int32_t changes = run_roster_day(*database, options.seed, injuries, day == 0 && fixture);
        audit.after_day(*database);
        if (print_audit && changes > 0)
            std::fputs(text_to_utf8(audit.report(*database, "state change").c_str()).c_str(), stdout);
        if (csv)
            for (const std::string& line : audit.csv_lines(*database))
                std::fprintf(csv, "%s\n", line.c_str());
    }
    if (csv) std::fclose(csv);
    std::fputs(text_to_utf8(audit.report(*database, "end").c_str()).c_str(), stdout);
    if (save_path) {
        if (game_folder_holds_game(save_parent, save_name))
            return fail("the --save folder holds a game already");
        if (!saved_games.point_at(save_parent, false))
            return fail("the --save folder's parent does not exist");
        if (world_path) database->folder_name.assign(save_name.c_str());
        QELM_STRING error;
        if (!prepare_game_folder(*database, error)) return fail(error.c_str());
        database->loaded = 1;
        if (!database->save_database(1)) return fail("the game did not save");
    }
    return audit.invariant_failures > 0 ? 1 : 0;
}

} // namespace
