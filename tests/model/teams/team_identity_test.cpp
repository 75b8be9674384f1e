#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "database.h"
#include "folder.h"
#include "geo_places.h"
#include "geography.h"
#include "image.h"
#include "nation.h"
#include "random.h"
#include "standin_database.h"
#include "standin_team_world.h"
#include "team.h"
#include "team_nicknames.h"
#include "test_support.h"
#include "world.h"

namespace {

TEST(TeamAbbreviation, follows_the_initials_or_first_letters_rule) {
    struct CASE {
        const char* name;
        const char* want;
    };
    const CASE cases[] = {{"Santa Rosa", "SR"}, {"Boston", "BOS"},   {"Ely", "ELY"},
                          {"NY", "NY"},         {"St. Louis", "SL"}, {"san jose del monte", "SJ"}};
    for (const CASE& c : cases) {
        QELM_STRING out;
        make_team_abbreviation(QELM_STRING(c.name), out);
        EXPECT_STREQ(out.c_str(), c.want) << c.name;
    }
}

// A world of one nation whose four cities lie almost on one meridian.
struct TeamIdentity : ::testing::Test {
    DATABASE database{"identity.lg"};
    std::vector<std::unique_ptr<TEAM>> teams;
    std::string custom_path;

    void SetUp() override {
        standin_reset_team_world();
        database_park_list().clear();
        database.world = new WORLD(&database);
        auto* geography = new GEOGRAPHY;
        database.world->geography = geography;
        auto* nation = new NATION;
        nation->id = 1;
        nation->name.assign("Testland");
        geography->add_nation(nation);
        auto* state = new STATE;
        state->id = 1;
        state->name.assign("Middle");
        geography->add_state(nation, state);
        add_city(*geography, 1, "Ely", 47.9, -91.8, 3000);
        add_city(*geography, 2, "Springfield", 39.8, -89.6, 110000);
        add_city(*geography, 3, "Santa Rosa", 30.0, -90.0, 170000);
        add_city(*geography, 4, "Boston", 42.0, -90.5, 600000);
        custom_path = zb_test::make_temp_folder("identity");
        database.custom_database_folder = new FOLDER;
        ASSERT_TRUE(database.custom_database_folder->set_existing_path(custom_path.c_str()));
        qelm_srand(7);
    }
    void TearDown() override {
        standin_reset_team_world();
        database_park_list().clear();
    }
    static void add_city(GEOGRAPHY& geography, int32_t id, const char* name, double lat, double lon,
                         int32_t pop) {
        auto* city = new CITY;
        city->id = id;
        city->name.assign(name);
        city->latitude = lat;
        city->longitude = lon;
        city->population = pop;
        geography.add_city(geography.find_nation(1), geography.find_state(1), city);
    }
    TEAM& add_team() {
        teams.push_back(std::make_unique<TEAM>());
        TEAM& team = *teams.back();
        team.team_id = int32_t(teams.size());
        team_world().teams.push_back(&team);
        return team;
    }
    // A league of four clubs in one sub-league of two divisions of two slots.
    TEAM_WORLD_LEAGUE& add_league(int32_t level) {
        TEAM_WORLD_LEAGUE league;
        league.league_id = 100;
        league.level = level;
        league.nation_id = 1;
        TEAM_WORLD_SUB_LEAGUE sub;
        sub.divisions.resize(2);
        for (int32_t d = 0; d < 2; ++d)
            for (int32_t s = 0; s < 2; ++s) {
                TEAM& team = add_team();
                team.league_id = 100;
                sub.divisions[size_t(d)].team_slots.push_back(team.team_id);
            }
        league.sub_leagues.push_back(sub);
        team_world().leagues.push_back(league);
        return team_world().leagues.back();
    }
    std::string name_of(int32_t team_id) { return teams[size_t(team_id) - 1]->name.c_str(); }
};

TEST_F(TeamIdentity, college_clubs_take_distinct_cities_and_north_south_divisions) {
    TEAM_WORLD_LEAGUE& league = add_league(10);
    database.make_college_and_school_teams(100, 0);
    std::set<std::string> names;
    for (auto& team : teams) {
        names.insert(team->name.c_str());
        EXPECT_NE(team->city_id, 0);
        EXPECT_EQ(team->nation_id, 1);
    }
    EXPECT_EQ(names, (std::set<std::string>{"Ely College", "Boston College", "Springfield College",
                                            "Santa Rosa College"}));
    const TEAM_WORLD_SUB_LEAGUE& sub = league.sub_leagues[0];
    EXPECT_STREQ(sub.divisions[0].name.c_str(), "North Division");
    EXPECT_STREQ(sub.divisions[1].name.c_str(), "South Division");
    EXPECT_EQ(name_of(sub.divisions[0].team_slots[0]), "Ely College");
    EXPECT_EQ(name_of(sub.divisions[0].team_slots[1]), "Boston College");
    EXPECT_EQ(name_of(sub.divisions[1].team_slots[0]), "Springfield College");
    EXPECT_EQ(name_of(sub.divisions[1].team_slots[1]), "Santa Rosa College");
    for (auto& team : teams) {
        if (team->name.equals("Santa Rosa College")) {
            EXPECT_STREQ(team->abbr.c_str(), "SR");
        }
    }
}

TEST_F(TeamIdentity, one_high_school_club_is_placed_without_touching_divisions) {
    TEAM_WORLD_LEAGUE& league = add_league(11);
    league.sub_leagues[0].divisions[0].name.assign("First");
    std::vector<int32_t> slots = league.sub_leagues[0].divisions[0].team_slots;
    database.make_college_and_school_teams(100, 2);
    EXPECT_TRUE(teams[1]->name.length() > 3);
    EXPECT_STREQ(teams[1]->name.c_str() + teams[1]->name.length() - 3, " HS");
    EXPECT_TRUE(teams[0]->name.is_empty());
    EXPECT_STREQ(league.sub_leagues[0].divisions[0].name.c_str(), "First");
    EXPECT_EQ(league.sub_leagues[0].divisions[0].team_slots, slots);
}

TEST_F(TeamIdentity, league_nicknames_are_distinct_and_real_clubs_keep_theirs) {
    ASSERT_TRUE(
        zb_test::write_file_bytes(custom_path + "/team_nick_names.txt", "Owls\nBears\nCubs\nHawks\n"));
    add_league(1);
    teams[0]->nickname.assign("Owls");
    teams[0]->identity_pair[0] = 100;
    teams[1]->nickname.assign("Old");
    database.load_team_nick_names(100, nullptr);
    EXPECT_STREQ(teams[0]->nickname.c_str(), "Owls");
    EXPECT_EQ(teams[0]->identity_pair[0], 0);
    EXPECT_EQ(teams[0]->identity_pair[1], 0);
    EXPECT_STREQ(teams[1]->saved_nickname.c_str(), "Old");
    std::set<std::string> given;
    for (size_t i = 1; i < teams.size(); ++i) {
        std::string nickname = teams[i]->nickname.c_str();
        EXPECT_NE(nickname, "Owls");
        given.insert(nickname);
    }
    EXPECT_EQ(given, (std::set<std::string>{"Bears", "Cubs", "Hawks"}));

    QELM_STRING one;
    database.load_team_nick_names(100, &one);
    EXPECT_TRUE(one.is_empty()); // every line is in use now
}

TEST_F(TeamIdentity, new_club_gets_a_city_name_abbreviation_and_park) {
    ASSERT_TRUE(zb_test::write_file_bytes(custom_path + "/team_nick_names.txt", "Comets\n"));
    TEAM_WORLD_LEAGUE league;
    league.league_id = 200;
    league.nation_id = 1;
    team_world().leagues.push_back(league);
    TEAM& team = add_team();
    team.league_id = 200;
    ASSERT_TRUE(database.create_team_identity(200, team));
    EXPECT_NE(team.city_id, 0);
    EXPECT_STREQ(team.name.c_str(), database.world->geography->find_city(team.city_id)->name.c_str());
    QELM_STRING abbreviation;
    make_team_abbreviation(team.name, abbreviation);
    EXPECT_STREQ(team.abbr.c_str(), abbreviation.c_str());
    EXPECT_STREQ(team.nickname.c_str(), "Comets");
    EXPECT_EQ(team.park_id, 1);
    EXPECT_EQ(database_park_list().length, 1);
    EXPECT_FALSE(database.create_team_identity(999, team));

    QELM_STRING city, abbr, nickname;
    ASSERT_TRUE(database.propose_team_identity(200, city, abbr, nickname));
    EXPECT_FALSE(city.is_empty());
}

struct LogoNames : ::testing::Test {
    DATABASE database{"logos.lg"};
    std::string logos;
    std::vector<std::unique_ptr<TEAM>> teams;

