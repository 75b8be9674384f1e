#pragma once
// PITCH: one pitch of a plate appearance: what became of it, where it crossed the plate, its
// kind and its speed. The game owns the pitches of the plate appearance in progress.
#include <cstdint>

#include "data_device.h"

enum PITCH_RESULT : int32_t {
    PITCH_BALL = 0,
    PITCH_SWINGING_STRIKE = 1,
    PITCH_CALLED_STRIKE = 2,
    PITCH_FOUL = 3,
    PITCH_IN_PLAY = 4, // the pitch on which the drawn outcome happens
};

constexpr int32_t PITCH_COLUMNS = 7, PITCH_ROWS = 8;

class PITCH : public DATA_DEVICE_CLIENT {
public:
    int32_t pitch_type = 1; // 1..12, fastball first
    int32_t column = 3, row = 4;
    int32_t x = 0, y = 0;
    uint8_t speed = 0;
    int32_t result = PITCH_BALL;

    // Draws x and y inside the cell; true for a borderline pitch just off its cell's edge.
    bool place();

    // The game stream carries the current pitch's fields itself.
    bool get_from_data_device(DATA_DEVICE&) override { return true; }
    bool put_to_data_device(DATA_DEVICE&) override { return true; }
};

// The coordinate range [low, high) of a cell.
struct PITCH_CELL_RANGE {
    int32_t low, high;
};
extern const PITCH_CELL_RANGE PITCH_COLUMN_RANGES[PITCH_COLUMNS];
extern const PITCH_CELL_RANGE PITCH_ROW_RANGES[PITCH_ROWS];
