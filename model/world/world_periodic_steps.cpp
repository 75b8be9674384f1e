// The world's daily, weekly and monthly steps: each walks one of the world's collections (active
// leagues, usable teams, coaches, human managers, active players) and hands each member to the
// service that does the work. Which members, in which order, with which arguments is fixed here.
#include "coach.h"
#include "database.h"
#include "human_manager.h"
#include "league.h"
#include "player.h"
#include "random.h"
#include "standin_contract_days.h"
#include "standin_day_mail.h"
#include "standin_development_days.h"
#include "standin_manager_days.h"
#include "standin_player_services.h"
#include "standin_storylines.h"
#include "standin_team_ai_days.h"
#include "standin_team_days.h"
#include "team.h"
#include "world.h"

namespace {

// The storyline codes of a clinched division, a clinched wild card and an elimination.
constexpr int32_t story_clinched = 93, story_wild_card = 92, story_eliminated = 91;

bool usable(const TEAM& team) {
    return !team.deleted;
}

template <typename STEP>
void for_active_leagues(const WORLD& world, STEP step) {
    for (LEAGUE* league : records_of<LEAGUE>(world.leagues))
        if (!league->inactive) step(*league);
}

// A mark that changed is announced once: mail, a storyline event, and the mark remembered.
void announce_playoff_mark(DATABASE& database, LEAGUE& league, TEAM& team) {
    if (team.playoff_mark == 0 || team.playoff_mark == team.playoff_mark_announced) return;
    int32_t code = 0;
    switch (team.playoff_mark) {
    case 1:
        send_clinched_playoffs_mail(team), code = story_clinched;
        break;
    case 2:
        send_clinched_wild_card_mail(team), code = story_wild_card;
        break;
    case 3:
        if (team.human_team || team.record.gb > 25.0 || team.record.gb < 5.0 || random_1_to_n(4) == 1)
            send_eliminated_mail(team);
        code = story_eliminated;
        break;
    default:
        team.playoff_mark_announced = team.playoff_mark;
        return;
    }
    trigger_storyline_event(database, code, &league, &team, 12);
    team.playoff_mark_announced = team.playoff_mark;
}

} // namespace

void WORLD::develop_players() {
    if (!owner) return;
    normalize_evaluation_weights();
    PTRARRAY& list = owner->active_players;
    int32_t count = list.get_length();
    const int32_t weekday = current_date.day_of_week();
    for (int32_t i = 0; i < count;) {
        auto* player = list.get_as<PLAYER>(i);
        if (!player || player->no_history) {
            // The last entry takes the place; the same index is visited again.
            list.items[i] = list.items[count - 1];
            list.remove_at(count - 1);
            --count;
            continue;
        }
        ++i;
        if (player->deleted || player->retired) continue;
        // His fatigue and injury days run on here: without it every regular tires for good.
        player->daily_update();
        player_update_worth_trend(*player);
        if (player->id % 7 + 1 == weekday && !settings.development_off) {
            player_develop_daily(*player);
        }
        if (current_date.day == 1 || current_date.day == 15) player_recompute_values(*player);
    }
}

void WORLD::daily_person_update() {
    if (!owner) return;
    const int32_t coaches = owner->coaches.get_length();
    for (int32_t i = 0; i < coaches; ++i) {
        auto* coach = owner->coaches.get_as<COACH>(i);
        if (coach && !coach->deleted && !coach->retired) coach->daily_update();
    }
    for (int32_t i = 0; i < owner->human_managers.get_length(); ++i)
        if (auto* manager = owner->human_managers.get_as<HUMAN_MANAGER>(i))
            human_manager_daily_update(*manager);
}

void WORLD::update_human_manager_jobs() {
    if (!owner || online_league_mode) return;
    for (HUMAN_MANAGER* manager : records_of<HUMAN_MANAGER>(owner->human_managers)) {
        if (manager->deleted || manager->retired || manager->is_commissioner() || manager->team_id) continue;
        const int32_t level = human_manager_reputation(*manager) / 20 + 1;
        PTRARRAY teams;
        for (LEAGUE* league : records_of<LEAGUE>(leagues)) {
            if (league->inactive || league->feeding_league_id != 0) continue;
            league->get_teams(teams, true);
            for (TEAM* team : records_of<TEAM>(teams)) {
                if (team->parent_team_id && level >= 7) continue;
                if (human_manager_has_job_offer_from(*manager, team->team_id) ||
                    !team_wants_human_manager(*team, *manager))
                    continue;
                human_manager_add_job_offer(*manager, team->team_id);
                send_job_offer_mail(*manager, *team);
            }
        }
    }
}

