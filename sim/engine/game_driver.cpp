// Turning a scheduled game into a played one: the game is built for it, set up (roster checks,
// starting pitchers, line-ups, the players' values), started, stepped to its end and finished.
#include <algorithm>
#include <cmath>

#include "database.h"
#include "game.h"
#include "game_driver.h"
#include "game_files.h"
#include "league.h"
#include "park.h"
#include "play_events.h"
#include "player.h"
#include "random.h"
#include "scheduled_game.h"
#include "team.h"
#include "world.h"

namespace {

// Takes a game line out of its player's list and frees it.
template <typename LIST, typename LINE>
void remove_line(LIST& list, LINE* line) {
    if (!line) return;
    for (int32_t i = 0; i < list.get_length(); ++i)
        if (list.get(i) == line) {
            list.remove_at(i);
            delete line;
            return;
        }
}

const WORLD_SETTINGS* world_settings() {
    return current_database && current_database->world ? &current_database->world->settings : nullptr;
}

PARK* find_park(int32_t park_id) {
    if (!current_database) return nullptr;
    PARK* park = current_database->get_park(park_id);
    return park ? park : static_cast<PARK*>(current_database->parks.get(0));
}

} // namespace

GAME::GAME(SCHEDULED_GAME& game, GAME_OPTIONS& game_options) {
    scheduled_game = &game;
    if (!game.in_progress) game.innings = 1;
    options = &game_options;
    dh_rule[0] = dh_rule[1] = game_options.uses_dh;
    auto_play = game_options.auto_play;
    attendance = 30000 + random_1_to_n(10000);
    stored_flag_a = 1;
    if (current_database) {
        teams[1] = current_database->get_team(game.home_team);
        teams[0] = current_database->get_team(game.away_team);
        league = teams[1] ? current_database->get_league(teams[1]->league_id) : nullptr;
    }
    rules = game_league_rules(league);
    stats_detail_level = game.game_type == GT_EXHIBITION ? 0 : (league ? league->stats_detail : 0);
    park = find_park(game_options.park_id);
    night_game = game.time >= 1900;
    for (int32_t side = 0; side < 2; ++side) {
        user_offense[side] = game_options.user_offense[side];
        user_defense[side] = game_options.user_defense[side];
        user_pitching[side] = game_options.user_pitching[side];
        user_substitutions[side] = game_options.user_substitutions[side];
        user_baserunning[side] = game_options.user_baserunning[side];
        if (TEAM* team = teams[side]) {
            team->game.next_starters[0] = team->rotation_size ? team->get_starter_in_days(1) : 0;
            team->game.next_starters[1] = team->rotation_size ? team->get_starter_in_days(2) : 0;
            team->game.clear_lineup();
        }
    }
    generate_weather();
    pre_game = 1;
    const WORLD_SETTINGS* settings = world_settings();
    if (!auto_play)
        record_details = 1;
    else if (game.game_type != GT_EXHIBITION && settings)
        record_details = game_selected_by_setting(settings->replays_kept, *this);
    const int32_t hhmm = game.time;
    start_time = (hhmm / 100) * 3600 + (hhmm % 100) * 60;
    daylight = compute_daylight();
}

GAME::~GAME() {
    clear_pitches();
}

bool GAME::setup() {
    if (!league || league->inactive) return false;
    for (int32_t side = 0; side < 2; ++side) {
        pitcher_slot[side] = -1;
        if (!check_roster(side)) return false;
    }
    prepare_players();
    for (int32_t side = 0; side < 2; ++side) {
        pick_starting_pitcher(side);
        if (!options->human_side[side]) confirm_starting_pitcher(side);
        if (!teams[side]->game.game_fielders[1] && !options->human_side[side]) return false;
    }
    for (int32_t side = 0; side < 2; ++side) {
        set_up_lineup(side);
        if (options->human_side[side])
            check_user_lineup(side, false);
        else
            check_computer_lineup(side);
    }
    generate_weather();
    compute_attendance();
    return true;
}

void GAME::prepare_players() {
    for (int32_t side = 0; side < 2; ++side) {
        TEAM* team = teams[side];
        if (!team) continue;
        importance[side] = 0;
        build_game_roster(side);
        for (PLAYER* player : team->game.game_roster) {
            player->clear_game_state();
            PLAYER_GAME_STATE& state = player->game_state();
            state.own_team_id = team->team_id;
            state.opponent_team_id = teams[1 - side] ? teams[1 - side]->team_id : 0;
            if (player->position == 1) pitchers_in_roster[side]++;
            state.status = player->injury_is_injured;
            if (player->position == 1)
                state.role_class =
                    uint8_t(player->get_pitcher_role_class(league ? league->league_id : 0, false));
            FATIGUE_STATE fatigue;
            player->get_fatigue(fatigue, false);
            state.readiness = fatigue.readiness;
            state.tired = fatigue.is_tired;
            state.pitch_limit =
                int16_t(game_pitch_limit(rules.pitch_count_factor, fatigue.readiness, temperature));
            for (int32_t p = 1; p <= 9; ++p) {
                state.position_ratings[p] = int16_t(player->get_position_rating(p, true, false));
                state.position_ratings_alt[p] = int16_t(player->get_position_rating(p, false, false));
            }
            if (player->throws == 2)
                for (int32_t p : {4, 5, 6})
                    state.position_ratings[p] = state.position_ratings_alt[p] = 0;
            player->prepare_game_records(*scheduled_game);
        }
    }
}

