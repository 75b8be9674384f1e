// Stand-in bodies: neutral appeal and loyalty, and no player tests free agency.
#include "standin_condition_needs.h"

int32_t condition_team_appeal(const PLAYER&, int32_t, bool) {
    return 50;
}
int32_t condition_team_loyalty(const PLAYER&, int32_t) {
    return 50;
}
bool condition_will_test_free_agency(const PLAYER&, int32_t) {
    return false;
}
