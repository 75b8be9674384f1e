// Team colours of the default skin and the second colour drawn against a first, with the
// program's random sequence seeded so each draw is known.
#include <set>

#include "background_panels.h"
#include "platform_window.h"
#include "random.h"
#include "skin_records.h"
#include "ui_fixture.h"
#include "ui_looks.h"

namespace {

uint32_t named(const char* name) {
    return *page_tool_manager().get_colour(name);
}

// The seed whose first draw is the largest value the generator gives.
uint32_t seed_giving_maximum() {
    for (uint32_t seed = 0;; ++seed) {
        qelm_srand(seed);
        if (qelm_rand() == QELM_RAND_MAX) return seed;
    }
}

using TeamColours = UiScreen;

} // namespace

TEST_F(TeamColours, indexes_map_to_the_skin_and_stray_ones_to_the_title_background) {
    const uint32_t fallback = named("DEFAULT_TITLE_BACKGROUND_COLOUR");
    ASSERT_NE(fallback, 0u);
    for (int32_t index : {9, 20, -1, 1000})
        EXPECT_EQ(*get_team_colour(index), fallback) << index;
    EXPECT_EQ(*get_team_colour(0), named("TEAM_COLOR_BLACK"));
    EXPECT_EQ(*get_team_colour(10), named("TEAM_COLOR_PURPLE_1"));
    EXPECT_EQ(*get_team_colour(19), named("TEAM_COLOR_SILVER_1"));
    std::set<uint32_t> distinct;
    for (int32_t i = 0; i < TEAM_COLOUR_COUNT; ++i)
        distinct.insert(*get_team_colour(i));
    EXPECT_EQ(distinct.size(), size_t(TEAM_COLOUR_COUNT)); // the default skin gives each its own
}

TEST_F(TeamColours, a_second_colour_stands_out_against_the_first) {
    const uint32_t white = named("TEAM_COLOR_WHITE");
    std::set<uint32_t> against_white;
    qelm_srand(7);
    for (int32_t i = 0; i < 400; ++i)
        against_white.insert(pick_contrasting_team_colour(white));
    EXPECT_EQ(against_white.count(white), 0u);
    EXPECT_EQ(against_white.size(), 10u);

    // The title background's row is the greens': white twice, gold, silver and two yellows.
    std::set<uint32_t> against_default;
    for (int32_t i = 0; i < 400; ++i)
        against_default.insert(pick_contrasting_team_colour(named("DEFAULT_TITLE_BACKGROUND_COLOUR")));
    EXPECT_EQ(against_default,
              (std::set<uint32_t>{white, named("TEAM_COLOR_GOLD_1"), named("TEAM_COLOR_SILVER_1"),
                                  named("TEAM_COLOR_YELLOW_1"), named("TEAM_COLOR_YELLOW_2")}));
}

TEST_F(TeamColours, no_draw_for_a_stranger_and_the_largest_draw_takes_the_last_column) {
    qelm_srand(99);
    int32_t expected_next = qelm_rand();
    qelm_srand(99);
    EXPECT_EQ(pick_contrasting_team_colour(0xFF123456), named("TEAM_COLOR_BLACK"));
    EXPECT_EQ(qelm_rand(), expected_next);

    qelm_srand(seed_giving_maximum());
    // Orange's row has five columns; the largest draw is the fifth, silver.
    EXPECT_EQ(pick_contrasting_team_colour(named("TEAM_COLOR_ORANGE_1")), named("TEAM_COLOR_SILVER_1"));
}

TEST_F(TeamColours, background_panels_take_their_style_and_place) {
    struct CASE {
        const char* style;
        WM_SCRIPT* panel;
    };
    const CASE cases[] = {
        {"WHITE_BACKGROUND", create_white_background(10, 30, 200, 100)},
        {"BLACK_BACKGROUND", create_black_background(10, 30, 200, 100)},
        {"GREY_BACKGROUND", create_grey_background(10, 30, 200, 100)},
        {"LIGHT_GREY_BACKGROUND", create_light_grey_background(10, 30, 200, 100)},
        {"YELLOW_BACKGROUND", create_yellow_background(10, 30, 200, 100)},
    };
    for (const CASE& c : cases) {
        ASSERT_NE(c.panel, nullptr) << c.style;
        EXPECT_EQ(c.panel->style, skin_style(c.style)) << c.style;
        EXPECT_EQ(c.panel->x, 10);
        EXPECT_EQ(c.panel->y, 30);
        EXPECT_EQ(c.panel->width, 200);
        EXPECT_EQ(c.panel->height, 100);
        EXPECT_TRUE(c.panel->text.empty());
        delete c.panel;
    }
    WM_SCRIPT* blue = create_blue_background(300, 200);
    ASSERT_NE(blue, nullptr);
    EXPECT_EQ(blue->x, 0);
    EXPECT_EQ(blue->y, 20);
    EXPECT_EQ(blue->width, 300);
    EXPECT_EQ(blue->height, 200);
    delete blue;
}

TEST_F(TeamColours, team_cards_on_background_panels_are_drawn_in_both_colours) {
    WM_SCRIPT* page = create_blue_background(1024, 748);
    ASSERT_NE(page, nullptr);
    content().add_object(page, false);
    WM_SCRIPT* sheet = create_grey_background(24, 44, 976, 680);
    content().add_object(sheet, false);
    auto* heading =
        new_styled_label(44, 56, 900, -1, skin_style("VERDANA_WHITE_BIG"), "TEAM COLOURS", SCRIPT_LEFT);
    content().add_object(heading, false);
    const char* cities[TEAM_COLOUR_COUNT] = {
        "Harbor City", "Lakeside",  "Riverton",  "Bay Port",  "Summit",      "Northfield", "Eastbrook",
        "Fairview",    "Greenvale", "Default",   "Kingsport", "Redhill",     "Fort Drake", "Maple Falls",
        "Brookside",   "Sunset",    "Goldfield", "Amberly",   "Crown Point", "Silverton"};
    qelm_srand(2024);
    for (int32_t i = 0; i < TEAM_COLOUR_COUNT; ++i) {
        int32_t cx = 44 + (i % 4) * 240;
        int32_t cy = 96 + (i / 4) * 124;
        uint32_t first = *get_team_colour(i);
        uint32_t second = pick_contrasting_team_colour(first);
        WM_SCRIPT* card = create_black_background(cx, cy, 224, 108);
        content().add_object(card, false);
        auto* band =
            new_styled_label(cx + 8, cy + 8, cx + 215, cy + 63, skin_style("VERDANA_WHITE_BIG"), cities[i]);
        band->look.background = first;
        band->look.text_colour = second;
        content().add_object(band, false);
        auto* stripe = new_styled_label(cx + 8, cy + 64, cx + 215, cy + 69, skin_style("BLANK"), nullptr);
        stripe->look.background = second;
        content().add_object(stripe, false);
        auto* name = new_styled_label(cx + 8, cy + 76, cx + 215, cy + 99, skin_style("DIALOG_LABEL"),
                                      team_colour_name(i), SCRIPT_LEFT);
        content().add_object(name, false);
        EXPECT_NE(second, first) << team_colour_name(i);
    }
    EXPECT_TRUE(snap("team_colours.png"));
    int32_t count = 0;
    for (int32_t y = 110; y < 150; ++y)
        if (screen_image.row(y)[60] == *get_team_colour(0)) ++count;
    EXPECT_GT(count, 20); // the first card's band is in the first team colour
}
