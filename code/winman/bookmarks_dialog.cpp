#include "bookmarks_dialog.h"

#include <algorithm>
#include <initializer_list>

#include "../trace_log.h"
#include "input_state.h"
#include "key_codes.h"
#include "platform_window.h"
#include "skin_records.h"
#include "style_catalogue.h"
#include "wm_interface_settings.h"
#include "wm_skin_look.h"

BOOKMARKS_DIALOG* open_bookmarks_dialog = nullptr;
ENTER_TEXT_DIALOG* open_bookmark_rename_dialog = nullptr;

namespace {

void report(const char* text) {
    error_msgbox_printf("%s", text);
}

} // namespace

BOOKMARKS_DIALOG::BOOKMARKS_DIALOG(WM_CALLBACK on_button)
    : DIALOG_BASE(true, -1, -1,
                  skin_constant("BOOKMARKS_DIALOG_WIDTH", nullptr, 0) + 150 + 40 * wm_font_size_modifier,
                  skin_constant("BOOKMARKS_DIALOG_HEIGHT", nullptr, 0) + 40 * wm_font_size_modifier,
                  "EDIT BOOKMARKS",
                  std::initializer_list<DIALOG_BUTTON>{{"OK", BOOKMARKS_DIALOG_OK, 0, ROLE_POSITIVE},
                                                       {"CANCEL", BOOKMARKS_DIALOG_CANCEL, 0, ROLE_CANCEL}}
                      .begin(),
                  2, on_button) {
    open_bookmarks_dialog = this;
    if (!setup()) report("BOOKMARKS_DIALOG::BOOKMARKS_DIALOG - unable to setup");
}

BOOKMARKS_DIALOG::~BOOKMARKS_DIALOG() {
    if (open_bookmarks_dialog == this) open_bookmarks_dialog = nullptr;
}

int32_t BOOKMARKS_DIALOG::skin_columns() const {
    return std::max<int32_t>(1, zant_constant::BOOKMARKS_DIALOG_NUMBER_OF_COLUMNS);
}

int32_t BOOKMARKS_DIALOG::skin_rows() const {
    return std::max<int32_t>(1, zant_constant::BOOKMARKS_DIALOG_NUMBER_OF_ROWS);
}

int32_t BOOKMARKS_DIALOG::grid_rows(int32_t count, int32_t columns, int32_t rows) {
    // Rounded up: a bookmark past whole columns needs a row of its own, not a column the grid
    // does not have.
    columns = std::max(1, columns);
    return std::max(rows, (count + columns - 1) / columns);
}

