// The league block: season records summed over the league's players, the league's fielding
// totals by position and the played games' results, turned into rates per plate appearance,
// per game and per team-game.
#include "league_block.h"

#include <cstdio>

#include "database.h"
#include "league.h"
#include "player.h"
#include "scheduled_game.h"
#include "world.h"

namespace {

constexpr int32_t SPLIT_REGULAR = 1;

double ratio(double part, double whole) {
    return whole > 0 ? part / whole : 0;
}

// Season lines of the league's regular season, summed over every player of the database.
struct SEASON_SUMS {
    // Counted in 32 bits: a league's season outgrows a line's 8- and 16-bit counters.
    int64_t pa = 0, ab = 0, h = 0, d = 0, t = 0, hr = 0, bb = 0, hp = 0, sf = 0, k = 0, pitches_seen = 0,
            gdp = 0, sb = 0, cs = 0;
    int64_t outs = 0, er = 0, pitcher_games = 0, cg = 0, saves = 0, wp = 0, bk = 0, double_plays = 0;
    int64_t start_outs = 0, start_pitches = 0, starts = 0;
};

bool season_line(const LEAGUE& league, int32_t line_league, int32_t year, int32_t split) {
    return line_league == league.league_id && year == league.season_year && split == SPLIT_REGULAR;
}

void add_player(SEASON_SUMS& s, const LEAGUE& league, const PLAYER& player) {
    for (int32_t i = 0; i < player.career_batting.get_length(); ++i) {
        const auto* b = player.career_batting.get_as<BASIC_BATTING_STATS>(i);
        if (!b || !season_line(league, b->league_id, b->year, b->split_id)) continue;
        s.pa += b->pa, s.ab += b->ab, s.h += b->h, s.d += b->d, s.t += b->t, s.hr += b->hr, s.bb += b->bb;
        s.hp += b->hp, s.sf += b->sf, s.k += b->k, s.pitches_seen += b->pitches_seen, s.gdp += b->gdp;
        s.sb += b->sb, s.cs += b->cs;
    }
    for (int32_t i = 0; i < player.career_pitching.get_length(); ++i) {
        const auto* p = player.career_pitching.get_as<BASIC_PITCHING_STATS>(i);
        if (!p || !season_line(league, p->league_id, p->year, p->split_id)) continue;
        s.outs += 3 * p->ip + p->ipf, s.er += p->er, s.pitcher_games += p->g, s.cg += p->cg, s.saves += p->s;
        s.wp += p->wp, s.bk += p->bk;
        // Every fielder in a double play is credited with it; the pitcher's line counts the
        // play itself once.
        s.double_plays += p->dp;
    }
    // Starts are read from the game lines, the only records that tell a start's innings.
    for (int32_t i = 0; i < player.game_pitching.get_length(); ++i) {
        const auto* p = player.game_pitching.get_as<BASIC_PITCHING_STATS>(i);
        if (!p || p->gs == 0 || p->league_id != league.league_id || p->year != league.season_year) continue;
        s.starts++, s.start_outs += 3 * p->ip + p->ipf, s.start_pitches += p->pi;
    }
}

} // namespace

