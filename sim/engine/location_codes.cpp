#include "location_codes.h"

#include <algorithm>
#include <initializer_list>

// clang-format off
const LOCATION_CODE LOCATION_CODES[LOCATION_COUNT] = {
    // log, 3D label, fielder, zone, depth, area, depth, mirror, foul, through, soft
    {"13", "13", 1, 5, 0, 7, 1, 0, 0, 14, 1}, // 0
    {"13S", "13S", 1, 5, 0, 7, 0, 1, 0, 14, 1}, // 1
    {"15", "13", 1, 1, 0, 3, 1, 2, 0, 30, 1}, // 2
    {"15S", "15S", 1, 1, 0, 3, 0, 3, 0, 30, 1}, // 3
    {"23", "23", 2, 5, 0, 8, 1, 4, 0, 14, 1}, // 4
    {"23F", "23F", 2, 5, 0, 9, 1, 5, 1, 16, 1}, // 5
    {"25", "25", 2, 1, 0, 2, 1, 6, 0, 32, 1}, // 6
    {"25F", "25F", 2, 1, 0, 1, 1, 7, 1, 30, 1}, // 7
    {"2L", "21", 2, 1, 0, 2, 0, 8, 0, 32, 1}, // 8
    {"2LF", "2LF", 2, 1, 0, 1, 0, 9, 1, 14, 1}, // 9
    {"2R", "22", 2, 5, 0, 8, 0, 10, 0, 14, 1}, // 10
    {"2RF", "2RF", 2, 5, 0, 9, 0, 11, 1, 14, 1}, // 11
    {"3", "3", 3, 6, 0, 8, 2, 28, 0, -1, 0}, // 12
    {"34", "34", 3, 5, 0, 7, 3, 29, 0, -1, 0}, // 13
    {"34D", "34D", 3, 5, 0, 7, 4, 30, 0, -1, 0}, // 14
    {"34S", "34S", 3, 5, 0, 7, 1, 31, 0, 14, 1}, // 15
    {"3D", "3D", 3, 6, 0, 8, 3, 32, 0, -1, 0}, // 16
    {"3DF", "3DF", 3, 6, 0, 8, 3, 33, 1, -1, 0}, // 17
    {"3F", "3F", 3, 6, 0, 9, 2, 34, 1, -1, 0}, // 18
    {"3L", "3", 3, 6, 0, 9, 2, 35, 0, -1, 0}, // 19
    {"3S", "3S", 3, 6, 0, 8, 1, 36, 0, 16, 1}, // 20
    {"3SF", "3SF", 3, 6, 0, 9, 1, 37, 1, 16, 1}, // 21
    {"4", "4", 4, 5, 0, 6, 2, 38, 0, -1, 0}, // 22
    {"4D", "4D", 4, 5, 0, 6, 3, 39, 0, -1, 0}, // 23
    {"4M", "4M", 4, 3, 0, 5, 3, 40, 0, -1, 0}, // 24
    {"4MD", "4MD", 4, 3, 0, 5, 4, 41, 0, -1, 0}, // 25
    {"4MS", "4MS", 4, 3, 0, 5, 1, 42, 0, 25, 1}, // 26
    {"4S", "4S", 4, 5, 0, 6, 1, 43, 0, 25, 1}, // 27
    {"5", "5", 5, 0, 0, 2, 2, 12, 0, -1, 0}, // 28
    {"56", "56", 5, 1, 0, 3, 3, 13, 0, -1, 0}, // 29
    {"56D", "56D", 5, 1, 0, 3, 4, 14, 0, -1, 0}, // 30
    {"56S", "56S", 5, 1, 0, 3, 1, 15, 0, 30, 1}, // 31
    {"5D", "5D", 5, 0, 0, 2, 3, 16, 0, -1, 0}, // 32
    {"5DF", "5DF", 5, 0, 0, 1, 3, 17, 1, -1, 0}, // 33
    {"5F", "5F", 5, 0, 0, 1, 2, 18, 1, -1, 0}, // 34
    {"5L", "5", 5, 0, 0, 1, 2, 19, 0, -1, 0}, // 35
    {"5S", "5S", 5, 0, 0, 2, 1, 20, 0, 32, 1}, // 36
    {"5SF", "5SF", 5, 0, 0, 1, 1, 21, 1, 30, 1}, // 37
    {"6", "6", 6, 1, 0, 4, 2, 22, 0, -1, 0}, // 38
    {"6D", "6D", 6, 1, 0, 4, 3, 23, 0, -1, 0}, // 39
    {"6M", "6M", 6, 3, 0, 5, 3, 24, 0, -1, 0}, // 40
    {"6MD", "6MD", 6, 3, 0, 5, 4, 25, 0, -1, 0}, // 41
    {"6MS", "6MS", 6, 3, 0, 5, 1, 26, 0, 41, 1}, // 42
    {"6S", "6S", 6, 1, 0, 4, 1, 27, 0, 39, 1}, // 43
    {"78D", "78D", 7, 2, 3, 0, 2, 57, 0, -1, 0}, // 44
    {"78M", "78", 7, 2, 2, 0, 2, 58, 0, -1, 0}, // 45
    {"78S", "78S", 7, 2, 1, 0, 2, 59, 0, -1, 0}, // 46
    {"78XD", "78XD", 7, 2, 4, 0, 2, 60, 0, -1, 0}, // 47
    {"7D", "7D", 7, 1, 5, 0, 2, 69, 0, -1, 0}, // 48
    {"7LD", "7LD", 7, 0, 5, 0, 2, 70, 0, -1, 0}, // 49
    {"7LDF", "7LDF", 7, 0, 5, 0, 2, 71, 1, -1, 0}, // 50
    {"7LM", "7L", 7, 0, 2, 0, 2, 72, 0, -1, 0}, // 51
    {"7LMF", "7LF", 7, 0, 2, 0, 2, 73, 1, -1, 0}, // 52
    {"7LS", "7LS", 7, 0, 1, 0, 2, 74, 0, -1, 0}, // 53
    {"7LSF", "7LSF", 7, 0, 1, 0, 2, 75, 1, -1, 0}, // 54
    {"7M", "7", 7, 1, 2, 0, 2, 76, 0, -1, 0}, // 55
    {"7S", "7S", 7, 1, 1, 0, 2, 77, 0, -1, 0}, // 56
    {"89D", "89D", 8, 4, 5, 0, 2, 44, 0, -1, 0}, // 57
    {"89M", "89", 8, 4, 2, 0, 2, 45, 0, -1, 0}, // 58
    {"89S", "89S", 8, 4, 1, 0, 2, 46, 0, -1, 0}, // 59
    {"89XD", "89XD", 8, 4, 4, 0, 2, 47, 0, -1, 0}, // 60
    {"8LD", "8LD", 8, 3, 5, 0, 2, 65, 0, -1, 0}, // 61
    {"8LM", "8L", 8, 3, 2, 0, 2, 66, 0, -1, 0}, // 62
    {"8LS", "8LS", 8, 3, 1, 0, 2, 67, 0, -1, 0}, // 63
    {"8LXD", "8LXD", 8, 3, 4, 0, 2, 68, 0, -1, 0}, // 64
    {"8RD", "8RD", 8, 3, 5, 0, 2, 61, 0, -1, 0}, // 65
    {"8RM", "8R", 8, 3, 2, 0, 2, 62, 0, -1, 0}, // 66
    {"8RS", "8RS", 8, 3, 1, 0, 2, 63, 0, -1, 0}, // 67
    {"8RXD", "8RXD", 8, 3, 4, 0, 2, 64, 0, -1, 0}, // 68
    {"9D", "9D", 9, 5, 5, 0, 2, 48, 0, -1, 0}, // 69
    {"9LD", "9LD", 9, 6, 5, 0, 2, 49, 0, -1, 0}, // 70
    {"9LDF", "9LDF", 9, 6, 5, 0, 2, 50, 1, -1, 0}, // 71
    {"9LM", "9L", 9, 6, 2, 0, 2, 51, 0, -1, 0}, // 72
    {"9LMF", "9LF", 9, 6, 2, 0, 2, 52, 1, -1, 0}, // 73
    {"9LS", "9LS", 9, 6, 1, 0, 2, 53, 0, -1, 0}, // 74
    {"9LSF", "9LSF", 9, 6, 1, 0, 2, 54, 1, -1, 0}, // 75
    {"9M", "9", 9, 5, 2, 0, 2, 55, 0, -1, 0}, // 76
    {"9S", "9S", 9, 5, 1, 0, 2, 56, 0, -1, 0}, // 77
    {"HP", nullptr, 0, 3, 0, 0, 2, -1, 0, -1, 0}, // 78
    {"W LL", nullptr, 0, 3, 0, 0, 2, -1, 0, -1, 0}, // 79
    {"W L", nullptr, 0, 3, 0, 0, 2, -1, 0, -1, 0}, // 80
    {"W LC", nullptr, 0, 3, 0, 0, 2, -1, 0, -1, 0}, // 81
    {"W C", nullptr, 0, 3, 0, 0, 2, -1, 0, -1, 0}, // 82
    {"W RC", nullptr, 0, 3, 0, 0, 2, -1, 0, -1, 0}, // 83
    {"W R", nullptr, 0, 3, 0, 0, 2, -1, 0, -1, 0}, // 84
    {"W RL", nullptr, 0, 3, 0, 0, 2, -1, 0, -1, 0}, // 85
    {"2F", "2F", 2, 3, 0, 0, 2, -1, 0, -1, 0}, // 86
};
// clang-format on

