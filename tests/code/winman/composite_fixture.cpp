#include "composite_fixture.h"

#include <cstdlib>

#include "headless_script.h"
#include "input_state.h"
#include "panel_frame.h"
#include "platform_window.h"
#include "scripted_screen.h"
#include "skin_fixture.h"
#include "skin_records.h"
#include "style_catalogue.h"
#include "test_support.h"

void CompositeTest::SetUp() {
    reset_input_state();
    clear_typed_chars();
    use_virtual_clock(1000);
    screen_image.setup(screen_width, screen_height);
    screen_image.clear(0xFF000000, true);
    manager = std::make_unique<WM_PAGE_MANAGER>();
    wm_clear_dirty_rects();
    const char* env = std::getenv("ZB_COMPOSITE_SNAPS");
    snap_folder = env && *env ? env : zb_test::make_temp_folder("snaps");
}

void CompositeTest::TearDown() {
    wm_close_all_global_objects();
    manager.reset();
    screen_image.setup(0, 0);
    use_real_clock();
}

bool CompositeTest::load_default_skin() {
    return use_default_skin();
}

bool CompositeTest::load_composite_skin() {
    static const char* const other_styles[] = {"BLANK",
                                               "FLOATING_MENU_POPUP",
                                               "FLOATING_MENU_TITLE",
                                               "FLOATING_MENU_ITEM",
                                               "FLOATING_MENU_ITEM_ALTERNATE",
                                               "FLOATING_MENU_SEPARATOR",
                                               "HYPER_TEXT_BUTTON",
                                               "HYPER_TEXT_SCRIPT",
                                               "HYPER_TEXT_SCRIPT_BOLD",
                                               "HYPER_TEXT_SCRIPT_VERY_LOW_VALUE",
                                               "HYPER_TEXT_SCRIPT_LOW_VALUE",
                                               "HYPER_TEXT_SCRIPT_MEDIUM_VALUE",
                                               "HYPER_TEXT_SCRIPT_HIGH_VALUE",
                                               "HYPER_TEXT_SCRIPT_VERY_HIGH_VALUE",
                                               "GRID_ENTRY",
                                               "GRID_ENTRY_VERY_LOW_VALUE",
                                               "GRID_ENTRY_LOW_VALUE",
                                               "GRID_ENTRY_MEDIUM_VALUE",
                                               "GRID_ENTRY_HIGH_VALUE",
                                               "GRID_ENTRY_VERY_HIGH_VALUE"};
    const char* name = "composite test";
    // Kept while no other test loaded another skin into the global skin manager.
    WM_PAGE_TOOL_MANAGER& skins = page_tool_manager();
    if (skins.skin_loaded && std::string(skins.current_skin_name) == name) return true;
    {
        std::string skin = skin_fixture::user_skins_folder() + "/" + name;
        skin_fixture::write_text(skin + "/defaults.cfg", "font_x_sz\n\t13\nfont_y_sz\n\t13\n");
        std::string folder = skin + "/style_sets/";
        skin_fixture::write_text(folder + "default.ss", skin_fixture::style_text("DEFAULT", "", "none"));
        skin_fixture::write_text(skin + "/images/images.cfg", "# none\n");
        int32_t n = 0;
        auto add = [&](const std::string& style, const std::string& extra = "") {
            skin_fixture::write_text(folder + std::to_string(n++) + ".ss",
                                     skin_fixture::style_text(style.c_str(), "", "none", extra));
        };
        for (const char* style : panel_frame_style_names) {
            add(style);
            add(std::string("DIALOG_") + style);
        }
        for (const char* style : other_styles)
            add(style);
        add("HYPER_TEXT_BACKGROUND", "ssf_wrap_text\n\t1\n");
        skin_fixture::write_text(
            skin + "/constants/layout.cfg",
            "PANEL_FRAME_MAIN_TAB_START_X\n\t32bit_int 12\nPANEL_FRAME_MAIN_TAB_X_GAP\n\t32bit_int "
            "4\nPANEL_FRAME_SUB_TAB_START_X\n\t32bit_int 10\nPANEL_FRAME_SUB_TAB_X_GAP\n\t32bit_"
            "int 2\n");
        skin_fixture::write_text(
            skin + "/colours/colours.cfg",
            "DEFAULT_TITLE_BACKGROUND_COLOUR\n\t#FF233452\nDEFAULT_TITLE_TEXT_COLOUR\n\t#FFE9EEF6\n");
    }
    skin_screen_image = &screen_image;
    return skins.load_skin(name, 0, true, nullptr, nullptr);
}

void CompositeTest::frame(int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        manager->monitor();
        advance_virtual_clock(20);
    }
}

void CompositeTest::click(int32_t px, int32_t py, bool right) {
    uint32_t button = right ? MOUSE_RIGHT : MOUSE_LEFT;
    input_mouse_move(px, py);
    frame();
    input_mouse_button(button, true);
    frame();
    input_mouse_button(button, false);
    frame(2);
}

void CompositeTest::run(std::initializer_list<const char*> script) {
    for (const char* line : script)
        play_script_line(
            line, [this] { frame(); }, [this](const char* name) { snap(name); });
}

void CompositeTest::snap(const char* name) {
    wm_invalidate_screen();
    frame();
    std::string path = snap_folder + "/" + name;
    EXPECT_TRUE(screen_image.save_file(path.c_str())) << path;
}

bool CompositeTest::screen_has_colour_other_than(uint32_t colour) const {
    for (int32_t y = 0; y < screen_image.height; ++y)
        for (int32_t x = 0; x < screen_image.width; ++x)
            if (screen_image.row(y)[x] != colour) return true;
    return false;
}
