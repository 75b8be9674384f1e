// What a player costs a club in money: the signing bonus an international amateur asks and the
// yearly cost above the league minimum over his next three seasons.
#include <algorithm>

#include "contract_team.h"
#include "database.h"
#include "database_records.h"
#include "league.h"
#include "number_text.h"
#include "player.h"
#include "player_contract.h"
#include "team.h"
#include "world.h"

namespace {

// The low and high bonus an amateur of a potential asks, as shares of the league's bonus base.
struct AMATEUR_BONUS_BAND {
    int32_t potential_from;
    double low, high;
};

constexpr AMATEUR_BONUS_BAND amateur_bonus_bands[] = {
    {80, 1.25, 2.5}, {78, 1.25, 1.75}, {75, 0.75, 1.5},        {70, 0.5, 1.0},  {65, 0.3, 0.75},
    {60, 0.25, 0.4}, {55, 0.2, 0.3},   {50, 0.15, 0.25},       {45, 0.12, 0.2}, {40, 0.08, 0.15},
    {35, 0.04, 0.1}, {30, 0.02, 0.05}, {INT32_MIN, 0.01, 0.03}};

// What arbitration is expected to pay in a service year between the two thresholds: a share of
// the standard contract that grows toward free agency, smaller for the dearest players.
int32_t arbitration_estimate(const LEAGUE& league, int32_t service_years, int32_t standard_average) {
    const int32_t u = std::max(standard_average, 2 * league.rules_minimum_salary);
    const int32_t* scale = league.rules_player_salary;
    const double s = u > scale[7]   ? 0.7
                     : u > scale[6] ? 0.75
                     : u > scale[5] ? 0.8
                     : u > scale[4] ? 0.9
                                    : 0.95;
    const int32_t arbitration = league.rules_salary_arbitration_minimum_years;
    const int32_t span = std::max(league.rules_fa_minimum_years - arbitration, 1);
    return round_to_int(s * (0.4 * (service_years - arbitration + 1) / span + 0.5) * u);
}

} // namespace

int32_t amateur_bonus_for_potential(int32_t potential, int32_t base, int32_t greed, int32_t seed,
                                    bool for_evaluation) {
    const AMATEUR_BONUS_BAND* band = amateur_bonus_bands;
    while (potential < band->potential_from)
        ++band;
    const int32_t low = round_up_to_amount_step(round_to_int(band->low * base), false);
    const int32_t high = round_up_to_amount_step(round_to_int(band->high * base), false);
    const int32_t asked = low + round_to_int((high - low) / 200.0 * greed);
    if (!for_evaluation) return round_up_to_amount_step(asked, false);
    // A club judging him expects to pay less than he first asks.
    return round_up_to_amount_step(round_to_int(asked / (1.5 + (seed % 200) / 400.0)), false);
}

int32_t PLAYER::get_amateur_bonus_demand(bool for_evaluation) const {
    DATABASE* database = game_database();
    LEAGUE* main = database ? database->get_main_league() : nullptr;
    if (!main) return 0;
    const int32_t salary2 = main->rules_player_salary[2];
    int32_t base = main->international_fa_signing_cap > 0 ? main->international_fa_signing_cap : 2 * salary2;
    base = std::min(base, 4 * salary2);
    return amateur_bonus_for_potential(get_true_potential_vs_league(main->league_id), base, personality_greed,
                                       random_seed_2, for_evaluation);
}

int32_t PLAYER::get_three_year_cost(int32_t for_team_id) const {
    const TEAM* team = team_or_main_league_first(for_team_id);
    const LEAGUE* league = team ? database_contract_league(team->league_id) : nullptr;
    if (!league || !contract.is_major || contract.years == 0) return 0;
    const int32_t minimum = league->rules_minimum_salary;
    PLAYER_CONTRACT standard;
    bool standard_made = false;
    const PLAYER_CONTRACT& extension = contract_extension();
    int32_t next_extension_year = 0;
    int32_t amounts[3] = {};
    for (int32_t i = 0; i < 3; ++i) {
        const int32_t n = mlb_service_years + i;
        const int32_t year = contract.current_year + i;
        int32_t amount = 0;
        if (year < contract.years && year < 10 && contract.salary[year] >= 1) {
            amount = contract.salary[year];
        } else {
            while (next_extension_year < 10 && extension.salary[next_extension_year] <= 0)
                ++next_extension_year;
            if (next_extension_year < 10) {
                amount = extension.salary[next_extension_year++];
            } else if (n < league->rules_salary_arbitration_minimum_years &&
                       n < league->rules_fa_minimum_years) {
                amount = minimum;
            } else {
                if (!standard_made) standard.make_demanded_contract(id, league->league_id, false);
                standard_made = true;
                const int32_t average = standard.get_average_salary();
                amount =
                    n >= league->rules_fa_minimum_years ? average : arbitration_estimate(*league, n, average);
            }
        }
        amounts[i] = amount >= minimum ? amount - minimum : amount;
    }
    const double played = ratio_or_zero(team->record.g, league->rules_schedule_games_per_team);
    return round_to_int((amounts[0] - round_to_int(amounts[0] * played) + amounts[1] + amounts[2] +
                         round_to_int(amounts[2] * played)) /
                        3.0);
}
