#include "playoff_format.h"

namespace {

// A round's days are mostly the sum of its gaps; the default best of five keeps a spare day
// before its fifth game (7 where its games span 6), as the playoff calendar has always counted.
constexpr PLAYOFF_FORMAT rows[] = {
    {1, PLAYOFF_FORMAT_ANY_CODE, "", "B", "", 0},
    {3, 0, "3 home, 0 away", "BBB", "11", 2},
    {3, 1, "1 away, 2 home", "ABB", "21", 3},
    {3, 2, "1 home, 1 away, 1 home", "BAB", "22", 4},
    {3, PLAYOFF_FORMAT_ANY_CODE, "", "ABB", "21", 3},
    {5, 0, "5 home, 0 away", "BBBBB", "1121", 5},
    {5, 1, "1 away, 4 home", "ABBBB", "2121", 6},
    {5, 2, "2 away, 3 home", "AABBB", "1211", 5},
    {5, 3, "2 home, 2 away, 1 home", "BBAAB", "1212", 7},
    {5, 4, "1 home, 2 away, 2 home", "BAABB", "2121", 6},
    {5, PLAYOFF_FORMAT_ANY_CODE, "", "BBAAB", "1212", 6},
    {7, 0, "7 home, 0 away", "BBBBBBB", "112112", 8},
    {7, 1, "2 away, 5 home", "AABBBBB", "121121", 8},
    {7, 2, "3 away, 4 home", "AAABBBB", "112112", 8},
    {7, 3, "2 home, 3 away, 2 home", "BBAAABB", "121121", 8},
    {7, 4, "1 home, 3 away, 3 home", "BAAABBB", "211211", 8},
    {7, 5, "3 home, 3 away, 1 home", "BBBAAAB", "112112", 8},
    {7, 6, "2 h, 2 a, 1 h, 1 a, 1 h", "BBAABAB", "121212", 9},
    {7, PLAYOFF_FORMAT_ANY_CODE, "", "BBAAABB", "121121", 8},
    {9, 0, "9 home, 0 away", "BBBBBBBBB", "11211211", 10},
    {9, 1, "2 away, 7 home", "AABBBBBBB", "12112112", 11},
    {9, 2, "4 away, 5 home", "AAAABBBBB", "11121112", 10},
    {9, 3, "3 home, 4 away, 2 home", "BBBAAAABB", "11211121", 10},
    {9, 4, "4 home, 4 away, 1 home", "BBBBAAAAB", "11121112", 10},
    {9, 5, "2 h, 3 a, 2 h, 1 a, 1 h", "BBAAABBAB", "12112121", 11},
    {9, 6, "2 h, 2 a, 2 h, 2 a, 1 h", "BBAABBAAB", "12121212", 12},
    {9, PLAYOFF_FORMAT_ANY_CODE, "", "BBAAABBAA", "12112121", 11},
};

} // namespace

std::span<const PLAYOFF_FORMAT> playoff_format_table() {
    return rows;
}

const PLAYOFF_FORMAT* find_playoff_format(int32_t best_of, int32_t code) {
    const PLAYOFF_FORMAT* any = nullptr;
    for (const PLAYOFF_FORMAT& row : rows) {
        if (row.best_of != best_of) continue;
        if (row.code == code) return &row;
        if (row.code == PLAYOFF_FORMAT_ANY_CODE) any = &row;
    }
    return any;
}

int32_t default_playoff_format_code(int32_t best_of) {
    switch (best_of) {
    case 3:
        return 1;
    case 5:
    case 7:
        return 3;
    case 9:
        return 6;
    default:
        return -1;
    }
}

int32_t get_playoff_series_days(int32_t best_of, int32_t code, bool staggered) {
    const PLAYOFF_FORMAT* format = find_playoff_format(best_of, code);
    return (staggered ? 2 : 1) + (format ? format->round_days : 0);
}
