#pragma once
// How well the spots drawn from a location row fit the row: Pearson's chi-square over the
// row's spots (spots expected fewer than five times pooled into one cell, which joins the
// smallest other cell while it is itself that small) and its upper-tail p.
// A measuring tool reads it to tell a location table that is drawn as written from one that is not.
#include <cstdint>

#include "location_codes.h"
#include "location_tables.h"

struct LOCATION_ROW_FIT {
    int64_t draws = 0;
    int32_t degrees = 0; // cells less one; 0 when there is nothing to test
    double chi_square = 0;
    double p = 1;
};

LOCATION_ROW_FIT fit_location_row(const LOCATION_ROW& row, const int64_t (&draws)[LOCATION_COUNT]);
// P(X >= x) for X chi-square distributed with the degrees of freedom (1 for x <= 0).
double chi_square_upper_tail(double x, int32_t degrees);
