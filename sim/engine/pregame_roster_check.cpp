// Pre-game roster check: limits, spring-training invitees and pitchers, in the order the rules
// are repaired, so that a later repair never undoes what an earlier test passed.
#include "pregame_roster_check.h"

#include <string>

#include "database.h"
#include "database_records.h"
#include "league.h"
#include "player.h"
#include "processing_status.h"
#include "ptrarray.h"
#include "scheduled_game.h"
#include "team.h"
#include "world.h"

namespace {

// Task 3: the club's roster moves.
constexpr int32_t ROSTER_TASK = 3;
// Active limits below this are not enforced; fewer players than a line-up are never legal.
constexpr int32_t ENFORCED_ACTIVE_LIMIT = 20;
constexpr int32_t LINEUP_SIZE = 9;
constexpr int32_t NO_LIMIT = 10000;

struct ACTIVE_ROSTER {
    PTRARRAY players;
    int32_t count() const { return players.get_length(); }
    void build(const TEAM& team) { team.build_active_roster_list(players, false); }
    PLAYER* at(int32_t i) const { return players.get_as<PLAYER>(i); }
    int32_t count_pitchers() const {
        int32_t n = 0;
        for (int32_t i = 0; i < count(); ++i)
            n += at(i) && at(i)->position == 1;
        return n;
    }
    int32_t count_available() const {
        int32_t n = 0;
        for (int32_t i = 0; i < count(); ++i)
            n += at(i) && at(i)->is_available(false);
        return n;
    }
    bool has_stamina() const {
        for (int32_t i = 0; i < count(); ++i)
            if (at(i) && at(i)->true_pitching_ratings_misc.stamina > 0) return true;
        return false;
    }
};

void post_notice(TEAM& team, const std::string& text, const int32_t* number) {
    std::string notice = team.name.c_str() + text;
    if (number) notice += "(" + std::to_string(*number) + ")";
    set_processing_status(notice.c_str());
}

bool computer_handles_roster(const TEAM& team) {
    return team.is_task_computer_controlled(ROSTER_TASK, false);
}

int32_t active_limit(const LEAGUE& league, int32_t game_type) {
    if (game_type == GT_SPRING)
        return league.spring_training_roster_size ? league.spring_training_roster_size : NO_LIMIT;
    if (game_type == GT_EXHIBITION) return NO_LIMIT;
    // The playoff roster option keeps the expanded rosters from the playoffs, as the roster moves
    // read it.
    const bool playoff_limit = game_type == GT_PLAYOFF && !league.keeps_expanded_rosters_in_playoffs &&
                               league.league_state == LEAGUE_STATE_PLAYOFFS;
    if (league.rosters_expanded && !playoff_limit) return league.rules_expanded_roster_limit;
    return league.rules_active_roster_limit;
}

// Too many or too few players for the limit, as the repairs judge it.
bool illegal_size(int32_t n, int32_t limit) {
    return (limit >= ENFORCED_ACTIVE_LIMIT && n > limit) || n < LINEUP_SIZE;
}

} // namespace

bool check_roster_for_game(TEAM& team, const ROSTER_CHECK_GAME& game) {
    if (!game.league) return false;
    const LEAGUE* league = database_find_league(team.league_id);
    if (!league) league = game.league;
    const WORLD* world = current_database ? current_database->world : nullptr;
    const LEAGUE* parent =
        league->parent_league_id ? database_find_league(league->parent_league_id) : nullptr;
    const bool generated_rosters = parent && parent->allow_ghost_players;
    TEAM* parent_team = team.parent_team_id ? team.get_parent_team() : nullptr;

    ACTIVE_ROSTER active;
    active.build(team);
    if (generated_rosters) {
        team.fill_roster_with_generated_players();
        active.build(team);
    }
    // An all-star team without players waits for the league's selection (not made here yet).
    if (game.game_type == GT_ALLSTAR) return active.count() > 0;
    if (generated_rosters) return true;

    if (!league->parent_league_id && league->reserve_roster_size > 0 && world &&
        !league->has_active_child_league(*world)) {
        PTRARRAY reserve;
        team.build_reserve_list(reserve);
        if (reserve.get_length() > league->reserve_roster_size && computer_handles_roster(team)) {
            team.prepare_roster();
            team.manage_roster(1, false, true);
            team.build_reserve_list(reserve);
        }
        if (reserve.get_length() > league->reserve_roster_size) {
            const int32_t n = reserve.get_length();
            post_notice(team, " has an illegal number of players on the reserve roster! ", &n);
            return false;
        }
        active.build(team);
    }

    const int32_t limit = active_limit(*league, game.game_type);

    // Emergency signings for a club that cannot field a side or a staff.
    const bool short_of_players = active.count_available() < LINEUP_SIZE || active.count() == 0;
    if ((short_of_players || active.count_pitchers() < 3) && !team.human_team &&
        !(parent_team && parent_team->human_team)) {
        if (computer_handles_roster(team) && team.sign_free_agents_major(true))
            team.manage_roster(0, false, false);
        active.build(team);
    }

    if (game.game_type == GT_REGULAR && league->rules_active_roster_limit > 0 &&
        league->rules_secondary_roster_limit > 0 && world && league->has_active_child_league(*world) &&
        team.human_team && !computer_handles_roster(team)) {
        for (int32_t i = 0; i < active.count(); ++i) {
            PLAYER* player = active.at(i);
            if (!player || team.is_on_secondary_roster(player->id)) continue;
            if (!game.quiet_roster)
                post_notice(team,
                            std::string(" still has a spring training invitee (") + player->get_name() +
                                ") on the active roster! ",
                            nullptr);
            return false;
        }
    }

    if (!game.quiet_roster && illegal_size(active.count(), limit)) {
        TEAM& organisation = parent_team ? *parent_team : team;
        if (active.count() > limit && limit >= ENFORCED_ACTIVE_LIMIT) {
            organisation.manage_roster(1, false, true);
            active.build(team);
        }
        if (active.count() < LINEUP_SIZE) {
            organisation.manage_roster(1, false, true);
            active.build(team);
        }
        if (illegal_size(active.count(), limit)) {
            if (computer_handles_roster(team) && active.count() < LINEUP_SIZE)
                team.sign_free_agents_major(true);
            team.manage_roster(1, false, true);
            active.build(team);
        }
    }
    if (illegal_size(active.count(), limit)) {
        const int32_t n = active.count();
        if (!game.quiet_roster)
            post_notice(team, " has an illegal number of players on the active roster! ", &n);
        return false;
    }

    if (active.count_pitchers() == 0 && computer_handles_roster(team)) {
        TEAM& preparer = parent_team && computer_handles_roster(*parent_team) ? *parent_team : team;
        preparer.prepare_roster();
        team.sign_free_agents_major(true);
        team.manage_roster(1, false, true);
        active.build(team);
    }
    if (active.has_stamina()) return true;
    const int32_t n = active.count();
    post_notice(team, " has no pitchers on the active roster!", &n);
    return false;
}
