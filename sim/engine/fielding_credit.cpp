// The one set of operations through which every play credits the defence: outs with the
// innings in the field, putouts, assists, errors, double and triple plays and zone plays, for
// the player at a position and the league's totals of that position; the double-play names of
// the box score; and how worn the pitcher is.
#include <memory>

#include "game.h"
#include "league.h"
#include "player.h"
#include "scheduled_game.h"

namespace {

// Adds one out in the field to a line, three outs making an inning.
template <typename LINE>
void add_out_in_field(LINE& line) {
    if (++line.ipf >= 3) {
        line.ipf = 0;
        ++line.ip;
    }
}

} // namespace

// Applies `change` to the game and season lines of the player at the position and to the league totals
// of the position that the game's type keeps; an empty slot or a position outside 1..9 takes
// nothing. `regular_only` keeps the league's type-1 totals out.
template <typename CHANGE>
static void credit_position(GAME& game, int32_t position, bool regular_only, CHANGE change) {
    PLAYER* player = game.fielder_at(position);
    if (!player) return;
    PLAYER_GAME_STATE& state = player->game_state();
    if (BASIC_FIELDING_STATS* line = state.season_fielding) change(*line);
    // The game's own line feeds the club's totals when the game ends.
    if (!state.game_fielding_line) state.game_fielding_line = std::make_unique<BASIC_FIELDING_STATS>();
    change(*state.game_fielding_line);
    if (!game.league) return;
    const int16_t type = game.scheduled_game->game_type;
    if (type == GT_REGULAR)
        change(game.league->season_fielding_totals[position]);
    else if (type == 1 && !regular_only)
        change(game.league->engine_fielding_totals[position]);
}

void GAME::record_out() {
    ++outs;
    pitching_line.clear();
    pitching_line.ipf = 1;
    if (pitcher) pitcher->credit_pitching_line(pitching_line, *scheduled_game, batter_bats_left);
    if (scheduled_game->game_type == GT_REGULAR && league)
        league->season_pitching_totals.add_basic(pitching_line);
    credit_fielders_out();
}

void GAME::credit_fielders_out() {
    for (int32_t position = 1; position <= 9; ++position) {
        if (!fielder_at(position)) break;
        credit_position(*this, position, false, [](auto& line) { add_out_in_field(line); });
    }
}

void GAME::credit_assist(int32_t position) {
    credit_position(*this, position, false, [](auto& line) { ++line.a, ++line.tc; });
}

void GAME::credit_putout(int32_t position) {
    credit_position(*this, position, false, [](auto& line) { ++line.po, ++line.tc; });
}

void GAME::credit_error(int32_t position, bool reached) {
    if (!fielder_at(position)) return;
    credit_position(*this, position, false, [reached](auto& line) {
        ++line.e, ++line.tc;
        if (reached) ++line.roe;
    });
    if (scheduled_game->errors[fielding_side] < 255) ++scheduled_game->errors[fielding_side];
}

void GAME::credit_double_play(int32_t position) {
    credit_position(*this, position, false, [](auto& line) { ++line.dp; });
}

void GAME::credit_triple_play(int32_t position) {
    credit_position(*this, position, false, [](auto& line) { ++line.tp; });
}

void GAME::credit_zone_play(int32_t kind) {
    credit_position(*this, fielder, true, [kind](auto& line) {
        if (kind == 0 || kind == 1) ++line.plays_base;
        if (kind == 1 || kind == 2) ++line.plays;
    });
}

void GAME::credit_zone_play_by_outcome(bool out_of_zone) {
    const bool hit = pa_outcome >= PA_SINGLE && pa_outcome <= PA_HOME_RUN;
    credit_zone_play(!out_of_zone ? 1 : hit ? 0 : 2);
}

void GAME::append_fielder_names(int32_t p1, int32_t p2, int32_t p3) {
    std::string& text = double_play_text[fielding_side];
    if (double_plays[fielding_side] > 0) text += ", ";
    const auto surname = [this](int32_t position) -> std::string {
        const PLAYER* player = fielder_at(position);
        const char* name = player ? player->get_last_name() : nullptr;
        return name ? name : "";
    };
    if (p1 != 0) text += surname(p1);
    for (int32_t position : {p2, p3})
        if (position != 0) {
            const std::string name = surname(position);
            if (!name.empty()) text += "-" + name;
        }
}

int32_t GAME::pitcher_fatigue_level() const {
    if (!pitcher) return 0;
    const PLAYER_GAME_STATE& state = pitcher->game_state();
    const double limit = state.pitch_limit, thrown = state.pitches_thrown;
    if (limit <= 0) return 0;
    if (thrown < limit) return thrown / limit >= 0.85 ? 1 : 0;
    const double over = thrown - limit;
    if (over / limit < 0.1 || over < 6) return 2;
    if (over / limit < 0.15 || over < 11) return 3;
    if (over / limit < 0.2) return 4;
    if (over / limit < 0.35) return 5;
    return 6;
}
