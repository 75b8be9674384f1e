// Roster moves: their texts, the money a release leaves owing, waiver claims, rehab, and the
// rule that a move refused for want of room changes nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "database.h"
#include "roster_fixture.h"

using roster_test::link_of;
using roster_test::ORGANISATION;

namespace {

using RosterMoves = ORGANISATION;

std::string team_link(TEAM& team, bool nickname) {
    return team.get_html_link(nickname).c_str();
}

// The club's lists, as one text to compare before and after a move.
std::string lists_of(const TEAM& team) {
    std::string out;
    for (const int32_t* list : {team.roster, team.active_roster, team.secondary_roster, team.disabled_list,
                                team.playoff_roster, team.international_complex}) {
        for (int32_t slot = 0; slot < TEAM_ID_SLOTS; ++slot)
            out += std::to_string(list[slot]) + ",";
        out += "|";
    }
    return out;
}

} // namespace

TEST_F(RosterMoves, move_texts) {
    major->rules_minor_league_options = 1;
    PLAYER& shortstop = on_team(top, 6, true);
    top.log_level_move(shortstop, 1, 2);
    EXPECT_EQ(lines_of(9).substr(0, lines_of(9).find('\n') + 1),
              "20150402\tOptioned SS " + link_of(shortstop) + " to AAA " + team_link(aaa, false) + ".\n");
    EXPECT_EQ(lines_of(10).substr(0, 18), "20150402\tOptioned ");
    EXPECT_NE(std::string(aaa.pending_team_transactions.c_str()).find("Received SS "), std::string::npos);
    shortstop.designated_for_assignment = 1;
    top.pending_team_transactions.assign("");
    top.log_level_move(shortstop, 1, 2);
    EXPECT_EQ(std::string(top.pending_team_transactions.c_str()).substr(0, 12), "Assigned SS ");

    game.world().current_date = CALENDAR_DATE(20, 4, 2015);
    PLAYER& reliever = on_team(top, 1, true, 12);
    reliever.injury_date = CALENDAR_DATE(12, 4, 2015);
    top.pending_team_transactions.assign("");
    ASSERT_TRUE(top.place_on_disabled_list(reliever, false));
    EXPECT_EQ(std::string(top.pending_team_transactions.c_str()),
              "Placed RP " + link_of(reliever) +
                  " on the 15-day disabled list, retroactive to 04/12/2015.\n");
    EXPECT_EQ(reliever.injury_dl_left, 7);
    EXPECT_TRUE(top.is_on_dl60_list(reliever.id, true));
    EXPECT_FALSE(top.is_on_active_roster(reliever.id));
    ASSERT_TRUE(top.transfer_to_60_day_dl(reliever));
    EXPECT_EQ(reliever.injury_dl_left, 7 + 45);
    EXPECT_EQ(reliever.is_on_dl60, 1);
}

TEST_F(RosterMoves, a_release_writes_the_dated_history_line_and_the_league_entry) {
    PLAYER& catcher = on_team(top, 2, true);
    top.release_player(catcher, true, false);
    const std::string history = lines_of(14);
    EXPECT_EQ(history.substr(0, 12), "20150402\t[G]");
    EXPECT_EQ(history, "20150402\t[G]Released by the " + team_link(top, true) + ".\n");
    EXPECT_EQ(lines_of(4), "20150402\t" + team_link(top, true) + ": Released C " + link_of(catcher) + ".\n");
    ASSERT_EQ(major->transactions.size(), 1u);
    EXPECT_EQ(major->transactions[0]->kind, 7);
    EXPECT_EQ(major->transactions[0]->other_team_id, 1);
    EXPECT_EQ(catcher.free_agent, 1);
    EXPECT_EQ(catcher.team_id, 0);
    EXPECT_FALSE(top.is_on_roster(catcher.id));
    EXPECT_NE(std::string(top.players_lost_text.c_str()).find("(released)."), std::string::npos);

    PLAYER& hurt = on_team(top, 2, true);
    hurt.injury_career_ending = 1;
    hurt.contract.is_major = 1;
    hurt.contract.years = 2;
    hurt.contract.salary[0] = hurt.contract.salary[1] = 1000000;
    top.release_player(hurt, true, false);
    EXPECT_NE(lines_of(9).find("Released C " + link_of(hurt) + ".(Career-ending injury)"), std::string::npos);
    EXPECT_EQ(major->transactions.back()->kind, 6);
    EXPECT_EQ(top.finances.released_salaries[0], 0) << "a career-ending injury owes nothing";
}

