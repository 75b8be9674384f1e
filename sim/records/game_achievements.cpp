// Recognition a game hands out at its end: achievements for a human manager whose club did
// something remarkable in a game he managed himself, single-game feats on a player's list, and
// the player of the game by game score.
#include <cmath>

#include "database.h"
#include "game_books.h"
#include "human_manager.h"
#include "league.h"
#include "number_text.h"
#include "pitching_stats.h"
#include "player.h"
#include "scheduled_game.h"
#include "team.h"

using namespace game_books;

namespace {

// A group of achievements of which a value earns only the highest it reaches.
struct STEP {
    int32_t at_least;
    int32_t id;
};
using STEPS = STEP[3];

constexpr STEPS hits_steps = {{6, 3}, {5, 2}, {4, 1}};
constexpr STEPS home_run_steps = {{4, 6}, {3, 5}, {2, 4}};
constexpr STEPS runs_steps = {{6, 9}, {5, 8}, {4, 7}};
constexpr STEPS rbi_steps = {{10, 12}, {8, 11}, {5, 10}};
constexpr STEPS strikeout_steps = {{18, 15}, {15, 14}, {10, 13}};
constexpr STEPS inning_steps = {{15, 25}, {10, 24}, {6, 23}};
constexpr STEPS shutout_steps = {{20, 31}, {15, 30}, {10, 29}};
constexpr STEPS slugfest_steps = {{30, 28}, {20, 27}, {15, 26}};
constexpr int32_t CYCLE = 18, STRUCK_OUT_THE_SIDE = 19, PUTTING_UP_ZEROS = 20, DOMINATION = 21,
                  PERFECTION = 22;

// The id the value earns in its group; 0 when it reaches none.
int32_t earned(const STEPS& steps, int32_t value) {
    for (const STEP& step : steps)
        if (value >= step.at_least) return step.id;
    return 0;
}

bool hit_for_the_cycle(const BASIC_BATTING_STATS& line) {
    return line.h - line.d - line.t - line.hr >= 1 && line.d >= 1 && line.t >= 1 && line.hr >= 1;
}

// The player game achievement kinds given at the end of a game.
enum GAME_FEAT_KIND : int32_t {
    FEAT_TEN_STRIKEOUTS = 3,
    FEAT_THREE_HITTER = 4,
    FEAT_NO_HITTER = 5,
    FEAT_PERFECT_GAME = 6,
    FEAT_THREE_HOME_RUNS = 7,
    FEAT_FIVE_HITS = 8,
    FEAT_SIX_RBI = 9,
    FEAT_FOUR_RUNS = 10,
    FEAT_FOUR_STOLEN_BASES = 11,
};

} // namespace

void GAME::award_manager_achievements(int32_t side) {
    const int32_t type = scheduled_game->game_type;
    TEAM* team = teams[side];
    TEAM* opponent = teams[1 - side];
    if (options->auto_play || !team || !opponent || team->human_id <= 0 || !current_database ||
        (type != GT_REGULAR && type != GT_PLAYOFF))
        return;
    HUMAN_MANAGER* manager = current_database->get_human_manager(team->human_id);
    if (!manager) return;
    const std::string opponent_link = opponent->get_link_markup(true, false).c_str();
    const auto give = [&](int32_t id, const std::string& text) {
        if (id) manager->add_achievement(id, text.c_str());
    };
    for (int32_t inning = 1; inning <= scheduled_game->innings && inning < 40; ++inning) {
        const int32_t n = scheduled_game->inning_runs[side][inning];
        give(earned(inning_steps, n), std::to_string(n) + " runs scored vs. " + opponent_link + " in " +
                                          get_ordinal_text(inning).c_str() + " inning.");
    }
    const int32_t n = scheduled_game->runs[side], m = scheduled_game->runs[1 - side];
    if (m == 0)
        give(earned(shutout_steps, n),
             std::to_string(n) + " runs scored in shutout vs. " + opponent_link + ".");
    else if (side == winning_side(*this))
        give(earned(slugfest_steps, n), std::to_string(n) + " runs scored in win vs. " + opponent_link + ".");
    for (PLAYER* player : team->game.game_roster) {
        if (!player) continue;
        if (const BASIC_BATTING_STATS* line = batting_of(*player)) {
            const std::string text = batting_line_text(*player, *opponent, false);
            give(earned(hits_steps, line->h), text);
            give(earned(home_run_steps, line->hr), text);
            give(earned(runs_steps, line->r), text);
            give(earned(rbi_steps, line->rbi), text);
            if (hit_for_the_cycle(*line)) give(CYCLE, text);
        }
        if (const BASIC_PITCHING_STATS* line = pitching_of(*player)) {
            const std::string text = pitching_line_text(*player, *opponent, false);
            give(earned(strikeout_steps, line->k), text);
            if (line->cg > 0) {
                if (line->ha == 0)
                    give(is_perfect(*this, *line) ? PERFECTION : DOMINATION, text);
                else if (line->r == 0)
                    give(PUTTING_UP_ZEROS, text);
            }
            if (player == save_pitcher && line->bf == 3 && line->k == 3) give(STRUCK_OUT_THE_SIDE, text);
        }
    }
}

