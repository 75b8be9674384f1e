#include "standin_human_manager.h"

#include <algorithm>

bool HUMAN_MANAGER::watches(int32_t player_id) const {
    return std::find(watch_list.begin(), watch_list.end(), player_id) != watch_list.end();
}
