#include "select_colour.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>

#include "../mytools/colour.h"
#include "../trace_log.h"
#include "input_state.h"
#include "key_codes.h"
#include "platform_window.h"
#include "style_catalogue.h"
#include "wm_interface_settings.h"
#include "wm_skin_look.h"

const uint32_t select_colour_basic_colours[SELECT_COLOUR_BASIC_COUNT] = {
    0xFF000000, 0xFF808080, 0xFF800000, 0xFF808000, 0xFF008000, 0xFF008080, 0xFF000080, 0xFF800080,
    0xFFC0C0C0, 0xFFFF0000, 0xFFFFFF00, 0xFF00FF00, 0xFF00FFFF, 0xFF0000FF, 0xFFFF00FF, 0xFFFFFFFF,
};

namespace {

constexpr uint32_t CROSS_COLOUR = 0xFFFFFFFF;
// Between the rows of value fields.
constexpr int32_t SELECT_COLOUR_ROW_GAP = 10;
constexpr uint32_t CHECKER_GREY = 0xFFACACAC;

// A picture that reports every frame while the left button, pressed over it, stays down: a
// click and a drag both move the choice.
class COLOUR_AREA : public WM_IMAGE {
public:
    using WM_IMAGE::WM_IMAGE;
    bool tracking = false;
    int32_t monitor() override {
        if (!visible) return 0;
        if (mouse_target == this && wm_left_pressed_now()) tracking = true;
        if (!tracking) return 0;
        if (!(gs_mouse_buttons & MOUSE_LEFT)) {
            tracking = false;
            return 1;
        }
        int32_t result = notify();
        return result != 0 ? result : 1;
    }
};

// Shares shown and typed as 0 to 255; the small addition keeps exact products from falling a
// step short.
int32_t share_text_value(double share) {
    return int32_t(std::clamp(share, 0.0, 1.0) * 255.0 + 1e-7);
}

void set_number(WM_TEXT_EDIT* edit, int32_t value) {
    if (!edit) return;
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    if (edit->text != text) edit->set_text(text);
}

// The number typed in a field ("%d"); an empty field is set to "0" first.
int32_t read_number(WM_TEXT_EDIT* edit) {
    if (edit->text.is_empty()) edit->set_text("0");
    int32_t value = 0;
    if (std::sscanf(edit->text.c_str(), "%d", &value) != 1) value = 0;
    return value;
}

} // namespace

SELECT_COLOUR::SELECT_COLOUR(int32_t help_id, int32_t help_extra, int32_t ok_id, int32_t ok_extra,
                             int32_t cancel_id, int32_t cancel_extra, WM_CALLBACK on_button)
    : DIALOG_BASE(true, -1, -1, 642 + 40 * wm_font_size_modifier, 400 + 40 * wm_font_size_modifier,
                  "SELECT COLOR",
                  std::initializer_list<DIALOG_BUTTON>{{"HELP", help_id, help_extra, ROLE_HELP},
                                                       {"OK", ok_id, ok_extra, ROLE_POSITIVE},
                                                       {"CANCEL", cancel_id, cancel_extra, ROLE_CANCEL}}
                      .begin(),
                  3, on_button) {
    if (!setup()) error_msgbox_printf("%s", "SELECT_COLOUR::SELECT_COLOUR - unable to setup");
}

int32_t SELECT_COLOUR::frame_width() const {
    return wm_shading_border_width(look.shading_type);
}

void SELECT_COLOUR::draw_bevel(IMAGE& image) const {
    int32_t b = frame_width();
    uint32_t dark = 0xFF1E2530, light = 0xFFB8C4D4;
    for (int32_t i = 0; i < b; ++i) {
        int32_t x2 = image.width - 1 - i, y2 = image.height - 1 - i;
        image.draw_line(i, i, x2, i, dark, 1, false);
        image.draw_line(i, i, i, y2, dark, 1, false);
        image.draw_line(i, y2, x2, y2, light, 1, false);
        image.draw_line(x2, i, x2, y2, light, 1, false);
    }
}

