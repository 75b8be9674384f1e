// An owner's mood, 1..100: how the season goes against the last two, weighed by his patience and
// priority, his money, and the goals he set. The measure of a manager's job security.
#include <algorithm>

#include "coach.h"
#include "database.h"
#include "database_records.h"
#include "league.h"
#include "number_text.h"
#include "team.h"
#include "team_history.h"
#include "world.h"

namespace {

// The season score kept with a past season of the team's leadership; -1 without one. Human
// managers keep no careers yet, so a human-run team's leadership has no past seasons.
int32_t leadership_score(const TEAM& team, int32_t year) {
    if (team.human_team) return -1;
    DATABASE* db = game_database();
    COACH* general_manager = db ? db->get_coach(team.general_manager) : nullptr;
    const TEAM_HISTORY* entry =
        general_manager ? general_manager->get_or_add_career_entry(team.team_id, year, false) : nullptr;
    return entry ? entry->season_score : -1;
}

} // namespace

int16_t COACH::compute_owner_mood() const {
    const TEAM* team = database_find_team(team_id);
    const LEAGUE* league = team ? database_find_league(team->league_id) : nullptr;
    if (!league) return 0;
    const bool champion = league->winner == team->team_id || team->get_playoff_status() == 2;

    int32_t base = team->compute_season_score();
    if (base < 35 && team->mode == TEAM_MODE_REBUILD) base += std::min(10, 35 - base);
    const int32_t last = leadership_score(*team, league->season_year - 1);
    const int32_t before = leadership_score(*team, league->season_year - 2);
    const int32_t games = league->rules_schedule_games_per_team;
    const double w = std::max(0.25, games > 0 ? double(team->record.g) / games * 0.7 : 0.0);
    const int32_t x = round_to_int((1 - w) * (last >= 0 ? last : 100) + w * base);
    const int32_t y = round_to_int(0.9 * x + (before >= 0 ? 0.1 * before : 10));

    const double f = owner_patience < 5 ? 1 - (5 - owner_patience) * 0.05 : 1 + (owner_patience - 5) * 0.1;
    int32_t a = round_to_int(f * y);
    if (a < 100 && owner_patience < 5) {
        if (owner_priority > 3) a -= 10;
        if (owner_priority > 4) a -= 10;
    }
    a = std::clamp(a, 1, 100);
    if (champion) a += owner_priority * 10;

    const int64_t r = int64_t(team->finances.budget * 0.15);
    // Without a budget to measure against, the money share is left out.
    if (league->rules_financials && r != 0) {
        TEAM_FINANCES projection;
        team->get_finance_projection(projection, 0, 0);
        int64_t q = projection.financial_balance() + team->get_projected_balance(false, true) / 5 +
                    team->finances.cash - team->finances.cash_owner - team->finances_other.cash_owner;
        q = std::clamp(q, -r, 2 * r);
        const int32_t money = round_to_int(double(r + q) / double(3 * r) * 100);
        a = (money * (6 - owner_priority) + a * owner_priority) / 6;
    }
    const WORLD* world = game_world();
    if (world && world->settings.owner_goals)
        a = owner_involvement < 3 ? round_to_int(0.5 * owner_goal_mood + 0.5 * a)
                                  : round_to_int(0.33 * a + 0.67 * owner_goal_mood);
    return int16_t(std::clamp(a, 1, 100));
}
