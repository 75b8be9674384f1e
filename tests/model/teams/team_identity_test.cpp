#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "current_game_fixture.h"
#include "database.h"
#include "folder.h"
#include "geo_places.h"
#include "geography.h"
#include "image.h"
#include "league.h"
#include "nation.h"
#include "random.h"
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
    zb_test::CURRENT_GAME game{CALENDAR_DATE(1, 1, 2015), "identity.lg"};
    DATABASE& database = game.database;
    std::string custom_path;

    void SetUp() override {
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
        auto* team = new TEAM;
        database.teams.add(team);
        team->team_id = database.teams.get_length();
        return *team;
    }
    // A league of four clubs in one sub-league of two divisions of two slots.
    LEAGUE& add_league(int32_t level) {
        LEAGUE league;
        league.league_id = 100;
        league.league_level = level;
        league.nation_id = 1;
        SUB_LEAGUE sub;
        sub.divisions.resize(2);
        for (int32_t d = 0; d < 2; ++d)
            for (int32_t s = 0; s < 2; ++s) {
                TEAM& team = add_team();
                team.league_id = 100;
                sub.divisions[size_t(d)].team_ids.push_back(team.team_id);
            }
        league.sub_leagues.push_back(sub);
        auto* own = new LEAGUE(std::move(league));
        database.world->leagues.add(own);
        return *own;
    }
    std::string name_of(int32_t team_id) { return database.get_team(team_id)->name.c_str(); }
};

TEST_F(TeamIdentity, college_clubs_take_distinct_cities_and_north_south_divisions) {
    LEAGUE& league = add_league(10);
    database.randomize_team_cities(100, 0);
    std::set<std::string> names;
    for (TEAM* team : records_of<TEAM>(database.teams)) {
        names.insert(team->name.c_str());
        EXPECT_NE(team->city_id, 0);
        EXPECT_EQ(team->nation_id, 1);
    }
    EXPECT_EQ(names, (std::set<std::string>{"Ely College", "Boston College", "Springfield College",
                                            "Santa Rosa College"}));
    const SUB_LEAGUE& sub = league.sub_leagues[0];
    EXPECT_STREQ(sub.divisions[0].name.c_str(), "North Division");
    EXPECT_STREQ(sub.divisions[1].name.c_str(), "South Division");
    EXPECT_EQ(name_of(sub.divisions[0].team_ids[0]), "Ely College");
    EXPECT_EQ(name_of(sub.divisions[0].team_ids[1]), "Boston College");
    EXPECT_EQ(name_of(sub.divisions[1].team_ids[0]), "Springfield College");
    EXPECT_EQ(name_of(sub.divisions[1].team_ids[1]), "Santa Rosa College");
    for (TEAM* team : records_of<TEAM>(database.teams)) {
        if (team->name.equals("Santa Rosa College")) {
            EXPECT_STREQ(team->abbr.c_str(), "SR");
        }
    }
}

TEST_F(TeamIdentity, one_high_school_club_is_placed_without_touching_divisions) {
    LEAGUE& league = add_league(11);
    league.sub_leagues[0].divisions[0].name.assign("First");
    std::vector<int32_t> slots = league.sub_leagues[0].divisions[0].team_ids;
    database.randomize_team_cities(100, 2);
    EXPECT_TRUE(database.teams.get_as<TEAM>(1)->name.length() > 3);
    EXPECT_STREQ(database.teams.get_as<TEAM>(1)->name.c_str() +
                     database.teams.get_as<TEAM>(1)->name.length() - 3,
                 " HS");
    EXPECT_TRUE(database.teams.get_as<TEAM>(0)->name.is_empty());
    EXPECT_STREQ(league.sub_leagues[0].divisions[0].name.c_str(), "First");
    EXPECT_EQ(league.sub_leagues[0].divisions[0].team_ids, slots);
}

