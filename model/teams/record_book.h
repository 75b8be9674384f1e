#pragma once
// The best single-game performances of a team or a league: the top 25 per statistic and kind
// of game, kept sorted (higher value first, later date first among equals).
#include <cstdint>
#include <memory>
#include <vector>

#include "calendar_date.h"
#include "data_device.h"

class ID_TRANSLATION;

struct RECORD_BOOK_ENTRY {
    int32_t player_id = 0;
    int32_t team_id = 0;
    int16_t value = 0;
    CALENDAR_DATE date;
    int32_t game_id = 0;
};

// The statistics of the book, in list order.
enum RECORD_BOOK_STATISTIC : int32_t {
    RECORD_AT_BATS = 0,
    RECORD_HITS,
    RECORD_RUNS,
    RECORD_DOUBLES,
    RECORD_TRIPLES,
    RECORD_HOME_RUNS,
    RECORD_RUNS_BATTED_IN,
    RECORD_STOLEN_BASES,
    RECORD_BATTER_WALKS,
    RECORD_BATTER_STRIKEOUTS,
    RECORD_PITCHER_WALKS,
    RECORD_PITCHER_STRIKEOUTS,
};

class RECORD_BOOK : public DATA_DEVICE_CLIENT {
public:
    static constexpr int32_t statistic_count = 12;
    static constexpr int32_t game_kind_count = 6;
    static constexpr int32_t list_count = statistic_count * game_kind_count; // 72 kept lists
    static constexpr int32_t stored_list_count = 34 * game_kind_count;       // 204 in the file
    static constexpr int32_t max_entries = 25;
    // The stream carries the lists only from this data version on.
    static constexpr int32_t lists_from_version = 30;

    int32_t header_value = 0;
    std::vector<std::unique_ptr<RECORD_BOOK_ENTRY>> lists[list_count];

    // The version of the stream being read; writers always write the newest form. Callers
    // that embed a book set it from their own record version before reading.
    int32_t stream_version = lists_from_version;

    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;

    void clear();
    // Player ids through the player pairs (dropped players become 0 in deletion mode), team
    // ids through the team pairs.
    void translate_ids(const ID_TRANSLATION& translation);
    std::vector<std::unique_ptr<RECORD_BOOK_ENTRY>>& list(int32_t statistic, int32_t game_kind) {
        return lists[statistic * game_kind_count + game_kind];
    }

    // Offers one player's single-game value (game_type 0 regular season, 3 playoffs; innings
    // played; `now` the world's date and time). True when the record is to be announced.
    bool update_game_record(int32_t player_id, int32_t team_id, int32_t statistic, int32_t value,
                            int32_t game_id, int32_t game_type, int32_t innings, const CALENDAR_DATE& now,
                            bool& is_record, bool& tie);

    // The smallest value whose record is announced (statistic index); stolen bases: 4.
    static int32_t announce_minimum(int32_t statistic);

    static void sort_list(std::vector<std::unique_ptr<RECORD_BOOK_ENTRY>>& entries);
};
