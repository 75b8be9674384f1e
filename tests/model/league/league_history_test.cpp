// A league's records of past seasons and its other small stored records: a history entry read
// from an older file has the award and statistics fields of its time and nothing more, every
// record round-trips at the newest layout, the career book comes back ranked, and a history
// entry's run values come from its own totals.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "career_record_book.h"
#include "current_game_fixture.h"
#include "field_walk.h"
#include "league.h"
#include "league_history.h"
#include "league_records.h"
#include "ptrarray.h"
#include "stats_test_support.h"

namespace {

struct LEAGUE_VERSION {
    STATS_DATA_VERSIONS saved = stats_data_versions;
    explicit LEAGUE_VERSION(int32_t version) {
        stats_data_versions.set_current();
        stats_data_versions.league_data = version;
    }
    ~LEAGUE_VERSION() { stats_data_versions = saved; }
};

std::string history_bytes(LEAGUE_HISTORY& entry, int32_t version) {
    MEMORY_DEVICE device;
    FIELD_WALK walk(device, false, version);
    if (!entry.walk_fields(walk)) return "<write failed>";
    return std::string(reinterpret_cast<const char*>(device.data()), size_t(device.get_size()));
}

bool read_history(LEAGUE_HISTORY& entry, const std::string& bytes, int32_t version, int64_t* left = nullptr) {
    LEAGUE_VERSION as_version(version);
    MEMORY_DEVICE device(bytes.data(), int32_t(bytes.size()));
    const bool ok = entry.get_from_data_device(device);
    if (left) *left = device.remaining();
    return ok;
}

void fill(LEAGUE_HISTORY& h) {
    h.league_id = 3;
    h.year = 1961;
    for (int32_t s = 0; s < 2; ++s) {
        h.best_hitter_id[s] = 10 + s;
        h.best_reliever_id[s] = 20 + s;
        h.best_hitter_by_position_id[s][10] = 30 + s;
        h.all_star_ids[s][29] = 40 + s;
        h.all_star_ids[s][30] = 50 + s;
        h.all_star_ids[s][49] = 60 + s;
    }
    h.best_manager_id[0] = 5; // never stored
    h.fielding_by_position[9].po = 12;
    h.hof_votes.push_back({7, 0.75});
    h.playoff_series.resize(1);
    h.playoff_series[0].winner = 4;
    h.sub_leagues.resize(2);
    h.sub_leagues[1].divisions.resize(1);
    h.sub_leagues[1].divisions[0].team_ids = {4, 5};
    h.round_names[0].assign("World Series");
}

TEST(LeagueHistory, written_and_read_back_at_the_newest_layout_is_the_same_entry) {
    LEAGUE_HISTORY entry;
    fill(entry);
    const std::string bytes = history_bytes(entry, CURRENT_LEAGUE_DATA_VERSION);
    LEAGUE_HISTORY back;
    int64_t left = -1;
    ASSERT_TRUE(read_history(back, bytes, CURRENT_LEAGUE_DATA_VERSION, &left));
    EXPECT_EQ(left, 0);
    EXPECT_EQ(history_bytes(back, CURRENT_LEAGUE_DATA_VERSION), bytes);
    EXPECT_EQ(back.all_star_ids[1][49], 61);
    EXPECT_EQ(back.best_hitter_by_position_id[0][10], 30);
    EXPECT_EQ(back.sub_leagues.at(1).divisions.at(0).team_ids, (std::vector<int32_t>{4, 5}));
    EXPECT_EQ(back.hof_votes.at(0).vote_share, 0.75);
    EXPECT_EQ(back.best_manager_id[0], 0);

    // A champion of 0 and empty lists are stored as counts of 0 and come back empty.
    LEAGUE_HISTORY empty;
    LEAGUE_HISTORY empty_back;
    ASSERT_TRUE(read_history(empty_back, history_bytes(empty, CURRENT_LEAGUE_DATA_VERSION),
                             CURRENT_LEAGUE_DATA_VERSION));
    EXPECT_EQ(empty_back.winner, 0);
    EXPECT_TRUE(empty_back.playoff_series.empty() && empty_back.sub_leagues.empty() &&
                empty_back.hof_votes.empty());
}

TEST(LeagueHistory, an_older_file_has_the_fields_of_its_time_and_writes_back_complete) {
    struct CASE {
        int32_t version;
        bool late_all_stars, by_position_awards, fielding_by_position, hof_votes;
    } cases[] = {
        {101, false, true, true, true},   {95, false, false, true, true}, {90, false, false, true, false},
        {23, false, false, false, false}, {102, true, true, true, true},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.version);
        LEAGUE_HISTORY entry;
        fill(entry);
        LEAGUE_HISTORY back;
        // Slots 30 to 49 hold something before reading: an older file clears them.
        back.all_star_ids[0][30] = 99;
        int64_t left = -1;
        ASSERT_TRUE(read_history(back, history_bytes(entry, c.version), c.version, &left));
        EXPECT_EQ(left, 0);
        EXPECT_EQ(back.all_star_ids[0][29], 40);
        EXPECT_EQ(back.all_star_ids[0][30], c.late_all_stars ? 50 : 0);
        EXPECT_EQ(back.all_star_ids[1][49], c.late_all_stars ? 61 : 0);
        EXPECT_EQ(back.best_hitter_by_position_id[1][10], c.by_position_awards ? 31 : 0);
        EXPECT_EQ(back.best_reliever_id[1], c.by_position_awards ? 21 : 0);
        EXPECT_EQ(back.fielding_by_position[9].po, c.fielding_by_position ? 12 : 0);
        EXPECT_EQ(back.hof_votes.size(), c.hof_votes ? 1u : 0u);
        LEAGUE_HISTORY again;
        ASSERT_TRUE(read_history(again, history_bytes(back, CURRENT_LEAGUE_DATA_VERSION),
                                 CURRENT_LEAGUE_DATA_VERSION));
        EXPECT_EQ(history_bytes(again, CURRENT_LEAGUE_DATA_VERSION),
                  history_bytes(back, CURRENT_LEAGUE_DATA_VERSION));
    }
    // The layouts differ by exactly the fields each version added.
    LEAGUE_HISTORY entry;
    fill(entry);
    EXPECT_EQ(history_bytes(entry, 102).size() - history_bytes(entry, 101).size(), size_t(2 * 20 * 4));
    EXPECT_EQ(history_bytes(entry, 96).size() - history_bytes(entry, 95).size(), size_t(2 * 12 * 4));
    EXPECT_EQ(history_bytes(entry, 91).size() - history_bytes(entry, 90).size(), size_t(4 + 12));
}

