// The notes a half inning leaves: a big inning earns the human manager of the batting side an
// achievement, and a starter working on a no-hitter or piling up strikeouts goes on the
// scoreboard ticker.
#include <string>

#include "database.h"
#include "game.h"
#include "human_manager.h"
#include "number_text.h"
#include "player.h"
#include "scheduled_game.h"
#include "team.h"
#include "world.h"

namespace {

constexpr int32_t BIG_INNING_ACHIEVEMENT = 32;

void fill(std::string& text, const char* placeholder, const std::string& value) {
    const size_t at = text.find(placeholder);
    if (at != std::string::npos) text.replace(at, std::string(placeholder).size(), value);
}

} // namespace

std::string GAME::big_inning_text() const {
    const int32_t type = scheduled_game->game_type;
    TEAM* batting = teams[half];
    if (half_inning_batters <= 8 || auto_play || !batting || !batting->human_team ||
        (type != GT_REGULAR && type != GT_PLAYOFF))
        return "";
    TEAM* fielding = teams[fielding_side];
    return std::to_string(half_inning_batters) + " men come to the plate vs. " +
           (fielding ? fielding->get_name(true).c_str() : "") + " in " +
           get_ordinal_text(get_inning()).c_str() + " inning.";
}

std::string GAME::pitcher_note(PLAYER& starter) const {
    if (!starter.has_game_state() || !starter.game_state().game_started) return "";
    const BASIC_PITCHING_STATS* line = starter.game_state().game_pitching_line;
    if (!line) return "";
    const int32_t innings = line->ip;
    std::string text;
    if (innings >= 5 && line->ha == 0) {
        const bool perfect =
            line->bb == 0 && line->bf == 27 && line->hp == 0 && scheduled_game->errors[fielding_side] == 0;
        text = perfect ? "%n has pitched %i perfect innings." : "%n has pitched %i no-hit innings.";
    } else if (innings >= 5 && line->k >= 2 * innings - 1) {
        text = "%n has struck out %k through %i innings.";
    } else {
        return "";
    }
    fill(text, "%n", starter.get_name());
    fill(text, "%i", std::to_string(innings));
    fill(text, "%k", std::to_string(line->k));
    fill(text, "%i", std::to_string(innings));
    return text;
}

void GAME::write_half_inning_notes() {
    const std::string big = big_inning_text();
    if (!big.empty() && current_database) {
        if (HUMAN_MANAGER* manager = current_database->get_human_manager(teams[half]->human_id))
            manager->add_achievement(BIG_INNING_ACHIEVEMENT, big.c_str());
    }
    const WORLD* world = current_database ? current_database->world : nullptr;
    if (!world || !world->recording_scores || !pitcher) return;
    const std::string note = pitcher_note(*pitcher);
    if (!note.empty()) post_ticker_note(fielding_side, note);
}
