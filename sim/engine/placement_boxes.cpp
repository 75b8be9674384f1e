#include "placement_boxes.h"

// clang-format off
const PLACEMENT_BOX PLACEMENT_BOXES[PLACEMENT_BOX_COUNT] = {
    {{{BOX_HALF, 2}, {BOX_HALF, 20}, {BOX_HALF, 15}, {BOX_HALF, 1}}}, // 0
    {{{BOX_HALF, 3}, {BOX_HALF, 20}, {BOX_HALF, 0}, {BOX_HALF, 4}}}, // 1
    {{{BOX_HALF, 36}, {BOX_HALF, 0}, {BOX_HALF, 31}, {BOX_HALF, 3}}}, // 2
    {{{BOX_HALF, 36}, {BOX_HALF, 1}, {BOX_HALF, 2}, {BOX_HALF, 6}}}, // 3
    {{{BOX_HALF, 1}, {BOX_OWN, 10}, {BOX_HALF, 1}, {BOX_HALF, 10}}}, // 4
    {{{BOX_HALF, 11}, {BOX_OWN, 0}, {BOX_OWN, 0}, {BOX_OWN, 50}}}, // 5
    {{{BOX_THIRD, 36}, {BOX_HALF, 3}, {BOX_HALF, 3}, {BOX_OWN, 0}}}, // 6
    {{{BOX_HALF, 9}, {BOX_OWN, 0}, {BOX_OWN, 0}, {BOX_OWN, 50}}}, // 7
    {{{BOX_HALF, 6}, {BOX_HALF, 10}, {BOX_HALF, 6}, {BOX_HALF, 9}}}, // 8
    {{{BOX_HALF, 7}, {BOX_HOME, 0}, {BOX_OWN, 0}, {BOX_OWN, 50}}}, // 9
    {{{BOX_HALF, 8}, {BOX_HALF, 4}, {BOX_HALF, 4}, {BOX_OWN, 0}}}, // 10
    {{{BOX_HALF, 10}, {BOX_HOME, 0}, {BOX_HALF, 5}, {BOX_OWN, 50}}}, // 11
    {{{BOX_HALF, 13}, {BOX_HALF, 19}, {BOX_HALF, 16}, {BOX_HALF, 20}}}, // 12
    {{{BOX_HALF, 22}, {BOX_HALF, 12}, {BOX_HALF, 14}, {BOX_HALF, 15}}}, // 13
    {{{BOX_HALF, 23}, {BOX_HALF, 16}, {BOX_OWN, 0}, {BOX_HALF, 13}}}, // 14
    {{{BOX_HALF, 27}, {BOX_HALF, 20}, {BOX_HALF, 13}, {BOX_HALF, 0}}}, // 15
    {{{BOX_HALF, 14}, {BOX_HALF, 19}, {BOX_OWN, 0}, {BOX_HALF, 12}}}, // 16
    {{{BOX_HALF, 18}, {BOX_HALF, 75}, {BOX_OWN, 0}, {BOX_HALF, 18}}}, // 17
    {{{BOX_HALF, 19}, {BOX_HALF, 17}, {BOX_HALF, 17}, {BOX_OWN, 130}}}, // 18
    {{{BOX_HALF, 12}, {BOX_OWN, 0}, {BOX_HALF, 16}, {BOX_OWN, 0}}}, // 19
    {{{BOX_HALF, 4}, {BOX_OWN, 0}, {BOX_HALF, 15}, {BOX_HALF, 21}}}, // 20
    {{{BOX_HALF, 20}, {BOX_HALF, 18}, {BOX_OWN, 0}, {BOX_OWN, 90}}}, // 21
    {{{BOX_HALF, 24}, {BOX_HALF, 13}, {BOX_HALF, 23}, {BOX_HALF, 27}}}, // 22
    {{{BOX_HALF, 25}, {BOX_HALF, 14}, {BOX_OWN, 0}, {BOX_HALF, 22}}}, // 23
    {{{BOX_HALF, 40}, {BOX_HALF, 22}, {BOX_HALF, 25}, {BOX_HALF, 26}}}, // 24
    {{{BOX_HALF, 41}, {BOX_HALF, 23}, {BOX_OWN, 0}, {BOX_HALF, 24}}}, // 25
    {{{BOX_HALF, 42}, {BOX_HALF, 27}, {BOX_HALF, 24}, {BOX_HALF, 0}}}, // 26
    {{{BOX_HALF, 26}, {BOX_HALF, 15}, {BOX_HALF, 22}, {BOX_HALF, 0}}}, // 27
    {{{BOX_HALF, 35}, {BOX_HALF, 29}, {BOX_HALF, 32}, {BOX_HALF, 36}}}, // 28
    {{{BOX_HALF, 28}, {BOX_HALF, 38}, {BOX_HALF, 30}, {BOX_HALF, 31}}}, // 29
    {{{BOX_HALF, 32}, {BOX_HALF, 39}, {BOX_OWN, 0}, {BOX_HALF, 28}}}, // 30
    {{{BOX_HALF, 36}, {BOX_HALF, 38}, {BOX_HALF, 29}, {BOX_HALF, 2}}}, // 31
    {{{BOX_HALF, 33}, {BOX_HALF, 30}, {BOX_OWN, 0}, {BOX_HALF, 28}}}, // 32
    {{{BOX_HALF, 54}, {BOX_HALF, 35}, {BOX_OWN, 0}, {BOX_OWN, 100}}}, // 33
    {{{BOX_HALF, 33}, {BOX_HALF, 37}, {BOX_HALF, 35}, {BOX_OWN, 100}}}, // 34
    {{{BOX_OWN, 0}, {BOX_HALF, 36}, {BOX_HALF, 28}, {BOX_OWN, 0}}}, // 35
    {{{BOX_HALF, 37}, {BOX_HALF, 6}, {BOX_HALF, 28}, {BOX_HALF, 3}}}, // 36
    {{{BOX_HALF, 35}, {BOX_OWN, 0}, {BOX_HALF, 34}, {BOX_OWN, 90}}}, // 37
    {{{BOX_HALF, 29}, {BOX_HALF, 40}, {BOX_HALF, 39}, {BOX_HALF, 43}}}, // 38
    {{{BOX_HALF, 30}, {BOX_HALF, 41}, {BOX_OWN, 0}, {BOX_HALF, 38}}}, // 39
    {{{BOX_HALF, 38}, {BOX_HALF, 24}, {BOX_HALF, 41}, {BOX_HALF, 42}}}, // 40
    {{{BOX_HALF, 39}, {BOX_HALF, 25}, {BOX_OWN, 0}, {BOX_HALF, 40}}}, // 41
    {{{BOX_HALF, 43}, {BOX_HALF, 26}, {BOX_HALF, 40}, {BOX_HALF, 2}}}, // 42
    {{{BOX_HALF, 31}, {BOX_HALF, 42}, {BOX_HALF, 38}, {BOX_HALF, 2}}}, // 43
    {{{BOX_THIRD, 48}, {BOX_THIRD, 61}, {BOX_HALF, 47}, {BOX_HALF, 45}}}, // 44
    {{{BOX_THIRD, 55}, {BOX_THIRD, 62}, {BOX_HALF, 44}, {BOX_HALF, 46}}}, // 45
    {{{BOX_THIRD, 56}, {BOX_THIRD, 62}, {BOX_HALF, 45}, {BOX_HALF, 39}}}, // 46
    {{{BOX_THIRD, 48}, {BOX_THIRD, 64}, {BOX_OWN, 0}, {BOX_HALF, 44}}}, // 47
    {{{BOX_HALF, 49}, {BOX_TWO_THIRDS, 44}, {BOX_THIRD, 80}, {BOX_HALF, 55}}}, // 48
    {{{BOX_OWN, 0}, {BOX_HALF, 48}, {BOX_HALF, 48}, {BOX_HALF, 51}}}, // 49
    {{{BOX_OWN, 0}, {BOX_HALF, 52}, {BOX_OWN, 0}, {BOX_OWN, 30}}}, // 50
    {{{BOX_HALF, 49}, {BOX_HALF, 55}, {BOX_HALF, 49}, {BOX_HALF, 53}}}, // 51
    {{{BOX_OWN, 0}, {BOX_HALF, 54}, {BOX_OWN, 0}, {BOX_OWN, 30}}}, // 52
    {{{BOX_HALF, 51}, {BOX_HALF, 56}, {BOX_HALF, 51}, {BOX_HALF, 32}}}, // 53
    {{{BOX_OWN, 0}, {BOX_HALF, 33}, {BOX_OWN, 0}, {BOX_OWN, 50}}}, // 54
    {{{BOX_HALF, 51}, {BOX_TWO_THIRDS, 45}, {BOX_HALF, 48}, {BOX_HALF, 56}}}, // 55
    {{{BOX_HALF, 53}, {BOX_TWO_THIRDS, 46}, {BOX_HALF, 55}, {BOX_HALF, 30}}}, // 56
    {{{BOX_THIRD, 65}, {BOX_THIRD, 69}, {BOX_HALF, 60}, {BOX_HALF, 58}}}, // 57
    {{{BOX_THIRD, 66}, {BOX_THIRD, 76}, {BOX_HALF, 57}, {BOX_HALF, 59}}}, // 58
    {{{BOX_THIRD, 67}, {BOX_THIRD, 77}, {BOX_HALF, 58}, {BOX_HALF, 23}}}, // 59
    {{{BOX_THIRD, 83}, {BOX_THIRD, 69}, {BOX_HALF, 68}, {BOX_HALF, 57}}}, // 60
    {{{BOX_TWO_THIRDS, 44}, {BOX_HALF, 65}, {BOX_HALF, 64}, {BOX_HALF, 62}}}, // 61
    {{{BOX_TWO_THIRDS, 45}, {BOX_HALF, 66}, {BOX_HALF, 61}, {BOX_HALF, 63}}}, // 62
    {{{BOX_TWO_THIRDS, 46}, {BOX_HALF, 67}, {BOX_HALF, 62}, {BOX_HALF, 41}}}, // 63
    {{{BOX_TWO_THIRDS, 47}, {BOX_HALF, 68}, {BOX_THIRD, 82}, {BOX_HALF, 61}}}, // 64
    {{{BOX_HALF, 61}, {BOX_TWO_THIRDS, 57}, {BOX_HALF, 68}, {BOX_HALF, 66}}}, // 65
    {{{BOX_HALF, 62}, {BOX_TWO_THIRDS, 58}, {BOX_HALF, 65}, {BOX_HALF, 67}}}, // 66
    {{{BOX_HALF, 63}, {BOX_TWO_THIRDS, 59}, {BOX_HALF, 66}, {BOX_HALF, 25}}}, // 67
    {{{BOX_HALF, 64}, {BOX_TWO_THIRDS, 60}, {BOX_THIRD, 82}, {BOX_HALF, 65}}}, // 68
    {{{BOX_TWO_THIRDS, 57}, {BOX_HALF, 70}, {BOX_THIRD, 84}, {BOX_HALF, 76}}}, // 69
    {{{BOX_HALF, 69}, {BOX_THIRD, 85}, {BOX_HALF, 69}, {BOX_HALF, 72}}}, // 70
    {{{BOX_HALF, 72}, {BOX_OWN, 0}, {BOX_OWN, 0}, {BOX_OWN, 120}}}, // 71
    {{{BOX_HALF, 76}, {BOX_HALF, 71}, {BOX_HALF, 70}, {BOX_HALF, 74}}}, // 72
    {{{BOX_HALF, 75}, {BOX_OWN, 0}, {BOX_OWN, 0}, {BOX_OWN, 80}}}, // 73
    {{{BOX_HALF, 77}, {BOX_HALF, 72}, {BOX_HALF, 72}, {BOX_HALF, 73}}}, // 74
    {{{BOX_HALF, 17}, {BOX_HALF, 73}, {BOX_OWN, 0}, {BOX_OWN, 50}}}, // 75
    {{{BOX_TWO_THIRDS, 58}, {BOX_HALF, 72}, {BOX_HALF, 69}, {BOX_HALF, 77}}}, // 76
    {{{BOX_TWO_THIRDS, 59}, {BOX_HALF, 74}, {BOX_HALF, 76}, {BOX_HALF, 14}}}, // 77
    {}, // 78
    {}, // 79
    {}, // 80
    {}, // 81
    {}, // 82
    {}, // 83
    {}, // 84
    {}, // 85
    {{{BOX_HALF, 9}, {BOX_HALF, 11}, {BOX_OWN, 0}, {BOX_TO_BOTTOM, 0}}}, // 86
};

