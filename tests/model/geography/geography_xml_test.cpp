#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "current_game_fixture.h"
#include "geo_test_support.h"
#include "progress_dialog.h"
#include "text_helpers.h"
#include "trace_log.h"
#include "world.h"

using geo_test::load_fixture;
using geo_test::load_text;
using geo_test::world_with;

namespace {

std::vector<int32_t> ids_of(const PTRARRAY& list) {
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < list.length; ++i)
        ids.push_back(static_cast<const GEOGRAPHIC_BASE*>(static_cast<const CITY*>(list.get(i)))->id);
    return ids;
}

template <typename T>
std::vector<int32_t> sorted_ids(const PTRARRAY& list) {
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < list.length; ++i)
        ids.push_back(list.get_as<T>(i)->id);
    std::sort(ids.begin(), ids.end());
    return ids;
}

// No record of the geography may point at a place the geography does not hold.
void expect_consistent(GEOGRAPHY& geography) {
    for (int32_t i = 0; i < geography.states.length; ++i) {
        const STATE* state = geography.states.get_as<STATE>(i);
        EXPECT_NE(state->nation, nullptr);
        EXPECT_EQ(geography.find_nation(state->nation->id), state->nation) << "state " << state->id;
    }
    for (int32_t i = 0; i < geography.cities.length; ++i) {
        const CITY* city = geography.cities.get_as<CITY>(i);
        EXPECT_EQ(geography.find_nation(city->nation->id), city->nation) << "city " << city->id;
        EXPECT_EQ(geography.find_state(city->state->id), city->state) << "city " << city->id;
    }
}

TEST(GeographyXml, fixture_loads_with_its_filters_and_repairs) {
    GEOGRAPHY geography;
    GEO_XML_LOAD_REPORT report;
    ASSERT_TRUE(load_fixture(geography, "small_world.xml", 0, &report));
    EXPECT_EQ(sorted_ids<CONTINENT>(geography.continents), (std::vector<int32_t>{3, 4}));
    EXPECT_EQ(sorted_ids<NATION>(geography.nations), (std::vector<int32_t>{31, 100, 206}));
    EXPECT_EQ(sorted_ids<STATE>(geography.states), (std::vector<int32_t>{1, 2, 3, 10, 20}));
    EXPECT_EQ(sorted_ids<CITY>(geography.cities), (std::vector<int32_t>{10, 11, 12, 13, 30, 31, 200, 201}));
    expect_consistent(geography);

    ASSERT_EQ(report.dropped_nations.size(), 3u);
    EXPECT_EQ(report.dropped_nations[0].name, "Atlantis");
    EXPECT_EQ(report.dropped_nations[0].reason, "bad quality");
    EXPECT_EQ(report.dropped_nations[1].reason, "no cities");
    EXPECT_EQ(report.dropped_nations[2].reason, "no capital");

    NATION* usa = geography.find_nation(206);
    EXPECT_EQ(geography.get_usa_nation_id(), 206);
    EXPECT_TRUE(usa->use_hardcoded_ml_player_origins);
    EXPECT_STREQ(usa->short_name.c_str(), "United States");
    EXPECT_EQ(usa->capital_id, 10);
    EXPECT_EQ(usa->get_capital()->population, 3000);
    EXPECT_EQ(usa->city_population_total, 650000 + 4000 + 8000000 + 3000);
    EXPECT_EQ(usa->quality_total, 1000);

    NATION* canada = geography.find_nation(31);
    EXPECT_EQ(canada->population, int32_t((1000 + 2700000) * 1.3)) << "estimated from the kept cities";
    EXPECT_EQ(canada->own_main_language(), 32) << "lid without a share adds it with 100";
    EXPECT_EQ(canada->share_at(0), 100);
    EXPECT_EQ(canada->time_zone, -5.0f);
    EXPECT_EQ(geography.find_city(30)->population, 1000) << "a missing population becomes 1000";
    EXPECT_EQ(geography.find_state(10)->population, int32_t(2701000 * 1.3));
    EXPECT_EQ(geography.find_state(2)->population, 19000000) << "larger than its cities, kept";
    CITY* toronto = geography.find_city(31);
    EXPECT_EQ(toronto->time_zone, -14.0f);
    EXPECT_FALSE(toronto->observes_dst) << "only the value 1 means daylight saving";

    NATION* italy = geography.find_nation(100);
    EXPECT_EQ(italy->time_zone, 99.0f);
    EXPECT_EQ(italy->capital_id, 200);
    EXPECT_STREQ(italy->abbreviation.c_str(), "ITA");
    EXPECT_STREQ(geography.find_city(200)->abbreviation.c_str(), "ROM");
    EXPECT_TRUE(geography.find_city(201)->abbreviation.is_empty());
    EXPECT_EQ(geography.find_city(201)->altitude, 44) << "300 keeps its low byte";

    CONTINENT* america = geography.find_continent(4);
    EXPECT_EQ(america->language_share_count(), 2)
        << "the dropped nation's shares do not fall to its continent";
    EXPECT_EQ(america->own_main_language(), 0);
}

