#pragma once
// The short phrases news texts put in front of a player's name ("reigning MVP winner ") or
// behind it as an appositive (", who won the MVP in 2014,"): every phrase true of the player now
// is a candidate and one is drawn.
#include <cstdint>
#include <string>

class CALENDAR_DATE;
class PLAYER;

struct DESCRIPTION_PHRASE {
    std::string text;
    bool prefix = false; // in front of the name
};

// Kind 1 asks for appositives only, 2 for front phrases only, any other for both. Only about one
// call in four searches at all. True with the drawn phrase in `out`; the search totals his
// statistics into his working records.
bool get_description_phrase(PLAYER& player, int32_t kind, DESCRIPTION_PHRASE& out);
// A young player the prospect lists count at the date: under 26, fewer than 45 major-league
// service days, and ranked (or the world counts every young player); `force` skips those tests.
bool is_prospect(const PLAYER& player, const CALENDAR_DATE& date, bool force);
