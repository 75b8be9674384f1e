// How strong a season is for the award votes: value above replacement first, then the figures
// voters look at (runs driven in, home runs, wins, saves), and a lift for clubs still playing.
#include <cmath>

#include "database_records.h"
#include "league.h"
#include "player.h"
#include "standin_player_worth.h"
#include "team.h"

namespace {

// Voters favour players whose club made the playoffs.
double with_playoff_lift(double score, const LEAGUE& league, int32_t team_id, double playoff_bonus) {
    return league.is_team_in_playoff_series(team_id) ? score * (1 + playoff_bonus) : score;
}

} // namespace

double PLAYER::get_batting_award_score(int32_t league_id, int32_t sub_league, bool by_war,
                                       double playoff_bonus) {
    const LEAGUE* league = database_find_league(league_id);
    if (!league) return 0;
    const double base =
        position != 1 ? compute_player_worth(*this, league->season_year, league->league_level) : 0;
    get_current_batting_stats(league_id, 0, 0, 1, sub_league);
    BATTING_STATS& season = work_batting();
    const double war = compute_batting_war(*this, season, true);
    double score = (by_war ? 10 * war : season.wrc) + base;
    // A regular (more plate appearances than his club's games) is also judged by his counts.
    const TEAM* team = database_find_team(season.team_id);
    if (team && season.pa > team->record.g) {
        const double counts =
            season.rbi * 0.125 + season.hr + season.tb / 20.0 + season.r / 9.0 + season.sb / 5.0;
        score += counts * (season.wrc_plus + season.avg + season.ops_plus) / 100 * 0.5;
    }
    return with_playoff_lift(score, *league, team_id, playoff_bonus);
}

double PLAYER::get_pitching_award_score(int32_t league_id, int32_t sub_league, double playoff_bonus) {
    const LEAGUE* league = database_find_league(league_id);
    if (!league) return 0;
    get_current_pitching_stats(league_id, 0, 0, 1, sub_league);
    PITCHING_STATS& season = work_pitching();
    season.calculate_derived();
    double score = 10 * season.war;
    const TEAM* team = database_find_team(season.team_id);
    if (team && season.ip > team->record.g / 3) {
        const double counts = season.k / 10.0 + season.ip / 9.0 + season.k9 +
                              (season.s / 2.0 - 3.0 * season.bs) + 3.0 * season.w - season.l;
        const double league_era = league->season_pitching_totals.era;
        // Without a league ERA yet his ERA cannot be set against it: that share counts 0.
        const double era_share = league_era > 0 ? season.era / league_era : 0;
        const double quality = (league_era + 0.75 - season.era) - 0.5 * (era_share + season.fip_minus / 100);
        score += 0.5 * counts * quality;
        // Neither a full season's innings nor a closer's saves.
        const bool short_season = season.ip < std::lround(1.1 * league->rules_schedule_games_per_team);
        if (short_season && season.s < season.ip / 5.0) score *= 0.9;
    }
    // Leagues with longer rotations give their starters fewer chances to pile up counts.
    if (league->rotation_size > 0) score *= league->rotation_size / 5.0;
    return with_playoff_lift(score, *league, team_id, playoff_bonus);
}
