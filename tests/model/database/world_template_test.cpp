#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "association.h"
#include "coach.h"
#include "current_game_fixture.h"
#include "data_versions.h"
#include "database.h"
#include "folder.h"
#include "game_fixture.h"
#include "geo_places.h"
#include "geography.h"
#include "human_manager.h"
#include "league.h"
#include "league_event.h"
#include "names_database.h"
#include "nation.h"
#include "park.h"
#include "player.h"
#include "saved_games.h"
#include "scheduled_game.h"
#include "school_weather.h"
#include "scouting_report.h"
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
    game_fixture::SCRIPTED_BOXES boxes;

    void SetUp() override {
        install_world_geography_hooks();
        reset();
    }
    void TearDown() override {
        reset();
        set_world_geography_hooks(nullptr);
        developer_tools_enabled = false;
        keep_it_real_setting = false;
        FOLDER folder;
        if (folder.set("$MYCUSTDATA") && folder.enter("world_templates", false))
            for (const char* name : {"source.wtp", "bad.wtp", "cut.wtp"})
                folder.delete_file(name);
    }
    // The records a template brought belong to the game that took it, which has gone by now.
    void reset() {
        game_names_database().clear_names();
        keep_it_real_setting = true; // no nickname files in tests
    }
    static TEAM& add_team(DATABASE& database, const char* name) {
        auto* team = new TEAM(name);
        database.teams.add(team);
        team->team_id = database.teams.get_length();
        return *team;
    }
    static LEAGUE& add_league(DATABASE& database, int32_t id, int32_t parent, const char* name) {
        auto* league = new LEAGUE;
        league->league_id = id;
        league->parent_league_id = parent;
        league->name.assign(name);
        database.world->leagues.add(league);
        return *league;
    }
    static COACH& add_coach(DATABASE& database, int32_t league_id, int32_t team_id) {
        auto* coach = new COACH;
        coach->primary_league_id = coach->league_id = league_id;
        coach->team_id = team_id;
        database.coaches.add(coach);
        coach->id = database.coaches.get_length();
        return *coach;
    }
    static PLAYER& add_player(DATABASE& database, int32_t league_id) {
        auto* player = new PLAYER;
        database.players.add(player);
        player->id = database.players.get_length();
        player->league_id = league_id;
        return *player;
    }
};

TEST_F(WorldTemplates, a_saved_template_merges_into_another_game) {
    {
        zb_test::CURRENT_GAME source_game(CALENDAR_DATE(1, 1, 2015), "source.lg");
        DATABASE& source = source_game.database;
        source.world->geography = make_geography(7, {{11, "Ely"}, {12, "Boston"}});
        TEAM& first = add_team(source, "First");
        TEAM& second = add_team(source, "Second");
        second.parent_team_id = first.team_id;
        second.city_id = 12;
        PLAYER& kept = add_player(source, 100);
        kept.team_id = second.team_id;
        kept.date_of_birth = CALENDAR_DATE(29, 2, 1992);
        kept.city_of_birth_id = 12;
        kept.first_name_id = game_names_database().add_first_name("Joe")->id;
        kept.last_name_id = game_names_database().add_last_name("Smith")->id;
        second.roster[0] = kept.id;
        PLAYER& dropped = add_player(source, 200);
        second.roster[1] = dropped.id;
        auto* weather = new WEATHER;
        weather->city_name.assign("Ely");
        place_weather_record(source.weather, weather);
        ASSERT_TRUE(save_world_template(source, "source"));
        EXPECT_FALSE(save_world_template(source, "source"));
        developer_tools_enabled = true;
        EXPECT_TRUE(save_world_template(source, "source"));
        EXPECT_FALSE(save_world_template(source, "../escape"));
    }
    reset();

    zb_test::CURRENT_GAME target_game(CALENDAR_DATE(1, 6, 2021), "target.lg");
    DATABASE& target = target_game.database;
    target.world->geography = make_geography(3, {{40, "Ely"}});
    add_team(target, "Home");
    add_league(target, 1, 0, "Home League"); // a world with leagues takes templates by merging
    game_names_database().add_first_name("Ann");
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

    ASSERT_EQ(size_t(target.teams.get_length()), 3u);
    TEAM& first = *target.teams.get_as<TEAM>(1);
    TEAM& second = *target.teams.get_as<TEAM>(2);
    EXPECT_EQ(first.team_id, 2);
    EXPECT_EQ(second.team_id, 3);
    EXPECT_EQ(second.parent_team_id, 2);
    EXPECT_EQ(second.city_id, boston->id);
    ASSERT_EQ(size_t(target.players.get_length()), 1u); // the player of league 200 was not selected
    PLAYER& kept = *target.players.get_as<PLAYER>(0);
    EXPECT_EQ(kept.id, 1);
    EXPECT_EQ(kept.team_id, 3);
    EXPECT_EQ(kept.city_of_birth_id, boston->id);
    // The names came along under new ids.
    EXPECT_EQ(game_names_database().count(), 3);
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
    EXPECT_EQ(target.weather.length, 1);
    EXPECT_FALSE(world_template_old_layout);
}

