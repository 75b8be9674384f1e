#pragma once
// A club's staff by role code (1 general manager .. 6 scouting director, 7..11 the scouts, 12
// trainer, 13 owner): the slot each role uses, its job title, which roles a club may fill, and
// the lookups over the slots. Pure lookups; nothing here hires or fires.
#include <cstdint>

class TEAM;

// The slot of a role; null for any other code.
int32_t* team_staff_slot(TEAM& team, int32_t role);
// The coach id in the role's slot; 0 for the scouts' roles and any other code.
int32_t team_get_staff_id(TEAM& team, int32_t role);
// The role whose slot holds the coach: manager, general manager, bench, pitching and hitting
// coach, scouting director, trainer, owner in that order; 0 when none (scouts are not asked).
int32_t team_get_staff_role(const TEAM& team, int32_t coach_id);
// The world's coaching and scouting options, the club's place in its organisation and its level
// decide; scouts are never hired through a role, the owner only by a top club.
bool team_may_hire_role(const TEAM& team, int32_t role);
// The club may hire for the role and its slot is empty; with `check_todays_offers` a job offer
// made for the role today and still unanswered counts as filling it.
bool team_needs_staff(const TEAM& team, int32_t role, bool check_todays_offers);
// The club's human manager does that job himself (1 general manager, 2 manager).
bool team_human_holds_role(const TEAM& team, int32_t role);
// The title of the club's job of that role; "-" for an unknown role.
const char* team_get_job_title(const TEAM& team, int32_t role);
