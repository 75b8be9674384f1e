// What the manager logic asks of a player's last days: how long a pitcher has rested and
// whether a player already caught today.
#include "database.h"
#include "player.h"
#include "scheduled_game.h"
#include "world.h"

int32_t PLAYER::get_days_of_rest() const {
    // fatigue_pitches[5] is today, [0] five days ago.
    int32_t days = 0;
    for (int32_t day = 5; day >= 0 && fatigue_pitches[day] == 0; --day)
        ++days;
    return days;
}

bool PLAYER::caught_today() const {
    if (!current_database) return false;
    const CALENDAR_DATE today = world_current_date();
    for (int32_t i = game_batting.get_length() - 1; i >= 0; --i) {
        const auto* line = game_batting.get_as<BASIC_BATTING_STATS>(i);
        const SCHEDULED_GAME* game = line ? current_database->get_scheduled_game(line->game_id) : nullptr;
        if (!game || game->game_type != 0) continue;
        const CALENDAR_DATE day(game->day, game->month, game->year);
        const int32_t order = day.compare_day(today);
        if (order == 0 && line->position == 2) return true;
        // The lines run in game order: an earlier day ends the search; a later one is passed over.
        if (order < 0) return false;
    }
    return false;
}
