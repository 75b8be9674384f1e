// The contract a player asks for (salary and years), its adjustment by recent playing time,
// the extension demand through his control years and the contract he gets when he signs.
#include <algorithm>
#include <cmath>
#include <vector>

#include "database_records.h"
#include "league.h"
#include "number_text.h"
#include "player.h"
#include "player_contract.h"
#include "player_records.h"
#include "random.h"
#include "standin_player_services.h"
#include "team.h"
#include "world.h"

namespace {

// The game's leagues in id order, so that the search for the best offer does not depend on the
// order the world lists them in.
std::vector<const LEAGUE*> leagues_by_id() {
    std::vector<const LEAGUE*> leagues;
    for (const LEAGUE* league : records_of<LEAGUE>(database_leagues()))
        leagues.push_back(league);
    std::sort(leagues.begin(), leagues.end(),
              [](const LEAGUE* a, const LEAGUE* b) { return a->league_id < b->league_id; });
    return leagues;
}

constexpr int32_t ROLE_STARTER = 11;
constexpr int32_t ROLE_RELIEVER = 12;
constexpr int32_t ROLE_CLOSER = 13;

struct PITCHING_SUMS {
    int32_t g = 0, gs = 0, s = 0, ip = 0;
};

PITCHING_SUMS pitching_of_year(const PLAYER& player, int32_t year) {
    PITCHING_SUMS sums;
    for (int32_t i = 0; i < player.career_pitching.get_length(); ++i) {
        auto* line = static_cast<const BASIC_PITCHING_STATS*>(player.career_pitching.get(i));
        if (!line || line->year != year || line->split_id != 1) continue;
        sums.g += line->g;
        sums.gs += line->gs;
        sums.s += line->s;
        sums.ip += line->ip;
    }
    return sums;
}

// Batting games and plate appearances of the year's lines of split 0 or 1.
void batting_of_year(const PLAYER& player, int32_t year, int32_t& games, int32_t& pa) {
    games = pa = 0;
    for (int32_t i = 0; i < player.career_batting.get_length(); ++i) {
        auto* line = static_cast<const BASIC_BATTING_STATS*>(player.career_batting.get(i));
        if (!line || line->year != year || line->split_id > 1) continue;
        games += line->g;
        pa += line->pa;
    }
}

// The position 2..9 with the most fielding games of the year (the lowest on a tie), 0 for none.
int32_t most_fielded_position(const PLAYER& player, int32_t year) {
    int32_t games[10] = {};
    for (int32_t i = 0; i < player.career_fielding.get_length(); ++i) {
        auto* line = static_cast<const BASIC_FIELDING_STATS*>(player.career_fielding.get(i));
        if (!line || line->year != year || line->position < 2 || line->position > 9) continue;
        games[line->position] += line->g;
    }
    int32_t best = 0;
    for (int32_t p = 2; p <= 9; ++p)
        if (games[p] > 0 && (best == 0 || games[p] > games[best])) best = p;
    return best;
}

int32_t pitcher_role_from_games(const PITCHING_SUMS& sums) {
    if (sums.g > 0) {
        if (sums.gs > 0.5 * sums.g) return ROLE_STARTER;
        return double(sums.s) / sums.g > 0.3 ? ROLE_CLOSER : ROLE_RELIEVER;
    }
    return -1;
}

int32_t salary_at(const LEAGUE& league, int32_t index) {
    return league.rules_player_salary[std::clamp(index, 0, 7)];
}

int32_t count_window_awards(const PLAYER& player, int32_t league_id, int32_t from_year, int32_t kind) {
    int32_t count = 0;
    for (int32_t i = 0; i < player.awards.get_length(); ++i) {
        auto* award = static_cast<const PLAYER_AWARD*>(player.awards.get(i));
        if (award && award->league_id == league_id && award->award_id == kind && award->year >= from_year &&
            award->winner <= 1)
            ++count;
    }
    return count;
}

// Rounds down to a multiple of the unit (a unit below 1 leaves the amount).
int32_t round_down_to(int32_t amount, int32_t unit) {
    if (unit <= 1) return amount;
    return amount / unit * unit;
}

} // namespace

