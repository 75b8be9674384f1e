// The stream of a whole game in progress, the content of a suspended game's file: each side's
// roster, line-up and every player's state in the game (part A), the game's options (part B) and
// the game's own fields (part C). One walk serves the writer and the reader. Players are stored
// by id; the lines of this game they hold are found again from their lists when the game is
// resumed, so they are not part of the stream.
#include <string>

#include "database.h"
#include "field_walk.h"
#include "game.h"
#include "game_replay.h"
#include "player.h"
#include "qelm_string.h"
#include "scheduled_game.h"
#include "team.h"

namespace {

class GAME_STREAM_WALK {
public:
    GAME_STREAM_WALK(DATA_DEVICE& device, bool reading) : walk(device, reading) {}
    FIELD_WALK walk;

    bool player(PLAYER*& player) {
        int32_t id = player ? player->id : 0;
        if (!walk.i32(id)) return false;
        if (walk.reading) player = resolve(id);
        return true;
    }
    static PLAYER* resolve(int32_t id) {
        PLAYER* found = id > 0 && current_database ? current_database->get_player(id) : nullptr;
        return found && !found->deleted ? found : nullptr;
    }
    // A list of players; on reading an id that no longer names a player is dropped.
    bool players(std::vector<PLAYER*>& list) {
        int32_t n = int32_t(list.size());
        if (!walk.count(n, 4)) return false;
        if (!walk.reading) {
            for (PLAYER* p : list) {
                int32_t id = p ? p->id : 0;
                if (!walk.i32(id)) return false;
            }
            return true;
        }
        list.clear();
        for (int32_t i = 0; i < n; ++i) {
            int32_t id = 0;
            if (!walk.i32(id)) return false;
            if (PLAYER* p = resolve(id)) list.push_back(p);
        }
        return true;
    }
    bool text(std::string& value) {
        QELM_STRING stored;
        if (!walk.reading) stored.assign(value.c_str(), int32_t(value.size()));
        if (!walk.client(stored)) return false;
        if (walk.reading) value.assign(stored.c_str(), size_t(stored.length()));
        return true;
    }
    template <size_t N>
    bool shorts(int16_t (&values)[N]) {
        for (int16_t& value : values)
            if (!walk.i16(value)) return false;
        return true;
    }
    template <size_t N>
    bool bytes(uint8_t (&values)[N]) {
        return walk.bytes(values, int32_t(N));
    }
    template <size_t N>
    bool ints(int32_t (&values)[N]) {
        return walk.ints(values, int32_t(N));
    }
};

// A player's state in the game in progress.
bool walk_player_state(GAME_STREAM_WALK& w, PLAYER& player) {
    PLAYER_GAME_STATE& s = player.game_state();
    FIELD_WALK& f = w.walk;
    return w.player(s.responsible_pitcher) && w.player(s.opposing_pitcher) &&
           f.each_int(s.opponent_team_id, s.own_team_id) && w.shorts(s.position_ratings) &&
           w.shorts(s.position_ratings_alt) &&
           f.each_short(s.pitches_thrown, s.strikes_thrown, s.pitch_limit) &&
           f.each_byte(s.status, s.role_class, s.tired) && f.f64(s.readiness) && f.f64(s.fatigue_value) &&
           f.each_int(s.condition_penalty, s.injury_penalty, s.repertoire_stuff) &&
           f.each_byte(s.warmed_up, s.game_started, s.has_played) && w.bytes(s.position_history) &&
           w.bytes(s.fielded) && w.bytes(s.fielded_started) &&
           f.each_byte(s.introduced_pitcher, s.introduced_batter, s.introduced_fielder, s.introduced_runner,
                       s.logged_fielder, s.logged_runner, s.logged_batter) &&
           w.bytes(s.leader_ranks) &&
           f.each_int(s.times_faced_pitcher, s.runners_on_at_pa, s.left_on_base, s.inning_came_up) &&
           f.i16(s.unearned_bases) &&
           f.each_byte(s.reached_on_error, s.no_rbi, s.save_situation, s.hold_situation, s.blown_save_given,
                       s.hurt_in_game, player.game_position, player.in_game_lineup);
}

// Part A: one side's roster, fielders, line-up, starter and every roster player's state.
bool walk_side(GAME_STREAM_WALK& w, TEAM& team) {
    FIELD_WALK& f = w.walk;
    TEAM_GAME_STATE& g = team.game;
    std::vector<int32_t> roster_ids;
    for (PLAYER* p : g.game_roster)
        roster_ids.push_back(p->id);
    if (!f.int_list(roster_ids)) return false;
    if (f.reading) {
        g.game_roster.clear();
        for (int32_t id : roster_ids)
            if (PLAYER* p = GAME_STREAM_WALK::resolve(id)) g.game_roster.push_back(p);
    }
    for (PLAYER*& fielder : g.game_fielders)
        if (!w.player(fielder)) return false;
    for (TEAM_GAME_LINEUP_SLOT& slot : g.game_lineup)
        if (!f.i32(slot.player_id) || !f.u8(slot.position)) return false;
    if (!f.i32(g.starting_pitcher_id)) return false;
    for (size_t i = 0; i < roster_ids.size(); ++i) {
        int32_t id = roster_ids[i];
        if (!f.i32(id)) return false;
        // A player whose state is stored must still exist.
        PLAYER* player = GAME_STREAM_WALK::resolve(id);
        if (!player) return f.fail();
        if (f.reading) player->clear_game_state();
        if (!walk_player_state(w, *player)) return false;
    }
    return true;
}

bool walk_options(FIELD_WALK& f, GAME_OPTIONS& o) {
    for (int32_t side = 0; side < 2; ++side)
        if (!f.each_byte(o.human_side[side], o.user_offense[side], o.user_defense[side],
                         o.user_pitching[side], o.user_substitutions[side], o.user_baserunning[side]))
            return false;
    return f.each_byte(o.uses_dh, o.auto_play, o.pitcher_warmup_rule) && f.i32(o.park_id);
}

// An optional record: a flag (1 present, 0 absent), then the record when present.
template <typename T, typename FIELDS>
bool walk_optional(FIELD_WALK& f, std::unique_ptr<T>& record, FIELDS fields) {
    int32_t present = record ? 1 : 0;
    if (!f.i32(present)) return false;
    if (present != 1) {
        if (f.reading) record.reset();
        return present == 0 || f.fail();
    }
    if (f.reading) record = std::make_unique<T>();
    return fields(*record);
}

bool walk_pitch(FIELD_WALK& f, PITCH& p) {
    return f.each_int(p.pitch_type, p.column, p.row, p.x, p.y) && f.u8(p.speed) && f.i32(p.result);
}

} // namespace

