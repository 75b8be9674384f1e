#pragma once
// Small reads the computer manager's decisions share: a player's settings for his club (his
// bullpen role and its usage, his strategy steps), the rotation, the fatigue history and the
// orders in which candidate lists are sorted.
#include <cstdint>
#include <vector>

class GAME;
class PLAYER;
class TEAM;
struct PLAYER_STRATEGY;

namespace manager {

PLAYER_STRATEGY& settings(PLAYER& player, const TEAM& team);
// A strategy byte read as the signed step it stands for.
int32_t step(uint8_t byte);
int32_t relief_role(PLAYER& player, const TEAM& team);
int32_t second_relief_role(PLAYER& player, const TEAM& team);
int32_t role_usage(PLAYER& player, const TEAM& team);
bool is_rotation_starter(const TEAM& team, const PLAYER& player);
bool is_next_starter(const TEAM& team, const PLAYER& player);
// Days in a row before today on which he threw no pitch (at most 5).
int32_t days_without_pitching(const PLAYER& player);
// No pitch on each of the last four days.
bool is_fresh(const PLAYER& player);
int32_t readiness(PLAYER& player);
int32_t pitch_limit(PLAYER& player);
// Sorts: closers first, then by role usage and pitching value.
void sort_by_relief_role(std::vector<PLAYER*>& list, const TEAM& team);
void sort_pitchers_vs(std::vector<PLAYER*>& list, int32_t hand);
void sort_overall_vs(std::vector<PLAYER*>& list, int32_t hand);
// Highest work value first, then the second work value, then the lower id.
void sort_by_work_value(std::vector<PLAYER*>& list);

// The player's batting value against the hand of the other side's pitcher.
int32_t value_vs_pitcher(const GAME& game, int32_t side, const PLAYER& player);
// The place (1..4) of the player among the designated pinch hitters (row 11) or runners (row
// 12) of the side's chart; 0 when he is not one.
int32_t designated_place(const GAME& game, int32_t side, int32_t row, const PLAYER& player);
// A catcher leaves the bench to bat only as the first designated pinch hitter, late, or in an
// exhibition game.
bool catcher_may_bat(const GAME& game, int32_t side, const PLAYER& player);
// Before the 9th inning the best of several bench bats is kept for a spot that matters.
bool spot_matters(const GAME& game, int32_t side);
// Few pitches remain before the pitcher's limit for the inning and the runners on.
bool pitches_left_short(PLAYER& pitcher, int32_t inning, int32_t runners);
// The count-and-outs factor (C x O) of pick-off throws and steals; with two strikes its own
// scale, and 0 for a runner slower than 80.
double count_and_outs_factor(int32_t balls, int32_t strikes, int32_t outs, int32_t runner_speed);
// A runner's steal step: his own setting (halved when asked) plus the club's unless he overrides.
int32_t runner_step(PLAYER& runner, const TEAM& team, int32_t club_value, bool halve_own);

} // namespace manager
