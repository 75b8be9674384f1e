#pragma once
// The small records a player keeps besides his statistics lines: historical fielding ratings,
// salary per team and season, single-game achievements, awards, career events, streaks and
// league-leader placings.
#include <cstdint>

#include "calendar_date.h"
#include "data_device.h"
#include "qelm_string.h"

constexpr int32_t CURRENT_AWARD_VERSION = 3;
// The award record version the reader works to; set from the world file's table of versions. Defined with the
// other versions in data_versions.cpp.
extern int32_t award_data_version;

class REAL_FIELDING_RATINGS : public DATA_DEVICE_CLIENT {
public:
    uint16_t year = 0;
    uint8_t position = 0;
    uint16_t code = 0;
    double ratings[6] = {};

    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
};

class PLAYER_SALARY_HISTORY : public DATA_DEVICE_CLIENT {
public:
    int32_t team_id = 0;
    int32_t salary = 0;
    int32_t year = 0;

    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
};

class PLAYER_GAME_ACHIEVEMENT : public DATA_DEVICE_CLIENT {
public:
    int32_t kind = 0;
    int32_t league_id = 0;
    QELM_STRING text;

    // The prefix of a kind's text ("Grand Slam: " for 0 ...); empty for unknown kinds.
    static const char* prefix(int32_t kind);
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
};

class PLAYER_AWARD : public DATA_DEVICE_CLIENT {
public:
    int32_t league_id = 0;
    int32_t team_id = 0;
    uint8_t sub_league_id = 0;
    uint8_t award_id = 0;
    int16_t year = 0;
    int16_t season = 0;
    uint8_t position = 0;
    uint8_t day = 0, month = 0;
    uint8_t winner = 1;

    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
};

class PLAYER_EVENT : public DATA_DEVICE_CLIENT {
public:
    CALENDAR_DATE date;
    int16_t value = 0; // counted into his morale
    uint8_t kind = 0;

    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
};

class PLAYER_STREAK : public DATA_DEVICE_CLIENT {
public:
    int32_t league_id = 0;
    uint8_t streak_id = 0;
    uint8_t value = 0;
    uint8_t has_ended = 0;
    CALENDAR_DATE started;
    CALENDAR_DATE ended;

    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
};

class PLAYER_LEAGUE_LEADER : public DATA_DEVICE_CLIENT {
public:
    int32_t player_id = 0;
    uint8_t sub_league_id = 0; // 255 for the whole league
    int16_t year = 0;
    uint8_t category = 0;
    uint8_t place = 0;
    double amount = 0;

    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
};
