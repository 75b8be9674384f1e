// Rewrites every id a league holds after records were renumbered (a world template merged into
// a game, or the purge of deleted records): its own references, its history, its lists and the
// books and drafts it owns.
#include "career_record_book.h"
#include "id_translation.h"
#include "league.h"
#include "league_trans.h"

namespace {

void translate_series_teams(std::vector<PLAYOFF_SERIES>& list, const ID_TRANSLATION& translation) {
    for (PLAYOFF_SERIES& series : list) {
        series.team_id0 = translation.translate_id(series.team_id0, ID_KIND_TEAM);
        series.team_id1 = translation.translate_id(series.team_id1, ID_KIND_TEAM);
        series.winner = translation.translate_id(series.winner, ID_KIND_TEAM);
    }
}

void translate_structure_teams(std::vector<SUB_LEAGUE>& sub_leagues, const ID_TRANSLATION& translation) {
    for (SUB_LEAGUE& sub : sub_leagues)
        for (DIVISION& division : sub.divisions)
            for (int32_t& id : division.team_ids)
                id = translation.translate_id(id, ID_KIND_TEAM);
}

void translate_player(int32_t& id, const ID_TRANSLATION& translation) {
    id = translation.translate_id(id, ID_KIND_PLAYER);
}

void translate_history(LEAGUE_HISTORY& entry, const ID_TRANSLATION& translation) {
    entry.league_id = translation.translate_id(entry.league_id, ID_KIND_LEAGUE);
    for (int32_t slot = 0; slot < 2; ++slot) {
        for (int32_t* winner :
             {&entry.best_hitter_id[slot], &entry.custom_award_id[slot], &entry.best_pitcher_id[slot],
              &entry.best_reliever_id[slot], &entry.best_rookie_id[slot]})
            translate_player(*winner, translation);
        for (int32_t& id : entry.best_fielder_id[slot])
            translate_player(id, translation);
        for (int32_t& id : entry.best_hitter_by_position_id[slot])
            translate_player(id, translation);
        for (int32_t& id : entry.all_star_ids[slot])
            translate_player(id, translation);
    }
    entry.winner = translation.translate_id(entry.winner, ID_KIND_TEAM);
    translate_series_teams(entry.playoff_series, translation);
    translate_structure_teams(entry.sub_leagues, translation);
    for (HOF_VOTE& vote : entry.hof_votes)
        translate_player(vote.player_id, translation);
}

} // namespace

void CAREER_RECORD_BOOK::translate_ids(const ID_TRANSLATION& translation) {
    // Every entry, the last of each list too: a purge must leave no stale id behind.
    for (auto& entries : lists)
        for (auto& entry : entries) {
            if (!entry) continue;
            translate_player(entry->player_id, translation);
            entry->team_id = translation.translate_id(entry->team_id, ID_KIND_TEAM);
        }
}

void LEAGUE::translate_ids(const ID_TRANSLATION& translation) {
    parent_league_id = translation.translate_id(parent_league_id, ID_KIND_LEAGUE);
    feeding_league_id = int16_t(translation.translate_id(feeding_league_id, ID_KIND_LEAGUE));
    second_parent = int16_t(translation.translate_id(second_parent, ID_KIND_LEAGUE));
    nation_id = translation.translate_id(nation_id, ID_KIND_NATION);
    region_id = translation.translate_id(region_id, ID_KIND_REGION);
    allstar_team_id0 = translation.translate_id(allstar_team_id0, ID_KIND_TEAM);
    allstar_team_id1 = translation.translate_id(allstar_team_id1, ID_KIND_TEAM);
    translate_structure_teams(sub_leagues, translation);
    for (auto& entry : history)
        if (entry) translate_history(*entry, translation);
    for (LEAGUE_ACCOMPLISHMENT& accomplishment : accomplishments) {
        translate_player(accomplishment.player_id, translation);
        accomplishment.team_id = translation.translate_id(accomplishment.team_id, ID_KIND_TEAM);
    }
    for (auto& transaction : transactions)
        if (transaction) transaction->translate_ids(translation);
    translate_series_teams(playoff_series, translation);
    for (HOF_VOTE& vote : hof_votes)
        translate_player(vote.player_id, translation);
    // An empty ballot place holds -1, which is no player id to translate.
    for (auto& side : allstar_votes)
        for (auto& slot : side)
            for (ALLSTAR_VOTE& vote : slot)
                if (vote.player_id > 0) translate_player(vote.player_id, translation);
    winner = translation.translate_id(winner, ID_KIND_TEAM);
    for (LEAGUE_PENNANT& pennant : pennants)
        pennant.team_id = translation.translate_id(pennant.team_id, ID_KIND_TEAM);
    for (RECORD_BOOK& book : record_books)
        book.translate_ids(translation);
    career_record_book.translate_ids(translation);
    for (DRAFT* draft : {amateur_draft.get(), inaugural_draft.get(), free_agent_draft.get()})
        draft->remap_ids(translation);
    rule5_draft->remap_ids(translation);
}
