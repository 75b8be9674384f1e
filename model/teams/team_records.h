#pragma once
// The small records a team owns: its standings line, statistics block, game results, draft-list
// entries, retired numbers and saved line-ups.
#include <cstdint>

#include "batting_stats.h"
#include "data_device.h"
#include "fielding_stats.h"
#include "pitching_stats.h"
#include "qelm_string.h"

// The current version of the team record stream; the world file stores the version it was
// written with, and its reader sets `team_data_version` before any team is read.
constexpr int32_t CURRENT_TEAM_VERSION = 50;
extern int32_t team_data_version;

struct TEAM_STANDING {
    int16_t g = 0;
    int16_t w = 0;
    int16_t l = 0;
    int16_t pos = 0;
    double pct = 0.0;
    double gb = 0.0;
    int16_t streak = 0; // positive winning, negative losing
    int16_t magic_number = 0;

    bool get_from_data_device(DATA_DEVICE& device);
    bool put_to_data_device(DATA_DEVICE& device);
};

struct TEAM_STATS {
    BATTING_STATS batting;
    PITCHING_STATS pitching;
    PITCHING_STATS bullpen_pitching;
    PITCHING_STATS starting_pitching;
    FIELDING_STATS fielding;
};

class GAME_RESULT : public DATA_DEVICE_CLIENT {
public:
    uint8_t day = 0;
    uint8_t month = 0;
    int32_t opponent_id = 0;
    uint8_t runs = 0;
    uint8_t opponent_runs = 0;
    uint8_t home = 0;

    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
};

class DRAFT_LIST : public DATA_DEVICE_CLIENT {
public:
    int32_t player_id = 0;
    int32_t list_number = 0;
    int32_t rank = 0;
    uint8_t flag = 0;

    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
};

class RETIRED_NUMBER : public DATA_DEVICE_CLIENT {
public:
    int32_t number = 0;
    QELM_STRING honoree;

    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
};

struct LINEUP_SLOT {
    int32_t player_id = 0;
    uint8_t position = 0;
};

class CUSTOM_LINEUP : public DATA_DEVICE_CLIENT {
public:
    QELM_STRING name;
    LINEUP_SLOT slots[9];

    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
};
