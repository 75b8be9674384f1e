// The game's side of the pre-game roster check, the attendance, the gate and the crowd: it hands
// the services what the game knows and keeps their answers.
#include "database.h"
#include "game.h"
#include "game_attendance.h"
#include "league.h"
#include "park.h"
#include "pregame_roster_check.h"
#include "scheduled_game.h"
#include "team.h"
#include "world.h"

bool GAME::check_roster(int32_t side) {
    if (!teams[side]) return false;
    ROSTER_CHECK_GAME game;
    game.league = league;
    game.game_type = scheduled_game->game_type;
    return check_roster_for_game(*teams[side], game);
}

void GAME::compute_attendance() {
    GAME_ATTENDANCE_INPUT in;
    in.home = teams[1];
    in.visitors = teams[0];
    in.league = league;
    in.world = current_database ? current_database->world : nullptr;
    in.capacity = park ? park->capacity : 0;
    in.game_type = scheduled_game->game_type;
    in.weather = weather;
    in.today = in.world ? in.world->current_date : CALENDAR_DATE();
    in.home_starter = teams[1] ? teams[1]->game.game_fielders[1] : nullptr;
    in.visitors_starter = teams[0] ? teams[0]->game.game_fielders[1] : nullptr;
    const GAME_ATTENDANCE result = compute_game_attendance(in);
    attendance = result.attendance;
    attendance_class = result.attendance_class;
    scheduled_game->attendance = attendance;
}

void GAME::credit_game_revenue() {
    GAME_REVENUE_INPUT in;
    const bool moved = scheduled_game->played_at_away_park != 0;
    in.host = teams[moved ? 0 : 1];
    in.guest = teams[moved ? 1 : 0];
    in.league = league;
    in.game_type = scheduled_game->game_type;
    in.attendance = attendance;
    ::credit_game_revenue(in);
}

void GAME::set_crowd_level() {
    if (!teams[1] || !league) return;
    crowd_base =
        compute_crowd_level(*teams[1], *league, scheduled_game->game_type, attendance, importance[1]);
}
