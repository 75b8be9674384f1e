// The nation and city pickers over the installation's world geography and over small worlds
// built for one case, with the opened lists drawn and snapped.
#include <filesystem>
#include <string>

#include "background_panels.h"
#include "database.h"
#include "folder.h"
#include "geography.h"
#include "geography_xml.h"
#include "nation_city_pickers.h"
#include "person.h"
#include "team.h"
#include "test_support.h"
#include "ui_fixture.h"
#include "ui_looks.h"
#include "wm_list_box.h"
#include "wm_text_edit.h"
#include "world.h"

namespace {

// A loaded game whose world holds the given geography (not owned).
class PickerScreen : public UiScreen {
protected:
    void SetUp() override {
        UiScreen::SetUp();
        database = std::make_unique<DATABASE>("pickers.lg");
        database->world = new WORLD(database.get());
        current_database = database.get();
    }
    void TearDown() override {
        content().delete_children();
        wm_close_all_global_objects();
        database->world->geography = nullptr;
        current_database = nullptr;
        database.reset();
        UiScreen::TearDown();
    }
    void use(GEOGRAPHY& geography) { database->world->geography = &geography; }
    WM_LIST_BOX* make_list(int32_t x, int32_t y, int32_t w) {
        auto* list =
            new WM_LIST_BOX(x, y, w, 28, skin_style("DIALOG_LIST_BOX_READOUT_WITH_ICON"),
                            skin_style("DIALOG_LIST_BOX_POPUP"), skin_style("DIALOG_LIST_BOX_ITEM_WITH_ICON"),
                            skin_style("DIALOG_LIST_BOX_ITEM_ALTERNATE_WITH_ICON"), nullptr, 0, 0);
        // Until the toolkit draws the readout's pictures, a filled field with a thin frame.
        list->look.background = 0xFF233452;
        list->look.frame_colour = 0xFF4A6084;
        list->look.shading_type = 1;
        content().add_object(list, false);
        return list;
    }
    std::string item_text(WM_LIST_BOX* list, int32_t index) {
        WM_BUTTON* item = list->popup->get_item(index);
        return item ? item->caption : std::string("<none>");
    }
    std::unique_ptr<DATABASE> database;
};

NATION* add_nation(GEOGRAPHY& geography, int32_t id, const char* name, int32_t quality) {
    auto* nation = new NATION();
    nation->id = id;
    nation->name.assign(name);
    nation->short_name.assign(name);
    nation->demonym.assign((std::string(name) + "an").c_str());
    nation->baseball_quality = quality;
    geography.add_nation(nation);
    return nation;
}

// A city without a named region lies in the nation's unnamed state.
CITY* add_city(GEOGRAPHY& geography, NATION* nation, STATE* state, int32_t id, const char* name) {
    if (!state) {
        for (int32_t i = 0; i < geography.states.length && !state; ++i) {
            STATE* s = geography.states.get_as<STATE>(i);
            if (s->nation == nation && s->name.is_empty()) state = s;
        }
        if (!state) {
            state = new STATE();
            geography.add_state(nation, state);
        }
    }
    auto* city = new CITY();
    city->id = id;
    city->name.assign(name);
    geography.add_city(nation, state, city);
    return city;
}

} // namespace

TEST_F(PickerScreen, nation_list_opens_with_the_strong_nations_then_all) {
    GEOGRAPHY geography;
    for (int32_t i = 1; i <= 50; ++i) {
        std::string name = "Nation " + std::to_string(100 + i);
        add_nation(geography, i, name.c_str(), i % 17 == 0 ? 5 : 2); // 17, 34 and 51-: three strong
    }
    add_nation(geography, 60, "", 5)->demonym.assign(""); // no text: left out of both groups
    use(geography);
    WM_LIST_BOX* list = make_list(20, 20, 300);
    fill_nation_list_box(list, 34, true);
    // "(Unknown)", two strong nations, the separator, fifty nations.
    EXPECT_EQ(list->item_count, 1 + 2 + 1 + 50);
    EXPECT_EQ(item_text(list, 0), "(Unknown)");
    EXPECT_EQ(item_text(list, 1), "Nation 117");
    EXPECT_EQ(item_text(list, 2), "Nation 134");
    EXPECT_EQ(list->popup->get_item(3), nullptr); // the separator
    EXPECT_EQ(item_text(list, 4), "Nation 101");
    EXPECT_EQ(list->selected_index, 2); // the strong group's item comes first
    EXPECT_EQ(geography.nations_sorted_by_id, 0);

    fill_nation_list_box(list, -1, false);
    EXPECT_EQ(list->selected_index, 0);
    EXPECT_EQ(item_text(list, 1), "Nation 117an");
    fill_nation_list_box(list, 999, true);
    EXPECT_EQ(list->item_count, 54);    // filled again, not appended
    EXPECT_EQ(list->selected_index, 0); // unchanged: no item has the value

    current_database = nullptr;
    fill_nation_list_box(list, 34, true);
    EXPECT_EQ(list->item_count, 0);
    current_database = database.get();
}