TEST(LeagueHistory, a_new_entry_copies_its_leagues_structure_and_none_without_a_league) {
    zb_test::CURRENT_GAME game;
    LEAGUE& league = game.add_league(4);
    league.sub_leagues.resize(2);
    league.sub_leagues[0].divisions.resize(3);
    league.sub_leagues[1].divisions.resize(1);
    league.sub_leagues[1].divisions[0].team_ids = {8, 9};
    const LEAGUE_HISTORY copied(4);
    ASSERT_EQ(copied.sub_leagues.size(), 2u);
    EXPECT_EQ(copied.sub_leagues[0].divisions.size(), 3u);
    EXPECT_EQ(copied.sub_leagues[1].divisions[0].team_ids, (std::vector<int32_t>{8, 9}));
    // The copy is the season's own: a later change of the league leaves it.
    league.sub_leagues[1].divisions[0].team_ids.push_back(10);
    EXPECT_EQ(copied.sub_leagues[1].divisions[0].team_ids.size(), 2u);
    EXPECT_TRUE(LEAGUE_HISTORY(0).sub_leagues.empty());
    EXPECT_TRUE(LEAGUE_HISTORY(77).sub_leagues.empty()); // no such league

    // The season's teams resolve through the game; ids naming no team are skipped.
    TEAM club;
    club.team_id = 9;
    game.lend_team(club);
    PTRARRAY teams;
    copied.get_sub_league_teams(teams, 1);
    ASSERT_EQ(teams.get_length(), 1);
    EXPECT_EQ(teams.get(0), &club);
    copied.get_division_teams(teams, 0, 5);
    EXPECT_EQ(teams.get_length(), 0);
}

TEST(LeagueHistory, run_values_come_from_the_seasons_own_totals_and_run_level) {
    LEAGUE_HISTORY few;
    EXPECT_DOUBLE_EQ(few.get_woba_constants().w_hr, LINEAR_WEIGHTS().w_hr); // 200 at-bats or fewer
    EXPECT_EQ(few.runs_per_out(), DEFAULT_HISTORY_RUNS_PER_OUT);
    LEAGUE_HISTORY season;
    for (int32_t s = 0; s < 2; ++s) {
        season.batting_totals[s].ab = season.batting_totals[s].pa = 40000;
        season.batting_totals[s].h = 10400;
        season.batting_totals[s].hr = 1200;
        season.batting_totals[s].bb = 3500;
        season.pitching_totals[s].ip = 1000;
        season.pitching_totals[s].ipf = 1;
        season.pitching_totals[s].r = 500;
    }
    EXPECT_DOUBLE_EQ(season.runs_per_out(), 1000.0 / (3 * 2000 + 2));
    const LINEAR_WEIGHTS& weights = season.get_woba_constants();
    EXPECT_EQ(weights.computed, 1);
    EXPECT_GT(weights.league_woba, 0);
    BATTING_STATS both = season.league_batting();
    EXPECT_EQ(both.ab, 80000);
}

