#pragma once
// Stand-in for what the roster code asks of a coach until coaches keep it: every coach is of
// "Normal" personality (2), his two fixed seeds sum to 0, and his contract runs this season.
#include <cstdint>

class COACH;

// 0 "Personable", 1 "Easygoing", 2 "Normal", 3 "Temperamental", 4 "Controlling".
int32_t coach_personality(const COACH& coach);
// The sum of the two fixed random seeds drawn when the coach was made.
int64_t coach_seed_sum(const COACH& coach);
// Seasons left on his contract, the current one included.
int32_t coach_contract_years_left(const COACH& coach);
