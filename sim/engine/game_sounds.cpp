// The sound cues of a play: the crowd's mood through the game and the cues the commentary asks
// for while it writes a play's lines. The engine plays nothing itself; every cue waits in
// `pending_sounds` until the next play-by-play line takes it.
#include <algorithm>

#include "game.h"
#include "game_pbp.h"
#include "pitching_stats.h"
#include "player.h"
#include "random.h"
#include "scheduled_game.h"

namespace {

constexpr int32_t CUE_VOLUME_CAP = 99;

// A one-in-n chance as the cues draw it: trunc(r / 32767 x n) is 0.
bool one_in(int32_t n) {
    return int32_t(double(qelm_rand()) / 32767.0 * n) == 0;
}

bool coin_flip() {
    return double(qelm_rand()) / 32767.0 * 100 < 50;
}

} // namespace

void GAME::add_sound(int32_t kind, int32_t volume) {
    auto cue = std::make_unique<GAME_PBP_SOUND>();
    cue->kind = kind;
    cue->volume = std::min(volume, CUE_VOLUME_CAP);
    pending_sounds.push_back(std::move(cue));
    if (kind == SOUND_BUNT || kind == SOUND_HIT_NORMAL || kind == SOUND_HIT_HARD) {
        last_hit_sound = kind;
        last_hit_volume = volume;
    } else if (kind == SOUND_CATCH_BALL) {
        last_hit_volume = volume;
    }
}

void GAME::update_crowd_excitement() {
    crowd_excitement = 0;
    crowd_extra = 0;
    const int32_t V = runs(0), H = runs(1), I = get_inning(), R = count_runners();
    int32_t E = 0;
    const int32_t behind = V - H;
    if (behind > 2) E = -3;
    if (behind > 3) E -= 5;
    if (behind > 5) E -= 10;
    if (behind > 10) E -= 20;
    if (importance[1] == 0) {
        if (H - V > 5) E -= 3;
        if (H - V > 10) E -= 3;
    }
    if (half == 1) {
        E += 2 * R;
        if (H > V)
            E += 2 * (H - V);
        else if (H == V && I >= 7)
            E += 3 * (I - 2) + 2 * R;
        else if (I >= 8 && behind >= 1 && R + 1 >= behind)
            E += 20;
        else if (I >= 9 && behind <= outs)
            E += 4 * (4 - outs);
    } else {
        if (I >= 6 && scheduled_game && scheduled_game->hits[0] == 0) E += 7 * (I - 5);
        if (I >= 9 && H > V) {
            if (is_close(3) || (scheduled_game && scheduled_game->game_type == GT_PLAYOFF))
                E += 4 * outs + 10;
            else
                E = 2 * outs + 2;
        }
    }
    crowd_excitement = E;
}

void GAME::add_crowd_cue(int32_t level) {
    auto cue = std::make_unique<GAME_PBP_SOUND>();
    cue->kind = SOUND_CROWD;
    GAME_PBP_SOUND& added = *cue;
    pending_sounds.push_back(std::move(cue));
    if (half == 1) {
        const int32_t I = get_inning(), d = runs(0) - runs(1);
        if (bases_empty()) level -= 1;
        if (I < 7) level -= 1;
        if (d > 10) return;
        if (d > 5)
            level /= 2;
        else if (I >= 9 && is_close(3))
            level += 1;
        if (level > 0) added.intensity = level * 8;
    } else if (level > 0) {
        added.intensity = level * 5;
    }
}

void GAME::add_crowd_reaction(int32_t level, bool boo) {
    const int32_t volume = std::clamp(crowd_excitement + crowd_base + 5 * level, 30, 80);
    const int32_t kind = boo ? (level > 2 ? SOUND_BOO_HEAVY : SOUND_BOO_LIGHT)
                             : (level > 2 ? SOUND_CHEER_HEAVY : SOUND_CHEER_LIGHT);
    add_sound(kind, volume);
}

void GAME::react_to_out(int32_t level) {
    const int32_t V = runs(0), H = runs(1), I = get_inning(), R = count_runners();
    if (half == 1) {
        if (V > H && outs == 2 && I >= 9) add_crowd_reaction(3, true);
        if (fielding_reach >= 3 || level >= 1 || (R >= 2 && I >= 7 && V >= H && is_close(3)) ||
            (outs == 2 && bases_loaded()) || (outs == 2 && R == V - H))
            add_ooh();
        if (level >= 2) add_crowd_reaction(3, true);
        return;
    }
    int32_t k = 1;
    if (I >= 9 && ((H - V >= 1 && H - V <= 3) || H == V)) {
        add_crowd_cue(4);
        k = 4;
    } else if (I >= 9 && V - H >= 1 && V - H <= 3) {
        k = 3;
    } else if (I >= 8 && is_close(3) && H >= V) {
        k = 3;
    } else if (I >= 6 && is_close(3)) {
        k = 2;
    }
    int32_t e = V - H >= 8 ? 0 : k;
    if (outs == 2) e += 1;
    if (scheduled_game && scheduled_game->hits[0] == 0) {
        if (I >= 6) e += 1;
        if (I >= 8) e += 1;
        if (I >= 9) e = 4;
    }
    if (bases_loaded()) e += 1;
    if (fielding_reach == 3) e += 1;
    if (fielding_reach == 4) e += 2;
    e += importance[1] + level;
    e = std::min(e, 4);
    if (e != 0) add_crowd_reaction(e, false);
}