TEST(GeographyXml, regions_are_filtered_filled_and_sorted) {
    GEOGRAPHY geography;
    GEO_XML_LOAD_REPORT report;
    ASSERT_TRUE(load_fixture(geography, "small_world.xml", 0, &report));
    ASSERT_EQ(geography.get_region_count(), 4);
    EXPECT_EQ(report.dropped_regions, 2) << "Ghost names an unknown nation, Lost a withdrawn state";
    EXPECT_STREQ(geography.get_region_at(0)->name.c_str(), "Northeast");
    EXPECT_EQ(geography.get_region_at(1)->id, 2) << "equal sort orders go by name without case";
    EXPECT_EQ(geography.get_region_at(2)->id, 1);
    EXPECT_EQ(geography.get_region_at(3)->id, 3);

    REGION* three_plus = geography.find_region(1);
    EXPECT_EQ(sorted_ids<NATION>(three_plus->nations), (std::vector<int32_t>{31, 206}));
    EXPECT_EQ(sorted_ids<NATION>(geography.find_region(2)->nations), (std::vector<int32_t>{100}));
    EXPECT_EQ(geography.find_region(3)->nation_count(), 0) << "quality 6 names no nation";
    EXPECT_EQ(geography.find_region_by_name("NORTHEAST"), geography.get_region_at(0));
    EXPECT_EQ(geography.find_region_by_name(nullptr), nullptr);

    REGION* northeast = geography.find_region(4);
    int64_t members = int64_t(geography.find_state(1)->population) + geography.find_state(2)->population +
                      geography.find_nation(31)->population;
    EXPECT_EQ(northeast->population, int32_t(members * 1.3));

    PTRARRAY nations(10, 0);
    geography.get_region_nations(nations, 4);
    EXPECT_EQ(ids_of(nations), (std::vector<int32_t>{206, 31})) << "state nations first, each once";
    PTRARRAY cities(10, 0);
    geography.get_region_cities(cities, northeast);
    EXPECT_EQ(ids_of(cities), (std::vector<int32_t>{13, 31, 11, 12, 30}));
    PTRARRAY states(10, 0);
    geography.get_nation_states(states, 206);
    EXPECT_EQ(ids_of(states), (std::vector<int32_t>{1, 2, 3}));
}

TEST(GeographyXml, compact_complexity_drops_small_cities_but_not_capitals) {
    struct {
        int complexity;
        std::vector<int32_t> cities;
    } cases[] = {
        {0, {10, 11, 12, 13, 30, 31, 200, 201}},
        {1, {10, 11, 12, 13, 30, 31, 200}},
        {2, {10, 11, 13, 30, 31, 200}},
    };
    for (const auto& c : cases) {
        GEOGRAPHY geography;
        ASSERT_TRUE(load_fixture(geography, "small_world.xml", c.complexity));
        EXPECT_EQ(sorted_ids<CITY>(geography.cities), c.cities) << "complexity " << c.complexity;
        expect_consistent(geography);
    }
}