bool SELECT_COLOUR::setup() {
    dialog_id = SELECT_COLOUR_DIALOG_ID;
    apply_skin_dialog_look(this);
    resize(width, height);
    place_buttons();
    for (int32_t i = 0; i < SELECT_COLOUR_BASIC_COUNT; ++i) {
        int32_t bx = 10 + (i % 4) * 40;
        int32_t by = 10 + (i / 4) * 40;
        uint32_t colour = select_colour_basic_colours[i];
        auto* button = new WM_BUTTON(bx, by, bx + 29, by + 29, nullptr, "", nullptr, handle_callback,
                                     int32_t(colour), this, TRIGGER_RELEASE);
        button->look.background = button->look.highlight_colour = button->look.pressed_colour = colour;
        button->look.frame_colour = 0xFF7F8EA3;
        button->look.shading_type = 3;
        button->format_flags = 0x800F;
        basic_buttons[i] = button;
        add_client(button);
    }
    field = new COLOUR_AREA(170, 10, 150, 150, handle_callback, SELECT_COLOUR_FIELD, this);
    level_bar = new COLOUR_AREA(330, 10, 30, 150, handle_callback, SELECT_COLOUR_LEVEL_BAR, this);
    pick_picture = new COLOUR_AREA(370, 10, 220, 220, handle_callback, SELECT_COLOUR_PICK, this);
    preview = new WM_IMAGE(312, 180, 48, 48);
    for (WM_IMAGE* image : {field, level_bar, pick_picture, preview})
        add_client(image);

    WM_STYLE_SET* label_style = bound_style(zant_style::DIALOG_LABEL);
    WM_STYLE_SET* edit_style = bound_style(zant_style::DIALOG_TEXT_EDIT);
    WM_LOOK label_look = wm_look_from_style(label_style, default_label_look());
    label_look.background = NO_COLOUR;
    struct ROW {
        const char* label;
        int32_t label_x, field_x;
        int32_t value;
        WM_TEXT_EDIT** edit;
    };
    const ROW rows[] = {
        {"Red:", 10, 70, SELECT_COLOUR_RED, &red_field},
        {"Green:", 10, 70, SELECT_COLOUR_GREEN, &green_field},
        {"Blue:", 10, 70, SELECT_COLOUR_BLUE, &blue_field},
        {"Hue:", 144, 240, SELECT_COLOUR_HUE, &hue_field},
        {"Saturation:", 144, 240, SELECT_COLOUR_SATURATION, &saturation_field},
        {"Level:", 144, 240, SELECT_COLOUR_LEVEL, &level_field},
    };
    int32_t row_y = 170;
    for (int32_t i = 0; i < 6; ++i) {
        const ROW& row = rows[i];
        if (i == 3) row_y = 170;
        auto* edit =
            new WM_TEXT_EDIT(row.field_x, row_y, 60, 3, "0", edit_style, handle_callback, row.value, this);
        auto* label = new WM_SCRIPT(row.label_x, row_y, -1, -1, label_style, row.label, SCRIPT_LEFT);
        label->look = label_look;
        // As tall as its field, or as its font's line when that is taller.
        label->resize(label->natural_width(), wm_one_line_height(label->look, edit->height));
        give_field_a_frame(edit);
        *row.edit = edit;
        add_client(label);
        add_client(edit);
        row_y += std::max(edit->height, label->height) + SELECT_COLOUR_ROW_GAP;
    }
    HSL_COLOUR hsl = argb_to_hsl(0xFF000000u | uint32_t(red) << 16 | uint32_t(green) << 8 | blue);
    hue = hsl.hue;
    saturation = hsl.saturation;
    level = hsl.level;
    refresh();
    flags |= 0x400;
    return true;
}

void SELECT_COLOUR::set_colour(uint32_t argb) {
    alpha = uint8_t(argb >> 24);
    red = uint8_t(argb >> 16);
    green = uint8_t(argb >> 8);
    blue = uint8_t(argb);
    update_from_rgb();
}

uint32_t SELECT_COLOUR::get_colour() const {
    return uint32_t(alpha) << 24 | uint32_t(red) << 16 | uint32_t(green) << 8 | blue;
}

void SELECT_COLOUR::set_pick_image(const IMAGE* picture) {
    if (!picture || !pick_picture) return;
    pick_picture->image = *picture;
    pick_picture->resize(picture->width, picture->height);
    pick_picture->invalidate();
}

void SELECT_COLOUR::update_from_rgb() {
    HSL_COLOUR hsl = argb_to_hsl(0xFF000000u | (get_colour() & 0xFFFFFFu));
    hue = hsl.hue;
    saturation = hsl.saturation;
    level = hsl.level;
    refresh();
}

