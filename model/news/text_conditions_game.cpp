// The condition codes of the game in progress, the club and its series, the league, the contract
// and the owner's goal.
#include <cmath>
#include <cstdint>

#include "coach_records.h"
#include "database_records.h"
#include "game_text_context.h"
#include "league.h"
#include "player.h"
#include "player_contract.h"
#include "playoff_series.h"
#include "standin_team_season_success.h"
#include "team.h"
#include "text_condition_rows.h"
#include "world.h"

namespace {

bool bases_exactly(const GAME_TEXT_CONTEXT& g, bool first, bool second, bool third) {
    return (g.runners[0] != nullptr) == first && (g.runners[1] != nullptr) == second &&
           (g.runners[2] != nullptr) == third;
}

int32_t batting_margin(const GAME_TEXT_CONTEXT& g) {
    const int32_t side = g.batting_side == 1 ? 1 : 0;
    return int32_t(g.runs[side]) - int32_t(g.runs[1 - side]);
}

int32_t height_class(int32_t v_zone) {
    return v_zone <= 2 ? 0 : v_zone <= 5 ? 1 : 2;
}

const PLAYOFF_SERIES* series_between(const CONDITION_SUBJECTS& s) {
    if (!s.second_team || !s.league) return nullptr;
    return const_cast<LEAGUE*>(s.league)->find_series_between(s.team->team_id, s.second_team->team_id);
}

// Code 154: another club of the team's division has clinched it.
bool rival_clinched_division(const TEAM& t, const LEAGUE* kept) {
    if (!kept || kept->league_id != t.league_id) return true;
    const DIVISION* division =
        kept->get_division(t.sub_league_id, kept->find_team_division(t.team_id, t.sub_league_id));
    if (!division) return true;
    for (int32_t id : division->team_ids) {
        const TEAM* other = database_find_team(id);
        if (other && id != t.team_id && other->playoff_mark == 1) return true;
    }
    return false;
}

bool in_final_round(const TEAM& t) {
    if (t.get_playoff_status() == 2) return true;
    const LEAGUE* league = database_find_league(t.league_id);
    return league && t.is_in_playoffs(false) && league->round + 1 == league->max_round;
}

const CONDITION_ROW rows[] = {
    {107, GROUP_GAME, MISSING_HOLDS, GAME_TEST(return g.batter && g.batter->running_ratings.speed >= v;)},
    {108, GROUP_GAME, MISSING_HOLDS, GAME_TEST(return g.batter && g.batter->running_ratings.speed <= v;)},
    {109, GROUP_GAME, MISSING_HOLDS, GAME_TEST(return g.batter && g.batter->true_batting_ratings_overall.contact >= v;)},
    {110, GROUP_GAME, MISSING_HOLDS, GAME_TEST(return g.batter && g.batter->true_batting_ratings_overall.contact <= v;)},
    {111, GROUP_GAME, MISSING_HOLDS, GAME_TEST(return g.batter && g.batter->true_batting_ratings_overall.power >= v;)},
    {112, GROUP_GAME, MISSING_HOLDS, GAME_TEST(return g.batter && g.batter->true_batting_ratings_overall.power <= v;)},
    {152, GROUP_TEAM, MISSING_HOLDS, TEAM_TEST(return condition_flag(t.count_pennants() > 0, v);)},
    {153, GROUP_TEAM, MISSING_HOLDS, TEAM_TEST(return condition_flag(t.count_titles() > 0, v);)},
    {154, GROUP_TEAM, MISSING_HOLDS,
     [](const CONDITION_SUBJECTS& s, double v) -> bool { return condition_flag(rival_clinched_division(*s.team, s.league), v); }},
    {155, GROUP_TEAM, MISSING_HOLDS, TEAM_TEST(return t.count_first_place_finishes() >= condition_truncated(v);)},
    {156, GROUP_TEAM, MISSING_HOLDS, TEAM_TEST(return t.count_first_place_finishes() <= condition_truncated(v);)},
    {160, GROUP_TEAM, MISSING_HOLDS,
     [](const CONDITION_SUBJECTS& s, double v) -> bool {
         const PLAYOFF_SERIES* series = series_between(s);
         return !series || condition_flag(series->best_of == 1, v);
     }},
    {161, GROUP_TEAM, MISSING_HOLDS,
     [](const CONDITION_SUBJECTS& s, double v) -> bool {
         const PLAYOFF_SERIES* series = series_between(s);
         return !series || condition_flag(series->result0 + series->result1 == series->best_of, v);
     }},
    {171, GROUP_TEAM, MISSING_HOLDS, TEAM_TEST(return team_season_success_level(t) >= v;)},
    {172, GROUP_TEAM, MISSING_HOLDS, TEAM_TEST(return team_season_success_level(t) <= v;)},
    {175, GROUP_TEAM, MISSING_HOLDS, TEAM_TEST(return condition_flag(in_final_round(t), v);)},
    {176, GROUP_TEAM, MISSING_HOLDS, TEAM_TEST(return t.get_playoff_status() == condition_truncated(v);)},
    {177, GROUP_ANY, MISSING_HOLDS,
     [](const CONDITION_SUBJECTS& s, double v) -> bool {
         if (!s.goal || !s.player || !s.team) return true;
         const int32_t year = s.goal->effective_issue_year();
         return condition_flag(s.player->played_for_team_in_year(s.team->team_id, year, true), v);
     }},
    {43, GROUP_GAME, MISSING_HOLDS, GAME_TEST(return g.pitch_result == v;)},
    {44, GROUP_GAME, MISSING_FAILS, GAME_TEST(return condition_flag_exact(g.strikes - g.balls > 1, v);)},
    {45, GROUP_GAME, MISSING_FAILS,
     GAME_TEST(return condition_flag_exact(g.balls - g.strikes > 1 && g.strikes < 2, v);)},
    {46, GROUP_GAME, MISSING_FAILS, GAME_TEST(return condition_flag_exact(g.balls == 3 && g.strikes == 2, v);)},
    {47, GROUP_GAME, MISSING_FAILS, GAME_TEST(return condition_flag_exact(g.count_runners() == 3, v);)},
    {48, GROUP_GAME, MISSING_FAILS, GAME_TEST(return condition_flag_exact(bases_exactly(g, true, false, false), v);)},
    {49, GROUP_GAME, MISSING_FAILS, GAME_TEST(return condition_flag_exact(bases_exactly(g, true, true, false), v);)},
    {50, GROUP_GAME, MISSING_FAILS, GAME_TEST(return condition_flag_exact(bases_exactly(g, true, false, true), v);)},
    {51, GROUP_GAME, MISSING_FAILS, GAME_TEST(return condition_flag_exact(bases_exactly(g, false, true, false), v);)},
    {52, GROUP_GAME, MISSING_FAILS, GAME_TEST(return condition_flag_exact(bases_exactly(g, false, true, true), v);)},
    {53, GROUP_GAME, MISSING_FAILS, GAME_TEST(return condition_flag_exact(bases_exactly(g, false, false, true), v);)},
    {54, GROUP_GAME, MISSING_FAILS, GAME_TEST(return condition_flag_exact(bases_exactly(g, false, false, false), v);)},
    {55, GROUP_GAME, MISSING_HOLDS, GAME_TEST(return g.fly_ball_depth == v;)},
    {56, GROUP_GAME, MISSING_HOLDS, GAME_TEST(return g.play_difficulty == v;)},
    {57, GROUP_GAME, MISSING_HOLDS, GAME_TEST({
         if (v < 10) return g.fielded_by == v;
         if (v == 10) return g.fielded_by < 7;
         if (v == 11) return g.fielded_by >= 7;
         return false;
     })},
    {58, GROUP_GAME, MISSING_HOLDS, GAME_TEST(return g.fly_ball_direction == v;)},
    {59, GROUP_GAME, MISSING_HOLDS, GAME_TEST(return g.ground_ball_zone - 1 == v;)},
    {60, GROUP_GAME, MISSING_HOLDS, GAME_TEST(return g.balls == v;)},
    {61, GROUP_GAME, MISSING_HOLDS, GAME_TEST(return g.strikes == v;)},
    {62, GROUP_GAME, MISSING_HOLDS,
     [](const CONDITION_SUBJECTS& s, double v) -> bool {
         if (!s.team) return true;
         const GAME_TEXT_CONTEXT& g = *s.game;
         const bool home = s.team == g.teams[1];
         return condition_flag_exact(home ? g.runs[1] > g.runs[0] : g.runs[0] > g.runs[1], v);
     }},
    {68, GROUP_GAME, MISSING_HOLDS, GAME_TEST(return condition_flag_exact(g.series_sweep != 0, v);)},
    {69, GROUP_GAME, MISSING_HOLDS, GAME_TEST(return g.outs == v;)},
    {70, GROUP_GAME, MISSING_HOLDS, GAME_TEST(return height_class(g.pitch_v_zone) == v;)},
    {71, GROUP_GAME, MISSING_HOLDS, GAME_TEST(return g.commentary_event == v;)},
    {73, GROUP_GAME, MISSING_HOLDS, GAME_TEST(return g.outs < 2;)},
    {80, GROUP_GAME, MISSING_HOLDS, GAME_TEST(return g.pitcher && g.pitcher->throws - 1 == v;)},
    {87, GROUP_GAME, MISSING_HOLDS, GAME_TEST(return g.batter && g.batter->bats - 1 == v;)},
    {81, GROUP_GAME, MISSING_HOLDS, GAME_TEST(return g.inning == v;)},
    {82, GROUP_GAME, MISSING_HOLDS, GAME_TEST(return condition_flag(g.inning >= 7, v);)},
    {83, GROUP_GAME, MISSING_HOLDS, GAME_TEST(return batting_margin(g) >= v;)},
    {84, GROUP_GAME, MISSING_HOLDS, GAME_TEST(return batting_margin(g) <= v;)},
    {85, GROUP_GAME, MISSING_HOLDS, GAME_TEST(return g.batting_side == v;)},
    {86, GROUP_GAME, MISSING_HOLDS, GAME_TEST(return condition_flag(g.every_game_flag != 0, v);)},
    {92, GROUP_GAME, MISSING_HOLDS, GAME_TEST(return condition_flag(g.inning >= 10, v);)},
    {138, GROUP_GAME, MISSING_HOLDS, GAME_TEST({
         if (!g.player_of_the_game) return true;
         const TEAM* leading = g.runs[0] > g.runs[1] ? g.teams[0] : g.teams[1];
         return condition_flag_exact(leading && g.player_of_the_game->team_id == leading->team_id, v);
     })},
    {147, GROUP_TEAM, MISSING_HOLDS,
     [](const CONDITION_SUBJECTS& s,
        double v) -> bool { return condition_flag(s.person && s.person->team_id == s.team->team_id, v); }},
    {148, GROUP_TEAM, MISSING_HOLDS, TEAM_TEST(return t.get_games_ahead() >= double(condition_truncated(v) & 0xFF);)},
    {149, GROUP_TEAM, MISSING_HOLDS, TEAM_TEST(return t.get_games_ahead() <= double(condition_truncated(v) & 0xFF);)},
    {150, GROUP_TEAM, MISSING_HOLDS,
     TEAM_TEST(return condition_flag(t.human_team && t.human_has_manager_duties(), v);)},
    {157, GROUP_TEAM, MISSING_HOLDS, TEAM_TEST({
         const LEAGUE* league = database_find_league(t.league_id);
         const int32_t left = league ? league->rules_schedule_games_per_team - t.record.g : 0;
         return left >= condition_truncated(v);
     })},
    {158, GROUP_TEAM, MISSING_HOLDS, TEAM_TEST({
         const LEAGUE* league = database_find_league(t.league_id);
         const int32_t left = league ? league->rules_schedule_games_per_team - t.record.g : 0;
         return left <= condition_truncated(v);
     })},
    {159, GROUP_TEAM, MISSING_HOLDS,
     TEAM_TEST(return condition_flag(t.manager != 0 || t.human_has_manager_duties(), v);)},
    {163, GROUP_TEAM, MISSING_HOLDS, TEAM_TEST(return t.record.pct * 1000 >= condition_truncated(v);)},
    {164, GROUP_TEAM, MISSING_HOLDS, TEAM_TEST(return t.record.pct * 1000 <= condition_truncated(v);)},
    {182, GROUP_TEAM, MISSING_HOLDS, TEAM_TEST(return t.mode == condition_truncated(v);)},
    {151, GROUP_LEAGUE, MISSING_HOLDS,
     [](const CONDITION_SUBJECTS& s,
        double v) -> bool { return condition_flag(s.league->round + 1 == s.league->max_round, v); }},
    // The contract subject is a plain contract: it extends nothing and carries no remarks.
    {24, GROUP_CONTRACT, MISSING_FAILS,
     [](const CONDITION_SUBJECTS&, double v) -> bool { return condition_flag_nonzero(false, v); }},
    {25, GROUP_CONTRACT, MISSING_FAILS, CONTRACT_TEST(return c.years >= v;)},
    {137, GROUP_CONTRACT, MISSING_FAILS, CONTRACT_TEST(return c.years <= v;)},
    {26, GROUP_CONTRACT, MISSING_FAILS,
     CONTRACT_TEST(return (c.years ? c.get_total_value() / c.years : 0) >= v;)},
    {39, GROUP_CONTRACT, MISSING_FAILS, [](const CONDITION_SUBJECTS&, double v) -> bool { return 0 == v; }},
    {40, GROUP_CONTRACT, MISSING_FAILS, [](const CONDITION_SUBJECTS&, double v) -> bool { return 0 == v; }},
    {169, GROUP_GOAL, MISSING_HOLDS, GOAL_TEST(return o.extra >= condition_truncated(v);)},
    {170, GROUP_GOAL, MISSING_HOLDS, GOAL_TEST(return o.extra <= condition_truncated(v);)},
    {173, GROUP_GOAL, MISSING_HOLDS, GOAL_TEST(return o.progress >= condition_truncated(v);)},
    {174, GROUP_GOAL, MISSING_HOLDS, GOAL_TEST(return o.progress <= condition_truncated(v);)},
    {179, GROUP_GOAL, MISSING_HOLDS,
     GOAL_TEST(return condition_flag(o.issue_year + o.seasons > world_current_date().get_year(), v);)},
};

} // namespace

const CONDITION_ROW* game_condition_rows(int32_t& count) {
    count = int32_t(sizeof rows / sizeof rows[0]);
    return rows;
}
