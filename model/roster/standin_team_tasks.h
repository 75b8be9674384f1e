#pragma once
// Stand-in for the roster code's answer to who handles a management task of a club until that
// code exists: the computer handles every task of a club without a human manager and none of a
// club with one (the hand-over settings and the parent organisation are not consulted yet).
#include <cstdint>

class TEAM;

// Task 11: the draft picks and the expansion protection list.
constexpr int32_t TEAM_TASK_DRAFT_AND_PROTECTION = 11;

bool team_task_computer_controlled(const TEAM& team, int32_t task, bool flag);