TEST(GeographyXml, nations_dropped_at_their_end_take_their_states_and_cities) {
    GEOGRAPHY geography;
    std::string xml =
        world_with("<NATION id=\"1\" name=\"Kept\" bbqual=\"1\" capid=\"10\"><STATE id=\"1\" "
                   "name=\"A\"><CITY id=\"10\" name=\"Aa\"/></STATE></NATION>"
                   "<NATION id=\"2\" name=\"Small\" bbqual=\"0\" capid=\"20\"><STATE id=\"2\" name=\"B\">"
                   "<CITY id=\"21\" name=\"Tiny\" pop=\"50\"/></STATE><CAPITAL id=\"20\"/></NATION>",
                   "<REGION id=\"1\" name=\"R\"><REGION_STATE id=\"2\"/><REGION_STATE id=\"1\"/></REGION>");
    GEO_XML_LOAD_REPORT report;
    ASSERT_TRUE(load_text(geography, xml, 2, &report));
    ASSERT_EQ(report.dropped_nations.size(), 1u);
    EXPECT_EQ(report.dropped_nations[0].reason, "no cities") << "its only city was below the minimum";
    EXPECT_EQ(sorted_ids<STATE>(geography.states), (std::vector<int32_t>{1}));
    EXPECT_EQ(geography.find_region(1)->state_count(), 1);
    expect_consistent(geography);
}

TEST(GeographyXml, capital_element_after_the_cities_comes_too_late_for_the_filter) {
    GEOGRAPHY geography;
    std::string xml =
        world_with("<NATION id=\"5\" name=\"Late\" bbqual=\"5\"><STATE id=\"1\" name=\"S\">"
                   "<CITY id=\"50\" name=\"Big\" pop=\"90000\"/><CITY id=\"51\" name=\"Capital\" "
                   "pop=\"4000\"/></STATE><CAPITAL id=\"51\"/></NATION>");
    ASSERT_TRUE(load_text(geography, xml, 2));
    ASSERT_NE(geography.find_nation(5), nullptr);
    EXPECT_EQ(geography.find_nation(5)->capital_id, 51);
    EXPECT_EQ(geography.find_city(51), nullptr);
    EXPECT_EQ(geography.find_nation(5)->get_capital(), nullptr);
}

TEST(GeographyXml, reads_lower_case_names_duplicate_shares_and_missing_ids) {
    GEOGRAPHY geography;
    std::string xml =
        "<world><continents><continent name=\"Oz\"><nations>"
        "<nation name=\"Emerald\" bbqual=\"2\" capid=\"1\"><ethnicities>"
        "<ethnicity lid=\"4\" pct=\"30\"/><ethnicity lid=\"4\" pct=\"60\"/><ethnicity lid=\"6\" "
        "pct=\"0\"/></ethnicities><states><state name=\"Gillikin\"><cities>"
        "<city id=\"1\" name=\"Capital City\" pop=\"2500\"/><city name=\"Second\"/></cities>"
        "</state></states></nation></nations></continent></continents></world>";
    ASSERT_TRUE(load_text(geography, xml));
    ASSERT_EQ(geography.nations.length, 1);
    NATION* nation = geography.get_nation_at(0);
    EXPECT_EQ(nation->id, 1) << "ids below 1 get the next id";
    EXPECT_EQ(nation->language_share_count(), 1);
    EXPECT_EQ(nation->share_at(0), 60);
    EXPECT_EQ(geography.cities.length, 2);
    EXPECT_EQ(geography.cities.get_as<CITY>(1)->id, 2);
    EXPECT_EQ(geography.continents.get_as<CONTINENT>(0)->id, 1);
}

TEST(GeographyXml, parse_error_keeps_what_was_read_and_drops_the_open_nation) {
    static std::string box;
    set_system_box_handler([](SYSTEM_BOX_KIND, const char*, const char* text) { box = text; });
    GEOGRAPHY geography;
    std::string xml =
        world_with("<NATION id=\"1\" name=\"Whole\" bbqual=\"1\" capid=\"1\"><STATE id=\"1\" name=\"A\">"
                   "<CITY id=\"1\" name=\"One\"/></STATE></NATION>");
    xml =
        xml.substr(0, xml.find("</NATIONS>")) +
        "<NATION id=\"2\" name=\"Broken\" bbqual=\"1\" capid=\"2\"><STATE id=\"2\" name=\"B\"><CITY id=\"2\" "
        "name=\"Two\"/></STATE><oops></NATION>";
    GEO_XML_LOAD_REPORT report;
    EXPECT_FALSE(load_text(geography, xml, 0, &report));
    set_system_box_handler(nullptr);
    EXPECT_NE(box.find("at line"), std::string::npos);
    EXPECT_EQ(sorted_ids<NATION>(geography.nations), (std::vector<int32_t>{1}));
    EXPECT_EQ(sorted_ids<STATE>(geography.states), (std::vector<int32_t>{1}));
    EXPECT_EQ(sorted_ids<CITY>(geography.cities), (std::vector<int32_t>{1}));
    EXPECT_EQ(geography.continents.length, 1) << "the open continent stays";
    expect_consistent(geography);
}

