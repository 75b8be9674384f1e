// The conditions a wording may carry: one table row per code with the subject it reads, what a
// missing subject gives and the test. A code without a row fails, so a wording that asks for a
// test this program does not know is never chosen.
#include <cmath>
#include <cstdint>

#include "coach.h"
#include "coach_records.h"
#include "database.h"
#include "database_records.h"
#include "enum_text.h"
#include "game_text_context.h"
#include "human_manager.h"
#include "league.h"
#include "player.h"
#include "player_contract.h"
#include "playoff_series.h"
#include "standin_clubhouse_type.h"
#include "standin_player_text_queries.h"
#include "standin_scouted_values.h"
#include "standin_team_season_success.h"
#include "team.h"
#include "text_category.h"
#include "text_conditions.h"
#include "text_fields.h"
#include "world.h"

namespace {

// The subjects a check reads, looked up once per check.
struct CONDITION_SUBJECTS {
    const PERSON* person = nullptr;
    const PLAYER* player = nullptr;
    const GAME_TEXT_CONTEXT* game = nullptr;
    const TEAM* team = nullptr;
    const TEAM* second_team = nullptr;
    const LEAGUE* league = nullptr;
    const PLAYER_CONTRACT* contract = nullptr;
    const OWNER_GOAL* goal = nullptr;
    const COACH* coach = nullptr;
    const HUMAN_MANAGER* human = nullptr;
    const COACH* scout = nullptr; // the coach subject, else the first scout (kind 13)
};

// The value's whole part, held within 32 bits: a catalogue may give any number.
int32_t truncated(double v) {
    if (!(v == v)) return 0;
    if (v <= double(INT32_MIN)) return INT32_MIN;
    if (v >= double(INT32_MAX)) return INT32_MAX;
    return int32_t(v);
}
bool flag(bool test, double v) {
    const int32_t low = truncated(v) & 0xFF;
    return (test && low == 1) || (!test && low == 0);
}
bool flag_exact(bool test, double v) {
    return (test && v == 1) || (!test && v == 0);
}
bool flag_nonzero(bool test, double v) {
    return (v == 0 && !test) || (v != 0 && test);
}

int32_t position_or_role(const PLAYER& p) {
    return p.position == 1 && p.role >= 11 && p.role <= 13 ? p.role : p.position;
}
bool position_matches(const PLAYER& p, int32_t t) {
    const int32_t code = position_or_role(p);
    if (t == 0) return true;
    if (t >= 1 && t <= 10) return p.position == t;
    if (t >= 11 && t <= 13) return code == t;
    if (t == 14) return p.position >= 2 && p.position <= 10;
    if (t == 17) return p.position >= 3 && p.position <= 6;
    if (t == 18) return p.position >= 7 && p.position <= 9;
    return true;
}

bool bases_exactly(const GAME_TEXT_CONTEXT& g, bool first, bool second, bool third) {
    return (g.runners[0] != nullptr) == first && (g.runners[1] != nullptr) == second &&
           (g.runners[2] != nullptr) == third;
}
int32_t batting_margin(const GAME_TEXT_CONTEXT& g) {
    const int32_t side = g.batting_side == 1 ? 1 : 0;
    return int32_t(g.runs[side]) - int32_t(g.runs[1 - side]);
}
// Personality ratings as grades: 1.1 times the rating, rounded, divided by 40; loyalty is the
// rating divided by 40, rounded.
int32_t personality_grade(int32_t rating) {
    return int32_t(std::lround(1.1 * rating)) / 40;
}
int32_t loyalty_grade(int32_t rating) {
    return int32_t(std::lround(rating / 40.0));
}

int32_t height_class(int32_t v_zone) {
    return v_zone <= 2 ? 0 : v_zone <= 5 ? 1 : 2;
}

// Grades the conditions compare: a scout's 1..7 (rating / 28, rounded), an arm's 1..5 (rating /
// 40) and a coach's reputation 1..10 (reputation / 20 + 1).
int32_t scout_grade(int32_t rating) {
    const int32_t grade = int32_t(std::lround(rating / 28.0));
    return grade < 1 ? 1 : grade > 7 ? 7 : grade;
}
int32_t arm_grade(const PLAYER& p) {
    const FIELDING_RATINGS& f = p.true_fielding_ratings;
    const int32_t rating = p.position == 2 ? f.catcher_arm : p.position < 7 ? f.infield_arm : f.outfield_arm;
    const int32_t grade = rating / 40;
    return grade < 1 ? 1 : grade > 5 ? 5 : grade;
}
int32_t reputation_grade(const COACH& c) {
    const int32_t grade = c.reputation / 20 + 1;
    return grade > 10 ? 10 : grade;
}
// The true velocity as the catalogue asks for it: a value above 20 means miles an hour (the top
// of the rating's range, less one), anything else the rating itself.
int32_t velocity_measure(const PLAYER& p, double v) {
    const int32_t rating = p.true_pitching_ratings_misc.velocity;
    return v > 20 ? get_velocity_top_speed(rating) - 1 : rating;
}
// The year conditions read: the person's league's, else the kept league's, else the main league's.
int32_t league_year(const PERSON& p, const LEAGUE* kept) {
    const LEAGUE* league = database_find_league(p.league_id);
    if (!league) league = kept;
    if (!league && current_database) league = current_database->get_main_league();
    return league ? league->season_year : 0;
}
// Codes 65 and 66: the player's league before its season (states up to `last_state`) and his
// injury lasting past its first game by more than `margin` days.
bool out_past_opening_day(const PLAYER& p, int32_t last_state, int32_t margin) {
    const LEAGUE* league = database_find_league(p.league_id);
    const WORLD* world = game_world();
    if (!league || !world || league->league_state > last_state) return false;
    const int32_t days = world->get_first_game_date(p.league_id).days_since(world_current_date());
    return int32_t(p.injury_left) > days + margin;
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

enum MISSING : uint8_t { MISSING_FAILS = 0, MISSING_HOLDS = 1 };
enum SUBJECT_GROUP : uint8_t {
    GROUP_ANY,
    GROUP_COACH,
    GROUP_PERSON,
    GROUP_PLAYER,
    GROUP_GAME,
    GROUP_TEAM,
    GROUP_LEAGUE,
    GROUP_CONTRACT,
    GROUP_GOAL,
    GROUP_HUMAN,
    GROUP_SCOUTED // the player and the scout who sees him
};

struct CONDITION_ROW {
    int32_t code;
    SUBJECT_GROUP group;
    MISSING missing;
    bool (*test)(const CONDITION_SUBJECTS& s, double v);
};

#define PERSON_TEST(body)                                                                                    \
    [](const CONDITION_SUBJECTS& s, double v) -> bool {                                                      \
        const PERSON& p = *s.person;                                                                         \
        (void)v;                                                                                             \
        body                                                                                                 \
    }
#define PLAYER_TEST(body)                                                                                    \
    [](const CONDITION_SUBJECTS& s, double v) -> bool {                                                      \
        const PLAYER& p = *s.player;                                                                         \
        (void)v;                                                                                             \
        body                                                                                                 \
    }
#define GAME_TEST(body)                                                                                      \
    [](const CONDITION_SUBJECTS& s, double v) -> bool {                                                      \
        const GAME_TEXT_CONTEXT& g = *s.game;                                                                \
        (void)v;                                                                                             \
        body                                                                                                 \
    }
#define TEAM_TEST(body)                                                                                      \
    [](const CONDITION_SUBJECTS& s, double v) -> bool {                                                      \
        const TEAM& t = *s.team;                                                                             \
        (void)v;                                                                                             \
        body                                                                                                 \
    }
#define CONTRACT_TEST(body)                                                                                  \
    [](const CONDITION_SUBJECTS& s, double v) -> bool {                                                      \
        const PLAYER_CONTRACT& c = *s.contract;                                                              \
        (void)v;                                                                                             \
        body                                                                                                 \
    }
#define COACH_TEST(body)                                                                                     \
    [](const CONDITION_SUBJECTS& s, double v) -> bool {                                                      \
        const COACH& c = *s.coach;                                                                           \
        (void)v;                                                                                             \
        body                                                                                                 \
    }
#define HUMAN_TEST(body)                                                                                     \
    [](const CONDITION_SUBJECTS& s, double v) -> bool {                                                      \
        const HUMAN_MANAGER& h = *s.human;                                                                   \
        (void)v;                                                                                             \
        body                                                                                                 \
    }
// The scout's view is written into the player's displayed ratings before they are read, as the
// scouting screens do; the player object is the database's own, passed as a subject.
#define SCOUT_TEST(body)                                                                                     \
    [](const CONDITION_SUBJECTS& s, double v) -> bool {                                                      \
        PLAYER& p = const_cast<PLAYER&>(*s.player);                                                          \
        apply_scouted_ratings(p, s.scout);                                                                   \
        return scout_grade(body) == v;                                                                       \
    }
#define GOAL_TEST(body)                                                                                      \
    [](const CONDITION_SUBJECTS& s, double v) -> bool {                                                      \
        const OWNER_GOAL& o = *s.goal;                                                                       \
        (void)v;                                                                                             \
        body                                                                                                 \
    }

const CONDITION_ROW condition_rows[] = {
    {7, GROUP_PERSON, MISSING_FAILS, PERSON_TEST(return p.age >= v;)},
    {8, GROUP_PERSON, MISSING_FAILS, PERSON_TEST(return p.age <= v;)},
    {15, GROUP_PLAYER, MISSING_FAILS, PLAYER_TEST(return p.get_ability_level() == v;)},
    {16, GROUP_PLAYER, MISSING_FAILS, PLAYER_TEST(return p.get_ability_level() >= v;)},
    {17, GROUP_PLAYER, MISSING_FAILS, PLAYER_TEST(return p.get_ability_level() <= v;)},
    {72, GROUP_PLAYER, MISSING_FAILS, PLAYER_TEST(return position_matches(p, truncated(v));)},
    {74, GROUP_PERSON, MISSING_FAILS, PERSON_TEST(return p.bats == v;)},
    {75, GROUP_PERSON, MISSING_FAILS, PERSON_TEST(return p.throws == v;)},
    {76, GROUP_PERSON, MISSING_FAILS, PERSON_TEST({
         if (p.free_agent) return false;
         const LEAGUE* league = database_find_league(p.league_id);
         if (!league) return false;
         return flag(league->parent_league_id <= 0, v);
     })},
    {20, GROUP_PLAYER, MISSING_FAILS, PLAYER_TEST(return p.running_ratings.speed >= v;)},
    {21, GROUP_PLAYER, MISSING_FAILS, PLAYER_TEST(return p.running_ratings.speed <= v;)},
    {22, GROUP_PLAYER, MISSING_FAILS, PLAYER_TEST(return p.true_batting_ratings_overall.power >= v;)},
    {23, GROUP_PLAYER, MISSING_FAILS, PLAYER_TEST(return p.true_batting_ratings_overall.power <= v;)},
    {27, GROUP_PERSON, MISSING_FAILS, PERSON_TEST(return personality_grade(p.personality_leader) >= v;)},
    {28, GROUP_PERSON, MISSING_FAILS, PERSON_TEST(return personality_grade(p.personality_leader) <= v;)},
    {29, GROUP_PERSON, MISSING_FAILS, PERSON_TEST(return personality_grade(p.personality_greed) >= v;)},
    {30, GROUP_PERSON, MISSING_FAILS, PERSON_TEST(return personality_grade(p.personality_greed) <= v;)},
    {31, GROUP_PERSON, MISSING_FAILS, PERSON_TEST(return loyalty_grade(p.personality_loyalty) >= v;)},
    {32, GROUP_PERSON, MISSING_FAILS, PERSON_TEST(return loyalty_grade(p.personality_loyalty) <= v;)},
    {33, GROUP_PERSON, MISSING_FAILS, PERSON_TEST(return personality_grade(p.personality_play_for_winner) >= v;)},
    {34, GROUP_PERSON, MISSING_FAILS, PERSON_TEST(return personality_grade(p.personality_play_for_winner) <= v;)},
    {35, GROUP_PERSON, MISSING_FAILS, PERSON_TEST(return personality_grade(p.personality_intelligence) <= v;)},
    {36, GROUP_PERSON, MISSING_FAILS, PERSON_TEST(return personality_grade(p.personality_intelligence) >= v;)},
    {37, GROUP_PERSON, MISSING_FAILS, PERSON_TEST(return personality_grade(p.personality_work_ethic) <= v;)},
    {38, GROUP_PERSON, MISSING_FAILS, PERSON_TEST(return personality_grade(p.personality_work_ethic) >= v;)},
    {88, GROUP_PLAYER, MISSING_FAILS, PLAYER_TEST(return p.true_batting_ratings_misc.hitter_type == v;)},
    {107, GROUP_GAME, MISSING_HOLDS, GAME_TEST(return g.batter && g.batter->running_ratings.speed >= v;)},
    {108, GROUP_GAME, MISSING_HOLDS, GAME_TEST(return g.batter && g.batter->running_ratings.speed <= v;)},
    {109, GROUP_GAME, MISSING_HOLDS, GAME_TEST(return g.batter && g.batter->true_batting_ratings_overall.contact >= v;)},
    {110, GROUP_GAME, MISSING_HOLDS, GAME_TEST(return g.batter && g.batter->true_batting_ratings_overall.contact <= v;)},
    {111, GROUP_GAME, MISSING_HOLDS, GAME_TEST(return g.batter && g.batter->true_batting_ratings_overall.power >= v;)},
    {112, GROUP_GAME, MISSING_HOLDS, GAME_TEST(return g.batter && g.batter->true_batting_ratings_overall.power <= v;)},
    {114, GROUP_COACH, MISSING_HOLDS, COACH_TEST(return c.management_style == v;)},
    {116, GROUP_COACH, MISSING_HOLDS, COACH_TEST(return c.personality == v;)},
    {135, GROUP_COACH, MISSING_HOLDS, COACH_TEST(return c.hitting_focus == v;)},
    {136, GROUP_COACH, MISSING_HOLDS, COACH_TEST(return c.pitching_focus == v;)},
    {117, GROUP_COACH, MISSING_HOLDS, COACH_TEST(return c.experience <= v;)},
    {118, GROUP_COACH, MISSING_HOLDS, COACH_TEST(return c.experience >= v;)},
    {119, GROUP_COACH, MISSING_HOLDS, COACH_TEST(return c.teach_pitching / 20 >= v;)},
    {120, GROUP_COACH, MISSING_HOLDS, COACH_TEST(return c.teach_pitching / 20 <= v;)},
    {121, GROUP_COACH, MISSING_HOLDS, COACH_TEST(return c.teach_hitting / 20 >= v;)},
    {122, GROUP_COACH, MISSING_HOLDS, COACH_TEST(return c.teach_hitting / 20 <= v;)},
    {123, GROUP_COACH, MISSING_HOLDS, COACH_TEST(return c.teach_fielding / 20 >= v;)},
    {124, GROUP_COACH, MISSING_HOLDS, COACH_TEST(return c.teach_fielding / 20 <= v;)},
    {127, GROUP_COACH, MISSING_HOLDS, COACH_TEST(return c.handle_players / 20 >= v;)},
    {128, GROUP_COACH, MISSING_HOLDS, COACH_TEST(return c.handle_players / 20 <= v;)},
    {129, GROUP_COACH, MISSING_HOLDS, COACH_TEST(return c.handle_rookies / 20 >= v;)},
    {130, GROUP_COACH, MISSING_HOLDS, COACH_TEST(return c.handle_rookies / 20 <= v;)},
    {131, GROUP_COACH, MISSING_HOLDS, COACH_TEST(return c.handle_veterans / 20 >= v;)},
    {132, GROUP_COACH, MISSING_HOLDS, COACH_TEST(return c.handle_veterans / 20 <= v;)},
    {133, GROUP_COACH, MISSING_HOLDS, COACH_TEST(return c.teach_pitching / 20 >= v;)},
    {134, GROUP_COACH, MISSING_HOLDS, COACH_TEST(return c.teach_pitching / 20 <= v;)},
    {9, GROUP_PLAYER, MISSING_FAILS, PLAYER_TEST(return p.mlb_service_years >= v;)},
    {10, GROUP_PLAYER, MISSING_FAILS, PLAYER_TEST(return p.mlb_service_years <= v;)},
    {11, GROUP_PLAYER, MISSING_FAILS, PLAYER_TEST(return flag_nonzero(player_becomes_free_agent_after_season(p), v);)},
    {12, GROUP_PLAYER, MISSING_FAILS, PLAYER_TEST(return std::lround(player_value_at_league_level(p) / 7.0) == v;)},
    {13, GROUP_PLAYER, MISSING_FAILS, PLAYER_TEST(return std::lround(player_value_at_league_level(p) / 7.0) >= v;)},
    {14, GROUP_PLAYER, MISSING_FAILS, PLAYER_TEST(return std::lround(player_value_at_league_level(p) / 7.0) <= v;)},
    {18, GROUP_PLAYER, MISSING_FAILS, PLAYER_TEST(return velocity_measure(p, v) >= v;)},
    {79, GROUP_PLAYER, MISSING_FAILS, PLAYER_TEST(return velocity_measure(p, v) <= v;)},
    {89, GROUP_PLAYER, MISSING_FAILS, PLAYER_TEST(return arm_grade(p) == v;)},
    {93, GROUP_SCOUTED, MISSING_HOLDS, SCOUT_TEST(p.pitching_ratings_overall.stuff)},
    {94, GROUP_SCOUTED, MISSING_HOLDS, SCOUT_TEST(p.pitching_ratings_talent.stuff)},
    {95, GROUP_SCOUTED, MISSING_HOLDS, SCOUT_TEST(p.pitching_ratings_overall.control)},
    {96, GROUP_SCOUTED, MISSING_HOLDS, SCOUT_TEST(p.pitching_ratings_talent.control)},
    {97, GROUP_SCOUTED, MISSING_HOLDS, SCOUT_TEST(p.pitching_ratings_overall.movement)},
    {98, GROUP_SCOUTED, MISSING_HOLDS, SCOUT_TEST(p.pitching_ratings_talent.movement)},
    {99, GROUP_SCOUTED, MISSING_HOLDS, SCOUT_TEST(p.batting_ratings_overall.contact)},
    {100, GROUP_SCOUTED, MISSING_HOLDS, SCOUT_TEST(p.batting_ratings_talent.contact)},
    {101, GROUP_SCOUTED, MISSING_HOLDS, SCOUT_TEST(p.batting_ratings_overall.power)},
    {102, GROUP_SCOUTED, MISSING_HOLDS, SCOUT_TEST(p.batting_ratings_talent.power)},
    {103, GROUP_SCOUTED, MISSING_HOLDS, SCOUT_TEST(p.batting_ratings_overall.eye)},
    {104, GROUP_SCOUTED, MISSING_HOLDS, SCOUT_TEST(p.batting_ratings_talent.eye)},
    {105, GROUP_SCOUTED, MISSING_HOLDS, SCOUT_TEST(p.displayed_running_ratings.speed)},
    {106, GROUP_SCOUTED, MISSING_HOLDS, SCOUT_TEST(p.get_scouted_position_rating(p.position, false))},
    {140, GROUP_PLAYER, MISSING_FAILS, PLAYER_TEST(return flag_exact(player_is_in_last_hof_ballot_year(p), v);)},
    {142, GROUP_PERSON, MISSING_FAILS,
     [](const CONDITION_SUBJECTS& s, double v) -> bool { return league_year(*s.person, s.league) >= v; }},
    {143, GROUP_PERSON, MISSING_FAILS,
     [](const CONDITION_SUBJECTS& s, double v) -> bool { return league_year(*s.person, s.league) <= v; }},
    {162, GROUP_ANY, MISSING_HOLDS,
     [](const CONDITION_SUBJECTS& s, double v) -> bool {
         return !s.player || get_clubhouse_type(*s.player) == truncated(v);
     }},
    {63, GROUP_PLAYER, MISSING_FAILS, PLAYER_TEST(return p.injury_dtd_injury == truncated(v);)},
    {64, GROUP_PLAYER, MISSING_FAILS, PLAYER_TEST(return p.injury_left >= v;)},
    {65, GROUP_PLAYER, MISSING_FAILS, PLAYER_TEST({
         if (!out_past_opening_day(p, LEAGUE_STATE_PLAYOFFS, 28)) return false;
         const TEAM* team = database_find_team(p.team_id);
         return team && team->record.pos == 1;
     })},
    {66, GROUP_PLAYER, MISSING_FAILS, PLAYER_TEST(return out_past_opening_day(p, LEAGUE_STATE_REGULAR_SEASON, 0);)},
    {139, GROUP_PLAYER, MISSING_FAILS, PLAYER_TEST(return player_count_hof_ballot_years(p) >= truncated(v);)},
    {141, GROUP_PLAYER, MISSING_FAILS, PLAYER_TEST(return player_count_hof_ballot_years(p) <= truncated(v);)},
    {167, GROUP_ANY, MISSING_HOLDS,
     [](const CONDITION_SUBJECTS& s, double v) -> bool {
         return !s.player || !s.league || player_hof_score(*s.player, *s.league) >= truncated(v);
     }},
    {168, GROUP_ANY, MISSING_HOLDS,
     [](const CONDITION_SUBJECTS& s, double v) -> bool {
         return !s.player || !s.league || player_hof_score(*s.player, *s.league) <= truncated(v);
     }},
    {180, GROUP_PLAYER, MISSING_HOLDS, PLAYER_TEST(return flag(player_is_overpaid(p), v);)},
    {125, GROUP_COACH, MISSING_HOLDS, COACH_TEST(return reputation_grade(c) >= v;)},
    {126, GROUP_COACH, MISSING_HOLDS, COACH_TEST(return reputation_grade(c) <= v;)},
    {144, GROUP_HUMAN, MISSING_HOLDS, HUMAN_TEST(return flag(h.has_manager_duties() && h.job_role != 2, v);)},
    {145, GROUP_HUMAN, MISSING_HOLDS, HUMAN_TEST(return flag(h.has_gm_duties() && h.job_role != 2, v);)},
    {146, GROUP_HUMAN, MISSING_HOLDS, HUMAN_TEST(return flag(h.job_role == 2, v);)},
    {152, GROUP_TEAM, MISSING_HOLDS, TEAM_TEST(return flag(t.count_pennants() > 0, v);)},
    {153, GROUP_TEAM, MISSING_HOLDS, TEAM_TEST(return flag(t.count_titles() > 0, v);)},
    {154, GROUP_TEAM, MISSING_HOLDS,
     [](const CONDITION_SUBJECTS& s, double v) -> bool { return flag(rival_clinched_division(*s.team, s.league), v); }},
    {155, GROUP_TEAM, MISSING_HOLDS, TEAM_TEST(return t.count_first_place_finishes() >= truncated(v);)},
    {156, GROUP_TEAM, MISSING_HOLDS, TEAM_TEST(return t.count_first_place_finishes() <= truncated(v);)},
    {160, GROUP_TEAM, MISSING_HOLDS,
     [](const CONDITION_SUBJECTS& s, double v) -> bool {
         const PLAYOFF_SERIES* series = series_between(s);
         return !series || flag(series->best_of == 1, v);
     }},
    {161, GROUP_TEAM, MISSING_HOLDS,
     [](const CONDITION_SUBJECTS& s, double v) -> bool {
         const PLAYOFF_SERIES* series = series_between(s);
         return !series || flag(series->result0 + series->result1 == series->best_of, v);
     }},
    {171, GROUP_TEAM, MISSING_HOLDS, TEAM_TEST(return team_season_success_level(t) >= v;)},
    {172, GROUP_TEAM, MISSING_HOLDS, TEAM_TEST(return team_season_success_level(t) <= v;)},
    {175, GROUP_TEAM, MISSING_HOLDS, TEAM_TEST(return flag(in_final_round(t), v);)},
    {176, GROUP_TEAM, MISSING_HOLDS, TEAM_TEST(return t.get_playoff_status() == truncated(v);)},
    {177, GROUP_ANY, MISSING_HOLDS,
     [](const CONDITION_SUBJECTS& s, double v) -> bool {
         if (!s.goal || !s.player || !s.team) return true;
         const int32_t year = s.goal->effective_issue_year();
         return flag(s.player->played_for_team_in_year(s.team->team_id, year, true), v);
     }},
    {178, GROUP_ANY, MISSING_HOLDS,
     [](const CONDITION_SUBJECTS& s, double v) -> bool { return flag(s.player != nullptr, v); }},
    {43, GROUP_GAME, MISSING_HOLDS, GAME_TEST(return g.pitch_result == v;)},
    {44, GROUP_GAME, MISSING_FAILS, GAME_TEST(return flag_exact(g.strikes - g.balls > 1, v);)},
    {45, GROUP_GAME, MISSING_FAILS,
     GAME_TEST(return flag_exact(g.balls - g.strikes > 1 && g.strikes < 2, v);)},
    {46, GROUP_GAME, MISSING_FAILS, GAME_TEST(return flag_exact(g.balls == 3 && g.strikes == 2, v);)},
    {47, GROUP_GAME, MISSING_FAILS, GAME_TEST(return flag_exact(g.count_runners() == 3, v);)},
    {48, GROUP_GAME, MISSING_FAILS, GAME_TEST(return flag_exact(bases_exactly(g, true, false, false), v);)},
    {49, GROUP_GAME, MISSING_FAILS, GAME_TEST(return flag_exact(bases_exactly(g, true, true, false), v);)},
    {50, GROUP_GAME, MISSING_FAILS, GAME_TEST(return flag_exact(bases_exactly(g, true, false, true), v);)},
    {51, GROUP_GAME, MISSING_FAILS, GAME_TEST(return flag_exact(bases_exactly(g, false, true, false), v);)},
    {52, GROUP_GAME, MISSING_FAILS, GAME_TEST(return flag_exact(bases_exactly(g, false, true, true), v);)},
    {53, GROUP_GAME, MISSING_FAILS, GAME_TEST(return flag_exact(bases_exactly(g, false, false, true), v);)},
    {54, GROUP_GAME, MISSING_FAILS, GAME_TEST(return flag_exact(bases_exactly(g, false, false, false), v);)},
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
         return flag_exact(home ? g.runs[1] > g.runs[0] : g.runs[0] > g.runs[1], v);
     }},
    {68, GROUP_GAME, MISSING_HOLDS, GAME_TEST(return flag_exact(g.series_sweep != 0, v);)},
    {69, GROUP_GAME, MISSING_HOLDS, GAME_TEST(return g.outs == v;)},
    {70, GROUP_GAME, MISSING_HOLDS, GAME_TEST(return height_class(g.pitch_v_zone) == v;)},
    {71, GROUP_GAME, MISSING_HOLDS, GAME_TEST(return g.commentary_event == v;)},
    {73, GROUP_GAME, MISSING_HOLDS, GAME_TEST(return g.outs < 2;)},
    {80, GROUP_GAME, MISSING_HOLDS, GAME_TEST(return g.pitcher && g.pitcher->throws - 1 == v;)},
    {87, GROUP_GAME, MISSING_HOLDS, GAME_TEST(return g.batter && g.batter->bats - 1 == v;)},
    {81, GROUP_GAME, MISSING_HOLDS, GAME_TEST(return g.inning == v;)},
    {82, GROUP_GAME, MISSING_HOLDS, GAME_TEST(return flag(g.inning >= 7, v);)},
    {83, GROUP_GAME, MISSING_HOLDS, GAME_TEST(return batting_margin(g) >= v;)},
    {84, GROUP_GAME, MISSING_HOLDS, GAME_TEST(return batting_margin(g) <= v;)},
    {85, GROUP_GAME, MISSING_HOLDS, GAME_TEST(return g.batting_side == v;)},
    {86, GROUP_GAME, MISSING_HOLDS, GAME_TEST(return flag(g.every_game_flag != 0, v);)},
    {92, GROUP_GAME, MISSING_HOLDS, GAME_TEST(return flag(g.inning >= 10, v);)},
    {138, GROUP_GAME, MISSING_HOLDS, GAME_TEST({
         if (!g.player_of_the_game) return true;
         const TEAM* leading = g.runs[0] > g.runs[1] ? g.teams[0] : g.teams[1];
         return flag_exact(leading && g.player_of_the_game->team_id == leading->team_id, v);
     })},
    {147, GROUP_TEAM, MISSING_HOLDS,
     [](const CONDITION_SUBJECTS& s,
        double v) -> bool { return flag(s.person && s.person->team_id == s.team->team_id, v); }},
    {148, GROUP_TEAM, MISSING_HOLDS, TEAM_TEST(return t.get_games_ahead() >= double(truncated(v) & 0xFF);)},
    {149, GROUP_TEAM, MISSING_HOLDS, TEAM_TEST(return t.get_games_ahead() <= double(truncated(v) & 0xFF);)},
    {150, GROUP_TEAM, MISSING_HOLDS,
     TEAM_TEST(return flag(t.human_team && t.human_has_manager_duties(), v);)},
    {157, GROUP_TEAM, MISSING_HOLDS, TEAM_TEST({
         const LEAGUE* league = database_find_league(t.league_id);
         const int32_t left = league ? league->rules_schedule_games_per_team - t.record.g : 0;
         return left >= truncated(v);
     })},
    {158, GROUP_TEAM, MISSING_HOLDS, TEAM_TEST({
         const LEAGUE* league = database_find_league(t.league_id);
         const int32_t left = league ? league->rules_schedule_games_per_team - t.record.g : 0;
         return left <= truncated(v);
     })},
    {159, GROUP_TEAM, MISSING_HOLDS,
     TEAM_TEST(return flag(t.manager != 0 || t.human_has_manager_duties(), v);)},
    {163, GROUP_TEAM, MISSING_HOLDS, TEAM_TEST(return t.record.pct * 1000 >= truncated(v);)},
    {164, GROUP_TEAM, MISSING_HOLDS, TEAM_TEST(return t.record.pct * 1000 <= truncated(v);)},
    {182, GROUP_TEAM, MISSING_HOLDS, TEAM_TEST(return t.mode == truncated(v);)},
    {151, GROUP_LEAGUE, MISSING_HOLDS,
     [](const CONDITION_SUBJECTS& s,
        double v) -> bool { return flag(s.league->round + 1 == s.league->max_round, v); }},
    // The contract subject is a plain contract: it extends nothing and carries no remarks.
    {24, GROUP_CONTRACT, MISSING_FAILS,
     [](const CONDITION_SUBJECTS&, double v) -> bool { return flag_nonzero(false, v); }},
    {25, GROUP_CONTRACT, MISSING_FAILS, CONTRACT_TEST(return c.years >= v;)},
    {137, GROUP_CONTRACT, MISSING_FAILS, CONTRACT_TEST(return c.years <= v;)},
    {26, GROUP_CONTRACT, MISSING_FAILS,
     CONTRACT_TEST(return (c.years ? c.get_total_value() / c.years : 0) >= v;)},
    {39, GROUP_CONTRACT, MISSING_FAILS, [](const CONDITION_SUBJECTS&, double v) -> bool { return 0 == v; }},
    {40, GROUP_CONTRACT, MISSING_FAILS, [](const CONDITION_SUBJECTS&, double v) -> bool { return 0 == v; }},
    {169, GROUP_GOAL, MISSING_HOLDS, GOAL_TEST(return o.extra >= truncated(v);)},
    {170, GROUP_GOAL, MISSING_HOLDS, GOAL_TEST(return o.extra <= truncated(v);)},
    {173, GROUP_GOAL, MISSING_HOLDS, GOAL_TEST(return o.progress >= truncated(v);)},
    {174, GROUP_GOAL, MISSING_HOLDS, GOAL_TEST(return o.progress <= truncated(v);)},
    {179, GROUP_GOAL, MISSING_HOLDS,
     GOAL_TEST(return flag(o.issue_year + o.seasons > world_current_date().get_year(), v);)},
};

