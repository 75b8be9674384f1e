// Whether a league's regular season or playoffs still have games ahead.
#include "scheduled_game.h"
#include "world.h"

namespace {

bool has_games_ahead(const WORLD& world, int32_t league_id, int32_t game_type) {
    for (int32_t i = 0; i < world.schedule.get_length(); ++i) {
        const auto* game = world.schedule.get_as<SCHEDULED_GAME>(i);
        if (!game || game->deleted || game->played || game->league_id != league_id ||
            game->game_type != game_type)
            continue;
        if (CALENDAR_DATE(game->day, game->month, game->year).is_same_day_or_after(world.current_date))
            return true;
    }
    return false;
}

} // namespace

bool WORLD::regular_season_finished(int32_t league_id) const {
    return !has_games_ahead(*this, league_id, GT_REGULAR);
}

bool WORLD::no_playoff_games_left(int32_t league_id) const {
    return !has_games_ahead(*this, league_id, GT_PLAYOFF);
}
