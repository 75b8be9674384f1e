#pragma once
// RULE5_DRAFT is a league's yearly Rule 5 draft as it is stored with the league: the pick list
// and the pick on the clock. Building the pool and making the picks belong to the drafts code.
#include <cstdint>
#include <vector>

#include "data_device.h"
#include "ptrarray.h"
#include "qelm_string.h"
#include "reserved_draft_tables.h"

class FIELD_WALK;
class ID_TRANSLATION;
class TEAM;

struct RULE5_PICK {
    int32_t round = 0;
    int32_t pick = 0;
    int32_t team_id = 0;
};

class RULE5_DRAFT : public DATA_DEVICE_CLIENT {
public:
    QELM_STRING reserved_text;
    int16_t current_round = 0;
    int16_t rounds = 10;
    int16_t reserved_a = 0;
    int16_t reserved_b = 0;
    uint8_t pick_made_this_round = 0; // cleared when a round ends
    int16_t current_pick = 0;
    uint8_t started = 0;
    uint8_t finished = 0;
    int32_t league_id = 0;
    std::vector<RULE5_PICK> picks;
    RESERVED_DRAFT_TABLE reserved_slot_table{300, 200};
    RESERVED_DRAFT_TABLE reserved_row_table{10, 200};
    int32_t association_id = 0;

    // Kept only while the game runs: the player of the latest pick (0 after a new order, -1
    // after a passed slot) and the players that may still be drafted (not owned).
    int32_t last_drafted_player_id = 0;
    PTRARRAY pool;

    RULE5_DRAFT();
    ~RULE5_DRAFT() override;
    RULE5_DRAFT(const RULE5_DRAFT&) = delete;
    RULE5_DRAFT& operator=(const RULE5_DRAFT&) = delete;

    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
    // The stored fields in the layout of the walk's league data version; the league walks its
    // drafts in its own.
    bool walk_fields(FIELD_WALK& walk);

    RULE5_PICK* get_pick(int32_t pick, int32_t round);
    int32_t get_current_team_id() const;
    TEAM* get_current_team() const;

    void remap_ids(const ID_TRANSLATION& translation);
};
