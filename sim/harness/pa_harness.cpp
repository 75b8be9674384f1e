#include "pa_harness.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <memory>
#include <vector>

#include "database.h"
#include "engine_reports.h"
#include "game.h"
#include "league.h"
#include "number_text.h"
#include "player.h"
#include "random.h"
#include "scheduled_game.h"
#include "team.h"
#include "world.h"

namespace {

constexpr int32_t SIDE_PLATE_APPEARANCES = 38, STARTER_PLATE_APPEARANCES = 25;
constexpr int32_t NEUTRAL_CATCHER_ABILITY = 110;
// The reserves a club carries, in the order the option adds them.
constexpr int32_t RESERVE_POSITIONS[] = {2, 6, 8, 3};
constexpr size_t SEASON_TEAM_GAMES = 162;
constexpr int16_t OUT_OF_REACH = 30000;
// A plate appearance needs at most 6 pitches plus fouls; far more means the model is stuck.
constexpr int32_t MOST_PITCHES = 200;

void set_batting(PLAYER& player, const BATTING_RATINGS& ratings) {
    player.true_batting_ratings_overall = player.true_batting_ratings_vsl = player.true_batting_ratings_vsr =
        ratings;
}

void set_pitching(PLAYER& player, const PITCHING_RATINGS& ratings) {
    player.true_pitching_ratings_overall = player.true_pitching_ratings_vsl =
        player.true_pitching_ratings_vsr = ratings;
}

// The league's own season rates per 550 at-bats, from the game's baseline.
void league_rates(const LEAGUE_BASELINE& lb, BATTING_RATES& b, PITCHING_RATES& p) {
    const double scale = lb.league_at_bats > 0 ? RATE_AT_BATS / lb.league_at_bats : 0;
    b = BATTING_RATES();
    b.at_bats = RATE_AT_BATS;
    b.plate_appearances = lb.league_plate_appearances * scale;
    b.hits = lb.league_hits * scale;
    b.doubles = lb.league_doubles * scale;
    b.triples = lb.league_triples * scale;
    b.home_runs = lb.league_home_runs * scale;
    b.walks = lb.league_walks * scale;
    b.strikeouts = lb.league_strikeouts * scale;
    b.hit_by_pitch = lb.league_hit_by_pitch * scale;
    b.babip = lb.league_babip;
    b.avg = b.hits / b.at_bats;
    p = PITCHING_RATES();
    p.at_bats = RATE_AT_BATS;
    p.batters_faced = b.plate_appearances;
    p.hits = b.hits;
    p.home_runs = b.home_runs;
    p.walks = b.walks;
    p.strikeouts = b.strikeouts;
    p.hit_by_pitch = b.hit_by_pitch;
    p.babip = lb.league_babip;
    p.avg = b.avg;
}

} // namespace

PLAYER* make_plain_player(int32_t position, int32_t rating) {
    auto* player = new PLAYER;
    player->position = uint8_t(position);
    player->bats = player->throws = 1;
    player->age = 27;
    BATTING_RATINGS batting;
    batting.contact = batting.gap = batting.eye = batting.strikeouts = batting.babip = uint8_t(rating);
    batting.power = int16_t(rating);
    batting.hp = 5;
    set_batting(*player, batting);
    PITCHING_RATINGS pitching;
    pitching.stuff = pitching.control = pitching.movement = uint8_t(rating);
    pitching.hp = 5;
    pitching.balk = pitching.wild_pitch = 3;
    set_pitching(*player, pitching);
    player->true_pitching_ratings_misc.velocity = 10;
    player->true_pitching_ratings_misc.ground_fly = 54;
    player->true_pitching_ratings_misc.stamina = position == 1 ? 150 : 40;
    player->true_fielding_ratings.catcher_ability = NEUTRAL_CATCHER_ABILITY;
    player->running_ratings.speed = player->running_ratings.baserunning = 100;
    player->random_seed_1 = 3, player->random_seed_2 = 3;
    return player;
}