TEST_F(RosterMoves, with_log_suppression_a_release_changes_lists_but_writes_nothing) {
    PLAYER& catcher = on_team(top, 2, true);
    game.database.bulk_update = 1;
    top.release_player(catcher, true, false);
    EXPECT_EQ(lines_of(9) + lines_of(10), "");
    EXPECT_TRUE(top.pending_team_all_transactions.is_empty());
    EXPECT_FALSE(top.is_on_roster(catcher.id));
    EXPECT_FALSE(top.players_lost_text.is_empty());
}

TEST_F(RosterMoves, pay_outs_of_a_released_contract) {
    struct ROW {
        const char* situation;
        int32_t games, played;
        uint8_t years;
        uint8_t option_last;
        int32_t buyout;
        uint8_t rule;
        int16_t percent;
        int32_t entries[3];
        int32_t total;
    };
    const ROW rows[] = {
        {"3 years after 81 of 162", 162, 81, 3, 0, 0, 0, 100, {500000, 1000000, 1000000}, 2500000},
        {"a team option in the last year",
         162,
         81,
         3,
         OPTION_TEAM,
         200000,
         0,
         100,
         {500000, 1000000, 200000},
         1700000},
        {"20 % owed", 162, 81, 3, 0, 0, 1, 20, {100000, 200000, 200000}, 500000},
        {"a league without games: all of it", 0, 0, 1, 0, 0, 0, 100, {1000000, 0, 0}, 1000000},
    };
    for (const ROW& row : rows) {
        TEAM club;
        club.team_id = 1;
        club.league_id = 1;
        club.record.g = row.played;
        major->rules_schedule_games_per_team = row.games;
        major->cut_salary_owed_percent = uint8_t(row.rule ? row.percent : 0);
        PLAYER player;
        player.contract.is_major = 1;
        player.contract.years = row.years;
        for (int32_t i = 0; i < row.years; ++i)
            player.contract.salary[i] = 1000000;
        player.contract.option_kind[1] = row.option_last;
        player.contract.option_buyout[1] = row.buyout;
        EXPECT_EQ(club.pay_out_player_contract(player, true, false), row.total) << row.situation;
        for (int32_t i = 0; i < 3; ++i)
            EXPECT_EQ(club.finances.released_salaries[i], row.entries[i]) << row.situation << " entry " << i;
        EXPECT_EQ(club.pay_out_player_contract(player, true, true), row.total) << row.situation;
        EXPECT_EQ(club.finances.player_expenses, row.total) << row.situation << ": charged now";
    }
    // Years beyond the ninth entry, by way of the extension (its years after its first), all
    // land in entry 9: the contract's tenth year and four extension years.
    TEAM club;
    club.team_id = 1;
    club.league_id = 1;
    major->rules_schedule_games_per_team = 162;
    major->cut_salary_owed_percent = 0;
    PLAYER player;
    player.contract.is_major = 1;
    player.contract.years = 10;
    player.change_contract_extension().years = 5;
    for (int32_t i = 0; i < 10; ++i)
        player.contract.salary[i] = player.change_contract_extension().salary[i] = 100;
    club.pay_out_player_contract(player, true, false);
    EXPECT_EQ(club.finances.released_salaries[8], 100);
    EXPECT_EQ(club.finances.released_salaries[9], 100 * 5);
    PLAYER minor;
    minor.contract.is_major = 0;
    minor.contract.years = 1;
    minor.contract.salary[0] = 50000;
    EXPECT_EQ(club.pay_out_player_contract(minor, false, false), 0);
}

TEST_F(RosterMoves, a_waiver_claim_needs_a_strictly_lower_winning_percentage) {
    PLAYER& player = on_team(rival, 5, false);
    TEAM fourth{"Hilltop", "HIL", "Foxes"};
    fourth.team_id = 4;
    fourth.league_id = 1;
    game.lend_team(fourth);
    game.world().current_date = CALENDAR_DATE(1, 6, 2015); // past the first 30 days
    player.is_on_waivers = 1;
    player.days_on_waivers_left = 3;
    top.record.pct = 0.500;
    fourth.record.pct = 0.500;
    aaa.record.pct = 0.100;
    EXPECT_TRUE(top.claim_off_waivers(player));
    EXPECT_FALSE(fourth.claim_off_waivers(player)) << "equal: the first claim stays";
    EXPECT_EQ(player.claimed_team_id, 1);
    fourth.record.pct = 0.499;
    EXPECT_TRUE(fourth.claim_off_waivers(player));
    EXPECT_EQ(player.claimed_team_id, 4);
    EXPECT_FALSE(aaa.claim_off_waivers(player)) << "a club of another season league never replaces it";

    // Early in the season last season's record ranks the claims.
    game.world().current_date = CALENDAR_DATE(15, 3, 2015);
    top.record.pct = 0.100;
    auto last = std::make_unique<TEAM_HISTORY>();
    last->standing.pct = 0.600;
    top.history.push_back(std::move(last));
    EXPECT_FALSE(top.claim_off_waivers(player));
}

