#include "new_game_database.h"

#include "database.h"
#include "folder.h"
#include "geography.h"
#include "league.h"
#include "standin_team_staff.h"
#include "team.h"
#include "world.h"

DATABASE* prepare_new_game_database() {
    if (new_game_database && new_game_database != current_database) delete new_game_database;
    new_game_database = nullptr;
    auto* database = new DATABASE("default.lg");
    if (!database->world) database->world = new WORLD(database);
    new_game_database = database;
    database->game_name.assign("New Game");
    for (int32_t n = 2; saved_game_exists(database->game_name.c_str()); ++n)
        database->game_name.printf("New Game %d", n);
    world_database_complexity = 0;
    return database;
}

void create_missing_team_owners(DATABASE& database) {
    for (TEAM* team : records_of<TEAM>(database.teams)) {
        if (team->deleted || team->allstar_team || team->parent_team_id != 0 || team->owner != 0) continue;
        const LEAGUE* league = database.get_league(team->league_id);
        if (league && league->feeding_league_id != 0) continue;
        team_generate_owner(database, *team);
    }
}
