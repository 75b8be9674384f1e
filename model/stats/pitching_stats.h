#pragma once
// A pitcher's statistics records: one pitching line with compact counters, and totals with
// 32-bit counters and the derived values (FIP, ERA+ and wins above replacement among them).
#include <cstdint>

#include "data_device.h"
#include "qelm_string.h"
#include "rating_rates.h"
#include "stat_fields.h"

// One pitching line: a game, or a season split at one team, league, level and stint.
class BASIC_PITCHING_STATS : public DATA_DEVICE_CLIENT {
public:
    QELM_STRING text;
    int16_t year = 0;
    int32_t team_id = 0, game_id = 0, league_id = 0;
    uint8_t level_id = 0, split_id = 0, stint = 0;
    uint16_t ip = 0, ab = 0, tb = 0, ha = 0, k = 0, bf = 0, rs = 0, bb = 0, r = 0, er = 0, gb = 0, fb = 0,
             pi = 0;
    uint8_t ipf = 0;
    uint8_t g = 0, gs = 0, w = 0, l = 0, s = 0, sa = 0, da = 0, sh = 0, sf = 0, ta = 0, hra = 0, bk = 0,
            ci = 0, iw = 0, wp = 0, hp = 0, gf = 0, dp = 0, qs = 0, svo = 0, bs = 0, ra = 0, cg = 0, sho = 0,
            sb = 0, cs = 0, hld = 0, ir = 0, irs = 0;
    double wpa = 0;

    // Bytes of the newest layout with an empty text.
    static constexpr int32_t stored_size_without_text = 85;

    BASIC_PITCHING_STATS();
    void clear();
    // Adds every counter and the WPA of another line, outs carried into innings; takes its text.
    void add(const BASIC_PITCHING_STATS& other);
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
};

// What a pitching line is rated against. Without a loaded game only the league-free values
// are set; without the league the wins above replacement use the default run level.
struct PITCHING_LEAGUE_CONTEXT {
    bool world_loaded = false;
    bool league_found = false;
    double fip_constant = 3.2;
    double league_era = 4.0;
    double runs_per_nine = 4.4;
    double earned_share = 0.92;
    double park_factor = 1.0;
};

class PITCHING_STATS : public DATA_DEVICE_CLIENT {
public:
    int16_t year = 0;
    int32_t team_id = 0, game_id = 0, league_id = 0;
    uint8_t level_id = 0, split_id = 0;
    int32_t ab = 0, ip = 0, bf = 0, tb = 0, ha = 0, k = 0, rs = 0, bb = 0, r = 0, er = 0, gb = 0, fb = 0,
            pi = 0, ipf = 0, g = 0, gs = 0, w = 0, l = 0, s = 0, sa = 0, da = 0, sh = 0, sf = 0, ta = 0,
            hra = 0, bk = 0, ci = 0, iw = 0, wp = 0, hp = 0, gf = 0, dp = 0, qs = 0, svo = 0, bs = 0, ra = 0,
            cg = 0, sho = 0, sb = 0, cs = 0, hld = 0, ir = 0, irs = 0;
    double r9 = 0, avg = 0, obp = 0, slg = 0, ops = 0, h9 = 0, k9 = 0, hr9 = 0, bb9 = 0, cgp = 0, fip = 0,
           qsp = 0, winp = 0, rsg = 0, svp = 0, bsvp = 0, gfp = 0, era = 0, pig = 0, ws = 0, whip = 0,
           gbfbp = 0, kbb = 0, babip = 0;
    double era_plus = 0, war = 0, irsp = 0, wpa = 0, fip_minus = 0;
    QELM_STRING text;

    static constexpr int32_t stored_size = 396;

    PITCHING_STATS();
    void clear();

    // Adds another total: identity and text taken from it, FIP, ERA+ and FIP- merged weighted by
    // innings, counters summed with one carry of outs, derived values rebuilt.
    PITCHING_STATS& add(const PITCHING_STATS& other);
    // Adds one line's counters (outs above 2 carried into innings); ids taken from the line.
    void add_basic(const BASIC_PITCHING_STATS& line);
    // Adds a projected line: innings split into whole innings and outs, counts rounded.
    void add_projected_line(const PITCHING_RATES& line);

    // The rates from the counters (0 for a zero divisor).
    void compute_derived_stats();
    // FIP with the league's constant, and FIP- against the league ERA and the park.
    void compute_fip(double constant, double league_era, double park_factor);
    // The FIP constant of these totals taken as the league's.
    double compute_fip_constant() const;
    void calculate_derived(const PITCHING_LEAGUE_CONTEXT& context);
    void calculate_derived();

    // Improves best by this record; rates only when `qualifies`.
    void merge_career_best(PITCHING_STATS& best, bool qualifies) const;
    void merge_career_best(PITCHING_STATS& best);
    // The innings a pitcher needs for the rate bests in a league of that many games per team.
    int32_t qualifying_innings(int32_t games_per_team) const;

    double get_stat_value(int32_t category) const;
    QELM_STRING format_stat_value(int32_t category) const;

    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
};

// The field list of pitching totals and lines (see stat_fields.h).
using PITCHING_FIELD = STAT_FIELD<PITCHING_STATS, BASIC_PITCHING_STATS>;
std::span<const PITCHING_FIELD> pitching_fields();
