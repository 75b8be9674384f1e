// Players and coaches leaving the game world: at a league's season end for that league, on
// 1 January for everybody bound to none (free agents, hidden amateurs, free-agent coaches).
// Retired staff are replaced by new fictional coaches, drawn first from retired players.
#include <string>

#include "coach.h"
#include "coaching_candidates.h"
#include "database.h"
#include "league.h"
#include "player.h"
#include "random.h"
#include "team.h"
#include "world.h"

namespace {

constexpr uint8_t retirement_transaction = 6;

bool is_candidate(const WORLD& world, const PLAYER& player, int32_t league_id) {
    const bool career_ending = player.injury_career_ending != 0;
    bool candidate = career_ending;
    if (league_id == 0) {
        candidate = candidate || player.free_agent || (player.hidden && player.age >= 19);
    } else {
        const LEAGUE* league = world.get_league_by_id(player.league_id);
        candidate =
            candidate || player.league_id == league_id || (league && league->parent_league_id == league_id);
    }
    if (player.draft_eligible) return false;
    const PLAYER_CONTRACT& extension = player.contract_extension();
    if (player.age < 45 && extension.is_major && extension.years > 0 && !career_ending) return false;
    if (player.experience < 2 && !player.hidden && !career_ending && player.age < 40) return false;
    return candidate;
}

// The rules of a candidate that need no season records of other work: the hidden amateur's
// coin, a career-ending injury, the old free agent without a club and the oldest players.
bool decides_to_retire(const WORLD& world, PLAYER& player) {
    if (player.hidden) return player.age >= 19 && random_percent() < 50;
    if (player.injury_career_ending) return true;
    const int32_t year = world.current_date.year;
    const int32_t last_season = player.get_last_season_year(0);
    const bool injured = player.injury_is_injured != 0;
    if (player.free_agent && last_season >= 1 && last_season < year - 1 && !injured &&
        player.get_rating_vs_league(0, 0, 1) < 25)
        return true;
    bool retire = false;
    const bool no_organisation = player.organization_id == 0 && player.last_organization_id == 0;
    if (no_organisation) {
        if (last_season >= 1 && last_season < year - 1 && !injured) retire = true;
        if (player.age > 26 && random_coin_flip()) retire = true;
        if (player.age > 28 && random_coin_flip()) retire = true;
        if (player.age > 30) retire = true;
        if (player.get_rating_vs_league(0, 0, 1) > 25 && player.age < 40) retire = false;
        return retire;
    }
    if (player.age >= 45) retire = (player.random_seed_1 % 17) <= 5 || random_coin_flip();
    return retire;
}

void retire_player(WORLD& world, DATABASE& database, PLAYER& player, int32_t league_id) {
    player.retired = 1;
    if (player.hidden) {
        player.deleted = 1;
    } else {
        player.add_history_entry(0, "Retired from professional baseball.");
        player.retirement_year = uint16_t(world.current_date.year);
        player.injury_is_injured = 0;
        if (TEAM* team = database.get_team(player.team_id)) team->detach_player(player, true, false);
        const int32_t organisation = player.last_organization_id;
        const TEAM* last_club = database.get_team(organisation);
        LEAGUE* league = world.get_league_by_id(last_club ? last_club->league_id : league_id);
        if (league && player.ever_played_in_league(league->league_id))
            league->add_transaction(player.id, 0, retirement_transaction, organisation, "");
        // A player who only ever played amateur ball leaves no record worth keeping.
        if (player.has_only_amateur_records()) player.deleted = 1;
    }
    for (TEAM* team : records_of<TEAM>(database.teams))
        if (team) team->remove_from_lists(player.id, true, true);
    database.remove_active_player(&player);
}

} // namespace

void WORLD::retire_players(int32_t league_id) {
    if (!owner) return;
    DATABASE& database = *owner;
    for (int32_t i = 0; i < database.players.get_length(); ++i) {
        PLAYER* player = database.players.get_as<PLAYER>(i);
        if (!player || player->retired || player->deleted) continue;
        if (!is_candidate(*this, *player, league_id)) continue;
        if (decides_to_retire(*this, *player)) retire_player(*this, database, *player, league_id);
    }
    run_roster_ai_for_all_teams(1);
}

void WORLD::collect_coach_candidates() {
    coach_candidates.clear();
    if (!owner) return;
    for (PLAYER* player : records_of<PLAYER>(owner->players)) {
        if (!player || player->deleted || !player->retired || player->turned_coach) continue;
        player->update_age();
        if (player->age >= 35 && player->age <= 59) coach_candidates.add(player);
    }
}

void WORLD::retire_coaches(int32_t league_id) {
    if (!owner) return;
    DATABASE& database = *owner;
    collect_coach_candidates();
    // New coaches are appended while the list is walked: only those there at the start count.
    const int32_t count = database.coaches.get_length();
    for (int32_t i = 0; i < count; ++i) {
        COACH* coach = database.coaches.get_as<COACH>(i);
        if (!coach || coach->retired || coach->deleted) continue;
        if (league_id == 0) {
            if (!coach->free_agent) continue;
        } else {
            const LEAGUE* league = get_league_by_id(coach->league_id);
            const bool in_league =
                coach->league_id == league_id || (league && league->parent_league_id == league_id);
            if (!in_league || coach->occupation == STAFF_ROLE_TEAM_OWNER) continue;
            if (coach->league_id != 0 && coach->contract_extension_salary > 0) continue;
        }
        if (coach->age > 60 && random_1_to_n(4) == 1) coach->retired = 1;
        if (coach->age > 65 && random_1_to_n(3) == 1) coach->retired = 1;
        if (coach->age > 70 && random_percent() < 50) coach->retired = 1;
        if (coach->age > 75) coach->retired = 1;
        if (!coach->retired) continue;
        coach->clear_contracts();
        if (coach->team_id > 0) coach->leave_team();
        const LEAGUE* league = get_league_by_id(league_id);
        if (!league) league = get_league_by_id(coach->last_league_id);
        if (!league) league = database.get_main_league();
        if (!league && leagues.get_length() > 0) league = leagues.get_as<LEAGUE>(0);
        COACH* replacement = database.create_fictional_coach(
            coach->position, league, coach->occupation != STAFF_ROLE_TEAM_TRAINER, false, nullptr);
        if (replacement) database.add_coach(replacement);
    }
    coach_candidates.clear();
}

int32_t count_coaching_candidates(const WORLD& world) {
    return world.coach_candidates.get_length();
}

PLAYER* take_coaching_candidate(WORLD& world, int32_t) {
    const int32_t count = world.coach_candidates.get_length();
    if (count == 0) return nullptr;
    const int32_t index = random_1_to_n(count) - 1;
    PLAYER* player = world.coach_candidates.get_as<PLAYER>(index);
    world.coach_candidates.remove_at(index);
    return player;
}
