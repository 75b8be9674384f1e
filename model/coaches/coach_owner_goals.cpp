// An owner's goals: which kinds he may ask for, how a new goal is set up, the goal texts and
// the update driver that judges the goals into his goal mood, retires finished ones and sets new
// ones. One goal's judgement is owner_goal_review.cpp's.
#include <algorithm>
#include <climits>

#include "coach.h"
#include "database.h"
#include "database_records.h"
#include "enum_text.h"
#include "league.h"
#include "number_text.h"
#include "owner_goal_rules.h"
#include "player.h"
#include "random.h"
#include "standin_coach_mail.h"
#include "team.h"
#include "team_history.h"
#include "world.h"

namespace {

bool financials(const LEAGUE& league) {
    return league.rules_financials != 0;
}

bool before_regular_season(const LEAGUE& league) {
    return league.league_state < LEAGUE_STATE_REGULAR_SEASON;
}

// Latest consecutive history seasons without a title (`titles`) or without the playoffs.
int32_t seasons_without(const TEAM& team, bool titles) {
    int32_t run = 0;
    for (auto it = team.history.rbegin(); it != team.history.rend(); ++it) {
        if (titles ? (*it)->won_playoffs : (*it)->made_playoffs) break;
        ++run;
    }
    return run;
}

int32_t count_titles(const TEAM& team) {
    return int32_t(std::count_if(team.history.begin(), team.history.end(),
                                 [](const auto& entry) { return entry->won_playoffs != 0; }));
}

// Kind 14: the direction the owner sets for a team in a neutral mood. Team strength against the
// league's reference is not measured yet, so that comparison never lifts the level.
int32_t neutral_direction(const TEAM& team, const LEAGUE& league, int32_t patience, int32_t priority,
                          int32_t expectation) {
    const int32_t status = team.get_playoff_status();
    int32_t level = status == 2 ? 3 : status == 1 ? 2 : 1;
    level = std::max(level, status >= 1 ? 2 : 1);
    if (expectation >= 4 && level == 1 && (patience < 7 || priority > 3))
        level = 2;
    else if (expectation < 4 && level > 1 && patience < 7 && random_coin_flip())
        --level;
    if (level == 2 && league.max_round == 1) level = 3;
    return std::min(level, 3);
}

} // namespace

bool COACH::has_owner_goal(uint32_t kind) const {
    return std::any_of(owner_goals.begin(), owner_goals.end(),
                       [kind](const auto& goal) { return goal->kind == kind; });
}

void COACH::collect_owner_goal_candidates(std::vector<int32_t>& kinds) const {
    const TEAM* team = database_find_team(team_id);
    const LEAGUE* league = team ? database_find_league(team->league_id) : nullptr;
    const WORLD* world = game_world();
    if (!league) return;
    const bool rebuild = team->mode == TEAM_MODE_REBUILD;
    const bool builds = rebuild || team->mode == TEAM_MODE_DYNASTY;
    if (owner_involvement >= 3 || random_coin_flip()) kinds.push_back(2);
    if (!team->history.empty() && !rebuild && (owner_involvement >= 2 || random_coin_flip()))
        kinds.push_back(3);
    if (owner_involvement >= 2 && !rebuild && financials(*league)) kinds.push_back(4);
    if (owner_involvement >= 3 || (owner_involvement == 2 && random_coin_flip())) kinds.push_back(5);
    if (financials(*league)) kinds.push_back(6);
    if ((owner_priority < 3 || rebuild) && team->get_payroll(true, false) > league->get_average_payroll() &&
        financials(*league))
        kinds.push_back(7);
    if (financials(*league)) {
        TEAM_FINANCES projection;
        team->get_finance_projection(projection, 0, 0);
        if (projection.financial_balance() < 0 || owner_fiscal <= 3) kinds.push_back(8);
    }
    const COACH* manager = game_database() ? game_database()->get_coach(team->manager) : nullptr;
    if (world && world->settings.use_coaches && owner_priority >= 4 && owner_patience <= 4 &&
        owner_involvement >= 2 && !team->human_team && manager && manager->reputation < 100)
        kinds.push_back(10);
    if (builds) kinds.push_back(12);
}

std::unique_ptr<OWNER_GOAL> COACH::create_owner_goal(uint32_t kind, const LEAGUE& league) {
    auto goal = std::make_unique<OWNER_GOAL>();
    goal->kind = kind;
    goal->issue_year = world_current_year();
    goal->issued_in_season =
        league.league_state <= LEAGUE_STATE_REGULAR_SEASON || league.season_year < goal->issue_year;
    if (!set_up_owner_goal(*goal)) return nullptr;
    if (goal->issued_in_season) --goal->seasons;
    return goal;
}

