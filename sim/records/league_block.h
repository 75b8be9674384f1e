#pragma once
// LEAGUE_BLOCK: a league's regular season in the few figures that say whether its games look
// like baseball (batting, pitching, fielding, running and the games themselves), computed from
// the season records that crediting fills and the results of the league's played games, and
// printed as one labelled block per line.
#include <cstdint>
#include <string>

class DATABASE;
class LEAGUE;

struct LEAGUE_BLOCK {
    // Counts the figures rest on: played regular-season games, team-games (two a game), starts.
    int64_t games = 0, team_games = 0, starts = 0;
    // batting
    int64_t plate_appearances = 0;
    double avg = 0, obp = 0, slg = 0, runs_per_team_game = 0, k_pct = 0, bb_pct = 0, hr_pct = 0, hbp_pct = 0,
           babip = 0, pitches_per_pa = 0;
    // pitching
    double era = 0, innings_per_start = 0, pitches_per_start = 0, pitchers_per_team_game = 0,
           complete_games_per_team_game = 0, saves_per_game = 0, wild_pitches_per_game = 0,
           passed_balls_per_game = 0, balks_per_game = 0;
    // fielding
    double errors_per_team_game = 0, fielding_pct = 0, gidp_per_team_game = 0, double_plays_per_team_game = 0;
    // running
    double steal_attempts_per_team_game = 0, steal_pct = 0, caught_stealing_per_team_game = 0;
    // games: home wins and games past nine innings in percent, the mean length in minutes
    double home_win_pct = 0, extra_innings_pct = 0, minutes_per_game = 0;
};

// The block of the league's current season: the season records of the players of the database
// (regular-season split of the league and its season year), the league's fielding totals, and
// the played, undeleted regular-season games of the league in the world's schedule.
LEAGUE_BLOCK compute_league_block(const DATABASE& database, const LEAGUE& league);
// The five labelled lines, each ending in a line break.
std::string league_block_text(const LEAGUE_BLOCK& block);
// Both in one call, on the current database; empty without one.
std::string league_block_text(const LEAGUE& league);
