// The staff's season lines kept with the club: every game's result credited to the coaches who
// worked it and to the human manager, and the season's standing copied into their entries, so a
// coach's career reads the same as the club's history.
#include <memory>
#include <vector>

#include "coach.h"
#include "database.h"
#include "database_records.h"
#include "human_manager.h"
#include "league.h"
#include "team.h"

namespace {

// The staff who share a club's record; the scouts and the owner do not.
std::vector<int32_t> credited_staff(const TEAM& team) {
    return {team.head_scout,    team.manager,     team.general_manager, team.pitching_coach,
            team.hitting_coach, team.bench_coach, team.doctor};
}

void count_game(TEAM_HISTORY& entry, bool won) {
    ++entry.standing.g;
    if (won)
        ++entry.standing.w;
    else
        ++entry.standing.l;
    entry.standing.pct = double(entry.standing.w) / entry.standing.g;
}

// A coach's entry follows the club's place in its division and his job as it is now.
void refresh_from_team(TEAM_HISTORY& entry, const TEAM& team, const COACH& coach) {
    entry.standing.pos = team.record.pos;
    entry.standing.gb = team.record.gb;
    entry.manager_role = coach.occupation;
    entry.manager_value = coach.contract_salary;
}

// The human manager's entry of that club and year, added when he has none.
TEAM_HISTORY& human_career_entry(HUMAN_MANAGER& manager, const TEAM& team, int32_t year) {
    for (auto it = manager.career.rbegin(); it != manager.career.rend(); ++it)
        if (*it && (*it)->team_id == team.team_id && (*it)->year == year) return **it;
    auto entry = std::make_unique<TEAM_HISTORY>(team.team_id);
    entry->year = year;
    entry->league_id = team.league_id;
    entry->human_manager = 1;
    manager.career.push_back(std::move(entry));
    return *manager.career.back();
}

int32_t career_wins(const HUMAN_MANAGER& manager) {
    int32_t wins = 0;
    for (const auto& entry : manager.career)
        if (entry) wins += entry->standing.w;
    return wins;
}

HUMAN_MANAGER* human_manager_of(const TEAM& team) {
    DATABASE* db = game_database();
    return team.human_team && db ? db->get_human_manager(team.human_id) : nullptr;
}

} // namespace

void TEAM::update_staff_team_history(const TEAM_HISTORY* line) {
    DATABASE* db = game_database();
    const LEAGUE* league = database_find_league(league_id);
    if (!db || !league) return;
    const HUMAN_MANAGER* human = human_manager_of(*this);
    const bool human_manages = human && human->has_manager_duties();
    for (const int32_t id : credited_staff(*this)) {
        COACH* coach = id ? db->get_coach(id) : nullptr;
        if (!coach) continue;
        TEAM_HISTORY* entry = coach->get_or_add_career_entry(team_id, league->season_year, true);
        if (line) {
            entry->made_playoffs = line->made_playoffs;
            entry->won_playoffs = line->won_playoffs;
            entry->standing.pos = line->standing.pos;
            entry->standing.gb = line->standing.gb;
            entry->season_score = line->season_score;
            entry->full_season = line->full_season;
            if (league->rules_financials) entry->finances = line->finances;
            if (human_manages) entry->human_manager = 1;
        } else {
            entry->standing.pos = record.pos;
            entry->standing.gb = record.gb;
        }
        entry->manager_role = coach->occupation;
        entry->manager_value = coach->contract_salary;
    }
}

void TEAM::record_staff_game_result(bool won) {
    DATABASE* db = game_database();
    const LEAGUE* league = database_find_league(league_id);
    if (!db || !league) return;
    for (const int32_t id : credited_staff(*this)) {
        COACH* coach = id ? db->get_coach(id) : nullptr;
        if (!coach) continue;
        TEAM_HISTORY* entry = coach->get_or_add_career_entry(team_id, league->season_year, true);
        count_game(*entry, won);
        refresh_from_team(*entry, *this, *coach);
    }
    HUMAN_MANAGER* human = human_manager_of(*this);
    if (!human) return;
    count_game(human_career_entry(*human, *this, league->season_year), won);
    if (!won || parent_team_id != 0) return;
    struct MILESTONE {
        int32_t wins, achievement;
        const char* text;
    };
    static constexpr MILESTONE milestones[] = {
        {3000, 60, "3000 career wins"}, {1500, 59, "1500 career wins"}, {500, 58, "500 career wins"}};
    const int32_t wins = career_wins(*human);
    for (const MILESTONE& m : milestones)
        if (wins == m.wins) human->add_achievement(m.achievement, m.text);
}