void PLAYER::compute_contract_demand(int32_t league_id, bool own_league_only, int32_t& salary_out,
                                     int32_t& years_out) {
    salary_out = 0;
    years_out = 1;
    const LEAGUE* home_record = database_contract_league(league_id != 0 ? league_id : this->league_id);
    if (!home_record) return;
    const LEAGUE& home = *home_record;
    const int32_t year = home.season_year;

    // The judged role.
    int32_t judged = 0;
    PITCHING_SUMS pitching = pitching_of_year(*this, year);
    if (pitching.g == 0) pitching = pitching_of_year(*this, year - 1);
    if (position == 1) {
        judged = pitcher_role_from_games(pitching);
        if (judged < 0) judged = get_pitcher_role_class(0, false) > 2 ? ROLE_STARTER : ROLE_RELIEVER;
    } else {
        judged = most_fielded_position(*this, year);
        if (judged == 0) judged = most_fielded_position(*this, year - 1);
        if (judged == 0) judged = position >= 2 && position <= 10 ? position : get_best_position(false);
        if (judged == 1 || judged == 0) judged = 3;
    }

    const uint8_t kept_position = position, kept_role = role;
    if (judged >= ROLE_STARTER) {
        position = 1;
        role = uint8_t(judged);
    } else {
        position = uint8_t(judged);
    }
    VALUE_BLOCK block;
    compute_ratings_summary(nullptr, &block, false, true);
    position = kept_position;
    role = kept_role;

    double r = block.overall_value;
    const double talent = block.talent_value;
    if (r < talent) {
        if (age < 22)
            r += (talent - r) * 2 / 3;
        else if (age < 25)
            r += (talent - r) / 2;
        else if (age < 27)
            r += (talent - r) / 6;
    }
    r = round_to_int(r);
    if (judged == ROLE_STARTER) {
        const int32_t role_class = get_pitcher_role_class(0, false);
        if (role_class < 4 && (pitching.gs < 0.5 * pitching.g || pitching.gs < 10))
            r -= round_to_int((4 - role_class) * 0.15 * r);
    }

    // Honours of the last two seasons.
    const int32_t window = home.contract_season_year - 2;
    double honours = 1.0;
    honours += 0.2 * (count_window_awards(*this, home.league_id, window, 4) +
                      count_window_awards(*this, home.league_id, window, 5));
    honours += 0.1 * count_window_awards(*this, home.league_id, window, 6);
    honours += 0.05 * count_window_awards(*this, home.league_id, window, 7);
    if (count_window_awards(*this, home.league_id, window, 9) > 0) honours += 0.05;
    const int32_t w = round_to_int(honours * r);

    double trend = (compute_season_performance(year, 0) + 0.5 * compute_season_performance(year - 1, 0) +
                    0.25 * compute_season_performance(year - 2, 0)) /
                   1.6;
    trend = trend < 0 ? trend / 100 : trend / 50;
    trend = std::clamp(trend, -0.7, 0.5);

    const int32_t home_class = get_league_grade(judged, w, home.league_id, false).tier;
    const bool is_pitcher = judged >= ROLE_STARTER;

    auto demand_in = [&](const LEAGUE& league) {
        int32_t c = get_league_grade(judged, w, league.league_id, false).tier;
        if (league.league_id != home.league_id && c >= home_class + 2) c -= 1;
        if (c >= 4 && trend < 0) c -= 1;
        if (judged == ROLE_RELIEVER && c >= 6) c -= 1;
        if (is_pitcher && c >= 3) c -= 1;
        c = std::clamp(c, 0, 7);
        const int32_t base = c < 1 ? league.rules_minimum_salary : salary_at(league, c - 1);
        int32_t target = 0;
        if (c < 7)
            target = salary_at(league, c + 1);
        else
            target = trend > 0 ? round_to_int(league.rules_player_salary[7] * (1 + 0.5 * trend))
                               : league.rules_player_salary[7];
        if (target < base) target = base;
        double salary =
            base + double(std::min<int32_t>(mlb_service_years, 25)) * round_to_int((target - base) / 20.0);
        if (salary > league.rules_player_salary[1])
            salary =
                league.rules_player_salary[1] + round_to_int(0.9 * (salary - league.rules_player_salary[1]));
        if (judged == ROLE_STARTER) salary *= 0.9;
        if (judged == ROLE_RELIEVER) salary *= 0.5;
        if (judged == ROLE_CLOSER) salary *= 0.75;
        int32_t amount =
            round_down_to(round_to_int(salary * league.currency_factor), league.salary_rounding_step);
        if (!is_eligible_for_league(league.league_id, year) &&
            !is_eligible_for_league(league.league_id, year - 1) && misc_value_6 == 0)
            amount /= 2;
        return std::max(amount, league.rules_minimum_salary);
    };

    int32_t demand = demand_in(home);
    if (!own_league_only) {
        for (const LEAGUE* other_record : leagues_by_id()) {
            const LEAGUE& other = *other_record;
            if (other.league_id == home.league_id || other.parent_league_id != 0 || other.deleted ||
                !other.signings_set_up)
                continue;
            if (!other.player_meets_origin_rules(id, 0, false, false) && misc_value_6 == 0) continue;
            const int32_t at = std::clamp(judged, 0, 12);
            if (round_to_int(0.8 * other.group_avg_overall[at]) >= values.overall_value) continue;
            demand = std::max(demand, demand_in(other));
        }
    }
    salary_out = demand;

    // Years.
    const int32_t a = age;
    const int32_t c = home_class;
    const int32_t service = mlb_service_years;
    const int32_t position_value = home.group_avg_overall[std::clamp(judged, 0, 12)];
    const bool big_award = count_window_awards(*this, home.league_id, window, 4) +
                               count_window_awards(*this, home.league_id, window, 5) >
                           0;
    const int32_t s1 = random_seed_1, s2 = random_seed_2;
    int32_t n = 1;
    int32_t next = 7;
    if (a <= 34 && c >= 5 && judged <= ROLE_STARTER && (free_agent || service >= 6)) {
        n = s1 % 4 + 4;
    } else if (!free_agent && service <= 2 && c >= 4 && talent > position_value) {
        n = 1;
        next = 8;
    } else if (!free_agent && service <= 4 && c >= 4 && talent > position_value) {
        n = home.rules_fa_minimum_years - service;
    } else if (a > 35 && c >= 4) {
        n = s2 % 2 + 2;
    } else if (a > 35 && c == 3) {
        n = 2;
        next = 8;
    } else if (a >= 32 && a <= 35 && c >= 4) {
        n = s2 % 2 + 3;
    } else if (a >= 32 && a <= 35 && c == 3) {
        n = 2;
        next = 8;
    } else if (judged <= ROLE_STARTER && c >= 3) {
        if (c >= 6)
            n = s2 % 3 + 4;
        else if (c == 5)
            n = s2 % 2 + 3;
        else if (c == 4)
            n = s2 % 3 + 2;
        else
            n = s2 % 2 + 2;
    } else if (c <= 1) {
        n = 1;
        next = 8;
    } else {
        n = s2 % 3 + 1;
    }
    if (next == 7) next = n >= 3 ? 9 : 8;
    if (next == 8 && a < 30 && c >= 3) n += 1;

    if (n <= 0) n = 2;
    if (big_award && a < 32 && c >= 6 && n < 6 && judged <= ROLE_STARTER) n = 6;

    int32_t go = 11;
    if (judged == ROLE_CLOSER) {
        if (a > 32 && c <= 3 && n > 2) {
            n = 2;
            go = 12;
        }
    } else if (judged == ROLE_RELIEVER) {
        if (a > 30 && c <= 4) n = 1;
        if (a > 32 && n > 2) {
            n = 2;
            go = 12;
        }
    } else if (n > 3 && a + n >= 38) {
        n = 2;
        go = 12;
    } else if (n > 3) {
        go = 12;
    }
    if (go == 11) {
        if (judged >= ROLE_RELIEVER && n > 3) n = 3;
        if (n >= 3 && a + n >= 40) {
            n = 2;
            go = 12;
        } else if (n >= 2) {
            go = 12;
        } else {
            go = 13;
        }
    }
    if (go == 12) {
        if (a + n >= 42)
            n = 1;
        else if (n > 1 && a >= 35 && c <= 3)
            n = 1;
    }
    if (a > 25 && c < 3) n = 1;
    if (n == 1 && home.league_state > 2 && !home.contract_renewal_done) n = 2;
    if (misc_value_6 > 0) n += 1;
    if (a <= 25 && values.ratings_value < round_to_int(0.9 * values.talent_value) && n > 3) n = 3;
    if (home.limit_age != 0 && a + n > home.limit_age) n = 1;
    if (n > home.contract_years_max) n = home.contract_years_max;
    years_out = n;
}

