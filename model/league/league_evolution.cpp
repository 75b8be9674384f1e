// The automatic evolution of a league from season to season: each allowed kind of change may
// happen, spaced by the years since it last did and by its odds, at the start of the offseason
// or at the new season. An expansion, a relocation or a new nickname ends the year's changes.
#include <algorithm>
#include <cmath>

#include "database.h"
#include "league.h"
#include "random.h"
#include "standin_league_event_mail.h"
#include "standin_storylines.h"
#include "standin_team_moves.h"
#include "standings_order.h"
#include "team.h"
#include "world.h"

namespace {

enum EVOLUTION_KIND : int32_t {
    KIND_EXPANSION = 0,
    KIND_RELOCATION = 1,
    KIND_NICKNAME = 2,
    KIND_SCHEDULE_LENGTH = 3,
    KIND_ACTIVE_ROSTER = 4,
    KIND_SECONDARY_ROSTER = 6,
    KIND_DISABLED_LIST = 7,
    KIND_DESIGNATED_HITTER = 8,
    KIND_FREE_AGENCY_SERVICE = 13,
    KIND_MORE_OFFENSE = 15,
    KIND_MORE_PITCHING = 16,
};

// The state a kind's change belongs to; -1 for indices without a rule.
int32_t state_of(int32_t kind) {
    switch (kind) {
    case KIND_RELOCATION:
    case KIND_NICKNAME:
    case KIND_FREE_AGENCY_SERVICE:
    case KIND_MORE_PITCHING:
        return LEAGUE_STATE_PRESEASON;
    case KIND_EXPANSION:
    case KIND_SCHEDULE_LENGTH:
    case KIND_ACTIVE_ROSTER:
    case KIND_SECONDARY_ROSTER:
    case KIND_DISABLED_LIST:
    case KIND_DESIGNATED_HITTER:
    case KIND_MORE_OFFENSE:
        return LEAGUE_STATE_OFFSEASON;
    default:
        return -1;
    }
}

bool odds_one_in(int32_t n) {
    return random_1_to_n(n) == 1;
}

int32_t fan_interest(const TEAM& team) {
    return std::clamp(team.finances.fan_interest + team.finances.fan_modifier, 1, 100);
}

// A weak club at random: a poor record, a small market and few fans; null when none is.
TEAM* pick_weak_club(const LEAGUE& league, double below_pct, int32_t below_interest) {
    PTRARRAY all;
    league.get_teams(all, true);
    TEAM_LIST candidates;
    for (TEAM* team : team_list_of(all))
        if (team->record.pct < below_pct && team->finances.market <= 5 &&
            fan_interest(*team) < below_interest)
            candidates.push_back(team);
    if (candidates.empty()) return nullptr;
    return candidates[size_t(random_1_to_n(int32_t(candidates.size()))) - 1];
}

void manage_rosters() {
    if (WORLD* world = game_world()) world->run_roster_ai_for_all_teams(1);
}

int32_t sign_flag(int32_t change) {
    return change > 0 ? 1 : 0;
}

} // namespace

