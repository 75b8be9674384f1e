// The home run: inside the park or over the fence, how far it flew for the field view, every
// runner home, and the news a grand slam, a lead-off or a walk-off home run makes.
#include "engine_tallies.h"
#include "game.h"
#include "league.h"
#include "number_text.h"
#include "park.h"
#include "play_events.h"
#include "player.h"
#include "random.h"
#include "scheduled_game.h"

namespace {

constexpr int32_t PBP_PLATE_APPEARANCE_DONE = 1035;

// A game without a park plays in a plain one: these fences and walls stand in for it.
constexpr int16_t plain_distances[7] = {330, 370, 390, 405, 390, 370, 330};
constexpr int16_t plain_wall_height = 8;

// How much of the old inside-the-park chance the era keeps.
double era_factor(int32_t year) {
    if (year < 1910) return 1.3;
    if (year < 1930) return 1 - (year - 1910) * 0.04;
    if (year < 1950) return 0.1;
    if (year < 1965) return 0.075;
    if (year < 1980) return 0.05;
    return 0.03;
}

} // namespace

double inside_the_park_chance(int32_t fence, int32_t speed, int32_t power, bool turf, int32_t year) {
    if (fence < 300) return 0;
    if (fence > 470) return 100;
    double chance = (speed - power + 255) * double(fence - 300) / 1000;
    if (fence > 410) chance += 0.5 * (speed / 10 - 410 + fence);
    if (turf) chance *= 1.5;
    return chance * era_factor(year);
}

void GAME::resolve_home_run() {
    home_run_distance = 0;
    fill_pa_record();
    const int32_t zone = field_zone >= 0 && field_zone <= 6 ? field_zone : 3;
    const int32_t fence = park ? park->distances[zone] : plain_distances[zone];
    const int32_t wall = park ? park->wall_heights[zone] : plain_wall_height;
    const bool regular = scheduled_game->game_type == GT_REGULAR;
    const int32_t year = league ? league->season_year : rules.season_year;
    const double chance =
        inside_the_park_chance(fence, batter->running_ratings.speed,
                               batter->true_batting_ratings_talent.power, park && park->turf, year);
    if (regular) engine_tallies.home_runs++;
    const int32_t runners = count_runners();
    const bool wins_by_two = half == 1 && get_inning() >= 9 && runners + 1 + runs(1) - runs(0) > 1;
    if (random_1_to_n(10000) < round_to_int(chance * 100) && !wins_by_two) {
        if (regular) engine_tallies.inside_the_park_home_runs++;
        home_run_distance = -15;
        dispatch_play_event(PBP_HOME_RUN, 1);
    } else {
        const int32_t reach = fence + round_to_int(wall * (batted_ball_type == 1 ? 1.2 : 0.8));
        const int32_t power = batter->true_batting_ratings_vsr.power;
        const bool pull_side = batter_bats_left ? zone >= 3 : zone <= 3;
        int32_t distance = 0;
        if (wind_play) {
            distance = reach + 2 + random_1_to_n(5);
        } else if (pull_side && power > 100 && random_1_to_n(500) < power - 100) {
            distance = 415 + random_1_to_n(40);
            if (random_1_to_n(5) == 1) distance += random_1_to_n(20);
            if (power > 120 && random_1_to_n(3) == 1) distance += random_1_to_n(30);
            if (power > 160 && random_1_to_n(5) == 1) distance += random_1_to_n(80);
            if (distance < reach) distance = reach + 40 + random_1_to_n(20);
        } else {
            distance = reach + 3 + random_1_to_n(30);
            if (distance > 440) distance = reach + random_1_to_n(10);
        }
        home_run_distance = distance;
        dispatch_play_event(PBP_HOME_RUN, 0);
        place_ball_on_diagram(false, 0);
    }

    const int32_t lead = runs(0) - runs(1);
    const bool walk_off = half == 1 && get_inning() >= 9 && lead >= 0 && lead < runners + 1;
    for (PLAYER* runner : {runner_on_third, runner_on_second, runner_on_first, batter})
        if (runner) runs_on_play.push_back(runner);
    runner_on_first = runner_on_second = runner_on_third = nullptr;

    credit_hit();
    dispatch_play_event(PBP_PLATE_APPEARANCE_DONE, PA_HOME_RUN);
    add_home_run_news(runners + 1, walk_off);
}
