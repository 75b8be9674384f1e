// Checking a wording's conditions against the subjects of a request: the exclusion lists first,
// then each condition in file order through its row of the condition table. A code without a row
// fails, so a wording that asks for a test this program does not know is never chosen.
#include <climits>
#include <cstdint>

#include "coach.h"
#include "human_manager.h"
#include "player.h"
#include "text_category.h"
#include "text_condition_rows.h"
#include "text_conditions.h"
#include "text_fields.h"

namespace {

const CONDITION_ROW* find_row(int32_t code) {
    int32_t count = 0;
    for (auto rows : {person_condition_rows, game_condition_rows}) {
        const CONDITION_ROW* row = rows(count);
        for (int32_t i = 0; i < count; ++i)
            if (row[i].code == code) return &row[i];
    }
    return nullptr;
}

bool subject_present(const CONDITION_SUBJECTS& s, SUBJECT_GROUP group) {
    switch (group) {
    case GROUP_ANY:
        return true;
    case GROUP_COACH:
        return s.coach != nullptr;
    case GROUP_PERSON:
        return s.person != nullptr;
    case GROUP_PLAYER:
        return s.player != nullptr;
    case GROUP_GAME:
        return s.game != nullptr;
    case GROUP_TEAM:
        return s.team != nullptr;
    case GROUP_LEAGUE:
        return s.league != nullptr;
    case GROUP_CONTRACT:
        return s.contract != nullptr;
    case GROUP_GOAL:
        return s.goal != nullptr;
    case GROUP_HUMAN:
        return s.human != nullptr;
    case GROUP_SCOUTED:
        return s.player != nullptr && s.scout != nullptr;
    }
    return false;
}

} // namespace

// The value's whole part, held within 32 bits: a catalogue may give any number.
int32_t condition_truncated(double v) {
    if (!(v == v)) return 0;
    if (v <= double(INT32_MIN)) return INT32_MIN;
    if (v >= double(INT32_MAX)) return INT32_MAX;
    return int32_t(v);
}
bool condition_flag(bool test, double v) {
    const int32_t low = condition_truncated(v) & 0xFF;
    return (test && low == 1) || (!test && low == 0);
}
bool condition_flag_exact(bool test, double v) {
    return (test && v == 1) || (!test && v == 0);
}
bool condition_flag_nonzero(bool test, double v) {
    return (v == 0 && !test) || (v != 0 && test);
}

bool text_condition_has_test(int32_t code) {
    return find_row(code) != nullptr;
}

std::vector<int32_t> text_condition_codes() {
    std::vector<int32_t> codes;
    int32_t count = 0;
    for (auto rows : {person_condition_rows, game_condition_rows}) {
        const CONDITION_ROW* row = rows(count);
        for (int32_t i = 0; i < count; ++i)
            codes.push_back(row[i].code);
    }
    return codes;
}

bool TEXT_CATEGORY::check_conditions(const TEXT_OBJECT& object) {
    for (const TEXT_OBJECT* other : object.exclusions_1)
        if (other->used_this_half_inning) return false;
    for (const TEXT_OBJECT* other : object.exclusions_2)
        if (other->used_this_game) return false;
    if (object.conditions.empty()) return true;
    CONDITION_SUBJECTS s;
    s.person = static_cast<const PERSON*>(get_subject(SUBJECT_PERSON, 1));
    s.player = person_as_player(s.person);
    if (s.person && s.person->person_type == PERSON_TYPE_COACH) s.coach = static_cast<const COACH*>(s.person);
    if (s.person && s.person->person_type == PERSON_TYPE_MANAGER)
        s.human = static_cast<const HUMAN_MANAGER*>(s.person);
    s.scout = s.coach ? s.coach : static_cast<const COACH*>(get_subject(SUBJECT_COACH, 1));
    s.game = static_cast<const GAME_TEXT_CONTEXT*>(get_subject(SUBJECT_GAME, 1));
    s.team = static_cast<const TEAM*>(get_subject(SUBJECT_TEAM, 1));
    s.second_team = static_cast<const TEAM*>(get_subject(SUBJECT_TEAM, 2));
    s.league = static_cast<const LEAGUE*>(get_subject(SUBJECT_LEAGUE, 1));
    s.contract = static_cast<const PLAYER_CONTRACT*>(get_subject(SUBJECT_CONTRACT, 1));
    s.goal = static_cast<const OWNER_GOAL*>(get_subject(SUBJECT_OWNER_GOAL, 1));
    for (const TEXT_CONDITION& condition : object.conditions) {
        const CONDITION_ROW* row = find_row(condition.code);
        if (!row) return false;
        if (!subject_present(s, row->group)) {
            if (row->missing == MISSING_FAILS) return false;
            continue;
        }
        if (!row->test(s, condition.value)) return false;
    }
    return true;
}