LEAGUE_BLOCK compute_league_block(const DATABASE& database, const LEAGUE& league) {
    LEAGUE_BLOCK out;
    SEASON_SUMS s;
    for (const PLAYER* player : records_of<PLAYER>(database.players))
        add_player(s, league, *player);

    int64_t runs = 0, home_wins = 0, extra = 0, minutes = 0;
    if (database.world)
        for (const SCHEDULED_GAME* game : records_of<SCHEDULED_GAME>(database.world->schedule)) {
            if (game->league_id != league.league_id || game->game_type != GT_REGULAR || !game->played ||
                game->deleted)
                continue;
            out.games++;
            runs += game->runs[0] + game->runs[1];
            home_wins += game->runs[1] > game->runs[0];
            extra += game->innings > 9;
            minutes += game->length_minutes;
        }
    out.team_games = 2 * out.games;
    const double games = double(out.games), team_games = double(out.team_games);

    out.plate_appearances = s.pa;
    const double pa = double(s.pa);
    out.avg = ratio(s.h, s.ab);
    out.obp = ratio(s.h + s.bb + s.hp, s.ab + s.bb + s.hp + s.sf);
    out.slg = ratio(s.h + s.d + 2 * s.t + 3 * s.hr, s.ab);
    out.runs_per_team_game = ratio(runs, team_games);
    out.k_pct = 100 * ratio(s.k, pa);
    out.bb_pct = 100 * ratio(s.bb, pa);
    out.hr_pct = 100 * ratio(s.hr, pa);
    out.hbp_pct = 100 * ratio(s.hp, pa);
    out.babip = ratio(s.h - s.hr, s.ab - s.k - s.hr + s.sf);
    out.pitches_per_pa = ratio(s.pitches_seen, pa);

    out.starts = s.starts;
    out.era = ratio(27.0 * s.er, s.outs);
    out.innings_per_start = ratio(s.start_outs / 3.0, s.starts);
    out.pitches_per_start = ratio(s.start_pitches, s.starts);
    out.pitchers_per_team_game = ratio(s.pitcher_games, team_games);
    out.complete_games_per_team_game = ratio(s.cg, team_games);
    out.saves_per_game = ratio(s.saves, games);
    out.wild_pitches_per_game = ratio(s.wp, games);
    out.balks_per_game = ratio(s.bk, games);

    int64_t po = 0, a = 0, e = 0;
    for (int32_t position = 1; position <= 9; ++position) {
        const FIELDING_STATS& f = league.season_fielding_totals[position];
        po += f.po, a += f.a, e += f.e;
    }
    out.passed_balls_per_game = ratio(league.season_fielding_totals[2].pb, games);
    out.errors_per_team_game = ratio(e, team_games);
    out.fielding_pct = ratio(po + a, po + a + e);
    out.gidp_per_team_game = ratio(s.gdp, team_games);
    out.double_plays_per_team_game = ratio(s.double_plays, team_games);

    out.steal_attempts_per_team_game = ratio(s.sb + s.cs, team_games);
    out.steal_pct = 100 * ratio(s.sb, s.sb + s.cs);
    out.caught_stealing_per_team_game = ratio(s.cs, team_games);

    out.home_win_pct = 100 * ratio(home_wins, games);
    out.extra_innings_pct = 100 * ratio(extra, games);
    out.minutes_per_game = ratio(minutes, games);
    return out;
}

std::string league_block_text(const LEAGUE_BLOCK& b) {
    char text[1024];
    std::snprintf(
        text, sizeof text,
        "batting PA %lld AVG %.3f OBP %.3f SLG %.3f R/G %.2f K%% %.2f BB%% %.2f HR%% %.2f HBP%% %.2f "
        "BABIP %.3f P/PA %.2f\n"
        "pitching ERA %.2f IP/GS %.2f P/GS %.1f PIT/TG %.2f CG/TG %.3f SV/G %.3f WP/G %.3f PB/G %.3f "
        "BK/G %.3f\n"
        "fielding E/TG %.3f FPCT %.3f GIDP/TG %.3f DP/TG %.3f\n"
        "running SBA/TG %.3f SB%% %.1f CS/TG %.3f\n"
        "games G %lld HOME%% %.1f XTRA%% %.1f TIME %.0f\n",
        (long long)b.plate_appearances, b.avg, b.obp, b.slg, b.runs_per_team_game, b.k_pct, b.bb_pct,
        b.hr_pct, b.hbp_pct, b.babip, b.pitches_per_pa, b.era, b.innings_per_start, b.pitches_per_start,
        b.pitchers_per_team_game, b.complete_games_per_team_game, b.saves_per_game, b.wild_pitches_per_game,
        b.passed_balls_per_game, b.balks_per_game, b.errors_per_team_game, b.fielding_pct,
        b.gidp_per_team_game, b.double_plays_per_team_game, b.steal_attempts_per_team_game, b.steal_pct,
        b.caught_stealing_per_team_game, (long long)b.games, b.home_win_pct, b.extra_innings_pct,
        b.minutes_per_game);
    return text;
}

std::string league_block_text(const LEAGUE& league) {
    return current_database ? league_block_text(compute_league_block(*current_database, league)) : "";
}
