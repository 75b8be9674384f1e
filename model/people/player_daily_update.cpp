// The daily update of a player: once a day the world ages him, moves his injury and fatigue on,
// lets his day counters run down, answers his offers and rolls for the injury away from the
// field and the drug test. A drug suspension is served game by game.
#include "database.h"
#include "database_records.h"
#include "league.h"
#include "person_face.h"
#include "player.h"
#include "random.h"
#include "team.h"
#include "world.h"

namespace {

const WORLD_SETTINGS* daily_settings() {
    return current_database && current_database->world ? &current_database->world->settings : nullptr;
}

// A chance of one in n as trunc(r / 32767 x n) == 0.
bool one_in(int32_t n) {
    return int32_t(double(qelm_rand()) / 32767.0 * n) == 0;
}

constexpr uint16_t FIRST_DRUG_SUSPENSION_GAMES = 80;
constexpr uint8_t DISGRACED_POPULARITY = 7;

} // namespace

void PLAYER::daily_update() {
    update_age();
    advance_injury_day();
    advance_fatigue_day();
    process_contract_offers();
    const WORLD_SETTINGS* settings = daily_settings();
    if (team_id != 0 && settings) {
        if (settings->injuries) roll_off_field_injury();
        if (team_id != 0 && settings->suspensions) roll_for_suspension();
    }
    // A free agent serves his suspension on the days his last league plays its season; players
    // on a team serve theirs game by game.
    if (free_agent && suspension_days > 0) {
        const LEAGUE* last = database_find_league(last_league_id);
        if (last && last->league_state == LEAGUE_STATE_REGULAR_SEASON) --suspension_days;
    }
    for (BEST_POSITION_MEMO& memo : best_position_memo)
        memo = BEST_POSITION_MEMO();
    if (suspension_days == 0) is_suspended = 0;
    if (position == 1 && role == 0) role = 12;
    if (face && one_in(500) && compute_morale() < 20) face->gray_age = int8_t(face->gray_age - 1);
}

void PLAYER::roll_for_suspension() {
    const WORLD_SETTINGS* settings = daily_settings();
    if (!settings || !settings->suspensions || is_suspended) return;
    if (int32_t(double(qelm_rand()) / 32767.0 * 20) != 0 || league_id == 0) return;
    const int32_t W = personality_work_ethic + personality_leader;
    if (W >= 150) return;
    if (random_1_to_n(200000) > W / 10) return;
    const LEAGUE* parent = current_database ? current_database->get_parent_league(league_id) : nullptr;
    if (!parent) return;
    ++suspension_count;
    is_suspended = 1;
    suspension_days =
        suspension_count == 1 ? FIRST_DRUG_SUSPENSION_GAMES : uint16_t(parent->rules_schedule_games_per_team);
    morale_player_performance = int16_t(morale_player_performance - 2 * suspension_days);
    national_pop = DISGRACED_POPULARITY;
    update_local_popularity();
    // The suspension's news and its development step belong to later subsystems; his ratings
    // stay as they are.
}

bool PLAYER::is_in_international_complex() const {
    if (team_id == 0 || !current_database) return false;
    const TEAM* team = current_database->get_team(team_id);
    return team && team->is_in_international_complex(id);
}