TEST_F(TeamIdentity, league_nicknames_are_distinct_and_real_clubs_keep_theirs) {
    ASSERT_TRUE(
        zb_test::write_file_bytes(custom_path + "/team_nick_names.txt", "Owls\nBears\nCubs\nHawks\n"));
    add_league(1);
    database.teams.get_as<TEAM>(0)->nickname.assign("Owls");
    database.teams.get_as<TEAM>(0)->identity_pair[0] = 100;
    database.teams.get_as<TEAM>(1)->nickname.assign("Old");
    database.load_team_nick_names(100, nullptr);
    EXPECT_STREQ(database.teams.get_as<TEAM>(0)->nickname.c_str(), "Owls");
    EXPECT_EQ(database.teams.get_as<TEAM>(0)->identity_pair[0], 0);
    EXPECT_EQ(database.teams.get_as<TEAM>(0)->identity_pair[1], 0);
    EXPECT_STREQ(database.teams.get_as<TEAM>(1)->saved_nickname.c_str(), "Old");
    std::set<std::string> given;
    for (int32_t i = 1; i < database.teams.get_length(); ++i) {
        std::string nickname = database.teams.get_as<TEAM>(i)->nickname.c_str();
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
    LEAGUE league;
    league.league_id = 200;
    league.nation_id = 1;
    database.world->leagues.add(new LEAGUE(std::move(league)));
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
    EXPECT_EQ(database.parks.length, 1);
    EXPECT_FALSE(database.create_team_identity(999, team));

    QELM_STRING city, abbr, nickname;
    ASSERT_TRUE(database.propose_team_identity(200, city, abbr, nickname));
    EXPECT_FALSE(city.is_empty());
}

struct LogoNames : ::testing::Test {
    zb_test::CURRENT_GAME game{CALENDAR_DATE(1, 1, 2015), "logos.lg"};
    DATABASE& database = game.database;
    std::string logos;

    void SetUp() override {
        logos = zb_test::make_temp_folder("logos");
        for (DATABASE_FOLDER which : {DB_FOLDER_TEAM_LOGOS, DB_FOLDER_LEAGUE_LOGOS}) {
            database.folders[which] = new FOLDER;
            ASSERT_TRUE(database.folders[which]->set_existing_path(logos.c_str()));
        }
    }
    TEAM& add_team(const char* name, const char* nickname, const char* logo) {
        auto* team = new TEAM(name, "X", nickname);
        database.teams.add(team);
        team->team_id = database.teams.get_length();
        team->logo_file_name.assign(logo);
        return *team;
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
    LEAGUE league;
    league.league_id = 100;
    league.name.assign("Central League");
    database.world->leagues.add(new LEAGUE(std::move(league)));

    database.assign_logo_file_names();
    EXPECT_STREQ(cards.logo_file_name.c_str(), "St_Louis_Cards.png");
    EXPECT_STREQ(wolves.logo_file_name.c_str(), "Rome_Wolves.gz_raw");
    EXPECT_STREQ(kept.logo_file_name.c_str(), "kept.png");
    EXPECT_STREQ(nothing.logo_file_name.c_str(), "default_team.png");
    EXPECT_STREQ(missing.logo_file_name.c_str(), "missing.png");
    EXPECT_STREQ(escaping.logo_file_name.c_str(), "default_team.png");
    EXPECT_STREQ((*database.world->leagues.get_as<LEAGUE>(0)).logo_file_name.c_str(), "Central_League.jpg");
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

TEST_F(TeamIdentity, a_club_kept_from_an_earlier_structure_keeps_its_home_and_name) {
    add_league(10);
    TEAM& kept = *database.teams.get_as<TEAM>(0);
    kept.name.assign("Old Town");
    kept.abbr.assign("OT");
    kept.city_id = 0;
    kept.identity_pair[0] = TEAM_IDENTITY_KEEP_FIRST;
    kept.identity_pair[1] = TEAM_IDENTITY_KEEP_SECOND;
    database.randomize_team_cities(100, 0);
    EXPECT_STREQ(kept.name.c_str(), "Old Town");
    EXPECT_STREQ(kept.abbr.c_str(), "OT");
    EXPECT_EQ(kept.city_id, 0);
    EXPECT_NE(database.teams.get_as<TEAM>(1)->city_id, 0);
}
