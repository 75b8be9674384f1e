#include "game_new_world.h"

#include <string>

#include "database.h"
#include "fictional_league.h"
#include "fictional_population.h"
#include "game_place.h"
#include "geography.h"
#include "league.h"
#include "new_game_database.h"
#include "qelm_string.h"
#include "random.h"
#include "world.h"

namespace {

constexpr const char* step_names[NEW_WORLD_STEP_COUNT + 1] = {
    "season years",      "missing parks", "schedules",   "inaugural drafts",
    "players and staff", "team owners",   "roster step", "save"};

bool build_leagues(DATABASE& database, const NEW_WORLD_REQUEST& request, QELM_STRING& error) {
    const int32_t first = database.world->leagues.length;
    if (request.major_league) {
        if (!database.create_major_league_baseball_template(&error)) return false;
    } else {
        const LEAGUE_STRUCTURE_RECORD structure =
            LEAGUE_STRUCTURE_RECORD::uniform(request.sub_leagues, request.divisions, request.clubs);
        const int32_t top = create_fictional_league(database, structure, 0, 1, 0, error);
        if (top == 0) return false;
        for (int32_t level : request.levels)
            if (create_fictional_league(database, structure, top, level, 0, error) == 0) return false;
    }
    // The new-game page's "Inaugural Fantasy Draft" left off: the players are signed.
    if (!request.fantasy_draft)
        for (int32_t i = first; i < database.world->leagues.length; ++i)
            if (LEAGUE* league = database.world->leagues.get_as<LEAGUE>(i)) league->start_fantasy_draft = 0;
    return true;
}

} // namespace

const char* new_world_step_name(int32_t step) {
    return step >= 0 && step <= NEW_WORLD_STEP_COUNT ? step_names[step] : "";
}

std::vector<int32_t> finish_new_world(DATABASE& database, int32_t year, const NEW_WORLD_HOOKS& hooks) {
    DATABASE* saved_current = current_database;
    current_database = &database;
    auto step = [&](int32_t index) {
        if (hooks.on_step) hooks.on_step(index);
    };
    step(STEP_SEASON_YEARS);
    for (LEAGUE* league : records_of<LEAGUE>(database.world->leagues))
        league->season_year = year;
    step(STEP_MISSING_PARKS);
    database.create_missing_parks();
    step(STEP_SCHEDULES);
    database.create_schedules();
    step(STEP_INAUGURAL_DRAFTS);
    database.announce_inaugural_drafts();
    step(STEP_POPULATE);
    const std::vector<int32_t> reserves = populate_fictional_teams(database);
    step(STEP_OWNERS);
    create_missing_team_owners(database);
    step(STEP_ROSTERS);
    run_roster_ai_for_all_teams(database, 0);
    current_database = saved_current;
    return reserves;
}

bool make_new_world_game(const char* path, const NEW_WORLD_REQUEST& request, QELM_STRING& error,
                         const NEW_WORLD_HOOKS& hooks) {
    std::string parent, name;
    if (!check_new_game_path(path, parent, name, error)) return false;
    install_game_tool_hooks();
    SAVED_GAMES_PLACE saved_games;
    if (!saved_games.point_at(parent, false)) {
        error.printf("the folder %s does not exist", parent.c_str());
        return false;
    }
    qelm_srand(request.seed);
    DATABASE database(name.c_str());
    if (!build_new_game_base(database, error)) return false;
    database.world->start_year = request.year;
    database.world->current_date.set_date_time(1, 1, request.year, 0, 0, 0);
    if (!build_leagues(database, request, error)) return false;
    const std::vector<int32_t> reserves = finish_new_world(database, request.year, hooks);
    if (hooks.before_save) hooks.before_save(database, reserves);
    if (hooks.on_step) hooks.on_step(NEW_WORLD_STEP_COUNT);
    database.world->new_game = 1;
    database.loaded = 1;
    if (!database.save_database(1)) {
        error = "the game did not save";
        database.loaded = 0;
        return false;
    }
    return settle_new_game(name.c_str(), error);
}
