#include "standin_player_history.h"

#include "player.h"
#include "qelm_string.h"
#include "txt_file_cache.h"
#include "world.h"

namespace {

constexpr int32_t PLAYER_HISTORY_FILE = 14;
constexpr const char* TAGS[5] = {"[G", "[A", "[W", "[I", "[S"};

} // namespace

void player_add_history_entry(PLAYER& player, int32_t kind, const char* text) {
    if (!text || !text[0] || player.no_history || kind < 0 || kind > 4) return;
    player.updated = 1;
    if (!txt_file_cache) return;
    QELM_STRING line;
    line.assign(TAGS[kind]);
    line.append("]");
    line.append(text);
    const CALENDAR_DATE today = world_current_date();
    txt_file_cache->add_line_to_txt_file(PLAYER_HISTORY_FILE, player.id, &today, line.c_str());
}
