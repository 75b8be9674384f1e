#pragma once
// One past season of a team: its statistics, standings line, finances, names, league placing,
// honours and playoff series, as rolled into the team's history at season end.
#include <cstdint>
#include <vector>

#include "team_finances.h"
#include "team_records.h"

struct PLAYOFF_SERIES_ENTRY {
    int32_t opponent_team_id = 0;
    uint16_t round = 0;
    uint8_t wins = 0;
    uint8_t opponent_wins = 0;
};

class SQL_TABLE;
class ID_TRANSLATION;

class TEAM_HISTORY : public DATA_DEVICE_CLIENT {
public:
    int32_t year = 0;
    BATTING_STATS batting;
    PITCHING_STATS pitching;
    FIELDING_STATS fielding;
    TEAM_STANDING standing;
    TEAM_FINANCES finances;
    QELM_STRING name;
    QELM_STRING nickname;
    QELM_STRING abbr;
    int32_t team_id = 0;
    int32_t best_hitter_id = 0;
    int32_t best_pitcher_id = 0;
    int32_t best_rookie_id = 0;
    int32_t manager_id = 0;
    int32_t league_id = 0;
    int32_t sub_league_id = 0;
    int32_t division_id = 0;
    uint8_t made_playoffs = 0;
    uint8_t won_playoffs = 0;
    uint8_t fired = 0;
    uint8_t position_in_division = 0;
    std::vector<int32_t> season_roster;
    uint16_t season_score = 0;
    uint8_t human_manager = 0;
    uint8_t full_season = 0;
    uint8_t manager_role = 0;
    int32_t manager_value = 0;
    PLAYOFF_SERIES_ENTRY playoff_series[10];

    TEAM_HISTORY() = default;
    // A record of that team with its current league, sub-league and division.
    explicit TEAM_HISTORY(int32_t for_team_id);
    // Takes league, sub-league and division from the team `team_id`, which must exist.
    void set_league_from_team();

    // Rewrites the entry's ids; a human manager's id is left alone.
    void translate_ids(const ID_TRANSLATION& translation);

    // One row of the dump table of that type: 0 season, 1 batting, 2 pitching, 3 fielding,
    // 4 standing, 5 finances.
    bool sqldb_copy_values_into_table_object(SQL_TABLE* table, int32_t table_type) const;

    // Read under `team_data_version`; written in the newest layout.
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
    // The stored form at a chosen layout version (the team record's fixtures of older files).
    bool stream(DATA_DEVICE& device, bool reading, int32_t version);
};
