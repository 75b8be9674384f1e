#pragma once
// The report caches: for every league and team, the sorted (player id, year) pairs of everyone
// who played there, built in one pass over all players before a report set is written.
#include <cstdint>

class PLAYER;

// What the build asks of the window layer: the tick clock, message pumping, the Escape key,
// and the application setting "use_player_involvement_caches". A null hook answers with the
// plain default (no clock, no pumping, no key, the setting on).
struct REPORT_CACHE_SERVICES {
    uint32_t (*tick_count)() = nullptr;
    void (*pump_messages)() = nullptr;
    bool (*escape_pressed)() = nullptr;
    bool (*use_player_involvement_caches)() = nullptr;
};
REPORT_CACHE_SERVICES& report_cache_services();

// Builds every cache; false (and nothing kept) when stopped, failed or switched off.
bool build_report_caches();
// Frees and recreates an empty cache for every league without parent and every team, both not
// deleted.
bool create_report_caches();
// Adds (player, year) to the league's cache (made when missing) and to the team's when it has
// one; true when the ids name no league or team.
bool add_to_report_caches(const PLAYER* player, int32_t league_id, int32_t team_id, int32_t year);
void free_report_caches();
