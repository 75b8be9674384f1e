// Fixture clubs: generated players signed to the active rosters of new clubs of one league.
#include "team_fixture_clubs.h"

#include <memory>

#include "database.h"
#include "league.h"
#include "player.h"
#include "player_generation.h"
#include "team.h"

namespace {

constexpr int32_t fielder_positions[13] = {2, 2, 3, 4, 5, 6, 7, 8, 9, 10, 4, 6, 8};
constexpr int32_t relievers = 7;
constexpr int32_t starters = 5;
// Starters are drawn until five are starter material; a league whose players never are stops
// after this many draws.
constexpr int32_t starter_draws = 60;

bool sign(DATABASE& database, TEAM& team, const LEAGUE& league, int32_t position, bool want_starter) {
    for (int32_t draw = 0; draw < (want_starter ? starter_draws : 1); ++draw) {
        std::unique_ptr<PLAYER> player(database.create_fictional_player(
            &league, position, PLAYER_KIND_DEFAULT, 0, 3, 0, false, false, 0));
        if (!player) return false;
        player->team_id = team.team_id;
        player->league_id = league.league_id;
        player->organization_id = team.team_id;
        if (want_starter && player->get_pitcher_role_class(0, false) < 3) continue;
        PLAYER* signed_player = player.release();
        database.add_player(signed_player);
        for (int32_t* list : {team.roster, team.active_roster})
            for (int32_t slot = 0; slot < TEAM_ID_SLOTS; ++slot)
                if (list[slot] == 0) {
                    list[slot] = signed_player->id;
                    break;
                }
        return true;
    }
    return false;
}

} // namespace

bool build_fixture_clubs(DATABASE& database, LEAGUE& league, int32_t clubs) {
    if (league.sub_leagues.empty()) {
        league.sub_leagues.resize(1);
        league.sub_leagues[0].sub_league_id = 0;
    }
    if (league.sub_leagues[0].divisions.empty()) league.sub_leagues[0].divisions.resize(1);
    for (int32_t c = 0; c < clubs; ++c) {
        auto* team = new TEAM("Fixture", "FIX", "Nine");
        team->name.printf("Fixture %d", c + 1);
        team->abbr.printf("F%02d", c + 1);
        if (!database.teams.add(team)) {
            delete team;
            return false;
        }
        team->team_id = database.teams.get_length();
        team->league_id = league.league_id;
        team->level = league.league_level;
        league.sub_leagues[0].divisions[0].team_ids.push_back(team->team_id);
        for (int32_t position : fielder_positions)
            if (!sign(database, *team, league, position, false)) return false;
        for (int32_t n = 0; n < starters; ++n)
            if (!sign(database, *team, league, 11, true)) return false;
        for (int32_t n = 0; n < relievers; ++n)
            if (!sign(database, *team, league, 12, false)) return false;
        if (!sign(database, *team, league, 13, false)) return false;
    }
    return true;
}
