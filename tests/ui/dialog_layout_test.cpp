// Every dialog and page of the catalogue, built at the screen sizes the game is played on: each
// control lies inside its container, its dialog and the screen, no two controls side by side
// overlap, and every label and caption shows its whole text. The catalogue itself must name
// every dialog class that ui/ and the window manager declare, so a new dialog cannot stay out of
// these checks.
#include <filesystem>
#include <fstream>
#include <ostream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "dialog_catalogue.h"
#include "platform_window.h"
#include "ui_fixture.h"
#include "wm_layout_check.h"

namespace {

struct SCREEN_SIZE {
    int32_t width;
    int32_t height;
};

class DialogLayout : public UiScreen, public ::testing::WithParamInterface<SCREEN_SIZE> {
protected:
    int32_t screen_width() const override { return GetParam().width; }
    int32_t screen_height() const override { return GetParam().height; }
};

std::string size_text(SCREEN_SIZE size) {
    return std::to_string(size.width) + "x" + std::to_string(size.height);
}

void PrintTo(const SCREEN_SIZE& size, std::ostream* out) {
    *out << size_text(size);
}

std::string size_name(const ::testing::TestParamInfo<SCREEN_SIZE>& info) {
    return size_text(info.param);
}

std::string file_text(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

TEST_P(DialogLayout, every_dialog_lies_on_the_screen_without_overlaps_or_clipped_text) {
    DIALOG_CATALOGUE_CONTENT sample;
    const SCREEN_SIZE screen = GetParam();
    for (const DIALOG_CATALOGUE_ROW& row : dialog_catalogue()) {
        const std::string name = row.name();
        SCOPED_TRACE(name);
        WM_SCREEN_OBJECT* dialog = row.make();
        ASSERT_NE(dialog, nullptr);
        content().add_global_object(dialog);
        // Some dialogs build their content in their first frame.
        frame();
        frame();
        for (const WM_LAYOUT_FAULT& fault :
             wm_layout_faults(*dialog, screen.width, screen.height, row.allowed_faults))
            ADD_FAILURE() << fault.description;
        // The screen behind has no page to draw it: cleared, so the snap shows this dialog alone.
        screen_image.clear(0xFF0B1424, true);
        EXPECT_TRUE(snap((row.file_name() + "_" + size_text(screen) + ".png").c_str()));
        wm_remove_global_object(dialog);
        delete dialog;
        frame();
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, DialogLayout,
                         ::testing::Values(SCREEN_SIZE{1024, 768}, SCREEN_SIZE{1920, 1080}), size_name);

TEST(DialogCatalogue, lists_every_dialog_class_of_ui_and_winman_and_gives_a_reason_for_each_let_off) {
    std::set<std::string> listed;
    for (const DIALOG_CATALOGUE_ROW& row : dialog_catalogue()) {
        listed.insert(row.class_name);
        EXPECT_TRUE(row.allowed_faults == 0 || *row.reason) << row.name();
    }
    // Dialog classes are those derived from the toolkit's dialogs or from another dialog, in any
    // order of the headers; the bases that are only built upon need no row.
    std::set<std::string> dialogs = {"WM_DIALOG", "DIALOG_BASE", "FULLSCREEN_DIALOG_BASE", "GAME_DIALOG"};
    const std::set<std::string> bases = dialogs;
    const std::regex derived(R"(class\s+(\w+)\s*(?:final\s*)?:\s*public\s+(\w+))");
    std::vector<std::pair<std::string, std::string>> classes;
    for (const char* folder : {"ui", "code/winman"})
        for (const auto& entry :
             std::filesystem::directory_iterator(std::filesystem::path(ZB_SOURCE_DIR) / folder)) {
            if (entry.path().extension() != ".h") continue;
            std::string text = file_text(entry.path());
            for (std::sregex_iterator it(text.begin(), text.end(), derived), end; it != end; ++it)
                classes.emplace_back((*it)[1], (*it)[2]);
        }
    ASSERT_FALSE(classes.empty());
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto& [name, base] : classes)
            if (dialogs.count(base) && dialogs.insert(name).second) grew = true;
    }
    for (const std::string& dialog : dialogs)
        if (!bases.count(dialog)) {
            EXPECT_TRUE(listed.count(dialog)) << dialog << " has no row in the catalogue";
        }
}
