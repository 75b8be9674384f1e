// What a regular-season game adds to a career and to a player's form: milestones of career
// totals on the scoreboard ticker and among the league's accomplishments, the news of big
// batting games (playoffs too), and the hitting, scoring, home-run, RBI and pitching streaks.
#include <string>

#include "database.h"
#include "game_books.h"
#include "league.h"
#include "pitching_stats.h"
#include "player.h"
#include "scheduled_game.h"
#include "standin_game_news.h"
#include "team.h"

using namespace game_books;

namespace {

// A career milestone: the total and its game count, its step, the league's setting from which
// it is announced, the ticker text ("%w" the total itself or the multiple reached), the
// accomplishment kind, and whether a news message follows.
enum MILESTONE_ROW : int32_t {
    MILESTONE_WINS,
    MILESTONE_SAVES,
    MILESTONE_STRIKEOUTS,
    MILESTONE_HITS,
    MILESTONE_HOME_RUNS,
    MILESTONE_RBI,
    MILESTONE_RUNS,
};
struct MILESTONE {
    int32_t step;
    uint16_t LEAGUE::*setting;
    const char* text;
    bool shows_total;
    bool short_name;
    int32_t accomplishment;
    bool news;
};
const MILESTONE milestones[7] = {
    {50, &LEAGUE::milestone_career_wins, "%n earns career win number %w.", true, false, 14, true},
    {100, &LEAGUE::milestone_career_saves, "%n earns career save number %w.", true, false, 16, true},
    {500, &LEAGUE::milestone_career_strikeouts, "%n gets career strikeout number %w.", false, false, 15,
     false},
    {500, &LEAGUE::milestone_career_hits, "%n gets career hit number %w.", false, false, 10, true},
    {0, &LEAGUE::milestone_career_hr, "%n hits career home run number %w.", false, false, 11, true},
    {500, &LEAGUE::milestone_career_rbi, "%n gets career RBI number %w.", false, true, 12, false},
    {500, &LEAGUE::milestone_career_runs, "%n scores career run number %w.", false, false, 13, false},
};

// The career totals of the rows, refreshed from the player's records in the league: pitching
// or batting, whichever `row` belongs to.
void career_totals(PLAYER& player, int32_t league_id, int32_t row, int32_t totals[7]) {
    if (row <= MILESTONE_STRIKEOUTS) {
        player.get_career_pitching_stats(league_id, 1, 0, 0);
        const PITCHING_STATS& pitching = player.work_pitching();
        totals[MILESTONE_WINS] = pitching.w, totals[MILESTONE_SAVES] = pitching.s;
        totals[MILESTONE_STRIKEOUTS] = pitching.k;
        return;
    }
    player.get_career_batting_stats(league_id, 1, 0, 0, 0);
    const BATTING_STATS& batting = player.work_batting();
    totals[MILESTONE_HITS] = batting.h, totals[MILESTONE_HOME_RUNS] = batting.hr;
    totals[MILESTONE_RBI] = batting.rbi, totals[MILESTONE_RUNS] = batting.r;
}

// Announces the milestone of a row when this game's `count` carried the career total to or past
// a multiple of its step, from the league's setting on.
// `totals` holds the career totals once refreshed (`refreshed` tells), so that a batter's four
// rows walk his records once.
void report_milestone(GAME& game, PLAYER& player, int32_t row, int32_t count, int32_t side, TEAM& own,
                      TEAM& opponent, int32_t totals[7], bool& refreshed) {
    LEAGUE* league = game.league;
    if (count <= 0 || !league) return;
    const MILESTONE& milestone = milestones[row];
    const int32_t setting = league->*milestone.setting;
    const int32_t step = row == MILESTONE_HOME_RUNS ? home_run_milestone_step(setting) : milestone.step;
    if (!refreshed) career_totals(player, league->league_id, row, totals);
    refreshed = true;
    const int32_t total = totals[row];
    const int32_t multiple = milestone_reached(total, count, setting, step);
    if (!multiple) return;
    std::string text = milestone.text;
    fill(text, "%n", milestone.short_name ? player.get_short_name() : player.get_name());
    fill(text, "%w", std::to_string(milestone.shows_total ? total : multiple));
    game.post_ticker_note(side, text);
    league->add_accomplishment(milestone.accomplishment, player.id, player.team_id, league->season_year,
                               multiple, 0, 0, 0, 0);
    if (milestone.news)
        compose_milestone_news(milestone.accomplishment, player, own, opponent, *game.scheduled_game,
                               multiple);
}

// Fills the tokens of a batting news line from the player's game line.
std::string batting_news_text(const char* pattern, PLAYER& player, TEAM& opponent,
                              const BASIC_BATTING_STATS& line, int32_t streak) {
    std::string text = pattern;
    fill(text, "%n", player.get_link());
    fill(text, "%ot", opponent.get_html_link(true).c_str());
    fill(text, "%hr", std::to_string(line.hr));
    fill(text, "%h", std::to_string(line.h));
    fill(text, "%ab", std::to_string(line.ab));
    fill(text, "%bi", std::to_string(line.rbi));
    fill(text, "%r", std::to_string(line.r));
    fill(text, "%g", std::to_string(streak));
    return text;
}

enum STREAK_KIND : int32_t {
    STREAK_HITTING = 0,
    STREAK_SCORING = 1,
    STREAK_HOME_RUNS = 2,
    STREAK_RBI = 3,
    STREAK_SAVES = 4,
    STREAK_WINNING = 5,
    STREAK_LOSING = 6,
    STREAK_UNDEFEATED = 7,
};
constexpr int32_t ACCOMPLISHMENT_STRIKEOUTS = 3, ACCOMPLISHMENT_HITTING_STREAK = 17;
// Hitting streaks are news from this length on.
constexpr int32_t NOTED_HITTING_STREAK = 20;

} // namespace