void WORLD::daily_standings_news() {
    if (!owner) return;
    for_active_leagues(*this, [&](LEAGUE& league) {
        league.set_clinch_marks(true);
        PTRARRAY teams;
        league.get_teams(teams, true);
        for (TEAM* team : records_of<TEAM>(teams)) {
            if (league.league_state == LEAGUE_STATE_REGULAR_SEASON && !league.playoffs_disabled)
                announce_playoff_mark(*owner, league, *team);
            team_clear_daily_texts(*team, true);
            team_announce_rehab_returns(*team);
            team_clear_team_file_applied(*team);
            if (!team->parent_team_id && league.rules_dfa_period_length > 0)
                team->release_expired_designations();
        }
    });
}

void WORLD::update_league_position_totals() {
    for_active_leagues(*this, [](LEAGUE& league) { league.compute_position_batting_totals(); });
}

void WORLD::run_team_ai() {
    if (!owner) return;
    const int32_t count = owner->teams.get_length();
    std::vector<TEAM*> work;
    for (int32_t i = 0; i < count; ++i) {
        auto* team = owner->teams.get_as<TEAM>(i);
        if (!team) continue;
        if (usable(*team) && get_league_by_id(team->league_id)) {
            // The organisation's day (service time, options, waiver and designation countdowns)
            // comes before the roster pass that acts on it.
            team->update_daily_roster_status();
            team->manage_roster(1, current_date.day != 1, false);
            team_update_trading_block(*team);
            team_daily_budget_step(*team);
            work.push_back(team);
        }
        team_clear_daily_texts(*team, false);
    }
    // Every club's personnel step once a day, in an order drawn afresh each day.
    while (!work.empty()) {
        const int32_t n = int32_t(work.size());
        int32_t k = int32_t(double(qelm_rand()) / QELM_RAND_MAX * n) + 1;
        if (k > n) k = n;
        TEAM* team = work[size_t(k - 1)];
        bool changed = team_run_free_agent_ai(*team);
        changed = team_run_personnel_ai(*team) || changed;
        changed = team_apply_contract_clauses(*team) || changed;
        changed = team_offer_contract_extension(*team) || changed;
        if (changed) team->manage_roster(1, false, false);
        work.erase(work.begin() + (k - 1));
    }
}

void WORLD::run_league_transactions() {
    for_active_leagues(*this, [](LEAGUE& league) {
        if (league.next_draft_type == 1) return;
        league.set_clinch_marks(true);
        league_process_waiver_claims(league);
        league_run_free_agent_signings(league);
        league_review_owner_goals(league);
        league_sign_draft_picks(league);
        league_fill_staff_vacancies(league);
    });
}

void WORLD::run_ai_trade_offers() {
    for_active_leagues(*this, [](LEAGUE& league) {
        if (league.next_draft_type != 1) league.run_ai_trade_day();
    });
}

void WORLD::weekly_update() {
    for_active_leagues(*this, [](LEAGUE& league) {
        if (league.league_state != LEAGUE_STATE_SPRING_TRAINING &&
            league.league_state != LEAGUE_STATE_REGULAR_SEASON)
            return;
        league.compute_league_values(0);
        send_power_rankings_mail(league);
    });
}

void WORLD::weekly_stats_mail() {
    for_active_leagues(*this, [](LEAGUE& league) {
        if (league.league_state != LEAGUE_STATE_PRESEASON) send_weekly_stats_mail(league);
    });
}

void WORLD::monthly_update() {
    const int32_t setting = settings.scouting_updates, month = current_date.month;
    if ((setting == 0 && month != 1) || (setting == 1 && month % 2 == 0)) run_scouting(0, false);
    if (!owner) return;
    const int32_t count = owner->active_players.get_length();
    for (int32_t i = 0; i < count; ++i) {
        auto* player = owner->active_players.get_as<PLAYER>(i);
        if (player && !player->deleted && !player->retired) player->update_expectation();
    }
}

void WORLD::compute_all_league_values(int32_t mode) {
    for_active_leagues(*this, [mode](LEAGUE& league) { league.compute_league_values(mode); });
}
