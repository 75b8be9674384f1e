// Stand-in bodies of the owner-goal operations, declared with the record in coach.h; each
// answers with the plain default noted there until the owner goals replace it.
#include "coach.h"

void COACH::update_owner_goals(bool) {
    if (owner_goals.empty()) {
        owner_goals.push_back(std::make_unique<OWNER_GOAL>());
        owner_goals.back()->kind = 1;
    }
}

int32_t COACH::rate_team_season(const TEAM&) const {
    return 50;
}