void GAME::report_pitching_milestone(PLAYER& player, int32_t side, int32_t which) {
    const BASIC_PITCHING_STATS* line = pitching_of(player);
    if (!line || !teams[0] || !teams[1]) return;
    const int32_t row = which == 0 ? MILESTONE_WINS : which == 1 ? MILESTONE_SAVES : MILESTONE_STRIKEOUTS;
    const int32_t count = which == 0 ? line->w : which == 1 ? line->s : line->k;
    int32_t totals[7] = {};
    bool refreshed = false;
    report_milestone(*this, player, row, count, side, *teams[side], *teams[1 - side], totals, refreshed);
}

void GAME::report_strikeout_feats(PLAYER& player, int32_t side) {
    const BASIC_PITCHING_STATS* line = pitching_of(player);
    const int32_t type = scheduled_game->game_type;
    if (!line || !league || !teams[0] || !teams[1]) return;
    if (type == GT_REGULAR && line->k > 0) report_pitching_milestone(player, side, 2);
    if ((type == GT_REGULAR || type == GT_PLAYOFF) && line->k >= 15)
        league->add_accomplishment(ACCOMPLISHMENT_STRIKEOUTS, player.id, teams[side]->team_id,
                                   league->season_year, line->ip, line->bb, line->k, line->ipf,
                                   teams[1 - side]->team_id);
}