TEST_F(RosterMoves, rehab_days_by_the_length_of_the_injury) {
    struct ROW {
        int32_t position;
        uint16_t injury_days;
        int32_t expected;
    };
    const ROW rows[] = {{1, 100, 10}, {1, 400, 30}, {6, 400, 20}, {6, 44, 6}};
    for (const ROW& row : rows) {
        PLAYER& player = on_team(top, row.position, false, row.position == 1 ? 11 : 0);
        player.injury_detail_days = row.injury_days;
        ASSERT_TRUE(top.send_on_rehab(player)) << row.injury_days;
        EXPECT_EQ(player.rehab_days_left, row.expected) << row.position << " " << row.injury_days;
        EXPECT_TRUE(aaa.is_on_active_roster(player.id));
        EXPECT_FALSE(top.is_on_roster(player.id));
    }
    EXPECT_NE(lines_of(9).find(" for injury rehab.\n"), std::string::npos);
}

TEST_F(RosterMoves, a_move_that_meets_a_full_list_changes_nothing) {
    for (int32_t slot = 0; slot < TEAM_ID_SLOTS; ++slot)
        top.roster[slot] = 1000 + slot;
    PLAYER& free_agent = make_player(3);
    free_agent.free_agent = 1;
    major->rules_dfa_period_length = 10;
    const std::string before = lists_of(top);
    EXPECT_FALSE(top.receive_signed_free_agent(free_agent, nullptr, 0, true, true, true, false));
    EXPECT_EQ(lists_of(top), before);
    EXPECT_EQ(free_agent.team_id, 0);

    PLAYER& farm = on_team(aaa, 4, true);
    EXPECT_FALSE(top.designate_for_assignment(farm)) << "no room on the designating roster";
    EXPECT_EQ(lists_of(top), before);
    EXPECT_TRUE(aaa.is_on_active_roster(farm.id));
    EXPECT_EQ(farm.designated_for_assignment, 0);
    EXPECT_EQ(lines_of(9) + lines_of(10), "") << "a refused move writes no text";

    // A full active list stops the signing that would put him there, and nothing is written.
    for (int32_t slot = 0; slot < TEAM_ID_SLOTS; ++slot) {
        top.roster[slot] = 0;
        top.active_roster[slot] = 2000 + slot;
    }
    const std::string second = lists_of(top);
    EXPECT_FALSE(top.receive_signed_free_agent(free_agent, nullptr, 0, true, true, true, false));
    EXPECT_EQ(lists_of(top), second);
}

TEST_F(RosterMoves, a_major_leaguer_signed_without_a_place_is_designated) {
    major->rules_dfa_period_length = 10;
    major->rules_secondary_roster_limit = 40;
    PLAYER& veteran = make_player(7);
    veteran.free_agent = 1;
    veteran.contract.is_major = 1;
    veteran.contract.years = 1;
    veteran.contract.salary[0] = 1000000;
    ASSERT_TRUE(top.receive_signed_free_agent(veteran, nullptr, 0, false, false, false, false));
    EXPECT_TRUE(top.is_on_roster(veteran.id));
    EXPECT_FALSE(top.is_on_active_roster(veteran.id));
    EXPECT_EQ(veteran.designated_for_assignment, 1);
    EXPECT_EQ(veteran.days_on_dfa_left, 10);
    EXPECT_EQ(veteran.team_id, 1);
    EXPECT_EQ(veteran.organization_id, 1);

    // A minor leaguer goes down to the affiliate with room.
    PLAYER& prospect = make_player(8);
    prospect.free_agent = 1;
    ASSERT_TRUE(top.receive_signed_free_agent(prospect, nullptr, 0, false, false, false, false));
    EXPECT_TRUE(aaa.is_on_roster(prospect.id));
    EXPECT_FALSE(top.is_on_roster(prospect.id));
    EXPECT_EQ(prospect.organization_id, 1);
}

