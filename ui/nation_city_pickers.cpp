#include "nation_city_pickers.h"

#include <cstring>
#include <string>

#include "database.h"
#include "geography.h"
#include "person.h"
#include "team.h"
#include "text_helpers.h"
#include "wm_list_box.h"
#include "wm_text_edit.h"
#include "world.h"

namespace {

GEOGRAPHY* loaded_geography() {
    if (!current_database || !current_database->world) return nullptr;
    return current_database->world->geography;
}

// A copy of a nation's flag that lives as long as the list item showing it: a child of the
// item that stays hidden and takes no input.
class ITEM_PICTURE : public WM_SCREEN_OBJECT {
public:
    IMAGE image;
    ITEM_PICTURE() : WM_SCREEN_OBJECT(false) {}
    void show(bool) override {}
    void draw() override {}
    bool contains_point(int32_t, int32_t) override { return false; }
};

const char* nation_text(const NATION* nation, bool by_name) {
    const QELM_STRING& text = by_name ? nation->name : nation->demonym;
    return text.is_empty() ? nullptr : text.c_str();
}

int32_t compare_short_names(const void* first, const void* second, int32_t) {
    const auto* a = static_cast<const NATION*>(first);
    const auto* b = static_cast<const NATION*>(second);
    if (a->short_name.is_empty() || b->short_name.is_empty()) return 0;
    return compare_text_folded(a->short_name.c_str(), b->short_name.c_str(), true);
}

int32_t compare_demonyms(const void* first, const void* second, int32_t) {
    const auto* a = static_cast<const NATION*>(first);
    const auto* b = static_cast<const NATION*>(second);
    if (a->demonym.is_empty() || b->demonym.is_empty()) return 0;
    int c = std::strcmp(a->demonym.c_str(), b->demonym.c_str());
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

void show_flag(WM_BUTTON* item, const NATION* nation) {
    if (!item || nation->flag.is_empty()) return;
    auto* holder = new ITEM_PICTURE();
    if (!holder->image.setup(nation->flag.width, nation->flag.height)) {
        delete holder;
        return;
    }
    holder->image.blit(nation->flag, 0, 0, BLIT_COPY);
    item->add_object(holder, false);
    item->picture = &holder->image;
    if (item->visible) item->invalidate();
    item->draw_flags |= BUTTON_DRAW_ICON;
}

void empty_list(WM_LIST_BOX* list_box) {
    list_box->clear_items();
    list_box->item_count = 0;
}

} // namespace

void fill_nation_list_box(WM_LIST_BOX* list_box, int32_t current_nation_id, bool by_name) {
    if (!list_box) return;
    empty_list(list_box);
    GEOGRAPHY* geography = loaded_geography();
    if (!geography) return;
    geography->nations.sort(by_name ? compare_short_names : compare_demonyms, 0);
    // Look-ups by id must no longer bisect this list.
    geography->nations_sorted_by_id = 0;

    list_box->add_item_with_value("(Unknown)", -1);
    for (int32_t i = 0; i < geography->count_nations(); ++i) {
        NATION* nation = geography->get_nation_at(i);
        if (nation->baseball_quality < STRONG_BASEBALL_NATION_QUALITY) continue;
        const char* text = nation_text(nation, by_name);
        if (text) show_flag(list_box->add_item_with_value(text, nation->id), nation);
    }
    for (int32_t i = 0; i < geography->count_nations(); ++i) {
        NATION* nation = geography->get_nation_at(i);
        const char* text = nation_text(nation, by_name);
        if (text) show_flag(list_box->add_item_with_value(text, nation->id, i == 0), nation);
    }
    list_box->popup->layout();
    list_box->select_item_by_value(current_nation_id, true);
    if (!(list_box->draw_flags & LIST_BOX_DRAW_ICON) && list_box->visible) list_box->invalidate();
    list_box->draw_flags |= LIST_BOX_DRAW_ICON;
    list_box->refresh_caption();
    list_box->invalidate();
}

int32_t compare_city_names(const void* first, const void* second, int32_t) {
    const auto* a = static_cast<const CITY*>(first);
    const auto* b = static_cast<const CITY*>(second);
    int c = compare_text_folded(a->name.c_str(), b->name.c_str(), true);
    if (c) return c;
    return a->id > b->id ? -1 : (a->id < b->id ? 1 : 0);
}

void fill_city_list_box(const CITY_PICKER_PLACE& place, QELM_STRING& search_text, PERSON* person) {
    WM_LIST_BOX* list = place.list_box;
    if (!list) return;
    empty_list(list);
    GEOGRAPHY* geography = loaded_geography();
    if (!geography || !place.nation || !place.search_field || (!person && !place.owner)) return;
    int32_t city_id = person ? person->city_of_birth_id : place.owner->city_id;
    NATION* nation = place.nation;

    if (!search_text.is_empty()) {
        PTRARRAY matches(CITY_SEARCH_LIMIT, 16);
        for (int32_t i = 0; i < nation->city_count() && matches.length < CITY_SEARCH_LIMIT; ++i) {
            CITY* city = nation->city_at(i);
            if (city && find_text_folded(city->name.c_str(), search_text.c_str()) >= 0) matches.add(city);
        }
        if (matches.length == 1) {
            CITY* city = matches.get_as<CITY>(0);
            place.search_field->set_text(nullptr);
            list->add_item_with_value("Clear", 0);
            std::string text =
                std::string(city->name.c_str()) + ", " + (city->state ? city->state->name.c_str() : "");
            list->add_item_with_value(text.c_str(), city->id);
            list->select_index(1, true);
            city_id = city->id;
        } else if (matches.length > 1) {
            list->add_item_with_value("(Select city)", 0);
            matches.sort(compare_city_names, 0);
            for (int32_t i = 0; i < matches.length; ++i) {
                CITY* city = matches.get_as<CITY>(i);
                list->add_item_with_value(city->get_display_name(), city->id);
            }
            if (matches.length == CITY_SEARCH_LIMIT) {
                std::string more =
                    "(...and " + std::to_string(nation->city_count() - CITY_SEARCH_LIMIT) + " other cities)";
                list->add_item_with_value(more.c_str(), 0);
            }
            list->select_index(0, true);
        } else {
            list->add_item_with_value("No matching city found!", 0);
            list->select_index(0, true);
        }
        search_text.assign(nullptr);
    } else if (CITY* city = geography->find_city_in_nation(city_id, nation->id)) {
        list->add_item_with_value("(Clear)", 0);
        list->add_item_with_value(city->get_display_name(), city->id);
        list->select_index(1, true);
    }

    if (person)
        person->city_of_birth_id = city_id;
    else
        place.owner->city_id = city_id;
}
