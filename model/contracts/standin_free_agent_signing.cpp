// Stand-in for the free-agent market until it lands: nobody signs.
#include "team.h"

bool TEAM::sign_free_agents_major(bool) {
    return false;
}
