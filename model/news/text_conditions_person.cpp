// The condition codes of a person: his age, ratings, personality, service, injury, Hall of Fame
// standing and a scout's view of him, and the codes of coaches and human managers.
#include <cmath>
#include <cstdint>

#include "coach.h"
#include "database.h"
#include "database_records.h"
#include "enum_text.h"
#include "human_manager.h"
#include "league.h"
#include "player.h"
#include "standin_player_text_queries.h"
#include "standin_scouted_values.h"
#include "team.h"
#include "text_condition_rows.h"
#include "world.h"

namespace {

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

// Personality ratings as grades: 1.1 times the rating, rounded, divided by 40; loyalty is the
// rating divided by 40, rounded.
int32_t personality_grade(int32_t rating) {
    return int32_t(std::lround(1.1 * rating)) / 40;
}

int32_t loyalty_grade(int32_t rating) {
    return int32_t(std::lround(rating / 40.0));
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

const CONDITION_ROW rows[] = {
    {7, GROUP_PERSON, MISSING_FAILS, PERSON_TEST(return p.age >= v;)},
    {8, GROUP_PERSON, MISSING_FAILS, PERSON_TEST(return p.age <= v;)},
    {15, GROUP_PLAYER, MISSING_FAILS, PLAYER_TEST(return p.get_ability_level() == v;)},
    {16, GROUP_PLAYER, MISSING_FAILS, PLAYER_TEST(return p.get_ability_level() >= v;)},
    {17, GROUP_PLAYER, MISSING_FAILS, PLAYER_TEST(return p.get_ability_level() <= v;)},
    {72, GROUP_PLAYER, MISSING_FAILS, PLAYER_TEST(return position_matches(p, condition_truncated(v));)},
    {74, GROUP_PERSON, MISSING_FAILS, PERSON_TEST(return p.bats == v;)},
    {75, GROUP_PERSON, MISSING_FAILS, PERSON_TEST(return p.throws == v;)},
    {76, GROUP_PERSON, MISSING_FAILS, PERSON_TEST({
         if (p.free_agent) return false;
         const LEAGUE* league = database_find_league(p.league_id);
         if (!league) return false;
         return condition_flag(league->parent_league_id <= 0, v);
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
    {11, GROUP_PLAYER, MISSING_FAILS, PLAYER_TEST(return condition_flag_nonzero(player_becomes_free_agent_after_season(p), v);)},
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
    {140, GROUP_PLAYER, MISSING_FAILS, PLAYER_TEST(return condition_flag_exact(player_is_in_last_hof_ballot_year(p), v);)},
    {142, GROUP_PERSON, MISSING_FAILS,
     [](const CONDITION_SUBJECTS& s, double v) -> bool { return league_year(*s.person, s.league) >= v; }},
    {143, GROUP_PERSON, MISSING_FAILS,
     [](const CONDITION_SUBJECTS& s, double v) -> bool { return league_year(*s.person, s.league) <= v; }},
    {162, GROUP_ANY, MISSING_HOLDS,
     [](const CONDITION_SUBJECTS& s, double v) -> bool {
         return !s.player || s.player->get_clubhouse_type() == condition_truncated(v);
     }},
    {63, GROUP_PLAYER, MISSING_FAILS, PLAYER_TEST(return p.injury_dtd_injury == condition_truncated(v);)},
    {64, GROUP_PLAYER, MISSING_FAILS, PLAYER_TEST(return p.injury_left >= v;)},
    {65, GROUP_PLAYER, MISSING_FAILS, PLAYER_TEST({
         if (!out_past_opening_day(p, LEAGUE_STATE_PLAYOFFS, 28)) return false;
         const TEAM* team = database_find_team(p.team_id);
         return team && team->record.pos == 1;
     })},
    {66, GROUP_PLAYER, MISSING_FAILS, PLAYER_TEST(return out_past_opening_day(p, LEAGUE_STATE_REGULAR_SEASON, 0);)},
    {139, GROUP_PLAYER, MISSING_FAILS, PLAYER_TEST(return player_count_hof_ballot_years(p) >= condition_truncated(v);)},
    {141, GROUP_PLAYER, MISSING_FAILS, PLAYER_TEST(return player_count_hof_ballot_years(p) <= condition_truncated(v);)},
    {167, GROUP_ANY, MISSING_HOLDS,
     [](const CONDITION_SUBJECTS& s, double v) -> bool {
         return !s.player || !s.league || player_hof_score(*s.player, *s.league) >= condition_truncated(v);
     }},
    {168, GROUP_ANY, MISSING_HOLDS,
     [](const CONDITION_SUBJECTS& s, double v) -> bool {
         return !s.player || !s.league || player_hof_score(*s.player, *s.league) <= condition_truncated(v);
     }},
    {180, GROUP_PLAYER, MISSING_HOLDS, PLAYER_TEST(return condition_flag(player_is_overpaid(p), v);)},
    {125, GROUP_COACH, MISSING_HOLDS, COACH_TEST(return reputation_grade(c) >= v;)},
    {126, GROUP_COACH, MISSING_HOLDS, COACH_TEST(return reputation_grade(c) <= v;)},
    {144, GROUP_HUMAN, MISSING_HOLDS, HUMAN_TEST(return condition_flag(h.has_manager_duties() && h.job_role != 2, v);)},
    {145, GROUP_HUMAN, MISSING_HOLDS, HUMAN_TEST(return condition_flag(h.has_gm_duties() && h.job_role != 2, v);)},
    {146, GROUP_HUMAN, MISSING_HOLDS, HUMAN_TEST(return condition_flag(h.job_role == 2, v);)},
    {178, GROUP_ANY, MISSING_HOLDS,
     [](const CONDITION_SUBJECTS& s, double v) -> bool { return condition_flag(s.player != nullptr, v); }},
};

} // namespace

const CONDITION_ROW* person_condition_rows(int32_t& count) {
    count = int32_t(sizeof rows / sizeof rows[0]);
    return rows;
}
