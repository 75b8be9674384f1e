// How much a club appeals to a player (its winning, his home, the league's quality, his years
// there) and how attached he is to it. Pure functions of the records: no random draw.
#include <algorithm>

#include "league.h"
#include "number_text.h"
#include "player.h"
#include "player_mood_context.h"
#include "team.h"

using namespace mood_context;

namespace {

constexpr int32_t MODE_REBUILDING = 2;
constexpr int32_t STANCE_ACCEPTS_MINORS = 2;

// The winning part: the club's recent records against his wish to win.
int32_t winning_part(const PLAYER& p, const TEAM& t) {
    const int32_t W = p.personality_play_for_winner;
    const double f = t.history.empty() || !t.history.back() ? 0.0 : t.get_last_winning_pct() / 1000.0;
    const bool current = t.record.g > 20;
    const int32_t n = (current ? 1 : 0) + (f > 0 ? 1 : 0);
    int32_t part = 50;
    if (n > 0) {
        const double avg = (f + (current ? t.record.pct : 0.0)) / n;
        const double l = W / 1000.0;
        if (avg <= l + 0.35)
            part = 0;
        else if (avg >= l + 0.45)
            part = 100;
        else
            part = round_to_int((avg - l - 0.35) * 1000);
    }
    const int32_t status = t.get_playoff_status();
    if (status == 2)
        part = 100;
    else if (status == 1)
        part += 50;
    if (t.mode == MODE_REBUILDING)
        part = int32_t(part - W / 5.0);
    else if (t.mode == 1 || t.mode == 3)
        part = int32_t(W / 5.0 + part);
    return std::clamp(part, 0, 100);
}

} // namespace

int32_t PLAYER::get_team_loyalty(int32_t for_team_id) const {
    if (!team(for_team_id)) return personality_loyalty / 2;
    const int32_t n = count_seasons_with_team(for_team_id);
    return std::clamp(round_to_int(personality_loyalty * (n - 2) / 18.0), 0, 100);
}

int32_t PLAYER::get_team_appeal(int32_t for_team_id, bool with_league_quality) const {
    const TEAM* t = team(for_team_id);
    if (!t) return 0;
    const int32_t y = get_team_loyalty(for_team_id);
    int32_t W = winning_part(*this, *t);
    if (get_negotiation_stance(for_team_id) == STANCE_ACCEPTS_MINORS) W = 0;
    const int32_t home = personality_extra_1;
    int32_t base =
        t->nation_id == nation_id || (t->league_id != 0 && t->league_id == last_league_id) ? 75 : 25;
    if (t->city_id != 0 && t->city_id == city_of_birth_id) base += 25;
    const int32_t H = round_to_int(base * home / 200.0);
    int32_t result = 0;
    if (with_league_quality) {
        int32_t Q = 50;
        const LEAGUE* own = team_league(*t);
        const LEAGUE* main = main_league();
        if (own && main && main->avg_rating_overall > 0)
            Q = std::clamp(round_to_int((own->avg_rating_overall / main->avg_rating_overall - 0.5) * 200), 0,
                           100);
        result = round_to_int((H + 2 * Q + W + y) / 5.0);
    } else {
        result = round_to_int((W + H + y) / 3.0);
    }
    result = std::max(result, 0);
    if (free_agent && get_last_team_in_league(t->league_id, -1) == for_team_id) result /= 3;
    return result;
}
