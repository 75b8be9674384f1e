// The stored forms of a coach's assignments, offers and owner goals, and the ids they name.
#include "coach_records.h"

#include "data_versions.h"
#include "field_walk.h"
#include "id_translation.h"

namespace {

bool walk_task(COACH_TASK& t, FIELD_WALK f) {
    return f.each_byte(t.busy, t.screen_flag) && f.each_int(t.type, t.data, t.days_left);
}

bool walk_contract(COACH_CONTRACT& c, FIELD_WALK f) {
    return f.i32(c.salary) && f.each_byte(c.years, c.is_extension) && f.each_int(c.team_id, c.coach_id) &&
           f.u8(c.answered) && f.each_short(c.reaction, c.answer_count, c.days_pending) &&
           f.client(c.offer_date) && f.each_int(c.role, c.job_team_id);
}

// The id kind a task's subject belongs to.
int32_t subject_kind(int32_t type) {
    switch (type) {
    case TASK_SCOUT_PLAYER:
    case TASK_QUICK_SCOUT_PLAYER:
        return ID_KIND_PLAYER;
    case TASK_SCOUT_LEAGUE:
    case TASK_SCOUT_DRAFT_CLASS:
    case TASK_QUICK_SCOUT_LEAGUE:
        return ID_KIND_LEAGUE;
    case TASK_SCOUT_NATION:
        return ID_KIND_NATION;
    default:
        return ID_KIND_TEAM;
    }
}

} // namespace

bool COACH_TASK::get_from_data_device(DATA_DEVICE& device) {
    return walk_task(*this, FIELD_WALK(device, true));
}

bool COACH_TASK::put_to_data_device(DATA_DEVICE& device) {
    return walk_task(*this, FIELD_WALK(device, false));
}

void COACH_TASK::translate_ids(const ID_TRANSLATION& translation) {
    if (type < TASK_SCOUT_PLAYER || type > TASK_NEXT_OPPONENT) return;
    data = translation.translate_id(data, subject_kind(type));
}

bool COACH_CONTRACT::get_from_data_device(DATA_DEVICE& device) {
    return walk_contract(*this, FIELD_WALK(device, true));
}

bool COACH_CONTRACT::put_to_data_device(DATA_DEVICE& device) {
    return walk_contract(*this, FIELD_WALK(device, false));
}

void COACH_CONTRACT::translate_ids(const ID_TRANSLATION& translation) {
    team_id = translation.translate_id(team_id, ID_KIND_TEAM);
    job_team_id = translation.translate_id(job_team_id, ID_KIND_TEAM);
    coach_id = translation.translate_id(coach_id, ID_KIND_COACH);
}

bool OWNER_GOAL::get_from_data_device(DATA_DEVICE& device) {
    return stream(device, true, coach_data_version);
}

bool OWNER_GOAL::put_to_data_device(DATA_DEVICE& device) {
    return stream(device, false, CURRENT_COACH_VERSION);
}

bool OWNER_GOAL::stream(DATA_DEVICE& device, bool reading, int32_t version) {
    FIELD_WALK f(device, reading, version);
    if (!f.u32(kind) || !f.each_int(extra, base_value) || !f.i16(issue_year) ||
        !f.each_byte(seasons, progress))
        return false;
    // Before the mark existed, only a goal due within its own season was set during one.
    if (f.has(COACH_VERSION_GOAL_IN_SEASON)) return f.u8(issued_in_season);
    if (reading) issued_in_season = seasons == 0 ? 1 : 0;
    return true;
}

void OWNER_GOAL::translate_ids(const ID_TRANSLATION& translation) {
    if (kind == 4 || kind == 9) extra = translation.translate_id(extra, ID_KIND_PLAYER);
    if (kind == 10) extra = translation.translate_id(extra, ID_KIND_COACH);
}
