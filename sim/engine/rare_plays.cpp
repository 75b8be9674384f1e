// Rare plays the hit and running handlers try before their normal play: the hidden ball trick,
// the appeal on a missed first base, the batter thrown out at second after a single and the
// rundown of a runner from second. Each is a long shot; when it happens it ends the play.
#include "game.h"
#include "league.h"
#include "play_events.h"
#include "player.h"
#include "random.h"
#include "scheduled_game.h"

bool GAME::try_rare_play(int32_t kind) {
    if (is_game_over()) return false;
    switch (kind) {
    case 0:
        if (!runner_on_third || random_1_to_n(1000) != 77) return false;
        fielder = 5;
        dispatch_play_event(PBP_SPECIAL_PLAY, 0);
        runner_on_third = nullptr;
        credit_putout(5);
        record_out();
        return true;
    case 1: {
        if ((infield_area != 9 && infield_area != 1) || infield_depth < 2 || random_1_to_n(500) != 1)
            return false;
        infield_depth = 4;
        batted_ball_strength = 2;
        dispatch_play_event(PBP_SPECIAL_PLAY, 1);
        credit_assist(retrieving_outfielder);
        credit_putout(3);
        record_out();
        batting_line.clear();
        batting_line.pa = batting_line.ab = 1;
        batter->credit_batting_line(batting_line, *scheduled_game);
        pitching_line.clear();
        pitching_line.ab = pitching_line.bf = pitching_line.gb = 1;
        pitcher->credit_pitching_line(pitching_line, *scheduled_game, batter_bats_left);
        if (scheduled_game->game_type == GT_REGULAR && league) {
            league->season_batting_totals.add_basic(batting_line);
            league->season_pitching_totals.add_basic(pitching_line);
        }
        return true;
    }
    case 2: {
        if (field_zone != 6 || fielder != 7 || random_1_to_n(200) != 1) return false;
        if (!bases_empty() || batted_ball_type != 1) return false;
        const bool out = random_coin_flip();
        if (out) {
            // The relay: from left or centre field the shortstop takes the throw and the second
            // baseman covers the bag; from right field the two change places.
            const bool left_or_centre = fielder == 7 || fielder == 8;
            credit_assist(fielder);
            credit_assist(left_or_centre ? 6 : 4);
            credit_putout(left_or_centre ? 4 : 6);
            second_fielder = 3;
        }
        dispatch_play_event(PBP_SPECIAL_PLAY, 2, out ? 1 : 0);
        if (out)
            record_out();
        else
            runner_on_first = batter;
        return true;
    }
    case 3: {
        if (fielder != 8 || !runner_on_second || random_1_to_n(50) != 1) return false;
        const bool safe = random_1_to_n(300) < runner_on_second->running_ratings.baserunning;
        dispatch_play_event(PBP_SPECIAL_PLAY, 3, safe ? 0 : 1);
        if (safe) {
            runner_on_third = runner_on_second;
            runner_on_second = nullptr;
            return true;
        }
        credit_assist(8);
        credit_assist(5);
        credit_assist(4);
        credit_putout(6);
        runner_on_second = nullptr;
        record_out();
        return true;
    }
    default:
        return false;
    }
}
