// Rewriting the ids a human manager and a transaction log entry hold once the records they
// refer to were renumbered (a world template merged into a game).
#include <algorithm>

#include "human_manager.h"
#include "id_translation.h"
#include "league_trans.h"
#include "team_history.h"

namespace {

// Translates a list of ids and drops those that became 0 (records not taken over).
void translate_list(std::vector<int32_t>& ids, int32_t kind, const ID_TRANSLATION& translation) {
    for (int32_t& id : ids)
        id = translation.translate_id(id, kind);
    ids.erase(std::remove(ids.begin(), ids.end(), 0), ids.end());
}

} // namespace

void LEAGUE_TRANS::translate_ids(const ID_TRANSLATION& translation) {
    player_id = translation.translate_id(player_id, ID_KIND_PLAYER);
    team_id = translation.translate_id(team_id, ID_KIND_TEAM);
    other_team_id = translation.translate_id(other_team_id, ID_KIND_TEAM);
}

void HUMAN_MANAGER::translate_ids(const ID_TRANSLATION& translation) {
    for (int32_t* name_id : {&first_name_id, &last_name_id, &nick_name_id})
        *name_id = translation.translate_id(*name_id, ID_KIND_NAME);
    for (int32_t* team_field : {&team_id, &last_team_id, &organization_id, &last_organization_id})
        *team_field = translation.translate_id(*team_field, ID_KIND_TEAM);
    for (int32_t* league_field : {&league_id, &last_league_id, &primary_league_id, &all_star_ballot_league,
                                  &hall_of_fame_ballot_league})
        *league_field = translation.translate_id(*league_field, ID_KIND_LEAGUE);
    nation_id = translation.translate_id(nation_id, ID_KIND_NATION);
    second_nation_id = translation.translate_id(second_nation_id, ID_KIND_NATION);
    city_of_birth_id = translation.translate_id(city_of_birth_id, ID_KIND_CITY);

    for (auto& entry : career)
        if (entry) entry->translate_ids(translation);
    for (auto& note : notes)
        if (note) {
            note->player_id = translation.translate_id(note->player_id, ID_KIND_PLAYER);
            note->coach_id = translation.translate_id(note->coach_id, ID_KIND_COACH);
        }
    translate_list(recently_viewed, ID_KIND_PLAYER, translation);
    translate_list(watch_list, ID_KIND_PLAYER, translation);
    translate_list(coach_shortlist, ID_KIND_COACH, translation);
    for (SHORTLIST& list : named_shortlists)
        translate_list(list.player_ids, ID_KIND_PLAYER, translation);
    for (JOB_OFFER_MARK& mark : job_offer_marks)
        mark.team_id = translation.translate_id(mark.team_id, ID_KIND_TEAM);
    for (auto& transaction : gm_transactions)
        if (transaction) transaction->translate_ids(translation);
    // Ballot places keep their positions: a dropped player leaves his place empty.
    for (auto& side : all_star_ballot)
        for (int32_t& player_id : side)
            player_id = translation.translate_id(player_id, ID_KIND_PLAYER);
    for (HALL_OF_FAME_VOTE& vote : hall_of_fame_ballot)
        vote.player_id = translation.translate_id(vote.player_id, ID_KIND_PLAYER);
    hall_of_fame_ballot.erase(
        std::remove_if(hall_of_fame_ballot.begin(), hall_of_fame_ballot.end(),
                       [](const HALL_OF_FAME_VOTE& vote) { return vote.player_id == 0; }),
        hall_of_fame_ballot.end());
}