#undef PERSON_TEST
#undef PLAYER_TEST
#undef GAME_TEST
#undef TEAM_TEST
#undef CONTRACT_TEST
#undef GOAL_TEST
#undef COACH_TEST
#undef HUMAN_TEST
#undef SCOUT_TEST

const CONDITION_ROW* find_row(int32_t code) {
    for (const CONDITION_ROW& row : condition_rows)
        if (row.code == code) return &row;
    return nullptr;
}

bool subject_present(const CONDITION_SUBJECTS& s, SUBJECT_GROUP group) {
    switch (group) {
    case GROUP_ANY:
        return true;
    case GROUP_COACH:
        return s.coach != nullptr;
    case GROUP_PERSON:
        return s.person != nullptr;
    case GROUP_PLAYER:
        return s.player != nullptr;
    case GROUP_GAME:
        return s.game != nullptr;
    case GROUP_TEAM:
        return s.team != nullptr;
    case GROUP_LEAGUE:
        return s.league != nullptr;
    case GROUP_CONTRACT:
        return s.contract != nullptr;
    case GROUP_GOAL:
        return s.goal != nullptr;
    case GROUP_HUMAN:
        return s.human != nullptr;
    case GROUP_SCOUTED:
        return s.player != nullptr && s.scout != nullptr;
    }
    return false;
}

} // namespace