TEST_F(PickerScreen, city_search_cases) {
    GEOGRAPHY geography;
    NATION* nation = add_nation(geography, 1, "Freedonia", 5);
    auto* state = new STATE();
    state->name.assign("North");
    geography.add_state(nation, state);
    add_city(geography, nation, state, 10, "Springfield");
    add_city(geography, nation, nullptr, 11, "Shelbyville");
    add_city(geography, nation, state, 12, "Ogdenville");
    add_city(geography, nation, nullptr, 14, "Ogdenville");
    add_city(geography, nation, nullptr, 13, "North Haverbrook");
    use(geography);
    TEAM team;
    team.city_id = 11;
    auto* field = new WM_TEXT_EDIT(20, 60, 200, 32, nullptr, nullptr, nullptr, 0, nullptr);
    content().add_object(field, false);
    CITY_PICKER_PLACE place{&team, nation, make_list(20, 20, 300), field};
    WM_LIST_BOX* list = place.list_box;
    QELM_STRING search;

    // One match: the city with its region, selected, and written back.
    search.assign("spring");
    field->set_text("spring");
    fill_city_list_box(place, search, nullptr);
    ASSERT_EQ(list->item_count, 2);
    EXPECT_EQ(item_text(list, 0), "Clear");
    EXPECT_EQ(item_text(list, 1), "Springfield, North");
    EXPECT_EQ(list->selected_index, 1);
    EXPECT_EQ(team.city_id, 10);
    EXPECT_TRUE(search.is_empty());
    EXPECT_TRUE(field->text.is_empty());

    // Several: sorted by name, the higher id first among equal names; the city is kept.
    search.assign("VILLE");
    fill_city_list_box(place, search, nullptr);
    ASSERT_EQ(list->item_count, 4);
    EXPECT_EQ(item_text(list, 0), "(Select city)");
    EXPECT_EQ(list->popup->get_item(1)->callback_value, 14);
    EXPECT_EQ(item_text(list, 2), "Ogdenville, North");
    EXPECT_EQ(item_text(list, 3), "Shelbyville");
    EXPECT_EQ(team.city_id, 10);

    // None.
    search.assign("Capital");
    fill_city_list_box(place, search, nullptr);
    ASSERT_EQ(list->item_count, 1);
    EXPECT_EQ(item_text(list, 0), "No matching city found!");
    EXPECT_EQ(list->selected_index, 0);
    EXPECT_TRUE(search.is_empty());

    // Empty search: the current city alone; a person's city of birth wins over the team's.
    PERSON person;
    person.city_of_birth_id = 13;
    fill_city_list_box(place, search, &person);
    ASSERT_EQ(list->item_count, 2);
    EXPECT_EQ(item_text(list, 0), "(Clear)");
    EXPECT_EQ(item_text(list, 1), "North Haverbrook");
    person.city_of_birth_id = 999; // not in this nation
    fill_city_list_box(place, search, &person);
    EXPECT_EQ(list->item_count, 0);
    EXPECT_EQ(person.city_of_birth_id, 999);
}

TEST_F(PickerScreen, a_broad_search_stops_after_101_cities) {
    GEOGRAPHY geography;
    NATION* nation = add_nation(geography, 1, "Bigland", 3);
    for (int32_t i = 1; i <= 400; ++i) {
        std::string name = (i <= 150 ? "Port " : "Lake ") + std::to_string(1000 + i);
        add_city(geography, nation, nullptr, i, name.c_str());
    }
    use(geography);
    TEAM team;
    auto* field = new WM_TEXT_EDIT(20, 60, 200, 32, nullptr, nullptr, nullptr, 0, nullptr);
    content().add_object(field, false);
    CITY_PICKER_PLACE place{&team, nation, make_list(20, 20, 300), field};
    QELM_STRING search("port");
    fill_city_list_box(place, search, nullptr);
    ASSERT_EQ(place.list_box->item_count, 1 + 101 + 1);
    EXPECT_EQ(place.list_box->popup->get_item(102)->caption, "(...and 299 other cities)");
}

