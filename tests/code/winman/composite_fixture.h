#pragma once
// A screen, a page manager and scripted input for the composite components' tests; the default
// skin loads once per process when a test asks for it.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

#include "wm_page_manager.h"

class CompositeTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // The default skin and the program's style sets (false when it cannot be loaded); for the
    // pictures of the scripted runs.
    static bool load_default_skin();
    // A small skin with the style sets, constants and colours of the composite components
    // (quick to load; gaps and sizes are the fixture's own numbers).
    static bool load_composite_skin();
    WM_MANAGER& content() { return manager->area(AREA_CONTENT).manager; }
    void frame(int32_t count = 1);
    void click(int32_t px, int32_t py, bool right = false);
    // Script lines as the headless runs read them ("move 10 20", "down left", "snap a.png" ...).
    void run(std::initializer_list<const char*> script);
    // Writes the screen as PNG into the snapshot folder (ZB_COMPOSITE_SNAPS or a temporary one).
    void snap(const char* name);
    bool screen_has_colour_other_than(uint32_t colour) const;

    std::unique_ptr<WM_PAGE_MANAGER> manager;
    std::string snap_folder;
    int32_t screen_width = 640;
    int32_t screen_height = 400;
};
