#include "report_caches.h"

#include <cstdio>

#include "batting_stats.h"
#include "database_records.h"
#include "league.h"
#include "message_boxes.h"
#include "pitching_stats.h"
#include "player.h"
#include "player_cursor.h"
#include "progress_dialog.h"
#include "team.h"
#include "world.h"

namespace {

REPORT_CACHE_SERVICES services;

uint32_t ticks() {
    return services.tick_count ? services.tick_count() : 0;
}

} // namespace

REPORT_CACHE_SERVICES& report_cache_services() {
    return services;
}

void free_report_caches() {
    for (LEAGUE& league : each_record<LEAGUE>(database_leagues()))
        league.report_cache.reset();
    for (TEAM* team : records_of<TEAM>(database_teams()))
        if (team) team->report_cache.reset();
}

bool create_report_caches() {
    free_report_caches();
    for (LEAGUE& league : each_record<LEAGUE>(database_leagues()))
        if (league.parent_league_id == 0 && !league.deleted)
            league.report_cache = std::make_shared<PLAYER_CURSOR>();
    for (TEAM* team : records_of<TEAM>(database_teams()))
        if (team && !team->deleted) team->report_cache = std::make_unique<PLAYER_CURSOR>();
    return true;
}

bool add_to_report_caches(const PLAYER* player, int32_t league_id, int32_t team_id, int32_t year) {
    if (LEAGUE* league = database_find_league(league_id)) {
        if (!league->report_cache) league->report_cache = std::make_shared<PLAYER_CURSOR>();
        if (!league->report_cache->add_unique(player, year)) return false;
    }
    if (TEAM* team = database_find_team(team_id); team && team->report_cache)
        if (!team->report_cache->add_unique(player, year)) return false;
    return true;
}

bool build_report_caches() {
    free_report_caches();
    if (!game_database_loaded()) return false;
    if (services.use_player_involvement_caches && !services.use_player_involvement_caches()) return false;
    if (!create_report_caches()) {
        free_report_caches();
        return false;
    }
    uint32_t last_update = ticks(), last_refresh = last_update;
    int32_t points = 0;
    bool complete = true;
    for (PLAYER* player : records_of<PLAYER>(database_players())) {
        if (!player || player->is_deleted()) continue;
        if (player->team_id > 0 && player->league_id > 0) {
            const LEAGUE* league = database_find_league(player->league_id);
            complete = add_to_report_caches(player, player->league_id, player->team_id,
                                            league ? league->season_year : -1);
        }
        for (int32_t i = 0; complete && i < player->career_batting.get_length(); ++i) {
            const auto* line = player->career_batting.get_as<BASIC_BATTING_STATS>(i);
            complete = add_to_report_caches(player, line->league_id, line->team_id, line->year);
        }
        for (int32_t i = 0; complete && i < player->career_pitching.get_length(); ++i) {
            const auto* line = player->career_pitching.get_as<BASIC_PITCHING_STATS>(i);
            complete = add_to_report_caches(player, line->league_id, line->team_id, line->year);
        }
        if (!complete) break;
        if (progress_dialog_is_open()) {
            const uint32_t now = ticks();
            if (now - last_update > 1000) {
                points = points % 9 + 1;
                char message[32] = "Building caches";
                for (int32_t p = 0; p < points; ++p)
                    std::snprintf(message + 15 + p, sizeof message - size_t(15 + p), ".");
                set_progress_dialog_message(message);
                last_update = now;
            }
            if (now - last_refresh >= 300) {
                if (services.pump_messages) services.pump_messages();
                last_refresh = now;
            }
        }
        if (services.escape_pressed && services.escape_pressed()) {
            complete = false;
            break;
        }
    }
    if (!complete) {
        free_report_caches();
        return false;
    }
    for (LEAGUE& league : each_record<LEAGUE>(database_leagues()))
        if (league.report_cache) league.report_cache->sort_pairs();
    for (TEAM* team : records_of<TEAM>(database_teams()))
        if (team && team->report_cache) team->report_cache->sort_pairs();
    return true;
}
