#pragma once
// The home-field formats of playoff series: for each series length and format code, the park of
// every game (the second team's or the first's), the days between games, the days a round of
// it takes and the caption the playoff dialog shows. Leagues and associations schedule their
// series from the same table.
#include <cstdint>
#include <span>

// The code of a row that stands for every code its length has no row of.
constexpr int16_t PLAYOFF_FORMAT_ANY_CODE = -1;

struct PLAYOFF_FORMAT {
    int16_t best_of;
    int16_t code;        // PLAYOFF_FORMAT_ANY_CODE: every other code of the length
    const char* caption; // counts home and away from the second team's side; "" for none
    const char* parks;   // one letter a game: 'B' at the second team's park, 'A' at the first's
    const char* gaps;    // one digit a game but the last: the days until the next game
    int16_t round_days;  // the days a round of such series adds to its first day
};

std::span<const PLAYOFF_FORMAT> playoff_format_table();
// The row that schedules a series of that length and code: the code's own, else its length's
// row for every other code; null for a length without games (anything but 1, 3, 5, 7, 9).
const PLAYOFF_FORMAT* find_playoff_format(int32_t best_of, int32_t code);
// The code a series of that length plays when no format was chosen: 1 for three games, 3 for
// five and seven, 6 for nine; -1 for other lengths, which have no choice.
int32_t default_playoff_format_code(int32_t best_of);
// The days a series takes: its first day, a second one when a round of two sub-leagues starts
// them on staggered days (`staggered`), and the days of its format.
int32_t get_playoff_series_days(int32_t best_of, int32_t code, bool staggered);