void PLAYER_CONTRACT::make_demanded_contract(int32_t demand_player_id, int32_t league_id,
                                             bool own_league_only) {
    int32_t keep_team = contract_team_id;
    *this = PLAYER_CONTRACT();
    contract_team_id = keep_team;
    player_id = demand_player_id;
    contract_league_id = league_id;
    years = 1;
    PLAYER* player = database_find_player(demand_player_id);
    const LEAGUE* league = database_contract_league(league_id);
    if (!player || !league) return;
    int32_t salary_demand = 0, years_demand = 1;
    player->compute_contract_demand(league->league_id, own_league_only, salary_demand, years_demand);
    years = uint8_t(std::clamp(years_demand, 1, 10));
    for (int32_t i = 0; i < years; ++i)
        salary[i] = salary_demand;
    current_year = 0;
}

double PLAYER_CONTRACT::apply_playing_time(int32_t demand_player_id, int32_t league_id) {
    PLAYER* player = database_find_player(demand_player_id);
    const LEAGUE* league_record = database_contract_league(league_id);
    if (!player || !league_record || years == 0) return 1.0;
    const LEAGUE& league = *league_record;
    if (!player->ever_played_in_league(league.league_id)) return 1.0;
    const int32_t avg = get_total_value() / years;
    const int32_t y = league.season_year;

    PITCHING_SUMS pitching = pitching_of_year(*player, y);
    if (pitching.g == 0) pitching = pitching_of_year(*player, y - 1);
    int32_t batting_games = 0, batting_pa = 0;
    batting_of_year(*player, y, batting_games, batting_pa);
    if (batting_games == 0) batting_of_year(*player, y - 1, batting_games, batting_pa);

    bool as_pitcher = player->position == 1;
    const int32_t pitches = player->count_pitches(false);
    if (as_pitcher && pitches < 2) as_pitcher = false;
    if (!as_pitcher && player->position != 1 && pitches >= 2 && player->fielding_experience[1] > 150 &&
        batting_games < pitching.g)
        as_pitcher = true;
    int32_t judged = 0;
    if (as_pitcher) {
        judged = pitcher_role_from_games(pitching);
        if (judged < 0) {
            if (player->get_pitcher_role_class(0, false) > 2)
                judged = ROLE_STARTER;
            else
                judged = player->role == ROLE_CLOSER ? ROLE_CLOSER : ROLE_RELIEVER;
        }
    }

    int32_t d = avg;
    if (judged == ROLE_STARTER) d = round_to_int(avg / 0.85);
    if (judged == ROLE_RELIEVER) d = round_to_int(avg / 0.45);
    if (judged == ROLE_CLOSER) d = round_to_int(avg / 0.65);
    if (d < league.rules_player_salary[3] && player->age < 32) return 1.0;

    const int32_t g = league.rules_schedule_games_per_team;
    const TEAM* team = player->team_id > 0 ? database_find_team(player->team_id) : nullptr;
    double expected = team ? team->record.g : g;
    const int32_t first_history = league.first_history_year != 0 ? league.first_history_year : y;
    int32_t k = 1;
    while (expected < 300 && k < 4 && first_history < y - k + 1) {
        expected += g;
        k += 1;
    }
    if (expected < 60) return 1.0;

    const int32_t z = league.league_state < 2 ? y - 1 : y;
    double p = 0;
    if (judged == 0) {
        int32_t pa = 0;
        for (int32_t season = z - k + 1; season <= z; ++season) {
            int32_t games = 0, season_pa = 0;
            batting_of_year(*player, season, games, season_pa);
            pa += season_pa;
        }
        p = pa / (3.1 * expected);
    } else {
        int32_t ip = 0;
        for (int32_t season = z - k + 1; season <= z; ++season)
            ip += pitching_of_year(*player, season).ip;
        if (judged == ROLE_STARTER)
            p = ip / (expected * (1.1 + 0.3 * (5 - league.rotation_size)));
        else
            p = std::min(1.0, ip / (0.35 * expected));
    }

    const int32_t minimum = league.rules_minimum_salary;
    auto scale = [&](double factor) {
        for (int32_t& amount : salary) {
            if (amount <= 0) continue;
            amount = round_to_int(factor * amount) / 5000 * 5000;
            if (amount < minimum) amount = minimum + round_to_int(minimum / 10.0);
        }
    };
    if (p < 1) {
        p = std::max(p, 0.25);
        scale(p);
        if (p < 0.8) {
            if (years > 2) years = 2;
            if (years > 1 && player->age > 34) years = 1;
        }
        if (p < 0.6 && years > 1) years = 1;
        for (int32_t i = years; i < 10; ++i)
            salary[i] = 0;
        return p;
    }
    if (p > 1.2) {
        double q = (p + 1) * 0.5;
        if (player->age < 30) q += (30 - player->age) / 20.0;
        scale(std::min(q, 1.25));
    }
    return 1.0;
}