void GAME::react_to_hit(int32_t level) {
    const int32_t V = runs(0), H = runs(1), I = get_inning(), R = count_runners();
    if (half == 1) {
        int32_t e = level;
        if (I >= 9 && H > V) {
            add_crowd_cue(level);
            add_crowd_reaction(level + 5, false);
            e = level + 5;
        } else if (I >= 9 && V - H <= R) {
            e = level + 4;
        } else if (I >= 8 && V >= H && V - H <= R) {
            e = level + 3;
        } else if (I >= 6 && V >= H && V - H <= R) {
            e = level + 1;
        }
        e += importance[1];
        if (R > 0) e += 1;
        if (V - H >= 5) e -= 2;
        if (V - H >= 10) e -= 2;
        add_crowd_reaction(e, false);
        return;
    }
    int32_t e = I >= 7 && is_close(3) ? level : level - 2;
    if (I > 3 && pitcher && pitcher->has_game_state()) {
        // A home pitcher who has been hit hard draws more boos.
        const BASIC_PITCHING_STATS* line = pitcher->game_state().game_pitching_line;
        if (line && line->ip >= 1 && line->er >= line->ip + 1) e += 1;
    }
    if (I >= 6 && scheduled_game && scheduled_game->hits[0] == 0) add_ooh();
    if (I >= 6) {
        if (H > V && H - V < R) e += 1;
        if (H == V) e += 1;
    } else if (bases_empty()) {
        e -= 1;
    }
    add_crowd_reaction(e + importance[1], true);
}

void GAME::add_ooh() {
    add_sound(SOUND_OOH, std::max(crowd_excitement + crowd_base, 40));
}

void GAME::add_out_call() {
    add_sound(SOUND_OUT, std::max(crowd_excitement + crowd_base, 70));
}

void GAME::add_safe_call() {
    add_sound(SOUND_SAFE, std::max(crowd_excitement + crowd_base, 70));
}

void GAME::add_catch_sound() {
    add_sound(SOUND_CATCH_BALL, std::max(crowd_excitement + crowd_base, 70));
}

void GAME::add_slide_sound() {
    add_sound(SOUND_SLIDE, std::max(crowd_excitement + crowd_base, 70));
}

void GAME::add_strike_three_call() {
    add_sound(SOUND_STRIKE3, std::max(crowd_excitement + crowd_base, 70));
}

void GAME::add_bat_sound(bool hard) {
    const int32_t v = std::max(crowd_excitement + crowd_base, 80);
    if (hard)
        add_sound(SOUND_HIT_HARD, v + 5);
    else
        add_sound(SOUND_HIT_NORMAL, v);
}

void GAME::announce_player(PLAYER& player) {
    const int32_t V = runs(0), H = runs(1), I = get_inning(), R = count_runners();
    auto intro = std::make_unique<GAME_PBP_SOUND>();
    intro->kind = SOUND_INTRO;
    intro->volume = 90;
    intro->text = player.get_full_name_buffer();
    intro->intro = 1;
    intro->big_moment = player.get_ability_level() >= 5 &&
                        ((I >= 7 && is_close(3) && R >= 1) || bases_loaded()) && &player != pitcher;
    const bool big_moment = intro->big_moment != 0;
    pending_sounds.push_back(std::move(intro));
    const int32_t v = std::max(crowd_excitement + crowd_base, 60);
    if (half == 1 && !big_moment) {
        const bool rally_time =
            (V == H || I >= 9 || (V - H >= 1 && V - H <= 5 && R >= 1) || (is_close(3) && R >= 1)) && I >= 3;
        if (rally_time && (coin_flip() || I >= 7)) {
            add_sound(SOUND_RALLY, v);
            return;
        }
        if (R >= 2 && one_in(3)) {
            add_sound(SOUND_RALLY, v);
            return;
        }
        if (bases_loaded()) {
            add_sound(SOUND_RALLY, v);
            return;
        }
    }
    if (one_in(4)) add_sound(SOUND_AMBIENT, v);
}