// Kinds that need player rankings, prospects, farm and category ranks or draft records wait for
// those measures: their set-up finds nothing to ask for yet.
bool COACH::set_up_owner_goal(OWNER_GOAL& goal) {
    TEAM* team = database_find_team(team_id);
    const LEAGUE* league = team ? database_find_league(team->league_id) : nullptr;
    if (!league) return false;
    const int32_t budget = team->finances.budget;
    const int32_t expectation = team->finances.owner_expectation;
    switch (goal.kind) {
    case 1:
        goal.extra = expectation;
        goal.seasons = expectation == 5 ? 2 : 1;
        break;
    case 6: {
        goal.seasons =
            uint8_t(random_1_to_n(4) + 1 - (owner_patience < 3 ? 1 : 0) + (owner_patience >= 8 ? 1 : 0));
        if (before_regular_season(*league) || team->record.g < 20) return false;
        int32_t average = team->finances.attendance / std::max<int32_t>(1, team->record.g);
        if (average == 0 && !team->history.empty())
            average =
                team->finances_other.attendance / std::max(1, int32_t(league->rules_schedule_games_per_team));
        if (average <= 0) return false;
        int32_t capacity = team->get_capacity(*league);
        const int32_t league_average =
            int32_t(std::min<uint32_t>(league->rules_average_attendance, INT32_MAX / 4));
        if (league_average > 0 && capacity > 3 * league_average) capacity = league_average;
        if (capacity <= 0 || round_to_int(average * 100.0 / capacity) >= 88) return false;
        const int32_t target =
            std::min(int32_t(average * (1 + goal.seasons / 40.0)), (capacity + average) / 2);
        goal.extra = round_up_to_amount_step(target, false);
        goal.base_value = average;
        break;
    }
    case 7: {
        goal.seasons = uint8_t(random_1_to_n(2));
        const int32_t payroll = team->get_payroll(true, false);
        const int32_t balance = team->get_financial_balance();
        const int32_t projection =
            league->league_state == LEAGUE_STATE_PLAYOFFS ? team->get_projected_balance(false, true) : 0;
        const int32_t average = league->get_average_payroll();
        if (int64_t(balance) + projection > round_to_int(budget / 5.0) || payroll < average) return false;
        const int64_t target = int64_t(payroll) + std::min(balance, 0) + std::min(projection, 0);
        const int64_t reference = std::min<int64_t>(average, target);
        int32_t next =
            round_up_to_amount_step(int32_t(0.75 * double(target) + 0.25 * double(reference)), false);
        if (next > 0.9 * payroll)
            next = round_up_to_amount_step(int32_t(0.9 * payroll), false);
        else if (next < 0.85 * payroll)
            next = round_up_to_amount_step(int32_t(0.85 * payroll), false);
        goal.extra = next;
        goal.base_value = payroll;
        break;
    }
    case 8: {
        goal.seasons = uint8_t(round_to_int(owner_patience / 5.0) + random_1_to_n(3));
        const int32_t balance = team->get_financial_balance();
        if (balance > round_to_int(budget / 10.0)) return false;
        const double raw = (goal.seasons + 1) * double(budget) / 20 + balance;
        int64_t target = round_up_to_amount_step(int32_t(raw), false);
        if (target < 0) {
            target = 0;
            if (goal.seasons == 1 && raw < -budget / 20.0) goal.seasons = 2;
        } else {
            const int64_t cap = budget / 20 + int64_t(uint32_t(league->rules_cash_maximum));
            if (target > cap)
                target = round_up_to_amount_step(int32_t(std::min<int64_t>(cap, INT32_MAX)), false);
        }
        goal.extra = int32_t(target);
        goal.base_value = balance;
        break;
    }
    case 10: {
        goal.seasons = uint8_t(round_to_int(owner_patience / 5.0) + random_1_to_n(3));
        const COACH* manager = game_database() ? game_database()->get_coach(team->manager) : nullptr;
        if (!manager) return false;
        goal.extra = manager->id;
        goal.base_value = manager->reputation;
        break;
    }
    case 14: {
        const int32_t s = round_to_int(owner_patience / 5.0) + random_1_to_n(2) + 3;
        const int32_t since = team->mode_year ? league->season_year - team->mode_year : s;
        goal.seasons = uint8_t(since >= s - 3 ? 3 : s - since);
        const int32_t no_title = seasons_without(*team, true);
        if (expectation == 5 || team->mode == TEAM_MODE_DYNASTY) {
            goal.extra = count_titles(*team) > 1 && no_title < 5 ? 4 : 3;
            goal.seasons = std::max<uint8_t>(goal.seasons, 4);
        } else if (team->mode == TEAM_MODE_REBUILD) {
            goal.extra = 1;
        } else if (team->mode == TEAM_MODE_WIN_NOW) {
            goal.extra = seasons_without(*team, false) > 0                    ? 2
                         : (team->get_playoff_status() == 2 || no_title <= 2) ? 3
                                                                              : 2;
        } else if (team->mode == TEAM_MODE_NEUTRAL) {
            goal.extra = neutral_direction(*team, *league, owner_patience, owner_priority, expectation);
        }
        break;
    }
    default:
        return false;
    }
    if (goal.seasons == 0) return false;
    if (owner_impatient && goal.seasons > 1 && goal.kind != 14) {
        --goal.seasons;
        if (goal.seasons >= 3 && random_coin_flip()) --goal.seasons;
    }
    return true;
}

