#include "league_clubs.h"

#include "database.h"
#include "database_records.h"
#include "league.h"
#include "team.h"

std::vector<TEAM*> league_clubs(const DATABASE& database, const LEAGUE& league) {
    std::vector<TEAM*> teams;
    for (const SUB_LEAGUE& sub : league.sub_leagues)
        for (const DIVISION& division : sub.divisions)
            for (int32_t id : division.team_ids)
                if (TEAM* team = database.get_team(id)) teams.push_back(team);
    if (league.sub_leagues.empty())
        for (TEAM* team : records_of<TEAM>(database.teams))
            if (team && team->league_id == league.league_id) teams.push_back(team);
    return teams;
}
