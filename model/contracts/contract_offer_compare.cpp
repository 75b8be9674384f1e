// A courted player's judgement of a new offer against the best one he holds: expected values
// weighed by role, league and team, protection of young and arbitration players against offers
// below their worth, and the value of seasons one offer has beyond the other.
#include <algorithm>
#include <cmath>

#include "database_records.h"
#include "league.h"
#include "number_text.h"
#include "player.h"
#include "player_contract.h"
#include "standin_player_services.h"
#include "team.h"
#include "world.h"

namespace {

int16_t strength_of(double ratio, double low, double mid) {
    if (ratio < low) return -3;
    if (ratio < mid) return -2;
    return -1;
}

int32_t league_of_team(int32_t team_id) {
    const TEAM* team = database_find_team(team_id);
    const LEAGUE* league = team ? database_contract_league(team->league_id) : nullptr;
    return league ? league->league_id : 0;
}

int32_t minimum_salary_of_team(int32_t team_id) {
    const LEAGUE* league_record = database_contract_league(league_of_team(team_id));
    if (!league_record) return 0;
    const LEAGUE& league = *league_record;
    return league.rules_minimum_salary;
}

} // namespace

int32_t PLAYER::compare_team_preference(int32_t team_a, int32_t team_b) const {
    int32_t q = (get_team_appeal(team_a, true) - get_team_appeal(team_b, true)) / 15;
    if (q > 0) q += 1;
    if (q < 0) q -= 1;
    return std::clamp(q, -5, 5);
}

