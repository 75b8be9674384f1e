// The league's season batting by listed position, the norm the hot and cold search measures a
// batter against. Rebuilt from the players' own lines rather than kept by the engine, so it
// stays right across reloads, trades and position changes.
#include "database.h"
#include "league.h"
#include "player.h"

void LEAGUE::compute_position_batting_totals() {
    for (BATTING_STATS& totals : engine_batting_totals)
        totals.clear();
    const DATABASE* database = game_database();
    if (!database) return;
    // Every player, the retired too: a season's lines count for the league whoever wrote them.
    for (const PLAYER* player : records_of<PLAYER>(database->players)) {
        if (player->is_deleted()) continue;
        const int32_t slot = player->position;
        for (int32_t i = 0; i < player->career_batting.get_length(); ++i) {
            const auto* line = player->career_batting.get_as<BASIC_BATTING_STATS>(i);
            // Regular season only (split 0 is how older saves wrote it): the engine's league
            // totals count no other game either.
            if (!line || line->year != season_year || line->league_id != league_id || line->split_id > 1)
                continue;
            engine_batting_totals[0].add_basic(*line);
            if (slot > 0 && slot < engine_batting_categories) engine_batting_totals[slot].add_basic(*line);
        }
    }
    // The records carry no single team or game: they are the league's.
    for (BATTING_STATS& totals : engine_batting_totals) {
        totals.team_id = totals.game_id = 0;
        totals.league_id = league_id;
        totals.year = int16_t(season_year);
        totals.compute_derived_stats();
    }
}
