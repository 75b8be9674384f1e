// The plate appearances that put no ball in play: the strikeout (which a wild pitch, a passed
// ball or a dropped third strike can turn into a batter on first, and which a batter can argue
// himself out of the game over), the walk, the hit batsman and catcher's interference.
#include "calendar_date.h"
#include "engine_tallies.h"
#include "engine_tuning_values.h"
#include "game.h"
#include "league.h"
#include "play_events.h"
#include "player.h"
#include "random.h"
#include "scheduled_game.h"

namespace {

constexpr int32_t CLUBHOUSE_OUTSPOKEN = 7;

bool anyone_running(const GAME& game) {
    return game.running_from[0] || game.running_from[1] || game.running_from[2];
}

// The batter reaches on strike three that got away: every runner moves up, the run scores as on
// a running play.
void batter_reaches_on_strike_three(GAME& game, int32_t kind) {
    game.play_animation = 5;
    game.dispatch_play_event(PBP_STRIKEOUT, kind);
    game.no_rbi_on_play = 1;
    if (kind == 2) {
        ++game.outs_given_by_errors;
        game.add_unearned_bases(1);
    }
    game.advance_runners_one_base();
    game.runner_on_first = game.batter;
}

// The catcher's passed ball goes to his game and season lines and, in a regular-season game,
// to the league's totals of catchers.
void charge_passed_ball(GAME& game) {
    PLAYER* catcher = game.fielder_at(2);
    if (!catcher) return;
    if (BASIC_FIELDING_STATS* season = catcher->game_state().season_fielding) season->pb++;
    if (game.scheduled_game->game_type == GT_REGULAR && game.league)
        game.league->season_fielding_totals[2].pb++;
    engine_tallies.passed_balls++;
}

void charge_wild_pitch(GAME& game) {
    game.pitching_line.clear();
    game.pitching_line.wp = 1;
    game.pitcher->credit_pitching_line(game.pitching_line, *game.scheduled_game, game.batter_bats_left);
    if (game.scheduled_game->game_type == GT_REGULAR && game.league)
        game.league->season_pitching_totals.add_basic(game.pitching_line);
    engine_tallies.wild_pitches++;
}

// The batter argues a called third strike: 1 in 400 per point of his temper.
bool argues_called_strike(const GAME& game, bool called) {
    int32_t score = 1;
    if (game.batter->get_clubhouse_type() == CLUBHOUSE_OUTSPOKEN) ++score;
    if (game.batter->morale < 30) ++score;
    if (!called || random_1_to_n(400) > score) return false;
    return game.batter->game_position != 1 && !(game.get_inning() >= 9 && game.outs == 2) &&
           !anyone_running(game);
}

} // namespace

void GAME::resolve_strikeout(bool quiet) {
    pa_outcome = PA_STRIKEOUT;
    credit_plate_appearance();
    const int32_t result = current_pitch ? current_pitch->result : last_pitch ? last_pitch->result : 0;
    bool special = false;
    if (!quiet && result == PITCH_SWINGING_STRIKE && (!runner_on_first || outs == 2)) {
        const int32_t wild = pitcher->true_pitching_ratings_overall.wild_pitch;
        PLAYER* catcher = fielder_at(2);
        const int32_t ability = catcher ? catcher->true_fielding_ratings.catcher_ability : 0;
        if (wild != 0 && random_scaled_chance(4000, wild, tuning_percent(GAME_WILD_PITCH_FREQUENCY))) {
            batter_reaches_on_strike_three(*this, 1);
            charge_wild_pitch(*this);
            special = true;
        } else if (random_scaled_chance(80000, 300 - ability, tuning_percent(GAME_PASSED_BALL_FREQUENCY))) {
            batter_reaches_on_strike_three(*this, 2);
            batter->game_state().reached_on_error = 1;
            charge_passed_ball(*this);
            special = true;
        } else if ((current_pitch && current_pitch->row < 2) || (auto_play && random_1_to_n(25) == 1)) {
            if (random_1_to_n(4) == 1 && bases_empty()) {
                fielder = 2;
                second_fielder = 3;
                play_animation = 6;
                dispatch_play_event(PBP_STRIKEOUT, 3);
                credit_assist(2);
                credit_putout(3);
                record_out();
                engine_tallies.dropped_third_strikes++;
                special = true;
            }
        }
    }
    int32_t kind = 0;
    if (!special && !quiet) {
        if (argues_called_strike(*this, result == PITCH_CALLED_STRIKE))
            kind = random_1_to_n(1000) < ejection_threshold() ? 4 : 5;
        dispatch_play_event(PBP_STRIKEOUT, kind);
        record_out();
        credit_putout(2);
        try_steal(true);
    }
    if (kind == 4 || kind == 5) {
        const bool suspend = kind == 4 && suspensions_enabled() && scheduled_game->game_type != 1;
        eject_player(*batter, suspend ? 1 + random_1_to_n(3) : 0, " gets ejected for arguing a strike call.");
        game_notes += " " + std::string(batter->get_full_name_buffer()) + " was ejected in the " +
                      std::to_string(get_inning()) + ordinal_suffix(get_inning()) +
                      " inning for arguing a strike call.";
    } else if (!special && !quiet) {
        dispatch_play_event(PBP_PLAIN_END, PA_STRIKEOUT);
    }
    check_game_records(batter, teams[half], PA_STRIKEOUT);
}

void GAME::resolve_walk(bool intentional, bool quiet) {
    pa_outcome = PA_WALK;
    // The row of a walk shows ball four whatever the count when it was ordered.
    const int16_t count_balls = balls;
    balls = 3;
    credit_plate_appearance();
    balls = count_balls;
    if (!quiet) dispatch_play_event(PBP_WALK, intentional);
    if (intentional) engine_tallies.intentional_walks++;
    // A forced runner has nowhere to run.
    if (runner_on_first) {
        running_from[0] = 0;
        if (runner_on_second) {
            running_from[1] = 0;
            if (runner_on_third) {
                running_from[2] = 0;
                squeeze_bunt_on = 0;
            }
        }
    }
    if (!intentional && !quiet) try_steal(false);
    force_batter_to_first();
    if (intentional) {
        const int32_t added = 3 - count_balls;
        pitcher->fatigue_pitches[5] = int16_t(pitcher->fatigue_pitches[5] + added);
        pitcher->game_state().pitches_thrown = int16_t(pitcher->game_state().pitches_thrown + added);
    }
    if (!intentional && !quiet) dispatch_play_event(PBP_PLAIN_END, PA_WALK);
    check_game_records(batter, teams[half], PA_WALK);
}

void GAME::resolve_hit_by_pitch() {
    pa_outcome = PA_HIT_BY_PITCH;
    // Whether this pitcher has hit a batter before is read before this one is credited.
    const bool hit_one_before =
        pitcher->game_state().game_pitching_line && pitcher->game_state().game_pitching_line->hp > 0;
    const bool brawl = brawl_begins(hit_one_before);
    credit_plate_appearance();
    dispatch_play_event(PBP_HIT_BY_PITCH, brawl);
    force_batter_to_first();
    if (brawl)
        play_brawl();
    else
        dispatch_play_event(PBP_PLAIN_END, PA_HIT_BY_PITCH);
}

void GAME::resolve_catcher_interference() {
    pa_outcome = PA_CATCHERS_INTERFERENCE;
    credit_plate_appearance();
    hit_location = 86;
    place_ball_on_diagram(false, 86);
    dispatch_play_event(PBP_CATCHER_INTERFERENCE);
    force_batter_to_first();
    batter->game_state().reached_on_error = 1;
    charge_error(2, true);
}
