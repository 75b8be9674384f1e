// Scripted runs of the skinned widgets through the same script player as headless runs: a
// dialog over a long table scrolled with the wheel and by dragging its scroll bar, and the
// focus moved with Tab, Shift+Tab and Ctrl+Tab. With ZB_WIDGET_SNAPS set to a folder, each
// stage is written there as PNG to be looked at.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "headless_script.h"
#include "input_state.h"
#include "key_codes.h"
#include "platform_window.h"
#include "scripted_screen.h"
#include "skin_records.h"
#include "style_catalogue.h"
#include "test_support.h"
#include "wm_check_box.h"
#include "wm_dialog.h"
#include "wm_grid.h"
#include "wm_list_box.h"
#include "wm_page_manager.h"
#include "wm_progress_bar.h"
#include "wm_scroll_bar.h"
#include "wm_skin_look.h"
#include "wm_text_edit.h"

namespace {

class SkinnedWidgetsScript : public ::testing::Test {
protected:
    void SetUp() override {
        reset_input_state();
        clear_typed_chars();
        use_virtual_clock(1000);
        screen_image.setup(1280, 800);
        screen_image.clear(0xFF000000, true);
        manager = std::make_unique<WM_PAGE_MANAGER>();
        wm_register_bound_style_sets();
        skinned = use_default_skin();
        IMAGE& backdrop = page_tool_manager().get_image("BACKGROUND_IMAGE", nullptr);
        IMAGE& background = manager->background_images[0];
        background.setup(1280, 800);
        background.clear(0xFF101C30, true);
        if (!backdrop.is_empty()) {
            IMAGE scaled(backdrop);
            if (scaled.resize(1280, 800, true)) background.blit(scaled, 0, 0, BLIT_COPY);
        }
        const char* env = std::getenv("ZB_WIDGET_SNAPS");
        folder = env && *env ? env : zb_test::make_temp_folder("snaps");
        player.on_snap = [this](const SCRIPT_COMMAND& snap) {
            std::string path = folder + "/" + snap.text;
            EXPECT_TRUE(screen_image.save_file(path.c_str())) << path;
        };
    }
    void TearDown() override {
        // The window manager's own dialog and tooltip looks go back to unbound, as the other
        // tests of the process expect them.
        register_wm_bound_style_sets(WM_BOUND_STYLE_SETS{});
        for (WM_STYLE_SET& set : wm_default_dialog_style_sets)
            set.reset();
        wm_tooltip_style_set.reset();
        wm_tooltip_style_bound = false;
        player.release_all();
        manager.reset();
        screen_image.setup(0, 0);
        use_real_clock();
    }
    void frame() {
        player.run_frame();
        manager->monitor();
        advance_virtual_clock(20);
    }
    // Plays the lines, one frame per input command, and lets one more frame pass.
    void run(std::initializer_list<std::string> lines) {
        std::vector<SCRIPT_COMMAND> commands;
        for (const std::string& line : lines) {
            SCRIPT_COMMAND command;
            std::string error;
            ASSERT_TRUE(parse_script_line(line.c_str(), command, error)) << line << ": " << error;
            if (command.kind != SCRIPT_NONE) commands.push_back(command);
        }
        player.load(std::move(commands));
        for (int32_t guard = 0; !player.finished() && guard < 10000; ++guard)
            frame();
        frame();
    }
    WM_STYLE_SET* bound(WM_STYLE_SET& style) { return skinned ? &style : nullptr; }

