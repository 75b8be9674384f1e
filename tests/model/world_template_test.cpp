#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "database.h"
#include "folder.h"
#include "game_fixture.h"
#include "geo_places.h"
#include "geography.h"
#include "names_database.h"
#include "nation.h"
#include "park.h"
#include "player.h"
#include "school_weather.h"
#include "standin_database.h"
#include "standin_people_database.h"
#include "standin_team_world.h"
#include "team.h"
#include "test_support.h"
#include "world.h"
#include "world_geography_file.h"
#include "world_template.h"

namespace {

// A geography of one nation, one state and the given cities.
GEOGRAPHY* make_geography(int32_t nation_id, const std::vector<std::pair<int32_t, const char*>>& cities) {
    auto* geography = new GEOGRAPHY;
    auto* continent = new CONTINENT;
    continent->id = 1;
    continent->name.assign("Middle Earth");
    geography->add_continent(continent);
    auto* nation = new NATION;
    nation->id = nation_id;
    nation->name.assign("Testland");
    nation->short_name.assign("Testland");
    nation->abbreviation.assign("TL");
    nation->continent = continent;
    geography->add_nation(nation);
    auto* state = new STATE;
    state->id = 5;
    state->name.assign("North");
    state->abbreviation.assign("NO");
    geography->add_state(nation, state);
    for (const auto& [id, name] : cities) {
        auto* city = new CITY;
        city->id = id;
        city->name.assign(name);
        city->abbreviation.assign("CI");
        geography->add_city(nation, state, city);
    }
    return geography;
}

struct WorldTemplates : ::testing::Test {
    std::vector<std::unique_ptr<TEAM>> teams;
    std::vector<std::unique_ptr<PLAYER>> players;
    game_fixture::SCRIPTED_BOXES boxes;

