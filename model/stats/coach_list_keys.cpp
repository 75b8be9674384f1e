#include "coach_list_keys.h"

#include "coach.h"
#include "list_key_forms.h"
#include "person_text_keys.h"
#include "sort_comparators.h"

namespace {

template <auto VALUE>
constexpr SORT_COMPARATOR by_value = list_keys::by_value<COACH, VALUE, compare_coach_names>;

#define ZB_VALUE(expr) [](const COACH& c) { return expr; }
// Ratings the coach list shows on the coarse 1 to 10 scale compare as shown.
#define ZB_SCALED(field) by_value<[](const COACH& c) { return rating_to_scale(c.field); }>

constexpr list_keys::LIST_KEY keys[] = {
    {1001, by_value<ZB_VALUE(c.position)>},
    {1002, by_value<ZB_VALUE(c.position)>},
    {1003, compare_coach_names},
    {1004, compare_coach_names},
    {1005, compare_person_nicknames_exact},
    {1006, compare_person_last_names_exact},
    {1007, compare_person_first_names_exact},
    {1008, by_value<ZB_VALUE(list_keys::date_order(c.date_of_birth))>},
    {1009, by_value<ZB_VALUE(c.age)>},
    {1010, by_value<ZB_VALUE(c.city_of_birth_id)>},
    {1011, compare_person_nation_names},
    {1012, compare_person_team_names},
    {1013, compare_person_team_abbrs},
    {1014, compare_person_league_names},
    {1015, compare_person_league_abbrs},
    {1016, compare_person_league_levels},
    {1017, compare_person_league_levels},
    {1018, list_keys::by_value_alone<COACH, ZB_VALUE(c.contract_demand)>},
    {1101, by_value<ZB_VALUE(c.experience)>},
    {1102, ZB_SCALED(reputation)},
    // A personality or focus the coach's post does not use shows as none and sorts last.
    {1103, by_value<ZB_VALUE(c.get_listed_personality())>},
    {1104, by_value<ZB_VALUE(c.management_style)>},
    {1105, by_value<ZB_VALUE(c.get_listed_hitting_focus())>},
    {1106, by_value<ZB_VALUE(c.get_listed_pitching_focus())>},
    {1107, by_value<ZB_VALUE(c.get_listed_training_focus())>},
    {1201, ZB_SCALED(scout_major)},
    {1202, ZB_SCALED(scout_minor)},
    {1203, ZB_SCALED(scout_international)},
    {1204, ZB_SCALED(scout_amateur)},
    {1205, by_value<ZB_VALUE(c.scout_amateur_preference)>},
    {1401, ZB_SCALED(heal_legs)},
    {1402, ZB_SCALED(heal_arms)},
    {1403, ZB_SCALED(heal_back)},
    {1404, ZB_SCALED(heal_other)},
    {1405, ZB_SCALED(heal_rest)},
    {1406, ZB_SCALED(prevent_legs)},
    {1407, ZB_SCALED(prevent_arms)},
    {1408, ZB_SCALED(prevent_back)},
    {1409, ZB_SCALED(prevent_other)},
};

#undef ZB_SCALED
#undef ZB_VALUE

} // namespace

SORT_COMPARATOR coach_list_key(int32_t code) {
    return list_keys::find_list_key(keys, code);
}

void sort_coach_list_by_code(PTRARRAY& list, int32_t code, int32_t ascending, int32_t for_team_id) {
    // Every sort writes the demands first, so the "Demand" column never shows last sort's team.
    for (COACH* coach : records_of<COACH>(list))
        coach->contract_demand =
            coach->free_agent ? coach->compute_contract_demand(for_team_id, 0, false).salary : 0;
    list_keys::sort_list_by_key(list, coach_list_key(code), code >= 1003 && code <= 1007, ascending);
}
