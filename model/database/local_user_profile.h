#pragma once
// What the game database takes from the local user's profile (kept by the application) to make
// a game's default human manager. The application points the hook at its profile; without one
// the manager gets empty names, no birth date and the default nation.
#include <cstdint>

#include "calendar_date.h"
#include "qelm_string.h"

struct LOCAL_USER_PROFILE {
    QELM_STRING first_name;
    QELM_STRING last_name;
    int32_t nation_id = 0;
    CALENDAR_DATE date_of_birth;
};

extern void (*read_local_user_profile)(LOCAL_USER_PROFILE& profile);
