// Making an association of leagues chosen on the association screens, and dissolving one.
#include <algorithm>
#include <vector>

#include "association.h"
#include "league.h"
#include "standin_draft_days.h"
#include "world.h"

namespace {

// Strongest first: the larger sum of the average, home-run and walk equivalencies, then the
// name in byte order.
bool stronger(const LEAGUE* a, const LEAGUE* b) {
    const double sa = a->ml_equivalencies_avg + a->ml_equivalencies_hr + a->ml_equivalencies_bb;
    const double sb = b->ml_equivalencies_avg + b->ml_equivalencies_hr + b->ml_equivalencies_bb;
    if (sa != sb) return sa > sb;
    return a->name.compare(b->name.c_str()) < 0;
}

// The association's rules block taken over from its strongest league.
void copy_settings(ASSOCIATION& association, const LEAGUE& league) {
    association.import_draft_rounds = league.import_draft_rounds;
    association.reserve_roster_size = league.reserve_roster_size;
    association.refuse_assignment_disabled = league.refuse_assignment_disabled;
    association.rules_rule_5 = league.rules_rule_5;
    association.rules_minor_league_options = league.rules_minor_league_options;
    association.rules_amateur_draft = league.rules_amateur_draft;
    association.rules_fa_compensation = league.rules_fa_compensation;
    association.rules_active_roster_limit = league.rules_active_roster_limit;
    association.rules_secondary_roster_limit = league.rules_secondary_roster_limit;
    association.rules_expanded_roster_limit = league.rules_expanded_roster_limit;
    association.rules_min_service_days = league.rules_min_service_days;
    association.rules_waiver_period_length = league.rules_waiver_period_length;
    association.rules_dfa_period_length = league.rules_dfa_period_length;
    association.rules_fa_minimum_years = league.rules_fa_minimum_years;
    association.rules_salary_arbitration_minimum_years = league.rules_salary_arbitration_minimum_years;
    association.rules_minor_league_fa_minimum_years = league.rules_minor_league_fa_minimum_years;
    association.rules_amateur_draft_rounds = league.rules_amateur_draft_rounds;
    association.foreigner_limit_by_team_nation = league.foreigner_limit_by_team_nation;
    association.rules_foreigner_pitcher_limit = league.rules_foreigner_pitcher_limit;
    association.rules_foreigner_hitter_limit = league.rules_foreigner_hitter_limit;
    association.rules_foreigner_limit = uint16_t(league.rules_foreigner_limit);
    association.draft_pool_reveal_days = league.draft_pool_reveal_days;
    association.disabled_list_days = league.disabled_list_days;
    association.amateur_draft_date = league.draft_date;
    association.rule_5_draft_date = league.rule_5_draft_date;
}

void set_draft_associations(LEAGUE& league, int32_t association_id) {
    league.amateur_draft->association_id = association_id;
    league.inaugural_draft->association_id = association_id;
    league.free_agent_draft->association_id = association_id;
    league.rule5_draft->association_id = association_id;
}

} // namespace

int32_t WORLD::create_association(const PTRARRAY& member_leagues) {
    auto* association = new ASSOCIATION;
    association->association_id = associations.get_length() + 1;
    association->name.assign("Pro Baseball Association");
    association->abbr.assign("PBA");
    associations.add(association);
    std::vector<LEAGUE*> ordered;
    for (LEAGUE* league : records_of<LEAGUE>(member_leagues))
        if (league) ordered.push_back(league);
    std::stable_sort(ordered.begin(), ordered.end(), stronger);
    for (LEAGUE* league : ordered)
        association->add_member_league(league->league_id);
    if (!ordered.empty()) copy_settings(*association, *ordered.front());
    for (LEAGUE* league : ordered) {
        set_draft_associations(*league, association->association_id);
        draft_order_by_standings(*league->amateur_draft);
        rule5_order_by_record(*league->rule5_draft);
        draft_fill_team_order(*league->inaugural_draft);
        draft_fill_team_order(*league->free_agent_draft);
    }
    return association->association_id;
}

void WORLD::dissolve_association(int32_t association_id) {
    if (association_id < 1 || association_id > associations.get_length()) return;
    auto* association = associations.get_as<ASSOCIATION>(association_id - 1);
    if (!association) return;
    association->deleted = 1;
    PTRARRAY members;
    association->get_member_leagues(members);
    for (LEAGUE* league : records_of<LEAGUE>(members)) {
        league->association_id = 0;
        set_draft_associations(*league, 0);
    }
}