bool text_condition_has_test(int32_t code) {
    return find_row(code) != nullptr;
}

std::vector<int32_t> text_condition_codes() {
    std::vector<int32_t> codes;
    for (const CONDITION_ROW& row : condition_rows)
        codes.push_back(row.code);
    return codes;
}

bool TEXT_CATEGORY::check_conditions(const TEXT_OBJECT& object) {
    for (const TEXT_OBJECT* other : object.exclusions_1)
        if (other->used_this_half_inning) return false;
    for (const TEXT_OBJECT* other : object.exclusions_2)
        if (other->used_this_game) return false;
    if (object.conditions.empty()) return true;
    CONDITION_SUBJECTS s;
    s.person = static_cast<const PERSON*>(get_subject(SUBJECT_PERSON, 1));
    s.player = person_as_player(s.person);
    if (s.person && s.person->person_type == PERSON_TYPE_COACH) s.coach = static_cast<const COACH*>(s.person);
    if (s.person && s.person->person_type == PERSON_TYPE_MANAGER)
        s.human = static_cast<const HUMAN_MANAGER*>(s.person);
    s.scout = s.coach ? s.coach : static_cast<const COACH*>(get_subject(SUBJECT_COACH, 1));
    s.game = static_cast<const GAME_TEXT_CONTEXT*>(get_subject(SUBJECT_GAME, 1));
    s.team = static_cast<const TEAM*>(get_subject(SUBJECT_TEAM, 1));
    s.second_team = static_cast<const TEAM*>(get_subject(SUBJECT_TEAM, 2));
    s.league = static_cast<const LEAGUE*>(get_subject(SUBJECT_LEAGUE, 1));
    s.contract = static_cast<const PLAYER_CONTRACT*>(get_subject(SUBJECT_CONTRACT, 1));
    s.goal = static_cast<const OWNER_GOAL*>(get_subject(SUBJECT_OWNER_GOAL, 1));
    for (const TEXT_CONDITION& condition : object.conditions) {
        const CONDITION_ROW* row = find_row(condition.code);
        if (!row) return false;
        if (!subject_present(s, row->group)) {
            if (row->missing == MISSING_FAILS) return false;
            continue;
        }
        if (!row->test(s, condition.value)) return false;
    }
    return true;
}
