#include "player_contract.h"

#include <cmath>

#include "database_records.h"
#include "league.h"
#include "number_text.h"
#include "player.h"
#include "team.h"
#include "world.h"

int32_t PLAYER_CONTRACT::get_total_value() const {
    int64_t total = signing_bonus;
    for (int32_t i = 0; i < years && i < 10; ++i)
        total += salary[i];
    return int32_t(total);
}

int32_t PLAYER_CONTRACT::get_guaranteed_value(bool discounted) const {
    int32_t value = signing_bonus;
    if (bonus_only || !is_major || years == 0) return value;
    for (int32_t i = 0; i < years && i < 10; ++i) {
        double factor = discounted ? 1.0 - 0.03 * i : 1.0;
        int32_t option_index = i == years - 2 ? 0 : (i == years - 1 ? 1 : -1);
        if (option_index >= 0 && option_kind[option_index] != OPTION_NONE)
            value += int32_t(value + option_buyout[option_index] * factor) - value;
        else
            value += round_to_int(salary[i] * factor);
    }
    return value;
}

int32_t PLAYER_CONTRACT::get_maximum_value() const {
    int64_t incentives =
        int64_t(allstar_bonus) + cyyoung_bonus + mvp_bonus + minimum_ip_bonus + minimum_pa_bonus;
    return int32_t(get_total_value() + int64_t(years) * incentives);
}

void PLAYER_CONTRACT::reset_terms() {
    int32_t keep_team = contract_team_id;
    int32_t keep_player = player_id;
    *this = PLAYER_CONTRACT();
    contract_team_id = keep_team;
    player_id = keep_player;
}

bool PLAYER_CONTRACT::get_from_data_device(DATA_DEVICE& device) {
    uint8_t dropped8 = 0;
    if (!device.read_byte(is_major) || !device.read_byte(no_trade) || !device.read_byte(dropped8) ||
        !device.read_byte(dropped8) || !device.read_int(contract_team_id) || !device.read_int(player_id) ||
        !device.read_int(contract_league_id))
        return false;
    for (int32_t& amount : salary)
        if (!device.read_int(amount)) return false;
    if (!device.read_byte(years) || !device.read_byte(current_year)) return false;
    if (years > 10) {
        // A damaged year count is taken from the salaries.
        for (int32_t i = 0; i < 10; ++i)
            if (salary[i] == 0) {
                years = uint8_t(i);
                break;
            }
        if (years > 10) years = 10;
        if (years < 1) years = 1;
    }
    if (!device.read_int(season_year) || !device.read_ushort(minimum_pa) ||
        !device.read_int(minimum_pa_bonus) || !device.read_ushort(minimum_ip) ||
        !device.read_int(minimum_ip_bonus) || !device.read_int(mvp_bonus) ||
        !device.read_int(cyyoung_bonus) || !device.read_byte(guaranteed_flag) ||
        !device.read_byte(bonus_only))
        return false;
    for (int32_t i = 0; i < 2; ++i)
        if (!device.read_byte(option_marks[i]) || !device.read_byte(option_kind[i]) ||
            !device.read_byte(vesting_type[i]) || !device.read_ushort(vesting_amount[i]) ||
            !device.read_int(option_buyout[i]))
            return false;
    if (!device.read_byte(role)) return false;
    if (contract_data_version >= 5 && !device.read_int(signing_bonus)) return false;
    int32_t dropped32 = 0;
    if (!device.read_int(dropped32)) return false;
    allstar_bonus = 0;
    return true;
}

bool PLAYER_CONTRACT::put_to_data_device(DATA_DEVICE& device) {
    if (!device.write_byte(is_major) || !device.write_byte(no_trade) || !device.write_byte(0) ||
        !device.write_byte(0) || !device.write_int(contract_team_id) || !device.write_int(player_id) ||
        !device.write_int(contract_league_id))
        return false;
    for (int32_t amount : salary)
        if (!device.write_int(amount)) return false;
    if (!device.write_byte(years) || !device.write_byte(current_year) || !device.write_int(season_year) ||
        !device.write_ushort(minimum_pa) || !device.write_int(minimum_pa_bonus) ||
        !device.write_ushort(minimum_ip) || !device.write_int(minimum_ip_bonus) ||
        !device.write_int(mvp_bonus) || !device.write_int(cyyoung_bonus) ||
        !device.write_byte(guaranteed_flag) || !device.write_byte(bonus_only))
        return false;
    for (int32_t i = 0; i < 2; ++i)
        if (!device.write_byte(option_marks[i]) || !device.write_byte(option_kind[i]) ||
            !device.write_byte(vesting_type[i]) || !device.write_ushort(vesting_amount[i]) ||
            !device.write_int(option_buyout[i]))
            return false;
    return device.write_byte(role) && device.write_int(signing_bonus) && device.write_int(0);
}

bool CONTRACT_OFFER::get_from_data_device(DATA_DEVICE& device) {
    if (!PLAYER_CONTRACT::get_from_data_device(device) || !device.read_int(id) ||
        !device.read_byte(deleted) || !device.read_byte(extension_offer) || !device.read_byte(answered) ||
        !device.read_byte(active) || !device.read_ushort(status) || !device.read_short(offer_round) ||
        !device.read_short(reply_detail_b) || !device.read_short(reply_detail_a) ||
        !date.get_from_data_device(device))
        return false;
    return contract_data_version < 4 || device.read_byte(tentative);
}

bool CONTRACT_OFFER::put_to_data_device(DATA_DEVICE& device) {
    return PLAYER_CONTRACT::put_to_data_device(device) && device.write_int(id) &&
           device.write_byte(deleted) && device.write_byte(extension_offer) && device.write_byte(answered) &&
           device.write_byte(active) && device.write_ushort(status) && device.write_short(offer_round) &&
           device.write_short(reply_detail_b) && device.write_short(reply_detail_a) &&
           date.put_to_data_device(device) && device.write_byte(tentative);
}

namespace {

// The league whose rules a team's contracts follow: its own, or its parent league; null when the
// team or its league is missing.
const LEAGUE* contract_league_of_team(int32_t team_id) {
    const TEAM* team = database_find_team(team_id);
    return team ? database_contract_league(team->league_id) : nullptr;
}

} // namespace

void PLAYER_CONTRACT::make_minimum_contract(int32_t league_id) {
    const LEAGUE* league = database_find_league(league_id);
    is_major = 1;
    years = 1;
    contract_league_id = league_id;
    salary[0] = league ? league->rules_minimum_salary : 0;
}

void CONTRACT_OFFER::init_offer(int32_t offer_player_id, int32_t team_id, bool extension,
                                bool one_year_minimum) {
    player_id = offer_player_id;
    contract_team_id = team_id;
    extension_offer = extension ? 1 : 0;
    date = world_current_date();
    const LEAGUE* league_record = contract_league_of_team(team_id);
    const bool has_league = league_record != nullptr;
    const LEAGUE& league = has_league ? *league_record : default_league();
    if (one_year_minimum) {
        years = 1;
        salary[0] = has_league ? league.rules_minimum_salary : 0;
    }
    contract_league_id = has_league ? league.league_id : 0;
    if (!has_league) return;
    if (extension) {
        PLAYER* player = database_find_player(offer_player_id);
        int32_t left = player ? player->contract.years - player->contract.current_year : 0;
        season_year = league.contract_season_year + left;
    } else {
        season_year = league.season_year + (league.league_state == 4 ? 1 : 0);
    }
}
