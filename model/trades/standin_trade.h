#pragma once
// The trade records in their stored forms until the trade code exists: a trade between two clubs
// (up to five players, five draft picks and cash per side) and the frozen history entry a
// completed trade leaves. Valuing, checking and carrying out trades belongs to the trade code.
#include <cstdint>

#include "batting_stats.h"
#include "calendar_date.h"
#include "data_device.h"
#include "pitching_stats.h"
#include "qelm_string.h"
#include "team_records.h"

class ID_TRANSLATION;

// The layout the trade readers work to; "trades.dat" sets it from its header.
extern int32_t trade_data_version;
constexpr int32_t CURRENT_TRADE_VERSION = 4;
constexpr int32_t TRADE_PLAYER_SLOTS = 10;
constexpr int32_t TRADE_DRAFT_SLOTS = 5;
// The player slots a side offers; the stored form keeps room for ten.
constexpr int32_t TRADE_ITEM_PLAYER_SLOTS = 5;

class TRADE : public DATA_DEVICE_CLIENT {
public:
    int32_t team_ids[2] = {}; // side 0 proposes, side 1 receives the proposal
    int32_t player_ids[2][TRADE_PLAYER_SLOTS] = {};
    int32_t draft_rounds[2][TRADE_DRAFT_SLOTS] = {};
    int32_t cash[2] = {};
    uint8_t waiver_trade = 0;
    uint8_t computer_proposal = 0;
    CALENDAR_DATE date;
    uint8_t proposed = 0;
    uint8_t answered = 0;
    uint8_t accepted = 0;
    int32_t days_waiting = 0;
    int32_t trade_id = 0;
    uint8_t completed = 0; // closed: its slot may be reused unless it is held
    // Kept for the day: neither reused nor counted as open. Not stored; cleared every day.
    uint8_t held = 0;

    // Not closed, proposed, and not answered with a refusal.
    bool is_active() const { return !completed && proposed && !(answered && !accepted); }
    bool holds_player(int32_t player_id) const;

    // Any player, draft pick or cash on either side.
    bool has_items() const;
    // The filled player and draft-pick slots and cash amounts of both sides (at most 22): a
    // computer club takes longer to answer a bigger proposal.
    int32_t count_items() const;
    // The side's filled player slots (0 for a side other than 0 or 1).
    int32_t count_players(int32_t side) const;
    // Empties both sides; teams, state and dates stay.
    void clear_items();
    // Rewrites the side teams and players through the translation.
    void translate_ids(const ID_TRANSLATION& translation);

    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
};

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

    void translate_ids(const ID_TRANSLATION& translation);
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
};