TEST_F(PickerScreen, pickers_over_the_installation_world_are_drawn_with_flags) {
    FOLDER data;
    if (!data.set_existing_path(zb_test::source_path("data/database").c_str()) ||
        !data.file_exists("world_default.xml"))
        GTEST_SKIP() << "no installation geography";
    GEOGRAPHY geography;
    ASSERT_TRUE(geography.import_from_xml_file(data, "world_default.xml"));
    // The flags are read from the user's database folder.
    FOLDER flags;
    ASSERT_TRUE(flags.set("$MYCUSTDATA", true));
    ASSERT_TRUE(flags.enter("database", true));
    std::filesystem::copy(zb_test::source_path("data/database/nation_flags"), flags.file_path("nation_flags"),
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::skip_existing);
    ASSERT_TRUE(geography.import_all_flag_images());
    use(geography);
    int32_t usa = geography.get_usa_nation_id();
    NATION* home = geography.find_nation(usa);
    ASSERT_NE(home, nullptr);

    // A profile editor's origin card: the two pickers side by side.
    content().add_object(create_black_background(0, 0, 1024, 768), false);
    content().add_object(create_blue_background(1024, 748), false);
    content().add_object(create_grey_background(24, 44, 976, 200), false);
    content().add_object(
        new_styled_label(44, 56, 900, -1, skin_style("VERDANA_WHITE_BIG"), "PLAYER ORIGIN", SCRIPT_LEFT),
        false);
    auto* caption = new_styled_label(44, 96, 400, -1, skin_style("DIALOG_LABEL_LEFT_ALIGNED"), "Nationality",
                                     SCRIPT_LEFT);
    content().add_object(caption, false);
    WM_LIST_BOX* nations = make_list(44, 96 + caption->height + 4, 320);
    fill_nation_list_box(nations, usa, true);
    EXPECT_GT(nations->item_count, 100);
    WM_BUTTON* shown = nations->popup->get_item(nations->selected_index);
    ASSERT_NE(shown, nullptr);
    EXPECT_NE(shown->picture, nullptr);
    EXPECT_EQ(shown->callback_value, usa);
    EXPECT_TRUE(snap("nation_picker_closed.png"));
    nations->open_popup();
    frame();
    EXPECT_TRUE(snap("nation_picker_open.png"));
    nations->close_popup(false);
    frame();

    TEAM team;
    auto* search_label = new_styled_label(420, 96, 900, -1, skin_style("DIALOG_LABEL_LEFT_ALIGNED"),
                                          "City Search (hit ENTER)", SCRIPT_LEFT);
    content().add_object(search_label, false);
    auto* field = new WM_TEXT_EDIT(420, 96 + search_label->height + 4, 320, 64, nullptr,
                                   skin_style("DIALOG_TEXT_EDIT"), nullptr, 0, nullptr);
    field->second_colour = 0xFF101C30;
    field->look.shading_type = 1;
    field->look.frame_colour = 0xFF4A6084;
    content().add_object(field, false);
    CITY_PICKER_PLACE place{&team, home, make_list(420, field->y + field->height + 8, 320), field};
    // One match picks the city; then a broad search offers a choice.
    QELM_STRING search("Poughkeepsie");
    fill_city_list_box(place, search, nullptr);
    EXPECT_EQ(place.list_box->item_count, 2);
    EXPECT_NE(team.city_id, 0);
    EXPECT_TRUE(snap("origin_card.png"));
    search.assign("san");
    fill_city_list_box(place, search, nullptr);
    EXPECT_GT(place.list_box->item_count, 2);
    place.list_box->open_popup();
    frame();
    EXPECT_TRUE(snap("city_picker_open.png"));

    // Emptying the nations drops the flag the field showed with its item.
    ASSERT_NE(nations->picture, nullptr);
    nations->clear_items();
    nations->item_count = 0;
    EXPECT_EQ(nations->picture, nullptr);
    EXPECT_TRUE(snap("nation_picker_emptied.png"));
}
