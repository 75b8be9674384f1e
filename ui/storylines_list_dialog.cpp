#include "storylines_list_dialog.h"

#include <algorithm>
#include <cstring>

#include "database.h"
#include "debug_stream.h"
#include "folder.h"
#include "input_state.h"
#include "key_codes.h"
#include "message_boxes.h"
#include "standin_app_settings.h"
#include "standin_help.h"
#include "standin_storylines.h"
#include "style_catalogue.h"
#include "ui_looks.h"
#include "wm_grid.h"

namespace {

constexpr int32_t ROLE_OTHER = 5;

const DIALOG_BUTTON buttons[] = {
    {"HELP", STORYLINES_HELP, 0, ROLE_HELP},
    {"Start SL", STORYLINES_START, 0, ROLE_OTHER},
    {"Start SL (ignore conditions)", STORYLINES_START_IGNORING_CONDITIONS, 0, ROLE_OTHER},
    {"Open trace", STORYLINES_TRACE, 0, ROLE_OTHER},
    {"Delete all SLs", STORYLINES_DELETE_ALL, 0, ROLE_OTHER},
    {"Import from clipboard", STORYLINES_IMPORT, 0, ROLE_OTHER},
    {"Close", STORYLINES_CLOSE, 0, ROLE_NEGATIVE},
};

const int16_t column_weights[STORYLINES_COLUMN_COUNT] = {20, 4, 4, 3, 2, 2, 2, 2, 2};
const char* const column_headers[STORYLINES_COLUMN_COUNT] = {"Storyline ID", "Trig", "Last", "Ongoing", "RD",
                                                             "Art",          "#",    "Inj",  "Cei"};

constexpr int32_t STORYLINES_CELL_PAD_X = 3;
// The grid stops this far above the client's bottom.
constexpr int32_t STORYLINES_GRID_BOTTOM_GAP = 35;
constexpr int32_t STORYLINES_DIALOG_WIDTH = 980;
constexpr int32_t STORYLINES_DIALOG_HEIGHT = 600;
constexpr int32_t STORYLINES_GROWTH_PER_FONT_STEP = 40;

constexpr int32_t HELP_LINK_FIRST = 20000000;
constexpr int32_t HELP_LINK_LAST = 30000104;

STORYLINE_ENGINE* engine() {
    return current_database ? current_database->storyline_engine : nullptr;
}

int32_t compare_ids(const void* first, const void* second, int32_t) {
    const auto* a = static_cast<const STORYLINE*>(first);
    const auto* b = static_cast<const STORYLINE*>(second);
    if (a->id.is_empty() || b->id.is_empty()) return a->id.is_empty() ? (b->id.is_empty() ? 0 : -1) : 1;
    int c = std::strcmp(a->id.c_str(), b->id.c_str());
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// Headings and cells share their paddings, so a column's texts line up under its heading; the
// rows are too low for a style's own top and bottom paddings, and the narrow columns need
// every pixel for four-digit counts.
void set_cell_paddings(WM_LOOK& look) {
    look.pad_left = look.pad_right = STORYLINES_CELL_PAD_X;
    look.pad_top = look.pad_bottom = 0;
}

void count_text(QELM_STRING& text, uint32_t count) {
    if (count) text.append_printf("%lu", static_cast<unsigned long>(count));
}

} // namespace

STORYLINES_LIST_DIALOG::STORYLINES_LIST_DIALOG()
    : GAME_DIALOG(-1, -1, STORYLINES_DIALOG_WIDTH + STORYLINES_GROWTH_PER_FONT_STEP * wm_font_size_modifier,
                  STORYLINES_DIALOG_HEIGHT + STORYLINES_GROWTH_PER_FONT_STEP * wm_font_size_modifier,
                  "AVAILABLE STORYLINES", buttons, int32_t(sizeof buttons / sizeof buttons[0]),
                  handle_callback),
      listed(16, 16) {
    dialog_id = STORYLINES_LIST_DIALOG_ID;
    if (!setup()) error_msgbox("STORYLINES_LIST_DIALOG::STORYLINES_LIST_DIALOG - unable to setup");
}

STORYLINES_LIST_DIALOG::~STORYLINES_LIST_DIALOG() {
    if (current_database) current_database->ignore_storyline_conditions = 0;
}

bool STORYLINES_LIST_DIALOG::setup() {
    selection = -1;
    QELM_STRING text;
    if (current_database && !current_database->storylines_enabled)
        text.append("Storylines are not enabled in this database! ");
    text.append(
        "The columns on the right show the date of last usage and the number of ongoing stories, required "
        "data objects and articles. ");
    label = new_styled_label(0, 4, get_client_width() - 1, -1, &zant_style::DIALOG_LABEL, text.c_str(),
                             SCRIPT_LEFT);
    add_client(label);
    list_top = int16_t(label->height + 4 + zant_style::DIALOG_BACKGROUND.y_spacing);
    rebuild = 1;
    return true;
}

STORYLINE* STORYLINES_LIST_DIALOG::selected() const {
    return selection >= 0 ? listed.get_as<STORYLINE>(selection) : nullptr;
}

void STORYLINES_LIST_DIALOG::row_texts(const STORYLINE& storyline, STORYLINE_ENGINE& engine,
                                       QELM_STRING texts[9]) {
    for (int32_t i = 0; i < STORYLINES_COLUMN_COUNT; ++i)
        texts[i].assign(nullptr);
    texts[0].assign(storyline.id.c_str());
    if (storyline.trigger) texts[1].assign("X");
    if (storyline.last_used.is_valid())
        texts[2].assign(storyline.last_used.get_date_text(2));
    else
        texts[2].assign("never");
    int32_t ongoing = engine.count_ongoing(storyline.id.c_str());
    if (ongoing) texts[3].append_printf("%d", ongoing);
    texts[4].append_printf("%d", storyline.required_data_objects);
    texts[5].append_printf("%d", storyline.article_count);
    count_text(texts[6], storyline.times_started);
    count_text(texts[7], storyline.injury_count);
    count_text(texts[8], storyline.ceiling_count);
}

bool STORYLINES_LIST_DIALOG::refresh() {
    int32_t scroll = grid && grid->get_row_count() > 0 ? grid->first_visible_row : 0;
    if (grid) {
        client->remove_object(grid);
        delete grid;
        grid = nullptr;
    }
    // The grid is as high as the client less a gap, cut at the client's bottom.
    int32_t bottom =
        std::min(list_top + get_client_height() - STORYLINES_GRID_BOTTOM_GAP, get_client_height() - 1);
    grid = new WM_GRID(0, list_top, get_client_width() - 2, bottom, STORYLINES_COLUMN_COUNT, column_weights,
                       0, &zant_style::GRID_DEFAULT_ROW_HIGHLIGHT, &zant_style::TABLE_SCROLLBAR);
    add_client(grid);
    grid->set_row_height(STORYLINES_ROW_HEIGHT);
    grid->clear_rows();
    for (int32_t c = 0; c < STORYLINES_COLUMN_COUNT; ++c) {
        WM_SCRIPT* heading =
            new_styled_label(0, 0, 10, 10, &zant_style::GRID_TITLE_LEFT, column_headers[c], SCRIPT_LEFT);
        set_cell_paddings(heading->look);
        grid->set_cell(c, 0, heading);
    }

    listed.clear();
    if (STORYLINE_ENGINE* sl = engine()) {
        for (int32_t i = 0; i < sl->storylines.length; ++i) {
            STORYLINE* storyline = sl->storylines.get_as<STORYLINE>(i);
            if (storyline && !storyline->deleted) listed.add(storyline);
        }
        listed.sort(compare_ids, 0);
        QELM_STRING texts[STORYLINES_COLUMN_COUNT];
        for (int32_t j = 0; j < listed.length; ++j) {
            STORYLINE* storyline = listed.get_as<STORYLINE>(j);
            if (selection < 0 && !remembered_id.is_empty() && storyline->id == remembered_id) {
                selection = j;
                remembered_id.assign(nullptr);
            }
            row_texts(*storyline, *sl, texts);
            WM_STYLE_SET* style =
                j == selection ? &zant_style::DIALOG_LIST_ITEM_HIGHLIGHTED : &zant_style::DIALOG_LIST_ITEM;
            for (int32_t c = 0; c < STORYLINES_COLUMN_COUNT; ++c) {
                WM_BUTTON* cell =
                    make_styled_button(0, 0, 10, 10, style, texts[c].c_str(), handle_callback, j, this);
                cell->format_flags |= SCRIPT_LEFT;
                cell->focusable = false;
                set_cell_paddings(cell->look);
                if (j == selection)
                    cell->look.background = zant_style::DIALOG_LIST_ITEM_HIGHLIGHTED.highlight_colour;
                grid->set_cell(c, j + 1, cell);
            }
        }
    }
    grid->scroll_to_row(scroll);
    grid->update_layout();
    enable_button(STORYLINES_START, selection >= 0);
    enable_button(STORYLINES_START_IGNORING_CONDITIONS, selection >= 0);
    if (WM_BUTTON* trace = find_button(STORYLINES_TRACE))
        trace->set_text(storyline_trace_on ? "Open trace" : "Start trace");
    return true;
}

int32_t STORYLINES_LIST_DIALOG::monitor() {
    if (rebuild) {
        rebuild = 0;
        if (!refresh()) error_msgbox("STORYLINES_LIST_DIALOG::monitor - unable to refresh");
    }
    if (visible && (last_key_code == VK_DOWN || last_key_code == VK_UP)) {
        int32_t next = selection + (last_key_code == VK_DOWN ? 1 : -1);
        last_key_code = -1;
        if (selection >= 0 && next >= 0 && next < listed.length) {
            selection = next;
            refresh();
        }
        return 0;
    }
    return GAME_DIALOG::monitor();
}

bool STORYLINES_LIST_DIALOG::switch_trace_on(bool quiet_close) {
    if (!storyline_trace) storyline_trace = new DEBUG_STREAM("storyline_trace");
    storyline_trace->set_flags(DEBUG_STREAM_ON);
    storyline_trace_on = 1;
    // The box that closes itself after a second needs the real message boxes; this one waits.
    (void)quiet_close;
    msgbox("Storyline trace", "Storyline trace activated", MSGBOX_KIND_OK);
    return true;
}

void STORYLINES_LIST_DIALOG::start_selected(bool ignore_conditions) {
    STORYLINE_ENGINE* sl = engine();
    STORYLINE* storyline = selected();
    if (!sl || !storyline || !current_database->world) return;
    if (!storyline_trace_on) switch_trace_on(false);
    sl->force_storyline(storyline, ignore_conditions);
    if (sl->try_start_forced(current_database->world, false)) {
        msgbox("Success", "Successfully started storyline.", MSGBOX_KIND_OK);
    } else if (ignore_conditions) {
        current_database->ignore_storyline_conditions = 1;
        bool started = sl->try_start_forced(current_database->world, true);
        current_database->ignore_storyline_conditions = 0;
        if (started)
            msgbox("Success",
                   "Successfully started storyline, but ZANT ignored all conditions. So the data objects "
                   "probably do "
                   "not match the story (i.e. a player with good work ethic might miss a game).",
                   MSGBOX_KIND_OK);
        else
            msgbox("Failure", "Could not start storyline, even after ignoring all conditions.",
                   MSGBOX_KIND_OK);
    } else {
        msgbox("Failure", "Could not start storyline. Probably the conditions did not match.",
               MSGBOX_KIND_OK);
    }
    sl->clear_forced_storyline();
    rebuild = 1;
}

QELM_STRING STORYLINES_LIST_DIALOG::import_summary(int32_t new_storylines, int32_t replaced_storylines,
                                                   int32_t new_articles, int32_t replaced_articles) {
    QELM_STRING summary;
    auto part = [&summary](int32_t n, const char* before, const char* after) {
        if (!n) return;
        if (!summary.is_empty()) summary.append(", ");
        summary.append_printf("%s%d%s", before, n, after);
    };
    part(new_storylines, "added ", " new SLs");
    part(replaced_storylines, " overwrote ", " SLs");
    part(new_articles, "added ", " new articles");
    part(replaced_articles, " overwrote ", " articles");
    return summary;
}

int32_t STORYLINES_LIST_DIALOG::answer(int32_t value) {
    STORYLINE_ENGINE* sl = engine();
    switch (value) {
    case STORYLINES_HELP:
        show_dialog_help(STORYLINES_LIST_DIALOG_ID, 0);
        return 0;
    case STORYLINES_CLOSE:
        return WM_RESULT_DELETE;
    case STORYLINES_TRACE:
        if (!storyline_trace_on) {
            switch_trace_on(true);
            rebuild = 1;
            return WM_RESULT_REBUILD_AREA;
        }
        if (!storyline_trace) {
            msgbox("Storyline trace", "Storyline object not loaded", MSGBOX_KIND_OK);
            return 0;
        }
        if (sl) sl->write_trace();
        {
            FOLDER debug;
            if (!debug.set("$MYUSERDATA") || !debug.enter("debug", true) ||
                !open_folder_in_file_browser(debug))
                msgbox("Storyline trace", "Could not open debug folder", MSGBOX_KIND_OK);
        }
        return 0;
    case STORYLINES_START:
    case STORYLINES_START_IGNORING_CONDITIONS:
        start_selected(value == STORYLINES_START_IGNORING_CONDITIONS);
        return 0;
    case STORYLINES_IMPORT: {
        STORYLINE_IMPORT_COUNTS counts;
        if (sl && sl->import_from_clipboard(counts)) {
            QELM_STRING summary = import_summary(counts.new_storylines, counts.replaced_storylines,
                                                 counts.new_articles, counts.replaced_articles);
            msgbox("Importing storylines", "Successfully imported storyline data:", MSGBOX_KIND_OK,
                   summary.c_str());
        } else {
            msgbox("Importing storylines", "Importing storylines failed.", MSGBOX_KIND_OK);
        }
        rebuild = 1;
        return 0;
    }
    case STORYLINES_DELETE_ALL:
        if (sl) sl->delete_all_storylines();
        selection = -1;
        rebuild = 1;
        return 0;
    default:
        break;
    }
    if (value >= HELP_LINK_FIRST && value <= HELP_LINK_LAST) {
        if (help_manager) help_manager->show_help(this, 1, value, 0, 0, nullptr, false);
        return 0;
    }
    if (value >= 0 && value < 1000) {
        selection = value;
        rebuild = 1;
    }
    return 0;
}

int32_t STORYLINES_LIST_DIALOG::handle_callback(WM_SCREEN_OBJECT* object, int32_t value, void* data) {
    if (!object || !data) {
        error_msgbox("STORYLINES_LIST_DIALOG::handle_callback - invalid object");
        return 0;
    }
    return static_cast<STORYLINES_LIST_DIALOG*>(data)->answer(value);
}
