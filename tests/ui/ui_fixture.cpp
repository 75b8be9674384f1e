#include "ui_fixture.h"

#include <cstdlib>

#include "input_state.h"
#include "platform_window.h"
#include "skin_records.h"
#include "style_catalogue.h"
#include "test_support.h"

void UiScreen::SetUp() {
    reset_input_state();
    use_virtual_clock(1000);
    screen_image.setup(screen_width(), screen_height());
    screen_image.clear(0xFF0B1424, true);
    skin_screen_image = &screen_image;
    WM_PAGE_TOOL_MANAGER& skin = page_tool_manager();
    if (!skin.skin_loaded || std::string(skin.current_skin_name) != "zant default") {
        ASSERT_TRUE(skin.load_skin("zant default", 0, false, nullptr, nullptr));
        load_zant_style_sets();
    }
    manager = std::make_unique<WM_PAGE_MANAGER>();
    wm_clear_dirty_rects();
    const char* env = std::getenv("UI_SNAP_FOLDER");
    folder = env && *env ? env : zb_test::make_temp_folder("snaps");
}

void UiScreen::TearDown() {
    wm_close_all_global_objects();
    manager.reset();
    use_real_clock();
}

void UiScreen::frame() {
    manager->monitor();
    advance_virtual_clock(20);
}

bool UiScreen::snap(const char* name) {
    wm_invalidate_screen();
    frame();
    std::string path = folder + "/" + name;
    return screen_image.save_file(path.c_str());
}

bool UiScreen::drew_other_than(uint32_t colour, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    for (int32_t y = std::max(0, y1); y <= y2 && y < screen_image.height; ++y)
        for (int32_t x = std::max(0, x1); x <= x2 && x < screen_image.width; ++x)
            if (screen_image.row(y)[x] != colour) return true;
    return false;
}
