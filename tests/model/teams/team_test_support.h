#pragma once
// Helpers of the team tests: a team with every stored area filled, stream helpers, and a guard
// that restores the record versions and the short-load flag.
#include <string>

#include "data_device.h"
#include "stats_versions.h"
#include "team.h"
#include "team_stream.h"

namespace team_test {

inline std::string stream_of(TEAM& team, int32_t version = CURRENT_TEAM_VERSION,
                             int32_t league_version = CURRENT_LEAGUE_DATA_VERSION) {
    MEMORY_DEVICE device;
    if (!team_stream_walk(team, device, false, version, league_version)) return "<write failed>";
    return std::string(reinterpret_cast<const char*>(device.data()), size_t(device.get_size()));
}

inline std::string team_file_of(TEAM& team) {
    MEMORY_DEVICE device;
    if (!team.put_to_team_file(device)) return "<write failed>";
    return std::string(reinterpret_cast<const char*>(device.data()), size_t(device.get_size()));
}

inline bool read_team(TEAM& team, const std::string& bytes, int32_t* left = nullptr) {
    MEMORY_DEVICE device(bytes.data(), int32_t(bytes.size()));
    const bool ok = team.get_from_data_device(device);
    if (left) *left = int32_t(device.remaining());
    return ok;
}

struct TEAM_GUARD {
    TEAM_GUARD() { stats_data_versions.set_current(); }
    ~TEAM_GUARD() {
        team_data_version = CURRENT_TEAM_VERSION;
        team_legacy_short_load = false;
        stats_data_versions.set_current();
    }
};

// A team with a distinct value in every stored area and an item in every list.
inline void fill_team(TEAM& t) {
    t.team_id = 7;
    t.logo_file_name.assign("logo.png");
    t.depth_charts[3][12].subs[3] = {901, -2, 3};
    t.lineups[2][8] = {55, 7};
    t.daily_lineups[6][8] = {66, 3};
    t.daily_lineups[1][0] = {67, 4};
    t.rotation[5] = 12;
    t.pitcher_pairs[1] = {13, 60};
    t.bullpen_4[1] = 14;
    t.next_starter = 3;
    t.rotation_mode = 2;
    t.rotation_size = 5;
    for (int32_t n = 0; n < 23; ++n)
        t.strategy[3][8][n] = 100 + n;
    for (int32_t n = 0; n < 5; ++n)
        t.roster_strategy[n] = 10 + n;
    t.roster_strategy_flags[0] = 1;
    t.roster_strategy_flags[1] = 2;
    t.record.w = 90;
    t.record.pct = 0.555;
    t.finances.cash = 1234567;
    t.finances.ticket_price = 12.5;
    t.finances_other.owner_expectation = 4;
    t.finances.released_salaries[9] = 99;
    t.finances_other.released_salaries[0] = 98;
    t.active_roster[0] = 1001;
    t.disabled_list[165] = 1002;
    t.roster[199] = 1003;
    t.owner = 44;
    t.level = 3;
    t.affiliate_ids[19] = 8;
    t.background_color = 0xFF102030u;
    t.historical_id.assign("HIST");
    t.last_team_file_export.day = 2;
    t.last_team_file_export.month = 3;
    t.last_team_file_export.year = 2031;
    t.pending_league_transactions.assign("moved");
    t.jersey_away_color = 0xFF00FF00u;
    t.jersey_styles[0] = 2;
    t.jersey_styles[1] = 3;
    t.cap_styles[0] = 4;
    t.cap_styles[1] = 5;
    auto result = std::make_unique<GAME_RESULT>();
    result->opponent_id = 3;
    result->runs = 5;
    t.results.push_back(std::move(result));
    auto season = std::make_unique<TEAM_HISTORY>();
    season->year = 2030;
    season->name.assign("Old Town");
    season->season_roster = {1, 2, 3};
    season->finances.scouting_budget = 77;
    t.history.push_back(std::move(season));
    t.scouting_reports.push_back(std::make_unique<SCOUTING_REPORT>());
    auto entry = std::make_unique<DRAFT_LIST>();
    entry->rank = 4;
    t.draft_lists.push_back(std::move(entry));
    t.unsigned_draft_picks = {501, 502};
    t.playoff_roster[10] = 1004;
    t.value_list = {1, 2, 3};
    t.international_complex[0] = 1005;
    t.picture_sources[PICTURE_SOURCE_CAP_LOGO].assign("cap.png");
    t.trading_block = {1001};
    auto retired = std::make_unique<RETIRED_NUMBER>();
    retired->number = 42;
    retired->honoree.assign("Hero");
    t.retired_numbers.push_back(std::move(retired));
    t.chemistry = -5;
    t.background_picture.assign("bg.jpg");
    t.defensive_sub_inning = 7;
    t.picture_kind = 2;
    auto lineup = std::make_unique<CUSTOM_LINEUP>();
    lineup->name.assign("Sunday");
    lineup->slots[8] = {1001, 9};
    t.custom_lineups.push_back(std::move(lineup));
    bool is_record = false, tie = false;
    CALENDAR_DATE now;
    now.year = 2031;
    t.record_book.update_game_record(1001, 7, RECORD_HITS, 5, 12, 0, 9, now, is_record, tie);
}

} // namespace team_test
