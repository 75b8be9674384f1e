#pragma once
// The filters that turn a display scope (a split such as "Versus Left", a month, "Home", a count
// or a batting-order spot) into a selection of a player's game lines or plate appearances. Each
// removes entries from a caller's list of pointers and keeps the order of the rest; the records
// themselves are never freed. Scope codes: 1 regular season .. 74 "Batting 9th".
#include <cstdint>

class PTRARRAY;

// Game lines (BASIC_BATTING_STATS / BASIC_PITCHING_STATS). The key filters drop lines of another
// league or level, and lines of games the team did not play in; lines of unknown games stay.
void filter_game_lines_by_key(PTRARRAY& list, int32_t league, int32_t level, int32_t team);
void filter_game_lines_by_scope(PTRARRAY& list, int32_t scope);
void filter_pitching_lines_by_key(PTRARRAY& list, int32_t league, int32_t level, int32_t team);
void filter_pitching_lines_by_scope(PTRARRAY& list, int32_t scope, int32_t paired_scope);

// Plate appearances (SHORT_BATTING_STATS) from the batter's view, and from the pitcher's, where
// the record's opponent is the batter.
void filter_plate_appearances_by_key(PTRARRAY& list, int32_t league, int32_t level, int32_t team);
void filter_plate_appearances_by_scope(PTRARRAY& list, int32_t scope, int32_t paired_scope);
void filter_faced_plate_appearances_by_key(PTRARRAY& list, int32_t league, int32_t level, int32_t team);
void filter_faced_plate_appearances_by_scope(PTRARRAY& list, int32_t scope, int32_t paired_scope,
                                             bool pitcher_throws_left);
