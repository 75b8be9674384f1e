#include "sort_comparators.h"

#include <cstring>

#include "batting_stats.h"
#include "database.h"
#include "fielding_stats.h"
#include "names_database.h"
#include "person.h"
#include "pitching_stats.h"
#include "rating_scale.h"
#include "team.h"
#include "text_helpers.h"
#include "world.h"

namespace {

int32_t sign(int64_t value) {
    return value < 0 ? -1 : value > 0 ? 1 : 0;
}

// The larger value first: -1 when a is larger.
int32_t larger_first(int64_t a, int64_t b) {
    return sign(b - a);
}

const char* name_text(const PERSON_NAME* name) {
    return name ? name->get_text() : "";
}

// The person name order with the two name parts in the given order. A missing name record
// counts as the empty text, so that every person has a place in the order.
int32_t compare_names(const PERSON& a, const PERSON& b, bool first_name_first, int32_t reverse) {
    const PERSON_NAME* const a_parts[2] = {first_name_first ? a.first_name : a.last_name,
                                           first_name_first ? a.last_name : a.first_name};
    const PERSON_NAME* const b_parts[2] = {first_name_first ? b.first_name : b.last_name,
                                           first_name_first ? b.last_name : b.first_name};
    for (int32_t part = 0; part < 2; ++part) {
        const int32_t order =
            sign(compare_text_folded(name_text(a_parts[part]), name_text(b_parts[part]), true));
        if (order != 0) return reverse ? -order : order;
    }
    // Namesakes: the larger id first whatever the direction.
    return larger_first(a.id, b.id);
}

const PERSON& person(const void* record) {
    return *static_cast<const PERSON*>(record);
}

const char* nickname_key(const PERSON& p) {
    if (!p.nick_name) return "zzzzz";
    const WORLD* world = game_world();
    return world && world->show_nicknames ? name_text(p.nick_name) : "";
}

// The season-record order of batting and pitching lines, which share their keys.
template <typename LINE>
int32_t compare_season_lines(const void* first, const void* second, int32_t reverse) {
    const LINE& a = *static_cast<const LINE*>(first);
    const LINE& b = *static_cast<const LINE*>(second);
    int32_t order = larger_first(a.year, b.year);
    if (order == 0) order = larger_first(a.stint, b.stint);
    if (order != 0) return reverse ? -order : order;
    order = larger_first(a.level_id, b.level_id);
    if (order == 0) order = larger_first(a.league_id, b.league_id);
    return order;
}

} // namespace

int32_t compare_person_names(const void* first, const void* second, int32_t reverse) {
    return compare_names(person(first), person(second), false, reverse);
}

int32_t compare_person_first_names(const void* first, const void* second, int32_t reverse) {
    return compare_names(person(first), person(second), true, reverse);
}

int32_t compare_person_nicknames(const void* first, const void* second, int32_t reverse) {
    const int32_t order =
        sign(compare_text_folded(nickname_key(person(first)), nickname_key(person(second)), true));
    return reverse ? -order : order;
}

int32_t compare_person_ids(const void* first, const void* second, int32_t reverse) {
    const int32_t order = larger_first(person(first).id, person(second).id);
    return reverse ? -order : order;
}

int32_t compare_coach_names(const void* first, const void* second, int32_t reverse) {
    return compare_person_names(first, second, reverse);
}

int32_t compare_team_names(const void* first, const void* second, int32_t reverse) {
    const TEAM& a = *static_cast<const TEAM*>(first);
    const TEAM& b = *static_cast<const TEAM*>(second);
    // Byte order with the empty name smallest; the greater name first with reverse 0.
    const int32_t order = -sign(a.name.compare(b.name.c_str()));
    if (order != 0) return reverse ? -order : order;
    return compare_team_ids(first, second, reverse);
}

int32_t compare_team_ids(const void* first, const void* second, int32_t reverse) {
    const int32_t order =
        larger_first(static_cast<const TEAM*>(first)->team_id, static_cast<const TEAM*>(second)->team_id);
    return reverse ? -order : order;
}

int32_t compare_batting_season_records(const void* first, const void* second, int32_t reverse) {
    return compare_season_lines<BASIC_BATTING_STATS>(first, second, reverse);
}

int32_t compare_pitching_season_records(const void* first, const void* second, int32_t reverse) {
    return compare_season_lines<BASIC_PITCHING_STATS>(first, second, reverse);
}

int32_t compare_fielding_season_records(const void* first, const void* second, int32_t reverse) {
    const auto& a = *static_cast<const BASIC_FIELDING_STATS*>(first);
    const auto& b = *static_cast<const BASIC_FIELDING_STATS*>(second);
    int32_t order = larger_first(a.year, b.year);
    if (order != 0) return reverse ? -order : order;
    order = sign(int64_t(a.position) - b.position);
    if (order == 0) order = sign(int64_t(a.level_id) - b.level_id);
    if (order == 0) order = sign(int64_t(a.league_id) - b.league_id);
    return order;
}

int32_t rating_to_scale(int32_t rating) {
    if (rating == 0) return 0;
    int32_t value = rating / 20 + 1;
    if (value > 10 && rating_scale_cut_off) value = 10;
    return value < 1 ? 1 : value;
}

QELM_STRING string_tail_at(const QELM_STRING& text, int32_t position) {
    const int32_t length = int32_t(std::strlen(text.c_str()));
    if (position < 0 || position >= length) return QELM_STRING("");
    return QELM_STRING(text.c_str() + position);
}
