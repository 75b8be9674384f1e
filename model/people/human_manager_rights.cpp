// What a human manager may do: his duties by role and team, the commissioner right, the default
// hand-over of team areas, and the permission tests every screen asks before he acts for a team.
#include <algorithm>

#include "coach.h"
#include "database.h"
#include "enum_text.h"
#include "human_manager.h"
#include "random.h"
#include "team.h"

namespace {

// The commissioner right is held as a multiple of this number, so that a byte edited at random
// in a file rarely grants it. Zero is a multiple too, but counts as no right: a record that never
// had a code must not make its owner commissioner.
constexpr int32_t commissioner_divisor = 7919;
// Granted codes are divisor x 1..this; withdrawn ones lie strictly between two such multiples.
constexpr int32_t commissioner_multiples = 30000;

const TEAM* team_of(int32_t id) {
    return id != 0 && current_database ? current_database->get_team(id) : nullptr;
}

bool is_affiliate(const TEAM* team) {
    return team && team->parent_team_id != 0;
}

// The field manager of his own team may keep a general manager out of his line-ups: a strong
// or controlling manager refuses, by a lasting draw of his own seeds.
bool field_manager_refuses(const HUMAN_MANAGER& m, const TEAM& team) {
    const COACH* coach = current_database ? current_database->get_coach(team.manager) : nullptr;
    if (!coach) return false;
    if (coach->organization_id == m.organization_id && coach->organization_id != coach->team_id) return false;
    int32_t b = std::max(coach->reputation / 20, 1) + 1;
    if (coach->personality == 4) b += 2;
    if (coach->personality == 0) b -= 2;
    const int32_t t = coach->personality == 4 ? b - 3 : b - 5;
    const int32_t s = int32_t((int64_t(coach->random_seed_1) + coach->personal_seeds[9]) % 12);
    return t >= s;
}

bool may_manage_area(const HUMAN_MANAGER& m, int32_t for_team_id, int32_t area) {
    if (m.is_commissioner()) return true;
    if (m.team_id == 0 || for_team_id == 0 || m.team_control[area] != 0) return false;
    const TEAM* team = team_of(for_team_id);
    if (for_team_id == m.team_id && !m.has_manager_duties() && team && field_manager_refuses(m, *team))
        return false;
    return for_team_id == m.team_id || (team && team->parent_team_id == m.team_id);
}

} // namespace

bool HUMAN_MANAGER::has_manager_duties() const {
    if (is_affiliate(team_of(team_id))) return true;
    return job_role == 0 || job_role == 2;
}

bool HUMAN_MANAGER::has_gm_duties() const {
    if (is_affiliate(team_of(team_id))) return false;
    return job_role == 1 || job_role == 2;
}

const char* HUMAN_MANAGER::get_role_text(bool capitalised) const {
    return get_manager_role_text(job_role, has_gm_duties(), capitalised);
}

bool HUMAN_MANAGER::is_commissioner() const {
    return commissioner_code != 0 && commissioner_code % commissioner_divisor == 0;
}

void HUMAN_MANAGER::set_commissioner(bool on) {
    const int32_t multiple = random_1_to_n(commissioner_multiples) * commissioner_divisor;
    if (on) {
        commissioner_code = multiple;
        return;
    }
    commissioner_code = multiple + random_1_to_n(commissioner_divisor - 1);
    if (!current_database) return;
    const TEAM* named = nullptr;
    for (int32_t i = 0; i < current_database->teams.get_length(); ++i) {
        const auto* team = current_database->teams.get_as<TEAM>(i);
        if (team && team->human_id == id) named = team;
    }
    if (named) {
        team_id = named->team_id;
        league_id = named->league_id;
    }
}

void HUMAN_MANAGER::reset_team_control() {
    std::fill(std::begin(team_control), std::end(team_control), uint8_t(0));
    if (!has_manager_duties()) {
        team_control[CONTROL_LINEUPS] = team_control[CONTROL_MINOR_LINEUPS] =
            team_control[CONTROL_PITCHING_STAFF] = 2;
    } else if (!has_gm_duties()) {
        std::fill(std::begin(team_control), std::end(team_control), uint8_t(1));
        team_control[CONTROL_LINEUPS] = team_control[CONTROL_PITCHING_STAFF] = 0;
        team_control[CONTROL_MINOR_LINEUPS] = 2;
    }
}

bool HUMAN_MANAGER::can_control_team(int32_t for_team_id, bool ignore_commissioner) const {
    if (is_commissioner() && !ignore_commissioner) return true;
    if (team_id == 0 || for_team_id == 0) return false;
    if (for_team_id == team_id) return true;
    const TEAM* team = team_of(for_team_id);
    return team && team->parent_team_id == team_id;
}

bool HUMAN_MANAGER::may_manage_lineups(int32_t for_team_id) const {
    return may_manage_area(*this, for_team_id, CONTROL_LINEUPS);
}

bool HUMAN_MANAGER::may_manage_pitching_staff(int32_t for_team_id) const {
    return may_manage_area(*this, for_team_id, CONTROL_PITCHING_STAFF);
}

bool HUMAN_MANAGER::can_act_as_gm_for(int32_t for_team_id) const {
    if (is_commissioner()) return true;
    if (team_id == 0 || for_team_id == 0) return false;
    if (for_team_id == team_id) return true;
    const TEAM* team = team_of(for_team_id);
    return team && team->parent_team_id == team_id && has_gm_duties();
}

bool HUMAN_MANAGER::is_displaced_at(const TEAM* team) const {
    return team && team->team_id == team_id && team->human_id != id;
}