TEST(GeographyXml, missing_file_is_false_and_changes_nothing) {
    GEOGRAPHY geography;
    FOLDER folder;
    folder.set_existing_path(zb_test::make_temp_folder("none").c_str());
    EXPECT_FALSE(geography.import_from_xml_file(folder, "world_default.xml"));
    EXPECT_EQ(geography.continents.length, 0);
    EXPECT_FALSE(progress_dialog_is_open());
}

TEST(GeographyXml, import_looks_in_the_custom_folder_then_the_database_folder) {
    std::string xml = world_with("<NATION id=\"7\" name=\"Found\" bbqual=\"1\" capid=\"1\"><STATE name=\"S\">"
                                 "<CITY id=\"1\" name=\"C\"/></STATE></NATION>");
    FOLDER database = geo_test::database_folder();
    zb_test::write_file_bytes(database.file_path("world_default.xml"), xml);
    std::string custom = zb_test::make_temp_folder("custom");
    zb_test::write_file_bytes(custom + "/world_default.xml",
                              world_with("<NATION id=\"8\" name=\"Custom\" bbqual=\"1\" capid=\"1\"><STATE "
                                         "name=\"S\"><CITY id=\"1\" name=\"C\"/></STATE></NATION>"));
    {
        GEOGRAPHY geography;
        ASSERT_TRUE(geography.import_from_xml());
        EXPECT_NE(geography.find_nation(7), nullptr);
    }
    {
        // The loaded game's custom database folder comes first.
        zb_test::CURRENT_GAME game;
        game.database.custom_database_folder = new FOLDER;
        ASSERT_TRUE(game.database.custom_database_folder->set_existing_path(custom.c_str()));
        GEOGRAPHY geography;
        ASSERT_TRUE(geography.import_from_xml());
        EXPECT_NE(geography.find_nation(8), nullptr);
    }
    database.delete_file("world_default.xml");
    GEOGRAPHY shipped;
    EXPECT_TRUE(shipped.import_from_xml()); // the installation's own
    zb_test::WITHOUT_INSTALLED_DATA no_installation;
    GEOGRAPHY geography;
    EXPECT_FALSE(geography.import_from_xml());
}

TEST(GeographyXml, flags_load_and_shrink_to_20_by_14) {
    FOLDER flags = geo_test::database_folder();
    flags.enter("nation_flags", true);
    IMAGE flag;
    flag.setup(64, 40);
    ASSERT_TRUE(flag.save_to_folder(flags, "fla.png"));
    GEOGRAPHY geography;
    ASSERT_TRUE(
        load_text(geography, world_with("<NATION id=\"1\" name=\"Flagland\" abbr=\"FLA\" bbqual=\"1\" "
                                        "capid=\"1\"><STATE name=\"S\"><CITY id=\"1\" name=\"C\"/></STATE>"
                                        "</NATION><NATION id=\"2\" name=\"Plain\" bbqual=\"1\" capid=\"1\">"
                                        "<STATE name=\"T\"><CITY id=\"2\" name=\"D\"/></STATE></NATION>")));
    flags.delete_file("fla.png");
    EXPECT_EQ(geography.find_nation(1)->flag.width, 20);
    EXPECT_EQ(geography.find_nation(1)->flag.height, 14);
    EXPECT_EQ(geography.find_nation(2)->flag.width, 0);
}

} // namespace