void GAME::award_player_game_achievements(PLAYER& player, int32_t side) {
    TEAM* opponent = teams[1 - side];
    if (!opponent) return;
    if (const BASIC_BATTING_STATS* line = batting_of(player)) {
        const std::string text = batting_line_text(player, *opponent, true);
        // The biggest batting feat alone; stolen bases count apart.
        const int32_t kind = line->hr >= 3    ? FEAT_THREE_HOME_RUNS
                             : line->h >= 5   ? FEAT_FIVE_HITS
                             : line->rbi >= 6 ? FEAT_SIX_RBI
                             : line->r >= 4   ? FEAT_FOUR_RUNS
                                              : 0;
        if (kind) player.add_game_achievement(kind, text.c_str());
        if (line->sb >= 4) player.add_game_achievement(FEAT_FOUR_STOLEN_BASES, text.c_str());
    }
    if (const BASIC_PITCHING_STATS* line = pitching_of(player)) {
        const std::string text = pitching_line_text(player, *opponent, true);
        if (line->k >= 10) player.add_game_achievement(FEAT_TEN_STRIKEOUTS, text.c_str());
        if (line->cg > 0) {
            if (line->ha == 0)
                player.add_game_achievement(is_perfect(*this, *line) ? FEAT_PERFECT_GAME : FEAT_NO_HITTER,
                                            text.c_str());
            else if (line->r == 0 && line->ha < 4)
                player.add_game_achievement(FEAT_THREE_HITTER, text.c_str());
        }
    }
}

void GAME::rate_player_game(PLAYER& player, int32_t side) {
    int32_t score = 0;
    if (const BASIC_PITCHING_STATS* line = pitching_of(player)) {
        const int32_t ip = line->ip;
        score = 2 * (ip - line->er - line->r - line->ha) - line->bb + 3 * (ip + 9) + line->ipf + line->k;
        // A short outing counts a third.
        if (ip < 5) score /= 3;
        report_strikeout_feats(player, side);
    } else if (const BASIC_BATTING_STATS* line = batting_of(player)) {
        score = 7 * line->r + 8 * line->h + 5 * line->hr + 7 * line->rbi + 5 * line->bb +
                4 * (line->h - line->ab);
    }
    PLAYER_GAME_STATE& state = player.game_state();
    state.game_score = score;
    if (side == winning_side(*this)) state.game_score *= 1.1;
    // A tie keeps the player rated first.
    if (!player_of_the_game || player_of_the_game->game_state().game_score < state.game_score)
        player_of_the_game = &player;
}

void GAME::post_all_star_mvp() {
    if (!player_of_the_game || !league) return;
    std::string text = "Earned %y %l All-Star Game MVP honors.";
    fill(text, "%y", std::to_string(league->season_year));
    fill(text, "%l", league->name.c_str());
    player_of_the_game->add_history_entry(2, text.c_str());
}