namespace {

bool listed(std::initializer_list<int32_t> list, int32_t index) {
    return std::find(list.begin(), list.end(), index) != list.end();
}

bool within(int32_t index, int32_t low, int32_t high) {
    return index >= low && index <= high;
}

// Per position 1..9, the spots at reach 0, 1, 2 and 3; any other spot is reach 4.
struct REACH_ROW {
    std::initializer_list<int32_t> reach[4];
};

const REACH_ROW REACH_TABLE[10] = {
    {},
    {{{0, 2}, {1, 3}, {4, 6}, {8, 10, 15}}},
    {{{}, {8, 10}, {9, 11}, {4, 5, 6, 7}}},
    {{{12}, {20}, {18, 19, 21}, {13, 16, 17}}},
    {{{22}, {}, {13, 27}, {15, 23, 24, 26}}},
    {{{28}, {34, 36}, {29, 31, 32, 35, 37}, {33}}},
    {{{38}, {39, 42, 43}, {29, 40}, {31, 41}}},
    {{{55}, {46, 56}, {45, 48, 51, 52}, {49, 53}}},
    {{{62, 66}, {63, 67}, {45, 46, 58, 61, 65}, {44, 57, 59, 64, 68}}},
    {{{76}, {59, 77}, {58, 69, 72, 73}, {70, 74}}},
};

} // namespace