TEST_F(WorldTemplates, a_game_made_from_a_template_saves_what_it_brought) {
    {
        zb_test::CURRENT_GAME source_game(CALENDAR_DATE(1, 1, 2015), "source.lg");
        DATABASE& source = source_game.database;
        source.world->geography = make_geography(7, {{11, "Ely"}});
        TEAM& club = add_team(source, "Club");
        PLAYER& joe = add_player(source, 0);
        joe.team_id = club.team_id;
        joe.set_first_name("Joe");
        joe.set_last_name("Smith");
        developer_tools_enabled = true;
        ASSERT_TRUE(save_world_template(source, "source"));
    }
    reset();
    gs_dat_file_mode = ODFM_AUTO_SAVE;
    create_saved_games_list();
    {
        DATABASE made("from_template.lg");
        ASSERT_TRUE(made.create_folder_tree());
        made.world = new WORLD(&made);
        made.world->current_date = CALENDAR_DATE(1, 6, 2021);
        made.world->geography = make_geography(3, {{40, "Ely"}});
        ASSERT_TRUE(add_world_template(made, nullptr, 0, "source.wtp"));
        ASSERT_EQ(made.teams.get_length(), 1);
        ASSERT_EQ(made.players.get_length(), 1);
        EXPECT_EQ(made.active_players.get_length(), 1);
        made.add_human_manager(new HUMAN_MANAGER);
        made.loaded = 1;
        ASSERT_TRUE(made.save_database(0));
        made.loaded = 0;
    }
    DATABASE opened("from_template.lg");
    ASSERT_TRUE(opened.open_game(1)) << load_result_code;
    ASSERT_EQ(opened.teams.get_length(), 1);
    EXPECT_STREQ(opened.get_team(1)->name.c_str(), "Club");
    ASSERT_EQ(opened.players.get_length(), 1);
    EXPECT_STREQ(opened.get_player(1)->get_name(), "Joe Smith");
    EXPECT_EQ(opened.get_player(1)->team_id, 1);
    opened.loaded = 0;
}

