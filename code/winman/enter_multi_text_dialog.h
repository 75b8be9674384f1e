#pragma once
// ENTER_MULTI_TEXT_DIALOG asks for several values at once: a form of labelled text fields and
// check boxes in a scrolling grid, optionally under headings, with HELP, OK and CANCEL. The
// caller adds the entries, builds the grid, shows the dialog and reads the values back by index
// when its own callback gets OK.
#include <cstdint>
#include <memory>
#include <vector>

#include "../qelm_string.h"
#include "wm_check_box.h"
#include "wm_dialog.h"
#include "wm_grid.h"
#include "wm_text_edit.h"

// Kinds of a form line.
enum MULTI_TEXT_KIND : int32_t {
    MULTI_TEXT_FIELD = 0,
    MULTI_TEXT_CHECK_BOX = 1,
    MULTI_TEXT_PASSWORD = 2, // a text field made with the password flag of its style
};

// One line of the form; the widgets belong to the grid and are set when it is built.
struct MULTI_TEXT_ENTRY {
    QELM_STRING heading; // when not empty a heading row comes first
    QELM_STRING label;   // a line with an empty label is not shown
    QELM_STRING value;   // the initial value
    WM_TEXT_EDIT* text_field = nullptr;
    WM_CHECK_BOX* check_box = nullptr;
    int32_t kind = MULTI_TEXT_FIELD;
};

constexpr int32_t ENTER_MULTI_TEXT_DIALOG_ID = 1045;

class ENTER_MULTI_TEXT_DIALOG : public DIALOG_BASE {
public:
    WM_GRID* grid = nullptr; // a child of the client area once built
    std::vector<std::unique_ptr<MULTI_TEXT_ENTRY>> entries;

    // A size of 0 or less gives 500 x 400. HELP (role 6), OK (role 3) and CANCEL (role 2, so Esc
    // presses it) report to `on_button` with their ids.
    ENTER_MULTI_TEXT_DIALOG(const char* title_text, int32_t w, int32_t h, int32_t help_id, int32_t help_extra,
                            int32_t ok_id, int32_t ok_extra, int32_t cancel_id, int32_t cancel_extra,
                            WM_CALLBACK on_button);
    ~ENTER_MULTI_TEXT_DIALOG() override;
    // Null texts stay empty; a kind other than 2 is stored as a text field.
    void add_entry(const char* heading, const char* label, const char* value, int32_t kind);
    // (Re)builds the grid from the entries; true.
    bool build_entry_grid();
    // Kinds 0 and 2 give the field's text, kind 1 "1" or "0"; false for a bad index or an entry
    // without its widget.
    bool get_entry_value(int32_t index, QELM_STRING& text) const;
    void clear_entries();
    int32_t monitor() override;
    // The form's widgets report here; nothing to do.
    static int32_t handle_callback(WM_SCREEN_OBJECT* object, int32_t value, void* dialog);
};

// Appends the check box "Observes DST" ("1" or "0") to a city editor's form.
void add_observes_dst_entry(ENTER_MULTI_TEXT_DIALOG* dialog, bool observes);
