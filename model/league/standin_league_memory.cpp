// Stand-ins for the league's memory of its players (the season and career record book's
// entries and the league's accomplishments) until that work is built: nothing is entered or
// remembered, so no record news and no accomplishment follows from a game.
#include "career_record_book.h"
#include "league.h"

bool CAREER_RECORD_BOOK::enter_value(const PLAYER&, int32_t, int32_t, int32_t& place, bool& tie,
                                     int32_t& next_holder_id, bool& new_record) {
    place = next_holder_id = 0;
    tie = new_record = false;
    return false;
}

void LEAGUE::add_accomplishment(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                                int32_t) {}
