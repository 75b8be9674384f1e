#include "league_playoff_eligibility.h"

#include "database_records.h"
#include "league.h"
#include "player.h"
#include "ptrarray.h"
#include "roster_texts.h"
#include "team.h"

void league_set_up_playoff_rosters(LEAGUE& league) {
    // Without this mark no player can be chosen, and a playoff club would take the field with an
    // empty roster.
    if (!league.postseason_roster_rules) return;
    PTRARRAY teams;
    league.get_teams(teams, true);
    for (TEAM* team : records_of<TEAM>(teams))
        for (int32_t id : team->roster)
            if (PLAYER* player = id > 0 ? database_find_player(id) : nullptr) playoff_eligible(*player) = 1;
}
