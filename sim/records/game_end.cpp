// The end of a game: the winning, losing and saving pitchers and the counters only the final
// score settles, the pitching feats on the scoreboard ticker, each player's turn through the
// achievements, the game score, the milestones and the streaks, and the pitchers of record
// written into the scheduled game. It runs once, guarded by the step's `end_processed`.
#include <algorithm>

#include "database.h"
#include "game_books.h"
#include "league.h"
#include "pitching_stats.h"
#include "player.h"
#include "scheduled_game.h"
#include "standin_game_news.h"
#include "team.h"
#include "world.h"

using namespace game_books;

namespace {

// Raises a counter of the game line and, in record games, of the season line.
void credit(const GAME& game, PLAYER& pitcher, uint8_t BASIC_PITCHING_STATS::*counter) {
    PLAYER_GAME_STATE& state = pitcher.game_state();
    if (state.game_pitching_line) ++(state.game_pitching_line->*counter);
    if (is_record_game(game) && state.season_pitching) ++(state.season_pitching->*counter);
}

bool is_top_league(const GAME& game) {
    return game.league && game.league->parent_league_id == 0;
}

// "W-L" of a pitcher of record: his season in his team's league, in a playoff game his playoffs.
std::string won_lost(const GAME& game, PLAYER& pitcher) {
    const int32_t own_league = pitcher.league_id;
    if (game.scheduled_game->game_type == GT_PLAYOFF)
        pitcher.get_pitching_stats_for_scope(21, own_league, 0, 0, 0);
    else
        pitcher.get_current_pitching_stats(own_league, 0, 0, 1, -1);
    const PITCHING_STATS& totals = pitcher.work_pitching();
    return std::to_string(totals.w) + "-" + std::to_string(totals.l);
}

} // namespace

void GAME::check_game_achievements() {
    const int32_t winners = winning_side(*this);
    if (!settle_pitchers_of_record(winners)) return;
    credit_winning_pitcher(winners);
    credit_losing_pitcher(winners);
    player_of_the_game = nullptr;
    for (int32_t side = 0; side < 2; ++side) {
        credit_finisher_and_save(side, winners);
        award_manager_achievements(side);
        close_pitching_lines(side);
        close_player_games(side);
    }
    book_game_result_ids();
    if (scheduled_game->game_type == GT_REGULAR)
        book_team_totals();
    else if (scheduled_game->game_type == GT_EXHIBITION)
        book_exhibition_totals();
}

bool GAME::settle_pitchers_of_record(int32_t winners) {
    const std::vector<PLAYER*> winning = pitchers_of(*this, winners),
                               losing = pitchers_of(*this, 1 - winners);
    if (!potential_winner && !winning.empty()) potential_winner = winning.back();
    if (!potential_loser && !losing.empty()) potential_loser = losing.back();
    if (!potential_winner || !potential_loser) {
        report_fault("No winning or losing pitcher!");
        return false;
    }
    // A starter must finish five whole innings for the win; else it goes to the side's second
    // pitcher. Spring-training starters keep it.
    const BASIC_PITCHING_STATS* line = pitching_of(*potential_winner);
    if (potential_winner->game_state().game_started && line && line->ip < 5 && winning.size() > 1 &&
        scheduled_game->game_type != GT_SPRING)
        potential_winner = winning[1];
    return true;
}

void GAME::credit_winning_pitcher(int32_t winners) {
    PLAYER& winner = *potential_winner;
    BASIC_PITCHING_STATS* line = pitching_of(winner);
    if (!line) return;
    const int32_t type = scheduled_game->game_type;
    credit(*this, winner, &BASIC_PITCHING_STATS::w);
    add_morale(winner, 20);
    if (is_top_league(*this) && type == GT_REGULAR) check_season_career_records(&winner, -6);
    if (type == GT_REGULAR) report_pitching_milestone(winner, winners, 0);
    TEAM& own = *teams[winners];
    TEAM& opponent = *teams[1 - winners];
    if (pitchers_of(*this, winners).size() != 1) {
        if (line->k >= 15 && type != GT_EXHIBITION)
            compose_game_feat_news(NEWS_STRIKEOUTS, winner, own, opponent, *scheduled_game);
        return;
    }
    credit(*this, winner, &BASIC_PITCHING_STATS::cg);
    if (line->r == 0) credit(*this, winner, &BASIC_PITCHING_STATS::sho);
    if (type == GT_EXHIBITION || type == GT_SPRING) return;
    // The first line that matches is the feat; a no-hitter's message goes out before the
    // ticker line, a shutout's or strikeouts' after it.
    std::string text;
    int32_t news_after = -1;
    if (line->ha == 0 && is_perfect(*this, *line)) {
        compose_game_feat_news(NEWS_PERFECT_GAME, winner, own, opponent, *scheduled_game);
        text = "%n has pitched a PERFECT GAME.";
    } else if (line->ha == 0) {
        compose_game_feat_news(NEWS_NO_HITTER, winner, own, opponent, *scheduled_game);
        text = "%n has pitched a NO-HITTER.";
    } else if (line->r == 0) {
        text = "%n has pitched a %h-hit shutout.";
        if (line->ha <= 6) news_after = NEWS_SHUTOUT;
    } else if (line->k >= 15) {
        text = "%n strikes out %k hitters.";
        news_after = NEWS_STRIKEOUTS;
    } else {
        return;
    }
    fill(text, "%n", winner.get_name());
    fill(text, "%h", std::to_string(line->ha));
    fill(text, "%k", std::to_string(line->k));
    post_ticker_note(winners, text);
    if (news_after >= 0) compose_game_feat_news(news_after, winner, own, opponent, *scheduled_game);
}