void SELECT_COLOUR::update_from_hsl(bool keep_hue_saturation, bool keep_level) {
    HSL_COLOUR now = argb_to_hsl(0xFF000000u | (get_colour() & 0xFFFFFFu));
    double h = keep_hue_saturation ? now.hue : hue;
    double s = keep_hue_saturation ? now.saturation : saturation;
    double l = keep_level ? now.level : level;
    uint32_t rgb = hsl_to_argb(h, s, l, 1);
    red = uint8_t(rgb >> 16);
    green = uint8_t(rgb >> 8);
    blue = uint8_t(rgb);
    refresh();
}

void SELECT_COLOUR::refresh() {
    HSL_COLOUR hsl = argb_to_hsl(get_colour());
    hue = hsl.hue;
    saturation = hsl.saturation;
    level = hsl.level;
    const int32_t b = frame_width();
    auto cross = [](IMAGE& image, int32_t cx, int32_t cy) {
        image.draw_line(cx - 5, cy, cx + 5, cy, CROSS_COLOUR, 1, false);
        image.draw_line(cx, cy - 5, cx, cy + 5, CROSS_COLOUR, 1, false);
    };
    if (field) {
        IMAGE& image = field->image;
        int32_t w = image.width - 2 * b, h = image.height - 2 * b;
        for (int32_t j = 0; j < h; ++j) {
            uint32_t* row = image.row(b + j);
            for (int32_t i = 0; i < w; ++i)
                row[b + i] = hsl_to_argb(double(i) / w, double(j) / h, 0.5, 255);
        }
        draw_bevel(image);
        cross(image, b + int32_t(w * hue), b + int32_t(h * saturation));
        field->invalidate();
    }
    if (level_bar) {
        IMAGE& image = level_bar->image;
        int32_t w = image.width - 2 * b, h = image.height - 2 * b;
        for (int32_t k = 0; k < h; ++k)
            image.fill_rect(b, b + k, b + w - 1, b + k, hsl_to_argb(hue, saturation, double(k) / h, 255));
        draw_bevel(image);
        cross(image, b + w / 2, b + int32_t(h * level));
        level_bar->invalidate();
    }
    if (pick_picture) pick_picture->invalidate();
    if (preview) {
        IMAGE& image = preview->image;
        int32_t w = image.width, h = image.height;
        image.clear(0xFFFFFFFF, true);
        if (alpha != 255)
            for (int32_t q = 1; q <= 3; ++q) {
                image.fill_rect(w * q / 4 - 1, 0, w * q / 4, h - 1, CHECKER_GREY);
                image.fill_rect(0, h * q / 4 - 1, w - 1, h * q / 4, CHECKER_GREY);
            }
        image.fill_rect(0, 0, w - 1, h - 1, get_colour(), true);
        draw_bevel(image);
        preview->invalidate();
    }
    set_number(red_field, red);
    set_number(green_field, green);
    set_number(blue_field, blue);
    set_number(hue_field, share_text_value(hue));
    set_number(saturation_field, share_text_value(saturation));
    set_number(level_field, share_text_value(level));
}

uint8_t SELECT_COLOUR::read_byte(const WM_TEXT_EDIT* edit) {
    if (!edit) return 0;
    int32_t value = 0;
    if (std::sscanf(edit->text.c_str(), "%d", &value) != 1) value = 0;
    return uint8_t(std::clamp(value, 0, 255));
}

int32_t SELECT_COLOUR::field_value(const WM_SCREEN_OBJECT* object) const {
    if (!object) return 0;
    if (object == red_field) return SELECT_COLOUR_RED;
    if (object == green_field) return SELECT_COLOUR_GREEN;
    if (object == blue_field) return SELECT_COLOUR_BLUE;
    if (object == hue_field) return SELECT_COLOUR_HUE;
    if (object == saturation_field) return SELECT_COLOUR_SATURATION;
    if (object == level_field) return SELECT_COLOUR_LEVEL;
    return 0;
}

