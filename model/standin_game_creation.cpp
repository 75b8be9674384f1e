#include "standin_game_creation.h"

#include "database.h"
#include "park.h"
#include "standin_team_world.h"
#include "team.h"

void (*create_missing_parks_hook)(DATABASE& database) = nullptr;

void database_create_missing_parks(DATABASE& database) {
    if (create_missing_parks_hook) {
        create_missing_parks_hook(database);
        return;
    }
    for (TEAM* team : team_world().teams) {
        if (!team || team->deleted || team->allstar_team || database.get_park(team->park_id)) continue;
        auto* park = new PARK;
        park->name.assign(team->name.c_str());
        park->name.append(" Park");
        database.add_park(park);
        team->park_id = park->park_id;
    }
    if (database.get_spring_ballpark_id() == 0) {
        auto* park = new PARK;
        park->name.assign("Spring Ballpark");
        database.add_park(park);
    }
}
