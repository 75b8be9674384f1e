#pragma once
// The terms of a player's contract (salaries, bonus, options, incentives) and a contract that a
// team offers a player, with the values teams and players weigh them by.
#include <cstdint>

#include "calendar_date.h"
#include "data_device.h"

constexpr int32_t CURRENT_CONTRACT_VERSION = 5;
// The contract record version the reader works to; set from the world file's table of versions. Defined with
// the other versions in data_versions.cpp.
extern int32_t contract_data_version;

enum CONTRACT_OPTION_KIND : uint8_t {
    OPTION_NONE = 0,
    OPTION_PLAYER = 1,
    OPTION_TEAM = 2,
    OPTION_VESTING = 3
};

class PLAYER_CONTRACT : public DATA_DEVICE_CLIENT {
public:
    uint8_t is_major = 1;
    uint8_t no_trade = 0;
    uint8_t guaranteed_flag = 0;
    uint8_t bonus_only = 0;
    uint8_t option_marks[2] = {}; // [0] next-to-last season, [1] last season
    uint8_t option_kind[2] = {};
    uint8_t vesting_type[2] = {};
    uint16_t vesting_amount[2] = {};
    int32_t option_buyout[2] = {}; // next_last_year_option_buyout, last_year_option_buyout
    uint8_t role = 0;
    int32_t signing_bonus = 0;
    int32_t contract_team_id = 0;
    int32_t player_id = 0;
    int32_t contract_league_id = 0;
    int32_t season_year = 0;
    int32_t salary[10] = {};
    uint8_t years = 0;
    uint8_t current_year = 0;
    uint16_t minimum_pa = 0;
    int32_t minimum_pa_bonus = 0;
    uint16_t minimum_ip = 0;
    int32_t minimum_ip_bonus = 0;
    int32_t mvp_bonus = 0;
    int32_t cyyoung_bonus = 0;
    int32_t allstar_bonus = 0;

    int32_t get_total_value() const;
    int32_t get_guaranteed_value(bool discounted) const;
    int32_t get_maximum_value() const;
    // Every term cleared except the team and the player; a major-league contract.
    void reset_terms();
    // One major-league season at the league's minimum salary.
    void make_minimum_contract(int32_t league_id);

    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
};

class CONTRACT_OFFER : public PLAYER_CONTRACT {
public:
    uint8_t offer_mark_a = 0, offer_mark_b = 0, offer_mark_c = 0;
    uint16_t offer_value_a = 0, offer_value_b = 0, offer_value_c = 0, offer_value_d = 0;
    CALENDAR_DATE date;
    uint8_t is_extension = 0;
    int32_t id = 0;
    uint8_t offer_mark_d = 0;

    // A new offer of the team to the player, dated today, in the team's (parent) league.
    void init_offer(int32_t offer_player_id, int32_t team_id, bool extension, bool one_year_minimum);

    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
};
