#pragma once
// A screen with the page manager and the default skin loaded, for building, drawing and
// snapping the game's dialogs and pickers.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "wm_page_manager.h"

class UiScreen : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Width and height of the screen the test draws on.
    virtual int32_t screen_width() const { return 1024; }
    virtual int32_t screen_height() const { return 768; }
    void frame();
    // Redraws everything and writes the screen as PNG into the snap folder (UI_SNAP_FOLDER, else
    // a private folder); false when the file could not be written.
    bool snap(const char* name);
    WM_MANAGER& content() { return manager->area(AREA_CONTENT).manager; }
    // True when some pixel inside the rectangle differs from the colour.
    static bool drew_other_than(uint32_t colour, int32_t x1, int32_t y1, int32_t x2, int32_t y2);

    std::unique_ptr<WM_PAGE_MANAGER> manager;
    std::string folder;
};