void GAME::start() {
    pre_game = 0;
    enter_starting_pitchers();
    finalise_lineups();
    pitcher = teams[fielding_side]->game.game_fielders[1];
    batter = batter_for_slot(half, batting_slot[half]);
    if (!batter) report_fault("NO BATTER");
    if (batter) set_new_batter_state(*batter);
    set_batter_side();
    compute_league_baselines();
    new_plate_appearance = 1;
    credit_game_revenue();
    set_crowd_level();
    const WORLD_SETTINGS* settings = world_settings();
    const int32_t frequency = settings ? settings->injury_frequency : 0;
    injury_factor = frequency == -2   ? 0.15
                    : frequency == -1 ? 0.6
                    : frequency == 1  ? 1.2
                    : frequency == 2  ? 1.7
                                      : 0.9;
    keep_game_log = realtime_stepped || !auto_play ||
                    (settings && game_selected_by_setting(settings->game_logs_kept, *this));
    if (no_pbp) keep_game_log = 0;
    dispatch_play_event(PBP_HALF_INNING_START);
}

void GAME::compute_league_baselines() {
    league_block = LEAGUE_BASELINE();
    if (!league) return;
    const LEAGUE& l = *league;
    league_block.league_at_bats = l.league_totals_ab;
    league_block.league_plate_appearances = l.league_totals_pa;
    const auto baseline = [&](int32_t total, double modifier) {
        return modifier > 0 && !rules.rating_based_baseline ? double(std::lround(total / modifier))
                                                            : double(total);
    };
    league_block.league_hits = baseline(l.league_totals_h, l.league_totals_mod_h);
    league_block.league_doubles = baseline(l.league_totals_d, l.league_totals_mod_d);
    league_block.league_triples = baseline(l.league_totals_t, l.league_totals_mod_t);
    league_block.league_home_runs = baseline(l.league_totals_hr, l.league_totals_mod_hr);
    league_block.league_walks = baseline(l.league_totals_bb, l.league_totals_mod_bb);
    league_block.league_hit_by_pitch = baseline(l.league_totals_hp, l.league_totals_mod_hp);
    league_block.league_strikeouts = baseline(l.league_totals_k, l.league_totals_mod_k);
    park_doubles_factor = l.league_totals_mod_d;
    park_triples_factor = l.league_totals_mod_t;
    league_babip_base = league_block.league_babip = l.league_totals_babip;
    if (l.league_totals_ab > 0) {
        const double in_play = double(l.league_totals_ab) - l.league_totals_hr - l.league_totals_k;
        if (in_play > 0) league_block.league_babip = (l.league_totals_h - l.league_totals_hr) / in_play;
    }
}

void GAME::finish() {
    clear_pitches();
    write_box_score(false);
    if (keep_game_log) write_game_log();
    game_log_lines.clear();
    for (int32_t side = 0; side < 2; ++side) {
        TEAM* team = teams[side];
        if (!team) continue;
        if (team->rotation_size)
            team->next_starter =
                uint8_t(team->next_starter >= team->rotation_size ? 1 : team->next_starter + 1);
        for (PLAYER* player : team->game.game_roster) {
            if (stats_detail_level <= 0 && player->has_game_state()) {
                PLAYER_GAME_STATE& state = player->game_state();
                remove_line(player->game_batting, state.game_batting_line);
                remove_line(player->game_pitching, state.game_pitching_line);
            }
            player->clear_game_state();
            player->in_game_lineup = 0;
            player->game_position = 0;
        }
        team->game.clear_lineup();
        if (scheduled_game->game_type == GT_REGULAR) team->choose_starting_pitcher(-1);
    }
    scheduled_game->played = 1;
    scheduled_game->in_progress = 0;
    scheduled_game->length_minutes = uint16_t(std::clamp(game_minutes(), 0, 65535));
    if (!recap_text.empty()) scheduled_game->recap = recap_text.c_str();
}

namespace {

void fill_options(const SCHEDULED_GAME& game, GAME_OPTIONS& options) {
    options = GAME_OPTIONS();
    TEAM* home = current_database->get_team(game.home_team);
    const LEAGUE* league = home ? current_database->get_league(home->league_id) : nullptr;
    options.park_id = home ? home->park_id : 0;
    if (game.game_type == GT_SPRING) options.park_id = spring_ballpark_id();
    if (game.game_type == GT_ALLSTAR && league)
        options.uses_dh = league->allstar_force_dh;
    else if (league && home)
        options.uses_dh = league->sub_league_uses_dh(home->sub_league_id);
    options.auto_play = 1;
    options.pitcher_warmup_rule = 0;
}

} // namespace

void fill_game_options(const SCHEDULED_GAME& game, GAME_OPTIONS& options) {
    fill_options(game, options);
}

int32_t spring_ballpark_id() {
    if (!current_database) return 0;
    for (int32_t i = 0;; ++i) {
        auto* park = static_cast<PARK*>(current_database->parks.get(i));
        if (!park) return 0;
        if (park->name.equals("Spring Ballpark")) return park->park_id;
    }
}

bool play_to_end(GAME& game) {
    while (!game.game_over && !game.suspend_requested)
        game.step(0);
    return game.game_over != 0;
}

void sim_a_game(SCHEDULED_GAME& game, GAME_WATCHER* watcher) {
    if (!current_database) return;
    TEAM* home = current_database->get_team(game.home_team);
    TEAM* away = current_database->get_team(game.away_team);
    if (!home || !away) {
        game.deleted = 1;
        return;
    }
    GAME_OPTIONS options;
    fill_options(game, options);
    GAME played(game, options);
    if (!played.setup()) return;
    if (played.rained_out()) return;
    played.start();
    if (!watcher) {
        if (play_to_end(played)) played.finish();
        return;
    }
    watcher->started(played);
    while (!played.game_over && !played.suspend_requested) {
        played.step(0);
        watcher->stepped(played);
    }
    if (!played.game_over) return;
    watcher->over(played);
    played.finish();
}
