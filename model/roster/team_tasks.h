#pragma once
// The management tasks a club's work is divided into, and the program-wide mark that the user
// asked the computer to run a club (which lifts the club's "prevent any moves" switch).
#include <cstdint>

enum TEAM_TASK : int32_t {
    TEAM_TASK_ACTIVE_ROSTER_MOVES = 0,
    TEAM_TASK_LINEUPS = 1,
    TEAM_TASK_MINOR_SIGNINGS = 2,
    TEAM_TASK_TRANSACTIONS = 3,
    TEAM_TASK_TRADES = 4,
    TEAM_TASK_MINOR_LINEUPS = 5,
    TEAM_TASK_MINOR_MOVES = 6,
    TEAM_TASK_MINOR_PERSONNEL = 7,
    TEAM_TASK_PERSONNEL = 8,
    TEAM_TASK_PITCHING_STAFF = 9,
    TEAM_TASK_NONE = 10,
    TEAM_TASK_DRAFT_AND_PROTECTION = 11,
    TEAM_TASK_INTERNATIONAL = 12,
    TEAM_TASK_BUDGETS = 13,
};

// Set only while the user has the computer manage a club from the team or settings screens.
extern bool team_user_requested_run;

// Sets the mark for a scope and restores the earlier value after it.
class USER_REQUESTED_RUN {
public:
    USER_REQUESTED_RUN() : previous_(team_user_requested_run) { team_user_requested_run = true; }
    ~USER_REQUESTED_RUN() { team_user_requested_run = previous_; }
    USER_REQUESTED_RUN(const USER_REQUESTED_RUN&) = delete;
    USER_REQUESTED_RUN& operator=(const USER_REQUESTED_RUN&) = delete;

private:
    bool previous_;
};
