#pragma once
// The play events 1000 to 1038: the one path by which the plays of a game become text. Each is
// dispatched with up to five integers, the first its kind.
#include <cstdint>

enum PLAY_EVENT : int32_t {
    PBP_CALLED_STRIKE = 1000,
    PBP_SWINGING_STRIKE = 1001,
    PBP_BALL = 1002,
    PBP_FOUL = 1003,
    PBP_STRIKEOUT = 1004,
    PBP_WALK = 1005,
    PBP_CATCHER_INTERFERENCE = 1006,
    PBP_HIT_BY_PITCH = 1007,
    PBP_SINGLE = 1008,
    PBP_DOUBLE = 1009,
    PBP_TRIPLE = 1011,
    PBP_HOME_RUN = 1012,
    PBP_GROUND_OUT = 1013,
    PBP_FLY_OUT = 1014,
    PBP_GROUNDER_PLAY = 1015,
    PBP_MULTIPLE_PLAY = 1016,
    PBP_ERROR = 1017,
    PBP_RUNNER_ADVANCE = 1018,
    PBP_TAG_UP = 1020,
    PBP_STEAL = 1021,
    PBP_BALK = 1022,
    PBP_WILD_PITCH = 1023,
    PBP_PASSED_BALL = 1024,
    PBP_PICKOFF = 1025,
    PBP_CATCHER_PICKOFF = 1026,
    PBP_BUNT = 1027,
    PBP_BATTER_UP = 1028,
    PBP_PITCHER_UP = 1029,
    PBP_DEFENSIVE_CHANGE = 1030,
    PBP_GAME_START = 1031,
    PBP_GAME_OVER = 1032,
    PBP_HALF_INNING_END = 1033,
    PBP_HALF_INNING_START = 1034,
    // A plate appearance that ended without a special event; the kind is its outcome.
    PBP_PLAIN_END = 1035,
    PBP_SPECIAL_PLAY = 1036,
};
