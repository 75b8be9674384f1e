// Bunts: whether the batter offers, misses, fouls it off, pops it up or puts it down, and then
// the play the defence makes on it: a bunt for a hit, a sacrifice with the throw to first or at
// the lead runner, or a squeeze with the play at first or at home.
#include <algorithm>

#include "engine_tallies.h"
#include "engine_tuning_values.h"
#include "error_chances.h"
#include "game.h"
#include "league.h"
#include "play_events.h"
#include "player.h"
#include "random.h"
#include "scheduled_game.h"

namespace {

constexpr int32_t BUNT_FOR_HIT = 3, SQUEEZE_BUNT = 4, SAFETY_SQUEEZE = 5, PITCH_OUT = 10;

// How the bunt play ended for the plate appearance's lines.
struct BUNT_RESULT {
    int32_t outcome = PA_GROUND_OUT;
    bool sacrifice = false, double_play = false;
    // The play handed the plate appearance to another handler (walk, strikeout, single).
    bool handed_over = false;
};

int32_t position_rating(const GAME& game, int32_t position) {
    const PLAYER* player = game.fielder_at(position);
    return player ? player->get_position_rating(position, true, false) : 0;
}

bool pitcher_or_catcher(int32_t position) {
    return position == 1 || position == 2;
}

// A chance x per 1000 scaled by an engine setting.
bool bunt_chance(int32_t x, ENGINE_TUNING setting) {
    return random_1_to_n(1000) <= round_away(x * tuning_percent(setting) / 100.0);
}

void credit_double_play_text(GAME& game, int32_t p1, int32_t p2, int32_t p3) {
    game.append_fielder_names(p1, p2, p3);
    game.double_plays[game.fielding_side]++;
    if (game.half_inning_left_on_base > 0) --game.half_inning_left_on_base;
}

// The cover at first on a bunt fielded by `fielder`; `pitcher_rule`: with first playing in, a
// pitcher's bunt is covered by the second baseman one time in three.
int32_t first_base_cover(const GAME& game, int32_t fielder, bool pitcher_rule) {
    if (fielder == 4) return 3;
    if (fielder == 3) return 4;
    if (game.fielder_playing_in(3)) {
        if (!pitcher_rule) return 4;
        return fielder == 1 && random_1_to_n(3) == 1 ? 4 : 3;
    }
    if (pitcher_rule) return 3;
    return random_1_to_n(3) == 1 ? 4 : 3;
}

// The single a bunt turned into: the bunt form of the single handler credits it, the batter
// taking first (the runners have moved already).
void bunt_single(GAME& game, BUNT_RESULT& result) {
    game.credit_zone_play(0);
    game.pa_outcome = PA_SINGLE;
    // The bunt play has moved the runners and reports itself: the single's forced form.
    game.resolve_single(true);
    result.outcome = PA_SINGLE;
    result.handed_over = true;
}

// 6. The squeeze: the runner from third is on his way; the defence takes the sure out at first
// or tries to cut the run down at home.
void play_squeeze(GAME& game, BUNT_RESULT& result, int32_t outs_before) {
    if (game.fielder == 2) game.fielder = 1;
    const int32_t fielder = game.fielder;
    const bool in = game.fielder_playing_in(fielder);
    const int32_t b = game.batter->true_batting_ratings_misc.bunt;
    const bool at_first =
        game.outs == 2 || (game.batting_strategy == SQUEEZE_BUNT && fielder != 1 && !in) ||
        (game.batting_strategy == SAFETY_SQUEEZE && fielder != 1 && !in && random_coin_flip());
    if (at_first) {
        const int32_t cover = first_base_cover(game, fielder, false);
        game.second_fielder = cover;
        int32_t x = 2 * game.batter->true_batting_ratings_misc.bunt_for_hit + 150;
        if (game.fielder_at(fielder))
            x += round_away((x / 100.0) * (100 - position_rating(game, fielder)) / 5.0);
        x = round_away(x * (game.batter_bats_left ? 1.2 : 0.8));
        if (fielder == 1 || in) x /= 2;
        if (bunt_chance(x, GAME_BUNT_FOR_HIT_SUCCESS)) {
            game.dispatch_play_event(PBP_BUNT, 3, 4, 0);
            game.advance_runner(2, 1, false);
            bunt_single(game, result);
            return;
        }
        game.dispatch_play_event(PBP_BUNT, 3, 4, 1);
        game.credit_zone_play(1);
        game.credit_assist(fielder);
        game.credit_putout(cover);
        game.record_out();
        game.advance_runners_one_base();
        if (outs_before < 2) {
            result.sacrifice = true;
            game.settle_unearned_runs(1);
        }
        return;
    }
    const int32_t runner_speed = game.runner_on_third->running_ratings.speed;
    const int32_t l = b + runner_speed + 100;
    int32_t h = l;
    if (fielder == 1)
        h = game.squeeze_bunt_on ? l + 200 : b + runner_speed;
    else if (game.squeeze_bunt_on && in)
        h = l + (fielder == 3 || fielder == 5 ? 300 : 500);
    else if (game.batting_strategy == SAFETY_SQUEEZE)
        h = (fielder == 3 || fielder == 5 ? l : l + 300) + (in ? 0 : 200);
    game.second_fielder = 2;
    if (bunt_chance(h, GAME_BUNTING_SUCCESS)) {
        game.dispatch_play_event(PBP_BUNT, 3, 4, 2);
        game.advance_runners_one_base();
        game.runner_on_first = game.batter;
        game.settle_unearned_runs(1);
        result.sacrifice = true;
        return;
    }
    game.dispatch_play_event(PBP_BUNT, 3, 4, 3);
    game.credit_assist(fielder);
    game.credit_putout(2);
    game.record_out();
    game.runner_on_third = nullptr;
    game.advance_runners_one_base();
    game.runner_on_first = game.batter;
}

// 7. A bunt for a hit: the batter against the throw to first.
void play_bunt_for_hit(GAME& game, BUNT_RESULT& result) {
    const int32_t fielder = game.fielder;
    const int32_t cover = first_base_cover(game, fielder, true);
    game.second_fielder = cover;
    if (game.try_fielding_error(fielder, false)) {
        game.no_rbi_on_play = 1;
        return;
    }
    const int32_t bh = game.batter->true_batting_ratings_misc.bunt_for_hit;
    const int32_t speed = game.batter->running_ratings.speed;
    int32_t y = 170 + round_away((bh - 30) * 2.2);
    if (y < 0) y = 5;
    if (pitcher_or_catcher(fielder) || game.fielder_playing_in(fielder)) y = round_away(y * 0.7);
    if (speed >= 100) y += (speed - 100) / 5;
    if (game.fielder_at(fielder)) y += round_away((y / 100.0) * (100 - position_rating(game, fielder)) / 5.0);
    if (bunt_chance(y, GAME_BUNT_FOR_HIT_SUCCESS)) {
        game.dispatch_play_event(PBP_BUNT, 3, 0, 0);
        bunt_single(game, result);
        return;
    }
    game.dispatch_play_event(PBP_BUNT, 3, 0, 1);
    if (game.outs < 2) game.advance_runner(0, 1, false);
    game.credit_zone_play(1);
    game.credit_assist(fielder);
    game.credit_putout(cover);
    game.record_out();
}

// 7. The sacrifice: the defence goes for the lead runner when the bunt is poor and the runner
// slow, else it takes the out at first.
void play_sacrifice(GAME& game, BUNT_RESULT& result, double league_modifier) {
    const int32_t fielder = game.fielder;
    const PLAYER& batter = *game.batter;
    const int32_t b = batter.true_batting_ratings_misc.bunt,
                  bh = batter.true_batting_ratings_misc.bunt_for_hit;
    const int32_t speed = batter.running_ratings.speed;
    const bool in = game.fielder_playing_in(fielder);
    PLAYER& lead = game.runner_on_second ? *game.runner_on_second : *game.runner_on_first;
    const int32_t lead_speed = lead.running_ratings.speed;
    int32_t z = 400 - b - lead_speed;
    if (pitcher_or_catcher(fielder) || in) z *= 2;
    if (fielder == 4 || fielder == 6 || lead_speed > 150) z = 0;
    const int32_t d_factor =
        round_away((200 - tuning_percent(GAME_BUNTING_SUCCESS)) / std::max(league_modifier, 0.5));
    if (z > 0 && random_1_to_n(2000) <= round_away(z * d_factor / 100.0)) {
        const bool at_third = game.runner_on_second != nullptr;
        const int32_t base = at_third ? 3 : 2;
        const int32_t cover = !at_third ? 6 : fielder == 5 || game.fielder_playing_in(5) ? 6 : 5;
        game.second_fielder = cover;
        result.sacrifice = true;
        if (game.try_throwing_error(fielder, base - 1, true, false)) {
            game.no_rbi_on_play = 1;
            game.settle_unearned_runs(1);
            return;
        }
        const int32_t rating = position_rating(game, fielder);
        if (rating < 200 && random_1_to_n(1000) <= 200 - rating) {
            game.dispatch_play_event(PBP_BUNT, 3, base, 0);
            game.credit_zone_play(0);
            game.advance_runners_one_base();
            game.runner_on_first = game.batter;
            game.settle_unearned_runs(1);
            return;
        }
        result.sacrifice = false;
        const bool lead_out = game.outs == 2 || (base == 3 && !game.runner_on_first) ||
                              !pitcher_or_catcher(fielder) || speed > 99 || random_1_to_n(200) > 100 - speed;
        (at_third ? game.runner_on_second : game.runner_on_first) = nullptr;
        if (lead_out) {
            game.dispatch_play_event(PBP_BUNT, 3, base, 1);
            game.credit_zone_play(2);
            game.record_out();
            game.credit_assist(fielder);
            game.credit_putout(cover);
            if (game.outs < 3) {
                game.advance_runner(0, 1, false);
                game.runner_on_first = game.batter;
            }
            return;
        }
        game.dispatch_play_event(PBP_BUNT, 3, base, 2);
        game.record_out();
        game.record_out();
        game.credit_zone_play(2);
        game.credit_assist(fielder);
        game.credit_putout(cover);
        game.credit_assist(cover);
        game.credit_putout(3);
        game.credit_double_play(fielder);
        game.credit_double_play(cover);
        if (fielder != 3) game.credit_double_play(3);
        credit_double_play_text(game, fielder, cover, 3);
        game.advance_runner(0, 1, false);
        result.double_play = true;
        return;
    }

    // The out at first.
    int32_t a = bh - 2 * position_rating(game, fielder) + 300;
    if (pitcher_or_catcher(fielder) || in) {
        a /= 4;
    } else {
        a /= 2;
        if (speed > 99) a += 100;
    }
    int32_t cover = first_base_cover(game, fielder, false);
    if (fielder == 3 && game.hit_location == 19) cover = 3;
    game.second_fielder = cover;
    if (speed < 50 && random_1_to_n(20) != 1) a = 0;
    result.sacrifice = true;
    if (cover != fielder && game.try_throwing_error(fielder, 0, true, false)) {
        game.settle_unearned_runs(1);
        return;
    }
    if (a > 0 && bunt_chance(a, GAME_BUNT_FOR_HIT_SUCCESS)) {
        game.dispatch_play_event(PBP_BUNT, 3, 1, 0);
        game.advance_runner(1, 1, false);
        game.advance_runner(0, 1, false);
        result.sacrifice = false;
        bunt_single(game, result);
        return;
    }
    game.dispatch_play_event(PBP_BUNT, 3, 1, 1);
    game.advance_runner(1, 1, false);
    game.advance_runner(0, 1, false);
    game.credit_zone_play(random_1_to_n(10) == 1 ? 2 : 1);
    if (cover != fielder) game.credit_assist(fielder);
    game.credit_putout(cover);
    game.record_out();
    game.settle_unearned_runs(1);
}

} // namespace

