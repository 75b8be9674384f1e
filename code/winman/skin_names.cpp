#include "skin_names.h"

#include <cstring>
#include <string>
#include <vector>

#include "panel_frame.h"
#include "skin_records.h"
#include "style_catalogue_names.h"

namespace {

// Names looked up at call time beside the catalogue.
const SKIN_NAME call_time_names[] = {
    // Bound to the window manager's own style sets.
    {SKIN_STYLE_SET, "HINT"},
    // Background panels.
    {SKIN_STYLE_SET, "LIGHT_GREY_BACKGROUND"},
    {SKIN_STYLE_SET, "BLUE_BACKGROUND"},
    {SKIN_STYLE_SET, "YELLOW_BACKGROUND"},
    // Floating menus.
    {SKIN_STYLE_SET, "FLOATING_MENU_TITLE"},
    // List boxes, plain and with the dialog prefix.
    {SKIN_STYLE_SET, "LIST_BOX_ITEM"},
    {SKIN_STYLE_SET, "LIST_BOX_ITEM_ALTERNATE"},
    {SKIN_STYLE_SET, "LIST_BOX_POPUP"},
    {SKIN_STYLE_SET, "LIST_BOX_READOUT"},
    {SKIN_STYLE_SET, "LIST_BOX_SCROLL_DOWN"},
    {SKIN_STYLE_SET, "LIST_BOX_SCROLL_UP"},
    {SKIN_STYLE_SET, "DIALOG_LIST_BOX_SCROLL_DOWN"},
    {SKIN_STYLE_SET, "DIALOG_LIST_BOX_SCROLL_UP"},
    // Hypertext panels.
    {SKIN_STYLE_SET, "HYPER_TEXT_BACKGROUND"},
    {SKIN_STYLE_SET, "HYPER_TEXT_BUTTON"},
    {SKIN_STYLE_SET, "HYPER_TEXT_SCRIPT"},
    {SKIN_STYLE_SET, "HYPER_TEXT_SCRIPT_BOLD"},
    {SKIN_STYLE_SET, "HYPER_TEXT_SCRIPT_VERY_LOW_VALUE"},
    {SKIN_STYLE_SET, "HYPER_TEXT_SCRIPT_LOW_VALUE"},
    {SKIN_STYLE_SET, "HYPER_TEXT_SCRIPT_MEDIUM_VALUE"},
    {SKIN_STYLE_SET, "HYPER_TEXT_SCRIPT_HIGH_VALUE"},
    {SKIN_STYLE_SET, "HYPER_TEXT_SCRIPT_VERY_HIGH_VALUE"},
    // Rich text boxes: no prefix, and the message boxes' "DIALOG_MESSAGE" and "HINT_MESSAGE".
    {SKIN_STYLE_SET, "TEXT_BOX_BACKGROUND"},
    {SKIN_STYLE_SET, "TEXT_BOX_WORD"},
    {SKIN_STYLE_SET, "TEXT_BOX_SCROLLBAR"},
    {SKIN_STYLE_SET, "DIALOG_MESSAGE_TEXT_BOX_BACKGROUND"},
    {SKIN_STYLE_SET, "DIALOG_MESSAGE_TEXT_BOX_WORD"},
    {SKIN_STYLE_SET, "DIALOG_MESSAGE_TEXT_BOX_SCROLLBAR"},
    {SKIN_STYLE_SET, "HINT_MESSAGE_TEXT_BOX_BACKGROUND"},
    {SKIN_STYLE_SET, "HINT_MESSAGE_TEXT_BOX_WORD"},
    {SKIN_STYLE_SET, "HINT_MESSAGE_TEXT_BOX_SCROLLBAR"},
    // Message boxes and progress dialogs.
    {SKIN_STYLE_SET, "DIALOG_BUTTON_ACKNOWLEDGE"},
    {SKIN_STYLE_SET, "DIALOG_BUTTON_POSITIVE_ACTION"},
    {SKIN_STYLE_SET, "DIALOG_BUTTON_NEGATIVE_ACTION"},
    {SKIN_STYLE_SET, "DIALOG_BUTTON_HELP"},
    {SKIN_STYLE_SET, "DIALOG_BUTTON_CANCEL"},
    {SKIN_CONSTANT, "MESSAGE_BOX_WIDTH"},
    {SKIN_CONSTANT, "MESSAGE_BOX_HEIGHT"},
    {SKIN_CONSTANT, "PROGRESS_BAR_DIALOG_WIDTH"},
    {SKIN_CONSTANT, "PROGRESS_BAR_DIALOG_HEIGHT"},
    // Page selector.
    {SKIN_STYLE_SET, "PAGE_SELECTOR_CURRENT_PAGE_LABEL"},
    {SKIN_STYLE_SET, "PAGE_SELECTOR_FIRST_PAGE_BUTTON"},
    {SKIN_STYLE_SET, "PAGE_SELECTOR_LAST_PAGE_BUTTON"},
    {SKIN_STYLE_SET, "PAGE_SELECTOR_NUM_PAGES_LABEL"},
    {SKIN_STYLE_SET, "PAGE_SELECTOR_PAGE_BACK_BUTTON"},
    {SKIN_STYLE_SET, "PAGE_SELECTOR_PAGE_NEXT_BUTTON"},
    // The tables' page selector: its names with the "TABLE" prefix, and its page field's.
    {SKIN_STYLE_SET, "TABLE_PAGE_SELECTOR_CURRENT_PAGE_LABEL"},
    {SKIN_STYLE_SET, "TABLE_PAGE_SELECTOR_FIRST_PAGE_BUTTON"},
    {SKIN_STYLE_SET, "TABLE_PAGE_SELECTOR_LAST_PAGE_BUTTON"},
    {SKIN_STYLE_SET, "TABLE_PAGE_SELECTOR_NUM_PAGES_LABEL"},
    {SKIN_STYLE_SET, "TABLE_PAGE_SELECTOR_PAGE_BACK_BUTTON"},
    {SKIN_STYLE_SET, "TABLE_PAGE_SELECTOR_PAGE_NEXT_BUTTON"},
    {SKIN_STYLE_SET, "TABLE_PAGE_SELECTOR_PAGE_TEXT_BOX_BACKGROUND"},
    {SKIN_STYLE_SET, "TABLE_PAGE_SELECTOR_PAGE_TEXT_BOX_WORD"},
    {SKIN_STYLE_SET, "TABLE_PAGE_SELECTOR_PAGE_TEXT_BOX_SCROLLBAR"},
    // Colours.
    {SKIN_COLOUR, "DEFAULT_TITLE_BACKGROUND_COLOUR"},
    {SKIN_COLOUR, "DEFAULT_TITLE_TEXT_COLOUR"},
    {SKIN_COLOUR, "TEAM_COLOR_BLACK"},
    {SKIN_COLOUR, "TEAM_COLOR_WHITE"},
    {SKIN_COLOUR, "TEAM_COLOR_BLUE_1"},
    {SKIN_COLOUR, "TEAM_COLOR_BLUE_2"},
    {SKIN_COLOUR, "TEAM_COLOR_BLUE_3"},
    {SKIN_COLOUR, "TEAM_COLOR_CYAN_1"},
    {SKIN_COLOUR, "TEAM_COLOR_CYAN_2"},
    {SKIN_COLOUR, "TEAM_COLOR_GREEN_1"},
    {SKIN_COLOUR, "TEAM_COLOR_GREEN_2"},
    {SKIN_COLOUR, "TEAM_COLOR_PURPLE_1"},
    {SKIN_COLOUR, "TEAM_COLOR_RED_1"},
    {SKIN_COLOUR, "TEAM_COLOR_RED_2"},
    {SKIN_COLOUR, "TEAM_COLOR_RED_3"},
    {SKIN_COLOUR, "TEAM_COLOR_RED_4"},
    {SKIN_COLOUR, "TEAM_COLOR_ORANGE_1"},
    {SKIN_COLOUR, "TEAM_COLOR_YELLOW_1"},
    {SKIN_COLOUR, "TEAM_COLOR_YELLOW_2"},
    {SKIN_COLOUR, "TEAM_COLOR_GOLD_1"},
    {SKIN_COLOUR, "TEAM_COLOR_SILVER_1"},
    // Game dialogs: the getting-started dialog's text blocks.
    {SKIN_STYLE_SET, "BLACK_TEXT_BOX_BACKGROUND"},
    {SKIN_STYLE_SET, "BLACK_TEXT_BOX_WORD"},
    {SKIN_STYLE_SET, "BLACK_TEXT_BOX_SCROLLBAR"},
    // Images.
    {SKIN_IMAGE, "BACKGROUND_IMAGE"},
    {SKIN_IMAGE, "BUNTING"},
    {SKIN_IMAGE, "A_GOLD"},
    {SKIN_IMAGE, "A_SILVER"},
    {SKIN_IMAGE, "A_BRONZE"},
    {SKIN_IMAGE, "LOADING_SCREEN"},
    {SKIN_IMAGE, "LOGO"},
    // Constants.
    {SKIN_CONSTANT, "MIDDLE_AREA_BORDER_TOP_GAP"},
    {SKIN_CONSTANT, "PANEL_FRAME_MAIN_TAB_START_X"},
    {SKIN_CONSTANT, "PANEL_FRAME_MAIN_TAB_X_GAP"},
    {SKIN_CONSTANT, "PANEL_FRAME_SUB_TAB_START_X"},
    {SKIN_CONSTANT, "PANEL_FRAME_SUB_TAB_X_GAP"},
    // The bookmarks dialog's size beyond its fixed part.
    {SKIN_CONSTANT, "BOOKMARKS_DIALOG_WIDTH"},
    {SKIN_CONSTANT, "BOOKMARKS_DIALOG_HEIGHT"},
    // Fonts of the in-game browser.
    {SKIN_FONT, "bold"},
    {SKIN_FONT, "regular"},
    {SKIN_FONT, "light"},
    {SKIN_FONT, "italic"},
};

struct NAME_TABLE {
    std::vector<SKIN_NAME> names;
    std::vector<std::string> owned; // formatted names
};

NAME_TABLE& build_table() {
    static NAME_TABLE table;
    if (!table.names.empty()) return table;
    auto add = [&](SKIN_NAME_KIND kind, const char* name) {
        for (const SKIN_NAME& known : table.names)
            if (known.kind == kind && strcmp(known.name, name) == 0) return;
        table.names.push_back({kind, name});
    };
#define ZANT_STYLE_NAME(name) add(SKIN_STYLE_SET, #name);
#define ZANT_IMAGE_NAME(name) add(SKIN_IMAGE, #name);
#define ZANT_CONSTANT_NAME(name) add(SKIN_CONSTANT, #name);
    ZANT_STYLE_LIST(ZANT_STYLE_NAME)
    ZANT_IMAGE_LIST(ZANT_IMAGE_NAME)
    ZANT_CONSTANT_LIST(ZANT_CONSTANT_NAME)
#undef ZANT_STYLE_NAME
#undef ZANT_IMAGE_NAME
#undef ZANT_CONSTANT_NAME
    for (const SKIN_NAME& name : call_time_names)
        add(name.kind, name.name);
    // The tabbed panel frame's style sets, looked up with no prefix and with "DIALOG".
    table.owned.reserve(PANEL_FRAME_STYLE_COUNT);
    for (const char* name : panel_frame_style_names) {
        add(SKIN_STYLE_SET, name);
        table.owned.push_back(std::string("DIALOG_") + name);
    }
    for (const std::string& name : table.owned)
        add(SKIN_STYLE_SET, name.c_str());
    return table;
}

} // namespace

