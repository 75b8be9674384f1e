#pragma once
// Stand-in for the team operations on staff and line-ups that the game database calls before
// the team personnel and roster code exists: the staff slots, releasing a staff member with his
// contract paid out, a new owner, the strategy taken from the manager, and the logo check. Each
// answers with the plain default noted beside it until the team code replaces its body.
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
// A new staff person of the owner position (occupation team owner, goal mood reset) added to the
// database and put into the team's owner slot with the team's ids; whoever held the slot before
// is retired and deleted.
void team_generate_owner(DATABASE& database, TEAM& team);
// Default: the coach leaves every slot of the team and the team.
void team_fire_staff(DATABASE& database, TEAM& team, int32_t coach_id);
// Default: nothing changes.
void team_set_strategy_from_manager(TEAM& team);
// Signs the coach into the team's staff slot of the role (staff role codes) for that salary and
// length: whoever held the slot leaves the team, the coach leaves his old team's slots, takes
// the team's ids and the role as his occupation, and his offers are deleted. False, nothing
// changed, for an unknown role.
bool team_hire_staff(TEAM& team, COACH& coach, int32_t role, int32_t salary, int32_t years);
// Default: nothing changes.
void team_check_logo_file(TEAM& team);
