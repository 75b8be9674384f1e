// A player's streaks of games in a league: a game continues his open streak of a kind or ends
// it, and of the ended streaks of a kind only the longest is kept.
#include "player.h"
#include "player_records.h"
#include "world.h"

namespace {

// The index of his open (or, with `ended`, his ended) streak of the kind in the league; -1
// when there is none.
int32_t find_streak(const PTRARRAY_ON_USE<10, 10>& streaks, int32_t kind, int32_t league, bool ended) {
    for (int32_t i = 0; i < streaks.get_length(); ++i) {
        const auto* streak = streaks.get_as<PLAYER_STREAK>(i);
        if (streak && streak->streak_id == kind && streak->league_id == league &&
            (streak->has_ended != 0) == ended)
            return i;
    }
    return -1;
}

} // namespace

int32_t PLAYER::update_streak(int32_t kind, int32_t streak_league_id, bool continues) {
    const int32_t open = find_streak(streaks, kind, streak_league_id, false);
    if (continues) {
        if (open >= 0) {
            auto* streak = streaks.get_as<PLAYER_STREAK>(open);
            // The count is one byte: a streak that long stays at its top.
            if (streak->value < 255) ++streak->value;
            return streak->value;
        }
        auto* streak = new PLAYER_STREAK();
        streak->league_id = streak_league_id;
        streak->streak_id = uint8_t(kind);
        streak->value = 1;
        streak->started = world_current_date();
        if (!streaks.add(streak)) delete streak;
        return 0;
    }
    if (open < 0) return 0;
    auto* streak = streaks.get_as<PLAYER_STREAK>(open);
    const int32_t length = streak->value;
    streak->ended = world_current_date();
    streak->has_ended = 1;
    // Find the older ended streak with the new one counted out of the search.
    for (int32_t i = 0; i < streaks.get_length(); ++i) {
        auto* older = streaks.get_as<PLAYER_STREAK>(i);
        if (!older || older == streak || !older->has_ended || older->streak_id != kind ||
            older->league_id != streak_league_id)
            continue;
        PLAYER_STREAK* dropped = streak->value < older->value ? streak : older;
        const int32_t at = dropped == streak ? open : i;
        streaks.remove_at(at);
        delete dropped;
        break;
    }
    return length;
}

int32_t PLAYER::get_current_hitting_streak(int32_t streak_league_id) const {
    const int32_t open = find_streak(streaks, 0, streak_league_id, false);
    return open < 0 ? 0 : streaks.get_as<PLAYER_STREAK>(open)->value;
}
