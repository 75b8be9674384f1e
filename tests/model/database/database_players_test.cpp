// The player collection: slot reuse by new players, deleting and cloning, look-ups, and the
// loading of players.dat and retired.dat (id gaps, bad ids, older and damaged files).
#include <gtest/gtest.h>

#include "data_file.h"
#include "game_fixture.h"
#include "geography.h"
#include "league.h"
#include "nation.h"
#include "people_test_support.h"
#include "standin_player_services.h"
#include "store_test_support.h"
#include "txt_file_cache.h"

using namespace store_test;

namespace {

class DatabasePlayers : public ::testing::Test {
protected:
    VERSION_GUARD versions;
    game_fixture::SCRIPTED_BOXES boxes;
};

std::string history_name(int32_t id) {
    return "player_" + std::to_string(id) + "_history.txt";
}

const FOLDER& history_folder() {
    return *get_txt_file_folder(TXT_FILE_PLAYER_HISTORY);
}

// Writes players.dat (and retired.dat when asked) with players of the given ids.
void write_players(DATABASE& db, std::initializer_list<int32_t> ids,
                   std::initializer_list<int32_t> retired = {}) {
    db.clear_players();
    for (int32_t id : ids) {
        auto* p = new PLAYER;
        p->id = id;
        db.players.add(p);
    }
    for (int32_t id : retired) {
        auto* p = new PLAYER;
        p->id = id;
        p->retired = 1;
        db.players.add(p);
    }
    ASSERT_TRUE(db.save_players());
    db.clear_players();
}

} // namespace

TEST_F(DatabasePlayers, a_new_player_takes_the_last_deleted_slot_and_its_history_goes) {
    auto db = make_game("players_slots.lg");
    ASSERT_TRUE(db);
    for (int32_t i = 1; i <= 8; ++i)
        add_player(*db);
    db->get_player(3)->deleted = 1;
    db->get_player(7)->deleted = 1;
    db->remove_active_player(db->get_player(3));
    db->remove_active_player(db->get_player(7));
    ASSERT_TRUE(put_file(history_folder(), history_name(7).c_str(), "20150612\t[I]old\n"));
    ASSERT_TRUE(put_file(history_folder(), history_name(3).c_str(), "20150612\t[I]old\n"));

    auto* fresh = new PLAYER;
    fresh->face = new PERSON_FACE;
    db->add_player(fresh);
    EXPECT_EQ(fresh->id, 7);
    EXPECT_EQ(fresh->face->owner_id, 7);
    EXPECT_EQ(db->get_player(7), fresh);
    EXPECT_EQ(db->players.get_length(), 8);
    EXPECT_FALSE(history_folder().file_exists(history_name(7).c_str()));
    EXPECT_TRUE(history_folder().file_exists(history_name(3).c_str()));
    EXPECT_EQ(db->active_players.get_length(), 7);

    // A retired newcomer is kept off the active list but still takes the deleted slot.
    auto* retired = new PLAYER;
    retired->retired = 1;
    db->add_player(retired);
    EXPECT_EQ(retired->id, 3);
    EXPECT_EQ(db->active_players.get_length(), 7);
    auto* last = new PLAYER;
    db->add_player(last);
    EXPECT_EQ(last->id, 9) << "no deleted slot is left: appended";
}

TEST_F(DatabasePlayers, deleting_releases_history_reports_and_offers_unless_history_is_kept) {
    auto db = make_game("players_delete.lg");
    ASSERT_TRUE(db);
    PLAYER* kept = add_player(*db);
    PLAYER* gone = add_player(*db);
    kept->no_history = 1;
    ASSERT_TRUE(put_file(history_folder(), history_name(1).c_str(), "20150612\t[G]x\n"));
    ASSERT_TRUE(put_file(history_folder(), history_name(2).c_str(), "20150612\t[G]x\n"));
    db->add_scouting_report(report(2, -1));
    auto* offer = new CONTRACT_OFFER;
    offer->player_id = 2;
    db->add_contract_offer(offer);
    gone->contract_offers.add(offer);
    gone->best_contract_offer_id = offer->id;

    db->delete_player(gone);
    db->delete_player(kept);
    EXPECT_TRUE(gone->deleted);
    EXPECT_EQ(db->active_players.get_length(), 0);
    EXPECT_FALSE(history_folder().file_exists(history_name(2).c_str()));
    EXPECT_TRUE(history_folder().file_exists(history_name(1).c_str()));
    EXPECT_EQ(db->find_scouting_report(2, -1), nullptr);
    EXPECT_EQ(offer->deleted, 1) << "the offer is marked deleted";
    EXPECT_EQ(gone->contract_offers.get_length(), 0);
    EXPECT_EQ(gone->best_contract_offer_id, 0);
    EXPECT_EQ(db->get_player(2), gone) << "the record keeps its slot";
}

