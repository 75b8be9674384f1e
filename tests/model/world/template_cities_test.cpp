// The shipped geography places the major-league clubs in their intended cities: each city text
// or look-up name finds a city of the club's nation, the most populous of that name, which is
// the club's home and not a smaller namesake elsewhere.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "current_game_fixture.h"
#include "folder.h"
#include "geo_places.h"
#include "geo_test_support.h"
#include "geography.h"
#include "league.h"
#include "team.h"
#include "test_support.h"

TEST(TemplateCities, the_shipped_geography_places_every_major_league_club_in_its_home) {
    zb_test::CURRENT_GAME game;
    auto* geography = new GEOGRAPHY;
    game.world().geography = geography;
    geo_test::database_folder();
    FOLDER folder;
    ASSERT_TRUE(folder.set_existing_path(zb_test::source_path("data/database").c_str()));
    ASSERT_TRUE(geography->import_from_xml_file(folder, "world_default.xml", nullptr));
    ASSERT_TRUE(game.database.create_major_league_baseball_template());
    // The state each home lies in; clubs named after a state or region are looked up by city.
    const std::map<std::string, std::string> homes = {
        {"BAL", "Maryland"},   {"BOS", "Massachusetts"}, {"NYY", "New York"},     {"TB", "Florida"},
        {"TOR", "Ontario"},    {"CHA", "Illinois"},      {"CLE", "Ohio"},         {"DET", "Michigan"},
        {"KC", "Missouri"},    {"MIN", "Minnesota"},     {"HOU", "Texas"},        {"LAA", "California"},
        {"OAK", "California"}, {"SEA", "Washington"},    {"TEX", "Texas"},        {"ATL", "Georgia"},
        {"MIA", "Florida"},    {"NYM", "New York"},      {"PHI", "Pennsylvania"}, {"CHC", "Illinois"},
        {"CIN", "Ohio"},       {"MIL", "Wisconsin"},     {"PIT", "Pennsylvania"}, {"STL", "Missouri"},
        {"ARI", "Arizona"},    {"COL", "Colorado"},      {"LAD", "California"},   {"SD", "California"},
        {"SF", "California"},
    };
    for (const TEAM* team : records_of<TEAM>(game.database.teams)) {
        SCOPED_TRACE(team->full_name().c_str());
        const CITY* city = geography->find_city(team->city_id);
        ASSERT_NE(city, nullptr);
        ASSERT_NE(city->nation, nullptr);
        EXPECT_EQ(city->nation->id, team->nation_id);
        const auto home = homes.find(team->abbr.c_str());
        if (home != homes.end()) {
            ASSERT_NE(city->state, nullptr);
            EXPECT_STREQ(city->state->name.c_str(), home->second.c_str());
        }
    }
}

// A league of two sub-leagues of fifteen clubs with five lower levels under it draws each
// league's nicknames from the shipped list without a repeat inside a league.
TEST(TemplateCities, the_shipped_nickname_list_names_every_club_of_the_largest_league_apart) {
    const std::string text =
        zb_test::read_file_bytes(zb_test::source_path("data/database/team_nick_names.txt"));
    std::map<std::string, int> seen;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) ++seen[line];
        start = end + 1;
    }
    EXPECT_EQ(seen.size(), 383u);
    for (const auto& name : seen)
        EXPECT_EQ(name.second, 1) << name.first;
    EXPECT_GE(seen.size(), 30u * 6);
}
