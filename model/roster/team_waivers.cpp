// Designation for assignment, waivers and waiver claims: the states the league's daily waiver
// run reads, and the priority rule between claiming clubs.
#include "database.h"
#include "database_records.h"
#include "league.h"
#include "number_text.h"
#include "player.h"
#include "roster_lists.h"
#include "roster_texts.h"
#include "team.h"
#include "world.h"

namespace {

// Within this many days of its start a league's claims are ranked by last season's record.
constexpr int32_t EARLY_SEASON_DAYS = 31;

// The winning percentage x1000 that ranks a club's claim (lower claims first).
int32_t claim_rank(const TEAM& team, bool last_season) {
    if (last_season) return team.get_last_winning_pct();
    return round_to_int(team.record.pct * 1000);
}

bool same_sub_league(const TEAM& a, const TEAM& b) {
    return a.league_id == b.league_id && a.sub_league_id == b.sub_league_id;
}

} // namespace

bool TEAM::designate_for_assignment(PLAYER& player) {
    if (TEAM* parent = get_parent_team(); parent && parent != this)
        return parent->designate_for_assignment(player);
    const LEAGUE* season = season_league_of(*this);
    TEAM* other = player.team_id != team_id ? database_find_team(player.team_id) : nullptr;
    // Room on the roster first: a refused designation changes nothing.
    if (!id_list_can_take(roster, player.id)) return false;
    const bool was_active = is_on_active_roster(player.id);
    remove_from_lists(player.id, true, true);
    if (other) {
        other->remove_from_lists(player.id, true, true);
        other->add_team_log_line(roster_move_text("", player, " was designated for assignment.").c_str(),
                                 true, true);
        player.set_team(team_id, team_id, league_id);
    }
    id_list_add(roster, player.id);
    player.designated_for_assignment = 1;
    player.days_on_dfa_left = uint8_t(season ? season->rules_dfa_period_length : 0);
    if (player.rehab_days_left > 0) {
        rehab_marker(player) = 1;
        player.rehab_days_left = 0;
    }
    add_team_log_line(roster_move_text("Designated ", player, " for assignment.").c_str(), was_active, true);
    return true;
}

void TEAM::place_on_waivers(PLAYER& player, bool irrevocable) {
    const bool was_active = is_on_active_roster(player.id);
    const LEAGUE* season = season_league_of(*this);
    player.is_on_waivers = 1;
    player.days_on_waivers_left = uint8_t(season ? season->rules_waiver_period_length : 0);
    player.irrevocable_waivers = irrevocable ? 1 : 0;
    player.days_on_waivers = 0;
    player.claimed_team_id = 0;
    add_team_log_line(
        roster_move_text("Placed ", player, irrevocable ? " on irrevocable waivers." : " on waivers.")
            .c_str(),
        was_active, true);
}

bool TEAM::designate_and_place_on_waivers(PLAYER& player, bool irrevocable, bool write_log) {
    if (player.team_id == 0) {
        remove_from_lists(player.id, true, true);
        player.leave_team();
        return true;
    }
    if (TEAM* parent = get_parent_team(); parent && parent != this)
        return parent->designate_and_place_on_waivers(player, irrevocable, write_log);
    if (!id_list_can_take(roster, player.id)) return false;
    remove_from_lists(player.id, true, true);
    if (player.team_id != team_id) {
        if (TEAM* other = database_find_team(player.team_id)) other->remove_from_lists(player.id, true, true);
        player.set_team(team_id, team_id, league_id);
    }
    id_list_add(roster, player.id);
    const LEAGUE* season = season_league_of(*this);
    player.designated_for_assignment = 1;
    player.days_on_dfa_left = uint8_t(season ? season->rules_dfa_period_length : 0);
    player.is_on_waivers = 1;
    player.days_on_waivers_left = uint8_t(season ? season->rules_waiver_period_length : 0);
    player.rehab_days_left = 0;
    player.days_on_waivers = 0;
    player.claimed_team_id = 0;
    player.irrevocable_waivers = irrevocable ? 1 : 0;
    if (write_log)
        add_team_log_line(
            roster_move_text("", player, " was designated for assignment and placed on waivers.").c_str(),
            true, true);
    return true;
}

bool TEAM::claim_off_waivers(PLAYER& player) {
    if (!database_find_team(player.team_id)) {
        player.just_signed = 1;
        player.is_on_waivers = player.designated_for_assignment = rehab_marker(player) = 0;
        player.days_on_dfa_left = player.irrevocable_waivers = player.days_on_waivers = 0;
        player.days_on_waivers_left = 0;
        player.claimed_team_id = 0;
        return false;
    }
    if (player.claimed_team_id == team_id) return true;
    if (TEAM* current = database_find_team(player.claimed_team_id)) {
        const LEAGUE* ours = season_league_of(*this);
        if (!ours || ours != season_league_of(*current)) return false;
        const TEAM* organisation = database_find_team(player.organization_id);
        if (organisation && same_sub_league(*organisation, *current) &&
            !same_sub_league(*organisation, *this))
            return false;
        const LEAGUE* league = database_find_league(league_id);
        const bool early = league && world_current_date().days_since(league->start_date) < EARLY_SEASON_DAYS;
        if (claim_rank(*this, early) >= claim_rank(*current, early)) return false;
    }
    if (!player.is_on_waivers) return false;
    player.claimed_team_id = team_id;
    return true;
}
