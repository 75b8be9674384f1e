// The league's accomplishment list: feats and milestones recorded with the day they happened,
// lifting the player's morale and writing the career milestones into his history.
#include "database_records.h"
#include "league.h"
#include "number_text.h"
#include "player.h"
#include "world.h"

namespace {

// The history line of an accomplishment kind; kinds without one give null.
const char* accomplishment_history_text(int32_t kind) {
    static const char* const texts[] = {
        "Wins the %l triple-crown!!",           "Collects his %m career %l hit!",
        "Hits his %m career %l home run!",      "Collects his %m career %l RBI!",
        "Scores his %m career %l run!",         "Earns his %m career %l victory!",
        "Collects his %m career %l strikeout!", "Earns his %m career %l save!",
    };
    return kind >= 9 && kind <= 16 ? texts[kind - 9] : nullptr;
}

} // namespace

void LEAGUE::add_accomplishment(int32_t kind, int32_t player_id, int32_t team_id, int32_t year,
                                int32_t value1, int32_t value2, int32_t value3, int32_t value4,
                                int32_t value5) {
    PLAYER* player = player_id > 0 ? database_find_player(player_id) : nullptr;
    // Placeholder players keep no records of their own.
    if (player && player->no_history) return;

    LEAGUE_ACCOMPLISHMENT& entry = accomplishments.emplace_back();
    entry.kind = uint8_t(kind);
    entry.player_id = player_id;
    entry.team_id = team_id;
    entry.date = world_current_date();
    entry.year = uint16_t(year);
    const int32_t values[5] = {value1, value2, value3, value4, value5};
    for (int32_t i = 0; i < 5; ++i)
        entry.values[i] = uint16_t(values[i]);
    if (!player) return;

    // The morale parts are clamped when morale is next computed.
    player->morale_player_performance = uint16_t(player->morale_player_performance + (kind < 4 ? 50 : 150));
    const char* pattern = accomplishment_history_text(kind);
    if (!pattern) return;
    QELM_STRING text(pattern);
    text.replace_text("%n", player->get_link());
    text.replace_text("%l", name.c_str());
    text.replace_text("%m", get_ordinal_text(value1).c_str());
    player->add_history_entry(1, text.c_str());
}
