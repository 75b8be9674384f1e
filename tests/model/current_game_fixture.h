#pragma once
// A game that records reach from their own operations (game_database()): a DATABASE with a WORLD
// dated `date`, current for the fixture's life. Leagues are the world's own; teams and players a
// test keeps on its stack are lent to the game's lists at the index their id names (id N at
// index N-1) and taken back, not freed, when the fixture ends.
#include <cstdint>
#include <vector>

#include "database.h"
#include "geo_places.h"
#include "geography.h"
#include "league.h"
#include "nation.h"
#include "player.h"
#include "team.h"
#include "world.h"

namespace zb_test {

class CURRENT_GAME {
public:
    DATABASE database;

    explicit CURRENT_GAME(CALENDAR_DATE date = CALENDAR_DATE(1, 1, 2015), const char* name = "current.lg")
        : database(name), previous_(current_database) {
        database.world = new WORLD(&database);
        database.world->current_date = date;
        current_database = &database;
    }
    ~CURRENT_GAME() {
        for (void* record : lent_)
            for (PTRARRAY* list : {&database.teams, &database.players})
                for (int32_t i = 0; i < list->get_length(); ++i)
                    if (list->items[i] == record) list->items[i] = nullptr;
        current_database = previous_;
    }
    CURRENT_GAME(const CURRENT_GAME&) = delete;
    CURRENT_GAME& operator=(const CURRENT_GAME&) = delete;

    WORLD& world() { return *database.world; }

    // A new league of the world with that id.
    LEAGUE& add_league(int32_t league_id) {
        auto* league = new LEAGUE;
        league->league_id = league_id;
        database.world->leagues.add(league);
        return *league;
    }
    // A world geography of one nation (quality total 10) with one state and one city; players
    // created for a league whose origins name that nation are born there.
    NATION& add_one_city_nation(const char* name, const char* city_name, int32_t population) {
        if (!database.world->geography) database.world->geography = new GEOGRAPHY;
        GEOGRAPHY& geography = *database.world->geography;
        auto* nation = new NATION;
        nation->name.assign(name);
        nation->quality_total = 10;
        geography.add_nation(nation);
        auto* state = new STATE;
        state->name.assign(name);
        geography.add_state(nation, state);
        auto* city = new CITY;
        city->name.assign(city_name);
        city->population = population;
        geography.add_city(nation, state, city);
        return *nation;
    }
    void lend_team(TEAM& team) { lend(database.teams, &team, team.team_id); }
    void lend_player(PLAYER& player) { lend(database.players, &player, player.id); }

private:
    void lend(PTRARRAY& list, void* record, int32_t id) {
        if (id < 1) return;
        while (list.get_length() < id)
            list.add(nullptr);
        list.items[id - 1] = record;
        lent_.push_back(record);
    }

    DATABASE* previous_;
    std::vector<void*> lent_;
};

} // namespace zb_test
