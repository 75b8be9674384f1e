#pragma once
// STORYLINES_LIST_DIALOG ("AVAILABLE STORYLINES") lists the storylines of the loaded game with
// their usage figures and lets a storyline writer start one by hand, switch on and open the
// storyline trace, import storylines from the clipboard and delete them all.
#include <cstdint>

#include "game_dialog.h"
#include "ptrarray.h"
#include "qelm_string.h"

class STORYLINE;
class STORYLINE_ENGINE;
class WM_GRID;

constexpr int32_t STORYLINES_LIST_DIALOG_ID = 1037;
enum STORYLINES_LIST_VALUE : int32_t {
    STORYLINES_START = 1001,
    STORYLINES_CLOSE = 1002,
    STORYLINES_HELP = 1003,
    STORYLINES_TRACE = 1004,
    STORYLINES_IMPORT = 1005,
    STORYLINES_DELETE_ALL = 1006,
    STORYLINES_START_IGNORING_CONDITIONS = 1007,
};
constexpr int32_t STORYLINES_COLUMN_COUNT = 9;
constexpr int32_t STORYLINES_ROW_HEIGHT = 20;

class STORYLINES_LIST_DIALOG : public GAME_DIALOG {
public:
    WM_GRID* grid = nullptr;
    uint8_t rebuild = 0;
    PTRARRAY listed;           // STORYLINE*, not owned
    int32_t selection = -1;    // index into `listed`
    QELM_STRING remembered_id; // selected by the next refresh when not empty
    int16_t list_top = 0;
    WM_SCRIPT* label = nullptr;

    STORYLINES_LIST_DIALOG();
    ~STORYLINES_LIST_DIALOG() override;
    bool setup();
    bool refresh();
    int32_t monitor() override;
    static int32_t handle_callback(WM_SCREEN_OBJECT* object, int32_t value, void* dialog);
    STORYLINE* selected() const;

    // The nine cell texts of a storyline's row.
    static void row_texts(const STORYLINE& storyline, STORYLINE_ENGINE& engine, QELM_STRING texts[9]);
    // ", "-joined summary of an import's non-zero counts.
    static QELM_STRING import_summary(int32_t new_storylines, int32_t replaced_storylines,
                                      int32_t new_articles, int32_t replaced_articles);

private:
    int32_t answer(int32_t value);
    bool switch_trace_on(bool quiet_close);
    void start_selected(bool ignore_conditions);
};