const SKIN_NAME* registered_skin_names(int32_t* count) {
    NAME_TABLE& table = build_table();
    if (count) *count = int32_t(table.names.size());
    return table.names.data();
}

const char* skin_name_kind_text(SKIN_NAME_KIND kind) {
    static const char* const texts[] = {"style set", "constant", "image", "colour", "font"};
    return kind <= SKIN_FONT ? texts[kind] : "?";
}

int32_t check_skin_names(WM_PTM_APP_INFO& app, void (*missing)(const SKIN_NAME& name, void* user),
                         void* user) {
    int32_t count = 0;
    const SKIN_NAME* names = registered_skin_names(&count);
    int32_t lacking = 0;
    for (int32_t i = 0; i < count; ++i) {
        const SKIN_NAME& name = names[i];
        bool found = false;
        switch (name.kind) {
        case SKIN_STYLE_SET:
            found = app.find_style_set(name.name, nullptr) != nullptr;
            break;
        case SKIN_CONSTANT:
            found = app.find_constant(name.name, nullptr) != nullptr;
            break;
        case SKIN_IMAGE: {
            WM_PTM_IMAGE_INFO* image = app.find_image(name.name, nullptr);
            found = image && image->image;
            break;
        }
        case SKIN_COLOUR:
            found = app.find_colour(name.name) != nullptr;
            break;
        case SKIN_FONT: {
            WM_PTM_FONT_INFO* font = app.find_font(name.name);
            found = font && font->font_id != 255;
            break;
        }
        }
        if (!found) {
            ++lacking;
            if (missing) missing(name, user);
        }
    }
    return lacking;
}