void GAME::report_player_feats(PLAYER& player, int32_t side) {
    const int32_t type = scheduled_game->game_type;
    if (!teams[0] || !teams[1] || !league) return;
    TEAM& own = *teams[side];
    TEAM& opponent = *teams[1 - side];
    const BASIC_BATTING_STATS* line = batting_of(player);
    if ((type == GT_REGULAR || type == GT_PLAYOFF) && line) {
        // Four home runs or more are the four-home-run game's news.
        if (line->hr >= 4)
            compose_game_feat_news(NEWS_FOUR_HOMERS, player, own, opponent, *scheduled_game);
        else if (line->hr == 3)
            compose_game_feat_news(NEWS_THREE_HOMERS, player, own, opponent, *scheduled_game);
        else if (line->hr == 2)
            own.add_team_news_line(
                batting_news_text(
                    "%n hits 2 home runs against the %ot, going %h-%ab with %bi RBI and %r runs scored.",
                    player, opponent, *line, 0)
                    .c_str(),
                false);
        if (line->h - line->d - line->t - line->hr >= 1 && line->d >= 1 && line->t >= 1 && line->hr >= 1)
            compose_game_feat_news(NEWS_CYCLE, player, own, opponent, *scheduled_game);
        if (line->h >= 5)
            compose_game_feat_news(NEWS_FIVE_HITS, player, own, opponent, *scheduled_game);
        else if (line->h == 4)
            own.add_team_news_line(
                batting_news_text("%n goes %h-%ab against the %ot, with %bi RBI and %r runs scored.", player,
                                  opponent, *line, 0)
                    .c_str(),
                false);
        else if (line->hr < 2 && line->rbi >= 6)
            own.add_team_news_line(
                batting_news_text("%n drives in %bi runs against the %ot, going %h-%ab with %hr HR.", player,
                                  opponent, *line, 0)
                    .c_str(),
                line->rbi >= 8);
    }
    if (type != GT_REGULAR) return;
    const int32_t streak_league = league->league_id;
    if (line && line->pa > 0) {
        int32_t totals[7] = {};
        bool refreshed = false;
        report_milestone(*this, player, MILESTONE_HITS, line->h, side, own, opponent, totals, refreshed);
        report_milestone(*this, player, MILESTONE_HOME_RUNS, line->hr, side, own, opponent, totals,
                         refreshed);
        report_milestone(*this, player, MILESTONE_RBI, line->rbi, side, own, opponent, totals, refreshed);
        report_milestone(*this, player, MILESTONE_RUNS, line->r, side, own, opponent, totals, refreshed);
        const int32_t before = player.get_current_hitting_streak(streak_league);
        if (line->h == 0 && line->ab > 0 && before >= NOTED_HITTING_STREAK) {
            std::string text = "%n: Hitting streak ends at %w games.";
            fill(text, "%n", player.get_name());
            fill(text, "%w", std::to_string(before));
            post_ticker_note(side, text);
            compose_game_feat_news(NEWS_STREAK_ENDED, player, own, opponent, *scheduled_game);
            own.add_team_news_line(
                batting_news_text("%n goes %h-%ab against the %ot, ending his hitting streak at %g games.",
                                  player, opponent, *line, before)
                    .c_str(),
                true);
            player.add_history_entry(
                1, batting_news_text("Goes %h-%ab against the %ot, ending his hitting streak at %g games.",
                                     player, opponent, *line, before)
                       .c_str());
            league->add_accomplishment(ACCOMPLISHMENT_HITTING_STREAK, player.id, player.team_id,
                                       league->season_year, before, 0, 0, 0, 0);
            add_morale(player, -50);
        }
        // A game without an at bat leaves the hitting streak as it is.
        if (line->ab > 0) player.update_streak(STREAK_HITTING, streak_league, line->h > 0);
        player.update_streak(STREAK_HOME_RUNS, streak_league, line->hr > 0);
        player.update_streak(STREAK_RBI, streak_league, line->rbi > 0);
        const int32_t now = player.get_current_hitting_streak(streak_league);
        if (line->h > 0 && now >= NOTED_HITTING_STREAK) {
            std::string text = "%n extends hitting streak to %w games.";
            fill(text, "%n", player.get_name());
            fill(text, "%w", std::to_string(now));
            post_ticker_note(side, text);
            if (now % 5 == 0 || now > 30)
                compose_game_feat_news(NEWS_HITTING_STREAK, player, own, opponent, *scheduled_game);
            if (now % 5 == 0) {
                own.add_team_news_line(
                    batting_news_text(
                        "%n goes %h-%ab against the %ot, extending his hitting streak to %g games!", player,
                        opponent, *line, now)
                        .c_str(),
                    true);
                add_morale(player, 50);
            }
        }
        player.update_streak(STREAK_SCORING, streak_league, line->r > 0);
    }
    const BASIC_PITCHING_STATS* pitched = pitching_of(player);
    if (!pitched || pitched->bf == 0) return;
    const bool won = &player == potential_winner, lost = &player == potential_loser;
    if (won) {
        player.update_streak(STREAK_WINNING, streak_league, true);
        player.update_streak(STREAK_LOSING, streak_league, false);
    }
    if (lost) {
        player.update_streak(STREAK_WINNING, streak_league, false);
        player.update_streak(STREAK_LOSING, streak_league, true);
    }
    if (pitched->gs > 0) player.update_streak(STREAK_UNDEFEATED, streak_league, !lost);
    if (&player == save_pitcher) player.update_streak(STREAK_SAVES, streak_league, true);
    if (pitched->bs > 0) player.update_streak(STREAK_SAVES, streak_league, false);
}