int32_t scale_fielding_to_range_value(PLAYER& player, int32_t position, int32_t target) {
    const FIELDING_RATINGS generated = player.true_fielding_ratings;
    const auto scaled = [&](double factor) {
        FIELDING_RATINGS f = generated;
        for (uint8_t* value :
             {&f.infield_range, &f.infield_arm, &f.turn_doubleplay, &f.outfield_range, &f.outfield_arm,
              &f.catcher_arm, &f.catcher_ability, &f.infield_error, &f.outfield_error})
            *value = uint8_t(std::clamp(round_to_int(*value * factor), 1, 255));
        player.true_fielding_ratings = f;
        return int32_t(player.get_position_rating(position, true, true));
    };
    // The rating rises with the factor (a gate can only hold below some factor), so halving the
    // interval finds the factor whose value is nearest the target.
    double low = 0.05, high = 4.0;
    for (int32_t step = 0; step < 40; ++step) {
        const double middle = (low + high) / 2;
        (scaled(middle) < target ? low : high) = middle;
    }
    const int32_t below = scaled(low), above = scaled(high);
    return target - below <= above - target ? scaled(low) : above;
}

PA_HARNESS::PLAYER_MAKER generated_player_maker(DATABASE& database, int32_t level) {
    auto* league = new LEAGUE;
    league->league_id = database.world->leagues.get_length() + 1;
    league->league_level = level;
    database.world->leagues.add(league);
    league->set_default_financials();
    league->set_default_roster_composition();
    league->set_default_league_totals();
    league->set_level_modifiers(database);
    league->set_default_player_origins(true, false);
    return [&database, league](const LEAGUE&, int32_t position) {
        PLAYER* player = database.create_fictional_player(league, position == 1 ? 11 : position, 0, 0, 3, 0,
                                                          false, false, 0);
        return player ? player : make_plain_player(position, 100);
    };
}

PA_HARNESS::PA_HARNESS(DATABASE& database, const PA_HARNESS_OPTIONS& options, PLAYER_MAKER maker)
    : database_(database), options_(options) {
    qelm_srand(options.seed);
    league_ = new LEAGUE;
    league_->league_id = database.world->leagues.get_length() + 1;
    league_->league_level = options.level;
    league_->set_default_league_totals();
    league_->stats_detail = 3;
    database.world->leagues.add(league_);
    build_clubs(maker);
}

PA_HARNESS::~PA_HARNESS() = default;

void PA_HARNESS::build_clubs(const PLAYER_MAKER& maker) {
    for (int32_t side = 0; side < 2; ++side) {
        auto* team = new TEAM;
        team->team_id = database_.teams.get_length() + 1;
        team->league_id = league_->league_id;
        team->park_id = options_.park_id;
        database_.teams.add(team);
        teams_[side] = team;
        const int32_t pitchers_end = 11 + options_.extra_starters + options_.extra_relievers;
        const int32_t size =
            pitchers_end + std::clamp(options_.bench, 0, int32_t(std::size(RESERVE_POSITIONS)));
        std::vector<PLAYER*> roster(size_t(size), nullptr);
        for (int32_t i = 0; i < size; ++i) {
            // Regulars C .. RF and the designated hitter, the pitchers, then the reserves.
            const int32_t position = i < 9              ? i + 2
                                     : i < pitchers_end ? 1
                                                        : RESERVE_POSITIONS[size_t(i - pitchers_end)];
            // The generator gives a player made for position 10 neither glove, legs nor bat (he
            // is a designated hitter by his batting alone); the fixture's designated hitter is a
            // first baseman, who can take the field when a regular rests.
            PLAYER* player = maker(*league_, position == 10 ? 3 : position);
            player->position = uint8_t(position == 10 ? 3 : position);
            database_.add_player(player);
            player->team_id = team->team_id;
            team->add_to_active_roster(*player);
            // The catcher rests on some days and another regular takes his place: whoever
            // catches must be a neutral catcher, or the battery's misplays measure the stand-in.
            if (i < 9) player->true_fielding_ratings.catcher_ability = NEUTRAL_CATCHER_ABILITY;
            if (options_.fielder_range_value > 0 && player->position >= 2 && player->position <= 9) {
                scale_fielding_to_range_value(*player, player->position, options_.fielder_range_value);
                if (i < 9 && player->position != 2)
                    player->true_fielding_ratings.catcher_ability = NEUTRAL_CATCHER_ABILITY;
            }
            roster[size_t(i)] = player;
            players_.push_back(player);
        }
        relievers_[side] = roster[10];
        roster[10]->role = 12;
        team->rotation[0] = roster[9]->id;
        team->rotation_size = 1;
        for (int32_t i = 0;
             i < options_.extra_starters && team->rotation_size < int32_t(std::size(team->rotation)); ++i)
            team->rotation[team->rotation_size++] = roster[size_t(11 + i)]->id;
        for (int32_t i = 11 + options_.extra_starters; i < pitchers_end; ++i)
            roster[size_t(i)]->role = 12;
        team->next_starter = 1;
        for (int32_t type = 0; type < 4; ++type)
            for (int32_t slot = 0; slot < 9; ++slot) {
                team->lineups[type][slot].player_id = roster[size_t(slot)]->id;
                team->lineups[type][slot].position = uint8_t(slot + 2);
            }
    }
}

