// The league's id translation after a purge or an import: every player id it holds (history
// winners and votes, all-star candidates, accomplishments, transactions, the record book) and
// every team id, with deletion mode clearing purged players and import mode keeping them.
#include <gtest/gtest.h>

#include <memory>

#include "id_translation.h"
#include "league.h"
#include "player.h"
#include "player_records.h"

namespace {

// Player 30 became 3, player 31 was purged; team 6 became 2 (a second pair for 6 comes later).
void fill_pairs(ID_TRANSLATION& translation) {
    translation.add_pair(ID_KIND_PLAYER, 3, 30);
    translation.add_pair(ID_KIND_TEAM, 2, 6);
    translation.add_pair(ID_KIND_TEAM, 5, 6);
}

void fill_league(LEAGUE& league) {
    league.parent_league_id = 44; // no pair
    league.winner = 6;
    auto history = std::make_unique<LEAGUE_HISTORY>();
    history->best_hitter_id[0] = 30;
    history->best_pitcher_id[1] = 31;
    history->best_hitter_by_position_id[1][10] = 31;
    history->all_star_ids[0][49] = 31;
    history->winner = 6;
    history->hof_votes.push_back({31, 0.5});
    league.history.push_back(std::move(history));
    league.allstar_votes[1][13].push_back({31, 100});
    league.allstar_votes[0][2].push_back({-1, 0});
    league.add_accomplishment(4, 31, 6, 2024, 1, 0, 0, 0, 0);
    auto transaction = std::make_unique<LEAGUE_TRANS>();
    transaction->player_id = 31;
    transaction->team_id = 6;
    transaction->other_team_id = 6;
    league.transactions.push_back(std::move(transaction));
    auto entry = std::make_unique<CAREER_RECORD_ENTRY>();
    entry->player_id = 31;
    entry->team_id = 6;
    league.career_record_book.lists[21].push_back(std::move(entry));
}

} // namespace

TEST(LeagueTranslateIds, a_purge_leaves_no_purged_player_anywhere_in_the_league) {
    LEAGUE league;
    fill_league(league);
    ID_TRANSLATION translation;
    translation.deletion_mode = 1;
    fill_pairs(translation);
    league.translate_ids(translation);

    const LEAGUE_HISTORY& h = *league.history[0];
    EXPECT_EQ(h.best_hitter_id[0], 3);
    EXPECT_EQ(h.best_pitcher_id[1], 0);
    EXPECT_EQ(h.best_hitter_by_position_id[1][10], 0) << "the designated hitter's slot too";
    EXPECT_EQ(h.all_star_ids[0][49], 0);
    EXPECT_EQ(h.hof_votes[0].player_id, 0);
    EXPECT_EQ(h.winner, 2) << "the first pair of an old id wins";
    EXPECT_EQ(league.allstar_votes[1][13][0].player_id, 0);
    EXPECT_EQ(league.allstar_votes[0][2][0].player_id, -1) << "an empty ballot place stays empty";
    EXPECT_EQ(league.accomplishments[0].player_id, 0);
    EXPECT_EQ(league.accomplishments[0].team_id, 2);
    EXPECT_EQ(league.transactions[0]->player_id, 0);
    EXPECT_EQ(league.transactions[0]->team_id, 2);
    EXPECT_EQ(league.transactions[0]->other_team_id, 2);
    EXPECT_EQ(league.career_record_book.lists[21][0]->player_id, 0) << "a list's only (last) entry";
    EXPECT_EQ(league.career_record_book.lists[21][0]->team_id, 2);
    EXPECT_EQ(league.winner, 2);
    EXPECT_EQ(league.parent_league_id, 44) << "a league without a pair keeps its id";
}

TEST(LeagueTranslateIds, an_import_keeps_the_players_it_has_no_pair_for) {
    LEAGUE league;
    fill_league(league);
    ID_TRANSLATION translation;
    fill_pairs(translation);
    league.translate_ids(translation);
    EXPECT_EQ(league.history[0]->best_pitcher_id[1], 31);
    EXPECT_EQ(league.history[0]->best_hitter_id[0], 3);
    EXPECT_EQ(league.accomplishments[0].player_id, 31);
    EXPECT_EQ(league.career_record_book.lists[21][0]->player_id, 31);
}

// A player's season leader entry names its league in its first field: a purge renumbering
// players leaves it alone, a league pair rewrites it.
TEST(LeagueTranslateIds, a_players_leader_entries_keep_their_league) {
    PLAYER player;
    player.id = 1;
    auto* entry = new PLAYER_LEAGUE_LEADER();
    entry->player_id = 1;
    player.leaders.add(entry);
    ID_TRANSLATION purge;
    purge.deletion_mode = 1;
    purge.add_pair(ID_KIND_PLAYER, 3, 1);
    player.translate_ids(purge);
    EXPECT_EQ(entry->player_id, 1);
    ID_TRANSLATION import;
    import.add_pair(ID_KIND_LEAGUE, 8, 1);
    player.translate_ids(import);
    EXPECT_EQ(entry->player_id, 8);
}
