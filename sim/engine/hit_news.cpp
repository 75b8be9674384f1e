// The news a hit makes for the batter's achievements: the walk-off hit, the grand slam and the
// lead-off home run, each a sentence about the game in the words the game log has always used.
#include <algorithm>

#include "database.h"
#include "date_helpers.h"
#include "game.h"
#include "game_options.h"
#include "human_manager.h"
#include "player.h"
#include "scheduled_game.h"
#include "team.h"
#include "world.h"

namespace {

// `lead` + "<team> on <date>", with the final score when the game ends on the hit, and ".".
std::string versus_text(GAME& game, const char* lead, bool final_score, int32_t play_runs) {
    TEAM* opponent = game.teams[game.fielding_side];
    std::string text = lead;
    if (opponent) text += opponent->get_link_markup(true, false).c_str();
    text += " on ";
    if (current_database && current_database->world)
        text += format_calendar_date(current_database->world->current_date, 18).c_str();
    if (final_score) {
        text += ", final score " + std::to_string(game.runs(game.half) + play_runs) + "-" +
                std::to_string(game.runs(game.fielding_side));
        if (game.get_inning() > 9) text += " (" + std::to_string(game.get_inning()) + ")";
    }
    return text + ".";
}

bool record_game(const GAME& game) {
    const int16_t type = game.scheduled_game->game_type;
    return type == GT_REGULAR || type == GT_PLAYOFF;
}

} // namespace

void GAME::add_walk_off_hit_news(int32_t play_runs) {
    if (!record_game(*this) || get_inning() < 9 || half != 1) return;
    const int32_t lead = runs(0) - runs(1);
    if (lead < 0 || lead >= play_runs || play_runs < 1 || play_runs > 3) return;
    static const char* const kinds[3] = {"single", "double", "triple"};
    const int32_t kind = pa_outcome - PA_SINGLE;
    if (kind < 0 || kind > 2) return;
    static const char* const rbi[3] = {" Walk-off RBI ", " Walk-off 2-RBI ", " Walk-off 3-RBI "};
    const std::string sentence = rbi[play_runs - 1] + std::string(kinds[kind]) + " " +
                                 versus_text(*this, "versus the ", true, play_runs);
    batter->add_game_achievement(1, sentence.c_str());
}

void GAME::add_home_run_news(int32_t play_runs, bool walk_off) {
    if (!record_game(*this)) return;
    if (walk_off) {
        static const char* const kinds[4] = {"Walk-off solo home run  ", "Walk-off 2-run home run  ",
                                             "Walk-off 3-run home run  ", "Walk-off GRAND SLAM "};
        const std::string sentence = kinds[std::min(std::max(play_runs, 1), 4) - 1] +
                                     versus_text(*this, "versus the ", true, play_runs);
        batter->add_game_achievement(1, sentence.c_str());
        // The batting side's human manager, in a game he manages himself.
        TEAM* team = teams[half];
        TEAM* opponent = teams[fielding_side];
        if (options && !options->auto_play && team && opponent && team->human_id > 0 && current_database)
            if (HUMAN_MANAGER* manager = current_database->get_human_manager(team->human_id))
                manager->add_achievement(play_runs >= 4 ? 17 : 16,
                                         batting_line_text(*batter, *opponent, false).c_str());
    } else if (play_runs == 4) {
        batter->add_game_achievement(0, versus_text(*this, " Versus the ", false, 0).c_str());
    }
    if (get_inning() == 1 && batting_slot[half] == 0 && half_inning_hits == 1)
        batter->add_game_achievement(2, versus_text(*this, "Versus the ", false, 0).c_str());
}
