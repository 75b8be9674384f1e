#pragma once
// The frozen history entry a completed trade leaves: what each side gave, the clubs' records and
// focus, and each traded player's figures at the time, so the trade reads the same years later.
#include <cstdint>

#include "batting_stats.h"
#include "calendar_date.h"
#include "data_device.h"
#include "pitching_stats.h"
#include "qelm_string.h"
#include "team_records.h"
#include "trade.h"

class ID_TRANSLATION;
class SQL_TABLE;

class TRADE_LOG : public DATA_DEVICE_CLIENT {
public:
    int32_t team_ids[2] = {};
    int32_t player_ids[2][TRADE_PLAYER_SLOTS] = {};
    int32_t draft_rounds[2][TRADE_DRAFT_SLOTS] = {};
    int32_t cash[2] = {};
    CALENDAR_DATE date;
    QELM_STRING summary;
    int32_t club_modes[2] = {};
    TEAM_STANDING club_records[2];
    BATTING_STATS batting_snapshots[2][5];
    PITCHING_STATS pitching_snapshots[2][5];
    int32_t salaries[2][5] = {};
    int16_t service_days[2][5] = {};
    int16_t prospect_ranks[2][5] = {};
    int16_t ages[2][5] = {};
    int32_t message_id = 0;

    // The clubs, players and the players' lines' clubs and leagues through the translation; the
    // summary's links keep the ids they were written with.
    void translate_ids(const ID_TRANSLATION& translation);
    // One row of the export's trade-history table: date, summary, message id, the two clubs, each
    // side's five players and five draft rounds, and its cash (27 columns).
    bool sqldb_copy_values_into_table_object(SQL_TABLE* table) const;
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
};
