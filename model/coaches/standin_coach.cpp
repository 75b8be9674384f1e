// Stand-in body of the owner-goal driver, declared with the record in coach.h; it answers with
// the plain default noted there until the owner goals replace it.
#include "coach.h"

void COACH::update_owner_goals(bool) {
    if (owner_goals.empty()) {
        owner_goals.push_back(std::make_unique<OWNER_GOAL>());
        owner_goals.back()->kind = 1;
    }
}
