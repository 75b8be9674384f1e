#pragma once
// CAREER_RECORD_BOOK is a league's book of season and career bests: 22 ranked lists of record
// holders (lists 0 to 10 the season bests, 10 deep; lists 11 to 21 the career bests, 25 deep),
// each kept with the highest value first and the later date first among equals.
#include <cstdint>
#include <memory>
#include <vector>

#include "calendar_date.h"
#include "data_device.h"

class PLAYER;

struct CAREER_RECORD_ENTRY {
    int32_t player_id = 0;
    int32_t team_id = 0;
    int16_t value = 0;
    CALENDAR_DATE date;
};

class CAREER_RECORD_BOOK : public DATA_DEVICE_CLIENT {
public:
    static constexpr int32_t list_count = 22;
    static constexpr int64_t stored_entry_size = 7 + 4 + 4 + 4 + 2;

    int32_t league_id = 0; // the owning league's; not stored
    std::vector<std::unique_ptr<CAREER_RECORD_ENTRY>> lists[list_count];

    void clear();
    static void sort_list(std::vector<std::unique_ptr<CAREER_RECORD_ENTRY>>& entries);
    // Enters a player's season (rows 0..10) or career (rows 11..21) total; true when a place
    // worth announcing was reached, with the place, the tie, the holder below and whether the
    // top was newly taken from another season's holder.
    bool enter_value(const PLAYER& player, int32_t row, int32_t value, int32_t& place, bool& tie,
                     int32_t& next_holder_id, bool& new_record);

    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
};
