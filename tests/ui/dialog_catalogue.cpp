#include "dialog_catalogue.h"

#include <cctype>
#include <initializer_list>
#include <utility>

#include "achievement_dialog.h"
#include "blocking_msg_box.h"
#include "bookmarks_dialog.h"
#include "database.h"
#include "enter_multi_text_dialog.h"
#include "help_dialog.h"
#include "message_box.h"
#include "news_dialog.h"
#include "platform_window.h"
#include "select_colour.h"
#include "standin_achievements.h"
#include "standin_app_settings.h"
#include "standin_help.h"
#include "standin_storylines.h"
#include "start_dialog.h"
#include "storylines_list_dialog.h"
#include "wm_enter_text_dialog.h"
#include "wm_keyboard.h"
#include "wm_menu.h"
#include "wm_progress_bar_dialog.h"
#include "world.h"
#include "zant_progress_dialog.h"

namespace {

constexpr int32_t SAMPLE_ACHIEVEMENT = 7;

void set_news(const char* text, std::initializer_list<std::pair<const char*, const char*>> links) {
    current_news_item = NEWS_ITEM();
    current_news_item.title.assign("Patch 16.7.36 released");
    current_news_item.text.assign(text);
    int32_t i = 0;
    for (const auto& link : links) {
        current_news_item.link_labels[i].assign(link.first);
        current_news_item.link_addresses[i].assign(link.second);
        ++i;
    }
}

WM_SCREEN_OBJECT* news_with(const char* text,
                            std::initializer_list<std::pair<const char*, const char*>> links) {
    set_news(text, links);
    return new NEWS_DIALOG();
}

std::string long_news_text() {
    std::string text;
    for (int i = 0; i < 40; ++i)
        text += "The season starts next week with new rules for the playoffs. ";
    return text;
}

// A message of `lines` lines, each long enough to widen a box.
std::string report_text(int lines) {
    std::string text;
    for (int i = 1; i <= lines; ++i)
        text +=
            "Line " + std::to_string(i) + ": the roster file of the Springfield club could not be read.\n";
    return text;
}

WM_SCREEN_OBJECT* blocking_box(int32_t kind, const char* title, const char* text, const char* second_text,
                               int32_t seconds = -1) {
    return new BLOCKING_MSG_BOX(kind, title, text, second_text, seconds);
}

// The program's progress dialog spans the screen, as the progress calls open it.
WM_SCREEN_OBJECT* progress_banner(const char* title, const char* second_text, const char* hint,
                                  int32_t maximum, bool allow_cancel) {
    return new ZANT_PROGRESS_BAR_DIALOG(get_screen_width(0) - 1, title, second_text, hint, maximum,
                                        maximum / 3, allow_cancel);
}

WM_SCREEN_OBJECT* bookmarks_with(int count) {
    clear_bookmark_page_links();
    const char* const titles[] = {"Roster", "Standings", "Schedule", "Mail"};
    for (int i = 0; i < count; ++i) {
        PAGE_LINK link;
        link.page_id = i + 1;
        link.set_title_string(titles[i % 4]);
        add_bookmark_page_link(link);
    }
    return new BOOKMARKS_DIALOG();
}

// A city editor's form, as the world's editors ask for one.
WM_SCREEN_OBJECT* city_form(int extra_lines) {
    auto* dialog = new ENTER_MULTI_TEXT_DIALOG("EDIT CITY", 0, 0, 1, 0, 2, 0, 3, 0, nullptr);
    dialog->add_entry("Where the city lies", "Name", "Springfield", MULTI_TEXT_FIELD);
    dialog->add_entry(nullptr, "Population", "1250000", MULTI_TEXT_FIELD);
    dialog->add_entry("Who may change it", "Password", "secret", MULTI_TEXT_PASSWORD);
    add_observes_dst_entry(dialog, true);
    for (int i = 0; i < extra_lines; ++i)
        dialog->add_entry(nullptr, "Nickname", "The Capital", MULTI_TEXT_FIELD);
    dialog->build_entry_grid();
    return dialog;
}

// A text box's context menu, built from the skin's menu styles.
WM_SCREEN_OBJECT* context_menu(const char* title) {
    auto* menu = new WM_FLOATING_MENU(100, 100, title, skin_style("FLOATING_MENU_TITLE", nullptr),
                                      skin_style("FLOATING_MENU_POPUP", nullptr),
                                      skin_style("FLOATING_MENU_ITEM", nullptr),
                                      skin_style("FLOATING_MENU_ITEM_ALTERNATE", nullptr), true, false,
                                      skin_style("FLOATING_MENU_SEPARATOR", nullptr), nullptr, nullptr);
    for (const char* item : {"Cut", "Copy", "Paste"})
        menu->add_item(item, nullptr, 0, nullptr);
    menu->add_item("Select All", nullptr, 0, nullptr, true);
    return menu;
}

WM_SCREEN_OBJECT* keyboard_for_team_name() {
    // The field outlives every dialog built for it.
    static WM_TEXT_EDIT field(40, 40, 420, 20, "Springfield", nullptr, nullptr, 0, nullptr);
    field.label.assign("Team name");
    return wm_build_keyboard_dialog(&field);
}

const DIALOG_CATALOGUE_ROW rows[] = {
    {"ACHIEVEMENT_DIALOG", "",
     []() -> WM_SCREEN_OBJECT* {
         return new ACHIEVEMENT_DIALOG(SAMPLE_ACHIEVEMENT, "Won three titles in a row.");
     },
     0, ""},
    {"START_DIALOG", "", []() -> WM_SCREEN_OBJECT* { return new START_DIALOG(); }, 0, ""},
    {"NEWS_DIALOG", "no links", [] { return news_with("A new patch is out.", {}); }, 0, ""},
    {"NEWS_DIALOG", "three links",
     [] {
         return news_with("A new patch is out. Read what changed, or tell us what you think.",
                          {{"Release notes", "https://example.org/notes"},
                           {"Known issues", "https://example.org/issues"},
                           {"Discuss the patch in the forum", "https://example.org/forum"}});
     },
     0, ""},
    {"NEWS_DIALOG", "a text longer than the screen",
     [] {
         return news_with(long_news_text().c_str(), {{"Release notes", "https://example.org/notes"}});
     },
     0, ""},
    {"HELP_DIALOG", "", []() -> WM_SCREEN_OBJECT* { return new HELP_DIALOG("trades"); }, 0, ""},
    {"STORYLINES_LIST_DIALOG", "", []() -> WM_SCREEN_OBJECT* { return new STORYLINES_LIST_DIALOG(); }, 0, ""},

    // The window manager's own dialogs.
    {"MESSAGE_BOX", "one button",
     []() -> WM_SCREEN_OBJECT* {
         return new MESSAGE_BOX(nullptr, "NOTE", "The game was saved.", "OK", 1, 0, ROLE_POSITIVE, nullptr);
     },
     0, ""},
    {"MESSAGE_BOX", "two buttons",
     []() -> WM_SCREEN_OBJECT* {
         return new MESSAGE_BOX(nullptr, "RELEASE PLAYER", "Release Joe Smith? His contract is paid out.",
                                "Yes", 1, 0, ROLE_POSITIVE, "No", 2, 0, ROLE_NEGATIVE, nullptr);
     },
     0, ""},
    {"MESSAGE_BOX", "three buttons",
     []() -> WM_SCREEN_OBJECT* {
         return new MESSAGE_BOX(nullptr, "QUIT", "Save the game before you quit?", "SAVE", 1, 0,
                                ROLE_POSITIVE, "DON'T SAVE", 2, 0, ROLE_NEGATIVE, "CANCEL", 3, 0, ROLE_CANCEL,
                                nullptr);
     },
     0, ""},
    {"MESSAGE_BOX", "many lines",
     []() -> WM_SCREEN_OBJECT* {
         return new MESSAGE_BOX(nullptr, "REPORT", report_text(40).c_str(), "OK", 1, 0, ROLE_POSITIVE,
                                nullptr);
     },
     0, ""},
    {"BLOCKING_MSG_BOX", "OK",
     [] { return blocking_box(MSGBOX_KIND_OK, "INFORMATION", "The game was saved.", nullptr); }, 0, ""},
    {"BLOCKING_MSG_BOX", "OK and CANCEL",
     [] {
         return blocking_box(MSGBOX_KIND_OK_CANCEL, "DISK FULL", "Free some room and try again.", nullptr);
     },
     0, ""},
    {"BLOCKING_MSG_BOX", "Yes and No",
     [] { return blocking_box(MSGBOX_KIND_YES_NO, "QUESTION", "Trade him?", nullptr); }, 0, ""},
    {"BLOCKING_MSG_BOX", "HELP, Yes, No and CANCEL with a second text",
     [] {
         return blocking_box(MSGBOX_KIND_YES_NO_CANCEL, "QUESTION", "Save the league first?",
                             "Unsaved changes are lost otherwise.");
     },
     0, ""},
    {"BLOCKING_MSG_BOX", "many lines",
     [] { return blocking_box(MSGBOX_KIND_OK, "REPORT", report_text(40).c_str(), nullptr); }, 0, ""},
    {"BLOCKING_MSG_BOX", "closes by itself",
     [] {
         return blocking_box(MSGBOX_KIND_OK, "INFORMATION (closes after 10 sec.)", "The draft starts now.",
                             nullptr, 10);
     },
     0, ""},
    {"PROGRESS_BAR_DIALOG", "", []() -> WM_SCREEN_OBJECT* { return new PROGRESS_BAR_DIALOG(); }, 0, ""},
    {"WM_PROGRESS_BAR_DIALOG", "a long message",
     []() -> WM_SCREEN_OBJECT* {
         auto* dialog = new WM_PROGRESS_BAR_DIALOG(
             -1, -1, 420, 160, "Please wait", skin_style("DIALOG_BACKGROUND", nullptr),
             skin_style("DIALOG_TITLE", nullptr), false, skin_style("DIALOG_PROGRESS_BAR", nullptr), true);
         dialog->set_message("Loading the skin's fonts, pictures and style sets");
         return dialog;
     },
     0, ""},
    {"ZANT_PROGRESS_BAR_DIALOG", "bar only", [] { return progress_banner("SAVING GAME", "", "", 10, false); },
     0, ""},
    {"ZANT_PROGRESS_BAR_DIALOG", "message, hint and cancel",
     [] {
         return progress_banner("LOADING LEAGUE", "Reading the rosters",
                                "Press F1 on any page to read about it.", 100, true);
     },
     0, ""},
    {"ZANT_PROGRESS_BAR_DIALOG", "a long caption",
     [] {
         return progress_banner("SIMULATING THE REST OF THE REGULAR SEASON AND THE PLAYOFFS",
                                "Simulating July 14, 2027: Springfield Capitals at Shelbyville Sharks", "",
                                2430, true);
     },
     0, ""},
    {"SELECT_COLOUR", "", []() -> WM_SCREEN_OBJECT* { return new SELECT_COLOUR(1, 0, 2, 0, 3, 0, nullptr); },
     0, ""},
    {"BOOKMARKS_DIALOG", "no bookmarks", [] { return bookmarks_with(0); }, 0, ""},
    {"BOOKMARKS_DIALOG", "more bookmarks than rows", [] { return bookmarks_with(40); }, 0, ""},
    {"ENTER_TEXT_DIALOG", "message and label",
     []() -> WM_SCREEN_OBJECT* {
         return new ENTER_TEXT_DIALOG("NEW LEAGUE", "Name the league.", "Name", "Continental League", 40,
                                      "OK", 1, "CANCEL", 2, nullptr);
     },
     0, ""},
    {"ENTER_TEXT_DIALOG", "skinned, label only",
     []() -> WM_SCREEN_OBJECT* {
         auto* dialog = new ENTER_TEXT_DIALOG("Rename Bookmark", nullptr, "Enter Name", "Standings", 100,
                                              "OK", 1, "CANCEL", 2, nullptr);
         apply_skin_dialog_look(dialog);
         return dialog;
     },
     0, ""},
    {"ENTER_MULTI_TEXT_DIALOG", "", [] { return city_form(0); }, 0, ""},
    {"ENTER_MULTI_TEXT_DIALOG", "more lines than it shows", [] { return city_form(20); }, 0, ""},
    {"WM_KEYBOARD_DIALOG", "", [] { return keyboard_for_team_name(); }, 0, ""},
    {"WM_FLOATING_MENU", "", [] { return context_menu(nullptr); }, 0, ""},
    {"WM_FLOATING_MENU", "titled", [] { return context_menu("EDIT"); }, 0, ""},
};

} // namespace