    void SetUp() override {
        standin_reset_team_world();
        database.world = new WORLD(&database);
        logos = zb_test::make_temp_folder("logos");
        for (DATABASE_FOLDER which : {DB_FOLDER_TEAM_LOGOS, DB_FOLDER_LEAGUE_LOGOS}) {
            database.folders[which] = new FOLDER;
            ASSERT_TRUE(database.folders[which]->set_existing_path(logos.c_str()));
        }
    }
    void TearDown() override { standin_reset_team_world(); }
    TEAM& add_team(const char* name, const char* nickname, const char* logo) {
        teams.push_back(std::make_unique<TEAM>(name, "X", nickname));
        TEAM& team = *teams.back();
        team.team_id = int32_t(teams.size());
        team.logo_file_name.assign(logo);
        team_world().teams.push_back(&team);
        return team;
    }
    void touch(const char* name) { ASSERT_TRUE(zb_test::write_file_bytes(logos + "/" + name, "x")); }
};

TEST_F(LogoNames, names_point_at_existing_files_or_the_default) {
    touch("St_Louis_Cards.png");
    touch("Rome_Wolves.gz_raw");
    touch("Rome_Wolves.png");
    touch("kept.png");
    touch("Central_League.jpg");
    TEAM& cards = add_team("St. Louis", "Cards", "");
    TEAM& wolves = add_team("Rome", "Wolves", "gone.png");
    TEAM& kept = add_team("Kept", "Club", "kept.png");
    TEAM& nothing = add_team("Nowhere", "Nobodies", "");
    TEAM& missing = add_team("Nowhere", "Nobodies", "missing.png");
    TEAM& escaping = add_team("Nowhere", "Nobodies", "../kept.png");
    TEAM_WORLD_LEAGUE league;
    league.league_id = 100;
    league.name.assign("Central League");
    team_world().leagues.push_back(league);

    database.assign_logo_file_names();
    EXPECT_STREQ(cards.logo_file_name.c_str(), "St_Louis_Cards.png");
    EXPECT_STREQ(wolves.logo_file_name.c_str(), "Rome_Wolves.gz_raw");
    EXPECT_STREQ(kept.logo_file_name.c_str(), "kept.png");
    EXPECT_STREQ(nothing.logo_file_name.c_str(), "default_team.png");
    EXPECT_STREQ(missing.logo_file_name.c_str(), "missing.png");
    EXPECT_STREQ(escaping.logo_file_name.c_str(), "default_team.png");
    EXPECT_STREQ(team_world().leagues[0].logo_file_name.c_str(), "Central_League.jpg");
}

TEST(ArtworkConversion, png_logos_become_gzip_raw_pictures) {
    FOLDER source;
    ASSERT_TRUE(source.set("$MYCUSTDATA", true));
    ASSERT_TRUE(source.enter("mlb_artwork", true) && source.enter("logos", true));
    IMAGE picture(4, 3);
    ASSERT_TRUE(picture.save_to_folder(source, "a.png"));
    ASSERT_TRUE(picture.save_to_folder(source, "b.png"));
    DATABASE database("artwork.lg");
    database.convert_artwork();
    FOLDER target;
    ASSERT_TRUE(target.set("$MYCUSTDATA") && target.enter("logos", false));
    for (const char* name : {"a.gz_raw", "b.gz_raw"}) {
        std::string bytes = zb_test::read_file_bytes(target.file_path(name));
        ASSERT_GT(bytes.size(), 2u) << name;
        EXPECT_EQ(uint8_t(bytes[0]), 0x1F); // a gzip stream
        EXPECT_EQ(uint8_t(bytes[1]), 0x8B);
        IMAGE back;
        ASSERT_TRUE(back.load_from_folder(target, name));
        EXPECT_EQ(back.width, 4);
        EXPECT_EQ(back.height, 3);
    }
}

} // namespace
