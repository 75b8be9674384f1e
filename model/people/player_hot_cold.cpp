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

// Where the running totals stand against the league's marks: beyond the upper one (a batter's
// OPS hot, a pitcher's ERA cold) or the lower one, or inside both.
enum STRETCH_SIDE { INSIDE, ABOVE, BELOW };

struct STRETCH {
    bool marked = false;
    STRETCH_SIDE side = INSIDE;
    int32_t end_game_id = 0;
};

// Walks the lines from the newest, adding those of the league to the running totals. While they
// stay beyond a mark the snapshot follows them; the stretch ends at the first line after which
// they are still beyond it but have fallen back by more than the give against the snapshot,
// and its totals (the snapshot) go to `work`. `judge` answers for the running totals: INSIDE,
// ABOVE or BELOW, or false to stop the search with nothing marked.
template <class STATS, class LINE, class RATE, class JUDGE>
STRETCH find_stretch(const PTRARRAY& lines, int32_t league_id, STATS& work, double give, RATE rate,
                     JUDGE judge) {
    STATS running, snapshot;
    STRETCH found;
    for (int32_t i = lines.get_length() - 1; i >= 0; --i) {
        const auto* line = lines.get_as<LINE>(i);
        if (!line || !counts_for_stretch(line->game_id)) continue;
        // A game of another league adds nothing, but the tests still run on the totals so far.
        if (line->league_id == league_id) running.add_basic(*line);
        STRETCH_SIDE side = INSIDE;
        if (!judge(running, side)) return found;
        if (side == INSIDE) continue;
        const bool ends = snapshot.g != 0 && (side == ABOVE ? rate(running) < rate(snapshot) - give
                                                            : rate(running) > rate(snapshot) + give);
        if (!ends) {
            snapshot = running;
            continue;
        }
        QELM_STRING text = work.text;
        work = snapshot;
        work.text = text;
        found = {true, side, line->game_id};
        return found;
    }
    return found;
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

    STRETCH found;
    bool hot_above = true;
    if (position != 1) {
        // A batter is hot above his position's OPS + .400 and cold below it / 1.8, judged from
        // 20 at-bats on; his rate must fall back by .050 to end the stretch.
        auto judge = [&](const BATTING_STATS& running, STRETCH_SIDE& side) {
            if (running.ab < 20) return true;
            if (!find_league()) return false;
            const BATTING_STATS& at_position = league->position_batting_totals(position);
            // Too few at-bats at his position to say what is normal: nobody is marked.
            if (at_position.ab <= 100) return false;
            side = running.ops > at_position.ops + 0.4   ? ABOVE
                   : running.ops < at_position.ops / 1.8 ? BELOW
                                                         : INSIDE;
            return true;
        };
        found = find_stretch<BATTING_STATS, BASIC_BATTING_STATS>(
            game_batting, league_id, work_batting(), 0.05, [](const BATTING_STATS& r) { return r.ops; },
            judge);
    } else {
        // A pitcher is cold above the league ERA + 3 and hot below it - 1.5 (a reliever below a
        // third of it), judged from two starts or 15 relief innings on: one start says nothing
        // of a starter's form. His ERA must fall back by 0.3 to end the stretch.
        hot_above = false;
        auto judge = [&](const PITCHING_STATS& running, STRETCH_SIDE& side) {
            if (!(running.gs >= 2 || (running.gs == 0 && running.ip >= 15))) return true;
            if (!find_league()) return false;
            const double league_era = league->season_pitching_totals.era;
            const double hot_bound = running.gs > 0 ? league_era - 1.5 : league_era / 3;
            side = running.era > league_era + 3 ? ABOVE : running.era < hot_bound ? BELOW : INSIDE;
            return true;
        };
        found = find_stretch<PITCHING_STATS, BASIC_PITCHING_STATS>(
            game_pitching, league_id, work_pitching(), 0.3, [](const PITCHING_STATS& r) { return r.era; },
            judge);
    }
    if (!found.marked) return;
    ((found.side == ABOVE) == hot_above ? hot_streak : cold_streak) = 1;
    stats_first_year = found.end_game_id;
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
