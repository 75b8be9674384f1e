#pragma once
// CAREER_RECORD_BOOK is a league's book of season and career bests: 22 ranked lists of record
// holders (lists 0 to 10 the season bests, 10 deep; lists 11 to 21 the career bests, 25 deep),
// each kept with the highest value first and the later date first among equals.
#include <cstdint>
#include <memory>
#include <vector>

#include "calendar_date.h"
#include "data_device.h"

class ID_TRANSLATION;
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
    static constexpr int32_t season_lists = 11; // lists 0..10; 11..21 the careers in the same order
    static constexpr int64_t stored_entry_size = 7 + 4 + 4 + 4 + 2;

    int32_t league_id = 0; // the owning league's; not stored
    std::vector<std::unique_ptr<CAREER_RECORD_ENTRY>> lists[list_count];

    void clear();
    static void sort_list(std::vector<std::unique_ptr<CAREER_RECORD_ENTRY>>& entries);
    // The leader-list code a list ranks (hits, doubles ... saves); 0 outside the lists.
    static int32_t list_code(int32_t row);
    // Every list again from the players' statistics in the league: the best seasons and careers,
    // dated a year back, without a team. A minor league's book, or one without its league, stays.
    void rebuild();
    // Enters a player's season (rows 0..10) or career (rows 11..21) total; true when a climb
    // worth announcing was made, with the place (0: off the list), the tie with the holder below,
    // that holder and whether the top was newly taken from another season's holder. A first
    // entry is never news, nor a value below 5.
    bool check_record(const PLAYER& player, int32_t row, int32_t value, int32_t& place, bool& tie,
                      int32_t& next_holder_id, bool& new_record);
    bool enter_value(const PLAYER& player, int32_t row, int32_t value, int32_t& place, bool& tie,
                     int32_t& next_holder_id, bool& new_record) {
        return check_record(player, row, value, place, tie, next_holder_id, new_record);
    }
    // Player and team ids through the translation, every entry of every list.
    void translate_ids(const ID_TRANSLATION& translation);

    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
};
