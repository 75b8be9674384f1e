#include "standin_coach.h"

#include "field_walk.h"
#include "id_translation.h"
#include "random.h"

namespace {

bool transfer(COACH& c, FIELD_WALK s) {
    return s.i32(c.id) && s.i32(c.team_id) && s.i32(c.league_id) && s.i32(c.organization_league_id) &&
           s.u8(c.deleted) && s.client(c.date_of_birth) && s.u16(c.age) && s.client(c.historical_id) &&
           s.i32(c.favor_speed_to_power) && s.i32(c.favor_avg_to_obp) && s.i32(c.favor_defense_to_offense) &&
           s.i32(c.favor_pitching_to_hitting) && s.i32(c.favor_veterans_to_prospects);
}

} // namespace

bool COACH::get_from_data_device(DATA_DEVICE& device) {
    return transfer(*this, FIELD_WALK(device, true));
}

bool COACH::put_to_data_device(DATA_DEVICE& device) {
    return transfer(*this, FIELD_WALK(device, false));
}

int64_t COACH::compute_contract_demand(const TEAM&, int32_t) const {
    return 0;
}

void COACH::clear_owner_goals() {
    owner_goals.clear();
}

void COACH::update_owner_goals(bool) {
    if (owner_goals.empty()) owner_goals.push_back(1);
}

void COACH::update_reputation() {}

void COACH::set_occupation_from_role() {
    occupation = role;
}

void COACH::choose_random_style() {
    style = uint8_t(random_1_to_n(5));
}

void COACH::translate_ids(const ID_TRANSLATION& translation) {
    for (int32_t* name_id : {&first_name_id, &last_name_id, &nick_name_id})
        *name_id = translation.translate_id(*name_id, ID_KIND_NAME);
    for (int32_t* team_field : {&team_id, &last_team_id, &organization_id, &last_organization_id})
        *team_field = translation.translate_id(*team_field, ID_KIND_TEAM);
    for (int32_t* league_field : {&league_id, &last_league_id, &primary_league_id, &organization_league_id})
        *league_field = translation.translate_id(*league_field, ID_KIND_LEAGUE);
    nation_id = translation.translate_id(nation_id, ID_KIND_NATION);
    second_nation_id = translation.translate_id(second_nation_id, ID_KIND_NATION);
    city_of_birth_id = translation.translate_id(city_of_birth_id, ID_KIND_CITY);
    for (COACH_CONTRACT& contract : contracts)
        contract.team_id = translation.translate_id(contract.team_id, ID_KIND_TEAM);
}
