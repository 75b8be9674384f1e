// The coach's construction, his owned lists and the queries over his career.
#include "coach.h"

#include <algorithm>

#include "database.h"
#include "database_records.h"
#include "human_manager.h"
#include "league.h"
#include "random.h"
#include "team.h"
#include "team_history.h"
#include "world.h"

namespace {

bool is_managing(const TEAM_HISTORY& entry) {
    return entry.manager_role == 0 || entry.manager_role == 2;
}

bool in_league(const TEAM_HISTORY& entry, int32_t league_id) {
    return league_id == 0 || entry.league_id == league_id;
}

// A league that counts for a top career: it exists, plays, and feeds no other league's draft.
bool is_active_top_league(int32_t league_id) {
    const LEAGUE* league = database_find_league(league_id);
    return league && !league->inactive && league->feeding_league_id == 0;
}

// The team is run by a human manager whose job takes in the front office and who is not
// placed at an affiliate: his seasons there count as human-run.
bool human_runs_team(const TEAM& team) {
    if (!team.human_team) return false;
    const DATABASE* db = game_database();
    const HUMAN_MANAGER* manager = db ? db->get_human_manager(team.human_id) : nullptr;
    if (!manager) return false;
    const TEAM* own = database_find_team(manager->team_id);
    if (own && own->parent_team_id != 0) return false;
    return manager->job_role == 1 || manager->job_role == 2;
}

} // namespace

COACH::COACH() {
    person_type = PERSON_TYPE_COACH;
    for (int32_t& seed : personal_seeds)
        seed = random_1_to_n(COACH_PERSONAL_SEED_MAX);
}

COACH::~COACH() {
    clear_tasks();
    clear_career();
    clear_contracts();
    clear_owner_goals();
}

void COACH::clear_tasks() {
    task_queue.clear();
    task_cursor = 0;
}

void COACH::clear_career() {
    career.clear();
}

void COACH::clear_contracts() {
    contract_offers.clear();
}

void COACH::clear_owner_goals() {
    owner_goals.clear();
}

TEAM_HISTORY* COACH::get_or_add_career_entry(int32_t for_team_id, int32_t year, bool create) {
    updated = 1;
    for (auto it = career.rbegin(); it != career.rend(); ++it)
        if ((*it)->team_id == for_team_id && (*it)->year == year) return it->get();
    if (!create) return nullptr;
    const bool new_season =
        std::none_of(career.begin(), career.end(), [year](const auto& entry) { return entry->year == year; });
    if (new_season) ++experience;
    auto entry = std::make_unique<TEAM_HISTORY>(for_team_id);
    entry->year = year;
    if (const TEAM* team = database_find_team(for_team_id)) {
        entry->league_id = team->league_id;
        entry->human_manager = human_runs_team(*team) ? 1 : 0;
    }
    career.push_back(std::move(entry));
    return career.back().get();
}

bool COACH::has_managed_in_league(int32_t league_id, bool recent) const {
    const int32_t since = world_current_year() - 1;
    return std::any_of(career.begin(), career.end(), [&](const auto& entry) {
        return is_managing(*entry) && in_league(*entry, league_id) && (!recent || entry->year >= since);
    });
}

bool COACH::has_managed_in_active_league() const {
    return std::any_of(career.begin(), career.end(), [](const auto& entry) {
        return is_managing(*entry) && is_active_top_league(entry->league_id);
    });
}

bool COACH::has_managed_in_active_league_recently() const {
    const size_t first = career.size() > 4 ? career.size() - 4 : 0;
    return std::any_of(career.begin() + ptrdiff_t(first), career.end(), [](const auto& entry) {
        return is_managing(*entry) && is_active_top_league(entry->league_id);
    });
}

void COACH::get_managing_totals(int32_t league_id, bool managing_only, MANAGING_TOTALS& out) const {
    out = MANAGING_TOTALS();
    for (const auto& entry : career) {
        if (!in_league(*entry, league_id) || (managing_only && !is_managing(*entry))) continue;
        out.games = int16_t(out.games + entry->standing.g);
        out.wins = int16_t(out.wins + entry->standing.w);
        out.losses = int16_t(out.losses + entry->standing.l);
    }
    if (out.games > 0) out.winning_share = double(out.wins) / out.games;
}

int32_t COACH::first_managing_year(int32_t league_id) const {
    for (const auto& entry : career)
        if (is_managing(*entry) && in_league(*entry, league_id)) return entry->year;
    return 0;
}

int32_t COACH::last_managing_year(int32_t league_id) const {
    for (auto it = career.rbegin(); it != career.rend(); ++it)
        if (is_managing(**it) && in_league(**it, league_id)) return (*it)->year;
    return 0;
}

int32_t COACH::count_seasons_in_league(int32_t league_id) const {
    return int32_t(std::count_if(career.begin(), career.end(),
                                 [league_id](const auto& entry) { return entry->league_id == league_id; }));
}

int32_t COACH::count_seasons_with_team(int32_t for_team_id) const {
    return int32_t(std::count_if(career.begin(), career.end(),
                                 [for_team_id](const auto& entry) { return entry->team_id == for_team_id; }));
}
