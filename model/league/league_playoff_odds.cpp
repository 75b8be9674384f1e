// Playoff odds: the rest of the regular season played 2,000 times by a simple strength model
// (record, Pythagorean percentage, recent form, a small home bonus), each finish marked by the
// league's own playoff rules; a club's odds are the share of finishes in which it qualified.
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "database.h"
#include "league.h"
#include "progress_dialog.h"
#include "random.h"
#include "scheduled_game.h"
#include "standings_order.h"
#include "team.h"
#include "world.h"

namespace {

constexpr int32_t simulated_finishes = 2000;
constexpr double home_bonus = 0.04;

// What the model knows of a club during the computation.
struct ODDS_CLUB {
    TEAM* team = nullptr;
    double pythagorean = 0;
    double form_20 = 0.5, form_10 = 0.5;
    TEAM_STANDING real, simulated;
    int32_t qualified = 0;
};

double pythagorean(int32_t scored, int32_t allowed) {
    if (scored == 0) return 0;
    if (allowed == 0) return 1;
    const double s = std::pow(double(scored), 1.83), a = std::pow(double(allowed), 1.83);
    return s / (s + a);
}

// Winning percentages of the club's last 20 and last 10 regular-season games; .500 without any.
void recent_form(const WORLD& world, int32_t league_id, ODDS_CLUB& club) {
    std::vector<const SCHEDULED_GAME*> games;
    for (int32_t i = 0; i < world.schedule.get_length(); ++i) {
        const auto* game = world.schedule.get_as<SCHEDULED_GAME>(i);
        if (!game || !game->played || game->deleted || game->league_id != league_id ||
            game->game_type != GT_REGULAR)
            continue;
        if (game->home_team == club.team->team_id || game->away_team == club.team->team_id)
            games.push_back(game);
    }
    std::stable_sort(games.begin(), games.end(), [](const SCHEDULED_GAME* a, const SCHEDULED_GAME* b) {
        const CALENDAR_DATE da = a->get_date(), db = b->get_date();
        const int32_t order = da.compare_day(db);
        if (order != 0) return order > 0;
        return a->time > b->time;
    });
    auto form = [&](size_t count) {
        const size_t n = std::min(count, games.size());
        if (n == 0) return 0.5;
        int32_t wins = 0;
        for (size_t i = 0; i < n; ++i) {
            const bool home = games[i]->home_team == club.team->team_id;
            wins += games[i]->runs[home ? 1 : 0] > games[i]->runs[home ? 0 : 1];
        }
        return double(wins) / double(n);
    };
    club.form_20 = form(20);
    club.form_10 = form(10);
}

// A club's strength in a simulated game from its real record; a club that has not played
// counts at .500.
double strength(const ODDS_CLUB& club, bool home) {
    const TEAM_STANDING& r = club.real;
    const double record = r.g > 0 ? double(r.w) / r.g : 0.5;
    return (20 * ((home ? home_bonus : 0) + record) + 20 * club.pythagorean + 7 * club.form_20 +
            3 * club.form_10) /
           50;
}

} // namespace

void LEAGUE::compute_playoff_odds() {
    const WORLD* world = game_world();
    if (!world) return;
    PTRARRAY all;
    get_teams(all, true);
    std::vector<ODDS_CLUB> clubs;
    std::map<int32_t, size_t> by_id;
    for (TEAM* team : team_list_of(all)) {
        team->standings_mark = 0;
        team->seed_value = 0;
        team->sort_value = 0;
        ODDS_CLUB club;
        club.team = team;
        club.pythagorean = pythagorean(team->stats.batting.r, team->stats.pitching.r);
        recent_form(*world, league_id, club);
        club.real = team->record;
        team->view_gb = club.pythagorean;
        by_id.emplace(team->team_id, clubs.size());
        clubs.push_back(club);
    }
    open_progress_dialog("Please wait", "Calculating playoff odds...", 20);
    // The games left, as pairs of clubs; a game naming a club that is not the league's is skipped.
    std::vector<std::pair<size_t, size_t>> remaining;
    PTRARRAY unplayed;
    world->get_unplayed_games(unplayed, league_id);
    for (int32_t i = 0; i < unplayed.get_length(); ++i) {
        const auto* game = unplayed.get_as<SCHEDULED_GAME>(i);
        const auto home = by_id.find(game->home_team), away = by_id.find(game->away_team);
        if (home == by_id.end() || away == by_id.end() || home == away) continue;
        remaining.emplace_back(home->second, away->second);
    }
    for (int32_t run = 0; run < simulated_finishes; ++run) {
        for (ODDS_CLUB& club : clubs)
            club.simulated = club.real;
        for (const auto& [home_index, away_index] : remaining) {
            ODDS_CLUB& home = clubs[home_index];
            ODDS_CLUB& away = clubs[away_index];
            const double home_strength = strength(home, true), away_strength = strength(away, false);
            home.team->view_pct = home_strength;
            away.team->view_pct = away_strength;
            const int64_t total = int64_t((home_strength + away_strength) * 100000);
            int64_t draw = 0;
            if (total > 0)
                draw = std::min(total, int64_t(qelm_rand() / double(QELM_RAND_MAX) * double(total)) + 1);
            const bool home_wins = draw <= std::llround(home_strength * 100000);
            ODDS_CLUB& winner = home_wins ? home : away;
            ODDS_CLUB& loser = home_wins ? away : home;
            ++home.simulated.g;
            ++away.simulated.g;
            ++winner.simulated.w;
            ++loser.simulated.l;
        }
        for (ODDS_CLUB& club : clubs)
            club.team->record = club.simulated;
        mark_playoff_teams(false, true);
        for (ODDS_CLUB& club : clubs) {
            if (club.team->playoff_mark == 1 || club.team->playoff_mark == 2) ++club.qualified;
            club.team->record = club.real;
        }
        if (run % 50 == 0) step_progress_dialog();
    }
    close_progress_dialog();
    for (ODDS_CLUB& club : clubs) {
        club.team->seed_value = club.qualified;
        club.team->view_pct = double(club.qualified) / simulated_finishes;
    }
}
