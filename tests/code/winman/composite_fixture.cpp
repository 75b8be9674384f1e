#include "composite_fixture.h"

#include <cstdlib>

#include "headless_script.h"
#include "input_state.h"
#include "platform_window.h"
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
    static int32_t state = 0; // 0 not tried, 1 loaded, 2 failed
    if (state == 0) {
        skin_screen_image = &screen_image;
        bool loaded = page_tool_manager().load_skin("zant default", 0, false, nullptr, nullptr);
        if (loaded) load_zant_style_sets();
        state = loaded ? 1 : 2;
    }
    return state == 1;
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
    for (const char* line : script) {
        SCRIPT_COMMAND command;
        std::string error;
        ASSERT_TRUE(parse_script_line(line, command, error)) << line << ": " << error;
        switch (command.kind) {
        case SCRIPT_MOVE:
            input_mouse_move(command.x, command.y);
            break;
        case SCRIPT_DOWN:
        case SCRIPT_UP:
            input_mouse_button(uint32_t(command.x), command.kind == SCRIPT_DOWN);
            break;
        case SCRIPT_KEY:
            for (int32_t m : command.modifiers)
                input_key(m, true);
            input_key(command.x, true);
            frame();
            input_key(command.x, false);
            for (int32_t m : command.modifiers)
                input_key(m, false);
            break;
        case SCRIPT_TEXT:
            for (char c : command.text) {
                char one[2] = {c, 0};
                input_text_utf8(one);
                frame();
            }
            break;
        case SCRIPT_WAIT:
            frame(command.x);
            break;
        case SCRIPT_SNAP:
            snap(command.text.c_str());
            break;
        default:
            break;
        }
        frame();
    }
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