TEST_F(RosterMoves, a_placement_on_the_active_roster_respects_the_limit_in_force) {
    major->rules_active_roster_limit = 26;
    for (int32_t i = 0; i < 26; ++i)
        on_team(top, 3, true);
    PLAYER& called_up = on_team(aaa, 1, true, 13);
    EXPECT_FALSE(top.place_on_active_roster(called_up));
    EXPECT_TRUE(aaa.is_on_active_roster(called_up.id));
    major->rosters_expanded = 1;
    ASSERT_TRUE(top.place_on_active_roster(called_up));
    EXPECT_EQ(called_up.role, 12) << "a closer comes up as a reliever";
    EXPECT_FALSE(aaa.is_on_roster(called_up.id));
    EXPECT_EQ(called_up.team_id, 1);
    EXPECT_EQ(called_up.contract.is_major, 1) << "a call-up in season gets the league's one-year deal";
    EXPECT_EQ(called_up.contract.years, 1);
    EXPECT_NE(std::string(top.pending_team_transactions.c_str()).find("Purchased the contract of RP "),
              std::string::npos);
}

TEST_F(RosterMoves, the_daily_pass_places_by_the_short_lists_length) {
    struct ROW {
        bool day_to_day;
        uint16_t days;
        bool placed;
    };
    // With a 15-day list: day-to-day from 16 days, otherwise from 8.
    const ROW rows[] = {{true, 15, false}, {true, 16, true}, {false, 7, false}, {false, 8, true}};
    major->rules_secondary_roster_limit = 40;
    for (const ROW& row : rows) {
        PLAYER& player = on_team(top, 5, true);
        player.injury_is_injured = 1;
        player.injury_dtd_injury = row.day_to_day;
        player.injury_left = row.days;
        PTRARRAY list;
        list.add(&player);
        top.handle_injured_players(&list);
        EXPECT_EQ(top.is_on_dl60_list(player.id, true), row.placed) << row.day_to_day << " " << row.days;
        EXPECT_EQ(top.is_on_active_roster(player.id), !row.placed);
    }
    // Healed with no list days left: activated the same day.
    PLAYER& back = players[1];
    back.injury_is_injured = 0;
    back.injury_left = 0;
    back.injury_dl_left = 0;
    PTRARRAY list;
    list.add(&back);
    top.handle_injured_players(&list);
    EXPECT_FALSE(top.is_on_dl60_list(back.id, true));
    EXPECT_NE(std::string(top.pending_team_transactions.c_str()).find("Activated 3B "), std::string::npos);
}

TEST_F(RosterMoves,
       an_affiliates_placement_is_told_in_its_parents_full_log_and_in_the_playoffs_opens_a_place) {
    minor->name.assign("Coast League");
    PLAYER& farmhand = on_team(aaa, 8, true);
    farmhand.injury_is_injured = 1;
    farmhand.injury_left = 20;
    ASSERT_TRUE(aaa.place_on_disabled_list(farmhand, false));
    EXPECT_EQ(std::string(top.pending_team_all_transactions.c_str()),
              "Placed CF " + link_of(farmhand) + " on the Coast League 15-day disabled list.\n");
    EXPECT_TRUE(top.pending_team_transactions.is_empty());

    major->postseason_roster_rules = 1;
    major->league_state = LEAGUE_STATE_PLAYOFFS;
    major->round = 0;
    major->max_round = 3;
    major->playoff_series.push_back(PLAYOFF_SERIES{});
    major->playoff_series.back().team_id0 = 1;
    major->playoff_series.back().team_id1 = 3;
    major->playoff_series.back().best_of = 7;
    major->playoff_series.back().played = 2;
    PLAYER& starter = on_team(top, 1, true, 11);
    ASSERT_TRUE(top.place_on_disabled_list(starter, false));
    EXPECT_EQ(starter.injury_dl_left, 5) << "the series' remaining games";
    EXPECT_EQ(starter.injury_dl_playoff_round, 2);
    EXPECT_EQ(top.playoff_roster_replacements, 1);
}

TEST_F(RosterMoves, an_international_bonus_over_the_pool_is_charged_twice) {
    major->international_fa_signing_cap = 1000000;
    top.international_values[0] = 900000; // 100,000 of room left
    PLAYER& amateur = make_player(6);
    amateur.international_amateur_free_agent = 1;
    amateur.free_agent = 1;
    CONTRACT_OFFER offer;
    offer.is_major = 0;
    offer.years = 1;
    offer.signing_bonus = 300000;
    ASSERT_TRUE(top.receive_signed_free_agent(amateur, &offer, 0, false, false, false, false));
    EXPECT_EQ(top.finances.player_expenses, 500000);
    EXPECT_TRUE(top.is_in_international_complex(amateur.id));
    EXPECT_EQ(amateur.contract.signing_bonus, 0);
    EXPECT_EQ(amateur.international_amateur_free_agent, 0);
    EXPECT_EQ(amateur.team_id, 1);
}
