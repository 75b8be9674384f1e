#pragma once
// BOOKMARKS_DIALOG ("EDIT BOOKMARKS") deletes and renames the application's bookmarked page
// links. It works on copies: they are taken when the dialog opens and written back only when
// the page that opened it calls action_changes after OK.
#include <cstdint>
#include <vector>

#include "page_link.h"
#include "wm_dialog.h"
#include "wm_enter_text_dialog.h"
#include "wm_grid.h"

constexpr int32_t BOOKMARKS_DIALOG_ID = 1002;
// The buttons' ids, reported to the opener's callback.
constexpr int32_t BOOKMARKS_DIALOG_OK = 87;
constexpr int32_t BOOKMARKS_DIALOG_CANCEL = 86;
// Callback values of the rename dialog's buttons.
constexpr int32_t BOOKMARKS_RENAME_CANCEL = -1;
constexpr int32_t BOOKMARKS_RENAME_OK = -2;

class BOOKMARKS_DIALOG : public DIALOG_BASE {
public:
    uint8_t rebuild = 0;
    uint8_t changed = 0;
    int16_t count = 0;
    int16_t selection = -1;
    std::vector<PAGE_LINK> copies; // count entries once made
    bool copies_made = false;      // the application had bookmarks when the dialog opened
    WM_BUTTON* delete_button = nullptr;
    WM_BUTTON* rename_button = nullptr;
    WM_GRID* grid = nullptr;
    WM_SCRIPT* label = nullptr;
    uint8_t needs_rebuild = 0;

    // OK and CANCEL report to `on_button` (the opening page's handler).
    explicit BOOKMARKS_DIALOG(WM_CALLBACK on_button = nullptr);
    ~BOOKMARKS_DIALOG() override;
    bool setup();
    // Rebuilds the grid from the copies.
    bool refresh();
    int32_t monitor() override;
    static int32_t handle_callback(WM_SCREEN_OBJECT* object, int32_t value, void* dialog);
    // Writes the copies back over the application's bookmarks when an edit was made; false
    // when one cannot be added.
    static bool action_changes();
    // The rows of the grid for `count` bookmarks: the skin's rows, or more when the columns
    // cannot hold them.
    static int32_t grid_rows(int32_t count, int32_t columns, int32_t rows);

private:
    int32_t skin_columns() const;
    int32_t skin_rows() const;
};

// The bookmarks dialog that is open, and its rename dialog.
extern BOOKMARKS_DIALOG* open_bookmarks_dialog;
extern ENTER_TEXT_DIALOG* open_bookmark_rename_dialog;