const LOCATION_CODE* location_code(int32_t index) {
    return index >= 0 && index < LOCATION_COUNT ? &LOCATION_CODES[index] : nullptr;
}

const char* location_code_text(int32_t index) {
    const LOCATION_CODE* code = location_code(index);
    return code ? code->log_text : nullptr;
}

int32_t mirror_location(int32_t index) {
    return index >= 0 && index <= 77 ? LOCATION_CODES[index].mirror : 38;
}

int32_t shorten_location(int32_t index) {
    switch (index) {
    case 44:
    case 47:
        return 45;
    case 48:
        return 55;
    case 49:
        return 51;
    case 50:
        return 52;
    case 57:
    case 60:
        return 58;
    case 61:
    case 64:
        return 62;
    case 65:
    case 68:
        return 66;
    case 69:
        return 76;
    case 70:
        return 72;
    case 71:
        return 73;
    default:
        return index;
    }
}

bool in_left_side_set(int32_t index) {
    return index == 2 || index == 3 || within(index, 28, 56) || within(index, 61, 64);
}

bool in_right_side_set(int32_t index) {
    return index == 0 || index == 1 || within(index, 12, 27) || within(index, 57, 60) ||
           within(index, 65, 77);
}

int32_t reach_class(int32_t position, int32_t index) {
    if (position < 1 || position > 9) return 4;
    for (int32_t reach = 0; reach < 4; ++reach)
        if (listed(REACH_TABLE[position].reach[reach], index)) return reach;
    return 4;
}

int32_t shift_fielder_for(int32_t infield_alignment, int32_t index) {
    if (infield_alignment == 7) {
        if (within(index, 12, 23) || listed({27, 59, 74, 75, 77}, index)) return 3;
        if (within(index, 24, 26) || within(index, 40, 42) || listed({63, 67}, index)) return 4;
        if (within(index, 28, 32) || listed({38, 39, 43, 46, 53, 54, 56}, index)) return 6;
        if (within(index, 33, 37)) return 5;
        return 0;
    }
    if (index == 12 || within(index, 16, 21) || listed({74, 75, 77}, index)) return 3;
    if (within(index, 13, 15) || listed({22, 23, 27, 59, 67}, index)) return 4;
    if (within(index, 24, 26) || within(index, 40, 43) || index == 63) return 6;
    if (within(index, 28, 39) || listed({46, 53, 54, 56}, index)) return 5;
    return 0;
}

bool shift_covers(int32_t infield_alignment, int32_t index) {
    if (infield_alignment == 7) return within(index, 24, 26) || within(index, 28, 43);
    if (infield_alignment == 8) return within(index, 12, 27) || within(index, 40, 42);
    return false;
}
