#pragma once
// The small records a league keeps in its lists: value-distribution entries, feats of players,
// the real-life transactions and line-ups a historical league replays, dated history notes, and
// the Hall of Fame and all-star vote entries. Each reads and writes itself in the league file.
#include <cstdint>

#include "calendar_date.h"
#include "data_device.h"
#include "qelm_string.h"

class FIELD_WALK;

// A stored date: day, month, year (16-bit), hour, minute, second.
constexpr int64_t STORED_DATE_SIZE = 7;

// One entry of a league's value distribution by position.
class LEAGUE_VALUE : public DATA_DEVICE_CLIENT {
public:
    uint8_t position = 0;
    int32_t value = 0;

    bool walk_fields(FIELD_WALK& walk);
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
    static constexpr int64_t stored_size = 5;
};

// One league-level feat of a player (a milestone, a triple crown), with up to five figures.
class LEAGUE_ACCOMPLISHMENT : public DATA_DEVICE_CLIENT {
public:
    int32_t player_id = 0;
    int32_t team_id = 0;
    CALENDAR_DATE date;
    uint8_t kind = 0;
    uint16_t year = 0;
    uint16_t values[5] = {};

    bool walk_fields(FIELD_WALK& walk);
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
    static constexpr int64_t stored_size = 28;
};

// One real-life transaction a historical league carries out on its day.
class LEAGUE_HISTORICAL_TRANSACTION : public DATA_DEVICE_CLIENT {
public:
    CALENDAR_DATE date;
    uint8_t kind = 0;
    QELM_STRING player_key;
    QELM_STRING from_team;
    QELM_STRING to_team;
    uint8_t status = 0; // 0 until it was carried out

    // "Free Agent Signing" .. "Returned Rule 5 Pick"; "Unknown" for any other kind.
    static const char* kind_text(int32_t kind);
    // "" for 0 (not yet carried out), "Executed OK" .. "Player already retired"; "" past them.
    static const char* status_text(int32_t status);

    bool walk_fields(FIELD_WALK& walk);
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
    static constexpr int64_t stored_size = 3 * 4 + 2 + STORED_DATE_SIZE;
};

// One real-life game's starting pitchers and batting orders, for a historical league that plays
// its real line-ups.
class LEAGUE_HISTORICAL_LINEUP : public DATA_DEVICE_CLIENT {
public:
    static constexpr int32_t batters = 9;
    CALENDAR_DATE date;
    uint8_t game_number = 0;
    QELM_STRING team_1, team_2;
    QELM_STRING pitcher_1, pitcher_2;
    QELM_STRING lineup_1_players[batters], lineup_2_players[batters];
    uint8_t lineup_1_positions[batters] = {}, lineup_2_positions[batters] = {};
    uint8_t lineup_flag = 0;

    bool walk_fields(FIELD_WALK& walk);
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
    static constexpr int64_t stored_size = STORED_DATE_SIZE + 2 + 4 * 4 + batters * (2 + 2 * 4);
};

// A dated note of the league's history.
struct LEAGUE_HISTORY_NOTE {
    QELM_STRING text;
    CALENDAR_DATE date;
    uint8_t kind = 0;
    uint8_t flag = 0;

    bool walk_fields(FIELD_WALK& walk);
    static constexpr int64_t stored_size = 4 + STORED_DATE_SIZE + 2;
};

// A player's share of one Hall of Fame ballot.
struct HOF_VOTE {
    int32_t player_id = 0;
    double vote_share = 0;

    bool walk_fields(FIELD_WALK& walk);
    static constexpr int64_t stored_size = 12;
};

// A player's all-star votes at one position slot; -1: no player yet.
struct ALLSTAR_VOTE {
    int32_t player_id = -1;
    int32_t votes = 0;

    bool walk_fields(FIELD_WALK& walk);
    static constexpr int64_t stored_size = 8;
};
