#include "enter_multi_text_dialog.h"

#include <algorithm>
#include <initializer_list>

#include "../trace_log.h"
#include "input_state.h"
#include "style_catalogue.h"
#include "wm_skin_look.h"

namespace {

// The interface's standard line height: the skin's control height, or what the default font
// needs.
int32_t standard_line_height() {
    int32_t skin = zant_constant::DIALOG_DEFAULT_CONTROL_HEIGHT;
    if (skin > 0) return skin;
    const WM_LOOK& look = default_label_look();
    return look.font_size + look.font_size / 4 + look.pad_top + look.pad_bottom + 4;
}

} // namespace

ENTER_MULTI_TEXT_DIALOG::ENTER_MULTI_TEXT_DIALOG(const char* title_text, int32_t w, int32_t h,
                                                 int32_t help_id, int32_t help_extra, int32_t ok_id,
                                                 int32_t ok_extra, int32_t cancel_id, int32_t cancel_extra,
                                                 WM_CALLBACK on_button)
    : DIALOG_BASE(true, -1, -1, w > 0 ? w : 500, h > 0 ? h : 400, title_text,
                  std::initializer_list<DIALOG_BUTTON>{{"HELP", help_id, help_extra, ROLE_HELP},
                                                       {"OK", ok_id, ok_extra, ROLE_POSITIVE},
                                                       {"CANCEL", cancel_id, cancel_extra, ROLE_NEGATIVE}}
                      .begin(),
                  3, on_button) {
    dialog_id = ENTER_MULTI_TEXT_DIALOG_ID;
    apply_skin_dialog_look(this);
    resize(width, height);
    place_buttons();
}

ENTER_MULTI_TEXT_DIALOG::~ENTER_MULTI_TEXT_DIALOG() {
    clear_entries();
}

void ENTER_MULTI_TEXT_DIALOG::add_entry(const char* heading, const char* label, const char* value,
                                        int32_t kind) {
    auto entry = std::make_unique<MULTI_TEXT_ENTRY>();
    entry->heading.assign(heading);
    entry->label.assign(label);
    entry->value.assign(value);
    entry->kind = kind == MULTI_TEXT_PASSWORD ? MULTI_TEXT_PASSWORD : MULTI_TEXT_FIELD;
    entries.push_back(std::move(entry));
}

void add_observes_dst_entry(ENTER_MULTI_TEXT_DIALOG* dialog, bool observes) {
    if (!dialog) return;
    dialog->add_entry(nullptr, "Observes DST", observes ? "1" : "0", MULTI_TEXT_FIELD);
    dialog->entries.back()->kind = MULTI_TEXT_CHECK_BOX;
}

void ENTER_MULTI_TEXT_DIALOG::clear_entries() {
    // The widgets belong to the grid; the entries only point at them.
    entries.clear();
}

