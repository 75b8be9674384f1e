#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "current_game_fixture.h"
#include "geo_test_support.h"
#include "progress_dialog.h"
#include "standin_debug_info.h"

using geo_test::load_fixture;
using geo_test::load_text;
using geo_test::world_with;

namespace {

// A text picture of everything the geography XML carries, to compare two geographies.
std::string describe(GEOGRAPHY& geography) {
    std::string out;
    auto place = [&out](const char* kind, const GEOGRAPHIC_BASE& p) {
        char line[512];
        std::snprintf(line, sizeof line, "%s %d '%s' %s pop=%d tz=%.2f dst=%d lang=%d:", kind, p.id,
                      p.name.c_str(), p.abbreviation.c_str(), p.population, double(p.time_zone),
                      p.observes_dst, p.own_main_language());
        out += line;
        for (int32_t i = 0; i < p.language_share_count(); ++i)
            out += " " + std::to_string(p.language_at(i)) + "/" + std::to_string(p.share_at(i));
        out += "\n";
    };
    for (int32_t i = 0; i < geography.continents.length; ++i) {
        const CONTINENT* c = geography.continents.get_as<CONTINENT>(i);
        place("continent", *c);
        out += "  dem " + std::string(c->demonym.c_str()) + "\n";
    }
    for (int32_t i = 0; i < geography.nations.length; ++i) {
        const NATION* n = geography.get_nation_at(i);
        place("nation", *n);
        char line[256];
        std::snprintf(line, sizeof line, "  short=%s dem=%s cont=%d q=%d cap=%d usa=%d ml=%d gender=%d\n",
                      n->short_name.c_str(), n->demonym.c_str(), n->continent ? n->continent->id : 0,
                      n->baseball_quality, n->capital_id, n->this_is_the_usa,
                      n->use_hardcoded_ml_player_origins, n->gender);
        out += line;
    }
    for (int32_t i = 0; i < geography.states.length; ++i) {
        const STATE* s = geography.states.get_as<STATE>(i);
        place("state", *s);
        out += "  of " + std::to_string(s->nation->id) + "\n";
    }
    // Cities and region members in id order: a reload lists them in file order.
    std::vector<const CITY*> cities;
    for (int32_t i = 0; i < geography.cities.length; ++i)
        cities.push_back(geography.cities.get_as<CITY>(i));
    std::sort(cities.begin(), cities.end(), [](const CITY* a, const CITY* b) { return a->id < b->id; });
    for (const CITY* c : cities) {
        place("city", *c);
        char line[128];
        std::snprintf(line, sizeof line, "  at %.5f %.5f alt=%d in %d/%d\n", c->latitude, c->longitude,
                      c->altitude, c->state->id, c->nation->id);
        out += line;
    }
    for (int32_t i = 0; i < geography.regions.length; ++i) {
        const REGION* r = geography.get_region_at(i);
        place("region", *r);
        out += "  order " + std::to_string(r->sort_order) + " states";
        for (int32_t j = 0; j < r->states.length; ++j)
            out += " " + std::to_string(r->state_at(j)->id);
        out += " nations";
        std::vector<int32_t> members;
        for (int32_t j = 0; j < r->nations.length; ++j)
            members.push_back(r->nation_at(j)->id);
        std::sort(members.begin(), members.end());
        for (int32_t id : members)
            out += " " + std::to_string(id);
        out += "\n";
    }
    return out;
}

std::string export_to_text(GEOGRAPHY& geography, std::string* path_out = nullptr) {
    std::string path = zb_test::make_temp_folder("export");
    FOLDER folder;
    folder.set_existing_path(path.c_str());
    QELM_STRING message;
    EXPECT_TRUE(geography.export_world_data_to_xml(folder, "world.xml", message));
    EXPECT_TRUE(message.is_empty());
    if (path_out) *path_out = path;
    return zb_test::read_file_bytes(path + "/world.xml");
}

TEST(GeographyExport, export_reloads_to_the_same_geography) {
    GEOGRAPHY original;
    ASSERT_TRUE(load_fixture(original, "small_world.xml", 0));
    original.add_built_in_languages();
    std::string path;
    std::string text = export_to_text(original, &path);
    GEOGRAPHY reloaded;
    FOLDER folder;
    folder.set_existing_path(path.c_str());
    GEO_XML_LOAD_REPORT report;
    ASSERT_TRUE(reloaded.import_from_xml_file(folder, "world.xml", &report));
    EXPECT_TRUE(report.dropped_nations.empty()) << "capitals are written, so no nation is lost";
    EXPECT_EQ(describe(reloaded), describe(original));

    // From the first reload on, export and reload are a fixed point.
    std::string second_path;
    std::string second = export_to_text(reloaded, &second_path);
    GEOGRAPHY again;
    folder.set_existing_path(second_path.c_str());
    ASSERT_TRUE(again.import_from_xml_file(folder, "world.xml"));
    std::string third = export_to_text(again);
    auto body = [](const std::string& t) { return t.substr(t.find("</LANGUAGES>")); };
    EXPECT_EQ(body(third), body(second));
}

TEST(GeographyExport, writes_the_documented_layout) {
    GEOGRAPHY geography;
    ASSERT_TRUE(load_text(
        geography,
        world_with("<NATION id=\"9\" name=\"A&amp;B&apos;s\" short=\"a&amp;b&apos;s\" abbr=\"AB\" "
                   "bbqual=\"1\" capid=\"90\"><STATE id=\"4\" name=\"S\" abbr=\"SS\" pop=\"5000\">"
                   "<CITY id=\"90\" name=\"Pole\" abbr=\"PO\" pop=\"2000\" lat=\"0.5\" long=\"-0.5\" "
                   "altitude=\"0\"/></STATE></NATION>"
                   "<NATION id=\"8\" name=\"Same\" short=\"Same\" abbr=\"SA\" bbqual=\"1\" capid=\"80\" "
                   "time_zone=\"5.5\" observes_dst=\"1\"><STATE id=\"5\" name=\"T\" abbr=\"TT\" "
                   "pop=\"5000\"><CITY id=\"80\" name=\"High\" abbr=\"HI\" pop=\"2000\" lat=\"1\" "
                   "long=\"1\" altitude=\"12\"/></STATE></NATION>")));
    std::string text = export_to_text(geography);
    EXPECT_EQ(text.substr(0, 40), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n");
    EXPECT_NE(text.find("\r\n\r\n<WORLD id=\"1\" name=\"default\" fileversion=\"ZANT Zuzederurozu "),
              std::string::npos);
    EXPECT_NE(
        text.find(
            "\t\t<NATION id=\"9\" name=\"A&amp;B&#39;s\" short=\"a&amp;b&#39;s\" pop=\"2600\" lid=\"0\" "
            "gender=\"0\" bbqual=\"1\" abbr=\"AB\" dem=\"\" capid=\"90\">\r\n"),
        std::string::npos)
        << text;
    EXPECT_NE(
        text.find("\t\t\t\t<CITY id=\"90\" name=\"Pole\" pop=\"2000\" lat=\".5000000\" long=\"-0.5000000\" "
                  "abbr=\"PO\" />\r\n"),
        std::string::npos);
    EXPECT_NE(
        text.find(
            "<NATION id=\"8\" name=\"Same\" pop=\"2600\" lid=\"0\" gender=\"0\" bbqual=\"1\" abbr=\"SA\" "
            "dem=\"\" time_zone=\"5.50\" observes_dst=\"1\" capid=\"80\">"),
        std::string::npos)
        << "a short name equal to the name is not written";
    EXPECT_NE(text.find("altitude=\"12\" />"), std::string::npos);
    EXPECT_NE(text.find("\t<CONTINENT id=\"1\" name=\"Testland\" population=\"0\" abbr=\"TES\" dem=\"\">\r\n"
                        "\t\t<NATIONS>\r\n"),
              std::string::npos);
    EXPECT_NE(text.find("\t\t\t<ETHNICITIES>\r\n\t\t\t</ETHNICITIES>"), std::string::npos)
        << "a nation without languages still gets the container";
    EXPECT_EQ(text.substr(text.size() - 10), "</WORLD>\r\n");
}

TEST(GeographyExport, nation_without_continent_is_left_out_with_its_places) {
    GEOGRAPHY geography;
    ASSERT_TRUE(load_fixture(geography, "small_world.xml", 0));
    geography.find_nation(100)->continent = nullptr;
    std::string text = export_to_text(geography);
    EXPECT_EQ(text.find("Italy"), std::string::npos);
    EXPECT_EQ(text.find("Rome"), std::string::npos);
}

TEST(GeographyExport, reports_a_missing_name_or_an_unwritable_file) {
    GEOGRAPHY geography;
    FOLDER folder;
    folder.set_existing_path(zb_test::make_temp_folder("x").c_str());
    QELM_STRING message;
    EXPECT_FALSE(geography.export_world_data_to_xml(folder, nullptr, message));
    EXPECT_STREQ(message.c_str(), "Missing target_name parameter");
    EXPECT_FALSE(geography.export_world_data_to_xml(folder, "no/such/folder.xml", message));
    EXPECT_STREQ(message.c_str(), "Could not create file no/such/folder.xml");
}

class GeographyReload : public ::testing::Test {
protected:
    GEOGRAPHY game;
    FOLDER database;
    void SetUp() override {
        database = geo_test::database_folder();
        ASSERT_TRUE(load_fixture(game, "small_world.xml", 0));
    }
    void install(const std::string& xml) {
        zb_test::write_file_bytes(database.file_path("world_default.xml"), xml);
    }
};

TEST_F(GeographyReload, update_merges_by_id_and_states_by_name) {
    install(world_with(
        "<NATION id=\"206\" name=\"United States of America\" bbqual=\"4\" capid=\"13\">"
        "<STATE id=\"77\" name=\"new york\" pop=\"20000000\"><CITY id=\"13\" name=\"NYC\" "
        "pop=\"8500000\"/><CITY id=\"500\" name=\"Buffalo\" pop=\"250000\"/></STATE>"
        "<STATE id=\"1\" name=\"Vermont\"><CITY id=\"501\" name=\"Burlington\" pop=\"40000\"/></STATE>"
        "</NATION><NATION id=\"400\" name=\"Newland\" bbqual=\"1\" capid=\"600\"><STATE id=\"3\" "
        "name=\"Only\"><CITY id=\"600\" name=\"Newtown\"/></STATE></NATION>",
        "<REGION id=\"1\" name=\"northeast\"><REGION_NATION id=\"400\"/></REGION>"
        "<REGION id=\"2\" name=\"West\"><REGION_STATE id=\"3\"/></REGION>"));
    int32_t states_before = game.states.length;
    ASSERT_TRUE(game.reload_world_xml());
    NATION* usa = game.find_nation(206);
    EXPECT_STREQ(usa->name.c_str(), "United States of America");
    EXPECT_EQ(usa->baseball_quality, 4);
    EXPECT_EQ(usa->capital_id, 13);
    EXPECT_EQ(usa->continent->id, 4) << "the file's continent 1 is not in the game";
    EXPECT_EQ(game.find_state(2)->population, 20000000) << "New York matched by name, id 77 ignored";
    EXPECT_STREQ(game.find_state(2)->name.c_str(), "new york");
    EXPECT_STREQ(game.find_city(13)->name.c_str(), "NYC");
    EXPECT_EQ(game.find_city(500), nullptr) << "a new city needs a game state with its file state's id (77)";
    // Vermont is new in the game's USA and gets the next free id; its city joins the game state
    // that has the file's state id (1, Massachusetts).
    EXPECT_EQ(game.states.length, states_before + 2);
    EXPECT_EQ(game.find_city(501)->state->id, 1);
    ASSERT_NE(game.find_nation(400), nullptr);
    EXPECT_NE(game.find_nation(100), nullptr) << "a nation the file lacks stays";
    REGION* northeast = game.find_region_by_name("Northeast");
    EXPECT_EQ(northeast->nation_count(), 1);
    EXPECT_EQ(northeast->state_count(), 0);
    ASSERT_NE(game.find_region_by_name("West"), nullptr);
}

TEST_F(GeographyReload, replace_rebuilds_with_the_file_ids) {
    install(
        world_with("<NATION id=\"206\" name=\"USA\" bbqual=\"5\" capid=\"13\"><STATE id=\"2\" name=\"NY\">"
                   "<CITY id=\"13\" name=\"New York\" pop=\"8000000\"/></STATE></NATION>",
                   "<REGION id=\"9\" name=\"East\"><REGION_STATE id=\"2\"/></REGION>"));
    // The game's players whose places the check looks at.
    zb_test::CURRENT_GAME current;
    PLAYER first, second;
    first.id = 1;
    first.nation_id = 206;
    first.second_nation_id = 100;
    first.city_of_birth_id = 13;
    second.id = 2;
    second.nation_id = 31;
    second.city_of_birth_id = 30;
    current.lend_player(first);
    current.lend_player(second);
    program_debug_information = true;
    ASSERT_TRUE(game.replace_world_data_from_xml_file());
    program_debug_information = false;
    EXPECT_EQ(game.nations.length, 1);
    EXPECT_EQ(game.find_nation(100), nullptr);
    EXPECT_EQ(game.find_city(13)->nation, game.find_nation(206));
    EXPECT_EQ(game.find_nation(206)->capital_id, 13);
    EXPECT_EQ(game.continents.length, 1);
    EXPECT_EQ(game.get_region_count(), 1);
    EXPECT_EQ(game.get_region_at(0)->state_at(0), game.find_state(2));
}

TEST_F(GeographyReload, failed_import_leaves_the_game_unchanged) {
    zb_test::WITHOUT_INSTALLED_DATA no_installation;
    database.delete_file("world_default.xml");
    int32_t nations = game.nations.length;
    EXPECT_TRUE(game.replace_world_data_from_xml_file());
    EXPECT_TRUE(game.reload_world_xml());
    EXPECT_EQ(game.nations.length, nations);
    EXPECT_FALSE(progress_dialog_is_open());
}

} // namespace
