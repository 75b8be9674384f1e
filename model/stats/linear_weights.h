#pragma once
// LINEAR_WEIGHTS: the run values of one league season, from which wOBA, wRC and the stolen-base
// runs are weighed. A plain record, copied by value.
#include <cstdint>

struct LINEAR_WEIGHTS {
    double league_woba = 0.315;
    double woba_scale = 1.3;
    double w_bb = 0.69;
    double w_hbp = 0.72;
    double w_1b = 0.89;
    double w_2b = 1.28;
    double w_3b = 1.63;
    double w_hr = 2.1;
    double run_sb = 0.2;
    double run_cs = 0.38; // a positive cost; it is subtracted
    uint8_t computed = 0;

    void set_defaults() { *this = LINEAR_WEIGHTS(); }
};

// Runs per out a league uses before 51 innings are pitched, and the one a history entry falls
// back on.
constexpr double DEFAULT_LEAGUE_RUNS_PER_OUT = 0.15925925925925924;
constexpr double DEFAULT_HISTORY_RUNS_PER_OUT = 0.16296296296296298;