TEST(CareerRecordBook, lists_stored_in_any_order_come_back_ranked_with_the_later_date_first) {
    CAREER_RECORD_BOOK book;
    auto add = [&](int32_t list, int16_t value, int32_t year, int32_t player) {
        auto entry = std::make_unique<CAREER_RECORD_ENTRY>();
        entry->value = value;
        entry->date = CALENDAR_DATE(1, 6, year);
        entry->player_id = player;
        book.lists[list].push_back(std::move(entry));
    };
    add(3, 40, 1990, 1);
    add(3, 61, 1961, 2);
    add(3, 40, 1995, 3);
    add(21, 714, 1935, 4);
    CAREER_RECORD_BOOK back;
    ASSERT_TRUE(stats_test::read_from(stats_test::bytes_of(book), back));
    ASSERT_EQ(back.lists[3].size(), 3u);
    EXPECT_EQ(back.lists[3][0]->player_id, 2);
    EXPECT_EQ(back.lists[3][1]->player_id, 3); // 40 in 1995 before 40 in 1990
    EXPECT_EQ(back.lists[3][2]->player_id, 1);
    EXPECT_EQ(back.lists[21][0]->value, 714);
    // 22 counts and 21 bytes per entry.
    EXPECT_EQ(stats_test::bytes_of(book).size(), size_t(22 * 4 + 4 * 21));
}

TEST(LeagueRecords, small_records_round_trip_and_historical_transactions_show_their_texts) {
    LEAGUE_ACCOMPLISHMENT feat;
    feat.player_id = 5;
    feat.kind = 11;
    feat.year = 2001;
    feat.values[4] = 73;
    const std::string bytes = stats_test::bytes_of(feat);
    EXPECT_EQ(bytes.size(), size_t(LEAGUE_ACCOMPLISHMENT::stored_size));
    LEAGUE_ACCOMPLISHMENT back;
    ASSERT_TRUE(stats_test::read_from(bytes, back));
    EXPECT_EQ(back.values[4], 73);

    LEAGUE_HISTORICAL_LINEUP lineup;
    lineup.lineup_2_players[0].assign("a");
    lineup.lineup_1_positions[8] = 9;
    LEAGUE_HISTORICAL_LINEUP lineup_back;
    ASSERT_TRUE(stats_test::read_from(stats_test::bytes_of(lineup), lineup_back));
    EXPECT_EQ(lineup_back.lineup_2_players[0], "a");
    EXPECT_EQ(lineup_back.lineup_1_positions[8], 9);

    struct CASE {
        int32_t value;
        const char* kind;
        const char* status;
    } cases[] = {{0, "Free Agent Signing", ""},
                 {1, "Granted Free Agency", "Executed OK"},
                 {6, "Expansion Draft Pick", "Player already retired"},
                 {12, "Returned Rule 5 Pick", ""},
                 {13, "Unknown", ""},
                 {14, "Unknown", ""},
                 {-1, "Unknown", ""}};
    for (const CASE& c : cases) {
        EXPECT_STREQ(LEAGUE_HISTORICAL_TRANSACTION::kind_text(c.value), c.kind) << c.value;
        EXPECT_STREQ(LEAGUE_HISTORICAL_TRANSACTION::status_text(c.value), c.status) << c.value;
    }
}

} // namespace

// On a byte-swapped device a vote share's eight bytes are reversed as a whole, and a fixture's
// byte fields keep their order; the swapped bytes read back to the same entry.
TEST(LeagueHistory, a_swapped_device_reverses_a_vote_share_whole) {
    LEAGUE_HISTORY entry;
    fill(entry);
    entry.hof_votes[0].vote_share = 0.1;
    entry.playoff_series[0].best_of = 7;
    entry.playoff_series[0].result0 = 4;
    const std::string plain = history_bytes(entry, CURRENT_LEAGUE_DATA_VERSION);
    MEMORY_DEVICE device;
    device.swap = 1;
    FIELD_WALK walk(device, false, CURRENT_LEAGUE_DATA_VERSION);
    ASSERT_TRUE(entry.walk_fields(walk));
    const std::string swapped(reinterpret_cast<const char*>(device.data()), size_t(device.get_size()));
    ASSERT_EQ(swapped.size(), plain.size());
    // The vote share is the record's last eight bytes.
    const std::string share = plain.substr(plain.size() - 8),
                      share_swapped = swapped.substr(swapped.size() - 8);
    EXPECT_EQ(share_swapped, std::string(share.rbegin(), share.rend()));

    LEAGUE_VERSION as_current(CURRENT_LEAGUE_DATA_VERSION);
    MEMORY_DEVICE in(swapped.data(), int32_t(swapped.size()));
    in.swap = 1;
    LEAGUE_HISTORY back;
    ASSERT_TRUE(back.get_from_data_device(in));
    ASSERT_EQ(back.hof_votes.size(), 1u);
    EXPECT_DOUBLE_EQ(back.hof_votes[0].vote_share, 0.1);
    ASSERT_EQ(back.playoff_series.size(), 1u);
    EXPECT_EQ(back.playoff_series[0].best_of, 7);
    EXPECT_EQ(back.playoff_series[0].result0, 4);
    EXPECT_EQ(back.playoff_series[0].winner, 4);
}