void PLAYER_CONTRACT::make_extension_demand(int32_t demand_player_id, int32_t league_id, bool own_league_only,
                                            int32_t count) {
    PLAYER* player = database_find_player(demand_player_id);
    const LEAGUE* league_record = database_contract_league(league_id);
    const int32_t keep_team = contract_team_id;
    *this = PLAYER_CONTRACT();
    contract_team_id = keep_team;
    if (!player || !league_record || league_record->rules_fa_minimum_years == 0 ||
        league_record->reserve_clause_rules)
        return;
    const LEAGUE& league = *league_record;
    count = std::clamp(count, 0, 10);
    if (league.is_free_agency_eligible_after(player->id, 0)) {
        make_demanded_contract(demand_player_id, league.league_id, own_league_only);
        contract_team_id = keep_team;
        const int32_t last = years > 0 ? salary[years - 1] : 0;
        for (int32_t i = years; i < 10; ++i)
            salary[i] = i < count ? last : 0;
        return;
    }
    player_id = demand_player_id;
    contract_league_id = league.league_id;
    const int32_t e = player->get_service_years(0);
    const int32_t arbitration = league.rules_salary_arbitration_minimum_years != 0
                                    ? league.rules_salary_arbitration_minimum_years
                                    : league.rules_fa_minimum_years;
    const int32_t free_agency = league.rules_fa_minimum_years;
    int32_t n = std::max(arbitration - e, 0);
    if (n > 0) n -= 1;
    const int32_t m = free_agency - arbitration + 1;
    const int32_t l = std::min(free_agency - n - e, m);

    PLAYER_CONTRACT auto_contract;
    league_compute_auto_contract(*player, league.league_id, auto_contract);
    int32_t b0 = auto_contract.salary[0];
    b0 = std::max(b0, round_to_int(1.5 * league.rules_minimum_salary));
    b0 = std::max(b0, player->current_salary());

    int32_t demand = 0, demand_years = 1;
    player->compute_contract_demand(league.league_id, own_league_only, demand, demand_years);
    const double delta = double(player->personality_greed) - double(player->personality_loyalty);
    const int32_t lo = round_to_int((delta * 0.1 / 200 + 0.8) * b0);
    const double g = player->get_potential_level() >= 6 ? 0.75 : 0.5;
    const double share = m > 0 ? (m - l) * 0.25 / m + 0.5 + delta / 200 * 0.1 : g;
    int64_t s = int64_t(demand * std::max(g, share));
    if (int64_t(1.5 * lo) > s) s = int64_t(1.5 * lo);

    for (int32_t i = 0; i < count; ++i) {
        if (i < n)
            salary[i] = round_to_int(1.5 * league.rules_minimum_salary);
        else if (i < n + l && l > 0)
            salary[i] = round_up_to_amount_step(int32_t(lo + (s - lo) * (i - n) / l), false);
        else
            salary[i] = round_up_to_amount_step(round_to_int(1.1 * double(s)), false);
    }
    years = uint8_t(count);
}

