// The colour picker: RGB and HSL both ways through its fields, its basic colours, the
// transparency preview, the field and level bar, the pick picture, and a scripted run.
#include <gtest/gtest.h>

#include <string>

#include "scripted_screen.h"
#include "select_colour.h"

namespace {

class ColourPicker : public SCRIPTED_SCREEN {
protected:
    int32_t screen_width() const override { return 800; }
    int32_t screen_height() const override { return 480; }
    SELECT_COLOUR* open(int32_t* reports = nullptr) {
        auto* dialog = new SELECT_COLOUR(30, 0, 31, 0, 32, 0, nullptr);
        if (reports) dialog->set_callback(count_report, 0, reports);
        content().add_global_object(dialog);
        frame(2);
        return dialog;
    }
    static int32_t count_report(WM_SCREEN_OBJECT*, int32_t, void* data) {
        ++*static_cast<int32_t*>(data);
        return 0;
    }
    static void type_value(SELECT_COLOUR* dialog, WM_TEXT_EDIT* field, int32_t value, const char* text) {
        field->set_text(text);
        SELECT_COLOUR::handle_callback(field, value, dialog);
    }
    static std::string shown(const WM_TEXT_EDIT* field) { return field->text.c_str(); }
};

// Values typed into the fields and what the other fields then show. HSL is typed level first,
// then saturation, then hue (each typed value keeps the others as the current colour gives
// them), from black. Both conversions truncate, so a typed value may come back one lower.
TEST_F(ColourPicker, converts_rgb_and_hsl_both_ways) {
    SELECT_COLOUR* dialog = open();
    struct CASE {
        bool hsl_typed;
        int32_t in[3];  // red, green, blue or hue, saturation, level
        int32_t rgb[3]; // the colour
        int32_t hsl[3]; // the hue, saturation and level fields (0 to 255)
    };
    const CASE cases[] = {
        {false, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},               // black
        {false, {255, 255, 255}, {255, 255, 255}, {0, 0, 255}}, // white
        {false, {128, 128, 128}, {128, 128, 128}, {0, 0, 128}}, // grey: hue stays 0, exact level
        {false, {127, 127, 127}, {127, 127, 127}, {0, 0, 127}},
        {false, {255, 0, 0}, {255, 0, 0}, {0, 255, 127}}, // pure hues: level 127.5 truncated
        {false, {0, 128, 0}, {0, 128, 0}, {85, 255, 64}},
        {false, {0, 0, 255}, {0, 0, 255}, {170, 255, 127}},
        {false, {255, 0, 255}, {255, 0, 255}, {212, 255, 127}},
        {false, {255, 128, 0}, {255, 128, 0}, {21, 255, 127}}, // hue 21.3 truncated
        {false, {255, 0, 1}, {255, 0, 1}, {254, 255, 127}},    // just short of the full circle
        {false, {200, 100, 50}, {200, 100, 50}, {14, 153, 125}},
        {true, {0, 255, 127}, {254, 0, 0}, {0, 255, 127}},
        {true, {255, 255, 128}, {255, 1, 1}, {0, 255, 128}}, // hue 360 is hue 0
        {true, {0, 255, 128}, {255, 1, 1}, {0, 255, 128}},
        {true, {254, 255, 127}, {254, 0, 5}, {254, 255, 127}},
        {true, {100, 0, 200}, {200, 200, 200}, {0, 0, 200}}, // grey: the typed hue is lost
        {true, {85, 255, 64}, {0, 128, 0}, {85, 255, 64}},
        {true, {21, 255, 127}, {254, 125, 0}, {20, 255, 127}}, // comes back one lower
        {true, {170, 128, 191}, {158, 158, 223}, {170, 128, 190}},
    };
    for (const CASE& c : cases) {
        dialog->set_colour(0xFF000000);
        WM_TEXT_EDIT* rgb_fields[] = {dialog->red_field, dialog->green_field, dialog->blue_field};
        WM_TEXT_EDIT* hsl_fields[] = {dialog->hue_field, dialog->saturation_field, dialog->level_field};
        const int32_t rgb_values[] = {SELECT_COLOUR_RED, SELECT_COLOUR_GREEN, SELECT_COLOUR_BLUE};
        const int32_t hsl_values[] = {SELECT_COLOUR_HUE, SELECT_COLOUR_SATURATION, SELECT_COLOUR_LEVEL};
        for (int32_t i = 0; i < 3; ++i) {
            int32_t k = c.hsl_typed ? 2 - i : i;
            std::string text = std::to_string(c.in[k]);
            if (c.hsl_typed)
                type_value(dialog, hsl_fields[k], hsl_values[k], text.c_str());
            else
                type_value(dialog, rgb_fields[k], rgb_values[k], text.c_str());
        }
        std::string label = std::string(c.hsl_typed ? "hsl " : "rgb ") + std::to_string(c.in[0]) + "," +
                            std::to_string(c.in[1]) + "," + std::to_string(c.in[2]);
        uint32_t want = 0xFF000000u | uint32_t(c.rgb[0]) << 16 | uint32_t(c.rgb[1]) << 8 | uint32_t(c.rgb[2]);
        EXPECT_EQ(dialog->get_colour(), want) << label;
        for (int32_t i = 0; i < 3; ++i) {
            EXPECT_EQ(shown(rgb_fields[i]), std::to_string(c.rgb[i])) << label;
            EXPECT_EQ(shown(hsl_fields[i]), std::to_string(c.hsl[i])) << label;
        }
    }
}

TEST_F(ColourPicker, typed_bytes_are_clamped_and_an_empty_field_reads_zero) {
    int32_t reports = 0;
    SELECT_COLOUR* dialog = open(&reports);
    const struct {
        const char* typed;
        uint8_t red;
        const char* shown;
    } cases[] = {{"300", 255, "255"}, {"-5", 0, "0"}, {"", 0, "0"}, {"77", 77, "77"}, {"x", 0, "0"}};
    for (const auto& c : cases) {
        type_value(dialog, dialog->red_field, SELECT_COLOUR_RED, c.typed);
        EXPECT_EQ(dialog->red, c.red) << c.typed;
        EXPECT_EQ(shown(dialog->red_field), c.shown) << c.typed;
        EXPECT_EQ(dialog->read_red(), c.red) << c.typed;
    }
    EXPECT_EQ(reports, 5); // the owner hears of every change
}

TEST_F(ColourPicker, basic_colours_and_a_see_through_colour) {
    SELECT_COLOUR* dialog = open();
    EXPECT_EQ(dialog->dialog_id, 1012);
    EXPECT_EQ(dialog->width, 642);
    EXPECT_EQ(dialog->height, 400);
    EXPECT_EQ(dialog->get_title(), std::string("SELECT COLOR"));
    dialog->set_colour(0x40123456);
    click(dialog->basic_buttons[4]); // green
    EXPECT_EQ(dialog->get_colour(), 0xFF008000u);
    const char* fields[] = {"0", "128", "0", "85", "255", "64"};
    WM_TEXT_EDIT* edits[] = {dialog->red_field, dialog->green_field,      dialog->blue_field,
                             dialog->hue_field, dialog->saturation_field, dialog->level_field};
    for (int32_t i = 0; i < 6; ++i)
        EXPECT_EQ(shown(edits[i]), fields[i]) << i;

    // Half see-through red: the preview shows the grey lines through it, and edits keep alpha.
    dialog->set_colour(0x80FF0000);
    IMAGE& preview = dialog->preview->image;
    uint32_t on_line = 0, off_line = 0;
    ASSERT_TRUE(preview.get_pixel(preview.width / 2, 7, on_line));
    ASSERT_TRUE(preview.get_pixel(7, 7, off_line));
    EXPECT_EQ(on_line, blend_pixel_alpha(0xFFACACAC, 0x80FF0000, 0x80));
    EXPECT_EQ(off_line, blend_pixel_alpha(0xFFFFFFFF, 0x80FF0000, 0x80));
    type_value(dialog, dialog->green_field, SELECT_COLOUR_GREEN, "255");
    EXPECT_EQ(dialog->get_colour(), 0x80FFFF00u);
    dialog->set_colour(0xFF00FF00);
    ASSERT_TRUE(preview.get_pixel(preview.width / 2, 7, on_line));
    EXPECT_EQ(on_line, 0xFF00FF00u); // opaque: no lines
}

TEST_F(ColourPicker, field_level_bar_and_picture_act_once_per_spot) {
    int32_t reports = 0;
    SELECT_COLOUR* dialog = open(&reports);
    dialog->set_colour(0xFF808080);
    reports = 0;
    WM_IMAGE* field = dialog->field;
    // Right of the middle, three quarters down: hue 0.5ish, saturation 0.75ish, level kept.
    std::string at = "move " + std::to_string(field->x + field->width / 2) + " " +
                     std::to_string(field->y + field->height * 3 / 4);
    run({at.c_str(), "down left", "up left"});
    uint32_t first = dialog->get_colour();
    EXPECT_NE(first, 0xFF808080u);
    EXPECT_NEAR(dialog->hue, 0.5, 0.02);
    EXPECT_NEAR(dialog->saturation, 0.75, 0.03);
    EXPECT_NEAR(dialog->level, 128 / 255.0, 0.01);
    EXPECT_EQ(reports, 1);
    run({"down left", "up left"});
    EXPECT_EQ(reports, 1); // the same spot again changes nothing
    EXPECT_EQ(dialog->get_colour(), first);

    // The level bar keeps hue and saturation.
    WM_IMAGE* bar = dialog->level_bar;
    at = "move " + std::to_string(bar->x + bar->width / 2) + " " + std::to_string(bar->y + bar->height / 4);
    run({at.c_str(), "down left", "up left"});
    EXPECT_NEAR(dialog->level, 0.25, 0.03);
    EXPECT_NEAR(dialog->hue, 0.5, 0.02);
    EXPECT_EQ(reports, 2);

    // A pixel of the pick picture becomes the colour.
    IMAGE logo(40, 30);
    logo.clear(0xFF2050A0, true);
    logo.fill_rect(20, 0, 39, 29, 0xFFE0C020);
    dialog->set_pick_image(&logo);
    EXPECT_EQ(dialog->pick_picture->width, 40);
    WM_IMAGE* pick = dialog->pick_picture;
    at = "move " + std::to_string(pick->x + 30) + " " + std::to_string(pick->y + 10);
    run({at.c_str(), "down left", "up left"});
    EXPECT_EQ(dialog->get_colour() & 0xFFFFFF, 0xE0C020u);
}

// The scripted check: the picker with a team logo to pick from, a basic colour clicked, a drag
// through the colour field and a hue typed into its field.
TEST_F(ColourPicker, scripted_picking_and_typing) {
    int32_t reports = 0;
    SELECT_COLOUR* dialog = open(&reports);
    IMAGE logo(220, 220);
    logo.clear(0x00000000, true);
    logo.fill_circle(110, 110, 100, 0xFF0C2C56, true);
    logo.fill_circle(110, 110, 70, 0xFFBA0C2F, true);
    logo.fill_rect(70, 100, 150, 120, 0xFFF4F4F2);
    dialog->set_pick_image(&logo);
    dialog->set_colour(0x80C4A25B);
    run({"snap colour_1_open.png"});

    click(dialog->basic_buttons[13]); // blue
    WM_IMAGE* field = dialog->field;
    auto at = [](int32_t x, int32_t y) { return "move " + std::to_string(x) + " " + std::to_string(y); };
    run_line(at(field->x + 20, field->y + 20));
    run({"down left"});
    for (int32_t step = 1; step <= 5; ++step)
        run_line(at(field->x + 20 + step * 20, field->y + 20 + step * 20));
    run({"up left"});
    EXPECT_GE(reports, 6);
    EXPECT_NEAR(dialog->hue, 0.8, 0.03);
    run({"snap colour_2_dragged.png"});

    click(dialog->hue_field);
    run({"key CTRL+A", "text 40", "key ENTER"});
    EXPECT_NEAR(dialog->hue, 40 / 255.0, 0.01);
    EXPECT_TRUE(dialog->visible); // Enter in a value field does not press OK
    EXPECT_EQ(dialog->get_colour() >> 24, 0xFFu);
    WM_IMAGE* pick = dialog->pick_picture;
    run_line(at(pick->x + 110, pick->y + 60)); // inside the red ring
    run({"down left", "up left"});
    EXPECT_EQ(dialog->get_colour(), 0xFFBA0C2Fu);
    run({"snap colour_3_picked.png"});
}

} // namespace
