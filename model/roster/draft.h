#pragma once
// DRAFT is one draft of one league (first-year player, inaugural or expansion, free agent): the
// pick list, the pick on the clock and the changes to the pick list gathered before the draft.
// A league holds three of them and stores them inside its own record, so a draft in progress
// survives saving and resumes where it stopped.
#include <cstdint>
#include <vector>

#include "data_device.h"
#include "ptrarray.h"
#include "qelm_string.h"
#include "reserved_draft_tables.h"

class FIELD_WALK;
class ID_TRANSLATION;
class TEAM;

enum DRAFT_KIND : int32_t {
    DRAFT_FIRST_YEAR = 0,
    DRAFT_INAUGURAL = 1,
    DRAFT_EXPANSION = 2,
    DRAFT_FREE_AGENT = 3,
};

struct DRAFT_PICK {
    int32_t round = 0;
    int32_t pick = 0; // the slot within the round
    int32_t team_id = 0;
    uint8_t compensation = 0; // added at a fixed slot: never traded, forfeited or counted
};

struct SUPPLEMENTAL_PICK {
    int32_t team_id = 0;
    int32_t order_key = 0; // below 1000 for the first group, 1000 or more for the second
};

struct DRAFT_PICK_TRANSFER {
    int32_t from_team_id = 0;
    int32_t to_team_id = 0; // 0: the pick is forfeited
    int16_t round = 0;
    uint8_t unprotected = 0; // applies even to a protected first-round pick
    uint8_t reserved = 0;
};

class DRAFT : public DATA_DEVICE_CLIENT {
public:
    QELM_STRING reserved_text;
    int16_t current_round = 0;
    int16_t rounds = 0;
    int16_t reserved_a = 0;
    int16_t reserved_b = 0;
    int16_t current_pick = 0;
    uint8_t started = 0;
    uint8_t finished = 0;
    int32_t snake_order = 0; // 1: even rounds run from the last slot down to slot 1
    int32_t kind = DRAFT_FIRST_YEAR;
    int32_t league_id = 0;
    std::vector<DRAFT_PICK> picks;
    RESERVED_DRAFT_TABLE reserved_slot_table{300, 200};
    RESERVED_DRAFT_TABLE reserved_row_table{10, 199}; // row 200 is never stored
    std::vector<SUPPLEMENTAL_PICK> supplemental_picks;
    uint8_t in_supplemental_round = 0;
    int32_t supplemental_index = 0; // from 1
    std::vector<DRAFT_PICK_TRANSFER> pick_transfers;
    std::vector<DRAFT_PICK> added_picks;
    int32_t association_id = 0;

    // Kept only while the game runs.
    int32_t last_drafted_player_id = 0;
    PTRARRAY pool; // PLAYER, not owned; rebuilt before every use

    DRAFT();
    ~DRAFT() override;
    DRAFT(const DRAFT&) = delete;
    DRAFT& operator=(const DRAFT&) = delete;

    // Reads in the layout of the league data version being read; the writer writes the newest.
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
    // The stored fields in the layout of the walk's league data version; the league walks its
    // drafts in its own.
    bool walk_fields(FIELD_WALK& walk);

    void clear_picks() { picks.clear(); }
    void clear_supplemental_picks() { supplemental_picks.clear(); }
    void clear_pick_transfers() { pick_transfers.clear(); }
    void clear_added_picks() { added_picks.clear(); }

    // With `supplemental_aware` and a supplemental round, that round is numbered 2 and every
    // later round counts the picks of the round one lower.
    int32_t count_picks_in_round(int32_t round, bool supplemental_aware) const;
    // The team's picks of the round that are not compensation picks.
    int32_t count_open_team_picks(int32_t round, int32_t team_id) const;
    DRAFT_PICK* get_pick(int32_t pick, int32_t round);
    int32_t get_pick_team(int32_t pick, int32_t round, bool supplemental) const;
    int32_t get_current_team_id() const;
    TEAM* get_current_team() const;
    // The recommended signing amount of the slot on the clock.
    int32_t get_current_slot_value() const;

    // When the league drafts with an association, both go to the pooled draft.
    void add_supplemental_pick(int32_t team_id, int32_t order_key);
    void add_compensation_pick(int32_t team_id, int32_t pick, int32_t round);
    void add_pick_transfer(int32_t from_team_id, int32_t to_team_id, int32_t round, bool unprotected);
    // 0 beyond the last round; else 1, less each transfer of the round away from the team, plus
    // each transfer of the round to it.
    int32_t count_team_picks_after_transfers(int32_t team_id, int32_t round) const;

    void remap_ids(const ID_TRANSLATION& translation);

private:
    // The draft that takes this draft's supplemental and compensation picks.
    DRAFT& pooled_draft();
};
