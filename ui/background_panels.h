#pragma once
// Plain coloured panels that screens lay behind their widgets, each in one of the skin's
// background style sets, and the team colours of the skin: an index to a colour, and a second
// colour drawn at random to stand out against a team's first.
#include <cstdint>

class WM_SCRIPT;

// New text-less panels; the caller owns them. Null when one cannot be made.
WM_SCRIPT* create_white_background(int32_t x, int32_t y, int32_t width, int32_t height);
WM_SCRIPT* create_black_background(int32_t x, int32_t y, int32_t width, int32_t height);
WM_SCRIPT* create_grey_background(int32_t x, int32_t y, int32_t width, int32_t height);
WM_SCRIPT* create_light_grey_background(int32_t x, int32_t y, int32_t width, int32_t height);
WM_SCRIPT* create_yellow_background(int32_t x, int32_t y, int32_t width, int32_t height);
// Always at (0, 20), below the title bar.
WM_SCRIPT* create_blue_background(int32_t width, int32_t height);

constexpr int32_t TEAM_COLOUR_COUNT = 20;
// The skin's colour of a team colour index (0 to 19; any other index and 9 give the default
// title background); never null.
uint32_t* get_team_colour(int32_t index);
// The skin name behind a team colour index.
const char* team_colour_name(int32_t index);
// A second team colour that stands out against the first; black's value when the first is no
// team colour (and then no random draw is made).
uint32_t pick_contrasting_team_colour(uint32_t first_colour);
