// Trades and contract offers: the open trade of two clubs, slot reuse of closed trades, whether a
// player may be traded, and the files trades.dat (with older layouts) and offers.dat.
#include <gtest/gtest.h>

#include "game_fixture.h"
#include "league.h"
#include "people_test_support.h"
#include "record_file.h"
#include "store_test_support.h"
#include "test_bytes.h"

using namespace store_test;
using zb_test::BYTES;

namespace {

class DatabaseTrades : public ::testing::Test {
protected:
    VERSION_GUARD versions;
    game_fixture::SCRIPTED_BOXES boxes;
};

TRADE* proposed_trade(DATABASE& db, int32_t player_id) {
    TRADE* trade = db.get_or_create_trade(1, 2);
    trade->player_ids[0][0] = player_id;
    trade->proposed = 1;
    return trade;
}

} // namespace

TEST_F(DatabaseTrades, the_open_trade_of_two_clubs_until_it_is_proposed) {
    auto db = make_game("trades_open.lg");
    ASSERT_TRUE(db);
    EXPECT_EQ(db->get_or_create_trade(1, 0), nullptr);
    TRADE* first = db->get_or_create_trade(1, 2);
    EXPECT_EQ(first->trade_id, 1);
    EXPECT_EQ(first->date, CALENDAR_DATE(1, 6, 2015));
    EXPECT_EQ(db->get_or_create_trade(1, 2), first);
    TRADE* reverse = db->get_or_create_trade(2, 1);
    EXPECT_NE(reverse, first);
    first->proposed = 1;
    TRADE* next = db->get_or_create_trade(1, 2);
    EXPECT_NE(next, first);
    EXPECT_EQ(next->trade_id, 3);
}

TEST_F(DatabaseTrades, a_held_closed_trade_keeps_its_slot_for_the_day) {
    auto db = make_game("trades_held.lg");
    ASSERT_TRUE(db);
    TRADE* closed = db->get_or_create_trade(1, 2);
    closed->completed = 1;
    closed->held = 1;
    TRADE* second = db->get_or_create_trade(3, 4);
    EXPECT_EQ(second->trade_id, 2);
    db->clear_trade_hold_flags();
    TRADE* third = db->get_or_create_trade(5, 6);
    EXPECT_EQ(third->trade_id, 1);
    EXPECT_EQ(db->get_trade(1), third);
    EXPECT_EQ(db->trades.get_length(), 2);
}

TEST_F(DatabaseTrades, who_may_be_traded) {
    auto db = make_game("trades_allowed.lg");
    ASSERT_TRUE(db);
    auto* league = new LEAGUE;
    league->league_id = 3;
    league->rules_financials = 1;
    league->league_state = LEAGUE_STATE_OFFSEASON;
    league->rules_waiver_period_length = 7;
    db->world->leagues.add(league);
    PLAYER* p = add_player(*db);
    p->league_id = 3;

    EXPECT_TRUE(db->can_player_be_traded(p->id));
    TRADE* trade = proposed_trade(*db, p->id);
    EXPECT_FALSE(db->can_player_be_traded(p->id)) << "in an active trade";
    trade->answered = 1;
    EXPECT_TRUE(db->can_player_be_traded(p->id)) << "refused";
    trade->accepted = 1;
    EXPECT_FALSE(db->can_player_be_traded(p->id)) << "accepted, not closed yet";
    trade->completed = 1;
    EXPECT_TRUE(db->can_player_be_traded(p->id));

    // The last year of a major-league contract of a player who may file for free agency.
    p->contract.is_major = 1;
    p->contract.years = 3;
    p->contract.current_year = 2;
    p->mlb_service_years = 6;
    EXPECT_FALSE(db->can_player_be_traded(p->id));
    db->world->online_league_mode = 1;
    EXPECT_TRUE(db->can_player_be_traded(p->id)) << "online leagues allow it";
    db->world->online_league_mode = 0;
    league->contract_renewal_done = true;
    EXPECT_TRUE(db->can_player_be_traded(p->id));

    p->is_on_waivers = 1;
    p->irrevocable_waivers = 1;
    p->claimed_team_id = 9;
    EXPECT_FALSE(db->can_player_be_traded(p->id)) << "claimed on irrevocable waivers";
    EXPECT_TRUE(db->can_player_be_traded(99)) << "an unknown player has no league";
}

TEST_F(DatabaseTrades, sides_held_asks_and_closing_trades_that_share_players) {
    auto db = make_game("trades_sides.lg");
    ASSERT_TRUE(db);
    TRADE* done = proposed_trade(*db, 11);
    done->player_ids[1][0] = 12;
    TRADE* sharing = db->get_or_create_trade(3, 1);
    sharing->player_ids[1][3] = 11;
    sharing->proposed = 1;
    TRADE* other = db->get_or_create_trade(4, 5);
    other->player_ids[0][0] = 13;
    other->held = 1;
    other->player_ids[1][1] = 14;

    int32_t side = -1;
    EXPECT_TRUE(db->find_trade_side_of_player(11, 2, &side));
    EXPECT_EQ(side, 0);
    EXPECT_TRUE(db->find_trade_side_of_player(12, 1, &side));
    EXPECT_EQ(side, 1);
    EXPECT_FALSE(db->find_trade_side_of_player(12, 2, &side));
    EXPECT_TRUE(db->is_player_asked_for_in_held_trade(4, 14));
    EXPECT_FALSE(db->is_player_asked_for_in_held_trade(4, 13));

    db->close_trades_sharing_players(done);
    EXPECT_TRUE(sharing->completed);
    EXPECT_FALSE(done->completed);
    EXPECT_FALSE(other->completed);
}

