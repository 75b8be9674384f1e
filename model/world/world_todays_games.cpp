// The day's games: every game of today is played through the engine, with a progress line that
// tells the user's club's standing; and the two season tests the playoff code asks.
#include <chrono>
#include <cstdio>

#include "database.h"
#include "day_game_engine.h"
#include "human_manager.h"
#include "league.h"
#include "number_text.h"
#include "progress_dialog.h"
#include "scheduled_game.h"
#include "team.h"
#include "world.h"

namespace {

bool is_today(const SCHEDULED_GAME& game, const CALENDAR_DATE& today) {
    return game.day == today.day && game.month == today.month && game.year == today.year;
}

// A game of the type, not deleted or played, dated today or later (by year, month, day).
bool has_game_left(const WORLD& world, int32_t league_id, int16_t game_type) {
    const CALENDAR_DATE& today = world.current_date;
    for (const SCHEDULED_GAME* game : records_of<SCHEDULED_GAME>(world.schedule)) {
        if (game->deleted || game->played || game->league_id != league_id || game->game_type != game_type)
            continue;
        if (game->year != today.year     ? game->year > today.year
            : game->month != today.month ? game->month > today.month
                                         : game->day >= today.day)
            return true;
    }
    return false;
}

std::string record_text(const TEAM& team, int32_t wins, int32_t losses, double pct) {
    char text[96];
    std::snprintf(text, sizeof text, ": %d-%d, %.3f", wins, losses, pct);
    return team.name.c_str() + std::string(text);
}

// The date, and the user's club's standing by its league's season state.
std::string status_text(const WORLD& world) {
    std::string text = world.current_date.format(2);
    const DATABASE* database = world.owner;
    const HUMAN_MANAGER* manager = database ? database->current_human_manager : nullptr;
    const TEAM* team = manager && manager->team_id ? database->get_team(manager->team_id) : nullptr;
    const LEAGUE* league = team ? world.get_league_by_id(team->league_id) : nullptr;
    if (!league) return text;
    switch (league->league_state) {
    case LEAGUE_STATE_OFFSEASON:
        return text + " - Offseason";
    case LEAGUE_STATE_PRESEASON:
        return text + " - Preseason";
    case LEAGUE_STATE_PLAYOFFS:
        return text + " - Playoffs";
    case LEAGUE_STATE_SPRING_TRAINING: {
        TEAM_SPLIT_RECORD spring;
        team->compute_split_record(spring, GT_SPRING, 0, 0, nullptr);
        return text + " - Spring:  - " + record_text(*team, spring.wins, spring.losses, spring.pct);
    }
    case LEAGUE_STATE_REGULAR_SEASON: {
        const TEAM_STANDING& record = team->record;
        char gb[32];
        if (record.gb == 0)
            std::snprintf(gb, sizeof gb, "-");
        else if (record.gb == double(int32_t(record.gb)))
            std::snprintf(gb, sizeof gb, "%d", int32_t(record.gb));
        else
            std::snprintf(gb, sizeof gb, "%.1f", record.gb);
        return text + " - " + record_text(*team, record.w, record.l, record.pct) + ", " + gb + " GB, " +
               get_ordinal_text(record.pos).c_str();
    }
    default:
        return text;
    }
}

} // namespace

int32_t WORLD::play_todays_games(bool show_progress) {
    int32_t count = 0;
    for (const SCHEDULED_GAME* game : records_of<SCHEDULED_GAME>(schedule))
        if (!game->deleted && !game->played && is_today(*game, current_date)) ++count;
    const int32_t steps = count ? (count / 10 > 0 ? count / 10 : 1) : 0;
    if (show_progress) open_progress_dialog("Simulating (ESC for exit)", status_text(*this).c_str(), steps);

    const auto started = std::chrono::steady_clock::now();
    int32_t handled = 0;
    // Games a game adds (a rescheduled one dated today) are looked at too; the list only grows.
    for (int32_t i = 0; i < schedule.get_length(); ++i) {
        auto* game = schedule.get_as<SCHEDULED_GAME>(i);
        if (!game || game->deleted || game->played || !is_today(*game, current_date)) continue;
        if (show_progress && handled % 10 == 0) step_progress_dialog();
        ++handled;
        const LEAGUE* league = get_league_by_id(game->league_id);
        if (!league || league->inactive) {
            game->deleted = 1;
            continue;
        }
        if (watched_game &&
            (game->home_team == watched_game->home_team || game->home_team == watched_game->away_team ||
             game->away_team == watched_game->home_team || game->away_team == watched_game->away_team))
            continue;
        if (day_game_engine.play_game) day_game_engine.play_game(*game);
    }
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started)
            .count();

    if (show_progress && steps == 1) step_progress_dialog();
    for (LEAGUE* league : records_of<LEAGUE>(leagues))
        league->sort_division_standings();
    if (show_progress) close_progress_dialog();
    return handled ? int32_t(uint32_t(elapsed) / uint32_t(handled)) : -1;
}

void WORLD::finish_games_in_progress() {
    if (!live.games.empty()) finish_live_games();
    if (day_game_engine.finish_games_in_progress) day_game_engine.finish_games_in_progress(*this);
}

bool WORLD::regular_season_finished(int32_t league_id) const {
    return !has_game_left(*this, league_id, GT_REGULAR);
}

bool WORLD::no_playoff_games_left(int32_t league_id) const {
    return !has_game_left(*this, league_id, GT_PLAYOFF);
}
