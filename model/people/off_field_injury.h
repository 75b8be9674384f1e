#pragma once
// The draws of an illness or injury away from the field: its length, whether it is day-to-day,
// and the age base of its rating damage. PLAYER::roll_off_field_injury strings them together.
#include <cstdint>

// The illness chance of a day is this many in OFF_FIELD_ILLNESS_DRAW at an "Injury Frequency"
// of -2 ("Very Low") .. 2 ("Very High"); an injury, failing that, OFF_FIELD_INJURY_CHANCE in
// OFF_FIELD_INJURY_DRAW.
constexpr int32_t OFF_FIELD_ILLNESS_DRAW = 25000;
constexpr int32_t OFF_FIELD_INJURY_DRAW = 100000;
constexpr int32_t OFF_FIELD_INJURY_CHANCE = 2;
int32_t off_field_illness_chance(int32_t injury_frequency);

// Days of an illness: 11..14 one time in 30, else 5..10 one time in 15, else 1..4.
int32_t draw_illness_length();
// Days of an injury away from the field and whether a short-only story fits it: short 3..15,
// or, for a long one, 16..30, 31..60, 61..90 or 121..360 by the story draw.
int32_t draw_off_field_injury_length();
// A leftover of an earlier injury: a shorter new one lasts the leftover plus 10 days.
int32_t lengthen_past_leftover(int32_t length, int32_t injury_left);
// Whether an injury of that effect base and length is day-to-day: never without an effect base
// or from 15 days, always up to 7, half the time from 8 to 14.
bool draw_day_to_day(int32_t effect_base, int32_t length);
// The age base of an injury's rating damage (300 at 18 and under .. 500 from 26 to 32).
int32_t injury_damage_age_base(int32_t age);
