#include "standin_achievements.h"

#include <map>
#include <string>

namespace {
struct ENTRY {
    int32_t level = ACHIEVEMENT_BRONZE;
    std::string name;
};
std::map<int32_t, ENTRY>& entries() {
    static std::map<int32_t, ENTRY> table;
    return table;
}
} // namespace

int32_t achievement_level(int32_t achievement_id) {
    auto found = entries().find(achievement_id);
    return found == entries().end() ? ACHIEVEMENT_BRONZE : found->second.level;
}

const char* achievement_name(int32_t achievement_id) {
    auto found = entries().find(achievement_id);
    return found == entries().end() ? "" : found->second.name.c_str();
}

void standin_set_achievement(int32_t achievement_id, int32_t level, const char* name) {
    entries()[achievement_id] = ENTRY{level, name ? name : ""};
}