bool GAME::resolve_bunt() {
    bunt_play = bunt_play_follow = 1;
    if (!current_pitch || !batter || !pitcher) {
        report_fault("NO CURRENT PITCH IN PROCESS PLAY!");
        return false;
    }
    batter->game_state().runners_on_at_pa = count_runners();
    const int32_t outs_before = outs;
    pa_outcome = PA_GROUND_OUT;
    fill_pa_record();
    BUNT_RESULT result;
    const int32_t b = batter->true_batting_ratings_misc.bunt;
    const int32_t eye = batter->true_batting_ratings_overall.strikeouts;
    const double l = league ? league->stat_modifier_sac_bunts : 1.0;
    const bool pitch_ball = current_pitch->result == PITCH_BALL;

    // 2. The offer.
    const bool offers = batting_strategy == SQUEEZE_BUNT ||
                        (pitching_strategy != PITCH_OUT && (!pitch_ball || random_1_to_n(400) >= eye + 100));
    if (!offers) {
        dispatch_play_event(PBP_BUNT, 0);
        // The plate appearance goes on: its outcome, set aside for the bunt, is drawn again.
        if (balls < 3) {
            new_plate_appearance = 1;
            return false;
        }
        resolve_walk(false, true);
        result.outcome = PA_WALK;
        result.handed_over = true;
    }

    // 3. Contact.
    int32_t n = 800 - 2 * b, m = 3000 - 2 * b;
    if (pitch_ball) n += 500, m += 1000;
    if (batting_strategy == BUNT_FOR_HIT && bases_empty()) n += 1000, m += 500;
    const int32_t f = round_away(7000 / l);
    const bool strike_three = strikes == 2;
    bool in_play = false;
    if (result.handed_over) {
    } else if ((n > 0 && random_1_to_n(std::max(f, 2 * n)) <= n) || pitching_strategy == PITCH_OUT) {
        // Missed: a squeeze runner is hung out to dry.
        current_pitch->result = PITCH_SWINGING_STRIKE;
        bool ran = false, out_made = false;
        if (running_from[2] && runner_on_third && !(strikes == 2 && outs == 2)) {
            const int32_t outs_then = outs;
            ran = try_steal(strike_three);
            out_made = outs > outs_then;
        }
        if (strike_three) {
            if (outs < 3) {
                if (!out_made) {
                    dispatch_play_event(PBP_BUNT, 1, ran ? 3 : 1);
                } else {
                    fielder = 2;
                    dispatch_play_event(PBP_BUNT, 1, 2);
                    credit_double_play(2);
                    credit_double_play_text(*this, 2, 0, 0);
                }
            }
        } else if (!ran) {
            dispatch_play_event(PBP_BUNT, 1, 0);
        }
        engine_tallies.missed_bunts++;
        if (!strike_three) {
            new_plate_appearance = 1;
            return true;
        }
        resolve_strikeout(true);
        if (outs < 3) {
            record_out();
            credit_putout(2);
        }
        result.outcome = PA_STRIKEOUT;
        result.handed_over = true;
    } else if (m > 0 && random_1_to_n(std::max(f, 2 * m)) <= m) {
        current_pitch->result = PITCH_FOUL;
        hit_location = random_coin_flip() ? 7 : 5;
        batted_ball_type = 0;
        place_ball_on_diagram(false, 0);
        if (strike_three) {
            dispatch_play_event(PBP_BUNT, 2, 1);
        } else {
            dispatch_play_event(PBP_BUNT, 2, 0);
            new_plate_appearance = 1;
        }
        // The broadcast's lines would say where the foul went; it has none yet.
        hit_location = foul_location_from_words(std::string());
        place_ball_on_diagram(false, 0);
        if (!strike_three) return false;
        engine_tallies.foul_bunt_strikeouts++;
        resolve_strikeout(true);
        record_out();
        result.outcome = PA_STRIKEOUT;
        result.handed_over = true;
    } else {
        current_pitch->result = PITCH_IN_PLAY;
        engine_tallies.bunts_in_play++;
        in_play = true;
    }

    if (in_play && b < 250 && random_1_to_n(5000) <= 250 - b) {
        // 4. A pop-up.
        batted_ball_type = 3;
        if (batting_strategy == SQUEEZE_BUNT && outs < 2 && runner_on_third) {
            fielder = random_coin_flip() ? 1 : 2;
            second_fielder = 5;
            hit_location = fielder == 1 ? 2 : 6;
            place_ball_on_diagram(false, 0);
            dispatch_play_event(PBP_BUNT, 3, 5, 1);
            record_out();
            credit_putout(5);
            credit_assist(fielder);
            credit_putout(fielder);
            credit_double_play(fielder);
            credit_double_play(5);
            credit_double_play_text(*this, fielder, 5, 0);
            runner_on_third = nullptr;
        } else {
            if (random_1_to_n(10) == 1 && fielder_playing_in(5))
                fielder = 5;
            else if (random_1_to_n(10) == 1 && fielder_playing_in(3))
                fielder = 3;
            else
                fielder = random_coin_flip() ? 1 : 2;
            hit_location = fielder == 1 ? 2 : fielder == 3 ? 20 : fielder == 5 ? 36 : 6;
            place_ball_on_diagram(false, 0);
            dispatch_play_event(PBP_BUNT, 3, 5, 0);
            credit_putout(fielder);
        }
        credit_zone_play(2);
        record_out();
        result.outcome = PA_FLY_OUT;
    } else if (in_play) {
        // 5. On the ground.
        place_bunt();
        set_infield_area();
        batted_ball_strength = 0;
        if (batting_strategy == SAFETY_SQUEEZE) running_from[2] = runner_on_third != nullptr;
        if (runner_on_third && running_from[2])
            play_squeeze(*this, result, outs_before);
        else if (bases_empty() || outs == 2 || (runner_on_third && !runner_on_first))
            play_bunt_for_hit(*this, result);
        else
            play_sacrifice(*this, result, l);
    }

    // 8. The plate appearance's row and lines, for plays no other handler credited.
    if (!result.handed_over) {
        pa_outcome = result.outcome;
        pa_record.result = uint8_t(result.outcome);
        batting_line.clear();
        batting_line.pa = 1;
        if (result.sacrifice)
            batting_line.sh = 1;
        else
            batting_line.ab = 1;
        batting_line.gdp = result.double_play;
        batter->credit_batting_line(batting_line, *scheduled_game);
        if (!result.sacrifice && stats_detail_level > 2 && scheduled_game->game_type == GT_REGULAR)
            batter->credit_individual_batting(pitcher->id, result.outcome, false);
        batter->add_plate_appearance_record(pa_record, stats_detail_level > 1);
        pitching_line.clear();
        if (result.sacrifice)
            pitching_line.sh = 1;
        else
            pitching_line.ab = 1;
        pitching_line.bf = pitching_line.gb = 1;
        pitching_line.dp = result.double_play;
        pitcher->credit_pitching_line(pitching_line, *scheduled_game, batter_bats_left);
        if (scheduled_game->game_type == GT_REGULAR && league) {
            league->season_batting_totals.add_basic(batting_line);
            league->season_pitching_totals.add_basic(pitching_line);
        }
        if (!result.sacrifice) check_game_records(batter, teams[half], -2);
    }

    // 9. The end of every completed bunt play.
    pa_outcome = result.outcome;
    if (pa_outcome == PA_GROUND_OUT || pa_outcome == PA_FLY_OUT) credit_zone_play_by_outcome();
    leave_plate_appearance();
    new_plate_appearance = 1;
    return true;
}