void PA_HARNESS::give_rates(GAME& game) {
    if (options_.rates == PA_RATES_OWN) return;
    BATTING_RATES b;
    PITCHING_RATES p;
    league_rates(game.league_block, b, p);
    if (options_.rates == PA_RATES_INJECTED) {
        game.rates_override.active = true;
        game.rates_override.batting = b;
        game.rates_override.pitching = p;
        return;
    }
    // Inverted: the ratings that the conversions turn into the league's rates.
    for (PLAYER* player : players_) {
        BATTING_RATES rates = b;
        BATTING_RATINGS batting;
        ratings_from_batting_rates(rates, batting);
        set_batting(*player, batting);
        PITCHING_RATINGS pitching;
        uint8_t pitches[PITCH_COUNT] = {};
        pitching_ratings_from_rates(player->get_rate_conversion_view(), p, pitching, pitches);
        set_pitching(*player, pitching);
    }
}

void PA_HARNESS::run(FILE* csv) {
    const int64_t before = engine_fault_count();
    if (csv) std::fprintf(csv, "pa,game,side,batter,pitcher,outcome,balls,strikes,pitches,sequence\n");
    int64_t left = options_.plate_appearances;
    while (left > 0) {
        const int64_t at_start = left;
        play_team_game(left, csv);
        if (left == at_start) break; // a game that could not be set up would loop for ever
    }
    counts_.faults = engine_fault_count() - before;
}