void CONTRACT_OFFER::compare_with(const CONTRACT_OFFER* best, OFFER_JUDGEMENT& result) const {
    result = OFFER_JUDGEMENT();
    auto answer = [&result](int16_t response) { result.response = response; };
    if (!best) return answer(1);
    PLAYER* player = database_find_player(player_id);
    if (!player) return answer(2);

    // The judgement works on copies: the offers stay as they were made.
    CONTRACT_OFFER t = *this;
    const CONTRACT_OFFER& b = *best;
    if (t.is_major && t.years == 0) t.is_major = 0;

    if (t.extension_offer) {
        const int32_t stance = player->get_negotiation_stance(t.contract_team_id);
        if (t.is_major) {
            if (stance == 2 && t.years < 3) return answer(1);
            if (player->prefers_retirement() && !t.no_trade) return answer(7);
        } else if (player->contract.is_major) {
            return answer(3);
        } else {
            if (stance == 2) {
                if (t.years >= 3) {
                    result.years_hint = 2;
                    return answer(2);
                }
                return answer(1);
            }
            return answer(3);
        }
    }

    if (!t.extension_offer && !t.is_major && b.is_major && !player->international_amateur_free_agent &&
        player->get_negotiation_stance(t.contract_team_id) == 0)
        return answer(3);

    if (t.is_major || t.extension_offer || (t.guaranteed_flag && b.is_major)) {
        int64_t vt = t.get_expected_value(), vb = b.get_expected_value();
        const double yt = t.get_expected_years(), yb = b.get_expected_years();
        const int32_t t_league = league_of_team(t.contract_team_id);
        const int32_t b_league = league_of_team(b.contract_team_id);

        if (t.role != 0 || b.role != 0) {
            const int32_t judged = player->get_season_position(t_league);
            const int32_t level = player->get_ability_level();
            auto fit = [&](int32_t offered, int64_t& value) -> bool {
                if (offered == 0) return true;
                if ((offered == 1 && judged > 10) || (offered > 1 && judged <= 10)) return false;
                double g = 1.0;
                if (offered == judged || offered == 1 || (offered > 10 && judged == 12)) {
                    g = level >= 5 ? 1.0 : level == 4 ? 1.1 : level == 3 ? 1.25 : level == 2 ? 1.5 : 1.75;
                    if (judged == 12) g += 0.25;
                }
                value = round_to_int(double(value) * g);
                return true;
            };
            if (!fit(t.role, vt) || !fit(b.role, vb)) return answer(12);
        }

        if (t_league != b_league) {
            vt = round_to_int(double(vt) * player->get_league_preference(t_league));
            vb = round_to_int(double(vb) * player->get_league_preference(b_league));
        }
        int64_t pt = yt > 0 ? int64_t(double(vt) / yt) : 0;
        const int64_t pb = yb > 0 ? int64_t(double(vb) / yb) : 0;
        if (t.contract_team_id != b.contract_team_id) {
            const int32_t y = player->compare_team_preference(t.contract_team_id, b.contract_team_id);
            vt += round_to_int(double(y) * double(vt) / 100);
            pt += round_to_int(double(pt) / 100 * y);
        }

        int32_t level = player->get_ability_level();
        const int32_t potential = player->get_potential_level();
        const LEAGUE* league_record = database_contract_league(t_league);
        const bool has_league = league_record != nullptr;
        const LEAGUE& league = league_record ? *league_record : default_league();

        if (t.extension_offer && has_league && league.league_state > 2 && t.years == 1 &&
            league.is_arbitration_eligible(player->id)) {
            PLAYER_CONTRACT arbitration;
            league_compute_auto_contract(*player, t_league, arbitration);
            if (t.salary[0] > 0.95 * arbitration.salary[0]) return answer(1);
        }

        bool skip_protection = false;
        if (level < 3 && has_league &&
            player->values.overall_value >
                league.group_avg_overall[std::clamp<int32_t>(player->position, 0, 12)])
            level = 3;
        if (level <= 2 && potential <= 2) skip_protection = true;

        if (!skip_protection) {
            if (has_league && !league.is_free_agency_eligible_after(player->id, 0) &&
                (player->get_service_years(0) < league.rules_fa_minimum_years || player->age <= 25) &&
                t.years > 1 && t.years > b.years) {
                PLAYER_CONTRACT demand;
                demand.make_extension_demand(player_id, t_league, true, t.years);
                const int32_t average = demand.get_average_salary();
                if (average > 0 && 0.9 * average > double(pt)) {
                    if (b.years > 1)
                        result.strength = -2;
                    else
                        result.years_hint = 2;
                    return answer(2);
                }
            }
            if (level > 3 && t.years > b.years && b.years == 1) {
                int32_t s = 0, y = 1;
                player->compute_contract_demand(t_league, true, s, y);
                if (vt < int64_t(t.years - b.years) * s * 3 / 4 + vb) {
                    result.years_hint = 2;
                    return answer(2);
                }
            }
        }

        if (!t.extension_offer && has_league && league.league_state >= 1 && league.league_state <= 3 &&
            t.years > 1) {
            CONTRACT_OFFER demanded;
            player->build_contract_demand(t.contract_team_id, demanded);
            if (t.get_average_salary() < demanded.get_average_salary()) {
                result.years_hint = 2;
                return answer(2);
            }
        }

        const int32_t d = int32_t(t.years) - int32_t(b.years);
        int32_t n = t.years;
        if (d > 0 && pb <= pt) {
            PLAYER_CONTRACT c;
            c.make_signing_contract(player_id, league_of_team(b.contract_team_id), true, true,
                                    t.extension_offer);
            const double m = std::clamp(1.5 - (b.years + player->age - 25) / 15.0, 0.3, 1.5);
            vb += round_to_int(m * c.salary[0] * d);
        } else if (d < 0 && pb >= pt) {
            PLAYER_CONTRACT c;
            c.make_signing_contract(player_id, t_league, true, true, t.extension_offer);
            const double m = std::clamp(1.0 - (t.years + player->age - 25) / 15.0, 0.3, 1.5);
            vt += round_to_int(m * c.salary[0] * -d);
            n = b.years;
        }

        const bool richer = vt > vb;
        if (player->prefers_retirement()) {
            if (!b.no_trade) vb = round_to_int(0.85 * double(vb));
            if (!t.no_trade) vt = round_to_int(0.85 * double(vt));
        }
        if (vb < vt || (vb == vt && t.contract_team_id == b.contract_team_id)) return answer(1);
        result.response = richer ? 7 : 2;
        result.years_hint = int16_t(std::clamp(d, -3, 1));
        const double per_t = n > 0 ? double(vt) / n : 0;
        const double per_b = yb > 0 ? double(vb) / yb : 0;
        result.strength = per_b > 0 ? strength_of(per_t / per_b, 0.6, 0.85) : -1;
        return;
    }

    // Offers that do not count as major-league: compared by value, bonus and first salary.
    const int64_t vt = t.get_expected_value(), vb = b.get_expected_value();
    auto tie = [&]() {
        const int32_t mt = minimum_salary_of_team(t.contract_team_id);
        const int32_t mb = minimum_salary_of_team(b.contract_team_id);
        if (mt == mb) {
            if (t.contract_team_id == b.contract_team_id ||
                (int64_t(t.contract_team_id) + player->random_seed_1 + b.contract_team_id) % 2 != 0)
                return answer(1);
        } else if (mb < mt) {
            return answer(1);
        }
        if (player->get_negotiation_stance(t.contract_team_id) == 2) {
            result.strength = -1;
            return answer(2);
        }
        return answer(3);
    };
    if (!b.is_major) {
        if (vb < vt) return answer(1);
        if (vt < vb) {
            result.strength = strength_of(double(vt) / double(vb), 0.5, 0.8);
            return answer(2);
        }
        return tie();
    }
    if (!b.guaranteed_flag) {
        if (t.guaranteed_flag) return answer(1);
        if (b.signing_bonus < t.signing_bonus) return answer(1);
        if (b.signing_bonus > t.signing_bonus) {
            result.strength = strength_of(double(t.signing_bonus) / double(b.signing_bonus), 0.5, 0.8);
            return answer(2);
        }
        return tie();
    }
    if (!t.guaranteed_flag) return answer(vb < vt ? 1 : 3);
    if (b.salary[0] < t.salary[0]) return answer(1);
    if (b.salary[0] > t.salary[0]) {
        if (b.salary[0] <= 0) return tie();
        result.strength = strength_of(double(t.salary[0]) / double(b.salary[0]), 0.5, 0.8);
        return answer(2);
    }
    if (t.contract_team_id != b.contract_team_id && player->get_team_appeal(b.contract_team_id, true) >=
                                                        player->get_team_appeal(t.contract_team_id, true)) {
        result.strength = -1;
        return answer(2);
    }
    return answer(1);
}