void GAME::credit_losing_pitcher(int32_t winners) {
    const int32_t losers = 1 - winners;
    PLAYER& loser = *potential_loser;
    BASIC_PITCHING_STATS* line = pitching_of(loser);
    if (!line) return;
    credit(*this, loser, &BASIC_PITCHING_STATS::l);
    add_morale(loser, -20);
    if (pitchers_of(*this, losers).size() != 1) return;
    credit(*this, loser, &BASIC_PITCHING_STATS::cg);
    if (is_record_game(*this) && line->ha == 0)
        compose_game_feat_news(NEWS_NO_HITTER, loser, *teams[losers], *teams[winners], *scheduled_game);
}

void GAME::credit_finisher_and_save(int32_t side, int32_t winners) {
    const std::vector<PLAYER*> pitchers = pitchers_of(*this, side);
    if (pitchers.size() < 2) return;
    PLAYER& finisher = *pitchers.back();
    credit(*this, finisher, &BASIC_PITCHING_STATS::gf);
    if (side != winners || &finisher == potential_winner) return;
    PLAYER_GAME_STATE& state = finisher.game_state();
    BASIC_PITCHING_STATS& line = *state.game_pitching_line;
    bool saved;
    if (state.save_situation) {
        saved = line.ip >= 1 || state.tying_run_near;
    } else {
        // Three innings to finish a win save it whatever the margin; the save had no
        // opportunity counted when he came in, so it counts now.
        saved = line.ip >= 3;
        if (saved && line.svo == 0) {
            line.svo = 1;
            if (is_record_game(*this) && state.season_pitching) ++state.season_pitching->svo;
        }
    }
    if (!saved) return;
    save_pitcher = &finisher;
    credit(*this, finisher, &BASIC_PITCHING_STATS::s);
    const int32_t type = scheduled_game->game_type;
    if (is_top_league(*this) && type == GT_REGULAR) check_season_career_records(&finisher, -7);
    if (type == GT_REGULAR) report_pitching_milestone(finisher, winners, 1);
    scheduled_game->save_pitcher = finisher.id;
}

void GAME::close_pitching_lines(int32_t side) {
    const std::vector<PLAYER*> pitchers = pitchers_of(*this, side);
    const bool record_game = is_record_game(*this);
    for (size_t i = 0; i < pitchers.size(); ++i) {
        PLAYER& pitcher = *pitchers[i];
        PLAYER_GAME_STATE& state = pitcher.game_state();
        BASIC_PITCHING_STATS& line = *state.game_pitching_line;
        if (i == 0 && line.ip >= 6 && line.er <= 3) credit(*this, pitcher, &BASIC_PITCHING_STATS::qs);
        if (state.condition_penalty > 0)
            state.condition_penalty = std::max(0, state.condition_penalty - (i == 0 ? line.bf / 3 : line.bf));
        // A hold needs an out or at least a pitch from a pitcher who came in to protect a lead
        // and handed it on.
        if (state.hold_situation && i + 1 < pitchers.size() && &pitcher != save_pitcher &&
            (state.pitches_thrown > 0 || line.ip + line.ipf > 0))
            credit(*this, pitcher, &BASIC_PITCHING_STATS::hld);
        line.pi = uint16_t(line.pi + state.pitches_thrown);
        if (record_game && state.season_pitching)
            state.season_pitching->pi = uint16_t(state.season_pitching->pi + state.pitches_thrown);
        if (scheduled_game->game_type == GT_REGULAR && teams[side]) {
            TEAM_STATS& totals = teams[side]->stats;
            (i == 0 ? totals.starting_pitching : totals.bullpen_pitching).add_basic(line);
        }
    }
}

void GAME::close_player_games(int32_t side) {
    TEAM* team = teams[side];
    if (!team) return;
    const bool record_game = is_record_game(*this);
    for (PLAYER* player : team->game.game_roster) {
        if (!player || !player->has_game_state()) continue;
        PLAYER_GAME_STATE& state = player->game_state();
        state.game_score = 0;
        if (record_game) award_player_game_achievements(*player, side);
        rate_player_game(*player, side);
        if (state.game_batting_line && state.condition_penalty > 0)
            state.condition_penalty = std::max(0, state.condition_penalty - state.game_batting_line->pa);
        report_player_feats(*player, side);
    }
}

void GAME::book_game_result_ids() {
    if (player_of_the_game) {
        scheduled_game->player_of_the_game = player_of_the_game->id;
        if (scheduled_game->game_type == GT_ALLSTAR) post_all_star_mvp();
    }
    scheduled_game->winning_pitcher = potential_winner->id;
    scheduled_game->losing_pitcher = potential_loser->id;
    if (!ticker_on()) return;
    std::string text = "Game over. WP: %w (%rw), LP: %l (%rl)";
    fill(text, "%w", potential_winner->get_short_name());
    fill(text, "%rw", won_lost(*this, *potential_winner));
    fill(text, "%l", potential_loser->get_short_name());
    fill(text, "%rl", won_lost(*this, *potential_loser));
    post_ticker_note(winning_side(*this), text);
}
