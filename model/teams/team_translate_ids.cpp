// Rewriting the ids a team holds once the records it refers to were renumbered (a world
// template merged into a game, a purge of deleted records).
#include "id_translation.h"
#include "team.h"

namespace {

void translate_players(int32_t* ids, int32_t count, const ID_TRANSLATION& translation) {
    for (int32_t i = 0; i < count; ++i)
        ids[i] = translation.translate_id(ids[i], ID_KIND_PLAYER);
}

void translate_players(LINEUP_SLOT* slots, int32_t count, const ID_TRANSLATION& translation) {
    for (int32_t i = 0; i < count; ++i)
        slots[i].player_id = translation.translate_id(slots[i].player_id, ID_KIND_PLAYER);
}

} // namespace

void TEAM_HISTORY::translate_ids(const ID_TRANSLATION& translation) {
    team_id = translation.translate_id(team_id, ID_KIND_TEAM);
    league_id = translation.translate_id(league_id, ID_KIND_LEAGUE);
    for (int32_t* id : {&best_hitter_id, &best_pitcher_id, &best_rookie_id})
        *id = translation.translate_id(*id, ID_KIND_PLAYER);
    // A human manager's id is no coach id: it belongs to the managers' own numbering.
    if (!human_manager) manager_id = translation.translate_id(manager_id, ID_KIND_COACH);
    for (PLAYOFF_SERIES_ENTRY& series : playoff_series)
        series.opponent_team_id = translation.translate_id(series.opponent_team_id, ID_KIND_TEAM);
    for (int32_t& id : season_roster)
        id = translation.translate_id(id, ID_KIND_PLAYER);
}

void TEAM::translate_ids(const ID_TRANSLATION& translation) {
    // Places, leagues and teams are never dropped by a translation, so their ids only change
    // when a pair names them.
    nation_id = translation.translate_id(nation_id, ID_KIND_NATION);
    league_id = translation.translate_id(league_id, ID_KIND_LEAGUE);
    park_id = translation.translate_id(park_id, ID_KIND_PARK);
    city_id = translation.translate_id(city_id, ID_KIND_CITY);
    parent_team_id = translation.translate_id(parent_team_id, ID_KIND_TEAM);
    for (int32_t& affiliate : affiliate_ids)
        affiliate = translation.translate_id(affiliate, ID_KIND_TEAM);

    for (auto& entry : history)
        if (entry) entry->translate_ids(translation);
    for (auto& result : results)
        if (result) result->opponent_id = translation.translate_id(result->opponent_id, ID_KIND_TEAM);
    record_book.translate_ids(translation);

    for (int32_t* list :
         {roster, active_roster, secondary_roster, disabled_list, playoff_roster, international_complex})
        translate_players(list, TEAM_ID_SLOTS, translation);
    for (auto& chart : depth_charts)
        for (DEPTH_CHART_ENTRY& entry : chart) {
            entry.starter = translation.translate_id(entry.starter, ID_KIND_PLAYER);
            for (DEPTH_CHART_SUB& sub : entry.subs)
                sub.player_id = translation.translate_id(sub.player_id, ID_KIND_PLAYER);
        }
    for (auto& lineup : lineups)
        translate_players(lineup, 9, translation);
    for (auto& lineup : daily_lineups)
        translate_players(lineup, 9, translation);
    translate_players(daily_starters, 7, translation);
    translate_players(rotation, 6, translation);
    translate_players(bullpen_1, 2, translation);
    translate_players(bullpen_2, 4, translation);
    translate_players(bullpen_3, 4, translation);
    translate_players(bullpen_4, 2, translation);
    translate_players(&bullpen_5, 1, translation);
    translate_players(pitcher_pairs, 2, translation);

    int32_t* staff[] = {&head_scout,  &scouts[0], &scouts[1],       &scouts[2],      &scouts[3],
                        &scouts[4],   &manager,   &general_manager, &pitching_coach, &hitting_coach,
                        &bench_coach, &owner,     &doctor};
    for (int32_t* id : staff)
        *id = deleted ? 0 : translation.translate_id(*id, ID_KIND_COACH);

    for (int32_t& id : unsigned_draft_picks)
        id = translation.translate_id(id, ID_KIND_PLAYER);
    for (auto& report : scouting_reports) {
        if (!report) continue;
        if (report->scout_id != -1)
            report->scout_id = translation.translate_id(report->scout_id, ID_KIND_COACH);
        report->player_id = translation.translate_id(report->player_id, ID_KIND_PLAYER);
        report->team_id = translation.translate_id(report->team_id, ID_KIND_TEAM);
    }
    for (auto& lineup : custom_lineups)
        if (lineup) translate_players(lineup->slots, 9, translation);
}
