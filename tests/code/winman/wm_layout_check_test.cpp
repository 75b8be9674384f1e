// The layout check over small dialogs laid out by hand, one with every fault it must find.
#include <gtest/gtest.h>

#include <memory>

#include "platform_window.h"
#include "wm_dialog.h"
#include "wm_layout_check.h"

namespace {

class LayoutCheck : public ::testing::Test {
protected:
    void SetUp() override {
        screen_image.setup(320, 200);
        owned = std::make_unique<WM_DIALOG>(30, 5, 260, 190, "Layout");
    }
    void TearDown() override {
        owned.reset();
        screen_image.setup(0, 0);
    }

    std::unique_ptr<WM_DIALOG> owned;
    WM_DIALOG& dialog() { return *owned; }
    // A label as wide as its text in the client area: at x, below the labels placed before.
    WM_SCRIPT* label(int32_t x, const char* text) {
        auto* made = new WM_SCRIPT(x, next_y, -1, -1, nullptr, text);
        dialog().add_client(made);
        next_y += made->height + 4;
        return made;
    }
    int32_t next_y = 0;
};

// The kinds found for one object, or-ed.
uint32_t kinds_of(const std::vector<WM_LAYOUT_FAULT>& faults, const WM_SCREEN_OBJECT* object) {
    uint32_t kinds = 0;
    for (const WM_LAYOUT_FAULT& fault : faults)
        if (fault.object == object) kinds |= fault.kind;
    return kinds;
}

} // namespace

TEST_F(LayoutCheck, a_panel_holding_its_label_and_controls_side_by_side_are_sound) {
    // Added first, so that it lies under the label.
    auto* panel = new WM_SCRIPT(0, 0, 99, 39, nullptr, "");
    dialog().add_client(panel);
    next_y = 4;
    WM_SCRIPT* on_panel = label(4, "Name");
    next_y = 44;
    label(0, "Next row");
    // A hidden control is not looked at, wherever it lies.
    label(500, "Hidden")->visible = false;
    auto* button = new WM_BUTTON(110, 0, -1, -1, nullptr, "OK", nullptr, nullptr, 0, nullptr);
    dialog().add_client(button);
    for (const WM_LAYOUT_FAULT& fault : wm_layout_faults(dialog(), 320, 200))
        ADD_FAILURE() << fault.description;
    EXPECT_EQ(on_panel->parent, panel->parent);
}

TEST_F(LayoutCheck, finds_each_fault_names_the_controls_and_lets_off_the_allowed_kinds) {
    WM_SCRIPT* first = label(0, "First");
    next_y = 2;
    WM_SCRIPT* second = label(first->width - 2, "Second"); // shares a corner with the first
    WM_SCRIPT* narrow = label(0, "Much too long a text");
    narrow->resize(narrow->width - 10, narrow->height);
    WM_SCRIPT* low = label(0, "Low");
    low->resize(low->width, low->height - 6);
    // Inside the dialog, but in the margin left of the client area.
    WM_SCRIPT* stray = label(-DIALOG_MARGIN_X, "Stray");
    auto* off_dialog =
        new WM_SCRIPT(dialog().x + dialog().width - 5, dialog().y + 30, -1, -1, nullptr, "Off");
    dialog().add_object(off_dialog, false);
    auto* off_screen = new WM_SCRIPT(-30, 5, -1, -1, nullptr, "Gone");
    dialog().add_object(off_screen, false);

    std::vector<WM_LAYOUT_FAULT> faults = wm_layout_faults(dialog(), 320, 200);
    struct EXPECTED {
        const WM_SCREEN_OBJECT* object;
        uint32_t kinds;
    };
    const EXPECTED expected[] = {
        {first, LAYOUT_OVERLAP},
        {second, 0}, // the overlap is reported once, on the first of the two
        {narrow, LAYOUT_TEXT_CLIPPED},
        {low, LAYOUT_TEXT_CLIPPED},
        {stray, LAYOUT_OUTSIDE_PARENT},
        {off_dialog, LAYOUT_OUTSIDE_DIALOG | LAYOUT_OUTSIDE_PARENT},
        {off_screen, LAYOUT_OUTSIDE_SCREEN | LAYOUT_OUTSIDE_DIALOG | LAYOUT_OUTSIDE_PARENT},
        {&dialog(), 0},
        {dialog().title, 0},
        {dialog().client, 0},
    };
    for (const EXPECTED& e : expected)
        EXPECT_EQ(kinds_of(faults, e.object), e.kinds) << wm_describe_object(*e.object);
    size_t reported = 0;
    for (const EXPECTED& e : expected)
        for (const WM_LAYOUT_FAULT& fault : faults)
            if (fault.object == e.object) ++reported;
    EXPECT_EQ(reported, faults.size()) << "a fault on an object the layout did not place";

    // The overlap names both controls; the clipped text says what it needs and what it has.
    for (const WM_LAYOUT_FAULT& fault : faults) {
        if (fault.kind == LAYOUT_OVERLAP) {
            EXPECT_EQ(fault.other, second);
            EXPECT_NE(fault.description.find("\"First\""), std::string::npos) << fault.description;
            EXPECT_NE(fault.description.find("\"Second\""), std::string::npos) << fault.description;
        }
        if (fault.kind == LAYOUT_TEXT_CLIPPED && fault.object == narrow) {
            EXPECT_NE(fault.description.find("needs"), std::string::npos) << fault.description;
        }
    }

    std::vector<WM_LAYOUT_FAULT> allowed =
        wm_layout_faults(dialog(), 320, 200, LAYOUT_OVERLAP | LAYOUT_TEXT_CLIPPED | LAYOUT_OUTSIDE_PARENT);
    for (const WM_LAYOUT_FAULT& fault : allowed)
        EXPECT_TRUE(fault.kind == LAYOUT_OUTSIDE_SCREEN || fault.kind == LAYOUT_OUTSIDE_DIALOG)
            << fault.description;
    EXPECT_EQ(kinds_of(allowed, off_screen), LAYOUT_OUTSIDE_SCREEN | LAYOUT_OUTSIDE_DIALOG);
}

TEST_F(LayoutCheck, a_dialog_larger_than_the_screen_lies_outside_it) {
    dialog().move_to(200, 5);
    std::vector<WM_LAYOUT_FAULT> faults = wm_layout_faults(dialog(), 320, 200);
    EXPECT_EQ(kinds_of(faults, &dialog()), LAYOUT_OUTSIDE_SCREEN);
    EXPECT_EQ(kinds_of(faults, dialog().client), LAYOUT_OUTSIDE_SCREEN);
    EXPECT_TRUE(wm_layout_faults(dialog(), 460, 200).empty());
}
