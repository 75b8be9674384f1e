// Rewriting the ids a trade and a trade log entry hold once the records they refer to were
// renumbered (a world template merged into a game).
#include "id_translation.h"
#include "trade_log.h"

namespace {

void translate_sides(int32_t (&team_ids)[2], int32_t (&player_ids)[2][TRADE_PLAYER_SLOTS],
                     const ID_TRANSLATION& translation) {
    for (int32_t side = 0; side < 2; ++side) {
        team_ids[side] = translation.translate_id(team_ids[side], ID_KIND_TEAM);
        for (int32_t& player_id : player_ids[side])
            player_id = translation.translate_id(player_id, ID_KIND_PLAYER);
    }
}

} // namespace

void TRADE::translate_ids(const ID_TRANSLATION& translation) {
    translate_sides(team_ids, player_ids, translation);
}

void TRADE_LOG::translate_ids(const ID_TRANSLATION& translation) {
    translate_sides(team_ids, player_ids, translation);
    // The players' lines of the day name their club and league too; the summary's links are
    // text and stay as they were written.
    for (int32_t side = 0; side < 2; ++side)
        for (int32_t slot = 0; slot < 5; ++slot) {
            for (int32_t* id :
                 {&batting_snapshots[side][slot].team_id, &pitching_snapshots[side][slot].team_id})
                *id = translation.translate_id(*id, ID_KIND_TEAM);
            for (int32_t* id :
                 {&batting_snapshots[side][slot].league_id, &pitching_snapshots[side][slot].league_id})
                *id = translation.translate_id(*id, ID_KIND_LEAGUE);
        }
}