bool BOOKMARKS_DIALOG::setup() {
    dialog_id = BOOKMARKS_DIALOG_ID;
    apply_skin_dialog_look(this);
    resize(width, height);
    place_buttons();
    rebuild = 1;
    count = 0;
    copies.clear();
    copies_made = false;
    selection = -1;
    int32_t total = bookmark_page_link_count();
    if (total > 0) {
        copies_made = true;
        copies.resize(size_t(total));
        for (int32_t i = 0; i < total; ++i) {
            if (!get_bookmark_page_link(i, copies[size_t(i)])) {
                report("BOOKMARKS_DIALOG::setup - unable to get bookmark page link");
                copies.resize(size_t(i));
                break;
            }
        }
        count = int16_t(copies.size());
    }
    WM_STYLE_SET* label_style = bound_style(zant_style::DIALOG_LABEL);
    WM_STYLE_SET* button_style = bound_style(zant_style::DIALOG_BUTTON);
    WM_STYLE_SET* background = bound_style(zant_style::DIALOG_BACKGROUND);
    const int32_t x_gap = background ? std::max<int32_t>(4, background->x_spacing) : 8;
    const int32_t y_gap = background ? std::max<int32_t>(4, background->y_spacing) : 6;
    const int32_t cw = get_client_width();
    const int32_t ch = get_client_height();
    label = new WM_SCRIPT(0, 0, -1, -1, label_style, "Bookmarks", SCRIPT_LEFT);
    label->look = wm_look_from_style(label_style, default_label_look());
    label->look.background = NO_COLOUR;
    label->resize(label->natural_width(), label->natural_height());
    WM_LOOK button_look = solid_look(button_style, default_button_look());
    auto make_button = [&](const char* caption, int32_t bx) {
        auto* button = new WM_BUTTON(bx, 0, -1, -1, button_style, caption, nullptr, handle_callback, 0, this);
        button->look = button_look;
        int32_t w = screen_image.measure_text(button_look.font_id, 0, button_look.font_size, caption) +
                    button_look.pad_left + button_look.pad_right + 24;
        int32_t h = std::max<int32_t>(zant_constant::DIALOG_DEFAULT_CONTROL_HEIGHT,
                                      button_look.font_size + button_look.font_size / 4 +
                                          button_look.pad_top + button_look.pad_bottom);
        button->resize(w, h);
        button->move_to(bx, ch - 1 - h);
        button->set_enabled_state(false);
        return button;
    };
    delete_button = make_button("Delete", 0);
    rename_button = make_button("Rename", delete_button->width + x_gap);
    int32_t top = label->height + y_gap;
    int32_t bottom = delete_button->y - y_gap - 1;
    WM_STYLE_SET* list_grid = bound_style(zant_style::DIALOG_LIST_GRID);
    std::vector<int16_t> weights(size_t(skin_columns()), 1);
    grid = new WM_GRID(0, top, cw - 1, bottom, skin_columns(), weights.data(), 0, list_grid, list_grid);
    grid->look = solid_look(list_grid, grid->look);
    grid->set_row_height((bottom - top + 1) / skin_rows());
    add_client(label);
    add_client(delete_button);
    add_client(rename_button);
    add_client(grid);
    needs_rebuild = 1;
    return true;
}

bool BOOKMARKS_DIALOG::refresh() {
    if (!grid) {
        report("BOOKMARKS_DIALOG::refresh - invalid grid");
        return false;
    }
    grid->clear_rows();
    int32_t rows = grid_rows(count, skin_columns(), skin_rows());
    WM_STYLE_SET* item = bound_style(zant_style::DIALOG_LIST_ITEM);
    WM_STYLE_SET* highlighted = bound_style(zant_style::DIALOG_LIST_ITEM_HIGHLIGHTED);
    for (int32_t i = 0; i < count; ++i) {
        WM_STYLE_SET* style = i == selection ? highlighted : item;
        WM_BUTTON* button = grid->add_button_cell(i / rows, i % rows, copies[size_t(i)].title.c_str(), style,
                                                  handle_callback, i, this);
        if (!button)
            wm_fatal_error("code/winman/bookmarks_dialog", __LINE__,
                           "BOOKMARKS_DIALOG::setup - unable to create bookmark page link button");
        WM_LOOK look = solid_look(style, default_button_look());
        if (i == selection && !style) look.background = look.highlight_colour;
        look.shading_type = 0;
        button->look = look;
        button->format_flags = SCRIPT_LEFT;
    }
    grid->show(true);
    for (int32_t i = 0; i < slot_count; ++i)
        if (slots[i].role == ROLE_POSITIVE) slots[i].button->set_enabled_state(true);
    return true;
}

int32_t BOOKMARKS_DIALOG::monitor() {
    if (!visible) return 0;
    if (rebuild) {
        rebuild = 0;
        if (!refresh()) report("BOOKMARKS_DIALOG::monitor - unable to refresh");
    }
    if (last_key_code == VK_F1) {
        last_key_code = -1;
        if (help_callback) help_callback(this, dialog_id, callback_data);
        return 0;
    }
    return DIALOG_BASE::monitor();
}