TEST_F(DatabasePlayers, a_clone_is_a_free_agent_with_a_new_id_and_a_league_report) {
    auto db = make_game("players_clone.lg");
    ASSERT_TRUE(db);
    PLAYER* source = add_player(*db);
    source->team_id = 4;
    source->true_batting_ratings_overall.contact = 77;
    source->pitching_ratings_pitches[PITCH_SLIDER] = 55;
    source->historical_id = "source01";
    PLAYER* clone = db->clone_player(source);
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->id, 2);
    EXPECT_TRUE(clone->free_agent);
    EXPECT_EQ(clone->team_id, 0);
    EXPECT_EQ(clone->true_batting_ratings_overall.contact, 77);
    EXPECT_EQ(clone->pitching_ratings_pitches[PITCH_SLIDER], 55);
    EXPECT_STREQ(clone->historical_id.c_str(), "source01");
    SCOUTING_REPORT* seen = db->find_scouting_report(2, -1);
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(seen->scout_id, -1);
    EXPECT_EQ(db->clone_player(nullptr), nullptr);
}

TEST_F(DatabasePlayers, look_ups_skip_deleted_players) {
    auto db = make_game("players_lookups.lg");
    ASSERT_TRUE(db);
    PLAYER* deleted = add_player(*db);
    PLAYER* first = add_player(*db);
    PLAYER* second = add_player(*db);
    PLAYER* blank = add_player(*db);
    for (PLAYER* p : {deleted, first, second}) {
        p->historical_id = "smithjo01";
        p->projection_id = 31;
        p->set_first_name("John");
        p->set_last_name("Smith");
    }
    deleted->deleted = 1;
    EXPECT_EQ(db->find_player_by_historical_id("smithjo01"), first);
    EXPECT_EQ(db->find_player_by_historical_id("smithjo0"), nullptr);
    EXPECT_EQ(db->find_player_by_historical_id(nullptr), blank) << "only a player without the text";
    EXPECT_EQ(db->find_player_by_projection_id(31), first);
    EXPECT_EQ(db->find_player_by_name("John Smith"), second) << "searched from the end";
    EXPECT_EQ(db->find_player_by_name("john smith"), nullptr);
    EXPECT_EQ(db->get_player(0), nullptr);
    EXPECT_EQ(db->get_player(5), nullptr);
}

TEST_F(DatabasePlayers, loading_fills_lost_ids_with_blank_players_and_lists_the_active_ones) {
    auto db = make_game("players_gaps.lg");
    ASSERT_TRUE(db);
    write_players(*db, {1, 2, 5}, {7});
    ASSERT_TRUE(db->load_players());
    ASSERT_EQ(db->players.get_length(), 7);
    for (int32_t id = 1; id <= 7; ++id)
        EXPECT_EQ(db->get_player(id)->id, id);
    EXPECT_TRUE(db->get_player(7)->retired);
    EXPECT_EQ(db->active_players.get_length(), 6) << "the blanks count as active";
}

TEST_F(DatabasePlayers, bad_ids_become_zero_on_loading) {
    auto db = make_game("players_ids.lg");
    ASSERT_TRUE(db);
    add_team(*db);
    auto* league = new LEAGUE;
    league->league_id = 3;
    db->world->leagues.add(league);
    auto* p = new PLAYER;
    p->id = 1;
    p->team_id = 1;
    p->organization_id = 9;
    p->league_id = 3;
    p->last_league_id = 8;
    db->players.add(p);
    ASSERT_TRUE(db->save_players());
    ASSERT_TRUE(db->load_players());
    PLAYER* loaded = db->get_player(1);
    EXPECT_EQ(loaded->team_id, 1);
    EXPECT_EQ(loaded->organization_id, 0);
    EXPECT_EQ(loaded->league_id, 3);
    EXPECT_EQ(loaded->last_league_id, 0);
}

