#pragma once
// The terms of a player's contract (salaries, bonus, options, incentives) and a contract that a
// team offers a player, with the values teams and players weigh them by.
#include <cstdint>

#include "calendar_date.h"
#include "data_device.h"

class SQL_TABLE;
class ID_TRANSLATION;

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
    // The worth of the contract to the player: options weighed by their chances, incentives by
    // his level, capped against the guaranteed value.
    int32_t get_expected_value() const;
    // `years` plus the chance of each option season being played.
    double get_expected_years() const;
    // Total value over the seasons, rounded; 0 for a contract of no seasons.
    int32_t get_average_salary() const;
    // Every term cleared except the team and the player; a major-league contract.
    void reset_terms();
    // One major-league season at the league's minimum salary.
    void make_minimum_contract(int32_t league_id);

    // The demanded salary in every demanded season.
    void make_demanded_contract(int32_t demand_player_id, int32_t league_id, bool own_league_only);
    // Lowers a demanded contract by the player's recent playing time; the playing factor when
    // it did, else 1.0.
    double apply_playing_time(int32_t demand_player_id, int32_t league_id);
    // A demand of `count` seasons running through the player's remaining control years.
    void make_extension_demand(int32_t demand_player_id, int32_t league_id, bool own_league_only,
                               int32_t count);
    // The contract the player gets when he signs: minimum, demand, arbitration or extension.
    void make_signing_contract(int32_t demand_player_id, int32_t league_id, bool own_league_only,
                               bool no_minimum, bool extension);

    // The player, team and league ids through the translation.
    void translate_ids(const ID_TRANSLATION& translation);

    // The columns of the player table's row; money scaled by the world's exchange rate.
    bool sqldb_copy_values_into_table_object(SQL_TABLE* table) const;

    // Every term alike.
    bool operator==(const PLAYER_CONTRACT&) const = default;

    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
};

// A player's answer to an offer against his best one so far.
struct OFFER_JUDGEMENT {
    // 1 better, 2 not enough, 3 refused, 7 richer but refused for loyalty, 12 role does not fit.
    int16_t response = 0;
    int16_t strength = 0;   // -3 .. -1: how far short
    int16_t years_hint = 0; // -3 .. 2
};

class CONTRACT_OFFER : public PLAYER_CONTRACT {
public:
    // The offer's own fields, in stored order: its id in the database's list (`offer_id`; the
    // player's best_contract_offer_id names one), void, extending a running contract, answered,
    // standing (clear while it is prepared), the reply code, how many times the team offered,
    // the answer's two detail values, its day and time (`offer_date`), and whether it was made
    // only to hear the answer.
    int32_t id = 0;
    uint8_t deleted = 0, extension_offer = 0, answered = 0, active = 0;
    uint16_t status = 0;
    int16_t offer_round = 0, reply_detail_b = 0, reply_detail_a = 0;
    CALENDAR_DATE date;
    uint8_t tentative = 0;

    // A new offer of the team to the player, dated today, in the team's (parent) league.
    void init_offer(int32_t offer_player_id, int32_t team_id, bool extension, bool one_year_minimum);
    // The player's judgement of this offer against his best offer so far (null: none).
    void compare_with(const CONTRACT_OFFER* best, OFFER_JUDGEMENT& result) const;

    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
};
