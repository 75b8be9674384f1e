#pragma once
// Making a new game folder with a playable world, as the new-game page does: the major league
// template or a fictional league with lower levels, then the start-game order (the world's
// season year, parks, schedules, inaugural drafts, players and staff, owners, the roster step)
// and the save. One seed always gives the same files, apart from the times in their headers.
#include <cstdint>
#include <functional>
#include <vector>

class DATABASE;
class QELM_STRING;

struct NEW_WORLD_REQUEST {
    bool major_league = false; // else a fictional league
    int32_t sub_leagues = 2, divisions = 2, clubs = 4;
    std::vector<int32_t> levels; // lower levels of the fictional league, each under it
    int32_t year = 2015;
    uint32_t seed = 1;
    bool fantasy_draft = false; // else the leagues' players are signed to their clubs
};

// The steps of the start-game order, each run on the database in turn; a step index of
// NEW_WORLD_STEP_COUNT stands for the save. `on_step`, when given, hears of each before it
// runs (the benchmark times them).
enum NEW_WORLD_STEP : int32_t {
    STEP_SEASON_YEARS,
    STEP_MISSING_PARKS,
    STEP_SCHEDULES,
    STEP_INAUGURAL_DRAFTS,
    STEP_POPULATE,
    STEP_OWNERS,
    STEP_ROSTERS,
    NEW_WORLD_STEP_COUNT
};
const char* new_world_step_name(int32_t step);

struct NEW_WORLD_HOOKS {
    std::function<void(int32_t step)> on_step;
    // Called with the finished world right before it is saved, with the unsigned reserve
    // players made for each club (by team id).
    std::function<void(const DATABASE&, const std::vector<int32_t>& reserves)> before_save;
};

// Builds the world and saves it into `path` (a folder name ending in ".lg" whose parent exists
// and which holds no game). False with the reason in `error`.
bool make_new_world_game(const char* path, const NEW_WORLD_REQUEST& request, QELM_STRING& error,
                         const NEW_WORLD_HOOKS& hooks = {});

// The start-game order on a database whose leagues are built: the database becomes the loaded
// game for the run (records reach it through game_database()).
// Returns the unsigned reserve players made for each club, by team id.
std::vector<int32_t> finish_new_world(DATABASE& database, int32_t year, const NEW_WORLD_HOOKS& hooks);