void PLAYER_CONTRACT::make_signing_contract(int32_t demand_player_id, int32_t league_id, bool own_league_only,
                                            bool no_minimum, bool extension) {
    PLAYER* player = database_find_player(demand_player_id);
    const LEAGUE* league_record = database_contract_league(league_id);
    const int32_t keep_team = contract_team_id;
    *this = PLAYER_CONTRACT();
    contract_team_id = keep_team;
    if (!player || !league_record) return;
    const LEAGUE& league = *league_record;
    const int32_t lid = league.league_id;
    const int32_t level = player->get_ability_level();
    const int32_t potential = player->get_potential_level();

    if (league.is_pre_arbitration(player->id) && !no_minimum &&
        !(extension && league.is_early_arbitration_case(player->id, true))) {
        player_id = demand_player_id;
        contract_league_id = lid;
        years = 1;
        salary[0] = league.rules_minimum_salary +
                    round_to_int(player->mlb_service_years * 0.05 * league.rules_minimum_salary);
    } else {
        const int32_t last_season = player->contract.season_year + player->contract.years - 1;
        bool demanded = false;
        if (extension)
            demanded = league.is_free_agency_eligible_after(player->id, last_season);
        else
            demanded = !league.is_arbitration_eligible(player->id);
        if ((player->free_agent && league.draft_mode != 1) || player->misc_value_6 != 0) demanded = true;
        if (demanded) {
            make_demanded_contract(demand_player_id, lid, own_league_only);
            contract_team_id = keep_team;
            if (league.is_free_agency_eligible(player->id) ||
                league.is_free_agency_eligible_after(player->id, 0) || player->misc_value_6 > 0) {
                for (int32_t i = 0; i < years && i < 10; ++i)
                    salary[i] = round_up_to_amount_step(round_to_int(1.1 * salary[i]), false);
                if (player->prefers_retirement()) no_trade = 1;
            }
        } else {
            league_compute_auto_contract(*player, lid, *this);
            contract_team_id = keep_team;
        }
    }

    const int32_t judged_position = player->position == 1 ? player->role : player->position;
    const bool strong =
        level >= 6 || potential >= 6 || (level >= 4 && player->get_current_season_performance() >= 0);
    if (extension && judged_position < 12 && !league.is_free_agency_eligible_after(player->id, 0) && strong &&
        player->random_seed_3 % 37 > 4 && !league.reserve_clause_rules &&
        league.rules_salary_arbitration_minimum_years > 0) {
        const int32_t u = league.rules_fa_minimum_years - player->get_service_years(0) + 1;
        int32_t s = 0, y = 1;
        player->compute_contract_demand(lid, true, s, y);
        if (potential >= 3 && s >= league.rules_player_salary[std::clamp(potential - 2, 0, 7)]) {
            int32_t v = 0;
            if (u <= 1) {
                v = y + 1;
            } else {
                v = u + (level >= 7) + (potential >= 7) + (level + potential >= 12) +
                    player->count_awards(lid, 5, 0) + player->count_awards(lid, 4, 0) +
                    player->random_seed_3 % 3;
            }
            v = std::max({v, 3, u + 1});
            v = std::min({v, league.contract_years_max, potential});
            make_extension_demand(demand_player_id, lid, true, v);
            contract_team_id = keep_team;
        }
    }

    if (league.reserve_clause_rules) {
        const int32_t rating = player->get_rating_vs_league(lid, 1, 0);
        switch (league.guaranteed_contracts_given) {
        case 0:
            bonus_only = 1;
            break;
        case 1:
            bonus_only = rating <= 70 ? 1 : 0;
            break;
        default:
            if (player->mlb_service_years < 3)
                bonus_only = 1;
            else
                bonus_only = int32_t(-3.0 * qelm_rand() / 32767) == 0 ? 0 : 1;
            break;
        }
        if (years > 1) {
            bool one = false;
            switch (league.multi_year_contracts_given) {
            case 0:
                one = true;
                break;
            case 1:
                one = rating < 70;
                break;
            default:
                one = player->mlb_service_years < 3 || random_1_to_n(4) != 1;
                break;
            }
            years = one ? 1 : std::min<uint8_t>(years, 3);
        }
    }

    if (player->position == 1 && years > 7) years = 7;
    if (years > league.contract_years_max) years = uint8_t(std::max(league.contract_years_max, 0));
    if (years > 10) years = 10;
    for (int32_t i = 0; i < 10; ++i) {
        if (i >= years)
            salary[i] = 0;
        else if (salary[i] < league.rules_minimum_salary)
            salary[i] = league.rules_minimum_salary;
    }
}