TEST_F(DatabaseTrades, older_trade_files_read_without_later_fields) {
    auto db = make_game("trades_old.lg");
    ASSERT_TRUE(db);
    TRADE trade;
    trade.trade_id = 1;
    trade.team_ids[0] = 7;
    trade.player_ids[1][4] = 21;
    trade.cash[1] = 5000;
    trade.computer_proposal = 1;
    TRADE_LOG log;
    log.summary = "done";
    log.message_id = 9;
    log.ages[1][4] = 33;
    const std::string trade_bytes = people_test::written(trade);
    const std::string log_bytes = people_test::written(log);
    EXPECT_EQ(trade_bytes.size(), 4u + 4 + 7 + 4 + 2 * 68 + 2);

    struct CASE {
        int32_t version;
        std::string body;
        int32_t logs;
        int32_t message_id;
    };
    // Version 3: nine discarded bytes behind each trade, history without message ids. Version 2:
    // no history at all.
    const std::string old_log = log_bytes.substr(0, 7 + 8) + log_bytes.substr(7 + 8 + 4);
    const CASE cases[] = {
        {4, trade_bytes + BYTES().u32(1).data + log_bytes, 1, 9},
        {3, trade_bytes + std::string(9, 'x') + BYTES().u32(1).data + old_log, 1, 0},
        {2, trade_bytes + std::string(9, 'x'), 0, 0},
    };
    for (const CASE& c : cases) {
        MEMORY_DEVICE file;
        file.write_byte(0);
        ASSERT_TRUE(write_dat_file_header(&file, "trades.dat", c.version, 1, nullptr));
        file.write_block(c.body.data(), int32_t(c.body.size()));
        ASSERT_TRUE(
            put_file(*db->game_folder, "trades.dat",
                     std::string(reinterpret_cast<const char*>(file.data()), size_t(file.get_size()))));
        ASSERT_TRUE(db->load_trades()) << c.version;
        ASSERT_EQ(db->trades.get_length(), 1);
        EXPECT_EQ(db->get_trade(1)->player_ids[1][4], 21) << c.version;
        EXPECT_EQ(db->get_trade(1)->cash[1], 5000) << c.version;
        EXPECT_EQ(db->get_trade(1)->computer_proposal, 1) << c.version;
        ASSERT_EQ(db->trade_logs.get_length(), c.logs) << c.version;
        if (c.logs) {
            EXPECT_EQ(db->trade_logs.get_as<TRADE_LOG>(0)->message_id, c.message_id) << c.version;
            EXPECT_EQ(db->trade_logs.get_as<TRADE_LOG>(0)->ages[1][4], 33) << c.version;
        }
    }
    // A history count beyond the file fails the load instead of allocating.
    MEMORY_DEVICE file;
    file.write_byte(0);
    write_dat_file_header(&file, "trades.dat", 4, 0, nullptr);
    file.write_int(0x7fffffff);
    ASSERT_TRUE(put_file(*db->game_folder, "trades.dat",
                         std::string(reinterpret_cast<const char*>(file.data()), size_t(file.get_size()))));
    EXPECT_FALSE(db->load_trades());
}

TEST_F(DatabaseTrades, offers_expire_after_sixty_days_unless_they_never_expire) {
    auto db = make_game("offers_age.lg");
    ASSERT_TRUE(db);
    PLAYER* free_agent = add_player(*db);
    free_agent->free_agent = 1;
    PLAYER* signed_player = add_player(*db);
    struct CASE {
        int32_t player_id;
        int32_t days_old;
        uint8_t no_expiry;
        uint8_t visible;
        uint16_t ranking;
        bool deleted;
        bool linked;
    };
    const CASE cases[] = {
        {1, 60, 0, 0, 5, false, true},  // exactly 60 days: kept and linked to the free agent
        {1, 61, 0, 0, 1, true, false},  // 61 days: gone
        {1, 61, 1, 0, 2, false, false}, // never expires, but only recent offers are linked
        {2, 10, 0, 0, 3, false, false}, // a signed player sees only visible offers
        {2, 10, 0, 1, 4, false, true},  {1, 5, 0, 0, 2, false, true},
    };
    for (const CASE& c : cases) {
        auto* offer = new CONTRACT_OFFER;
        offer->player_id = c.player_id;
        offer->date = db->world->current_date;
        offer->date.subtract_days(c.days_old);
        offer->answered = c.no_expiry;
        offer->active = c.visible;
        offer->offer_round = c.ranking;
        db->add_contract_offer(offer);
    }
    ASSERT_TRUE(db->save_contract_offers());
    ASSERT_TRUE(db->load_contract_offers());
    ASSERT_EQ(db->contract_offers.get_length(), 6);
    for (int32_t i = 0; i < 6; ++i)
        EXPECT_EQ(db->get_contract_offer(i + 1)->deleted != 0, cases[i].deleted) << i;
    ASSERT_EQ(free_agent->contract_offers.get_length(), 2);
    EXPECT_EQ(free_agent->contract_offers.get_as<CONTRACT_OFFER>(0)->offer_round, 2) << "sorted by ranking";
    EXPECT_EQ(free_agent->contract_offers.get_as<CONTRACT_OFFER>(1)->offer_round, 5);
    ASSERT_EQ(signed_player->contract_offers.get_length(), 1);
    EXPECT_EQ(signed_player->contract_offers.get_as<CONTRACT_OFFER>(0)->offer_round, 4);

    // The next offer takes the first deleted slot.
    auto* next = new CONTRACT_OFFER;
    db->add_contract_offer(next);
    EXPECT_EQ(next->id, 2);
    EXPECT_EQ(db->get_contract_offer(2), next);
}
