// Whether the computer keeps the fixed assignments an organisation gave its players: a manager
// may override them by temper and standing, and a club ranks its players by talent when it
// develops them for a parent club.
#include "team.h"

#include "coach.h"
#include "database.h"
#include "database_records.h"
#include "human_manager.h"
#include "league.h"

bool TEAM::manager_keeps_owner_settings(const COACH& manager) {
    const DATABASE* database = game_database();
    const HUMAN_MANAGER* human = database ? database->current_human_manager : nullptr;
    // A human's own organisation: its minor-league managers do as they are told.
    if (human && manager.organization_id == human->organization_id &&
        manager.team_id != manager.organization_id)
        return true;
    int32_t x = manager.reputation / 20 + 1;
    if (x < 2) x = 2;
    int32_t b = 5;
    if (manager.personality == 4) {
        x += 2;
        b = 3;
    } else if (manager.personality == 0) {
        x -= 2;
    }
    // Both stored values are fixed when the coach is made, so only his standing and temper move
    // the answer.
    const int64_t draw = (int64_t(manager.personal_seeds[9]) + manager.random_seed_1) % 12;
    return x - b < draw;
}

bool TEAM::honours_fixed_pitching_roles() const {
    const TEAM* parent = get_parent_team();
    if (parent && !parent->human_team) return false;
    const DATABASE* database = game_database();
    const COACH* coach = database ? database->get_coach(manager) : nullptr;
    return !coach || manager_keeps_owner_settings(*coach);
}

bool TEAM::honours_fixed_positions(const COACH* coach) const {
    if (keep_manual_settings) return true;
    if (human_team) return !coach || manager_keeps_owner_settings(*coach);
    const TEAM* parent = get_parent_team();
    return parent && parent->human_team;
}

bool TEAM::ranks_by_talent() const {
    const LEAGUE* league = database_find_league(league_id);
    return league && league->depth_chart_by_potential &&
           (parent_team_id != 0 || league->parent_league_id != 0);
}

bool TEAM::rates_by_history() const {
    const LEAGUE* league = database_find_league(league_id);
    return league && league->historical_league && league->player_roles_from_stats;
}
