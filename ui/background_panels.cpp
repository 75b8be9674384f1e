#include "background_panels.h"

#include <new>

#include "random.h"
#include "skin_records.h"
#include "ui_looks.h"

namespace {

WM_SCRIPT* make_background(const char* style_name, int32_t x, int32_t y, int32_t width, int32_t height) {
    WM_STYLE_SET* style = &page_tool_manager().get_style_set(style_name, nullptr, nullptr);
    auto* panel = new (std::nothrow) WM_SCRIPT(x, y, x + width - 1, y + height - 1, style, nullptr);
    if (panel) apply_style_look(panel->look, style);
    return panel;
}

constexpr const char* DEFAULT_TITLE_BACKGROUND = "DEFAULT_TITLE_BACKGROUND_COLOUR";

const char* const team_colour_names[TEAM_COLOUR_COUNT] = {
    "TEAM_COLOR_BLACK",    "TEAM_COLOR_WHITE",       "TEAM_COLOR_BLUE_1",   "TEAM_COLOR_BLUE_2",
    "TEAM_COLOR_BLUE_3",   "TEAM_COLOR_CYAN_1",      "TEAM_COLOR_CYAN_2",   "TEAM_COLOR_GREEN_1",
    "TEAM_COLOR_GREEN_2",  DEFAULT_TITLE_BACKGROUND, "TEAM_COLOR_PURPLE_1", "TEAM_COLOR_RED_1",
    "TEAM_COLOR_RED_2",    "TEAM_COLOR_RED_3",       "TEAM_COLOR_RED_4",    "TEAM_COLOR_ORANGE_1",
    "TEAM_COLOR_YELLOW_1", "TEAM_COLOR_YELLOW_2",    "TEAM_COLOR_GOLD_1",   "TEAM_COLOR_SILVER_1",
};

// Team colour indexes, for the rows of second colours.
enum : int8_t {
    BLACK = 0,
    WHITE = 1,
    BLUE_1 = 2,
    BLUE_2 = 3,
    BLUE_3 = 4,
    CYAN_1 = 5,
    CYAN_2 = 6,
    GREEN_1 = 7,
    GREEN_2 = 8,
    DEFAULT_GREEN = 9,
    PURPLE_1 = 10,
    RED_1 = 11,
    RED_2 = 12,
    RED_3 = 13,
    RED_4 = 14,
    ORANGE_1 = 15,
    YELLOW_1 = 16,
    YELLOW_2 = 17,
    GOLD_1 = 18,
    SILVER_1 = 19,
    END = -1,
};

// The first colours in the order they are matched, each with the colours that stand out
// against it; a colour listed twice in a row comes up twice as often.
struct CONTRAST_ROW {
    int8_t first[3];
    int8_t seconds[11];
};
const CONTRAST_ROW contrast_rows[] = {
    {{BLACK, END}, {WHITE, CYAN_1, CYAN_2, ORANGE_1, YELLOW_1, YELLOW_2, GOLD_1, SILVER_1, END}},
    {{WHITE, END}, {BLACK, BLUE_1, BLUE_2, BLUE_3, GREEN_1, GREEN_2, PURPLE_1, RED_1, RED_2, ORANGE_1, END}},
    {{BLUE_1, END}, {WHITE, CYAN_1, CYAN_2, ORANGE_1, GOLD_1, SILVER_1, END}},
    {{BLUE_2, END}, {WHITE, CYAN_1, CYAN_2, ORANGE_1, GOLD_1, SILVER_1, RED_1, RED_2, END}},
    {{BLUE_3, END}, {WHITE, CYAN_1, CYAN_2, ORANGE_1, GOLD_1, SILVER_1, RED_3, RED_4, END}},
    {{CYAN_1, CYAN_2, END}, {BLACK, WHITE, BLUE_1, BLACK, YELLOW_1, YELLOW_2, END}},
    {{GREEN_1, GREEN_2, DEFAULT_GREEN}, {WHITE, WHITE, GOLD_1, SILVER_1, YELLOW_1, YELLOW_2, END}},
    {{PURPLE_1, END}, {BLACK, WHITE, GOLD_1, SILVER_1, YELLOW_1, YELLOW_2, CYAN_1, CYAN_2, END}},
    {{RED_1, RED_2, END}, {BLACK, WHITE, BLUE_1, BLUE_2, SILVER_1, YELLOW_1, YELLOW_2, END}},
    {{RED_3, END}, {BLACK, WHITE, BLUE_2, BLUE_3, SILVER_1, YELLOW_1, YELLOW_2, END}},
    {{RED_4, END}, {BLACK, WHITE, BLUE_1, BLUE_3, SILVER_1, YELLOW_1, YELLOW_2, END}},
    {{ORANGE_1, END}, {BLACK, WHITE, BLUE_1, BLUE_2, SILVER_1, END}},
    {{YELLOW_1, YELLOW_2, END}, {BLACK, BLUE_1, BLUE_2, RED_1, RED_2, GREEN_1, GREEN_2, END}},
    {{GOLD_1, END}, {BLACK, BLUE_1, BLUE_2, RED_1, RED_2, GREEN_1, GREEN_2, WHITE, END}},
    {{SILVER_1, END},
     {BLACK, BLUE_1, BLUE_2, BLUE_3, GREEN_1, GREEN_2, PURPLE_1, RED_1, RED_2, ORANGE_1, END}},
};

uint32_t colour_value(int32_t index) {
    return *page_tool_manager().get_colour(team_colour_names[index]);
}

} // namespace

WM_SCRIPT* create_white_background(int32_t x, int32_t y, int32_t width, int32_t height) {
    return make_background("WHITE_BACKGROUND", x, y, width, height);
}
WM_SCRIPT* create_black_background(int32_t x, int32_t y, int32_t width, int32_t height) {
    return make_background("BLACK_BACKGROUND", x, y, width, height);
}
WM_SCRIPT* create_grey_background(int32_t x, int32_t y, int32_t width, int32_t height) {
    return make_background("GREY_BACKGROUND", x, y, width, height);
}
WM_SCRIPT* create_light_grey_background(int32_t x, int32_t y, int32_t width, int32_t height) {
    return make_background("LIGHT_GREY_BACKGROUND", x, y, width, height);
}
WM_SCRIPT* create_yellow_background(int32_t x, int32_t y, int32_t width, int32_t height) {
    return make_background("YELLOW_BACKGROUND", x, y, width, height);
}
WM_SCRIPT* create_blue_background(int32_t width, int32_t height) {
    return make_background("BLUE_BACKGROUND", 0, 20, width, height);
}

const char* team_colour_name(int32_t index) {
    return index >= 0 && index < TEAM_COLOUR_COUNT ? team_colour_names[index] : DEFAULT_TITLE_BACKGROUND;
}

uint32_t* get_team_colour(int32_t index) {
    return page_tool_manager().get_colour(team_colour_name(index));
}

uint32_t pick_contrasting_team_colour(uint32_t first_colour) {
    for (const CONTRAST_ROW& row : contrast_rows)
        for (int8_t first : row.first) {
            if (first == END) break;
            if (colour_value(first) != first_colour) continue;
            int32_t count = 0;
            while (count < 11 && row.seconds[count] != END)
                ++count;
            return colour_value(row.seconds[random_1_to_n(count) - 1]);
        }
    return colour_value(BLACK);
}