    void SetUp() override {
        install_world_geography_hooks();
        reset();
    }
    void TearDown() override {
        reset();
        // The loader's teams and players belong to no fixture list.
        set_world_geography_hooks(nullptr);
        developer_tools_enabled = false;
        FOLDER folder;
        if (folder.set("$MYCUSTDATA") && folder.enter("world_templates", false))
            for (const char* name : {"source.wtp", "bad.wtp"})
                folder.delete_file(name);
    }
    void reset() {
        for (TEAM* team : team_world().teams)
            if (!owned(team)) delete team;
        for (PLAYER* player : team_world().players)
            if (!owned(player)) delete player;
        standin_reset_team_world();
        database_park_list().clear();
        database_weather_list().clear();
        standin_people_reset_database();
    }
    bool owned(const TEAM* team) const {
        for (const auto& own : teams)
            if (own.get() == team) return true;
        return false;
    }
    bool owned(const PLAYER* player) const {
        for (const auto& own : players)
            if (own.get() == player) return true;
        return false;
    }
    TEAM& add_team(const char* name) {
        teams.push_back(std::make_unique<TEAM>(name));
        TEAM& team = *teams.back();
        team.team_id = int32_t(team_world().teams.size()) + 1;
        team_world().teams.push_back(&team);
        return team;
    }
    PLAYER& add_player(int32_t league_id) {
        players.push_back(std::make_unique<PLAYER>());
        PLAYER& player = *players.back();
        player.id = int32_t(team_world().players.size()) + 1;
        player.league_id = league_id;
        team_world().players.push_back(&player);
        return player;
    }
};

TEST_F(WorldTemplates, a_saved_template_merges_into_another_game) {
    {
        DATABASE source("source.lg");
        source.world = new WORLD(&source);
        source.world->current_date = CALENDAR_DATE(1, 1, 2015);
        source.world->geography = make_geography(7, {{11, "Ely"}, {12, "Boston"}});
        TEAM& first = add_team("First");
        TEAM& second = add_team("Second");
        second.parent_team_id = first.team_id;
        second.city_id = 12;
        PLAYER& kept = add_player(100);
        kept.team_id = second.team_id;
        kept.date_of_birth = CALENDAR_DATE(29, 2, 1992);
        kept.city_of_birth_id = 12;
        kept.first_name_id = people_database_add_first_name("Joe")->id;
        kept.last_name_id = people_database_add_last_name("Smith")->id;
        second.roster[0] = kept.id;
        PLAYER& dropped = add_player(200);
        second.roster[1] = dropped.id;
        auto* weather = new WEATHER;
        weather->city_name.assign("Ely");
        place_weather_record(database_weather_list(), weather);
        ASSERT_TRUE(save_world_template(source, "source"));
        EXPECT_FALSE(save_world_template(source, "source"));
        developer_tools_enabled = true;
        EXPECT_TRUE(save_world_template(source, "source"));
        EXPECT_FALSE(save_world_template(source, "../escape"));
    }
    reset();

    DATABASE target("target.lg");
    target.world = new WORLD(&target);
    target.world->current_date = CALENDAR_DATE(1, 6, 2021);
    target.world->geography = make_geography(3, {{40, "Ely"}});
    add_team("Home");
    people_database_add_first_name("Ann");
    const int32_t selection[] = {100};
    ASSERT_TRUE(add_world_template(target, selection, 1, "source.wtp"));

    GEOGRAPHY& geography = *target.world->geography;
    EXPECT_EQ(geography.nations.length, 1); // Testland is the same nation
    EXPECT_EQ(geography.states.length, 1);
    ASSERT_EQ(geography.cities.length, 2); // Ely is known, Boston is new
    CITY* boston = nullptr;
    for (int32_t i = 0; i < geography.cities.length; ++i)
        if (geography.cities.get_as<CITY>(i)->name.equals("Boston"))
            boston = geography.cities.get_as<CITY>(i);
    ASSERT_NE(boston, nullptr);
    EXPECT_EQ(boston->nation->id, 3);

    ASSERT_EQ(team_world().teams.size(), 3u);
    TEAM& first = *team_world().teams[1];
    TEAM& second = *team_world().teams[2];
    EXPECT_EQ(first.team_id, 2);
    EXPECT_EQ(second.team_id, 3);
    EXPECT_EQ(second.parent_team_id, 2);
    EXPECT_EQ(second.city_id, boston->id);
    ASSERT_EQ(team_world().players.size(), 1u); // the player of league 200 was not selected
    PLAYER& kept = *team_world().players[0];
    EXPECT_EQ(kept.id, 1);
    EXPECT_EQ(kept.team_id, 3);
    EXPECT_EQ(kept.city_of_birth_id, boston->id);
    // The names came along under new ids.
    EXPECT_EQ(people_database_name_count(), 3);
    EXPECT_EQ(kept.first_name_id, 2);
    EXPECT_EQ(kept.last_name_id, 3);
    ASSERT_NE(kept.first_name, nullptr);
    EXPECT_STREQ(kept.first_name->text.c_str(), "Joe");
    EXPECT_STREQ(kept.last_name->text.c_str(), "Smith");
    EXPECT_EQ(second.roster[0], 1);
    EXPECT_EQ(second.roster[1], 0); // the dropped player's slot
    // Six years later 29 February does not exist.
    EXPECT_EQ(kept.date_of_birth.year, 1998);
    EXPECT_EQ(kept.date_of_birth.day, 0);
    EXPECT_EQ(database_weather_list().length, 1);
    EXPECT_FALSE(world_template_old_layout);
}

TEST_F(WorldTemplates, references_inside_teams_and_players_follow_the_new_ids) {
    {
        DATABASE source("source.lg");
        source.world = new WORLD(&source);
        source.world->current_date = CALENDAR_DATE(1, 1, 2015);
        source.world->geography = make_geography(7, {{11, "Ely"}});
        TEAM& first = add_team("First");
        TEAM& second = add_team("Second");
        PLAYER& dropped = add_player(200); // template id 1, not selected
        PLAYER& kept = add_player(100);    // template id 2
        kept.team_id = second.team_id;
        kept.contract.player_id = kept.id;
        kept.contract.contract_team_id = second.team_id;
        auto* line = new BASIC_BATTING_STATS;
        line->team_id = first.team_id;
        kept.career_batting.add(line);
        auto* against = new INDIVIDUAL_BATTING_STATS;
        against->opponent_id = dropped.id;
        kept.individual_career_batting.add(against);
        second.depth_charts[0][1].starter = kept.id;
        second.depth_charts[0][1].subs[0].player_id = dropped.id;
        second.rotation[0] = kept.id;
        auto result = std::make_unique<GAME_RESULT>();
        result->opponent_id = first.team_id;
        second.results.push_back(std::move(result));
        auto entry = std::make_unique<TEAM_HISTORY>();
        entry->year = 2014;
        entry->team_id = second.team_id;
        entry->best_hitter_id = kept.id;
        second.history.push_back(std::move(entry));
        ASSERT_TRUE(save_world_template(source, "source"));
    }
    reset();

    DATABASE target("target.lg");
    target.world = new WORLD(&target);
    target.world->current_date = CALENDAR_DATE(1, 6, 2015);
    target.world->geography = make_geography(3, {{40, "Ely"}});
    add_team("Home");
    const int32_t selection[] = {100};
    ASSERT_TRUE(add_world_template(target, selection, 1, "source.wtp"));

    ASSERT_EQ(team_world().teams.size(), 3u);
    ASSERT_EQ(team_world().players.size(), 1u);
    TEAM& second = *team_world().teams[2];
    PLAYER& kept = *team_world().players[0];
    EXPECT_EQ(kept.id, 1);
    EXPECT_EQ(kept.team_id, 3);
    EXPECT_EQ(kept.contract.player_id, 1);
    EXPECT_EQ(kept.contract.contract_team_id, 3);
    ASSERT_EQ(kept.career_batting.length, 1);
    EXPECT_EQ(kept.career_batting.get_as<BASIC_BATTING_STATS>(0)->team_id, 2);
    ASSERT_EQ(kept.individual_career_batting.length, 1);
    EXPECT_EQ(kept.individual_career_batting.get_as<INDIVIDUAL_BATTING_STATS>(0)->opponent_id, 0);
    EXPECT_EQ(second.depth_charts[0][1].starter, 1);
    EXPECT_EQ(second.depth_charts[0][1].subs[0].player_id, 0); // the dropped player
    EXPECT_EQ(second.rotation[0], 1);
    ASSERT_EQ(second.results.size(), 1u);
    EXPECT_EQ(second.results[0]->opponent_id, 2);
    ASSERT_EQ(second.history.size(), 1u);
    EXPECT_EQ(second.history[0]->team_id, 3);
    EXPECT_EQ(second.history[0]->best_hitter_id, 1);
}

TEST_F(WorldTemplates, missing_and_foreign_files_are_refused) {
    DATABASE target("target.lg");
    target.world = new WORLD(&target);
    EXPECT_FALSE(add_world_template(target, nullptr, 0, "nothing.wtp"));
    EXPECT_FALSE(add_world_template(target, nullptr, 0, "../nothing.wtp"));
    FOLDER folder;
    ASSERT_TRUE(folder.set("$MYCUSTDATA", true) && folder.enter("world_templates", true));
    ASSERT_TRUE(zb_test::write_file_bytes(folder.file_path("bad.wtp"), std::string("\0\x01\x02\x03\x04", 5)));
    EXPECT_FALSE(add_world_template(target, nullptr, 0, "bad.wtp"));
}

TEST(TemplateDates, move_by_years_and_drop_days_the_month_lacks) {
    struct CASE {
        int day, month, year, years, want_day, want_year;
    };
    const CASE cases[] = {{29, 2, 2012, 5, 0, 2017},
                          {29, 2, 2012, 4, 29, 2016},
                          {31, 3, 2000, -10, 31, 1990},
                          {1, 1, 3, -5, 1, 0}};
    for (const CASE& c : cases) {
        CALENDAR_DATE date(c.day, c.month, c.year);
        move_template_date(date, c.years);
        EXPECT_EQ(date.day, c.want_day) << c.year;
        EXPECT_EQ(date.year, c.want_year) << c.year;
    }
}

} // namespace
