#include "zant_progress_dialog.h"

#include <algorithm>
#include <new>

#include "image_cache_frame.h"
#include "input_state.h"
#include "key_codes.h"
#include "message_boxes.h"
#include "platform_window.h"
#include "progress_dialog.h"
#include "qelm_string.h"
#include "skin_records.h"
#include "wm_interface_settings.h"
#include "wm_page_manager.h"

uint32_t progress_refresh_counter = 0;
bool progress_screen_dimmed = false;

namespace {

ZANT_PROGRESS_BAR_DIALOG* open_dialog = nullptr;
int32_t style_hints[4] = {-1, -1, -1, -1};

} // namespace

ZANT_PROGRESS_BAR_DIALOG* open_progress_bar_dialog() {
    return open_dialog;
}

ZANT_PROGRESS_BAR_DIALOG::ZANT_PROGRESS_BAR_DIALOG(int32_t dialog_width, const char* title_text,
                                                   const char* second_text, const char* hint_text,
                                                   int32_t maximum, int32_t position, bool allow_cancel)
    : WM_DIALOG(0, 0, dialog_width, allow_cancel ? 220 : 180, title_text) {
    WM_STYLE_SET* frame_style = skin_style("DIALOG_BACKGROUND_PROGRESS", &style_hints[0]);
    WM_STYLE_SET* bar_style = skin_style("DIALOG_PROGRESS_BAR", &style_hints[1]);
    skin_dialog_looks(*this, frame_style, skin_style("DIALOG_TITLE", &style_hints[2]));
    no_background_effect = true;
    draggable = false;

    hint_shown = hint_pending = hint_text ? hint_text : "";
    title_shown = title_pending = title_text ? title_text : "";
    line_shown = line_pending = second_text ? second_text : "";
    position_shown = position_pending = position;
    maximum_shown = maximum_pending = maximum;
    cancel_allowed = allow_cancel;
    last_refresh_tick = 0;

    const int32_t m = wm_font_size_modifier;
    const int32_t w = get_client_width();
    const int32_t h = get_client_height();
    int32_t top = 2 * (3 - m);
    if (maximum >= 1) {
        bar = new (std::nothrow) WM_SKIN_PROGRESS_BAR(0, top, w - 1, 24 + 2 * m, maximum, bar_style);
        if (bar) {
            add_client(bar);
            top = bar->y - client->y + bar->height + 8;
        }
    }
    if (second_text && *second_text) {
        second_line =
            new (std::nothrow) WM_SCRIPT(2 + 2 * m, top, w - 1, 0, nullptr, second_text,
                                         SCRIPT_LEFT | ((flags & 0x40000) ? uint32_t(SCRIPT_WRAP) : 0u));
        if (second_line) {
            second_line->look = look;
            second_line->look.background = NO_COLOUR;
            second_line->look.font_size = int16_t(look.font_size + 1);
            second_line->resize(second_line->width, second_line->natural_height());
            add_client(second_line);
            top += second_line->height + 6;
        }
    }
    const int32_t hint_bottom = h - 1 - (allow_cancel ? 40 : 0);
    hint_box = new TEXT_BOX_BASE(&page_tool_manager(), 0, std::max(top, 44), w / 2,
                                 std::max(hint_bottom, std::max(top, 44) + 16), hint_shown.c_str(), -1,
                                 nullptr, TEXT_BOX_MULTI_LINE, "HINT_MESSAGE", nullptr, 0, nullptr);
    hint_box->visible = !hint_shown.empty();
    add_client(hint_box);
    if (allow_cancel) {
        int32_t control_height =
            skin_constant("DIALOG_DEFAULT_CONTROL_HEIGHT", nullptr, DIALOG_CONTROL_HEIGHT_FALLBACK);
        auto* button = new (std::nothrow)
            WM_BUTTON(0, 0, -1, control_height - 1, skin_style("DIALOG_BUTTON", &style_hints[3]),
                      "Hit ESC to Cancel", nullptr, handle_callback, 1, this, TRIGGER_RELEASE);
        if (button) {
            // The skin's control height, or more when the caption's line needs it.
            button->resize(button->width, wm_one_line_height(button->look, control_height));
            button->move_to(w - button->width - 8, h - button->height - 6);
            cancel_button = button;
            add_client(button);
        }
    }
    cancelled = false;
    flags |= 0x40000;
    if (bar) bar->set_position(position, false);
    visible = true;
    show(true);
    repaint();
    progress_refresh_counter++;
    last_refresh_tick = get_tick_count();
}

ZANT_PROGRESS_BAR_DIALOG::~ZANT_PROGRESS_BAR_DIALOG() {
    if (open_dialog == this) open_dialog = nullptr;
}

int32_t ZANT_PROGRESS_BAR_DIALOG::monitor() {
    return WM_DIALOG::monitor();
}

void ZANT_PROGRESS_BAR_DIALOG::set_title(const char* text) {
    if (!text) return;
    QELM_STRING capitals(text);
    capitals.to_upper();
    title_pending = capitals.c_str();
    refresh(true);
}

void ZANT_PROGRESS_BAR_DIALOG::draw() {
    draw_skinned_dialog(*this);
}

void ZANT_PROGRESS_BAR_DIALOG::repaint() {
    repaint_now(*this);
}