int32_t SELECT_COLOUR::monitor() {
    if (!visible) return 0;
    // A value takes effect with Enter in its field or when its field loses the focus; Enter
    // there must not also press OK.
    auto* focused = static_cast<WM_TEXT_EDIT*>(field_value(focus_object) ? focus_object : nullptr);
    if (typed_field && typed_field != focused) {
        WM_TEXT_EDIT* left = typed_field;
        typed_field = nullptr;
        int32_t value = field_value(left);
        int32_t shown = value == SELECT_COLOUR_RED          ? red
                        : value == SELECT_COLOUR_GREEN      ? green
                        : value == SELECT_COLOUR_BLUE       ? blue
                        : value == SELECT_COLOUR_HUE        ? share_text_value(hue)
                        : value == SELECT_COLOUR_SATURATION ? share_text_value(saturation)
                                                            : share_text_value(level);
        char text[16];
        std::snprintf(text, sizeof text, "%d", shown);
        if (left->text != text) handle_callback(left, value, this);
    }
    typed_field = focused;
    if (focused && last_key_code == VK_RETURN) {
        last_key_code = -1;
        focus_seen = true; // the field keeps the focus though the children are not monitored
        return handle_callback(focused, field_value(focused), this);
    }
    return DIALOG_BASE::monitor();
}

int32_t SELECT_COLOUR::handle_callback(WM_SCREEN_OBJECT* object, int32_t value, void* data) {
    auto* dialog = static_cast<SELECT_COLOUR*>(data);
    if (!object || !dialog) return 0;
    const int32_t b = dialog->frame_width();
    // The mouse inside a control; false when it lies on the frame or repeats the last position.
    auto new_position = [dialog, object, b](int32_t& mx, int32_t& my, bool inner) {
        mx = gs_mouse_x - object->x;
        my = gs_mouse_y - object->y;
        int32_t edge = inner ? b : 0;
        if (mx < edge || my < edge || mx >= object->width - edge || my >= object->height - edge) return false;
        if (dialog->last_control == object && mx == dialog->last_x && my == dialog->last_y) return false;
        dialog->last_control = object;
        dialog->last_x = mx;
        dialog->last_y = my;
        return true;
    };
    int32_t mx = 0, my = 0;
    bool changed = true;
    if (auto* button = dynamic_cast<WM_BUTTON*>(object)) {
        if (!button->caption.empty()) return 0;
        dialog->set_colour(uint32_t(value));
    } else {
        switch (value) {
        case SELECT_COLOUR_FIELD:
            if (!(changed = new_position(mx, my, true))) break;
            dialog->hue = double(mx - b) / (object->width - 2 * b);
            dialog->saturation = double(my - b) / (object->height - 2 * b);
            dialog->update_from_hsl(false, true);
            break;
        case SELECT_COLOUR_LEVEL_BAR:
            if (!(changed = new_position(mx, my, true))) break;
            dialog->level = double(my - b) / (object->height - 2 * b);
            dialog->update_from_hsl(true, false);
            break;
        case SELECT_COLOUR_RED:
        case SELECT_COLOUR_GREEN:
        case SELECT_COLOUR_BLUE: {
            auto* edit = static_cast<WM_TEXT_EDIT*>(object);
            uint8_t byte = uint8_t(std::clamp(read_number(edit), 0, 255));
            uint8_t& target = value == SELECT_COLOUR_RED     ? dialog->red
                              : value == SELECT_COLOUR_GREEN ? dialog->green
                                                             : dialog->blue;
            target = byte;
            dialog->update_from_rgb();
            break;
        }
        case SELECT_COLOUR_HUE:
        case SELECT_COLOUR_SATURATION:
        case SELECT_COLOUR_LEVEL: {
            auto* edit = static_cast<WM_TEXT_EDIT*>(object);
            double share = std::clamp(read_number(edit) / 255.0, 0.0, 1.0);
            double& target = value == SELECT_COLOUR_HUE          ? dialog->hue
                             : value == SELECT_COLOUR_SATURATION ? dialog->saturation
                                                                 : dialog->level;
            target = share;
            dialog->update_from_hsl(false, false);
            break;
        }
        case SELECT_COLOUR_PICK: {
            if (!(changed = new_position(mx, my, false))) break;
            uint32_t pixel = 0;
            if (!dialog->pick_picture->image.get_pixel(mx, my, pixel)) {
                changed = false;
                break;
            }
            dialog->set_colour(pixel);
            dialog->update_from_hsl(false, false);
            break;
        }
        default:
            return 0;
        }
    }
    if (!changed) return 0;
    // The owner sees every change and may preview it.
    return dialog->callback ? dialog->callback(dialog, dialog->callback_value, dialog->callback_data) : 0;
}