QELM_STRING OWNER_GOAL::get_text(const LEAGUE& league) const {
    const std::string deadline = owner_goal_deadline_words(deadline_year(), league.season_year).c_str();
    DATABASE* db = game_database();
    auto money = [db](int32_t amount) {
        return std::string(db ? db->format_money(amount, false).c_str() : "0");
    };
    std::string text;
    switch (kind) {
    case 1:
        text = std::string(get_owner_expectation_string(extra)) + deadline;
        break;
    case 2:
        text = std::string("Upgrade at ") + get_position_string(extra, true) + deadline;
        break;
    case 3:
        text = std::string("Improve your team ") + get_team_stat_category_string(extra, true) + deadline;
        break;
    case 4:
    case 9: {
        const PLAYER* player = db ? db->get_player(extra) : nullptr;
        if (!player) return QELM_STRING();
        text = (kind == 4 ? "Sign " : "Get rid of ") + std::string(player->get_link_tag()) +
               (kind == 4 ? " to an extension" : "") + deadline;
        break;
    }
    case 5:
        text = std::string("Acquire a ") + get_acquire_player_type_string(extra) + deadline;
        break;
    case 6:
        text = "Increase team attendance from " + std::to_string(base_value) + " to " +
               std::to_string(extra) + " per game" + deadline;
        break;
    case 7:
        text = "Cut payroll from " + money(base_value) + " to " + money(extra) + deadline;
        break;
    case 8:
        text = "Have a final total balance of " + money(extra) + deadline;
        break;
    case 10:
        text = "Bring in a manager with a better reputation" + deadline;
        break;
    case 11:
        text = "Find a top " + std::to_string(extra) + " prospect" + deadline;
        break;
    case 12:
        text = "Build a top-" + std::to_string(extra) + " minor league system" + deadline;
        break;
    case 13:
        text = "Bring more of your drafted players to your team" + deadline;
        break;
    case 14: {
        static const char* const directions[] = {
            "Continue your current record of success ",
            "Keep building your team up, in order to reach the playoffs ", nullptr,
            "Build a team that can bring a championship home ",
            "Build a team that can truly be considered a dynasty "};
        if (extra < 0 || extra > 4) return QELM_STRING("-");
        text = extra == 2 ? "Reach the " + std::string(league.get_final_round_name().c_str()) + " "
                          : directions[extra];
        const int32_t left = deadline_year() - league.season_year;
        text += left < 2 ? "next year" : "in the next " + std::to_string(left) + " seasons";
        if (issue_year != league.season_year) text += " (issued " + std::to_string(issue_year) + ")";
        break;
    }
    default:
        return QELM_STRING("-");
    }
    return QELM_STRING(text.c_str());
}

