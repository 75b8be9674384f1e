// A human manager's achievements: each id is held once, with the dates and texts of its first
// and latest earning and how often it was earned.
#include <memory>

#include "human_manager.h"
#include "world.h"

void HUMAN_MANAGER::add_achievement(int32_t achievement_id, const char* text) {
    const CALENDAR_DATE today = world_current_date();
    for (auto& held : achievements)
        if (held && held->achievement_id == achievement_id) {
            ++held->times;
            held->last_date = today;
            held->last_text = text ? text : "";
            return;
        }
    auto earned = std::make_unique<ACHIEVEMENT>();
    earned->achievement_id = achievement_id;
    earned->times = 1;
    earned->first_date = earned->last_date = today;
    earned->first_text = earned->last_text = text ? text : "";
    achievements.push_back(std::move(earned));
}