void PA_HARNESS::play_team_game(int64_t& left, FILE* csv) {
    // A season is as long as a real one, so that no line outgrows its stored counters.
    if (!game_years_.empty() && game_years_.size() % SEASON_TEAM_GAMES == 0) league_->season_year++;
    game_years_.push_back(league_->season_year);
    SCHEDULED_GAME scheduled;
    scheduled.game_id = next_game_id_++;
    scheduled.league_id = league_->league_id;
    scheduled.away_team = teams_[0]->team_id;
    scheduled.home_team = teams_[1]->team_id;
    scheduled.game_type = GT_REGULAR;
    scheduled.set_date(database_.world->current_date);
    scheduled.time = 1905;
    // Every team-game is a new day: nobody carries the last one's work.
    for (PLAYER* player : players_) {
        std::fill(std::begin(player->fatigue_pitches), std::end(player->fatigue_pitches), int16_t(0));
        player->fatigue_points = 0;
    }
    GAME_OPTIONS options;
    options.uses_dh = 1;
    options.park_id = options_.park_id;
    GAME game(scheduled, options);
    if (options_.park_id == 0) game.park = nullptr;
    if (!game.setup()) {
        report_engine_fault("NO STARTING PITCHER!", false);
        return;
    }
    game.start();
    give_rates(game);
    for (int32_t side = 0; side < 2; ++side) {
        PLAYER* starter = teams_[side]->game.game_fielders[1];
        if (!starter) continue;
        starter->game_state().role_class = 4;
        starter->game_state().pitch_limit = OUT_OF_REACH;
    }
    int32_t side_pa[2] = {};
    while (left > 0 && (side_pa[0] < SIDE_PLATE_APPEARANCES || side_pa[1] < SIDE_PLATE_APPEARANCES)) {
        if (side_pa[game.half] >= SIDE_PLATE_APPEARANCES || !game.batter || !game.pitcher) {
            if (!game.batter || !game.pitcher) side_pa[game.half] = SIDE_PLATE_APPEARANCES;
            game.outs = 3;
            game.end_half_inning();
            continue;
        }
        PA_TRACE pa;
        pa.batter_id = game.batter->id;
        pa.pitcher_id = game.pitcher->id;
        game.pa_outcome = game.draw_plate_appearance_outcome();
        const int32_t drawn = game.pa_outcome;
        const GAME::PA_CHANCES chances = game.last_chances;
        if (drawn != PA_STRIKEOUT && drawn != PA_WALK && drawn != PA_HIT_BY_PITCH &&
            drawn != PA_CATCHERS_INTERFERENCE)
            game.run_batted_ball_chain();
        game.new_plate_appearance = 0;
        while (!game.pa_completed && int32_t(pa.pitches.size()) < 3 * MOST_PITCHES) {
            pa.balls = game.balls;
            pa.strikes = game.strikes;
            game.draw_pitch();
            pa.pitches.push_back(game.current_pitch->result);
            pa.pitches.push_back(game.current_pitch->pitch_type);
            pa.pitches.push_back(game.current_pitch->speed);
            game.process_pitch();
            game.count_pitch();
        }
        if (!game.pa_completed) report_engine_fault("PITCH MODEL STUCK", false);
        pa.outcome = game.pa_outcome;
        // The harness scores nothing but the runners a home run brings in, then clears the bases.
        game.score_runs();
        game.runner_on_first = game.runner_on_second = game.runner_on_third = nullptr;
        if (drawn != PA_CATCHERS_INTERFERENCE || chances.walk != 0) {
            const double rest = 1 - (chances.walk + chances.hit_by_pitch) / 100000.0;
            const double p[4][2] = {{PA_WALK, chances.walk / 100000.0},
                                    {PA_HIT_BY_PITCH, chances.hit_by_pitch / 100000.0},
                                    {PA_STRIKEOUT, rest * chances.strikeout / 100000.0},
                                    {PA_HOME_RUN, rest * chances.home_run / 100000.0}};
            for (const auto& [code, chance] : p) {
                counts_.expected[int32_t(code)] += chance;
                counts_.variance[int32_t(code)] += chance * (1 - chance);
            }
        }
        if (chances.hit_in_play) counts_.hit_chance_sum += chances.hit_in_play / 100000.0;
        tally_plate_appearance(game, pa, csv);
        if (options_.keep_trace) trace_.push_back(pa);
        --left;
        if (++side_pa[game.half] == STARTER_PLATE_APPEARANCES) {
            // A fresh reliever takes over the fielding side; the batters have not seen him.
            PLAYER* reliever = relievers_[game.fielding_side];
            teams_[game.fielding_side]->game.game_fielders[1] = reliever;
            game.pitcher = reliever;
            game.enter_pitcher(*reliever);
            reliever->game_state().pitch_limit = OUT_OF_REACH;
            for (PLAYER* player : teams_[game.half]->game.game_roster)
                player->game_state().times_faced_pitcher = 0;
        }
        game.next_batter();
        if (game.outs >= 3) game.end_half_inning();
    }
    game.game_over = 1;
    game.finish();
}

void PA_HARNESS::tally_plate_appearance(GAME& game, const PA_TRACE& pa, FILE* csv) {
    PA_COUNTS& c = counts_;
    c.plate_appearances++;
    const int32_t pitches = int32_t(pa.pitches.size() / 3);
    c.pitches += pitches;
    int32_t outcome = pa.outcome;
    if (outcome == PA_GROUND_OUT || outcome == PA_FLY_OUT) outcome = PA_OUT_IN_PLAY;
    if (outcome >= 1 && outcome <= 11) c.outcomes[outcome]++;
    if (pa.balls >= 0 && pa.balls <= 3 && pa.strikes >= 0 && pa.strikes <= 2)
        c.final_counts[pa.balls][pa.strikes]++;
    if (outcome == PA_OUT_IN_PLAY || (outcome >= PA_SINGLE && outcome <= PA_TRIPLE)) c.balls_in_play++;
    if (outcome >= PA_SINGLE && outcome <= PA_TRIPLE) c.hits_in_play++;
    if (!csv) return;
    std::fprintf(csv, "%lld,%d,%d,%d,%d,%d,%d,%d,%d,", (long long)c.plate_appearances,
                 game.scheduled_game->game_id, game.half, pa.batter_id, pa.pitcher_id, pa.outcome, pa.balls,
                 pa.strikes, pitches);
    static constexpr char LETTERS[] = "BSCFX";
    for (size_t i = 0; i < pa.pitches.size(); i += 3)
        std::fputc(LETTERS[std::clamp(pa.pitches[i], 0, 4)], csv);
    std::fputc('\n', csv);
}

