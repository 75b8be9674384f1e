#include "statistics_lines.h"

#include "database.h"
#include "database_records.h"
#include "league.h"
#include "player.h"
#include "team.h"
#include "text_category_registry.h"
#include "text_engine.h"

namespace {

constexpr int32_t regular_season = 1;

int32_t position_or_role(const PLAYER& player) {
    return player.position == 1 ? (player.role >= 11 && player.role <= 13 ? player.role : 12)
                                : player.position;
}

const LEAGUE* league_of(const PLAYER& player, const LEAGUE* league) {
    return league ? league : database_find_league(player.league_id);
}

} // namespace

int32_t season_line_category(int32_t code) {
    if (code < 11) return TEXT_HITTER_SEASON_LINE;
    if (code == 11) return TEXT_STARTER_SEASON_LINE;
    if (code == 13) return TEXT_CLOSER_SEASON_LINE;
    return TEXT_RELIEVER_SEASON_LINE;
}

int32_t career_line_category(int32_t code) {
    if (code < 11) return TEXT_HITTER_CAREER_LINE;
    if (code == 11) return TEXT_STARTER_CAREER_LINE;
    if (code == 13) return TEXT_CLOSER_CAREER_LINE;
    return TEXT_RELIEVER_CAREER_LINE;
}

void fill_statistics_line_records(PLAYER& player, const LEAGUE& league, bool career) {
    const bool hitter = position_or_role(player) < 11;
    if (career && hitter)
        player.get_career_batting_stats(league.league_id, regular_season, 0, 0, 0);
    else if (career)
        player.get_career_pitching_stats(league.league_id, regular_season, 0, 0);
    else if (hitter)
        player.get_current_batting_stats(league.league_id, 0, 0, regular_season, -1);
    else
        player.get_current_pitching_stats(league.league_id, 0, 0, regular_season, -1);
}

QELM_STRING get_player_career_line(PLAYER& player, const LEAGUE* league, int32_t team_id) {
    league = league_of(player, league);
    if (!league) return QELM_STRING();
    const int32_t code = position_or_role(player);
    bool enough;
    if (code < 11) {
        if (team_id)
            player.get_team_career_batting_stats(team_id);
        else
            fill_statistics_line_records(player, *league, true);
        enough = player.work_batting().g >= CAREER_LINE_MIN_GAMES;
    } else {
        if (team_id)
            player.get_team_career_pitching_stats(team_id);
        else
            fill_statistics_line_records(player, *league, true);
        enough = player.work_pitching().ip >= CAREER_LINE_MIN_INNINGS;
    }
    if (!enough) return QELM_STRING();
    return get_text_engine().get_category_text(career_line_category(code), league, SUBJECT_LEAGUE, &player,
                                               SUBJECT_PERSON);
}

QELM_STRING get_player_season_line(PLAYER& player, const LEAGUE* league, bool career_fallback) {
    league = league_of(player, league);
    if (!league) return QELM_STRING();
    DATABASE* db = game_database();
    TEAM* team = db && player.team_id > 0 ? db->get_team(player.team_id) : nullptr;
    if (!team) return QELM_STRING(" ");
    const SUB_LEAGUE* sub_league =
        team->sub_league_id >= 0 && size_t(team->sub_league_id) < league->sub_leagues.size()
            ? &league->sub_leagues[size_t(team->sub_league_id)]
            : nullptr;
    const int32_t code = position_or_role(player);
    fill_statistics_line_records(player, *league, false);
    const int32_t games = code < 11 ? player.work_batting().g : player.work_pitching().g;
    if ((games < SEASON_LINE_MIN_GAMES && career_fallback) || league->league_state == LEAGUE_STATE_OFFSEASON)
        return get_player_career_line(player, league, 0);
    if (games < SEASON_LINE_MIN_GAMES) return QELM_STRING(" ");
    return get_text_engine().get_category_text(season_line_category(code), league, SUBJECT_LEAGUE, &player,
                                               SUBJECT_PERSON, team, SUBJECT_TEAM, sub_league,
                                               sub_league ? SUBJECT_SUB_LEAGUE : SUBJECT_NONE);
}
