// Stand-in bodies of the coach operations that the contracts, reputation and owner goals work
// out, declared with the record in coach.h; each answers with the plain default noted there
// until that code replaces it.
#include "coach.h"
#include "random.h"

int32_t COACH::compute_contract_demand(const TEAM&, int32_t) const {
    return 0;
}

void COACH::update_owner_goals(bool) {
    if (owner_goals.empty()) {
        owner_goals.push_back(std::make_unique<OWNER_GOAL>());
        owner_goals.back()->kind = 1;
    }
}

void COACH::update_reputation() {}

void COACH::regenerate_style() {
    management_style = int16_t(random_1_to_n(5));
}

int32_t COACH::rate_team_season(const TEAM&) const {
    return 50;
}

bool COACH::owner_controls_scouting_budget() const {
    return false;
}

bool COACH::owner_controls_development_budget() const {
    return false;
}