bool ENTER_MULTI_TEXT_DIALOG::build_entry_grid() {
    if (grid) {
        client->remove_object(grid);
        delete grid;
        grid = nullptr;
    }
    for (auto& entry : entries) {
        entry->text_field = nullptr;
        entry->check_box = nullptr;
    }
    WM_STYLE_SET* cells = bound_style(zant_style::GRID_DEFAULT_ONLY_USED);
    grid = new WM_GRID(0, 0, get_client_width() - 2, get_client_height() - 2, 1, nullptr, 0, cells, cells);
    if (cells) grid->look = wm_look_from_style(cells, grid->look);
    const int32_t line = standard_line_height();
    grid->set_row_height(line);
    WM_STYLE_SET* heading_style = bound_style(zant_style::GRID_HEADLINE);
    WM_STYLE_SET* label_style = bound_style(zant_style::GRID_ENTRY_LEFT);
    WM_STYLE_SET* edit_style = bound_style(zant_style::DIALOG_TEXT_EDIT);
    WM_STYLE_SET* check_style = bound_style(zant_style::DIALOG_CHECK_BOX);
    WM_LOOK heading_look = wm_look_from_style(heading_style, default_label_look());
    WM_LOOK label_look = wm_look_from_style(label_style, default_label_look());
    label_look.background = NO_COLOUR;
    const int16_t halves[] = {1, 1};
    int32_t row = 0;
    int32_t text_id = 1000;
    int32_t check_id = 2000;
    for (auto& entry : entries) {
        if (entry->label.is_empty()) continue;
        if (!entry->heading.is_empty()) {
            grid->set_columns(1, nullptr);
            auto* heading = new WM_SCRIPT(0, 0, grid->width - 1, 1, heading_style, entry->heading.c_str(),
                                          SCRIPT_LEFT | SCRIPT_WRAP);
            heading->look = heading_look;
            int32_t text_height = std::max(line, heading->natural_height());
            grid->set_cell(0, row, heading);
            grid->set_row_height_of(row, text_height);
            ++row;
        }
        grid->set_columns(2, halves);
        auto* label = new WM_SCRIPT(0, 0, 1, 1, label_style, entry->label.c_str(), SCRIPT_LEFT);
        label->look = label_look;
        grid->set_cell(0, row, label);
        if (entry->kind == MULTI_TEXT_CHECK_BOX) {
            auto* box = new WM_CHECK_BOX(0, 0, check_style, "", handle_callback, check_id++, this);
            box->box->look = solid_look(check_style, box->box->look);
            box->box->look.pad_left = box->box->look.pad_right = 0;
            box->box->look.pad_top = box->box->look.pad_bottom = 0;
            box->set_checked(entry->value == "1");
            entry->check_box = box;
            grid->set_cell(1, row, box);
        } else {
            // The password kind is the dialog's field style with the password flag.
            WM_STYLE_SET password_style;
            const WM_STYLE_SET* style = edit_style;
            if (entry->kind == MULTI_TEXT_PASSWORD) {
                if (edit_style) password_style.copy_from(*edit_style);
                password_style.extended_flags |= SSEF_TE_PASSWORD;
                style = &password_style;
            }
            int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            grid->get_cell_rect(1, row, x1, y1, x2, y2);
            auto* edit = new WM_TEXT_EDIT(x1, y1, x2 - x1 + 1, 255,
                                          entry->value.is_empty() ? nullptr : entry->value.c_str(), style,
                                          handle_callback, text_id++, this);
            give_field_a_frame(edit);
            entry->text_field = edit;
            grid->set_cell(1, row, edit);
        }
        ++row;
    }
    add_client(grid);
    return true;
}

bool ENTER_MULTI_TEXT_DIALOG::get_entry_value(int32_t index, QELM_STRING& text) const {
    if (index < 0 || index >= int32_t(entries.size())) return false;
    const MULTI_TEXT_ENTRY* entry = entries[size_t(index)].get();
    if (!entry) return false;
    if (entry->kind == MULTI_TEXT_CHECK_BOX) {
        if (!entry->check_box) return false;
        text.assign(entry->check_box->checked ? "1" : "0");
        return true;
    }
    if (!entry->text_field) return false;
    text.assign(entry->text_field->text.c_str());
    return true;
}

int32_t ENTER_MULTI_TEXT_DIALOG::monitor() {
    // The wheel over the form scrolls its rows.
    if (visible && grid && gs_mouse_wheel != 0 && grid->contains_point(gs_mouse_x, gs_mouse_y))
        grid->scroll_to_row(grid->first_visible_row - take_mouse_wheel());
    return DIALOG_BASE::monitor();
}

int32_t ENTER_MULTI_TEXT_DIALOG::handle_callback(WM_SCREEN_OBJECT* object, int32_t, void* dialog) {
    if (!object) {
        error_msgbox_printf("%s", "ENTER_MULTI_TEXT_DIALOG::handle_callback - invalid object");
        return 0;
    }
    if (!dialog) error_msgbox_printf("%s", "ENTER_MULTI_TEXT_DIALOG::handle_callback - invalid dialog ptr1");
    return 0;
}