namespace {

bool walk_game(GAME& g, DATA_DEVICE& device, bool reading) {
    GAME_STREAM_WALK w(device, reading);
    FIELD_WALK& f = w.walk;
    for (int32_t side = 0; side < 2; ++side) {
        if (!g.teams[side]) return f.fail();
        if (!walk_side(w, *g.teams[side])) return false;
    }
    if (!g.options || !walk_options(f, *g.options)) return false;

    if (!f.each_byte(g.pre_game, g.realtime_stepped, g.end_processed) ||
        !walk_optional(f, g.replay, [&f](GAME_REPLAY& r) { return f.client(r); }))
        return false;
    for (int32_t side = 0; side < 2; ++side) {
        if (!w.players(g.appeared[side])) return false;
        for (auto& slot : g.slot_players[side])
            if (!w.players(slot)) return false;
    }
    if (!w.players(g.runs_on_play) || !w.players(g.unearned_runners) || !w.text(g.injury_text) ||
        !w.text(g.injury_activity))
        return false;
    if (!f.each_byte(g.record_details, g.stored_flag_a, g.third_runner_holds, g.keep_game_log, g.stop_step,
                     g.error_on_play, g.coordinates_pending, g.resumed_suspended, g.auto_play))
        return false;
    for (int32_t side = 0; side < 2; ++side)
        if (!f.each_byte(g.side_marks[side], g.user_offense[side], g.user_defense[side],
                         g.user_pitching[side], g.user_substitutions[side], g.user_baserunning[side],
                         g.pitcher_slot_taken[side], g.weekday_lineup_used[side], g.screen_side_marks[side]))
            return false;
    if (!f.each_byte(g.dh_rule[0], g.dh_rule[1], g.dh_vacated, g.stored_flag_d, g.watched, g.text_wanted,
                     g.decisions_held, g.game_over, g.pa_completed, g.infield_hit, g.precipitating,
                     g.roof_closed, g.double_error_chance, g.force_errors, g.series_sweep))
        return false;
    if (!f.each_int(g.weather, g.wind_speed, g.wind_direction, g.temperature, g.delay_minutes,
                    g.user_batting_strategy, g.user_pitching_strategy, g.crowd_base, g.crowd_excitement,
                    g.crowd_extra, g.crowd_sound_level, g.commentary_value, g.last_pitch_speed,
                    g.stored_value_c) ||
        !w.ints(g.importance))
        return false;
    if (!f.each_byte(g.one_pitch_mode, g.foul_pitch, g.live_text_mode, g.force_pitcher_injury,
                     g.stored_flag_f, g.step_flag, g.suspend_requested, g.called_game))
        return false;
    if (!f.f64(g.park_doubles_factor) || !f.f64(g.park_triples_factor)) return false;
    if (!f.each_short(g.outs_at_pa_start, g.display_value, g.ball_start[0], g.ball_start[1],
                      g.home_plate_point[0], g.home_plate_point[1], g.ball_x, g.ball_y))
        return false;
    if (!w.text(g.game_notes) || !w.text(g.spare_text) || !w.text(g.recap_text)) return false;
    for (int32_t side = 0; side < 2; ++side) {
        int16_t& count = side == 0 ? g.balls : g.strikes;
        if (!w.text(g.double_play_text[side]) || !w.text(g.fielding_chain_text[side]) ||
            !f.each_short(g.pitcher_slot[side], g.batting_slot[side], count, g.count_at_pa_start[side],
                          g.hits_at_pa_start[side], g.errors_at_pa_start[side], g.left_on_base[side],
                          g.substitution_count[side], g.pitchers_in_roster[side], g.double_plays[side],
                          g.triple_plays[side]) ||
            !f.i32(g.result_count[side]))
            return false;
    }
    if (!f.i32(g.last_event_index)) return false;
    if (!f.each_short(g.half, g.fielding_side, g.outs, g.leading_side, g.half_inning_runs, g.half_inning_hits,
                      g.half_inning_errors, g.half_inning_left_on_base))
        return false;
    if (!f.f64(g.league_babip_base) || !f.f64(g.injury_factor) || !f.f64(g.extra_factor)) return false;
    for (int32_t side = 0; side < 2; ++side)
        if (!w.ints(g.lineup_scores[side]) || !w.ints(g.side_totals[side]) ||
            !w.ints(g.recent_outcomes[side]) || !w.ints(g.warming_pitchers[side]))
            return false;
    if (!f.each_int(g.attendance, g.attendance_class, g.night_game, g.pa_outcome, g.pitch_result,
                    g.stats_detail_level, g.last_hit_sound, g.last_hit_volume))
        return false;
    if (!f.each_byte(g.batter_bats_left, g.introduced, g.new_plate_appearance, g.running_from[0],
                     g.running_from[1], g.running_from[2], g.sacrifice_fly, g.bunt_play, g.bunt_play_follow,
                     g.borderline_pitch, g.pitch_detail, g.no_pbp, g.caller_tag, g.no_rbi_on_play,
                     g.step_result))
        return false;
    if (!f.i32(g.outs_given_by_errors)) return false;
    if (!f.each_int(g.batted_ball_type, g.hit_location, g.fielding_reach, g.fielder, g.second_fielder,
                    g.third_fielder, g.converging_fielder, g.retrieving_outfielder, g.bypassed_infielder,
                    g.batted_ball_strength, g.field_zone, g.ball_depth, g.infield_area, g.infield_depth,
                    g.infield_alignment, g.outfield_alignment, g.play_animation, g.pitching_strategy,
                    g.batting_strategy, g.last_pitching_strategy, g.manager_decision[0],
                    g.manager_decision[1], g.game_seconds, g.start_time))
        return false;
    if (!f.each_byte(g.runs_scored_flag, g.summary_stale, g.pa_event_flag) ||
        !f.f64(g.pa_start_win_probability))
        return false;
    // The scheduled game's id is stored for the reader of the file; the game read into is the
    // one already bound.
    int32_t game_id = g.scheduled_game ? g.scheduled_game->game_id : 0;
    if (!f.i32(game_id) || !f.each_int(g.half_inning_batters, g.stored_value, g.daylight)) return false;
    if (!w.player(g.pitcher) || !w.player(g.batter) || !w.player(g.runner_on_first) ||
        !w.player(g.runner_on_second) || !w.player(g.runner_on_third))
        return false;
    for (PLAYER*& runner : g.runners_at_pa_start)
        if (!w.player(runner)) return false;
    if (!w.player(g.potential_winner) || !w.player(g.potential_loser) || !w.player(g.pending_substitute) ||
        !w.player(g.save_pitcher) || !w.player(g.player_of_the_game) || !w.player(g.no_jump_runner) ||
        !w.player(g.last_removed_player))
        return false;
    if (!walk_optional(f, g.current_pitch, [&f](PITCH& p) { return walk_pitch(f, p); })) return false;
    for (auto& days : g.game_days)
        for (auto& month : days)
            if (!w.bytes(month)) return false;
    int32_t lines = int32_t(g.game_log_lines.size());
    if (!f.count(lines, 4)) return false;
    if (reading) g.game_log_lines.assign(size_t(lines), std::string());
    for (std::string& line : g.game_log_lines)
        if (!w.text(line)) return false;
    return true;
}

} // namespace

bool GAME::put_to_data_device(DATA_DEVICE& device) {
    return walk_game(*this, device, false);
}

bool GAME::get_from_data_device(DATA_DEVICE& device) {
    return walk_game(*this, device, true);
}