const PLACEMENT_BOX HOME_RUN_BOXES[7] = {
    {{{BOX_OWN, 0}, {BOX_HALF, 80}, {BOX_ANCHOR, 80}, {BOX_ANCHOR, 80}}}, // zone 0
    {{{BOX_HALF, 79}, {BOX_HALF, 81}, {BOX_ANCHOR, 81}, {BOX_OWN, 0}}}, // zone 1
    {{{BOX_HALF, 80}, {BOX_HALF, 82}, {BOX_ANCHOR, 82}, {BOX_OWN, 0}}}, // zone 2
    {{{BOX_HALF, 81}, {BOX_HALF, 83}, {BOX_OWN, 0}, {BOX_OWN, 0}}}, // zone 3
    {{{BOX_HALF, 82}, {BOX_HALF, 84}, {BOX_ANCHOR, 82}, {BOX_OWN, 0}}}, // zone 4
    {{{BOX_HALF, 83}, {BOX_HALF, 85}, {BOX_ANCHOR, 83}, {BOX_OWN, 0}}}, // zone 5
    {{{BOX_HALF, 84}, {BOX_OWN, 0}, {BOX_ANCHOR, 84}, {BOX_ANCHOR, 84}}}, // zone 6
};
// clang-format on

int32_t box_bound_value(const BOX_BOUND& bound, int32_t p, const int16_t* axis, int32_t home,
                        int32_t bottom) {
    switch (bound.kind) {
    case BOX_HALF:
        return p + (axis[bound.arg] - p) / 2;
    case BOX_THIRD:
        return p + (axis[bound.arg] - p) / 3;
    case BOX_TWO_THIRDS:
        return int32_t(p + (axis[bound.arg] - p) / 1.5);
    case BOX_HOME:
        return home;
    case BOX_ANCHOR:
        return axis[bound.arg];
    case BOX_TO_BOTTOM:
        return p + (bottom - p) / 2;
    default:
        return p + bound.arg;
    }
}
