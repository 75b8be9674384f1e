#pragma once
// Shared steps of the collection stores of the game database: opening a record file of the game
// folder for reading and taking its record count (bare int32 in the oldest layout, else from the
// checked header), and the names this program gives to the contract offer's marks.
#include <cstdint>

#include "player_contract.h"

class DATABASE;
class DATA_FILE;
class PERSON;

// The outcome of opening a collection file for reading.
enum STORE_OPEN : int32_t {
    STORE_OPEN_OK = 0,
    STORE_OPEN_MISSING,    // no such file in the game folder
    STORE_OPEN_FAILED,     // cannot be opened or empty
    STORE_OPEN_BAD_HEADER, // its header (or bare count) does not read or does not fit the file
};

// Opens `file_name` of the game folder and reads its record count into `count`: a bare int32 for
// worlds without headers, else the header, whose data version goes to `*version`. A count that
// could not fit in the bytes left (each record takes at least `smallest_record` bytes) fails.
// The empty-file message is traced under `label`. On STORE_OPEN_OK `*file` is open.
STORE_OPEN open_store_file(DATABASE& database, const char* file_name, const char* label, int32_t* version,
                           int32_t smallest_record, DATA_FILE** file, int32_t* count);

// A further int32 count inside a file (the second section of trades.dat and messages.dat),
// checked the same way.
bool read_store_count(DATA_FILE& file, int32_t smallest_record, int32_t* count);

// A person's league and team ids that name nothing in the game are reported under `kind`
// ("player ID", "coach ID") and set to 0. The leagues are checked only when `check_leagues`
// (a world that has not read its leagues yet keeps the ids it was saved with).
void check_person_links(const DATABASE& database, PERSON& person, const char* kind, bool check_leagues);

// The offer's marks as this program uses them.
inline uint8_t& offer_deleted(CONTRACT_OFFER& offer) {
    return offer.deleted;
}
inline uint8_t& offer_visible(CONTRACT_OFFER& offer) {
    return offer.active;
}
inline uint8_t& offer_no_expiry(CONTRACT_OFFER& offer) {
    return offer.answered;
}
inline int16_t& offer_ranking(CONTRACT_OFFER& offer) {
    return offer.offer_round;
}