std::string DIALOG_CATALOGUE_ROW::name() const {
    return *variant ? std::string(class_name) + " (" + variant + ")" : class_name;
}

std::string DIALOG_CATALOGUE_ROW::file_name() const {
    std::string name = class_name;
    if (*variant) name += std::string("_") + variant;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

std::span<const DIALOG_CATALOGUE_ROW> dialog_catalogue() {
    return rows;
}

DIALOG_CATALOGUE_CONTENT::DIALOG_CATALOGUE_CONTENT()
    : database(std::make_unique<DATABASE>("catalogue.lg")), engine(std::make_unique<STORYLINE_ENGINE>()),
      help(std::make_unique<HELP_MANAGER>()) {
    standin_set_achievement(SAMPLE_ACHIEVEMENT, ACHIEVEMENT_GOLD, "Dynasty");
    set_news("A new patch is out.", {});
    help_manager = help.get();

    // Storylines with every column filled, the longest figures the list is likely to show.
    STORYLINE* trade = engine->add_storyline("TRADE_REQUEST_AFTER_BENCHING");
    trade->trigger = 1;
    trade->last_used.set_date(28, 12, 2026);
    trade->required_data_objects = 12;
    trade->article_count = 140;
    trade->times_started = 1234;
    trade->injury_count = 56;
    trade->ceiling_count = 789;
    engine->add_storyline("CONTRACT_HOLDOUT")->article_count = 1;
    for (int i = 0; i < 3; ++i)
        engine->ongoing_ids.add(new QELM_STRING("TRADE_REQUEST_AFTER_BENCHING"));
    database->world = new WORLD(database.get());
    database->storyline_engine = engine.get();
    current_database = database.get();
}

DIALOG_CATALOGUE_CONTENT::~DIALOG_CATALOGUE_CONTENT() {
    current_database = nullptr;
    database->storyline_engine = nullptr;
    help_manager = nullptr;
    current_news_item = NEWS_ITEM();
    clear_bookmark_page_links();
}
