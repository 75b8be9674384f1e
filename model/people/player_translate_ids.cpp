// Rewriting the ids a player and his contracts hold once the records they refer to were
// renumbered (a world template merged into a game, a purge of deleted records).
#include "id_translation.h"
#include "player.h"
#include "player_records.h"
#include "scouting_report.h"

namespace {

int32_t team(const ID_TRANSLATION& translation, int32_t id) {
    return translation.translate_id(id, ID_KIND_TEAM);
}

int32_t league(const ID_TRANSLATION& translation, int32_t id) {
    return translation.translate_id(id, ID_KIND_LEAGUE);
}

// The team and league of every line of a statistics list.
template <typename LINE>
void translate_lines(const PTRARRAY& lines, const ID_TRANSLATION& translation) {
    for (int32_t i = 0; i < lines.length; ++i)
        if (LINE* line = lines.get_as<LINE>(i)) {
            line->team_id = team(translation, line->team_id);
            line->league_id = league(translation, line->league_id);
        }
}

} // namespace

void PLAYER_CONTRACT::translate_ids(const ID_TRANSLATION& translation) {
    player_id = translation.translate_id(player_id, ID_KIND_PLAYER);
    contract_team_id = team(translation, contract_team_id);
    contract_league_id = league(translation, contract_league_id);
}

void PLAYER::translate_ids(const ID_TRANSLATION& translation) {
    // The names came with the record and were merged into the names database under new ids.
    for (int32_t* name_id : {&first_name_id, &last_name_id, &nick_name_id})
        *name_id = translation.translate_id(*name_id, ID_KIND_NAME);
    for (int32_t* team_id_field : {&team_id, &last_team_id, &organization_id, &last_organization_id,
                                   &draft_team_id, &claimed_team_id, &rule_5_return_team_id})
        *team_id_field = team(translation, *team_id_field);
    for (int32_t* league_id_field : {&league_id, &last_league_id, &primary_league_id, &draft_league_id})
        *league_id_field = league(translation, *league_id_field);
    nation_id = translation.translate_id(nation_id, ID_KIND_NATION);
    second_nation_id = translation.translate_id(second_nation_id, ID_KIND_NATION);
    city_of_birth_id = translation.translate_id(city_of_birth_id, ID_KIND_CITY);
    contract.translate_ids(translation);
    if (extension) extension->translate_ids(translation);

    for (const PTRARRAY* lines : {&career_batting.view(), &real_career_batting.view(),
                                  &real_adjusted_career_batting.view(), &game_batting.view()})
        translate_lines<BASIC_BATTING_STATS>(*lines, translation);
    for (const PTRARRAY* lines : {&career_pitching.view(), &real_career_pitching.view(),
                                  &real_adjusted_career_pitching.view(), &game_pitching.view()})
        translate_lines<BASIC_PITCHING_STATS>(*lines, translation);
    for (const PTRARRAY* lines :
         {&career_fielding.view(), &real_career_fielding.view(), &real_adjusted_career_fielding.view()})
        translate_lines<BASIC_FIELDING_STATS>(*lines, translation);
    for (int32_t i = 0; i < at_bat_batting.get_length(); ++i)
        if (auto* at_bat = at_bat_batting.get_as<SHORT_BATTING_STATS>(i)) {
            at_bat->opponent_player_id = translation.translate_id(at_bat->opponent_player_id, ID_KIND_PLAYER);
            at_bat->team_id = uint16_t(team(translation, at_bat->team_id));
        }
    for (int32_t i = 0; i < individual_career_batting.get_length(); ++i)
        if (auto* against = individual_career_batting.get_as<INDIVIDUAL_BATTING_STATS>(i))
            against->opponent_id = translation.translate_id(against->opponent_id, ID_KIND_PLAYER);

    for (int32_t i = 0; i < awards.get_length(); ++i)
        if (auto* award = awards.get_as<PLAYER_AWARD>(i)) {
            award->league_id = league(translation, award->league_id);
            award->team_id = team(translation, award->team_id);
        }
    for (int32_t i = 0; i < streaks.get_length(); ++i)
        if (auto* streak = streaks.get_as<PLAYER_STREAK>(i))
            streak->league_id = league(translation, streak->league_id);
    for (int32_t i = 0; i < leaders.get_length(); ++i)
        if (auto* leader = leaders.get_as<PLAYER_LEAGUE_LEADER>(i))
            leader->player_id = league(translation, leader->player_id); // a season entry's league
    for (int32_t i = 0; i < game_achievements.get_length(); ++i)
        if (auto* achievement = game_achievements.get_as<PLAYER_GAME_ACHIEVEMENT>(i))
            achievement->league_id = league(translation, achievement->league_id);
    for (int32_t i = 0; i < salary_history.get_length(); ++i)
        if (auto* salary = salary_history.get_as<PLAYER_SALARY_HISTORY>(i))
            salary->team_id = team(translation, salary->team_id);
    for (int32_t i = 0; i < strategies.get_length(); ++i)
        if (auto* strategy = strategies.get_as<PLAYER_STRATEGY>(i))
            strategy->organization_id = team(translation, strategy->organization_id);

    // -1 marks the league-wide scouting service, not a coach.
    for (int32_t i = 0; i < scouting_reports.get_length(); ++i)
        if (auto* report = scouting_reports.get_as<SCOUTING_REPORT>(i)) {
            if (report->scout_id != -1)
                report->scout_id = translation.translate_id(report->scout_id, ID_KIND_COACH);
            report->player_id = translation.translate_id(report->player_id, ID_KIND_PLAYER);
            report->team_id = team(translation, report->team_id);
            report->league_id = league(translation, report->league_id);
        }
    for (int32_t i = 0; i < scouting_history.get_length(); ++i)
        if (auto* report = scouting_history.get_as<COMPRESSED_SCOUTING_REPORT>(i)) {
            if (report->scout_id != -1)
                report->scout_id = translation.translate_id(report->scout_id, ID_KIND_COACH);
            report->team_id = team(translation, report->team_id);
            report->league_id = league(translation, report->league_id);
        }
}