int32_t BOOKMARKS_DIALOG::handle_callback(WM_SCREEN_OBJECT* object, int32_t value, void* data) {
    if (!object) {
        report("BOOKMARKS_DIALOG::handle_callback - invalid object");
        return 0;
    }
    // The rename dialog's buttons report with the rename dialog as their data.
    auto* dialog = value == BOOKMARKS_RENAME_OK || value == BOOKMARKS_RENAME_CANCEL
                       ? open_bookmarks_dialog
                       : static_cast<BOOKMARKS_DIALOG*>(data);
    if (!dialog) {
        report("BOOKMARKS_DIALOG::handle_callback - invalid bookmarks dialog");
        return 0;
    }
    if (!dialog->delete_button) {
        report("BOOKMARKS_DIALOG::handle_callback - invalid delete button");
        return 0;
    }
    if (!dialog->rename_button) {
        report("BOOKMARKS_DIALOG::handle_callback - invalid rename button");
        return 0;
    }
    const bool valid = dialog->selection >= 0 && dialog->selection < dialog->count;
    if (object == dialog->delete_button) {
        if (!valid) return 0;
        dialog->copies.erase(dialog->copies.begin() + dialog->selection);
        dialog->count = int16_t(dialog->copies.size());
        if (dialog->selection >= dialog->count) dialog->selection = int16_t(dialog->count - 1);
        if (dialog->selection < 0) {
            dialog->delete_button->set_enabled_state(false);
            dialog->rename_button->set_enabled_state(false);
        }
        dialog->rebuild = dialog->changed = 1;
        for (int32_t i = 0; i < dialog->slot_count; ++i)
            if (dialog->slots[i].role == ROLE_POSITIVE) dialog->slots[i].button->set_enabled_state(true);
        return 0;
    }
    if (object == dialog->rename_button) {
        if (!valid) return 0;
        auto* rename = new ENTER_TEXT_DIALOG(
            "Rename Bookmark", nullptr, "Enter Name", dialog->copies[size_t(dialog->selection)].title.c_str(),
            100, "OK", BOOKMARKS_RENAME_OK, "CANCEL", BOOKMARKS_RENAME_CANCEL, handle_callback);
        apply_skin_dialog_look(rename);
        open_bookmark_rename_dialog = rename;
        dialog->add_global_object(rename);
        return 0;
    }
    if (value == BOOKMARKS_RENAME_CANCEL) {
        open_bookmark_rename_dialog = nullptr;
        return WM_RESULT_DELETE;
    }
    if (value == BOOKMARKS_RENAME_OK) {
        if (!valid || !open_bookmark_rename_dialog) {
            report("BOOKMARKS_DIALOG::handle_callback - invalid current index");
            return 0;
        }
        dialog->copies[size_t(dialog->selection)].set_title_string(open_bookmark_rename_dialog->get_text());
        open_bookmark_rename_dialog = nullptr;
        dialog->rebuild = dialog->changed = 1;
        for (int32_t i = 0; i < dialog->slot_count; ++i)
            if (dialog->slots[i].role == ROLE_POSITIVE) dialog->slots[i].button->set_enabled_state(true);
        return WM_RESULT_DELETE;
    }
    if (!dialog->copies_made) {
        report("BOOKMARKS_DIALOG::handle_callback - invalid bookmark page links");
        return 0;
    }
    if (value < 0 || value >= dialog->count) return 0;
    dialog->selection = int16_t(value);
    dialog->delete_button->set_enabled_state(true);
    dialog->rename_button->set_enabled_state(true);
    dialog->rebuild = 1;
    return 0;
}

bool BOOKMARKS_DIALOG::action_changes() {
    BOOKMARKS_DIALOG* dialog = open_bookmarks_dialog;
    if (!dialog || !dialog->changed || !dialog->copies_made) return true;
    clear_bookmark_page_links();
    for (const PAGE_LINK& link : dialog->copies)
        if (!add_bookmark_page_link(link)) {
            report("BOOKMARKS_DIALOG::action_changes - unable to add bookmark page link");
            return false;
        }
    return true;
}
