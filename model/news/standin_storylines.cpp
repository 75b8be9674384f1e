#include "standin_storylines.h"

#include <cstring>

namespace {
void free_storyline(void* item) {
    delete static_cast<STORYLINE*>(item);
}
void free_text(void* item) {
    delete static_cast<QELM_STRING*>(item);
}
} // namespace

STORYLINE_ENGINE::STORYLINE_ENGINE() : storylines(16, 16, free_storyline), ongoing_ids(16, 16, free_text) {}

STORYLINE_ENGINE::~STORYLINE_ENGINE() {
    storylines.free_all();
    ongoing_ids.free_all();
}

STORYLINE* STORYLINE_ENGINE::add_storyline(const char* id) {
    auto* storyline = new STORYLINE();
    storyline->id.assign(id);
    if (!storylines.add(storyline)) {
        delete storyline;
        return nullptr;
    }
    return storyline;
}

int32_t STORYLINE_ENGINE::count_ongoing(const char* storyline_id) const {
    int32_t count = 0;
    for (int32_t i = 0; i < ongoing_ids.length; ++i)
        if (std::strcmp(ongoing_ids.get_as<QELM_STRING>(i)->c_str(), storyline_id ? storyline_id : "") == 0)
            ++count;
    return count;
}

void STORYLINE_ENGINE::delete_all_storylines() {
    forced = nullptr;
    storylines.clear();
}

void STORYLINE_ENGINE::force_storyline(STORYLINE* storyline, bool ignore_conditions) {
    forced = storyline;
    forced_ignores_conditions = ignore_conditions;
}

void STORYLINE_ENGINE::clear_forced_storyline() {
    forced = nullptr;
    forced_ignores_conditions = false;
}

bool STORYLINE_ENGINE::try_start_forced(WORLD*, bool) {
    return false;
}

bool STORYLINE_ENGINE::import_from_clipboard(STORYLINE_IMPORT_COUNTS&) {
    return false;
}

void STORYLINE_ENGINE::write_trace() {
    trace_written = true;
}

void trigger_daily_storyline(DATABASE&, LEAGUE&) {}
bool continue_due_story(DATABASE&, const CALENDAR_DATE&) {
    return false;
}
void trigger_storyline_event(DATABASE&, int32_t, LEAGUE*, TEAM*, int32_t) {}
