#pragma once
// A batter's statistics records: one plate appearance, one batter against one pitcher, one
// batting line with compact counters, and totals with 32-bit counters and the derived values.
#include <cstdint>

#include "data_device.h"
#include "linear_weights.h"
#include "qelm_string.h"
#include "rating_rates.h"
#include "stat_fields.h"

// One plate appearance, as the game engine records it.
class SHORT_BATTING_STATS : public DATA_DEVICE_CLIENT {
public:
    int32_t game_id = 0;
    int32_t opponent_player_id = 0;
    uint16_t team_id = 0;
    uint8_t sac = 0;
    uint8_t spot = 0;
    uint8_t balls = 0, strikes = 0, result = 0;
    uint8_t base1 = 0, base2 = 0, base3 = 0;
    uint8_t close = 0, pinch = 0, inning = 0, outs = 0;
    uint8_t sb = 0, cs = 0, rbi = 0, r = 0;
    int32_t game_value = 0; // the game side's own; neither saved nor exported

    static constexpr int32_t stored_size = 26;

    void clear() { *this = SHORT_BATTING_STATS(); }
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
};

// Plate-appearance result codes set by the game engine.
enum PLATE_APPEARANCE_RESULT : uint8_t {
    PA_STRIKEOUT = 1,
    PA_WALK = 2,
    PA_OUT_IN_PLAY = 3,
    PA_GROUND_OUT = 4,
    PA_FLY_OUT = 5,
    PA_SINGLE = 6,
    PA_DOUBLE = 7,
    PA_TRIPLE = 8,
    PA_HOME_RUN = 9,
    PA_HIT_BY_PITCH = 10,
    PA_CATCHERS_INTERFERENCE = 11,
};

// One batter's totals against one pitcher.
class INDIVIDUAL_BATTING_STATS : public DATA_DEVICE_CLIENT {
public:
    int32_t opponent_id = 0;
    uint8_t ab = 0, h = 0, hr = 0;

    static constexpr int32_t stored_size = 7;

    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
};

// One batting line: a game, or a season split at one team, league, level and stint.
class BASIC_BATTING_STATS : public DATA_DEVICE_CLIENT {
public:
    int16_t year = 0;
    int32_t team_id = 0, game_id = 0, league_id = 0;
    uint8_t level_id = 0, split_id = 0, position = 0, stint = 0;
    uint16_t ab = 0, h = 0, k = 0, pa = 0, pitches_seen = 0, r = 0, rbi = 0, bb = 0, sb = 0, g = 0, gs = 0;
    uint8_t d = 0, t = 0, hr = 0, cs = 0, ibb = 0, gdp = 0, sh = 0, sf = 0, hp = 0, ci = 0;
    double wpa = 0;
    QELM_STRING text;

    // Bytes of the newest layout with an empty text.
    static constexpr int32_t stored_size_without_text = 62;

    BASIC_BATTING_STATS();
    void clear();
    // Adds every counter and the WPA of another line; ids and text stay.
    void add(const BASIC_BATTING_STATS& other);
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
};

class BATTING_STATS;

// What a batting line is rated against: the league's totals of the season (null when the
// league was not found, so the defaults stand), the season's run values and the park factor.
struct BATTING_LEAGUE_CONTEXT {
    const BATTING_STATS* totals = nullptr;
    LINEAR_WEIGHTS weights;
    double park_factor = 1.0;
};

// Batting totals with 32-bit counters and the derived values.
class BATTING_STATS : public DATA_DEVICE_CLIENT {
public:
    int16_t year = 0;
    int32_t team_id = 0, game_id = 0, league_id = 0;
    uint8_t level_id = 0, split_id = 0;
    int32_t pa = 0, ab = 0, h = 0, k = 0, tb = 0, s = 0, d = 0, t = 0, hr = 0, sb = 0, cs = 0, rbi = 0, r = 0,
            bb = 0, ibb = 0, hp = 0, sh = 0, sf = 0, ci = 0, gdp = 0, g = 0, gs = 0, ebh = 0,
            pitches_seen = 0;
    double avg = 0, obp = 0, slg = 0, rc = 0, rc27 = 0, iso = 0, woba = 0, ops = 0, sbp = 0, ws = 0;
    double ops_plus = 0, war = 0;
    double kp = 0, bbp = 0, babip = 0, wpa = 0;
    double wrc = 0, wrc_plus = 0, wraa = 0, batting_runs = 0, stolen_base_runs = 0;
    QELM_STRING text;

    static constexpr int32_t stored_size = 212;

    BATTING_STATS();
    void clear();

    // Adds another total: identity taken from it, wOBA, OPS+ and wRC+ merged weighted by plate
    // appearances, counters and run values summed, derived values rebuilt.
    BATTING_STATS& add(const BATTING_STATS& other);
    // Adds one line's counters; ids taken from the line; derived values rebuilt.
    void add_basic(const BASIC_BATTING_STATS& line);
    void add_plate_appearance(const SHORT_BATTING_STATS& pa_record);
    // Adds a projected line: each count rounded half away from zero.
    void add_projected_line(const BATTING_RATES& line);

    // Singles, total bases, extra-base hits and the rates from the counters (0 for a zero divisor).
    void compute_derived_stats();
    // wOBA with the given weights over the plate appearances; 0 without plate appearances.
    void compute_woba(double w_bb, double w_hbp, double w_1b, double w_2b, double w_3b, double w_hr);
    // The run values of a league season with these totals; x is the league's runs per out.
    LINEAR_WEIGHTS compute_linear_weights(double runs_per_out) const;
    // Every derived value against the given league figures.
    void calculate_derived(const BATTING_LEAGUE_CONTEXT& context);
    // Every derived value against the record's own league, team and season.
    void calculate_derived();

    // Scales doubles, triples, home runs and hits by half the park's effect.
    void apply_park_factors(double park_avg, double park_d, double park_t, double park_hr);
    // Raises each value of best to this record's where this one is higher; rates only when this
    // record qualifies, which `qualifies` says (the no-argument form asks the record's league).
    void merge_career_best(BATTING_STATS& best, bool qualifies) const;
    void merge_career_best(BATTING_STATS& best);
    void scale_to_162_games(BATTING_STATS& out) const;

    double get_stat_value(int32_t category) const;
    QELM_STRING format_stat_value(int32_t category) const;

    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
};

// The field list of batting totals and lines (see stat_fields.h).
using BATTING_FIELD = STAT_FIELD<BATTING_STATS, BASIC_BATTING_STATS>;
std::span<const BATTING_FIELD> batting_fields();

// Default weights of the league-free wOBA.
constexpr double DEFAULT_WOBA_WEIGHTS[6] = {0.72, 0.75, 0.9, 1.24, 1.56, 1.95};

// The factor by which a park moves the wOBA of league totals (1.0 for a missing park or totals
// of 100 at-bats or fewer).
struct PARK_FACTORS;
double park_factor_for_totals(const PARK_FACTORS* park, const BATTING_STATS& totals);