void ZANT_PROGRESS_BAR_DIALOG::step() {
    position_pending = std::min(position_pending + 1, maximum_pending);
    refresh(false);
}

void ZANT_PROGRESS_BAR_DIALOG::refresh(bool force) {
    uint32_t now = get_tick_count();
    if (!force && now - last_refresh_tick <= REFRESH_MS) return;
    if (maximum_pending != maximum_shown) {
        maximum_shown = maximum_pending;
        if (bar) bar->set_maximum(maximum_shown);
    }
    if (position_pending != position_shown) {
        position_shown = position_pending;
        if (bar) bar->set_position(position_shown, false);
    }
    if (bar_text_pending != bar_text_shown) {
        bar_text_shown = bar_text_pending;
        if (bar) bar->set_text(bar_text_shown.empty() ? nullptr : bar_text_shown.c_str());
    }
    if (line_pending != line_shown) {
        line_shown = line_pending;
        if (second_line) second_line->set_text(line_shown.c_str());
    }
    if (title_pending != title_shown) {
        title_shown = title_pending;
        WM_DIALOG::set_title(title_shown.c_str());
    }
    if (hint_pending != hint_shown) {
        hint_shown = hint_pending;
        hint_box->set_text(hint_shown.c_str());
        if (!hint_shown.empty()) hint_box->show(true);
    }
    show(true);
    repaint();
    progress_refresh_counter++;
    pump_messages();
    update_frame_tick();
    mouse_target = gs_mouse_x >= 0 && gs_mouse_y >= 0 ? object_at_point(gs_mouse_x, gs_mouse_y) : nullptr;
    WM_DIALOG::monitor();
    wm_previous_mouse_buttons = gs_mouse_buttons;
    last_refresh_tick = get_tick_count();
}

int32_t ZANT_PROGRESS_BAR_DIALOG::handle_callback(WM_SCREEN_OBJECT* button, int32_t value, void* data) {
    auto* dialog = static_cast<ZANT_PROGRESS_BAR_DIALOG*>(data);
    if (!button || !dialog) {
        error_msgbox("ZANT_PROGRESS_BAR_DIALOG::handle_callback - invalid object");
        return 0;
    }
    if (value == 1 && !dialog->cancelled) dialog->cancelled = true;
    return 0;
}

// ---- The front end of the global calls ----

namespace {

void dim_screen_once() {
    if (progress_screen_dimmed || screen_image.is_empty()) return;
    IMAGE& screen = screen_image;
    uint32_t* p = screen.pixels;
    size_t count = size_t(screen.width) * size_t(screen.height);
    for (size_t i = 0; i < count; ++i)
        p[i] = (p[i] & 0xFF000000u) | ((p[i] >> 1) & 0x007F7F7Fu);
    progress_screen_dimmed = true;
}

void front_open(const PROGRESS_DIALOG_STATE& state) {
    if (open_dialog || screen_image.is_empty()) return;
    dim_screen_once();
    auto* dialog = new (std::nothrow)
        ZANT_PROGRESS_BAR_DIALOG(get_screen_width(0) - 1, state.title.c_str(), state.message.c_str(),
                                 state.hint.c_str(), state.maximum, state.position, state.cancel_allowed);
    if (!dialog) return;
    open_dialog = dialog;
    if (page_manager && page_manager->current_area)
        page_manager->current_area->manager.add_global_object(dialog, false);
    else
        dialog->add_global_object(dialog, false);
}

void front_update(const PROGRESS_DIALOG_STATE& state, bool force) {
    ZANT_PROGRESS_BAR_DIALOG* dialog = open_dialog;
    if (!dialog) return;
    dialog->title_pending = state.title;
    if (dialog->second_line) dialog->line_pending = state.message;
    dialog->hint_pending = state.hint;
    dialog->maximum_pending = state.maximum;
    dialog->position_pending = state.position;
    dialog->refresh(force);
}

void front_close() {
    ZANT_PROGRESS_BAR_DIALOG* dialog = open_dialog;
    open_dialog = nullptr;
    if (dialog && wm_remove_global_object(dialog)) {
        if (page_manager) wm_invalidate_screen();
        if (dialog->persistent) {
            int16_t layer =
                page_manager && page_manager->current_area ? page_manager->current_area->manager.layer : 0;
            dialog->set_layer(layer < -1 ? int16_t(-2 - layer) : int16_t(0));
        } else {
            delete dialog;
        }
        wm_redraw_all_areas();
        present_frame(-1);
    } else if (dialog && !dialog->persistent) {
        delete dialog;
    }
    pump_messages();
}

void front_pump() {
    pump_messages_if_due();
}

bool front_cancel_requested() {
    ZANT_PROGRESS_BAR_DIALOG* dialog = open_dialog;
    if (!dialog) return false;
    if (dialog->cancelled) {
        dialog->cancelled = false;
        return true;
    }
    if (!dialog->cancel_allowed) return false;
    pump_messages_if_due();
    if (last_key_code == VK_ESCAPE) {
        last_key_code = -1;
        return true;
    }
    return false;
}

const PROGRESS_FRONT_END front_end = {front_open, front_update, front_close, front_pump,
                                      front_cancel_requested};

} // namespace

const PROGRESS_FRONT_END& window_progress_front_end() {
    return front_end;
}