    std::unique_ptr<WM_PAGE_MANAGER> manager;
    SCRIPT_PLAYER player;
    std::string folder;
    bool skinned = false;
};

std::string at(const char* command, int32_t x, int32_t y) {
    return std::string(command) + " " + std::to_string(x) + " " + std::to_string(y);
}

const char* const first_names[] = {"Alex", "Ben", "Carlos", "Dan", "Eli", "Felix", "Gus", "Hank"};
const char* const last_names[] = {"Moreno", "Baker", "Ito", "Reyes", "Walsh", "Kim", "Novak", "Diaz", "Hart"};
const char* const positions[] = {"SP", "RP", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};

// A 500-row table of players in a dialog, as a search result would show them.
WM_GRID* fill_player_grid(DIALOG_BASE* dialog, bool skinned) {
    using namespace zant_style;
    const int16_t weights[] = {-36, 4, -48, -44, -64, -64};
    int32_t w = dialog->get_client_width();
    int32_t h = dialog->get_client_height();
    auto* grid = new WM_GRID(0, 0, w - 1, h - 1, 6, weights, 0, skinned ? &GRID_DEFAULT_FIXED_TOP : nullptr,
                             skinned ? &GRID_DEFAULT_ROW_HIGHLIGHT : nullptr);
    grid->fixed_top_row = true; // also without a skin
    dialog->add_client(grid);
    grid->set_row_height(26);
    grid->highlight_hover_row = true;
    grid->enable_scroll_bar(skinned ? &DIALOG_LIST_SCROLLBAR : nullptr);
    WM_STYLE_SET* left = skinned ? &GRID_ENTRY_LEFT : nullptr;
    WM_STYLE_SET* right = skinned ? &GRID_ENTRY_RIGHT : nullptr;
    WM_STYLE_SET* grades[] = {
        skinned ? &GRID_ENTRY_VERY_LOW_VALUE : nullptr, skinned ? &GRID_ENTRY_LOW_VALUE : nullptr,
        skinned ? &GRID_ENTRY_MEDIUM_VALUE : nullptr, skinned ? &GRID_ENTRY_HIGH_VALUE : nullptr,
        skinned ? &GRID_ENTRY_VERY_HIGH_VALUE : nullptr};
    const char* headings[] = {"#", "Player", "Pos", "Age", "AVG", "Rating"};
    for (int32_t c = 0; c < 6; ++c)
        grid->add_text_cell(c, 0, headings[c], c == 1 || c == 2 ? SCRIPT_LEFT : SCRIPT_RIGHT,
                            skinned ? (c == 1 || c == 2 ? &GRID_TITLE_SMALL_LEFT : &GRID_TITLE_SMALL_RIGHT)
                                    : nullptr);
    char text[64];
    for (int32_t row = 1; row <= 500; ++row) {
        int32_t r = row - 1;
        std::snprintf(text, sizeof text, "%d", r + 1);
        grid->add_text_cell(0, row, text, SCRIPT_RIGHT, right);
        std::snprintf(text, sizeof text, "%s %s", first_names[r % 8], last_names[(r * 7) % 9]);
        grid->add_button_cell(1, row, text, skinned ? &GRID_ENTRY_BUTTON : nullptr, nullptr, r, nullptr);
        grid->add_text_cell(2, row, positions[r % 10], SCRIPT_LEFT, left);
        std::snprintf(text, sizeof text, "%d", 19 + r % 18);
        grid->add_text_cell(3, row, text, SCRIPT_RIGHT, right);
        std::snprintf(text, sizeof text, ".%03d", 180 + (r * 37) % 160);
        grid->add_text_cell(4, row, text, SCRIPT_RIGHT, right);
        int32_t rating = 20 + (r * 53) % 61;
        std::snprintf(text, sizeof text, "%d", rating);
        grid->add_text_cell(5, row, text, SCRIPT_RIGHT, grades[std::min(4, (rating - 20) / 13)]);
    }
    return grid;
}

TEST_F(SkinnedWidgetsScript, a_dialog_over_a_long_grid_scrolls_by_wheel_and_by_dragging_the_bar) {
    const DIALOG_BUTTON buttons[] = {{"Cancel", 2, 0, ROLE_CANCEL}, {"Sign Player", 1, 0, ROLE_POSITIVE}};
    auto* dialog = new DIALOG_BASE(true, -1, -1, 720, 560, "Free Agents", buttons, 2, nullptr);
    WM_GRID* grid = fill_player_grid(dialog, skinned);
    manager->area(AREA_CONTENT).manager.add_global_object(dialog);
    ASSERT_NE(grid->scroll_bar, nullptr);
    if (skinned) {
        // The window manager's own style sets are bound as well: the dialog took the skin's.
        EXPECT_STREQ(wm_tooltip_style_set.get_name(), "HINT");
        EXPECT_TRUE(wm_tooltip_style_bound);
        EXPECT_EQ(dialog->background_style, &wm_default_dialog_style_sets[0]);
        EXPECT_STREQ(wm_default_dialog_style_sets[0].get_name(), "DIALOG_BACKGROUND");
        EXPECT_STREQ(wm_default_dialog_style_sets[1].get_name(), "DIALOG_TITLE");
        EXPECT_TRUE(dialog->background_images.any());
    }
    run({"wait 2", "snap grid_1_top.png"});
    const int32_t row_h = grid->get_row_height();
    const int32_t top = grid->scroll_position.get_int(PARAMETER_MAXIMUM);
    EXPECT_EQ(top, 501 * row_h - grid->height); // the heading and 500 players
    EXPECT_TRUE(grid->scroll_bar->visible);
    EXPECT_EQ(grid->get_scroll_position(), top); // the first row at the top
    EXPECT_TRUE(grid->get_cell(0, 1)->visible);
    EXPECT_FALSE(grid->get_cell(0, 100)->visible);

    // Three notches towards the user move three wheel steps down the table.
    int32_t mid_x = grid->x + grid->view_width() / 2;
    int32_t mid_y = grid->y + grid->height / 2;
    run({at("move", mid_x, mid_y), "wheel -3", "snap grid_2_wheel.png"});
    const int32_t wheel_step = grid->scroll_bar->wheel_step;
    EXPECT_EQ(wheel_step, 3 * (row_h / 2));
    EXPECT_EQ(grid->scroll_offset(), 3 * wheel_step);
    EXPECT_EQ(grid->first_visible_row, 3 * wheel_step / row_h);
    EXPECT_FALSE(grid->get_cell(0, 1)->visible);
    // The heading stays where it was.
    ASSERT_TRUE(grid->get_cell(0, 0)->visible);
    EXPECT_EQ(grid->get_cell(0, 0)->y, grid->y + grid->cell_pad_y);
    int32_t hovered = (mid_y - grid->y + grid->scroll_offset()) / row_h;
    EXPECT_EQ(grid->hover_row, hovered);

    // Drag the slider to the bottom end of its track: the last rows come into view.
    WM_SCROLLBAR* bar = grid->scroll_bar;
    int32_t slider_y = bar->slider_start(grid->get_scroll_position()) + bar->slider_length / 2;
    int32_t bar_x = bar->x + bar->width / 2;
    run({at("move", bar_x, slider_y), "down left", at("move", bar_x, slider_y + 120),
         "snap grid_3_dragging.png", at("move", bar_x, bar->y + bar->height + 40), "up left",
         "snap grid_4_bottom.png"});
    EXPECT_EQ(grid->get_scroll_position(), 0);
    EXPECT_EQ(grid->scroll_offset(), top);
    EXPECT_TRUE(grid->get_cell(5, 500)->visible);
    EXPECT_TRUE(grid->get_cell(5, 0)->visible);
    WM_SCREEN_OBJECT* last = grid->get_cell(0, 500);
    EXPECT_LE(last->y + last->height, grid->y + grid->height);

    // The wheel back up stops at the first row.
    run({at("move", mid_x, mid_y), "wheel 30000", "snap grid_5_back_to_top.png"});
    EXPECT_EQ(grid->scroll_offset(), 0);
    EXPECT_TRUE(grid->get_cell(0, 1)->visible);
}

int32_t note_shift(WM_SCREEN_OBJECT*, int32_t, void* data) {
    *static_cast<bool*>(data) = key_down(VK_SHIFT);
    return 0;
}

TEST_F(SkinnedWidgetsScript, tab_and_ctrl_tab_move_the_focus_and_modifiers_reach_the_widgets) {
    using namespace zant_style;
    WM_MANAGER& content = manager->area(AREA_CONTENT).manager;
    auto* title = new WM_SCRIPT(40, 30, 900, 70, bound(VERDANA_WHITE_BIG_BOLD), "Club Settings", SCRIPT_LEFT);
    content.add_object(title, false);
    bool shift_seen = false;
    auto* first = new WM_BUTTON(40, 90, 239, 125, bound(DIALOG_BUTTON_NORMAL), "Roster", "Show the roster",
                                note_shift, 0, &shift_seen);
    auto* second = new WM_BUTTON(260, 90, 459, 125, bound(DIALOG_BUTTON_NORMAL), "Depth Chart", nullptr,
                                 nullptr, 0, nullptr);
    auto* disabled = new WM_BUTTON(480, 90, 679, 125, bound(DIALOG_BUTTON_NORMAL), "Trade (closed)", nullptr,
                                   nullptr, 0, nullptr);
    disabled->set_enabled_state(false);
    auto* check =
        new WM_CHECK_BOX(40, 150, bound(DIALOG_CHECK_BOX), "Notify me of injuries", nullptr, 0, nullptr);
    check->set_checked(true);
    auto* progress = new WM_PROGRESS_BAR(40, 200, 400, 22, 0, 20, bound(DIALOG_PROGRESS_BAR));
    progress->set_position(13);
    auto* action = new WM_BUTTON(700, 90, 879, 125, bound(PANEL_ACTION_BUTTON), "Continue", nullptr, nullptr,
                                 0, nullptr);
    for (WM_SCREEN_OBJECT* object :
         {static_cast<WM_SCREEN_OBJECT*>(first), static_cast<WM_SCREEN_OBJECT*>(second),
          static_cast<WM_SCREEN_OBJECT*>(disabled), static_cast<WM_SCREEN_OBJECT*>(check),
          static_cast<WM_SCREEN_OBJECT*>(progress), static_cast<WM_SCREEN_OBJECT*>(action)})
        content.add_object(object, false);
    if (skinned) {
        EXPECT_TRUE(progress->image_mode());
    }
    // Put after the others so the focus order above stays the buttons' and the check box's.
    auto* name = new WM_TEXT_EDIT(40, 250, 300, 30, "Springfield Isotopes", bound(DIALOG_TEXT_EDIT), nullptr,
                                  0, nullptr);
    name->resize(300, 30);
    content.add_object(name, false);
    auto* league =
        new WM_LIST_BOX(360, 250, 200, 30, bound(DIALOG_LIST_BOX_READOUT), bound(DIALOG_LIST_BOX_POPUP),
                        bound(DIALOG_LIST_BOX_ITEM), bound(DIALOG_LIST_BOX_ITEM_ALTERNATE), nullptr, 0, 0);
    for (const char* text : {"American League", "National League", "Pacific Coast League"})
        league->add_item(text);
    league->select_index(0, true);
    content.add_object(league, false);

    // The first frame gives the focus to the first object that takes it.
    run({"wait 1"});
    ASSERT_EQ(focus_object, first);
    run({"key TAB", "snap focus_1_second.png"});
    EXPECT_EQ(focus_object, second);
    run({"key SHIFT+TAB"});
    EXPECT_EQ(focus_object, first);
    // Ctrl+Tab goes to the first object of the focus object's area; a Ctrl let go before the
    // frame read it would make it a plain Tab (on to the check box).
    run({"key TAB", "key TAB", "snap focus_2_check_box.png"});
    EXPECT_EQ(focus_object, check);
    run({"key CTRL+TAB"});
    EXPECT_EQ(focus_object, first);
    EXPECT_FALSE(key_down(VK_CONTROL)); // let go once the frame has read it

    // A Shift+click: the modifier stays down from the press to the release.
    run({at("move", 100, 105), "down SHIFT+left", "up left"});
    EXPECT_TRUE(shift_seen);
    EXPECT_FALSE(key_down(VK_SHIFT));
    run({at("move", 100, 105), "down left", "up left"});
    EXPECT_FALSE(shift_seen);
    // The list box opens its pop-up over the page.
    run({at("move", 400, 265), "down left", "up left", "wait 15", at("move", 420, 300), "wait 2",
         "snap focus_4_list_open.png", "key ESC", "wait 15"});
    // Resting on the button shows its tooltip.
    run({at("move", 120, 108), "wait 40", "snap focus_3_tooltip.png"});
    EXPECT_EQ(wm_tooltip_owner, first);
    run({at("move", 700, 500)});
    EXPECT_EQ(wm_tooltip_owner, nullptr);
}

} // namespace
