#pragma once
// Stand-in for the team operations on staff and line-ups that the game database calls before
// the team personnel and roster code exists: the staff slots, releasing a staff member with his
// contract paid out, whether a team may fill a role, a new owner, the strategy taken from the
// manager, the logo check, and taking a player out of the line-ups. Each hook may be set by its
// owner; a null hook takes the plain default noted beside it.
#include <cstdint>
#include <vector>

class DATABASE;
class TEAM;
class COACH;

// The team's staff slots: head scout, five scouts, manager, general manager, pitching, hitting
// and bench coach, owner and doctor.
std::vector<int32_t*> team_staff_slots(TEAM& team);

struct TEAM_STAFF_SERVICES {
    // Default: every staff slot of the team holding him is emptied and he leaves the team.
    void (*pay_out_released_contract)(TEAM& team, COACH& coach, bool release) = nullptr;
    // Default: every role may be filled.
    bool (*may_hire_role)(const TEAM& team, int32_t role) = nullptr;
    // Default: a new owner as team_generate_owner describes.
    void (*generate_owner)(DATABASE& database, TEAM& team) = nullptr;
    // Default: nothing changes.
    void (*set_strategy_from_manager)(TEAM& team) = nullptr;
    // Default: nothing changes.
    void (*check_logo_file)(TEAM& team) = nullptr;
};

TEAM_STAFF_SERVICES& team_staff_services();
void standin_reset_team_staff_services();

void team_pay_out_released_contract(TEAM& team, COACH& coach, bool release);
bool team_may_hire_role(const TEAM& team, int32_t role);
// A new staff person of the owner role (occupation owner, goal patience reset) added to the
// database and put into the team's owner slot with the team's ids; whoever held the slot before
// is retired and deleted.
void team_generate_owner(DATABASE& database, TEAM& team);
void team_set_strategy_from_manager(TEAM& team);
void team_check_logo_file(TEAM& team);
// Takes the player out of the team's line-ups, depth charts and pitching-staff slots.
void team_remove_from_lineups(TEAM& team, int32_t player_id);