void COACH::update_owner_goals(bool mid_season, std::vector<std::unique_ptr<OWNER_GOAL>>* removed) {
    TEAM* team = database_find_team(team_id);
    const LEAGUE* league = team ? database_find_league(team->league_id) : nullptr;
    const WORLD* world = game_world();
    if (!league || !world || !world->settings.owner_goals) return;

    int32_t tally = 0;
    if (owner_goals.empty()) {
        owner_goal_mood = OWNER_GOAL_MOOD_START;
        owner_impatient = 0;
    } else {
        int32_t sum = 50;
        for (auto& goal : owner_goals) {
            if (goal->effective_issue_year() == league->season_year) continue;
            goal->evaluate(mid_season, *team, *league);
            if (goal->progress == 255) continue;
            const double elapsed =
                league->season_year - goal->effective_issue_year() - (mid_season ? 0.5 : 0);
            const int32_t time =
                round_to_int(goal->seasons ? elapsed * 100 / goal->seasons : (elapsed + 1) * 100);
            const bool final_goal = !mid_season && (league->season_year == goal->deadline_year() ||
                                                    int8_t(goal->progress) >= 100);
            const int32_t delta = owner_goal_mood_delta(int8_t(goal->progress), time, final_goal, goal->kind);
            if (mid_season) {
                sum += delta / 2;
                continue;
            }
            if (final_goal && delta > 10) ++tally;
            if (final_goal && delta < -5) --tally;
            sum += delta;
        }
        sum = std::clamp(sum, 1, 100);
        // A reset mark is no mood to blend with.
        const int32_t old =
            owner_goal_mood == OWNER_GOAL_MOOD_RESET ? OWNER_GOAL_MOOD_START : owner_goal_mood;
        owner_goal_mood =
            int16_t(mid_season ? round_to_int(0.25 * sum + 0.75 * old) : round_to_int(0.5 * sum + 0.5 * old));

        // Human managers keep no careers yet, so their tenure counts 0.
        int32_t tenure = 0;
        const COACH* general_manager =
            game_database() ? game_database()->get_coach(team->general_manager) : nullptr;
        if (!team->human_team && world->settings.use_coaches && general_manager)
            tenure = general_manager->count_seasons_with_team(team->team_id);
        const int32_t mood = compute_owner_mood();
        if (tenure <= 3 || mood > 50)
            owner_impatient = 0;
        else if (mood < 40)
            owner_impatient = 1;
    }

    std::vector<std::unique_ptr<OWNER_GOAL>> gone;
    std::vector<OWNER_GOAL*> reviewed;
    if (!mid_season) {
        const bool focus_changed = team->mode_changed && team->mode_year == league->season_year;
        for (auto it = owner_goals.begin(); it != owner_goals.end();) {
            OWNER_GOAL& goal = **it;
            const bool is_new = goal.effective_issue_year() == league->season_year;
            if (!is_new) reviewed.push_back(&goal);
            const bool finished =
                goal.deadline_year() <= league->season_year ||
                (goal.progress >= 100 && goal.progress != 255) ||
                (goal.kind == 1 && goal.extra >= 4 && focus_changed && team->mode == TEAM_MODE_REBUILD);
            const bool void_goal =
                goal.kind == 14 && focus_changed &&
                (((goal.extra == 1 || goal.extra == 2) && team->mode != TEAM_MODE_REBUILD) ||
                 ((goal.extra == 3 || goal.extra == 4) &&
                  (team->mode == TEAM_MODE_WIN_NOW || team->mode == TEAM_MODE_DYNASTY)));
            if (finished || void_goal) {
                gone.push_back(std::move(*it));
                it = owner_goals.erase(it);
            } else {
                ++it;
            }
        }
        const bool late = league->league_state == LEAGUE_STATE_PLAYOFFS ||
                          (league->league_state == LEAGUE_STATE_REGULAR_SEASON &&
                           team->record.g * 2 > league->rules_schedule_games_per_team);
        if (!late) {
            std::vector<int32_t> candidates;
            collect_owner_goal_candidates(candidates);
            const int32_t n = random_1_to_n(3);
            int32_t wanted = n - int32_t(owner_goals.size()) + 2;
            while (wanted > 0 && !candidates.empty()) {
                const size_t index = size_t(random_1_to_n(int32_t(candidates.size())) - 1);
                const uint32_t kind = uint32_t(candidates[index]);
                candidates.erase(candidates.begin() + std::ptrdiff_t(index));
                if (has_owner_goal(kind)) continue;
                if (auto goal = create_owner_goal(kind, *league)) {
                    owner_goals.push_back(std::move(goal));
                    --wanted;
                }
            }
            for (uint32_t kind : {1u, 14u})
                if (!has_owner_goal(kind))
                    if (auto goal = create_owner_goal(kind, *league)) owner_goals.push_back(std::move(goal));
            std::stable_sort(owner_goals.begin(), owner_goals.end(),
                             [](const auto& a, const auto& b) { return a->kind < b->kind; });
        }
    }
    if (team->human_team && team->is_managed_by_human()) compose_owner_goals_mail(team, this, mid_season);
    if (removed)
        for (auto& goal : gone)
            removed->push_back(std::move(goal));
}
