#pragma once
// Stand-in for the player statistics accessors that the player values and season queries call
// (best position, position ratings, pitcher role class, projected role, main position of a
// year). Each answer comes from a settable hook; without one a plain default rule answers, so
// the values can run before the accessors exist.
#include <cstdint>

class PLAYER;

struct PLAYER_SERVICE_HOOKS {
    int32_t (*best_position)(const PLAYER& player, int32_t which) = nullptr;
    int32_t (*position_rating)(const PLAYER& player, int32_t position, int32_t flag, int32_t flag2) = nullptr;
    int32_t (*scouted_position_rating)(const PLAYER& player, int32_t position, int32_t flag) = nullptr;
    int32_t (*pitcher_role_class)(const PLAYER& player, bool potential) = nullptr;
    int32_t (*projected_role)(const PLAYER& player, int32_t league_id) = nullptr;
    int32_t (*main_position_of_year)(const PLAYER& player, int32_t year) = nullptr;
};

PLAYER_SERVICE_HOOKS& player_service_hooks();
void standin_reset_player_service_hooks();

class PLAYER_CONTRACT;
class CONTRACT_OFFER;

// What contract talks ask of the player accessors and of the league's contract rules (service
// time thresholds, the arbitration contract). Each answer comes from a settable hook; without
// one a plain rule from the player's own fields and the league's thresholds answers.
struct CONTRACT_SERVICE_HOOKS {
    int32_t (*ability_level)(const PLAYER& player) = nullptr;
    int32_t (*potential_level)(const PLAYER& player) = nullptr;
    int32_t (*service_years)(const PLAYER& player, int32_t year) = nullptr;
    bool (*is_loyal_veteran)(const PLAYER& player) = nullptr;
    int32_t (*negotiation_stance)(const PLAYER& player, int32_t team_id) = nullptr;
    double (*league_preference)(const PLAYER& player, int32_t league_id) = nullptr;
    int32_t (*team_preference)(const PLAYER& player, int32_t team_id) = nullptr;
    int32_t (*rating_vs_league)(const PLAYER& player, int32_t league_id, int32_t a, int32_t b) = nullptr;
    // The league's ability class 0..7 of a player value for a role.
    int32_t (*ability_class)(const PLAYER& player, int32_t league_id, int32_t value, int32_t role) = nullptr;
    // Whether the player may play in the league in that season.
    bool (*eligible_for_league)(const PLAYER& player, int32_t league_id, int32_t year) = nullptr;
    bool (*league_lets_player_sign)(const PLAYER& player, int32_t league_id) = nullptr;
    void (*build_contract_demand)(PLAYER& player, int32_t team_id, CONTRACT_OFFER& out) = nullptr;
    // The league's contract status of the player.
    bool (*is_free_agency_eligible_after)(const PLAYER& player, int32_t league_id, int32_t year) = nullptr;
    bool (*is_free_agency_eligible)(const PLAYER& player, int32_t league_id) = nullptr;
    bool (*is_arbitration_eligible)(const PLAYER& player, int32_t league_id) = nullptr;
    bool (*is_pre_arbitration)(const PLAYER& player, int32_t league_id) = nullptr;
    bool (*is_early_arbitration_case)(const PLAYER& player, int32_t league_id, int32_t flag) = nullptr;
    void (*compute_auto_contract)(const PLAYER& player, int32_t league_id, PLAYER_CONTRACT& out) = nullptr;
};

CONTRACT_SERVICE_HOOKS& contract_service_hooks();

bool league_lets_player_sign(const PLAYER& player, int32_t league_id);
// The league's contract status of a player (league replaced by its parent league by the caller).
bool league_is_free_agency_eligible_after(const PLAYER& player, int32_t league_id, int32_t year);
bool league_is_free_agency_eligible(const PLAYER& player, int32_t league_id);
bool league_is_arbitration_eligible(const PLAYER& player, int32_t league_id);
bool league_is_pre_arbitration(const PLAYER& player, int32_t league_id);
bool league_is_early_arbitration_case(const PLAYER& player, int32_t league_id, int32_t flag);
// The league's one-year arbitration contract for the player.
void league_compute_auto_contract(const PLAYER& player, int32_t league_id, PLAYER_CONTRACT& out);

// The player's expectation code (1..9, from salary, service and role) until the player's
// contract code sets it; without a hook the code stays as it is.
extern void (*player_expectation_hook)(PLAYER& player);
void player_update_expectation(PLAYER& player);
