#include "coach_list_keys.h"

#include "coach.h"
#include "list_key_forms.h"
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
    {1008, by_value<ZB_VALUE(list_keys::date_order(c.date_of_birth))>},
    {1009, by_value<ZB_VALUE(c.age)>},
    {1010, by_value<ZB_VALUE(c.city_of_birth_id)>},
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

void sort_coach_list_by_code(PTRARRAY& list, int32_t code, int32_t ascending) {
    list_keys::sort_list_by_key(list, coach_list_key(code), code >= 1003 && code <= 1007, ascending);
}