namespace {

// The installation's world (about 2 MB of XML) read once per process at complexity 0, for the
// tests that only look at it; null when the installation has none.
const GEOGRAPHY* installation_geography() {
    static GEOGRAPHY* geography = [] {
        FOLDER folder;
        if (!folder.set_existing_path(zb_test::source_path("data/database").c_str()) ||
            !folder.file_exists("world_default.xml"))
            return static_cast<GEOGRAPHY*>(nullptr);
        geo_test::database_folder();
        auto* read = new GEOGRAPHY;
        world_database_complexity = 0;
        if (!read->import_from_xml_file(folder, "world_default.xml")) {
            delete read;
            return static_cast<GEOGRAPHY*>(nullptr);
        }
        return read;
    }();
    return geography;
}

TEST(GeographyXml, installation_file_loads_whole_and_shrinks_with_complexity) {
    FOLDER folder;
    if (!folder.set_existing_path(zb_test::source_path("data/database").c_str()) ||
        !folder.file_exists("world_default.xml"))
        GTEST_SKIP() << "no installation geography";
    geo_test::database_folder();
    int32_t previous_cities = INT32_MAX;
    for (int complexity = 0; complexity <= 2; ++complexity) {
        GEOGRAPHY geography;
        GEO_XML_LOAD_REPORT report;
        world_database_complexity = complexity;
        ASSERT_TRUE(geography.import_from_xml_file(folder, "world_default.xml", &report));
        world_database_complexity = 0;
        EXPECT_TRUE(report.dropped_nations.empty());
        EXPECT_NE(geography.get_usa_nation_id(), 0);
        EXPECT_LT(geography.cities.length, previous_cities);
        previous_cities = geography.cities.length;
        int automatic = 0;
        for (int32_t i = 0; i < geography.get_region_count(); ++i)
            if (find_text_nocase(geography.get_region_at(i)->name.c_str(), "AUTO-REGION")) {
                ++automatic;
                EXPECT_GT(geography.get_region_at(i)->nation_count(), 0);
            }
        EXPECT_EQ(automatic, 10);
        expect_consistent(geography);
    }
}

TEST(GeographyXml, installation_world_has_capitals_cities_flags_and_true_distances) {
    FOLDER folder, flags;
    if (!folder.set_existing_path(zb_test::source_path("data/database").c_str()) ||
        !folder.file_exists("world_default.xml") ||
        !flags.set_existing_path(zb_test::source_path("data/database/nation_flags").c_str()))
        GTEST_SKIP() << "no installation geography";
    ASSERT_NE(installation_geography(), nullptr);
    const GEOGRAPHY& geography = *installation_geography();
    int32_t with_capital = 0;
    std::string without_flag;
    for (int32_t i = 0; i < geography.nations.length; ++i) {
        const NATION* nation = geography.get_nation_at(i);
        ASSERT_NE(nation, nullptr);
        if (nation->get_capital()) ++with_capital;
        QELM_STRING file(nation->abbreviation.c_str());
        file.to_lower();
        file.append(".png");
        if (!flags.file_exists(file.c_str())) without_flag += std::string(file.c_str()) + " ";
    }
    EXPECT_GE(with_capital, 190);
    EXPECT_GE(geography.cities.length, 5000);
    EXPECT_EQ(without_flag, "") << "every nation has its flag";

    const CITY* boston = geography.find_city(4930956);
    const CITY* new_york = geography.find_city(5128581);
    ASSERT_NE(boston, nullptr);
    ASSERT_NE(new_york, nullptr);
    EXPECT_STREQ(boston->name.c_str(), "Boston");
    // The flat approximation takes the east-west scale at the first city's latitude, so the
    // two directions differ by a few miles around the true 189.
    EXPECT_NEAR(boston->distance_to(new_york), 189, 3);
    EXPECT_NEAR(new_york->distance_to(boston), 189, 3);
}

} // namespace

TEST(GeographyXml, flags_come_from_the_installation_when_the_user_has_none_of_his_own) {
    FOLDER user;
    if (user.set("$MYCUSTDATA") && user.enter("database") && user.enter("nation_flags"))
        std::filesystem::remove_all(user.file_path());
    FOLDER flags;
    ASSERT_TRUE(get_nation_flag_folder(flags));
    EXPECT_TRUE(flags.file_exists("usa.png")) << flags.file_path();

    geo_test::database_folder(); // the user's own (empty) flag folder now takes precedence
    ASSERT_TRUE(get_nation_flag_folder(flags));
    EXPECT_FALSE(flags.file_exists("usa.png"));
}
