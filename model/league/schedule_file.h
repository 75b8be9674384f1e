#pragma once
// Schedule files (".lsdl"): an XML text holding one league's (or sub-league's) games without
// dates, as day numbers from the season start and team numbers standing for positions in the
// league's team order, so that one file fits every league of the same structure.
// SCHEDULE_PARSER reads one, SCHEDULE_IMPORTER checks it against a league and replaces the
// league's games, export_schedule writes a league's games.
#include <cstdint>
#include <string>
#include <vector>

#include "folder.h"
#include "qelm_string.h"
#include "xml_parser.h"

class WORLD;
struct SCHEDULE_LEAGUE;

struct SCHEDULE_GAME_ENTRY {
    int16_t home = 0;
    int16_t away = 0;
    int16_t type = 0;
    int16_t day = 0;
    int16_t time = 0;
};

// What a file says, as the parser found it.
struct SCHEDULE_FILE_VALUES {
    int16_t games_per_team = 0;
    uint8_t inter_league = 0;
    uint8_t balanced_games = 0;
    QELM_STRING type;
    int16_t greatest_team = -1;
    int16_t start_day_of_week = 0;
    int16_t allstar_game_day = -1;
    int16_t greatest_day = 0;
    int16_t start_day = 0;
    int16_t start_month = 0;
    std::vector<SCHEDULE_GAME_ENTRY> games;
};

class SCHEDULE_PARSER : public XML_PARSER {
public:
    explicit SCHEDULE_PARSER(SCHEDULE_FILE_VALUES& values) : values(values) {}
    void start_tag(const char* name, const char** attributes) override;

private:
    SCHEDULE_FILE_VALUES& values;
};

class SCHEDULE_IMPORTER {
public:
    // sub_league -1 imports for the whole league; the file is looked up in the folder without
    // regard to the case of its name.
    SCHEDULE_IMPORTER(WORLD& world, SCHEDULE_LEAGUE* league, int32_t sub_league, const FOLDER& folder,
                      const char* file_name);
    // True when the file was accepted and the league's games were replaced; a refused file
    // leaves the league and its games as they were.
    bool import();
    std::string get_error_text() const { return error_text; }
    void add_error(const std::string& text);
    // The file's values after import() (also when it refused).
    const SCHEDULE_FILE_VALUES& file_values() const { return values; }

private:
    struct TEAM_SLOT {
        int16_t sub_league = 0;
        int16_t division = 0;
        int32_t team_id = 0;
    };
    WORLD& world;
    SCHEDULE_LEAGUE* league;
    int32_t sub_league;
    FOLDER folder;
    std::string file_name;
    std::string error_text;
    SCHEDULE_FILE_VALUES values;
    std::vector<TEAM_SLOT> slots;

    bool check_file();
    bool check_game(const SCHEDULE_GAME_ENTRY& entry, int32_t teams);
    void place_allstar_game_by_rule(const char* log_text);
    void store_games();
};

// The league's team entries (sub_league -1: all) in the order that numbers them in schedule
// files: sub-league, division, then lower-cased team name, then id.
std::vector<int32_t> schedule_file_team_order(const SCHEDULE_LEAGUE& league, int32_t sub_league);

// Writes the league's games so that importing the file into a league of the same structure
// gives the same games. False after a reported failure.
bool export_schedule(const WORLD& world, const SCHEDULE_LEAGUE* league, const FOLDER* folder,
                     const char* file_name);

// The name of the folder's file that equals `name` without regard to case ("" when none).
std::string find_file_ignoring_case(const FOLDER& folder, const char* name);
