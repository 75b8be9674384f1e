// zbtool skin-sample OUT.png: draws a screen's worth of the skin's pieces (buttons in each state,
// a dialog, tabs, a table, check boxes, a progress bar, text styles, team colours and the
// program's pictures) so the skin can be judged by eye.
#include <cstdio>
#include <cstring>

#include "image.h"
#include "image_cache_frame.h"
#include "skin_records.h"
#include "style_catalogue.h"
#include "zbtool.h"

namespace {

WM_PAGE_TOOL_MANAGER& skin() {
    return page_tool_manager();
}

WM_STYLE_SET& style(const char* name) {
    return skin().get_style_set(name, nullptr, nullptr);
}

// Text of a style set inside a box, placed by its flags.
void text_in(IMAGE& canvas, const WM_STYLE_SET& s, int32_t x, int32_t y, int32_t w, int32_t h,
             const char* text, uint32_t colour = NO_COLOUR) {
    int32_t options = s.text_draw_flags();
    int32_t left = x + (s.cell_left_gap > 0 ? s.cell_left_gap : 0);
    int32_t right = x + w - 1 - (s.cell_right_gap > 0 ? s.cell_right_gap : 0);
    canvas.draw_text(left, y, right, y + h - 1, colour != NO_COLOUR ? colour : s.fg_colour, NO_COLOUR,
                     NO_COLOUR, s.font_id, s.font_x_sz, s.font_y_sz, text, options);
}

void frame(IMAGE& canvas, const WM_STYLE_SET& s, int32_t slot, int32_t x, int32_t y, int32_t w, int32_t h) {
    WM_FRAME_IMAGE* image = s.state_image(slot);
    if (!image) image = s.state_image(SS_IMAGE_UP);
    if (!image) image = s.state_image(SS_IMAGE_NONE);
    if (image) {
        image->draw(canvas, x, y, w, h);
    } else if (s.bg_colour != NO_COLOUR && (s.bg_colour >> 24) != 0) {
        canvas.fill_rect(x, y, x + w - 1, y + h - 1, s.bg_colour, true);
    }
}

void button(IMAGE& canvas, const char* style_name, int32_t slot, int32_t x, int32_t y, int32_t w, int32_t h,
            const char* caption) {
    WM_STYLE_SET& s = style(style_name);
    frame(canvas, s, slot, x, y, w, h);
    uint32_t colour = s.fg_colour;
    if (slot == SS_IMAGE_DISABLED && s.disabled_text_colour != NO_COLOUR) colour = s.disabled_text_colour;
    if (slot >= SS_IMAGE_ACTIVE_UP && slot <= SS_IMAGE_ACTIVE_OVER && s.active_text_colour != NO_COLOUR)
        colour = s.active_text_colour;
    if (slot == SS_IMAGE_OVER && s.mouse_over_text_colour != NO_COLOUR) colour = s.mouse_over_text_colour;
    WM_STYLE_SET centred;
    centred.copy_from(s);
    centred.flags &= ~(SSF_LEFT_JUSTIFY_TEXT | SSF_RIGHT_JUSTIFY_TEXT);
    text_in(canvas, centred, x, y, w, h, caption, colour);
}

void label(IMAGE& canvas, int32_t x, int32_t y, const char* text) {
    WM_STYLE_SET& s = style("GRID_LABEL");
    canvas.draw_text(x, y, s.fg_colour, NO_COLOUR, NO_COLOUR, s.font_id, 11, 11, text);
}

void picture(IMAGE& canvas, const char* name, int32_t x, int32_t y) {
    IMAGE& image = skin().get_image(name, nullptr);
    if (!image.is_empty()) canvas.blit(image, x, y);
}

int run_skin_sample(int argc, char** argv) {
    ZBTOOL_ARGUMENTS arguments;
    if (!zbtool_parse(argc, argv, {{"--skin", true}}, 1, 1, arguments)) return 2;
    const char* out_path = arguments.words[0];
    const char* name = arguments.value("--skin");
    if (!name) name = "zant default";
    IMAGE canvas(1280, 800);
    skin_screen_image = &canvas;
    if (!skin().load_skin(name, 0, false, nullptr, nullptr)) {
        std::fprintf(stderr, "skin-sample: cannot load the skin \"%s\"\n", name);
        return 2;
    }
    load_zant_style_sets();
    canvas.clear(0xFF101C30u);
    picture(canvas, "BACKGROUND_IMAGE", 0, 0);

    // Top bar: menu buttons and the title.
    canvas.fill_rect(0, 0, 1279, 51, 0xE00B1424u, true);
    canvas.fill_rect(0, 52, 1279, 52, 0xFF33486Bu);
    const char* menus[] = {"Zanthe", "File", "Manager", "League", "Team", "Play"};
    for (int32_t i = 0; i < 6; ++i)
        button(canvas, "TOP_MENU_FILE",
               i == 2   ? SS_IMAGE_OVER
               : i == 3 ? SS_IMAGE_ACTIVE_UP
                        : SS_IMAGE_UP,
               12 + i * 92, 10, 86, 32, menus[i]);
    {
        IMAGE logo = skin().get_image("LOGO", nullptr);
        if (!logo.is_empty() && logo.resize(128, 50)) canvas.blit(logo, 1280 - 140, 1);
    }

    // A dialog with a title, buttons in every state, check boxes and a progress bar.
    int32_t dx = 32, dy = 72, dw = 520, dh = 380;
    frame(canvas, style("DIALOG_BACKGROUND"), SS_IMAGE_UP, dx, dy, dw, dh);
    frame(canvas, style("DIALOG_TITLE"), SS_IMAGE_UP, dx, dy, dw, 34);
    text_in(canvas, style("DIALOG_TITLE"), dx, dy, dw, 34, "Contract Offer");
    struct {
        int32_t slot;
        const char* text;
    } states[] = {{SS_IMAGE_UP, "Normal"},        {SS_IMAGE_OVER, "Hover"},
                  {SS_IMAGE_DOWN, "Pressed"},     {SS_IMAGE_DISABLED, "Disabled"},
                  {SS_IMAGE_ACTIVE_UP, "Active"}, {SS_IMAGE_ACTIVE_OVER, "Active hover"}};
    for (int32_t i = 0; i < 6; ++i) {
        int32_t bx = dx + 20 + (i % 3) * 162, by = dy + 56 + (i / 3) * 46;
        button(canvas, "DIALOG_BUTTON_NORMAL", states[i].slot, bx, by, 150, 34, states[i].text);
    }
    label(canvas, dx + 20, dy + 154, "Options");
    const char* checks[] = {"Include minor leagues", "Notify me of injuries", "Auto-sign draft picks"};
    for (int32_t i = 0; i < 3; ++i) {
        WM_STYLE_SET& s = style("DIALOG_CHECK_BOX");
        WM_FRAME_IMAGE* box = s.state_image(i == 1   ? SS_IMAGE_ACTIVE_UP
                                            : i == 2 ? SS_IMAGE_OVER
                                                     : SS_IMAGE_UP);
        int32_t cy = dy + 174 + i * 28;
        if (box) box->draw(canvas, dx + 20, cy, 18, 18);
        canvas.draw_text(dx + 48, cy + 1, s.fg_colour, NO_COLOUR, NO_COLOUR, s.font_id, 13, 13, checks[i]);
    }
    label(canvas, dx + 20, dy + 268, "Negotiation progress");
    {
        WM_STYLE_SET& s = style("DIALOG_PROGRESS_BAR");
        WM_FRAME_IMAGE* empty = s.state_image(SS_IMAGE_EMPTY);
        WM_FRAME_IMAGE* bar = s.state_image(SS_IMAGE_BAR);
        if (empty) empty->draw(canvas, dx + 20, dy + 288, 480, 16);
        if (bar) bar->draw(canvas, dx + 20, dy + 288, 310, 16);
    }
    button(canvas, "DIALOG_BUTTON", SS_IMAGE_UP, dx + dw - 150 - 20, dy + dh - 54, 150, 36, "Sign Player");
    button(canvas, "PANEL_BUTTON_RED", SS_IMAGE_UP, dx + dw - 310 - 20, dy + dh - 54, 150, 36, "Release");

    // A panel with tabs and a table of players.
    int32_t px = 580, py = 72, pw = 668, ph = 460;
    const char* tabs[] = {"Roster", "Depth Chart", "Stats", "Finances"};
    for (int32_t i = 0; i < 4; ++i) {
        const char* tab_style = i == 0 ? "PANEL_FRAME_TAB_FIRST_SELECTED" : "PANEL_FRAME_TAB_MID";
        button(canvas, tab_style, i == 2 ? SS_IMAGE_OVER : SS_IMAGE_UP, px + 12 + i * 128, py, 124, 32,
               tabs[i]);
    }
    frame(canvas, style("PANEL_FRAME_BACKGROUND"), SS_IMAGE_UP, px, py + 32, pw, ph - 32);
    int32_t tx = px + 12, ty = py + 46, tw = pw - 24;
    const char* headers[] = {"#", "Player", "Pos", "Age", "AVG", "HR", "OPS", "Rating"};
    const int32_t widths[] = {40, 210, 60, 60, 70, 60, 70, 74};
    frame(canvas, style("GRID_TITLE"), SS_IMAGE_UP, tx, ty, tw, 28);
    for (int32_t c = 0, cx = tx; c < 8; cx += widths[c], ++c)
        text_in(canvas, style(c == 1 ? "GRID_TITLE_LEFT" : "GRID_TITLE_RIGHT"), cx, ty, widths[c], 28,
                headers[c]);
    const char* rows[][8] = {
        {"7", "Marco Delgado", "SS", "27", ".301", "18", ".862", "VERY_HIGH_VALUE"},
        {"22", "Tyler Brennan", "CF", "24", ".284", "24", ".845", "HIGH_VALUE"},
        {"14", "Hideo Sakamoto", "1B", "31", ".276", "29", ".871", "HIGH_VALUE"},
        {"3", "Luis Ortega", "2B", "29", ".262", "9", ".721", "MEDIUM_VALUE"},
        {"31", "Cole Whitaker", "C", "33", ".238", "12", ".688", "MEDIUM_VALUE"},
        {"18", "Andre Simmons", "LF", "22", ".251", "7", ".676", "LOW_VALUE"},
        {"45", "Jake Kowalski", "RF", "35", ".219", "5", ".602", "VERY_LOW_VALUE"},
        {"9", "Rafael Campos", "3B", "26", ".289", "21", ".833", "HIGH_VALUE"},
        {"52", "Evan Whitfield", "DH", "30", ".270", "26", ".840", "HIGH_VALUE"},
        {"11", "Sam Okafor", "UT", "25", ".244", "4", ".651", "LOW_VALUE"},
    };
    WM_STYLE_SET& grid = style("GRID_DEFAULT");
    for (int32_t r = 0; r < 10; ++r) {
        int32_t ry = ty + 30 + r * 30;
        uint32_t fill = r == 2  ? style("TABLE_CELL_HIGHLIGHTED").bg_colour
                        : r % 2 ? grid.fading_colour
                                : grid.bg_colour;
        canvas.fill_rect(tx, ry, tx + tw - 1, ry + 29, fill);
        canvas.fill_rect(tx, ry + 29, tx + tw - 1, ry + 29, grid.underline_colour, true);
        static const char* const grades[] = {"VERY_HIGH_VALUE", "HIGH_VALUE", "MEDIUM_VALUE", "LOW_VALUE",
                                             "VERY_LOW_VALUE"};
        const char* ratings[] = {"92", "78", "61", "44", "29"};
        int32_t grade = 0;
        while (grade < 4 && std::strcmp(grades[grade], rows[r][7]) != 0)
            ++grade;
        for (int32_t c = 0, cx = tx; c < 8; cx += widths[c], ++c) {
            char key[64];
            const char* cell = rows[r][c];
            if (c == 7) {
                std::snprintf(key, sizeof key, "GRID_ENTRY_%s", rows[r][7]);
                cell = ratings[grade];
            } else if (c == 1) {
                std::snprintf(key, sizeof key, "GRID_ENTRY_BUTTON");
            } else {
                std::snprintf(key, sizeof key, c == 0 ? "GRID_ENTRY_LEFT_LIGHT" : "GRID_ENTRY_RIGHT");
            }
            WM_STYLE_SET& s = style(key);
            WM_STYLE_SET placed;
            placed.copy_from(s);
            placed.flags = (placed.flags & ~(SSF_LEFT_JUSTIFY_TEXT | SSF_RIGHT_JUSTIFY_TEXT)) |
                           (c == 1 ? SSF_LEFT_JUSTIFY_TEXT : SSF_RIGHT_JUSTIFY_TEXT);
            text_in(canvas, placed, cx, ry, widths[c], 30, cell);
        }
    }
    button(canvas, "PANEL_ACTION_BUTTON", SS_IMAGE_UP, px + pw - 170, py + ph - 50, 156, 36, "Make Trade");
    button(canvas, "PANEL_BUTTON", SS_IMAGE_UP, px + pw - 334, py + ph - 50, 156, 36, "Scout Report");

    // Text styles.
    int32_t sy = 480;
    frame(canvas, style("WIDGET_BACKGROUND"), SS_IMAGE_UP, 32, sy, 520, 290);
    const char* text_styles[] = {"VERDANA_WHITE_BIG_BOLD",  "VERDANA_WHITE",    "VERDANA_BLUE_BOLD",
                                 "VERDANA_YELLOW_BIG_BOLD", "VERDANA_RED_BOLD", "LIVE_SCRIPT_SCORE_BOLD",
                                 "LEAGUE_SCHEDULE_TEXT"};
    const char* samples[] = {
        "Opening Day at Harbor Park",        "Bottom of the 7th, two outs, runner on second.",
        "Delgado doubles to left-center!",   "SEA 5 - 3 POR",
        "Injury: Whitaker (day-to-day)",     "Final: 6 - 4",
        "Next: vs. Portland, Friday 7:05 PM"};
    for (int32_t i = 0; i < 7; ++i) {
        WM_STYLE_SET& s = style(text_styles[i]);
        canvas.draw_text(52, sy + 20 + i * 36, s.fg_colour, NO_COLOUR, NO_COLOUR, s.font_id, s.font_x_sz,
                         s.font_y_sz, samples[i], s.text_draw_flags());
    }

    // Team colours and the program's pictures.
    int32_t cx = 580, cy = 552;
    frame(canvas, style("WIDGET_BACKGROUND"), SS_IMAGE_UP, cx, cy, 668, 218);
    label(canvas, cx + 16, cy + 12, "Team colours");
    const char* colours[] = {"TEAM_COLOR_BLUE_1",   "TEAM_COLOR_RED_1",    "TEAM_COLOR_GREEN_2",
                             "TEAM_COLOR_ORANGE_1", "TEAM_COLOR_PURPLE_1", "TEAM_COLOR_GOLD_1",
                             "TEAM_COLOR_CYAN_1",   "TEAM_COLOR_YELLOW_1", "TEAM_COLOR_BLACK",
                             "TEAM_COLOR_SILVER_1"};
    for (int32_t i = 0; i < 10; ++i) {
        uint32_t colour = *skin().get_colour(colours[i]);
        canvas.fill_rect(cx + 16 + i * 42, cy + 32, cx + 16 + i * 42 + 34, cy + 52, colour);
    }
    label(canvas, cx + 16, cy + 66, "Game day");
    picture(canvas, "DIAMOND", cx + 16, cy + 84);
    const char* pictures[] = {"WEATHER_SUNNY", "WEATHER_PARTLY_CLOUDY", "WEATHER_CLOUDY", "WEATHER_RAIN",
                              "WEATHER_SNOW"};
    for (int32_t i = 0; i < 5; ++i)
        picture(canvas, pictures[i], cx + 150 + i * 56, cy + 90);
    const char* balls[] = {"BALL_BLACK", "BALL_BLUE", "BALL_GREEN", "BALL_ORANGE", "BALL_RED"};
    for (int32_t i = 0; i < 5; ++i)
        picture(canvas, balls[i], cx + 166 + i * 56, cy + 160);
    picture(canvas, "BASEBALL", cx + 450, cy + 84);
    picture(canvas, "A_GOLD", cx + 530, cy + 84);
    picture(canvas, "A_SILVER", cx + 590, cy + 84);
    picture(canvas, "A_BRONZE", cx + 560, cy + 140);

    if (!canvas.save_file(out_path)) {
        std::fprintf(stderr, "skin-sample: cannot write %s\n", out_path);
        return 1;
    }
    return 0;
}

const bool registered = zbtool_register(
    {"skin-sample", "OUT.png [--skin NAME]: draw the skin's pieces onto one picture", run_skin_sample});

} // namespace