TEST_F(DatabasePlayers, league_ids_stay_while_the_world_holds_no_leagues) {
    // The world file does not store leagues yet: a game opened without them must not lose the
    // league ids its players were saved with.
    auto db = make_game("players_league_ids.lg");
    ASSERT_TRUE(db);
    auto* p = new PLAYER;
    p->id = 1;
    p->league_id = 3;
    p->last_league_id = 8;
    db->players.add(p);
    ASSERT_TRUE(db->save_players());
    ASSERT_TRUE(db->load_players());
    EXPECT_EQ(db->get_player(1)->league_id, 3);
    EXPECT_EQ(db->get_player(1)->last_league_id, 8);
}

TEST_F(DatabasePlayers, missing_empty_damaged_and_headerless_files) {
    auto db = make_game("players_files.lg");
    ASSERT_TRUE(db);
    const FOLDER& game = *db->game_folder;
    EXPECT_FALSE(db->load_players()) << "players.dat is required";

    write_players(*db, {1, 2}, {});
    ASSERT_TRUE(game.delete_file("retired.dat"));
    EXPECT_TRUE(db->load_players()) << "retired.dat may be missing";
    EXPECT_EQ(db->players.get_length(), 2);

    const std::string whole = file_bytes(game, "players.dat");
    ASSERT_TRUE(put_file(game, "players.dat", ""));
    EXPECT_FALSE(db->load_players());
    // A record cut short fails the load instead of keeping a half-read player.
    ASSERT_TRUE(put_file(game, "players.dat", whole.substr(0, whole.size() - 10)));
    EXPECT_FALSE(db->load_players());
    // A count far beyond the bytes left fails before anything is made.
    std::string huge = whole.substr(0, 1 + 172);
    huge.replace(1 + 114, 4, std::string("\xff\xff\xff\x7f", 4));
    ASSERT_TRUE(put_file(game, "players.dat", huge));
    EXPECT_FALSE(db->load_players());

    // Worlds of data version 4 and older store a bare count and no header.
    PLAYER one;
    one.id = 1;
    std::string record = people_test::written(one);
    ASSERT_TRUE(put_file(game, "players.dat", std::string("\0\1\0\0\0", 5) + record));
    world_data_version = 4;
    EXPECT_TRUE(db->load_players());
    EXPECT_EQ(db->players.get_length(), 1);
    world_data_version = 5;
    EXPECT_FALSE(db->load_players()) << "from version 5 on the header is required";
}

TEST_F(DatabasePlayers, an_id_no_file_can_hold_fails_the_load_instead_of_filling_the_gap) {
    auto db = make_game("players_huge_id.lg");
    ASSERT_TRUE(db);
    // One record read: ids up to twice that plus the allowance are gaps to fill, beyond is damage.
    for (int32_t id : {2, 1002, 1003, 1 << 24, 0x7fffffff, -3, 0}) {
        auto* p = new PLAYER;
        p->id = id;
        db->players.add(p);
        ASSERT_TRUE(db->save_players());
        db->clear_players();
        EXPECT_EQ(db->load_players(), id == 2 || id == 1002) << id;
        db->clear_players();
    }
}

TEST_F(DatabasePlayers, loading_draws_missing_appearance_classes_from_the_nation) {
    auto db = make_game("players_classes.lg");
    ASSERT_TRUE(db);
    db->world->geography = new GEOGRAPHY;
    auto* nation = new NATION;
    nation->id = 7;
    nation->name.assign("Testland");
    nation->set_ethnicity_weight(1, 1000); // every draw gives class 2
    ASSERT_TRUE(db->world->geography->add_nation(nation));
    struct CASE {
        int32_t nation_id, ethnicity;
        uint8_t retired;
        int32_t want_ethnicity;
    };
    const CASE cases[] = {
        {7, 0, 0, 2},  // drawn from the nation's shares
        {7, 5, 0, 5},  // a class that is set stays
        {99, 0, 1, 4}, // unknown nation: the common class
    };
    for (const CASE& c : cases) {
        PLAYER* p = add_player(*db, c.retired);
        p->nation_id = c.nation_id;
        p->ethnicity = c.ethnicity;
    }
    ASSERT_TRUE(db->save_players());
    DATABASE* previous = current_database;
    current_database = db.get();
    const bool loaded = db->load_players();
    current_database = previous;
    ASSERT_TRUE(loaded);
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(db->get_player(i + 1)->ethnicity, cases[i].want_ethnicity) << i;
    }
}
