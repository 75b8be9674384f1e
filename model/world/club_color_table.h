#pragma once
// The built-in colours of real clubs: the major-league clubs and their affiliated minor-league
// clubs, each by full name, with eight "#RRGGBB," colours in the order text, background, third
// colour, cap main, cap visor, home jersey, jersey secondary, pin stripes (a ninth, the away
// jersey, may follow).
#include <span>

struct CLUB_COLORS {
    const char* full_name; // city text, a blank and nickname, compared exactly
    const char* colors;
};

std::span<const CLUB_COLORS> club_color_table();
