#pragma once
// Checks a built dialog or page as a whole: every shown control inside its container, its
// dialog and the screen, no two sibling controls overlapping, and every label's and button's
// text fitting its rectangle. The faults come back as a list, so one run names them all.
#include <cstdint>
#include <string>
#include <vector>

class WM_SCREEN_OBJECT;

// Kinds of layout fault; also the bits of the kinds a caller allows.
enum WM_LAYOUT_FAULT_KIND : uint32_t {
    LAYOUT_OUTSIDE_SCREEN = 0x1,
    LAYOUT_OUTSIDE_DIALOG = 0x2, // outside the root being checked
    LAYOUT_OUTSIDE_PARENT = 0x4, // outside its container, which clips or covers it
    LAYOUT_OVERLAP = 0x8,        // meets a sibling without one holding the other
    LAYOUT_TEXT_CLIPPED = 0x10,  // the text is wider or taller than the room inside the paddings
};

struct WM_LAYOUT_FAULT {
    WM_LAYOUT_FAULT_KIND kind = LAYOUT_OUTSIDE_SCREEN;
    const WM_SCREEN_OBJECT* object = nullptr;
    const WM_SCREEN_OBJECT* other = nullptr; // the sibling met, for an overlap
    std::string description;                 // names the controls, their rectangles and the fault
};

// The faults of the shown objects under the root (the root itself included), except those of
// the allowed kinds. A control that holds another wholly (a panel under its label) does not
// overlap it; hidden objects and their children are not looked at.
std::vector<WM_LAYOUT_FAULT> wm_layout_faults(const WM_SCREEN_OBJECT& root, int32_t screen_width,
                                              int32_t screen_height, uint32_t allowed_kinds = 0);

// "WM_BUTTON \"CLOSE\" at 412,700 139x30": the object's class, its text and its rectangle.
std::string wm_describe_object(const WM_SCREEN_OBJECT& object);
