#pragma once
// A fielder's statistics at one position: one fielding line with 16-bit counters, and totals
// with 32-bit counters, the rates kept while lines are added, and the league-relative zone
// rating and efficiency.
#include <cstdint>

#include "data_device.h"
#include "qelm_string.h"
#include "stat_fields.h"

enum FIELDING_POSITION : int16_t {
    POSITION_PITCHER = 1,
    POSITION_CATCHER = 2,
    POSITION_FIRST_BASE = 3,
    POSITION_SECOND_BASE = 4,
    POSITION_THIRD_BASE = 5,
    POSITION_SHORTSTOP = 6,
    POSITION_LEFT_FIELD = 7,
    POSITION_CENTRE_FIELD = 8,
    POSITION_RIGHT_FIELD = 9,
};

class BASIC_FIELDING_STATS : public DATA_DEVICE_CLIENT {
public:
    int16_t year = 0;
    int32_t team_id = 0, league_id = 0;
    uint8_t level_id = 0, split_id = 0;
    int16_t position = 0;
    uint16_t tc = 0, a = 0, po = 0, er = 0, ip = 0, g = 0, gs = 0, e = 0, dp = 0, tp = 0, pb = 0, sba = 0,
             rto = 0, ipf = 0, plays = 0, plays_base = 0, roe = 0;
    QELM_STRING text;

    static constexpr int32_t stored_size_without_text = 52;

    BASIC_FIELDING_STATS();
    void clear();
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
};

// The league figures a fielder is rated against; the defaults stand without a league.
struct FIELDING_LEAGUE_CONTEXT {
    bool world_loaded = false;
    double league_plays = 0, league_plays_base = 0, league_roe = 0;
    double league_sb = 2750, league_cs = 1000;
    double run_sb = 0.2, run_cs = 0.485;
    double attempts_per_inning = 0.09, passed_balls_per_inning = 0.0075;
};

class FIELDING_STATS : public DATA_DEVICE_CLIENT {
public:
    int16_t year = 0;
    int32_t team_id = 0, league_id = 0;
    uint8_t level_id = 0, split_id = 0;
    int16_t position = 0;
    int32_t g = 0, gs = 0, tc = 0, a = 0, po = 0, e = 0, dp = 0, tp = 0, pb = 0, sba = 0, rto = 0, er = 0,
            ip = 0, ipf = 0, plays = 0, plays_base = 0, roe = 0;
    double pct = 0, range = 0, rtop = 0, cera = 0, zr = 0, eff = 0;
    QELM_STRING text;

    static constexpr int32_t stored_size = 130;

    FIELDING_STATS();
    void clear();
    // Adds another total: identity and text taken from it, counters summed (outs carried), zone
    // ratings summed, efficiency averaged weighted by zone chances, rates rebuilt.
    void add(const FIELDING_STATS& other);
    // Adds one line: identity taken from it, counters summed (outs carried), rates rebuilt.
    void add_basic(const BASIC_FIELDING_STATS& line);
    // Fielding percentage, range factor, share thrown out and catcher's ERA (0 for a zero divisor).
    void compute_rates();
    void calculate_derived(const FIELDING_LEAGUE_CONTEXT& context);
    void calculate_derived();

    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
};

// The field list of fielding totals and lines (see stat_fields.h).
using FIELDING_FIELD = STAT_FIELD<FIELDING_STATS, BASIC_FIELDING_STATS>;
std::span<const FIELDING_FIELD> fielding_fields();

// Share of a fielder's zone-rating runs by position (0.5 for any other code).
double zone_rating_position_factor(int32_t position);
