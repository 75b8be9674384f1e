#include "wm_layout_check.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "platform_window.h"
#include "wm_widgets.h"

namespace {

struct RECT {
    int32_t x1, y1, x2, y2; // inclusive
    bool empty() const { return x2 < x1 || y2 < y1; }
    bool holds(const RECT& other) const {
        return other.x1 >= x1 && other.y1 >= y1 && other.x2 <= x2 && other.y2 <= y2;
    }
    bool meets(const RECT& other) const {
        return other.x1 <= x2 && other.x2 >= x1 && other.y1 <= y2 && other.y2 >= y1;
    }
};

RECT rect_of(const WM_SCREEN_OBJECT& object) {
    return {object.x, object.y, object.x + object.width - 1, object.y + object.height - 1};
}

std::string class_name(const WM_SCREEN_OBJECT& object) {
    const char* mangled = typeid(object).name();
    int status = 0;
    char* plain = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && plain ? plain : mangled;
    std::free(plain);
    // Classes of anonymous namespaces read as their own names.
    const std::string anonymous = "(anonymous namespace)::";
    if (name.rfind(anonymous, 0) == 0) name.erase(0, anonymous.size());
    return name;
}

// The text a control draws and the look it draws it with; null when it draws none.
const std::string* drawn_text(const WM_SCREEN_OBJECT& object, const WM_LOOK*& look) {
    if (const auto* label = dynamic_cast<const WM_SCRIPT*>(&object)) {
        look = &label->look;
        return &label->text;
    }
    if (const auto* button = dynamic_cast<const WM_BUTTON*>(&object)) {
        look = &button->look;
        return &button->caption;
    }
    return nullptr;
}

// The room a control's text is drawn into: its rectangle inside the paddings, less a button's
// icon, which sits left of the caption.
void text_room(const WM_SCREEN_OBJECT& object, const WM_LOOK& look, int32_t& room_w, int32_t& room_h) {
    room_w = object.width - look.pad_left - look.pad_right;
    room_h = object.height - look.pad_top - look.pad_bottom;
    const auto* button = dynamic_cast<const WM_BUTTON*>(&object);
    bool icon = button && button->picture && !button->picture->is_empty() &&
                (button->draw_flags & (BUTTON_DRAW_ICON | LIST_BOX_DRAW_ICON));
    if (icon) room_w -= button->picture->width + BUTTON_ICON_GAP;
}

class CHECK {
public:
    CHECK(const WM_SCREEN_OBJECT& root, int32_t screen_width, int32_t screen_height, uint32_t allowed)
        : screen{0, 0, screen_width - 1, screen_height - 1}, dialog(rect_of(root)), allowed(allowed) {}

    void walk(const WM_SCREEN_OBJECT& object, const WM_SCREEN_OBJECT* parent) {
        RECT own = rect_of(object);
        if (!own.empty()) {
            if (!screen.holds(own)) add(LAYOUT_OUTSIDE_SCREEN, object, nullptr, "lies outside the screen");
            if (!dialog.holds(own)) add(LAYOUT_OUTSIDE_DIALOG, object, nullptr, "lies outside its dialog");
            if (parent && !rect_of(*parent).holds(own))
                add(LAYOUT_OUTSIDE_PARENT, object, parent, "lies outside its container");
        }
        check_text(object);
        std::vector<const WM_SCREEN_OBJECT*> shown;
        for (const WM_SCREEN_OBJECT* child : object.children)
            if (child && child->visible) shown.push_back(child);
        for (size_t i = 0; i < shown.size(); ++i)
            for (size_t j = i + 1; j < shown.size(); ++j)
                check_pair(*shown[i], *shown[j]);
        for (const WM_SCREEN_OBJECT* child : shown)
            walk(*child, &object);
    }

    std::vector<WM_LAYOUT_FAULT> faults;

private:
    RECT screen;
    RECT dialog;
    uint32_t allowed;

    void add(WM_LAYOUT_FAULT_KIND kind, const WM_SCREEN_OBJECT& object, const WM_SCREEN_OBJECT* other,
             const std::string& what) {
        if (allowed & kind) return;
        std::string text = wm_describe_object(object) + " " + what;
        if (other) text += " " + wm_describe_object(*other);
        faults.push_back({kind, &object, other, text});
    }

    void check_pair(const WM_SCREEN_OBJECT& a, const WM_SCREEN_OBJECT& b) {
        RECT ra = rect_of(a);
        RECT rb = rect_of(b);
        if (ra.empty() || rb.empty() || !ra.meets(rb) || ra.holds(rb) || rb.holds(ra)) return;
        add(LAYOUT_OVERLAP, a, &b, "overlaps");
    }

    void check_text(const WM_SCREEN_OBJECT& object) {
        const WM_LOOK* look = nullptr;
        const std::string* text = drawn_text(object, look);
        if (!text || text->empty()) return;
        int32_t need_w = screen_image.measure_text(look->font_id, 0, look->font_size, text->c_str());
        int32_t need_h = screen_image.measure_text_height(look->font_id, 0, look->font_size, text->c_str());
        int32_t room_w = 0;
        int32_t room_h = 0;
        text_room(object, *look, room_w, room_h);
        if (need_w <= room_w && need_h <= room_h) return;
        add(LAYOUT_TEXT_CLIPPED, object, nullptr,
            "clips its text: needs " + std::to_string(need_w) + "x" + std::to_string(need_h) + ", has " +
                std::to_string(room_w) + "x" + std::to_string(room_h));
    }
};

} // namespace

std::vector<WM_LAYOUT_FAULT> wm_layout_faults(const WM_SCREEN_OBJECT& root, int32_t screen_width,
                                              int32_t screen_height, uint32_t allowed_kinds) {
    CHECK check(root, screen_width, screen_height, allowed_kinds);
    check.walk(root, nullptr);
    return check.faults;
}

std::string wm_describe_object(const WM_SCREEN_OBJECT& object) {
    std::string text = class_name(object);
    const WM_LOOK* look = nullptr;
    if (const std::string* shown = drawn_text(object, look); shown && !shown->empty()) {
        // Enough of a long text to find the control by.
        constexpr size_t shown_length = 40;
        text += " \"" + shown->substr(0, shown_length) + (shown->size() > shown_length ? "...\"" : "\"");
    }
    return text + " at " + std::to_string(object.x) + "," + std::to_string(object.y) + " " +
           std::to_string(object.width) + "x" + std::to_string(object.height);
}
