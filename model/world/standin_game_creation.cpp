#include "standin_game_creation.h"

#include "database.h"
#include "park.h"
#include "team.h"

namespace {

// The reader gives a park without a capacity 250 seats and a layout without the spot behind
// the plate that spot; a new park starts with both so that it reads back as it was written.
PARK* new_default_park() {
    auto* park = new PARK;
    park->capacity = 250;
    for (PARK_LAYOUT* layout : {&park->day_layout, &park->night_layout, &park->diagram_layout}) {
        layout->ball_locations_x[86] = PARK_BEHIND_PLATE_X;
        layout->ball_locations_y[86] = PARK_BEHIND_PLATE_Y;
    }
    return park;
}

} // namespace

void database_create_missing_parks(DATABASE& database) {
    for (TEAM* team : records_of<TEAM>(database.teams)) {
        if (team->deleted || team->allstar_team || database.get_park(team->park_id)) continue;
        auto* park = new_default_park();
        park->name.assign(team->name.c_str());
        park->name.append(" Park");
        database.add_park(park);
        team->park_id = park->park_id;
    }
    if (database.get_spring_ballpark_id() == 0) {
        auto* park = new_default_park();
        park->name.assign("Spring Ballpark");
        database.add_park(park);
    }
}
