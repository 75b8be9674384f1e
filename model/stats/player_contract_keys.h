#pragma once
// The player list's contract columns whose orders take more than one value: "Salary" and
// "Years left". Items are PLAYER; both are strict weak orders, largest first with reverse 0.
#include <cstdint>

// The salary of the current year of a major-league contract (0 without one). A player
// without one counts 0 against one with it, and two without one compare by name: the game keeps
// no salary outside the contract to compare them by.
int32_t compare_player_salaries(const void* first, const void* second, int32_t reverse);
// Contract years left; equal years by contract status in each player's own league
// (arbitration-eligible, then the others, then pre-arbitration, with reverse 0), then by name.
int32_t compare_player_years_left(const void* first, const void* second, int32_t reverse);