namespace {

// What a set of plate-appearance rows adds up to.
struct PA_SUMS {
    int64_t pa = 0, ab = 0, h = 0, d = 0, t = 0, hr = 0, bb = 0, k = 0, hp = 0, ci = 0;
    void add(int32_t result) {
        ++pa;
        const bool hit = result >= PA_SINGLE && result <= PA_HOME_RUN;
        ab += hit || result == PA_STRIKEOUT || (result >= PA_OUT_IN_PLAY && result <= PA_FLY_OUT);
        h += hit, d += result == PA_DOUBLE, t += result == PA_TRIPLE, hr += result == PA_HOME_RUN;
        bb += result == PA_WALK, k += result == PA_STRIKEOUT, hp += result == PA_HIT_BY_PITCH;
        ci += result == PA_CATCHERS_INTERFERENCE;
    }
    bool equals(const BASIC_BATTING_STATS& b) const {
        return b.pa == pa && b.ab == ab && b.h == h && b.d == d && b.t == t && b.hr == hr && b.bb == bb &&
               b.k == k && b.hp == hp && b.ci == ci;
    }
    bool equals(const BASIC_PITCHING_STATS& p) const {
        return p.bf == pa && p.ab == ab && p.ha == h && p.da == d && p.ta == t && p.hra == hr && p.bb == bb &&
               p.k == k && p.hp == hp && p.ci == ci;
    }
};

} // namespace

std::string PA_HARNESS::check_season_lines() const {
    // The plate-appearance rows are the record of what happened: every season line must add up
    // to the rows of its season, and the league's totals to the lines.
    const auto year_of_game = [&](int32_t game_id) {
        return game_id >= 1 && game_id <= int32_t(game_years_.size()) ? game_years_[size_t(game_id - 1)] : -1;
    };
    int64_t line_pa = 0, line_h = 0, line_hr = 0, line_k = 0, line_bf = 0, line_pk = 0;
    char text[200];
    for (PLAYER* player : players_) {
        for (int32_t i = 0; i < player->career_batting.get_length(); ++i) {
            const auto* line = player->career_batting.get_as<BASIC_BATTING_STATS>(i);
            if (line->league_id != league_->league_id || line->split_id != 1) continue;
            PA_SUMS rows;
            for (int32_t j = 0; j < player->at_bat_batting.get_length(); ++j) {
                const auto* row = player->at_bat_batting.get_as<SHORT_BATTING_STATS>(j);
                if (year_of_game(row->game_id) == line->year) rows.add(row->result);
            }
            if (!rows.equals(*line)) {
                std::snprintf(text, sizeof text,
                              "batter %d, %d: line pa %d h %d hr %d, rows pa %lld h %lld hr %lld", player->id,
                              line->year, line->pa, line->h, line->hr, (long long)rows.pa, (long long)rows.h,
                              (long long)rows.hr);
                return text;
            }
            line_pa += line->pa, line_h += line->h, line_hr += line->hr, line_k += line->k;
        }
        for (int32_t i = 0; i < player->career_pitching.get_length(); ++i) {
            const auto* line = player->career_pitching.get_as<BASIC_PITCHING_STATS>(i);
            if (line->league_id != league_->league_id || line->split_id != 1) continue;
            PA_SUMS against;
            for (PLAYER* other : players_)
                for (int32_t j = 0; j < other->at_bat_batting.get_length(); ++j) {
                    const auto* row = other->at_bat_batting.get_as<SHORT_BATTING_STATS>(j);
                    if (row->opponent_player_id == player->id && year_of_game(row->game_id) == line->year)
                        against.add(row->result);
                }
            if (!against.equals(*line)) {
                std::snprintf(text, sizeof text,
                              "pitcher %d, %d: line bf %d k %d hr %d, rows %lld k %lld hr %lld", player->id,
                              line->year, line->bf, line->k, line->hra, (long long)against.pa,
                              (long long)against.k, (long long)against.hr);
                return text;
            }
            line_bf += line->bf, line_pk += line->k;
        }
    }
    const BATTING_STATS& bt = league_->season_batting_totals;
    const PITCHING_STATS& pt = league_->season_pitching_totals;
    if (bt.pa != line_pa || bt.h != line_h || bt.hr != line_hr || bt.k != line_k)
        return "league batting totals differ from the sum of the lines";
    if (pt.bf != line_bf || pt.k != line_pk) return "league pitching totals differ from the sum of the lines";
    return "";
}
