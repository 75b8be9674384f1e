// The batting side's decision before a pitch: swing away, hit and run, a steal of second, third
// or home, runners going on a full count, a bunt for a hit, a sacrifice or a squeeze. Each stage
// runs only while the batter still swings away.
#include <algorithm>
#include <cmath>

#include "engine_tuning_values.h"
#include "game.h"
#include "league.h"
#include "manager_helpers.h"
#include "player.h"
#include "random.h"
#include "scheduled_game.h"
#include "team.h"

namespace {

int32_t round_int(double v) {
    return int32_t(std::lround(v));
}

// A steal step that a trailing club gives up late: -5 (never) when it trails by 1..3 after the
// 7th inning and is below 4, or trails by more than the runners on base.
int32_t late_steal_step(const GAME& game, int32_t s) {
    const int32_t behind = -game.lead_of(game.half);
    if (game.get_inning() > 7 &&
        ((behind >= 1 && behind <= 3 && s < 4) || behind >= game.count_runners() + 1))
        return -5;
    return s;
}

} // namespace

void GAME::choose_batting_strategy() {
    TEAM* team = teams[half];
    TEAM* fielding = teams[fielding_side];
    if (!team || !fielding || !batter) return;
    PLAYER& b = *batter;
    batting_strategy = 1;
    if (outs == 2 && balls == 3 && strikes == 2) {
        batting_strategy = 11;
        return;
    }
    const int32_t inning = get_inning(), r = count_runners(), lead = lead_of(half);
    const TEAM_STRATEGY strategy = get_situation_strategy(half);
    const PLAYER_STRATEGY& own = manager::settings(b, *team);
    const double sb_league = league ? league->stealing_bases : 0;
    const double hit_run_league = league ? league->hit_and_run : 0;
    const double bunting = league ? league->bunting : 0;
    const double sb_attempts = league ? league->stat_modifier_sb_attempts : 1.0;
    const double sac_bunts = league ? league->stat_modifier_sac_bunts : 1.0;
    const double avg_contact = league ? league->avg_rating_contact : 0,
                 avg_k = league ? league->avg_rating_strikeouts : 0;
    const double avg_power = league ? league->avg_rating_power : 0;
    const BATTING_RATINGS& hitting = b.true_batting_ratings_overall;
    const bool good_contact = hitting.contact + hitting.strikeouts > avg_contact + avg_k;
    const int32_t slot = batting_slot[half];
    const bool heart_of_order = slot >= 2 && slot <= 4;
    const bool three_oh = balls == 3 && strikes == 0;
    const PLAYER* catcher = fielding->game.game_fielders[2];
    const int32_t arm = catcher ? catcher->fielding_ratings.catcher_arm : 100;
    const bool first_only = runner_on_first && !runner_on_second && !runner_on_third;

    // Hit and run.
    const bool hit_run_count = (balls <= 1 && strikes <= 1) || (balls == 2 && strikes == 1);
    if (outs < 2 && first_only && hit_run_count) {
        int32_t k = 5000, d = 1;
        if (is_close(1) && inning >= 7) k = 500, d = 10;
        if (!own.override_team) k += strategy.hit_run * 1000 / d;
        k += int32_t(hit_run_league * 2500 / d) + manager::step(own.hit_run) * 1000 / d;
        const int32_t v = round_int(k / 200.0 * (200 - b.running_ratings.speed));
        const PLAYER& runner = *runner_on_first;
        if (v > 0 && good_contact && runner.running_ratings.stealing > 50 &&
            runner.running_ratings.speed + runner.running_ratings.stealing < 280 &&
            hitting.power < avg_power && (!heart_of_order || manager::step(own.hit_run) > 0) &&
            random_scaled_chance(20000, v, 100))
            batting_strategy = 12;
    }

    // Steal of second.
    if (batting_strategy == 1 && runner_on_first && !runner_on_second && !three_oh) {
        PLAYER& runner = *runner_on_first;
        const int32_t own_step = manager::step(manager::settings(runner, *team).stealing);
        const int32_t s =
            late_steal_step(*this, manager::runner_step(runner, *team, strategy.stealing, false));
        if (own_step > -5 && s > -5) {
            const int32_t speed = runner.running_ratings.speed;
            double bonus = 2 * runner.running_ratings.stealing + 150 - arm;
            if (sb_league == 1) bonus += 100;
            if (sb_league == 2) bonus += 200;
            if (arm > 150) bonus += 2 * (150 - arm);
            if (speed > 200) bonus += speed - 200;
            double x = 1 + 0.15 * s;
            x += speed > 220   ? 1.4 + (200 - speed) / 100.0
                 : speed > 210 ? 1.2 + (200 - speed) / 100.0
                 : speed > 200 ? 1.0 + (200 - speed) / 100.0
                 : speed > 180 ? 0.8
                 : speed > 160 ? 0.7
                 : speed > 140 ? 0.6
                 : speed > 120 ? 0.2
                 : speed >= 80 ? 0
                 : speed >= 60 ? -0.3
                 : speed >= 40 ? -0.4
                 : speed >= 20 ? -0.5
                               : -0.7;
            if (runner.position == 1 && speed < 100) x = 0;
            double v = x * (1 + 0.3 * sb_league) * 1.2 *
                       manager::count_and_outs_factor(balls, strikes, outs, speed) * sb_attempts;
            if (outs == 2 && runner_on_third) v /= 5;
            if (b.game_position == 1 && outs == 2) bonus = 0;
            const int32_t p = round_int(bonus * v);
            if (p > 0 && random_scaled_chance(3500, p, 100)) {
                batting_strategy = 6;
                if (!runner_on_third) {
                    if (strikes == 2 || (good_contact && random_1_to_n(10) == 1)) batting_strategy = 13;
                } else if (strikes == 2) {
                    batting_strategy = 11;
                }
            }
        }
    }

    // Steal of third.
    if (batting_strategy == 1 && runner_on_second && !runner_on_third && strikes != 2 && !three_oh) {
        PLAYER& runner = *runner_on_second;
        const int32_t own_step = manager::step(manager::settings(runner, *team).stealing);
        const int32_t s =
            late_steal_step(*this, manager::runner_step(runner, *team, strategy.stealing, false));
        if (own_step > -5 && s > -5) {
            const int32_t speed = runner.running_ratings.speed;
            double bonus = 2 * runner.running_ratings.stealing - arm;
            if (sb_league == 1) bonus += 25;
            if (sb_league == 2) bonus += 50;
            if (arm > 150) bonus += 2 * (150 - arm);
            if (speed > 200) bonus += speed - 200;
            bonus = std::max(bonus, 20.0);
            double x = 1 + 0.3 * s;
            if (speed >= 80)
                x += speed > 220   ? 1.6 + (200 - speed) / 100.0
                     : speed > 210 ? 1.4 + (200 - speed) / 100.0
                     : speed > 200 ? 1.2 + (200 - speed) / 100.0
                     : speed > 180 ? 1.0
                     : speed > 140 ? 0.8
                     : speed > 120 ? 0.2
                                   : 0;
            else
                x = speed >= 50 ? 0.3 : 0.05;
            if (runner.position == 1 && speed < 100) x = 0;
            static constexpr double by_outs[3] = {1.0, 2.0, 1.0 / 3};
            double v = x * (1 + 0.3 * sb_league) * manager::count_and_outs_factor(balls, strikes, 0, speed) *
                       by_outs[std::min(outs, int16_t(2))] / 3 * sb_attempts;
            if (outs == 0 && speed < 150) v = 0;
            if (outs == 2 && !(lead > 0 && speed >= 150)) v = 0;
            if (b.game_position == 1 && outs == 2) bonus = 0;
            const int32_t p = round_int(bonus * v);
            if (p > 0 && random_scaled_chance(1800, p, 100)) {
                batting_strategy = 7;
                if (runner_on_first && random_coin_flip() &&
                    (runner_on_first->running_ratings.stealing > 120 ||
                     random_1_to_n(250) < runner_on_first->running_ratings.stealing + 50))
                    batting_strategy = 9;
            }
        }
    }

    // Steal of home against a left-hander in a game that is not close.
    if (batting_strategy == 1 && runner_on_third && !runner_on_first && !runner_on_second && outs >= 1 &&
        strikes != 2 && !three_oh && pitcher && pitcher->throws == 2 && !is_close(1) &&
        (outs < 2 || random_1_to_n(3) == 1)) {
        PLAYER& runner = *runner_on_third;
        const int32_t own_step = manager::step(manager::settings(runner, *team).stealing);
        const int32_t s = manager::runner_step(runner, *team, strategy.stealing, false);
        const int32_t speed = runner.running_ratings.speed;
        if (own_step > -5 && s > -5 && speed + runner.running_ratings.stealing > 300 &&
            hitting.contact < round_int(avg_contact)) {
            const int32_t t = round_int((1 + 0.15 * s) * speed / 10);
            if (random_1_to_n(130) < t) batting_strategy = 8;
        }
    }

    // The runners go on a full count.
    if (batting_strategy == 1 && runner_on_first && !bases_loaded() && balls == 3 && strikes == 2) {
        const int32_t batter_speed = b.running_ratings.speed;
        const bool fielding_leads = lead < 0;
        if (runner_on_second) {
            const PLAYER& lead_runner = *runner_on_second;
            if (lead_runner.running_ratings.speed + lead_runner.running_ratings.stealing > 200 &&
                random_1_to_n(700) < lead_runner.running_ratings.stealing &&
                !(inning >= 7 && is_close(2) && fielding_leads) &&
                (batter_speed < 75 || (random_1_to_n(3) == 1 && batter_speed < 110)))
                batting_strategy = 11;
        } else if (!runner_on_third) {
            const PLAYER& runner = *runner_on_first;
            if (runner.running_ratings.speed + runner.running_ratings.stealing > 150 &&
                random_1_to_n(700) < 2 * runner.running_ratings.stealing &&
                !(inning >= 8 && is_close(1) && fielding_leads) &&
                (batter_speed < 75 || random_1_to_n(3) == 1))
                batting_strategy = 11;
        }
    }

    // Bunts.
    if (batting_strategy != 1 || tuning_percent(GAME_BUNTING_SUCCESS) <= 1) return;
    const bool pitcher_bats = b.game_position == 1;
    if ((heart_of_order && bunting <= 0) || bases_loaded() ||
        (runner_on_second && runner_on_third && !runner_on_first) || (strikes == 2 && !pitcher_bats) ||
        three_oh)
        return;
    const BATTING_MISC_RATINGS& misc = b.batting_ratings_misc;
    const int32_t own_bunt_hit = manager::step(own.bunt_for_hit), own_sac = manager::step(own.sac_bunt);

    // A bunt for a hit.
    const bool infield_in = infield_alignment >= 2 && infield_alignment <= 4;
    if ((bases_empty() || (misc.bunt_for_hit > 150 && random_1_to_n(10) == 1)) && !infield_in &&
        !(inning >= 7 && scheduled_game->hits[half] == 0)) {
        const int32_t bh = own.override_team ? own_bunt_hit : own_bunt_hit + strategy.bunt_hit;
        int32_t base = 5 * (misc.bunt_for_hit - 75);
        if (base < 10 && own_bunt_hit > 0) base = 10;
        int32_t p = round_int(base * (1 + 0.2 * bh) * (1 + 0.2 * bunting));
        if (outs == 1) p = round_int(p * 0.5);
        if (outs == 2) p = round_int(p * 0.25);
        if (lead > 2) p /= lead;
        if (bh <= -5) p = 0;
        if (inning >= 7 && misc.bunt_for_hit < 150 && is_close(2)) p = 0;
        if (p > 0 && random_scaled_chance(3000, p, 100)) {
            batting_strategy = 3;
            return;
        }
    }

    // A sacrifice.
    const int32_t fielding_lead = -lead;
    const PLAYER* next = peek_next_batter(half);
    const bool lone_first = first_only,
               lone_second = runner_on_second && !runner_on_first && !runner_on_third;
    const bool lone_third = runner_on_third && !runner_on_first && !runner_on_second;
    const bool sacrifice_spot = outs < 2 && r > 0 && !lone_third &&
                                !(inning < 7 && next && next->game_position == 1) &&
                                !(inning >= 9 && fielding_lead > r);
    const bool considered = (inning < 9 && is_close(int32_t(bunting) + 2 + r)) || sac_bunts > 2.0 ||
                            fielding_lead == 1 || (fielding_lead <= r && outs == 0) || pitcher_bats;
    if (sacrifice_spot && considered) {
        const int32_t sb = own.override_team ? own_sac : own_sac + strategy.bunt;
        double base = 25 * (bunting - 2) + 2 * misc.bunt;
        if (slot == 2) base /= 5;
        if (slot == 3) base /= 3;
        if (slot == 4) base /= 2;
        base = std::lround(base * 1.15);
        if (base < 10 && own_sac > 0) base = 10;
        if (!pitcher_bats) {
            if (fielding_lead > r) base = inning < 6 ? base / 3 : inning < 8 ? base / 5 : 0;
            if (outs >= 1) {
                base /= 2;
                if (inning >= 9 && fielding_lead > 0) base = 0;
            }
        }
        double f = sb == 0 ? 1 : 1 + 0.2 * sb;
        if (dh_rule[half]) f += 0.8;
        f *= 1 + 0.4 * bunting;
        if (bunting == 2) f += 1;
        if (pitcher_bats || bunt_play_follow) {
            base = 2000;
        } else {
            if (sb <= -5 || inning < 5 - round_int(2 * bunting)) base = 0;
            if (lone_second && outs >= 1) base = 0;
            if (lone_first && outs >= 1 && fielding_lead > 1) base /= 10;
            if ((lone_first || r == 2) && outs >= 1) base /= 3;
            if (lone_first && outs == 0) base *= 2;
            if (lone_second) base /= 10;
        }
        int32_t p = round_int(sac_bunts * f * base);
        if (outs == 1 && !pitcher_bats) p = round_int(p * 0.5);
        if (p < 10 && !heart_of_order && rules.historical) p = 10;
        if (runner_on_third && !pitcher_bats) p = 0;
        if (outs > 0 && !pitcher_bats && !(fielding_lead <= 1 && inning >= 8 && lead <= 0)) p = 0;
        if (pitcher_bats && sb >= -2 && hitting.contact < round_int(0.8 * avg_contact))
            p = round_int(sac_bunts * 500);
        if (lone_second && outs >= 1) p = 0;
        if (runner_on_third && r == 2 && outs >= 1) p /= 5;
        if (pitcher_bats && hitting.contact > round_int(0.7 * avg_contact) && outs > 0 &&
            (runner_on_second || runner_on_third))
            p /= 3;
        if (p > 0 && random_scaled_chance(500, p, 100)) {
            batting_strategy = 3;
            return;
        }
    }

    // A squeeze.
    const int32_t q = std::max(strategy.squeeze, 0);
    const int32_t runs_in_game = runs(0) + runs(1);
    if (runner_on_third && inning >= 6 - bunting - q && own_sac >= 0 &&
        (lone_third || (runner_on_first && !bases_loaded() && random_1_to_n(3) == 1)) &&
        (runs_in_game < 4 || inning >= 9) && (outs == 1 || (outs == 0 && q > 0 && misc.bunt > 100)) &&
        is_close(1)) {
        int32_t base = 5 * (misc.bunt - 75);
        if (base < 10 && own_sac > 0) base = 10;
        const int32_t p = round_int(sac_bunts * (q == 0 ? 1 : 1 + 0.2 * q) * base);
        if (p > 0 && random_scaled_chance(2500, p, 100)) batting_strategy = misc.bunt < 100 ? 5 : 4;
    }
}
