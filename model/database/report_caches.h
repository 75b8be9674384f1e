#pragma once
// The report caches: for every league and team, the sorted (player id, year) pairs of everyone
// who played there, built in one pass over all players before a report set is written.
#include <cstdint>

class PLAYER;

// The program setting "use_player_involvement_caches" (on until the settings turn it off).
extern bool gs_use_player_involvement_caches;

// Builds every cache; false (and nothing kept) when stopped, failed or switched off. While a
// progress dialog is open it shows the build and stops it when the dialog's cancel (Escape)
// is asked for.
bool build_report_caches();
// Frees and recreates an empty cache for every league without parent and every team, both not
// deleted.
bool create_report_caches();
// Adds (player, year) to the league's cache (made when missing) and to the team's when it has
// one; true when the ids name no league or team.
bool add_to_report_caches(const PLAYER* player, int32_t league_id, int32_t team_id, int32_t year);
void free_report_caches();
