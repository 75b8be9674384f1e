#pragma once
// Putting a ballpark into the rates of a plate appearance, and taking it out of projected rates
// and of single statistics lines (for importers and league totals).
#include <cstdint>

#include "batting_stats.h"
#include "park.h"
#include "pitching_stats.h"
#include "rating_rates.h"

// Component ERA from hits, home runs, walks and hit batsmen over the batters faced.
double component_era(const PITCHING_RATES& rates);
void apply_park_to_batting_rates(BATTING_RATES& rates, const PARK_FACTORS& park, bool batter_left);
// `babip` is the league's, replacing the pitcher's own.
void apply_park_to_pitching_rates(PITCHING_RATES& rates, const PARK_FACTORS& park, bool batter_left,
                                  double babip);

// bats: 1 right, 2 left, otherwise a switch hitter; throws: 2 left.
void neutralize_batting_rates(BATTING_RATES& rates, const PARK_FACTORS& park, uint8_t bats);
void neutralize_pitching_rates(PITCHING_RATES& rates, const PARK_FACTORS& park, uint8_t throws);
void neutralize_batting_line(BASIC_BATTING_STATS& line, const PARK_FACTORS& park, uint8_t bats);
void neutralize_pitching_line(BASIC_PITCHING_STATS& line, const PARK_FACTORS& park, uint8_t throws);
