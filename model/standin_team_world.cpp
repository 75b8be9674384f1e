#include "standin_team_world.h"

#include "team.h"

int32_t TEAM_WORLD_LEAGUE::find_team_division(int32_t team_id, int32_t sub_league_id) const {
    for (const TEAM_WORLD_DIVISION& d : divisions)
        if (d.team_id == team_id && d.sub_league_id == sub_league_id) return d.division_id;
    return 0;
}

int32_t TEAM_WORLD_LEAGUE::pennant_winner(int32_t year, int32_t sub_league_id) const {
    for (const TEAM_WORLD_PENNANT& p : pennants)
        if (p.year == year && p.sub_league_id == sub_league_id) return p.team_id;
    return 0;
}

TEAM* TEAM_WORLD::find_team(int32_t team_id) const {
    if (team_id <= 0) return nullptr;
    for (TEAM* team : teams)
        if (team && team->team_id == team_id) return team;
    return nullptr;
}

TEAM_WORLD_LEAGUE* TEAM_WORLD::find_league(int32_t league_id) {
    if (league_id <= 0) return nullptr;
    for (TEAM_WORLD_LEAGUE& league : leagues)
        if (league.league_id == league_id) return &league;
    return nullptr;
}

SCOUTING_REPORT* TEAM_WORLD::find_scouting_report(int32_t player_id, int32_t scout_id) const {
    for (const auto& report : scouting_reports)
        if (report && report->player_id == player_id && report->scout_id == scout_id) return report.get();
    return nullptr;
}

TEAM_WORLD& team_world() {
    static TEAM_WORLD world;
    return world;
}

void standin_reset_team_world() {
    team_world() = TEAM_WORLD();
}
