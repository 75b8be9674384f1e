#pragma once
// Stand-in for the team operations on staff and line-ups that the game database calls before
// the team personnel and roster code exists: the staff slots, releasing a staff member with his
// contract paid out, whether a team may fill a role, a new owner, the strategy taken from the
// manager, and the logo check. Each answers with the plain
// default noted beside it until the team code replaces its body.
#include <cstdint>
#include <vector>

class DATABASE;
class TEAM;
class COACH;

// The team's staff slots: head scout, five scouts, manager, general manager, pitching, hitting
// and bench coach, owner and doctor.
std::vector<int32_t*> team_staff_slots(TEAM& team);

// Default: every staff slot of the team holding him is emptied and, on release, he leaves the team.
void team_pay_out_released_contract(TEAM& team, COACH& coach, bool release);
// Default: every role may be filled.
bool team_may_hire_role(const TEAM& team, int32_t role);
// A new staff person of the owner position (occupation team owner, goal mood reset) added to the
// database and put into the team's owner slot with the team's ids; whoever held the slot before
// is retired and deleted.
void team_generate_owner(DATABASE& database, TEAM& team);
// Default: nothing changes.
void team_set_strategy_from_manager(TEAM& team);
// Default: nothing changes.
void team_check_logo_file(TEAM& team);