TEST_F(WorldTemplates, references_inside_teams_and_players_follow_the_new_ids) {
    {
        zb_test::CURRENT_GAME source_game(CALENDAR_DATE(1, 1, 2015), "source.lg");
        DATABASE& source = source_game.database;
        source.world->geography = make_geography(7, {{11, "Ely"}});
        TEAM& first = add_team(source, "First");
        TEAM& second = add_team(source, "Second");
        PLAYER& dropped = add_player(source, 200); // template id 1, not selected
        PLAYER& kept = add_player(source, 100);    // template id 2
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

    zb_test::CURRENT_GAME target_game(CALENDAR_DATE(1, 6, 2015), "target.lg");
    DATABASE& target = target_game.database;
    target.world->geography = make_geography(3, {{40, "Ely"}});
    add_team(target, "Home");
    add_league(target, 1, 0, "Home League");
    const int32_t selection[] = {100};
    ASSERT_TRUE(add_world_template(target, selection, 1, "source.wtp"));

    ASSERT_EQ(size_t(target.teams.get_length()), 3u);
    ASSERT_EQ(size_t(target.players.get_length()), 1u);
    TEAM& second = *target.teams.get_as<TEAM>(2);
    PLAYER& kept = *target.players.get_as<PLAYER>(0);
    EXPECT_EQ(kept.id, 1);
    EXPECT_EQ(kept.team_id, 3);
    EXPECT_EQ(kept.contract.player_id, 1);
    EXPECT_EQ(kept.contract.contract_team_id, 3);
    ASSERT_EQ(kept.career_batting.get_length(), 1);
    EXPECT_EQ(kept.career_batting.get_as<BASIC_BATTING_STATS>(0)->team_id, 2);
    ASSERT_EQ(kept.individual_career_batting.get_length(), 1);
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

// A template world of 2015: a top league 100 with its minor league 101 and an unrelated league
// 200, a club in each, players, coaches and a scouting set.
struct TEMPLATE_SOURCE {
    static constexpr int32_t top = 100, minor = 101, other = 200;
};

TEST_F(WorldTemplates, a_world_without_leagues_is_replaced_by_the_selected_leagues) {
    {
        zb_test::CURRENT_GAME source_game(CALENDAR_DATE(1, 4, 2015), "source.lg");
        DATABASE& source = source_game.database;
        source.world->geography = make_geography(7, {{11, "Ely"}});
        add_league(source, TEMPLATE_SOURCE::top, 0, "Top");
        add_league(source, TEMPLATE_SOURCE::minor, TEMPLATE_SOURCE::top, "Minor");
        add_league(source, TEMPLATE_SOURCE::other, 0, "Other");
        TEAM& top_team = add_team(source, "Top Club");
        top_team.league_id = TEMPLATE_SOURCE::top;
        add_team(source, "Minor Club").league_id = TEMPLATE_SOURCE::minor;
        TEAM& other_team = add_team(source, "Other Club");
        other_team.league_id = TEMPLATE_SOURCE::other;
        PLAYER& star = add_player(source, TEMPLATE_SOURCE::top);
        star.team_id = top_team.team_id;
        auto* game = new SCHEDULED_GAME;
        game->league_id = TEMPLATE_SOURCE::top;
        game->home_team = top_team.team_id;
        game->away_team = other_team.team_id;
        game->winning_pitcher = star.id;
        source.world->add_scheduled_game(game);
        source.world->add_league_event(CALENDAR_DATE(1, 4, 2015), EVENT_OPENING_DAY, TEMPLATE_SOURCE::top,
                                       "OPENING DAY");
        PLAYER& veteran = add_player(source, TEMPLATE_SOURCE::other); // once played in the top league
        veteran.team_id = other_team.team_id;
        auto* line = new BASIC_BATTING_STATS;
        line->league_id = TEMPLATE_SOURCE::top;
        veteran.career_batting.add(line);
        PLAYER& stranger = add_player(source, TEMPLATE_SOURCE::other);
        COACH& scout = add_coach(source, TEMPLATE_SOURCE::top, top_team.team_id);
        add_coach(source, TEMPLATE_SOURCE::other, other_team.team_id); // not selected
        add_coach(source, 0, 0);                                       // free: always taken
        auto* set = new SCOUTING_SET(scout.id);
        for (const PLAYER* subject : {&star, &stranger}) {
            auto* report = new SCOUTING_REPORT;
            report->player_id = subject->id;
            report->scout_id = scout.id;
            report->team_id = top_team.team_id;
            set->reports.add(report);
        }
        source.scouting_sets.add(set);
        ASSERT_TRUE(save_world_template(source, "source"));
    }
    reset();

    zb_test::CURRENT_GAME target_game(CALENDAR_DATE(1, 1, 2030), "target.lg");
    DATABASE& target = target_game.database;
    target.world->geography = make_geography(3, {{40, "Ely"}});
    const int32_t selection[] = {TEMPLATE_SOURCE::top};
    ASSERT_TRUE(add_world_template(target, selection, 1, "source.wtp"));

    // The template's world replaced the game's: its date and places, nothing merged.
    EXPECT_EQ(target.world->current_date.year, 2015);
    ASSERT_NE(target.world->geography->find_nation(7), nullptr);
    EXPECT_EQ(target.world->geography->find_nation(3), nullptr);

    ASSERT_EQ(size_t(target.world->leagues.get_length()), 3u);
    const LEAGUE& top = *target.world->leagues.get_as<LEAGUE>(0);
    const LEAGUE& minor = *target.world->leagues.get_as<LEAGUE>(1);
    const LEAGUE& other = *target.world->leagues.get_as<LEAGUE>(2);
    EXPECT_EQ(top.template_id, TEMPLATE_SOURCE::top);
    EXPECT_EQ(other.template_id, TEMPLATE_SOURCE::other);
    EXPECT_EQ(minor.parent_league_id, top.league_id);
    EXPECT_FALSE(top.inactive);
    EXPECT_FALSE(minor.inactive) << "a league below a selected parent stays";
    EXPECT_TRUE(other.inactive);
    EXPECT_EQ(other.second_id, other.league_id);

    ASSERT_EQ(size_t(target.teams.get_length()), 3u);
    EXPECT_EQ(target.teams.get_as<TEAM>(0)->league_id, top.league_id);
    // The world's own games and events follow the new league ids.
    ASSERT_EQ(target.world->schedule.get_length(), 1);
    const SCHEDULED_GAME& game = *target.world->schedule.get_as<SCHEDULED_GAME>(0);
    EXPECT_EQ(game.league_id, top.league_id);
    EXPECT_EQ(game.home_team, 1);
    EXPECT_EQ(game.away_team, 3);
    EXPECT_EQ(game.winning_pitcher, 1);
    ASSERT_EQ(target.world->league_events.get_length(), 1);
    EXPECT_EQ(target.world->league_events.get_as<LEAGUE_EVENT>(0)->league_id, top.league_id);
    EXPECT_TRUE(target.teams.get_as<TEAM>(2)->deleted) << "the clubs of a league taken out";

    ASSERT_EQ(size_t(target.players.get_length()), 2u) << "the stranger stayed behind";
    const PLAYER& star = *target.players.get_as<PLAYER>(0);
    const PLAYER& veteran = *target.players.get_as<PLAYER>(1);
    EXPECT_EQ(star.league_id, top.league_id);
    EXPECT_EQ(star.team_id, 1);
    EXPECT_TRUE(veteran.retired);
    EXPECT_TRUE(veteran.free_agent);
    EXPECT_EQ(veteran.team_id, 0);
    EXPECT_EQ(veteran.last_team_id, 3);
    EXPECT_EQ(veteran.last_league_id, 0) << "his last league was taken out";

    ASSERT_EQ(target.coaches.get_length(), 2);
    const COACH& scout = *target.coaches.get_as<COACH>(0);
    EXPECT_EQ(scout.id, 1);
    EXPECT_EQ(scout.team_id, 1);
    EXPECT_EQ(scout.league_id, top.league_id);
    EXPECT_EQ(target.coaches.get_as<COACH>(1)->id, 2);

    ASSERT_EQ(target.scouting_sets.get_length(), 1);
    const SCOUTING_SET& set = *target.scouting_sets.get_as<SCOUTING_SET>(0);
    EXPECT_EQ(set.author_id, 1);
    ASSERT_EQ(set.reports.get_length(), 2);
    EXPECT_EQ(set.reports.get_as<SCOUTING_REPORT>(0)->player_id, star.id);
    EXPECT_EQ(set.reports.get_as<SCOUTING_REPORT>(1)->player_id, 0) << "a player left behind";
    EXPECT_FALSE(world_template_old_layout);
}

TEST_F(WorldTemplates, merged_leagues_get_free_ids_and_move_into_the_worlds_year) {
    {
        zb_test::CURRENT_GAME source_game(CALENDAR_DATE(1, 4, 2015), "source.lg");
        DATABASE& source = source_game.database;
        source.world->geography = make_geography(7, {{11, "Ely"}});
        LEAGUE& league = add_league(source, 100, 0, "Top");
        league.season_year = 2015;
        league.start_date = CALENDAR_DATE(29, 2, 2016);
        league.draft_date = CALENDAR_DATE(10, 6, 2015);
        league.logo_file_name.assign("top.png");
        TEAM& club = add_team(source, "Club");
        club.league_id = 100;
        league.sub_leagues.resize(1);
        league.sub_leagues[0].divisions.resize(1);
        league.sub_leagues[0].divisions[0].team_ids = {club.team_id};
        COACH& coach = add_coach(source, 100, club.team_id);
        coach.date_of_birth = CALENDAR_DATE(3, 3, 1970);
        auto* set = new SCOUTING_SET(coach.id);
        source.scouting_sets.add(set);
        ASSERT_TRUE(save_world_template(source, "source"));
    }
    reset();

    zb_test::CURRENT_GAME target_game(CALENDAR_DATE(1, 6, 2021), "target.lg");
    DATABASE& target = target_game.database;
    target.world->geography = make_geography(3, {{40, "Ely"}});
    add_team(target, "Home");
    add_league(target, 100, 0, "Home League");
    const int32_t game_player_version = player_data_version;
    player_data_version = 41; // the layout the game's own files were read in
    const bool loaded = add_world_template(target, nullptr, 0, "source.wtp");
    EXPECT_EQ(player_data_version, 41) << "the template's record versions do not stay behind";
    player_data_version = game_player_version;
    ASSERT_TRUE(loaded);

    ASSERT_EQ(size_t(target.world->leagues.get_length()), 2u);
    const LEAGUE& added = *target.world->leagues.get_as<LEAGUE>(1);
    EXPECT_EQ(added.league_id, 101) << "100 is taken";
    EXPECT_EQ(added.template_id, 100);
    EXPECT_FALSE(added.inactive);
    EXPECT_TRUE(added.logo_file_name.equals(""));
    EXPECT_EQ(added.season_year, 2021);
    EXPECT_EQ(added.historical_year, 2021);
    EXPECT_EQ(added.start_date.year, 2022);
    EXPECT_EQ(added.start_date.day, 0) << "no 29 February in 2022";
    EXPECT_EQ(added.draft_date.year, 2021);
    EXPECT_EQ(added.draft_date.day, 10);
    ASSERT_EQ(structure_team_ids(added.sub_leagues), std::vector<int32_t>{2});
    EXPECT_FALSE(added.has_players) << "a template without players";
    EXPECT_EQ(target.teams.get_as<TEAM>(1)->league_id, 101);

    ASSERT_EQ(target.coaches.get_length(), 1);
    const COACH& coach = *target.coaches.get_as<COACH>(0);
    EXPECT_EQ(coach.team_id, 2);
    EXPECT_EQ(coach.league_id, 101);
    EXPECT_EQ(coach.date_of_birth.year, 1976);
    EXPECT_EQ(coach.age, 45);
    EXPECT_EQ(target.scouting_sets.get_length(), 0) << "without a selection reports stay behind";
}

TEST_F(WorldTemplates, a_damaged_template_is_refused_and_changes_nothing) {
    std::string whole;
    {
        zb_test::CURRENT_GAME source_game(CALENDAR_DATE(1, 4, 2015), "source.lg");
        DATABASE& source = source_game.database;
        source.world->geography = make_geography(7, {{11, "Ely"}, {12, "Boston"}});
        add_league(source, 100, 0, "Top");
        add_team(source, "Club").league_id = 100;
        add_player(source, 100).first_name_id = game_names_database().add_first_name("Joe")->id;
        add_coach(source, 100, 1);
        ASSERT_TRUE(save_world_template(source, "source"));
        FOLDER folder;
        ASSERT_TRUE(folder.set("$MYCUSTDATA") && folder.enter("world_templates", false));
        whole = zb_test::read_file_bytes(folder.file_path("source.wtp"));
        ASSERT_GT(whole.size(), 200u);
    }
    reset();

    zb_test::CURRENT_GAME target_game(CALENDAR_DATE(1, 6, 2021), "target.lg");
    DATABASE& target = target_game.database;
    target.world->geography = make_geography(3, {{40, "Ely"}});
    add_team(target, "Home");
    add_league(target, 1, 0, "Home League");
    FOLDER folder;
    ASSERT_TRUE(folder.set("$MYCUSTDATA") && folder.enter("world_templates", false));
    std::string huge_count = whole;
    huge_count.replace(huge_count.size() - 4, 4, std::string("\xff\xff\xff\x7f", 4)); // scouting sets
    const std::string damaged[] = {whole.substr(0, 5), whole.substr(0, whole.size() / 3),
                                   whole.substr(0, whole.size() / 2), whole.substr(0, whole.size() - 1),
                                   huge_count};
    for (const std::string& bytes : damaged) {
        ASSERT_TRUE(zb_test::write_file_bytes(folder.file_path("cut.wtp"), bytes));
        EXPECT_FALSE(add_world_template(target, nullptr, 0, "cut.wtp")) << bytes.size();
        EXPECT_EQ(size_t(target.world->leagues.get_length()), 1u);
        EXPECT_EQ(size_t(target.teams.get_length()), 1u);
        EXPECT_EQ(size_t(target.players.get_length()), 0u);
        EXPECT_EQ(target.coaches.get_length(), 0);
        EXPECT_EQ(target.world->geography->cities.length, 1);
        EXPECT_EQ(target.world->current_date.year, 2021);
        EXPECT_FALSE(world_template_old_layout);
    }
    ASSERT_TRUE(zb_test::write_file_bytes(folder.file_path("cut.wtp"), whole));
    EXPECT_TRUE(add_world_template(target, nullptr, 0, "cut.wtp")) << "the whole file still loads";
    EXPECT_EQ(size_t(target.players.get_length()), 1u);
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

TEST_F(WorldTemplates, merged_leagues_keep_their_games_events_and_association_under_the_new_ids) {
    {
        zb_test::CURRENT_GAME source_game(CALENDAR_DATE(1, 4, 2015), "source.lg");
        DATABASE& source = source_game.database;
        source.world->geography = make_geography(7, {{11, "Ely"}});
        add_league(source, 100, 0, "Top");
        add_league(source, 150, 100, "Minor");
        TEAM& home = add_team(source, "Home Club");
        TEAM& away = add_team(source, "Away Club");
        home.league_id = away.league_id = 100;
        auto* game = new SCHEDULED_GAME;
        game->league_id = 100;
        game->home_team = home.team_id;
        game->away_team = away.team_id;
        game->set_date(CALENDAR_DATE(7, 4, 2015));
        source.world->add_scheduled_game(game);
        auto* gone = new SCHEDULED_GAME;
        gone->league_id = 100;
        gone->home_team = home.team_id;
        gone->away_team = away.team_id;
        gone->deleted = 1;
        source.world->add_scheduled_game(gone);
        source.world->add_league_event(CALENDAR_DATE(5, 6, 2015), EVENT_AMATEUR_DRAFT, 150,
                                       "2015 Amateur Draft");
        auto* association = new ASSOCIATION;
        association->association_id = 1;
        association->member_league_ids = {100, 150};
        source.world->associations.add(association);
        ASSERT_TRUE(save_world_template(source, "source"));
    }
    reset();

    zb_test::CURRENT_GAME target_game(CALENDAR_DATE(1, 6, 2020), "target.lg");
    DATABASE& target = target_game.database;
    target.world->geography = make_geography(3, {{40, "Ely"}});
    add_team(target, "Own Club");
    add_league(target, 100, 0, "Own League");
    target.custom_logos_folder = new FOLDER;
    ASSERT_TRUE(target.custom_logos_folder->set_existing_path(zb_test::root_folder().c_str()));
    FOLDER* own_logos = target.custom_logos_folder;
    ASSERT_TRUE(add_world_template(target, nullptr, 0, "source.wtp"));
    EXPECT_EQ(target.custom_logos_folder, own_logos) << "a merged template leaves the game's folders";

    WORLD& world = *target.world;
    ASSERT_EQ(world.leagues.get_length(), 3);
    const LEAGUE& top = *world.leagues.get_as<LEAGUE>(1);
    const LEAGUE& minor = *world.leagues.get_as<LEAGUE>(2);
    EXPECT_EQ(top.league_id, 101) << "100 is the game's own";
    EXPECT_EQ(minor.league_id, 102);
    EXPECT_EQ(minor.parent_league_id, 101);
    ASSERT_EQ(world.schedule.get_length(), 1) << "the deleted game stays behind";
    const SCHEDULED_GAME& game = *world.schedule.get_as<SCHEDULED_GAME>(0);
    EXPECT_EQ(game.game_id, 1);
    EXPECT_EQ(game.league_id, 101);
    EXPECT_EQ(game.home_team, 2);
    EXPECT_EQ(game.away_team, 3);
    EXPECT_EQ(game.year, 2020);
    ASSERT_EQ(world.league_events.get_length(), 1);
    const LEAGUE_EVENT& draft = *world.league_events.get_as<LEAGUE_EVENT>(0);
    EXPECT_EQ(draft.league_id, 102);
    EXPECT_STREQ(draft.name.c_str(), "2020 Amateur Draft");
    EXPECT_EQ(draft.start_date, CALENDAR_DATE(5, 6, 2020));
    ASSERT_EQ(world.associations.get_length(), 1);
    const ASSOCIATION& association = *world.associations.get_as<ASSOCIATION>(0);
    EXPECT_EQ(association.association_id, 1);
    EXPECT_EQ(association.member_league_ids, (std::vector<int32_t>{101, 102}));
}
