#pragma once
// A screen, a page manager on the virtual clock and a script runner for tests that drive widgets
// with mouse and key commands and write the screen as PNG. With the skin loaded, catalogue
// style sets give the widgets their looks. Snaps go to the folder named by ZB_SNAP_FOLDER, else
// to a private folder of the test.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "wm_page_manager.h"

// Plays one script line into the input state the way the headless runner does: a key's
// modifiers stay held through the key's frame, typed text takes a frame a character, and a frame
// passes after every line. `frame` advances the screen, `snap` writes it.
void play_script_line(const char* line, const std::function<void()>& frame,
                      const std::function<void(const char*)>& snap);

// Makes the default skin and the program's style sets the loaded ones. A load takes about half a
// second under the sanitizers even from the compiled copy, so the tests of a process share one
// and it is loaded again only after a test loaded another skin. False when it cannot be loaded.
bool use_default_skin();

class SCRIPTED_SCREEN : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Screen size; the skin is loaded when `skinned`.
    virtual int32_t screen_width() const { return 640; }
    virtual int32_t screen_height() const { return 400; }
    WM_MANAGER& content() { return manager->area(AREA_CONTENT).manager; }
    void frame(int32_t count = 1);
    // Runs script lines (move, down, up, key, text, wait, snap); a frame passes after each.
    void run(std::initializer_list<const char*> script);
    void run_line(const std::string& line);
    // Clicks the middle of an object: move, press, frame, release, frames.
    void click(const WM_SCREEN_OBJECT* object, int32_t frames_after = 2);
    void snap(const char* name);

    std::unique_ptr<WM_PAGE_MANAGER> manager;
    std::string folder;
    bool skinned = false;
};
