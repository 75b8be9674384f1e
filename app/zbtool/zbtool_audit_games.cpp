// zbtool season --audit games: each club's regular-season games on the schedule, those played,
// and its standing's wins and losses, which the played games must equal: a game booked twice or
// played and never booked shows here as a club whose figures disagree.
#include <cstdio>

#include "database.h"
#include "league.h"
#include "scheduled_game.h"
#include "team.h"
#include "world.h"
#include "zbtool_season_audit.h"

ZBTOOL_SEASON_AUDIT(games,
                    "each club's regular-season games scheduled and played against its wins and losses") {
    const WORLD* world = database.world;
    if (!world) return;
    int32_t disagreeing = 0, clubs = 0;
    std::printf("audit games\n");
    for (const TEAM* team : records_of<TEAM>(database.teams)) {
        if (team->deleted) continue;
        const LEAGUE* league = world->get_league_by_id(team->league_id);
        if (!league || league->inactive) continue;
        int32_t scheduled = 0, played = 0;
        for (const SCHEDULED_GAME* game : records_of<SCHEDULED_GAME>(world->schedule)) {
            if (game->deleted || game->game_type != GT_REGULAR) continue;
            if (game->home_team != team->team_id && game->away_team != team->team_id) continue;
            ++scheduled;
            played += game->played != 0;
        }
        const int32_t booked = team->record.w + team->record.l;
        const bool agrees = booked == played;
        disagreeing += !agrees;
        ++clubs;
        std::printf("  %s scheduled %d played %d won %d lost %d%s\n", team->abbr.c_str(), scheduled, played,
                    team->record.w, team->record.l, agrees ? "" : " DISAGREES");
    }
    std::printf("audit games clubs %d disagreeing %d\n", clubs, disagreeing);
}
