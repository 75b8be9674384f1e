// Whether a player is hot or cold over his newest games, and the one status code the lists show
// beside his name.
#include "player.h"

#include "database.h"
#include "database_records.h"
#include "league.h"
#include "scheduled_game.h"

namespace {

// Regular-season and postseason games make a stretch; exhibitions, spring training and the
// all-star game say nothing about a player's form.
bool counts_for_stretch(int32_t game_id) {
    const SCHEDULED_GAME* game = current_database ? current_database->get_scheduled_game(game_id) : nullptr;
    return game && (game->game_type == 0 || game->game_type == 3);
}

// A batter's rate must move back by more than this against the last snapshot beyond the mark
// before the stretch ends; a pitcher's ERA by the second.
constexpr double batting_give = 0.05;
constexpr double pitching_give = 0.3;

// The working record takes the stretch's totals; its text (the caller's label) stays.
template <class STATS>
void copy_keeping_text(STATS& to, const STATS& from) {
    QELM_STRING text = to.text;
    to = from;
    to.text = text;
}

} // namespace

void PLAYER::find_hot_cold_stretch(int32_t league_id) {
    hot_streak = 0;
    cold_streak = 0;
    if (league_id == 0) return;
    clear_working_batting_stats();
    const LEAGUE* league = nullptr;
    bool league_looked_up = false;
    auto find_league = [&]() {
        if (!league_looked_up) league = database_find_league(league_id);
        league_looked_up = true;
        return league;
    };

    if (position != 1) {
        BATTING_STATS running, snapshot;
        for (int32_t i = game_batting.get_length() - 1; i >= 0; --i) {
            const auto* line = game_batting.get_as<BASIC_BATTING_STATS>(i);
            if (!line || !counts_for_stretch(line->game_id)) continue;
            // A game of another league adds nothing, but the tests still run on the totals so far.
            if (line->league_id == league_id) running.add_basic(*line);
            if (running.ab < 20) continue;
            if (!find_league()) return;
            const BATTING_STATS& at_position = league->position_batting_totals(position);
            // Too few at-bats at his position to say what is normal: nobody is marked.
            if (at_position.ab <= 100) return;
            bool hot = running.ops > at_position.ops + 0.4;
            bool cold = !hot && running.ops < at_position.ops / 1.8;
            if (!hot && !cold) continue;
            const bool ends = snapshot.g != 0 && (hot ? running.ops < snapshot.ops - batting_give
                                                      : running.ops > snapshot.ops + batting_give);
            if (!ends) {
                snapshot = running;
                continue;
            }
            copy_keeping_text(work_batting(), snapshot);
            (hot ? hot_streak : cold_streak) = 1;
            stats_first_year = line->game_id;
            return;
        }
        return;
    }

    PITCHING_STATS running, snapshot;
    for (int32_t i = game_pitching.get_length() - 1; i >= 0; --i) {
        const auto* line = game_pitching.get_as<BASIC_PITCHING_STATS>(i);
        if (!line || !counts_for_stretch(line->game_id)) continue;
        if (line->league_id == league_id) running.add_basic(*line);
        // A single start says nothing of a starter's form; a reliever needs 15 innings.
        if (!(running.gs >= 2 || (running.gs == 0 && running.ip >= 15))) continue;
        if (!find_league()) return;
        const double league_era = league->season_pitching_totals.era;
        const double hot_bound = running.gs > 0 ? league_era - 1.5 : league_era / 3;
        bool cold = running.era > league_era + 3;
        bool hot = !cold && running.era < hot_bound;
        if (!hot && !cold) continue;
        const bool ends = snapshot.g != 0 && (cold ? running.era < snapshot.era - pitching_give
                                                   : running.era > snapshot.era + pitching_give);
        if (!ends) {
            snapshot = running;
            continue;
        }
        copy_keeping_text(work_pitching(), snapshot);
        (hot ? hot_streak : cold_streak) = 1;
        stats_first_year = line->game_id;
        return;
    }
}

int32_t PLAYER::update_status_code() {
    FATIGUE_STATE fatigue;
    const double readiness = get_fatigue(fatigue, false).readiness;
    int32_t code = 0;
    if (injury_is_injured)
        code = injury_dtd_injury ? 6 : 5;
    else if (readiness < 40)
        code = 4;
    else if (readiness < 80)
        code = 3;
    else if (suspended_games > 0)
        code = 7;
    else if (hot_streak)
        code = 1;
    else if (cold_streak)
        code = 2;
    status_icon = uint16_t(code);
    return code;
}
