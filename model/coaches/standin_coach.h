#pragma once
// Stand-in for the coach record until the coaches subsystem exists: the preferences through
// which a coach judges players (signed, about -5..5; 0 neutral), and what the game database
// reads and repairs of a staff person (his job, contracts, owner goals). The coach operations
// the database calls answer with the plain defaults noted beside them until the coaches code
// replaces their bodies.
#include <cstdint>
#include <vector>

#include "person.h"
#include "qelm_string.h"

class ID_TRANSLATION;
class TEAM;

// Occupation and role codes the database relies on.
constexpr uint8_t COACH_OCCUPATION_OWNER = 13;
constexpr uint8_t COACH_ROLE_OWNER = 9;
constexpr int16_t OWNER_GOAL_PATIENCE_RESET = 200;

// A job a coach holds or has been offered: a team and the role there.
struct COACH_CONTRACT {
    int32_t team_id = 0;
    int32_t role = 0;
};

class COACH : public PERSON {
public:
    int32_t favor_speed_to_power = 0;
    int32_t favor_avg_to_obp = 0;
    int32_t favor_defense_to_offense = 0;
    int32_t favor_pitching_to_hitting = 0;
    int32_t favor_veterans_to_prospects = 0;

    QELM_STRING historical_id;
    uint8_t occupation = 0; // COACH_OCCUPATION_OWNER for an owner
    uint8_t role = 0;       // COACH_ROLE_OWNER; roles 1 and 2 take a style
    uint8_t style = 0;      // 0: none chosen yet
    // The four settings after favor_veterans_to_prospects; an owner's default to 5, 3, 3, 2.
    int16_t owner_settings[4] = {};
    int64_t contract_value = 0;
    std::vector<COACH_CONTRACT> contracts;
    std::vector<int32_t> owner_goals; // goal kinds of an owner
    int16_t goal_patience = 0;
    int32_t team_values[3] = {}; // cleared when he has no team
    uint8_t checked = 0;         // set by the consistency pass
    uint8_t reputation = 0;
    // 0 Personable, 1 Easygoing, 2 Normal, 3 Temperamental, 4 Controlling.
    int16_t personality = 0;
    // Lasting personal draws that keep his answers the same from one call to the next.
    int32_t random_seed_1 = 0;
    int32_t personal_seeds[10] = {};

    // What a world template carries of a coach beyond the person, in this stand-in's own stored
    // form, and the mark its loader sets on the coaches it added.
    int32_t organization_league_id = 0; // the league of his organisation; 0 none
    uint8_t ids_pending = 0;

    COACH() { person_type = PERSON_TYPE_COACH; }
    ~COACH() override = default;

    // What he asks of a team for a role. Default: 0 (no demand).
    int64_t compute_contract_demand(const TEAM& team, int32_t for_role) const;
    void clear_owner_goals();
    // Default: an owner without goals gets one goal (kind 1).
    void update_owner_goals(bool flag);
    // Default: the reputation stays.
    void update_reputation();
    // Default: the occupation takes the role's code.
    void set_occupation_from_role();
    // Default: a style 1..5 drawn with the program's random numbers.
    void choose_random_style();
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
    // Rewrites his team, league, place and contract ids through the translation.
    void translate_ids(const ID_TRANSLATION& translation);
};
