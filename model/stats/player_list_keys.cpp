#include "player_list_keys.h"

#include "database.h"
#include "list_key_forms.h"
#include "person_text_keys.h"
#include "player.h"
#include "player_contract.h"
#include "player_contract_keys.h"
#include "player_sort_keys.h"
#include "rating_scale.h"
#include "sort_comparators.h"
#include "world.h"

namespace {

using list_keys::by_value_alone;

// A value key: the larger first, equal values by the person name order with the same flag.
template <auto VALUE>
constexpr SORT_COMPARATOR by_value = list_keys::by_value<PLAYER, VALUE, compare_person_names>;
// Equal values go to the larger id (the smaller with reverse 1).
template <auto VALUE>
constexpr SORT_COMPARATOR by_value_then_id = list_keys::by_value<PLAYER, VALUE, compare_person_ids>;
// "Role" and "Uniform Number": a missing value (0) is the smallest, on either side of a
// comparison; equal values put the names A to Z in both directions.
template <auto VALUE>
constexpr SORT_COMPARATOR by_value_names_a_to_z =
    list_keys::by_value_fixed_tie<PLAYER, VALUE, compare_person_names>;

enum SCALE_GROUP { SCALE_CURRENT, SCALE_POTENTIAL, SCALE_OTHER };

// A displayed rating as the list shows it: two ratings that show the same number on the game's
// scale are equal, so the names decide. Without a loaded game the stored values compare.
template <auto VALUE, SCALE_GROUP GROUP>
int32_t shown_rating(const PLAYER& p) {
    if (!game_world()) return VALUE(p);
    const int32_t scale = GROUP == SCALE_CURRENT     ? rating_display_scales.actual
                          : GROUP == SCALE_POTENTIAL ? rating_display_scales.potential
                                                     : rating_display_scales.other;
    return convert_rating_to_scale(VALUE(p), scale);
}
template <auto VALUE, SCALE_GROUP GROUP>
constexpr SORT_COMPARATOR by_scaled_rating = by_value<shown_rating<VALUE, GROUP>>;

constexpr SORT_COMPARATOR by_velocity =
    by_value<[](const PLAYER& p) { return p.pitching_ratings_misc.velocity; }>;

// A pitch rating or its potential; equal ratings by velocity.
template <int32_t PITCH, bool POTENTIAL>
int32_t pitch_rating(const PLAYER& p) {
    return POTENTIAL ? p.pitching_ratings_pitches_talent[PITCH] : p.pitching_ratings_pitches[PITCH];
}
template <int32_t PITCH, bool POTENTIAL>
constexpr SORT_COMPARATOR by_pitch = list_keys::by_value<PLAYER, pitch_rating<PITCH, POTENTIAL>, by_velocity>;

constexpr SORT_COMPARATOR by_role = by_value_names_a_to_z<[](const PLAYER& p) { return p.role; }>;
constexpr SORT_COMPARATOR by_position =
    list_keys::by_value<PLAYER, [](const PLAYER& p) { return p.position; }, by_role>;

// A fielding rating at a position (0 the primary one) as the list shows it, from the displayed
// ratings with experience.
template <int32_t AT>
int32_t scouted_at(const PLAYER& p) {
    return int16_t(p.get_scouted_position_rating(AT, true));
}
template <int32_t AT>
constexpr SORT_COMPARATOR by_scouted_at = by_value<scouted_at<AT>>;

// "Overall Rating" and "Potential Rating" as the list shows them: the rating against the main
// league, in stars when the game shows stars, all equal when it shows none.
template <bool ABILITY>
double shown_overall_rating(const PLAYER& p) {
    const WORLD* world = game_world();
    const int32_t mode =
        world ? (ABILITY ? world->settings.overall_rating_display : world->settings.potential_rating_display)
              : 1;
    if (mode == 2) return 0;
    const int32_t rating = p.get_rating_vs_league(0, ABILITY ? 1 : 0, 0);
    return mode == 0 ? scale_to_stars(rating) : rating;
}

// Morale is worked out afresh for each comparison, as the column shows it.
int32_t current_morale(const PLAYER& p) {
    return const_cast<PLAYER&>(p).compute_morale();
}

// Popularity 7 means "not set" and sorts below every set value.
int32_t popularity(uint8_t value) {
    return value == 7 ? -1 : value;
}

#define ZB_VALUE(expr) [](const PLAYER& p) { return expr; }

constexpr list_keys::LIST_KEY keys[] = {
    {1, compare_person_first_names},
    {2, compare_person_names},
    {3, compare_person_nicknames},
    {4, compare_person_names},
    {5, compare_person_names},
    {6, by_value<ZB_VALUE(list_keys::date_order(p.date_of_birth))>},
    {7, by_value<ZB_VALUE(p.age)>},
    {8, by_value<ZB_VALUE(p.city_of_birth_id)>},
    {9, by_value<ZB_VALUE(p.nation_id)>},
    {10, by_value<ZB_VALUE(p.height)>},
    {11, by_value<ZB_VALUE(p.weight)>},
    {12, by_value<ZB_VALUE(int8_t(p.bats))>},
    {13, by_value<ZB_VALUE(int8_t(p.throws))>},
    {14, by_value<ZB_VALUE(int8_t(p.bats))>},
    {15, by_value<ZB_VALUE(int8_t(p.throws))>},
    {16, by_position},
    {17, by_role},
    {18, by_value<ZB_VALUE(p.experience)>},
    {19, compare_person_team_names},
    {20, compare_person_team_abbrs},
    {21, compare_person_league_names},
    {22, compare_person_league_abbrs},
    {23, compare_person_league_levels},
    {24, compare_person_league_levels},
    {26, by_value_alone<PLAYER, current_morale>},
    {27, by_value_alone<PLAYER, ZB_VALUE(popularity(p.national_pop))>},
    {28, by_value_alone<PLAYER, ZB_VALUE(popularity(p.local_pop))>},
    {29, by_value<shown_overall_rating<true>>},
    {30, by_value<shown_overall_rating<false>>},
    {31, by_value_names_a_to_z<ZB_VALUE(p.uniform_number)>},
    {32, by_value<ZB_VALUE(p.personality_leader)>},
    {33, by_value<ZB_VALUE(p.personality_loyalty)>},
    {34, by_value<ZB_VALUE(p.personality_play_for_winner)>},
    {35, by_value<ZB_VALUE(p.personality_greed)>},
    {36, by_value<ZB_VALUE(p.personality_work_ethic)>},
    {37, by_value<ZB_VALUE(p.personality_intelligence)>},
    {38, by_value_then_id<ZB_VALUE(p.competition_level)>},
    {40, by_value_then_id<ZB_VALUE(p.prone_overall)>},
    {41, by_value<ZB_VALUE(p.get_clubhouse_type())>},

    {101, by_scaled_rating<ZB_VALUE(p.batting_ratings_overall.contact), SCALE_CURRENT>},
    {102, by_scaled_rating<ZB_VALUE(p.batting_ratings_overall.gap), SCALE_CURRENT>},
    {103, by_scaled_rating<ZB_VALUE(p.batting_ratings_overall.power), SCALE_CURRENT>},
    {104, by_scaled_rating<ZB_VALUE(p.batting_ratings_overall.eye), SCALE_CURRENT>},
    {105, by_scaled_rating<ZB_VALUE(p.batting_ratings_overall.strikeouts), SCALE_CURRENT>},
    {106, by_scaled_rating<ZB_VALUE(p.batting_ratings_vsl.contact), SCALE_CURRENT>},
    {107, by_scaled_rating<ZB_VALUE(p.batting_ratings_vsl.gap), SCALE_CURRENT>},
    {108, by_scaled_rating<ZB_VALUE(p.batting_ratings_vsl.power), SCALE_CURRENT>},
    {109, by_scaled_rating<ZB_VALUE(p.batting_ratings_vsl.eye), SCALE_CURRENT>},
    {110, by_scaled_rating<ZB_VALUE(p.batting_ratings_vsl.strikeouts), SCALE_CURRENT>},
    {111, by_scaled_rating<ZB_VALUE(p.batting_ratings_vsr.contact), SCALE_CURRENT>},
    {112, by_scaled_rating<ZB_VALUE(p.batting_ratings_vsr.gap), SCALE_CURRENT>},
    {113, by_scaled_rating<ZB_VALUE(p.batting_ratings_vsr.power), SCALE_CURRENT>},
    {114, by_scaled_rating<ZB_VALUE(p.batting_ratings_vsr.eye), SCALE_CURRENT>},
    {115, by_scaled_rating<ZB_VALUE(p.batting_ratings_vsr.strikeouts), SCALE_CURRENT>},
    {116, by_scaled_rating<ZB_VALUE(p.batting_ratings_talent.contact), SCALE_POTENTIAL>},
    {117, by_scaled_rating<ZB_VALUE(p.batting_ratings_talent.gap), SCALE_POTENTIAL>},
    {118, by_scaled_rating<ZB_VALUE(p.batting_ratings_talent.power), SCALE_POTENTIAL>},
    {119, by_scaled_rating<ZB_VALUE(p.batting_ratings_talent.eye), SCALE_POTENTIAL>},
    {120, by_scaled_rating<ZB_VALUE(p.batting_ratings_talent.strikeouts), SCALE_POTENTIAL>},
    {121, by_value<ZB_VALUE(p.batting_ratings_misc.bunt)>},
    {122, by_value<ZB_VALUE(p.batting_ratings_misc.bunt_for_hit)>},

    {201, by_scaled_rating<ZB_VALUE(p.pitching_ratings_overall.stuff), SCALE_CURRENT>},
    {202, by_scaled_rating<ZB_VALUE(p.pitching_ratings_overall.movement), SCALE_CURRENT>},
    {203, by_scaled_rating<ZB_VALUE(p.pitching_ratings_overall.control), SCALE_CURRENT>},
    {204, by_scaled_rating<ZB_VALUE(p.pitching_ratings_vsl.stuff), SCALE_CURRENT>},
    {205, by_scaled_rating<ZB_VALUE(p.pitching_ratings_vsl.movement), SCALE_CURRENT>},
    {206, by_scaled_rating<ZB_VALUE(p.pitching_ratings_vsl.control), SCALE_CURRENT>},
    {207, by_scaled_rating<ZB_VALUE(p.pitching_ratings_vsr.stuff), SCALE_CURRENT>},
    {208, by_scaled_rating<ZB_VALUE(p.pitching_ratings_vsr.movement), SCALE_CURRENT>},
    {209, by_scaled_rating<ZB_VALUE(p.pitching_ratings_vsr.control), SCALE_CURRENT>},
    {210, by_scaled_rating<ZB_VALUE(p.pitching_ratings_talent.stuff), SCALE_POTENTIAL>},
    {211, by_scaled_rating<ZB_VALUE(p.pitching_ratings_talent.movement), SCALE_POTENTIAL>},
    {212, by_scaled_rating<ZB_VALUE(p.pitching_ratings_talent.control), SCALE_POTENTIAL>},
    {213, by_velocity},
    {214, by_value<ZB_VALUE(p.pitching_ratings_misc.stamina)>},
    {216, by_value<ZB_VALUE(p.pitching_ratings_misc.ground_fly)>},
    {217, by_value<ZB_VALUE(p.pitching_ratings_misc.hold)>},
    {218, by_pitch<0, false>},
    {219, by_pitch<1, false>},
    {220, by_pitch<2, false>},
    {221, by_pitch<3, false>},
    {222, by_pitch<4, false>},
    {223, by_pitch<5, false>},
    {224, by_pitch<6, false>},
    {225, by_pitch<7, false>},
    {226, by_pitch<8, false>},
    {227, by_pitch<9, false>},
    {228, by_pitch<10, false>},
    {229, by_pitch<11, false>},
    {230, by_pitch<0, true>},
    {231, by_pitch<1, true>},
    {232, by_pitch<2, true>},
    {233, by_pitch<3, true>},
    {234, by_pitch<4, true>},
    {235, by_pitch<5, true>},
    {236, by_pitch<6, true>},
    {237, by_pitch<7, true>},
    {238, by_pitch<8, true>},
    {239, by_pitch<9, true>},
    {240, by_pitch<10, true>},
    {241, by_pitch<11, true>},

    {301, by_scaled_rating<ZB_VALUE(p.fielding_ratings.infield_range), SCALE_OTHER>},
    {302, by_scaled_rating<ZB_VALUE(p.fielding_ratings.infield_arm), SCALE_OTHER>},
    {303, by_scaled_rating<ZB_VALUE(p.fielding_ratings.turn_doubleplay), SCALE_OTHER>},
    {304, by_scaled_rating<ZB_VALUE(p.fielding_ratings.infield_error), SCALE_OTHER>},
    {305, by_scaled_rating<ZB_VALUE(p.fielding_ratings.outfield_range), SCALE_OTHER>},
    {306, by_scaled_rating<ZB_VALUE(p.fielding_ratings.outfield_arm), SCALE_OTHER>},
    {307, by_scaled_rating<ZB_VALUE(p.fielding_ratings.outfield_error), SCALE_OTHER>},
    {308, by_scaled_rating<ZB_VALUE(p.fielding_ratings.catcher_arm), SCALE_OTHER>},
    {309, by_scaled_rating<ZB_VALUE(p.fielding_ratings.catcher_ability), SCALE_OTHER>},
    {310, by_scouted_at<0>},
    {312, by_scouted_at<1>},
    {313, by_scouted_at<2>},
    {314, by_scouted_at<3>},
    {315, by_scouted_at<4>},
    {316, by_scouted_at<5>},
    {317, by_scouted_at<6>},
    {318, by_scouted_at<7>},
    {319, by_scouted_at<8>},
    {320, by_scouted_at<9>},
    {401, by_scaled_rating<ZB_VALUE(p.displayed_running_ratings.speed), SCALE_OTHER>},
    {402, by_scaled_rating<ZB_VALUE(p.displayed_running_ratings.stealing), SCALE_OTHER>},
    {403, by_scaled_rating<ZB_VALUE(p.displayed_running_ratings.baserunning), SCALE_OTHER>},

    {801, compare_player_salaries},
    {802, compare_player_years_left},
    {803, by_value<ZB_VALUE(p.contract.get_total_value())>},
    {804, by_value<ZB_VALUE(p.contract.years)>},
    {805, by_value<ZB_VALUE(p.contract_extension().get_total_value())>},
    {806, by_value<ZB_VALUE(p.contract_extension().years)>},
    {807, by_value<ZB_VALUE(p.mlb_service_years)>},
    {808, by_value<ZB_VALUE(p.mlb_service_days)>},
    {809, by_value<ZB_VALUE(p.secondary_service_days)>},
    {810, by_value<ZB_VALUE(p.secondary_service_years)>},
    {811, by_value<ZB_VALUE(p.pro_service_years)>},
    {812, by_value<ZB_VALUE(p.options_used)>},
};

#undef ZB_VALUE

} // namespace

SORT_COMPARATOR player_list_key(int32_t code) {
    const SORT_COMPARATOR key = list_keys::find_list_key(keys, code);
    return key ? key : player_stat_comparator(code);
}

void sort_player_list_by_code(PTRARRAY& list, int32_t code, int32_t ascending) {
    list_keys::sort_list_by_key(list, player_list_key(code), code >= 1 && code <= 5, ascending);
}
