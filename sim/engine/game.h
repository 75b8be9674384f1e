#pragma once
// GAME: the whole state of one baseball game while it is played, from the line-ups to the last
// out. Its fields are grouped by concern in the GAME_* records it is built from (links and
// lists, settings, conditions, the situation, the play); the operations here play it pitch by
// pitch. Per-side arrays are indexed 0 visitors (bat in the top half), 1 home team.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data_device.h"
#include "game_conditions.h"
#include "game_league_rules.h"
#include "game_links.h"
#include "game_options.h"
#include "game_play_state.h"
#include "game_settings.h"
#include "game_situation.h"
#include "team_strategy.h"

class PLAYER;
class SCHEDULED_GAME;
class TEAM;
class GAME_PBP;
class GAME_PBP_SOUND;
class GAME_REPLAY;

// Plate-appearance outcome codes (the game's `pa_outcome`) are PLATE_APPEARANCE_RESULT of
// batting_stats.h: 1 strikeout .. 11 catcher's interference.

class GAME : public DATA_DEVICE_CLIENT,
             public GAME_LINKS,
             public GAME_SETTINGS,
             public GAME_CONDITIONS,
             public GAME_SITUATION,
             public GAME_PLAY_STATE {
public:
    GAME(SCHEDULED_GAME& game, GAME_OPTIONS& game_options);
    ~GAME() override;
    GAME(const GAME&) = delete;
    GAME& operator=(const GAME&) = delete;

    // The whole game in progress, as a suspended game's file holds it (game_stream.cpp). Reading
    // fills a freshly built game for the same scheduled game; false at the first failure.
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;

    // ---- The situation (game_situation_queries.cpp): pure reads ----
    bool bases_empty() const;
    bool bases_loaded() const;
    int32_t count_runners() const;
    int32_t get_inning() const;
    int32_t runs(int32_t side) const;
    bool is_trailing_by(int32_t side, int32_t n) const;
    bool is_close(int32_t n) const;
    bool margin_at_least(int32_t n) const;
    bool is_walk_off_situation() const;
    bool is_game_over() const;
    PLAYER* fielder_at(int32_t position) const;
    PLAYER* fielder_of_play() const;
    // The fielding side's first pitcher of the game.
    bool is_first_pitcher(const PLAYER* player) const;
    int32_t pitchers_used(int32_t side) const;
    void mark_participants_introduced();

    // ---- Building, starting and finishing (game_driver.cpp) ----
    bool setup();
    void prepare_players();
    void start();
    void compute_league_baselines();
    void finish();
    // The side leaves the game: its rotation moves on, its players lose their game state (and,
    // with `drop_unkept_lines`, the lines of a league that keeps none) and its line-up is cleared.
    void release_team(int32_t side, bool drop_unkept_lines);

    // ---- Set-up services of other Parts (pre-game checks, weather, attendance, files) ----
    bool check_roster(int32_t side);
    void build_game_roster(int32_t side);
    void pick_starting_pitcher(int32_t side);
    void confirm_starting_pitcher(int32_t side);
    void set_up_lineup(int32_t side);
    void check_user_lineup(int32_t side, bool skip_alternates);
    void check_computer_lineup(int32_t side);
    void generate_weather();
    bool rained_out();
    void compute_attendance();
    void credit_game_revenue();
    void set_crowd_level();
    // ---- Box score and game log files (game_files.cpp), the compact log (compact_log.cpp) ----
    void add_log_line(std::string& text, int32_t line_type);
    bool box_score_wanted(bool force) const;
    void write_box_score(bool force);
    // False when the file could not be written whole (no log page is made then).
    bool write_game_log();
    int32_t log_play_event(int32_t code, int32_t kind, int32_t more1, int32_t more2, int32_t more3,
                           int32_t more4);
    std::string tag_up_text(int32_t base, int32_t out, int32_t tag_up, int32_t throw_kind,
                            int32_t trailing) const;
    std::string bunt_text(int32_t kind, int32_t play, int32_t result) const;
    // The count before the pitch, as every pitch and plate-appearance line begins.
    void write_count_prefix(std::string& text) const;
    // The player's game in one line for news and achievements (player_game_lines.cpp); `dated`
    // puts the numbers first and the date last.
    std::string batting_line_text(PLAYER& player, TEAM& opponent, bool dated);
    std::string pitching_line_text(PLAYER& player, TEAM& opponent, bool dated);
    // A line of the play-by-play text (commentary's lines; none yet).
    void add_pbp_text(const std::string& text);
    void enter_starting_pitchers();
    void finalise_lineups();
    int32_t first_uncovered_position(int32_t side) const;
    // Line-up context 0..3: +1 against a left-handed starter, +2 with the designated hitter.
    int32_t lineup_context(int32_t side) const;
    // The best available player's id for a position (1 a starting pitcher); -1 when none.
    int32_t find_player_for_position(int32_t side, int32_t position);
    bool apply_weekday_lineup(int32_t side);
    // The side's calendar of game days this season, for the rest-day rule.
    void fill_game_days(int32_t side);
    bool alternate_due(int32_t side, const PLAYER& alternate, int32_t position, int32_t starts_code);
    // The depth chart's first alternate at the position who may start today instead of the regular.
    PLAYER* due_alternate(int32_t side, const PLAYER& regular, int32_t position, bool regular_tired);

    // ---- The step (game_step.cpp) ----
    bool step(int32_t phase);
    void introduce_participants();
    void introduce_participants_in_log();
    void credit_win_probability();

    // ---- The plate-appearance outcome (pa_outcome.cpp) ----
    int32_t draw_plate_appearance_outcome();
    void clear_pitches();
    void adjust_pitcher_condition(PITCHING_RATINGS& block);
    void adjust_batter_condition(BATTING_RATINGS& block);
    // Sets `batter_rates` and `pitcher_rates` from the copied rating blocks (step 5 of the draw);
    // a harness may replace them through `rates_override`.
    void derive_pa_rates();

    // ---- The pitch (pitch_model.cpp) ----
    int32_t draw_pitch();
    void set_pitch_location(int32_t location_class);

    int32_t batter_patience() const;
    void choose_pitch_location();
    void fit_location_to_batted_ball();
    int32_t choose_pitch_type();
    int32_t pitch_speed(int32_t pitch_type);

    // ---- Processing the pitch and the runs (process_pitch.cpp, game_runs.cpp) ----
    bool process_pitch();
    bool finish_plate_appearance();
    // The plate appearance's end without the half inning's closing event: the runners he left
    // on base and the side's recent outcomes.
    void leave_plate_appearance();
    void introduce_if_text_kept();
    bool runs_earned_now() const;
    void charge_earned_run(PLAYER& responsible);
    void count_pitch();
    int32_t game_minutes() const;
    int32_t compute_daylight() const;
    void add_unearned_bases(int32_t n);
    void settle_unearned_runs(int32_t bases);
    void score_runs();
    void update_lead();
    void rotate_play_records();
    // Fills the plate-appearance row and the one-play lines of the outcome just completed and
    // credits them to the batter and the pitcher (pa_credit.cpp).
    void credit_plate_appearance();
    // Fills the plate-appearance row from the situation as it stands.
    void fill_pa_record();

    // ---- Line-up entries (lineup_entry.cpp) ----
    void enter_batter(PLAYER& player);
    void enter_pitcher(PLAYER& player);
    // The batting side's player of a slot, a pinch hitter put in when the slot is empty.
    PLAYER* batter_for_slot(int32_t side, int32_t slot);
    // A side's chance of winning from the game as it stands (win_probability.cpp).
    double win_probability(int32_t side) const;

    // ---- Location lookups on `hit_location` (location_lookups.cpp) ----
    int32_t default_fielder_for_location() const;
    bool is_foul_location() const;
    // The outfield depth class 0..4; the deep entries draw 3 or 4 each time.
    int32_t location_depth_class() const;
    int32_t set_infield_area();
    void set_fielding_reach();
    bool shift_fielder();
    bool location_covered_by_shift() const;

    // ---- The batted ball (batted_ball.cpp) ----
    int32_t draw_batted_ball(int32_t forced_location, bool skip_placement);
    void pull_location();
    void spray_location();
    bool check_infield_hit();
    void push_grounder_through();
    void set_batted_ball_strength();
    void run_batted_ball_chain();
    void rerun_batted_ball_chain();

    // ---- Fielder selection (fielder_choice.cpp) ----
    int32_t choose_fielder();
    void set_backup_fielders();

    // ---- Ball placement on the field diagram (ball_placement.cpp) ----
    void place_ball_on_diagram(bool forced, int32_t location);
    void set_view_target_label(int32_t location);

    // ---- Fielding credit, outs and rare plays (fielding_credit.cpp, rare_plays.cpp) ----
    void record_out();
    void credit_fielders_out();
    void credit_assist(int32_t position);
    void credit_putout(int32_t position);
    void credit_error(int32_t position, bool reached);
    void credit_double_play(int32_t position);
    void credit_triple_play(int32_t position);
    void credit_zone_play(int32_t kind);
    void credit_zone_play_by_outcome(bool out_of_zone = false);
    void append_fielder_names(int32_t p1, int32_t p2, int32_t p3);
    bool try_rare_play(int32_t kind);
    // How worn the pitcher is: 0 fresh, 1 near his limit, 2..6 ever further past it.
    int32_t pitcher_fatigue_level() const;

    // ---- Defence and wind acting on the drawn outcome (defence_and_wind.cpp) ----
    bool apply_defence_to_outcome();
    bool wind_blows_in() const;
    bool wind_blows_out() const;
    bool fielder_playing_in(int32_t position) const;

    // ---- Parts built later; their least bodies live in standin_game_parts.cpp ----
    // `quiet`: the bunt play records the out and the running game itself.
    void resolve_strikeout(bool quiet = false);
    void resolve_walk(bool intentional, bool quiet = false);
    void resolve_hit_by_pitch();
    void resolve_catcher_interference();
    void resolve_ground_ball_out();
    void resolve_fly_ball_out();
    // `forced`: the bunt's single, whose play the bunt reports; the runners only move as forced.
    void resolve_single(bool forced = false);
    void resolve_double();
    void resolve_triple();
    void resolve_home_run();
    bool resolve_bunt();
    bool try_foul_ball_error();
    void resolve_foul_ball();
    // `strikeout`: the batter struck out on the pitch, so a runner caught makes a double play.
    bool try_steal(bool strikeout = false);
    bool try_wild_pitch_passed_ball_balk_or_pickoff();
    bool try_balk_or_pickoff();
    bool check_pitcher_injury();
    void replace_pitcher();
    bool check_weather();
    void defensive_moves();
    void offensive_moves();
    void choose_defense();
    void choose_pitching_strategy();
    void choose_batting_strategy();
    PLAYER* find_substitute(int32_t side, int32_t position_code, bool relaxed = true);
    void insert_player_lineup(int32_t side, int32_t slot, PLAYER& player, int32_t position_code);
    void tick_bullpen(int32_t steps);
    void update_crowd_excitement();
    void record_replay_step();
    void check_game_achievements();
    void record_game_results();
    // Routes a play event to the compact log (and the commentary, which has no sentences yet).
    int32_t dispatch_play_event(int32_t code, int32_t kind = 0, int32_t more1 = 0, int32_t more2 = 0,
                                int32_t more3 = 0, int32_t more4 = 0);

    // ---- Notes of a half inning (half_inning_notes.cpp); empty texts when there is none ----
    std::string big_inning_text() const;
    std::string pitcher_note(PLAYER& starter) const;
    void write_half_inning_notes();
    // A line for the scoreboard ticker of a side (the ticker comes with the play texts).
    void post_ticker_note(int32_t side, const std::string& text);

    // ---- Next batter and the half-inning change (next_batter.cpp) ----
    void reset_play_fields();
    void next_batter();
    void end_half_inning();
    void check_game_over();
    // The state a batter takes when he comes up.
    void set_new_batter_state(PLAYER& player);
    void set_batter_side();

    // A fault inside the game: shown when watched, else logged and counted (engine_reports.h).
    void report_fault(const char* text) const;

    // Replaces step 5 of the outcome draw (the rates from the ratings) when set: a harness
    // measuring the engine alone hands every plate appearance fixed rates.
    GAME_LEAGUE_RULES rules;
    // The chances (per 100000) the last outcome draw worked with: walk, hit by pitch,
    // strikeout, home run and a hit on a ball in play; 0 for those it did not reach.
    struct PA_CHANCES {
        int32_t walk = 0, hit_by_pitch = 0, strikeout = 0, home_run = 0, hit_in_play = 0;
    } last_chances;
    // Pitch locations are drawn in background games too (a tool that studies them).
    uint8_t keep_pitch_locations = 0;

    struct RATES_OVERRIDE {
        bool active = false;
        BATTING_RATES batting;
        PITCHING_RATES pitching;
    } rates_override;

    // ---- Balls in play: base running (base_running.cpp), ground outs and double plays
    // (ground_out_plays.cpp), outs in play (ground_ball_outs.cpp, fly_ball_outs.cpp) and hits
    // (hits.cpp, home_runs.cpp) ----
    // The lead runner's tag-up or extra base: base 0 the runner on first, 1 second, 2 third.
    void advance_base_close(int32_t base);
    // Moves the runner on `base` on by `bases`, pushing the runners ahead first; `quiet` writes
    // no event and ignores the walk-off stop.
    void advance_runner(int32_t base, int32_t bases, bool quiet);
    // The home side already leads in its last half counting this play's runs: nobody moves on.
    bool walk_off_stop() const;
    // The one-play lines as the outcome sets them, and their credit to the batter, the pitcher
    // and the league; the handlers fill the row first (`fill_pa_record`), before the play.
    void set_outcome_lines();
    void credit_play_lines();
    bool ground_out_at_first(int32_t kind);
    void force_out_at_base(int32_t kind);
    void fielders_choice_at_third();
    void fielders_choice_at_home();
    bool ground_ball_double_play(int32_t type, bool runner_holds);
    void ground_out_finish(bool double_play);
    int32_t ground_ball_triple_play();
    bool line_drive_triple_play();
    bool double_off_runner();
    void append_fielding_chain(int32_t a, int32_t b, int32_t c);
    // A runner thrown out after a catch: the fielder and the receiver turned a double play.
    void credit_running_double_play(int32_t receiver);
    bool ask_user_question(const std::string& text);
    // Counts a hit for the half inning and credits the outcome's lines (the side's hits with them).
    void credit_hit();
    // The batter's achievements of a walk-off single, double or triple, and of a home run.
    void add_walk_off_hit_news(int32_t play_runs);
    void add_home_run_news(int32_t play_runs, bool walk_off);

    // ---- Errors, running plays, strikeouts and walks, bunts (errors_on_play.cpp and the files
    // named beside each group) ----
    // Runner moves of errors and running plays (runner_moves.cpp), within the walk-off stop.
    // Third, second and first each move up one base.
    void advance_runners_one_base();
    // The batter takes first and pushes on only the runners who must move.
    void force_batter_to_first();
    // The six error tests (errors_on_play.cpp): true when the error happened and was played.
    bool try_fielding_error(int32_t position, bool charge_batter);
    bool try_throwing_error(int32_t position, int32_t kind, bool batter_play, bool charge_batter);
    bool try_advance_throw_error(int32_t position, int32_t kind);
    bool try_dropped_throw_error(int32_t receiver, int32_t thrower, int32_t kind);
    bool try_outfield_error_on_single(int32_t position);
    // An error charged to the fielder and counted in the half inning.
    void charge_error(int32_t position, bool reached);
    // The plate appearance of a batter who reached on an error: an at bat without a hit.
    void charge_error_plate_appearance();
    // Ejections (ejections.cpp). The threshold per 1000 of the world's ejection frequency.
    int32_t ejection_threshold() const;
    // Records the ejection (and a suspension of `games` when above 0) with its notes. The player
    // stays in the game until the in-game moves replace him.
    void eject_player(PLAYER& player, int32_t games, const char* ticker_text);
    bool suspensions_enabled() const;
    // Whether a hit batsman starts a bench-clearing brawl (`hit_one_before`: this pitcher has hit
    // a batter before in this game), and the brawl itself: both players ejected, perhaps suspended.
    bool brawl_begins(bool hit_one_before);
    void play_brawl();
    // Players ejected in this game, in order.
    std::vector<PLAYER*> ejected_players;
    // Bunts (bunts.cpp, bunt_placement.cpp): the fielder and spot of a bunt on the ground.
    void place_bunt();
    // Foul balls (foul_balls.cpp): the location a foul out of play takes from the words of the
    // step's play-by-play lines.
    static int32_t foul_location_from_words(const std::string& text);

    // ---- The computer manager in the game ----
    // Line-up changes (game_lineup_changes.cpp). Every substitution goes through these.
    void change_lineup_defense(int32_t side, int32_t slot, int32_t position, bool exclusive);
    void change_pitcher(int32_t side, PLAYER* new_pitcher, bool allow_double_switch);
    bool try_double_switch(int32_t side, PLAYER& new_pitcher);
    bool lineup_needs_defense_order(int32_t side, bool only_empty_slots);
    TEAM_STRATEGY get_situation_strategy(int32_t side) const;
    bool is_save_situation(int32_t side, int32_t max_lead) const;
    // The side's player in a line-up slot; null when empty or unknown.
    PLAYER* slot_player(int32_t side, int32_t slot) const;
    // The side's lead: its runs minus the other side's.
    int32_t lead_of(int32_t side) const;
    // Defensive ordering (defense_order.cpp).
    void order_defense(int32_t side);
    void place_best_unpositioned(bool filled[11], int32_t side, int32_t position, int32_t threshold);
    // Per-pitch decisions (pitch_decisions.cpp, batting_strategy.cpp).
    bool wants_intentional_walk();
    bool wants_pitch_around();
    bool batter_outclasses_next(int32_t k);
    PLAYER* peek_next_batter(int32_t side) const;
    // Pitching changes (pitching_changes.cpp, pitcher_hook.cpp).
    bool should_change_pitcher(int32_t side);
    bool pitcher_is_done(int32_t side, PLAYER& pitcher, bool pinch_context);
    int32_t bullpen_depth_class(int32_t side);
    bool closer_time(int32_t side, bool pinch_context);
    bool matchup_change(int32_t side);
    PLAYER* choose_matchup_reliever(int32_t side);
    int32_t batter_hand(int32_t side) const;
    int32_t batter_effective_hand(int32_t side) const;
    int32_t next_batters_hand(int32_t side) const;
    // Choosing the reliever (reliever_choice.cpp).
    PLAYER* choose_reliever(int32_t side);
    int32_t needed_relief_role(int32_t side);
    int32_t find_role_reliever(int32_t side, int32_t role);
    PLAYER* select_reliever_for_role(int32_t side, int32_t role);
    // Pinch hitters, pinch runners, defensive replacements (bench_moves.cpp, substitute_search.cpp).
    bool should_pinch_hit(int32_t side);
    PLAYER* choose_pinch_hitter(int32_t side);
    bool try_pinch_runner(int32_t side);
    void late_defensive_replacements(int32_t side);
    bool bench_has_player(int32_t side, int32_t position);
    // Forced replacements (ingame_moves.cpp).
    void replace_removed_player(int32_t side, PLAYER& player);
    bool replace_departed_player(int32_t side, PLAYER& player);
    // Every ejected player still in the side's line-up leaves it.
    void replace_ejected_players(int32_t side);
    // Pinch runners sent in by the computer manager.
    int32_t pinch_runners_used = 0;

    // ---- The game's books at its end (sim/records): pitchers of record and decisions
    // (game_end.cpp), the clubs' totals (game_end_totals.cpp), results and streaks
    // (game_results.cpp), records (record_news.cpp), achievements (game_achievements.cpp),
    // milestones, feats and streaks (milestones_streaks.cpp) ----
    // The winning and losing pitchers; false (and a fault reported) when a side has none.
    bool settle_pitchers_of_record(int32_t winning_side);
    void credit_winning_pitcher(int32_t winning_side);
    void credit_losing_pitcher(int32_t winning_side);
    void credit_finisher_and_save(int32_t side, int32_t winning_side);
    void close_pitching_lines(int32_t side);
    void close_player_games(int32_t side);
    void book_game_result_ids();
    void book_team_totals();
    void book_exhibition_totals();
    void book_morale_and_fatigue();
    void book_recent_results();
    void book_standings();
    void book_playoff_game();
    void check_game_records(PLAYER* player, TEAM* team, int32_t event);
    void check_season_career_records(PLAYER* player, int32_t event);
    void post_record_ticker_text(int32_t row, int32_t player_id, int32_t place_code, int32_t value,
                                 int32_t other_player_id);
    void award_manager_achievements(int32_t side);
    void award_player_game_achievements(PLAYER& player, int32_t side);
    void rate_player_game(PLAYER& player, int32_t side);
    void post_all_star_mvp();
    // `which`: 0 wins, 1 saves, 2 strikeouts.
    void report_pitching_milestone(PLAYER& player, int32_t side, int32_t which);
    void report_strikeout_feats(PLAYER& player, int32_t side);
    void report_player_feats(PLAYER& player, int32_t side);

    // ---- Injuries, weather, sound cues, replays and the suspended game's file ----
    // Injuries in the game (game_injuries.cpp). Situations: 0 pitching, 1 running, 2 stealing,
    // 4 a defensive play, 5 a collision at a base, 6 at home plate, 7 throwing, 8 hit by a pitch.
    bool check_injury(int32_t situation, PLAYER& player);
    void report_injury(int32_t situation, PLAYER& player);
    // The chance c of a check before the frequency, and the N it is drawn against; 0 when the
    // situation has no check.
    int32_t injury_chance(int32_t situation, const PLAYER& player, int32_t& draw_range) const;
    // Checks one player at risk in the situation and hands a hurt one to the in-game
    // replacement of his side; true when he was hurt.
    bool check_injury_and_replace(int32_t situation, PLAYER* player);
    // Weather (game_weather.cpp).
    bool check_rainout();
    void announce_weather_text(const char* rain_text, const char* snow_text);
    void suspend_for_weather();
    // Sound cues (game_sounds.cpp); every cue goes to `pending_sounds`.
    void add_sound(int32_t kind, int32_t volume);
    void add_crowd_cue(int32_t level);
    void add_crowd_reaction(int32_t level, bool boo);
    void react_to_out(int32_t level);
    void react_to_hit(int32_t level);
    void add_ooh();
    void add_out_call();
    void add_safe_call();
    void add_catch_sound();
    void add_slide_sound();
    void add_strike_three_call();
    void add_bat_sound(bool hard);
    void announce_player(PLAYER& player);
    // Replays (game_replay_step.cpp): false when the game has none or the file could not be opened.
    bool write_replay_file(bool overwrite, const std::string& file_name);
    // The suspended game's file (game_suspension.cpp), "game_<id>.gam" in the replays folder.
    // Saving writes a temporary file and renames it when it is whole; only then is the scheduled
    // game marked as waiting in its file. False, with nothing marked, when that failed.
    bool save_suspended_game();
    // Reads the file into this freshly built game and repairs what changed since; false when
    // the file cannot be opened or read whole.
    bool load_suspended_game();
    // A suspension the weather asked for: the game is saved and moved to a later date, true.
    // When the save fails the fault is reported and the game goes on (false).
    bool suspend_and_save();
    // The values a player takes for this game at set-up and again when a game resumes.
    void set_player_game_values(int32_t side, PLAYER& player);
    // Rain suspends the game at the first plate appearance of this inning (0: never); a tool
    // playing a suspension on purpose sets it.
    int32_t force_suspension_inning = 0;

    // The cues waiting for the next play-by-play line, the lines of this step, and the replay.
    std::vector<std::unique_ptr<GAME_PBP_SOUND>> pending_sounds;
    std::vector<std::unique_ptr<GAME_PBP>> step_pbp, previous_step_pbp;
    std::unique_ptr<GAME_REPLAY> replay;
    // What the last injured player was doing, for the commentary.
    std::string injury_activity;
};

// (2 x speed + base running) / 3, rounded.
int32_t running_score(const PLAYER& player);
// 1000 + 1000 x (100 - rating) / 100, rounded; a result at or below 0 becomes 1.
int32_t time_from_rating(int32_t rating);
// round(min(pitch-count factor, 4) x readiness), then the heat or cold factor of the day.
int32_t game_pitch_limit(double pitch_count_factor, double readiness, int32_t temperature);
// The chance in percent that a home run to a fence `fence` feet away stays in the park.
double inside_the_park_chance(int32_t fence, int32_t speed, int32_t power, bool turf, int32_t year);
