// A coach's job values, his control of game strategy against his general manager, an owner's
// hold on the budgets, the coach list's style columns and the re-roll of his style.
#include <algorithm>

#include "coach.h"
#include "coach_generation.h"
#include "database.h"
#include "database_records.h"
#include "human_manager.h"
#include "number_text.h"
#include "random.h"
#include "team.h"
#include "world.h"

namespace {

// The organisation of the user's current manager: his team's parent, else his team; 0 without one.
int32_t current_manager_organization() {
    const DATABASE* db = game_database();
    const HUMAN_MANAGER* manager = db ? db->current_human_manager : nullptr;
    const TEAM* team = manager ? database_find_team(manager->team_id) : nullptr;
    if (!team) return 0;
    return team->parent_team_id > 0 ? team->parent_team_id : team->team_id;
}

bool online_league() {
    const WORLD* world = game_world();
    return world && world->online_league_mode;
}

// An owner's hold on a budget: always when interfering, by his seed when meddling.
bool owner_takes_budget(int32_t involvement, int32_t seed) {
    if (online_league()) return false;
    if (involvement == 4) return true;
    return involvement == 3 && seed % 3 == 1;
}

uint8_t coaching_value(int16_t& teaching, int16_t handling) {
    if (teaching < 0) {
        teaching = 0;
        return 0;
    }
    return uint8_t(round_to_int((handling + 3 * teaching) * 0.25));
}

} // namespace

void COACH::update_values() {
    const int32_t teaching = teach_fielding + teach_running + teach_hitting + teach_pitching + handle_players;
    manager_value = uint8_t(std::min(250, round_to_int(teaching / 7.5) + 10 * (reputation / 20) + 10));
    hitting_coach_value = coaching_value(teach_hitting, handle_players);
    pitching_coach_value = coaching_value(teach_pitching, handle_players);
    scout_value = uint8_t(
        round_to_int((3 * (scout_major + scout_amateur) + 2 * scout_minor + scout_international) / 9.0));
    doctor_value = uint8_t(round_to_int((heal_legs + heal_arms + heal_back + heal_other + heal_rest +
                                         prevent_legs + prevent_arms + prevent_back + prevent_other) /
                                        9.0));
}

int32_t COACH::get_strategy_control(int32_t category) const {
    const int32_t organisation = current_manager_organization();
    if (organisation != 0 && organization_id == organisation && organization_id != team_id) return 2;
    int32_t e = std::max(2, reputation / 20 + 1);
    int32_t a = 2, b = 5;
    if (personality == 4) {
        a = 1;
        b = 3;
        e += 2;
    } else if (personality == 0) {
        e -= 2;
    }
    int64_t seed = 0;
    if (category == 0)
        seed = random_seed_1;
    else if (category == 1)
        seed = random_seed_2;
    else if (category <= 8)
        seed = personal_seeds[category - 2];
    else if (category <= 10)
        seed = personal_seeds[7];
    else if (category == 11)
        seed = personal_seeds[8];
    else if (category <= 14)
        seed = personal_seeds[9];
    else if (category == 15)
        seed = int64_t(personal_seeds[9]) + random_seed_1;
    if (category < 0 || category > 15) return 2;
    // The remainder keeps the seed's sign, as the seeds of old records may be negative.
    const int64_t r = seed % (category == 15 ? 12 : 10);
    if (r <= e - b) return 0;
    if (r > e - a) return 2;
    return 1;
}

bool COACH::owner_controls_scouting_budget() const {
    return owner_takes_budget(owner_involvement, random_seed_1);
}

bool COACH::owner_controls_development_budget() const {
    return owner_takes_budget(owner_involvement, random_seed_2);
}

int32_t COACH::get_listed_personality() const {
    return management_style != 0 ? personality : -1;
}

int32_t COACH::get_listed_hitting_focus() const {
    return position == COACH_TYPE_HITTING_COACH || occupation == STAFF_ROLE_HITTING_COACH ? hitting_focus
                                                                                          : -1;
}

int32_t COACH::get_listed_pitching_focus() const {
    return position == COACH_TYPE_PITCHING_COACH || occupation == STAFF_ROLE_PITCHING_COACH ? pitching_focus
                                                                                            : -1;
}

int32_t COACH::get_listed_training_focus() const {
    return position == COACH_TYPE_TEAM_TRAINER || occupation == STAFF_ROLE_TEAM_TRAINER ? training_focus : -1;
}

void COACH::set_occupation_from_position() {
    switch (position) {
    case COACH_TYPE_MANAGER:
        occupation = STAFF_ROLE_MANAGER;
        break;
    case COACH_TYPE_BENCH_COACH:
        occupation = STAFF_ROLE_BENCH_COACH;
        break;
    case COACH_TYPE_GENERAL_MANAGER:
        occupation = STAFF_ROLE_GENERAL_MANAGER;
        break;
    case COACH_TYPE_PITCHING_COACH:
        occupation = STAFF_ROLE_PITCHING_COACH;
        break;
    case COACH_TYPE_HITTING_COACH:
        occupation = STAFF_ROLE_HITTING_COACH;
        break;
    case COACH_TYPE_SCOUT:
        occupation = STAFF_ROLE_SCOUTING_DIRECTOR;
        break;
    case COACH_TYPE_TEAM_TRAINER:
        occupation = STAFF_ROLE_TEAM_TRAINER;
        break;
    case COACH_TYPE_OWNER:
        occupation = STAFF_ROLE_TEAM_OWNER;
        break;
    default: // a scouting director keeps whatever job he holds
        break;
    }
}

void COACH::regenerate_style() {
    const PLAYER* former = former_player_id ? database_find_player(former_player_id) : nullptr;
    if (former)
        personality_from_player(*this, *former);
    else
        personality = int16_t(random_staff_personality());
    generate_focus(*this, former);
    const bool styled = position == COACH_TYPE_MANAGER || position == COACH_TYPE_BENCH_COACH ||
                        position == COACH_TYPE_PITCHING_COACH || position == COACH_TYPE_HITTING_COACH;
    management_style = int16_t(styled ? management_style_from_strategy(*this) : 0);
    teach_running = int16_t((teach_fielding + teach_pitching + teach_hitting) / 3);
    if (position != COACH_TYPE_TEAM_TRAINER) return;
    training_focus = int16_t(random_1_to_n(3));
    auto from_heal = [](int16_t& prevent, int16_t heal, int32_t change) { prevent = int16_t(heal + change); };
    if (training_focus == 3) {
        from_heal(prevent_arms, heal_arms, random_1_to_n(21) - 11);
        from_heal(prevent_back, heal_back, random_1_to_n(21) - 11);
        from_heal(prevent_legs, heal_legs, random_1_to_n(21) - 11);
        from_heal(prevent_other, heal_other, random_1_to_n(21) - 11);
        return;
    }
    const int32_t sign = training_focus == 1 ? 1 : -1;
    from_heal(prevent_arms, heal_arms, sign * random_1_to_n(20));
    from_heal(prevent_legs, heal_legs, sign * random_1_to_n(20));
    from_heal(prevent_back, heal_back, sign * random_1_to_n(20));
    from_heal(prevent_other, heal_other, sign * random_1_to_n(20));
}