void LEAGUE::run_league_evolution() {
    if (!evolution_enabled || parent_league_id != 0 || feeding_league_id != 0 || history.empty()) return;
    for (int32_t kind = 0; kind < LEAGUE_EVOLUTION_KINDS; ++kind) {
        LEAGUE_EVOLUTION_OPTION& option = evolution_options[kind];
        if (!option.enabled || state_of(kind) != league_state) continue;
        const int32_t years_since = season_year - option.year;
        auto record_year = [&] { option.year = season_year; };
        switch (kind) {
        case KIND_EXPANSION:
            if (years_since < 5 || !odds_one_in(15) || !expand_by_two_teams()) break;
            compose_league_evolution_news(*this, kind, 1, 0);
            record_year();
            if (current_database) trigger_storyline_event(*current_database, 78, this, nullptr, 0);
            return;
        case KIND_RELOCATION: {
            if (years_since < 5 || !odds_one_in(20)) break;
            TEAM* team = pick_weak_club(*this, 0.46, 50);
            if (!team || !database_relocate_team(*team)) break;
            compose_league_evolution_news(*this, kind, 1, team->team_id);
            if (current_database) trigger_storyline_event(*current_database, 79, this, team, 0);
            record_year();
            return;
        }
        case KIND_NICKNAME: {
            if (season_year == 2013 || years_since < 3 || !odds_one_in(20)) break;
            TEAM* team = pick_weak_club(*this, 0.48, 40);
            if (!team || !database_give_new_nickname(*team)) break;
            team->finances.fan_interest = int16_t(team->finances.fan_interest + 10);
            compose_league_evolution_news(*this, kind, 1, team->team_id);
            record_year();
            if (current_database) trigger_storyline_event(*current_database, 80, this, team, 0);
            return;
        }
        case KIND_SCHEDULE_LENGTH: {
            const int32_t games = rules_schedule_games_per_team;
            if (games <= 40 || years_since < 25 || !odds_one_in(50) || !rules_schedule_balanced ||
                rules_schedule_inter_league)
                break;
            int32_t change = std::max(2, int32_t(std::lround(games * 0.02)));
            if (random_coin_flip()) change *= 2;
            if (change % 2 != 0) ++change;
            if (random_coin_flip()) change = -change;
            if (change < 0) rules_average_ticket_price *= 1.1;
            rules_min_service_days =
                int16_t(std::lround(double(rules_min_service_days) * (games + change) / games));
            schedule_alteration_pending = 1;
            rules_schedule_games_per_team = games + change;
            compose_league_evolution_news(*this, kind, sign_flag(change), change);
            record_year();
            break;
        }
        case KIND_ACTIVE_ROSTER: {
            if (rules_active_roster_limit <= 20 || years_since < 15 || !odds_one_in(30)) break;
            const int16_t change = random_coin_flip() ? -1 : 1;
            rules_active_roster_limit = int16_t(rules_active_roster_limit + change);
            if (random_coin_flip()) {
                position_players_non_dh = uint16_t(position_players_non_dh + change);
                position_players_dh = uint16_t(position_players_dh + change);
            } else {
                relievers_non_dh = uint16_t(relievers_non_dh + change);
                relievers_dh = uint16_t(relievers_dh + change);
            }
            compose_league_evolution_news(*this, kind, sign_flag(change), change);
            record_year();
            if (rules_active_roster_limit > spring_training_roster_size)
                spring_training_roster_size = int16_t(rules_active_roster_limit + 10);
            manage_rosters();
            break;
        }
        case KIND_SECONDARY_ROSTER: {
            if (rules_secondary_roster_limit <= 30 ||
                rules_secondary_roster_limit <= rules_active_roster_limit + 10 || years_since < 15 ||
                !odds_one_in(30))
                break;
            const int16_t change = random_coin_flip() ? -2 : 2;
            rules_secondary_roster_limit = int16_t(rules_secondary_roster_limit + change);
            rules_expanded_roster_limit = rules_secondary_roster_limit;
            if (rules_secondary_roster_limit > spring_training_roster_size)
                spring_training_roster_size = int16_t(rules_secondary_roster_limit + 10);
            compose_league_evolution_news(*this, kind, sign_flag(change), change);
            record_year();
            manage_rosters();
            break;
        }
        case KIND_DISABLED_LIST: {
            if (disabled_list_days < 7 || years_since < 5 || !odds_one_in(15)) break;
            int32_t change = random_coin_flip() ? 4 : random_coin_flip() ? 7 : 2;
            if (random_coin_flip()) change = -change;
            const int32_t length = disabled_list_days + change;
            if (length < 7 || length > 30) break;
            rules_expanded_roster_limit = rules_secondary_roster_limit;
            disabled_list_days = uint8_t(length);
            compose_league_evolution_news(*this, kind, sign_flag(change), change);
            record_year();
            manage_rosters();
            break;
        }
        case KIND_DESIGNATED_HITTER: {
            if (years_since < 15 || !odds_one_in(30) || sub_leagues.empty()) break;
            const int32_t index = random_1_to_n(int32_t(sub_leagues.size())) - 1;
            SUB_LEAGUE& sub = sub_leagues[size_t(index)];
            sub.designated_hitter = sub.designated_hitter ? 0 : 1;
            compose_league_evolution_news(*this, kind, sub.designated_hitter, index);
            record_year();
            manage_rosters();
            break;
        }
        case KIND_FREE_AGENCY_SERVICE: {
            if (!rules_financials || rules_fa_minimum_years <= 2 || years_since < 15 || !odds_one_in(30))
                break;
            const int16_t change = random_coin_flip() ? -1 : 1;
            const int32_t years = rules_fa_minimum_years + change;
            if (years <= rules_salary_arbitration_minimum_years || years >= 11) break;
            rules_fa_minimum_years = int16_t(years);
            if (rules_salary_arbitration_minimum_years != 0)
                rules_salary_arbitration_minimum_years =
                    int16_t(rules_salary_arbitration_minimum_years + change);
            compose_league_evolution_news(*this, kind, sign_flag(change), change);
            record_year();
            break;
        }
        case KIND_MORE_OFFENSE: {
            const BATTING_STATS& batting = engine_batting_totals[0];
            const double average = batting.ab > 0 ? double(batting.h) / batting.ab : 0.0;
            if (average >= 0.250 || years_since < 15 || !odds_one_in(30)) break;
            league_totals_mod_k -= 0.08;
            league_totals_mod_h += 0.03;
            league_totals_mod_hr += 0.08;
            compose_league_evolution_news(*this, kind, 1, 0);
            evolution_options[KIND_MORE_OFFENSE].year = evolution_options[KIND_MORE_PITCHING].year =
                season_year;
            break;
        }
        case KIND_MORE_PITCHING: {
            const PITCHING_STATS& pitching = engine_pitching_totals;
            const double innings = pitching.ip + pitching.ipf / 3.0;
            const double era = innings > 0 ? 9.0 * pitching.er / innings : 0.0;
            if (era <= 4.50 || years_since < 15 || !odds_one_in(30)) break;
            league_totals_mod_k += 0.1;
            league_totals_mod_h -= 0.05;
            league_totals_mod_hr -= 0.1;
            compose_league_evolution_news(*this, kind, 1, 0);
            evolution_options[KIND_MORE_PITCHING].year = evolution_options[KIND_MORE_OFFENSE].year =
                season_year;
            break;
        }
        default:
            break;
        }
    }
}
