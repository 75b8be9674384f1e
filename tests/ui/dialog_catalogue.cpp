#include "dialog_catalogue.h"

#include <cctype>
#include <initializer_list>
#include <utility>

#include "achievement_dialog.h"
#include "database.h"
#include "help_dialog.h"
#include "news_dialog.h"
#include "standin_achievements.h"
#include "standin_app_settings.h"
#include "standin_help.h"
#include "standin_storylines.h"
#include "start_dialog.h"
#include "storylines_list_dialog.h"
#include "world.h"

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
}
