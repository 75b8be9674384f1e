#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "coach.h"
#include "current_game_fixture.h"
#include "database.h"
#include "database_records.h"
#include "database_stores.h"
#include "folder.h"
#include "id_translation.h"
#include "league.h"
#include "league_event.h"
#include "player.h"
#include "player_contract.h"
#include "scheduled_game.h"
#include "team.h"
#include "test_support.h"
#include "world.h"

namespace {

TEST(IdTranslation, translates_by_kind_with_the_deletion_mode_for_people) {
    ID_TRANSLATION translation;
    ASSERT_TRUE(translation.add_pair(ID_KIND_PLAYER, 0, 57));
    ASSERT_TRUE(translation.add_pair(ID_KIND_PLAYER, 3, 12));
    ASSERT_TRUE(translation.add_pair(ID_KIND_PLAYER, 4, 12)); // the first pair wins
    ASSERT_TRUE(translation.add_pair(ID_KIND_LEAGUE, 100, 7));
    EXPECT_FALSE(translation.add_pair(ID_KIND_UNMAPPED, 1, 2));
    EXPECT_FALSE(translation.add_pair(15, 1, 2));

    struct CASE {
        int32_t id, kind, want, want_in_deletion_mode;
    };
    const CASE cases[] = {
        {0, ID_KIND_PLAYER, 0, 0},      {0, ID_KIND_LEAGUE, 0, 0},   {57, ID_KIND_PLAYER, 0, 0},
        {12, ID_KIND_PLAYER, 3, 3},     {13, ID_KIND_PLAYER, 13, 0}, {13, ID_KIND_COACH, 13, 0},
        {7, ID_KIND_LEAGUE, 100, 100},  {8, ID_KIND_LEAGUE, 8, 8},   {12, ID_KIND_TEAM, 12, 12},
        {12, ID_KIND_UNMAPPED, 12, 12}, {5, ID_KIND_REGION, 5, 5},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(translation.translate_id(c.id, c.kind), c.want) << c.id << " kind " << c.kind;
    translation.deletion_mode = 1;
    for (const CASE& c : cases)
        EXPECT_EQ(translation.translate_id(c.id, c.kind), c.want_in_deletion_mode)
            << c.id << " kind " << c.kind;
}

TEST(AlmanacList, lists_almanac_folders_of_the_news_folder_lower_cased) {
    std::string saved_games = zb_test::make_temp_folder("almanac");
    FOLDER previous;
    bool had = previous.set("$SAVEDGAMES");
    FOLDER folder;
    ASSERT_TRUE(goto_absolute_path(saved_games.c_str(), folder, true));
    set_folder_macro("$SAVEDGAMES", folder);
    {
        DATABASE database("almanac.lg");
        database.load_almanac_list(); // no game folder yet
        EXPECT_EQ(database.almanac_list.length, 0);

        std::filesystem::path news = std::filesystem::path(saved_games) / "almanac.lg" / "news";
        std::filesystem::create_directories(news / "Almanac_2015");
        std::filesystem::create_directories(news / "history_2015");
        ASSERT_TRUE(zb_test::write_file_bytes((news / "almanac_notes.txt").string(), "x"));
        database.load_almanac_list();
        ASSERT_EQ(database.almanac_list.length, 1);
        EXPECT_STREQ(database.almanac_list.get_as<QELM_STRING>(0)->c_str(), "almanac_2015");
        database.clear_almanac_list();
        EXPECT_EQ(database.almanac_list.length, 0);
        database.load_almanac_list();
    }
    if (had) set_folder_macro("$SAVEDGAMES", previous);
}

struct DeleteLeague : ::testing::Test {
    zb_test::CURRENT_GAME game{CALENDAR_DATE(1, 1, 2015), "delete.lg"};
    DATABASE& database = game.database;

    void SetUp() override {
        for (int32_t id : {100, 101, 102}) {
            LEAGUE league;
            league.league_id = id;
            database.world->leagues.add(new LEAGUE(std::move(league)));
        }
        (*database.world->leagues.get_as<LEAGUE>(1)).parent_league_id = 100; // 101 is a minor league of 100
        (*database.world->leagues.get_as<LEAGUE>(2)).second_parent = 100;
    }
    void TearDown() override {
        if (new_game_database == &database) new_game_database = nullptr;
    }
    TEAM& add_team(int32_t league_id) {
        auto* club = new TEAM("Club");
        database.teams.add(club);
        TEAM& team = *club;
        team.team_id = database.teams.get_length();
        team.league_id = league_id;
        return team;
    }
    PLAYER& add_player(TEAM& team, TEAM& organisation) {
        auto* record = new PLAYER;
        database.players.add(record);
        PLAYER& player = *record;
        player.id = database.players.get_length();
        player.team_id = team.team_id;
        player.league_id = team.league_id;
        player.organization_id = organisation.team_id;
        int32_t slot = 0;
        while (team.roster[slot] != 0)
            ++slot;
        team.roster[slot] = player.id;
        organisation.secondary_roster[3] = player.id;
        return player;
    }
};

TEST_F(DeleteLeague, keeping_the_league_leaves_it_inactive_with_free_agents_and_no_children) {
    TEAM& big = add_team(100);
    TEAM& minor = add_team(101);
    minor.parent_team_id = big.team_id;
    big.affiliate_ids[2] = minor.team_id;
    TEAM& other_minor = add_team(102);
    other_minor.affiliate_ids[0] = big.team_id;
    PLAYER& star = add_player(big, big);
    PLAYER& prospect = add_player(minor, big);
    prospect.last_league_id = 100;
    PLAYER& farmhand = add_player(minor, minor);
    farmhand.league_id = 101;

    database.delete_league(100, false);

    ASSERT_EQ(size_t(database.world->leagues.get_length()), 3u);
    EXPECT_EQ((*database.world->leagues.get_as<LEAGUE>(0)).inactive, 1);
    EXPECT_EQ((*database.world->leagues.get_as<LEAGUE>(1)).parent_league_id, 0);
    EXPECT_EQ((*database.world->leagues.get_as<LEAGUE>(2)).second_parent, 0);
    EXPECT_EQ(big.deleted, 1);
    EXPECT_EQ(minor.deleted, 0);
    EXPECT_EQ(minor.parent_team_id, 0);
    EXPECT_EQ(other_minor.affiliate_ids[0], 0);
    for (PLAYER* player : {&star}) {
        EXPECT_EQ(player->team_id, 0);
        EXPECT_EQ(player->league_id, 0);
        EXPECT_EQ(player->organization_id, 0);
        EXPECT_EQ(player->free_agent, 1);
        EXPECT_EQ(player->retired, 0);
    }
    // A minor-league player of the removed organisation stays, now his own club's.
    EXPECT_EQ(prospect.team_id, minor.team_id);
    EXPECT_EQ(prospect.organization_id, minor.team_id);
    EXPECT_EQ(prospect.last_league_id, 0);
    EXPECT_EQ(farmhand.organization_id, minor.team_id);
}

TEST_F(DeleteLeague, removing_takes_the_league_out_and_retires_players_of_a_game_under_construction) {
    new_game_database = &database;
    TEAM& big = add_team(100);
    TEAM& minor = add_team(101);
    PLAYER& optioned = add_player(minor, big);
    optioned.league_id = 100; // counted with the league being removed
    database.delete_league(100, true);
    ASSERT_EQ(size_t(database.world->leagues.get_length()), 2u);
    EXPECT_EQ((*database.world->leagues.get_as<LEAGUE>(0)).league_id, 101);
    EXPECT_EQ(optioned.retired, 1);
    EXPECT_EQ(optioned.free_agent, 1);
    EXPECT_EQ(big.secondary_roster[3], 0); // taken off his organisation's lists
}

TEST_F(DeleteLeague, the_leagues_games_events_coaches_and_offers_go_with_it) {
    TEAM& big = add_team(100);
    TEAM& other = add_team(102);
    PLAYER& star = add_player(big, big);
    auto* offer = new CONTRACT_OFFER;
    database.add_contract_offer(offer);
    star.contract_offers.add(offer);
    star.best_contract_offer_id = offer->id;
    for (int32_t league_id : {100, 102, 100}) {
        auto* game = new SCHEDULED_GAME;
        game->league_id = league_id;
        database.world->add_scheduled_game(game);
        database.world->add_league_event(CALENDAR_DATE(1, 4, 2020), EVENT_OPENING_DAY, league_id, nullptr);
    }
    auto* coach = new COACH;
    coach->team_id = coach->organization_id = big.team_id;
    coach->league_id = coach->last_league_id = 100;
    database.add_coach(coach);
    auto* elsewhere = new COACH;
    elsewhere->team_id = other.team_id;
    elsewhere->league_id = 102;
    elsewhere->last_league_id = 100;
    database.add_coach(elsewhere);

    database.delete_league(100, false);
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(database.world->schedule.get_as<SCHEDULED_GAME>(i)->deleted, i != 1) << i;
        EXPECT_EQ(database.world->league_events.get_as<LEAGUE_EVENT>(i)->deleted, i != 1) << i;
    }
    EXPECT_EQ(coach->team_id, 0);
    EXPECT_EQ(coach->league_id, 0);
    EXPECT_EQ(coach->organization_id, 0);
    EXPECT_EQ(coach->free_agent, 1);
    EXPECT_EQ(coach->last_league_id, 0);
    EXPECT_EQ(elsewhere->team_id, other.team_id);
    EXPECT_EQ(elsewhere->last_league_id, 0);
    EXPECT_EQ(offer_deleted(*offer), 1);
    EXPECT_EQ(star.contract_offers.get_length(), 0);
    EXPECT_EQ(star.best_contract_offer_id, 0);
}

} // namespace

namespace {

struct ReleaseDesignated : ::testing::Test {
    zb_test::CURRENT_GAME game{CALENDAR_DATE(1, 1, 2015), "dfa.lg"};
    DATABASE& database = game.database;
    TEAM* big = nullptr;
    TEAM* farm = nullptr;

    void SetUp() override {
        for (int32_t id : {100, 101}) {
            LEAGUE league;
            league.league_id = id;
            league.parent_league_id = id == 101 ? 100 : 0;
            database.world->leagues.add(new LEAGUE(std::move(league)));
        }
        big = &add_team(100, 1);
        farm = &add_team(101, 2);
        farm->parent_team_id = big->team_id;
        big->affiliate_ids[0] = farm->team_id;
    }
    TEAM& add_team(int32_t league_id, int32_t level) {
        auto* club = new TEAM("Club");
        database.teams.add(club);
        TEAM& team = *club;
        team.team_id = database.teams.get_length();
        team.league_id = league_id;
        team.level = level;
        return team;
    }
    PLAYER& designated(int32_t days_left, bool major) {
        auto* record = new PLAYER;
        database.players.add(record);
        PLAYER& player = *record;
        player.id = database.players.get_length();
        player.team_id = player.organization_id = big->team_id;
        player.league_id = 100;
        player.designated_for_assignment = 1;
        player.days_on_dfa_left = uint8_t(days_left);
        player.contract.is_major = major ? 1 : 0;
        big->roster[player.id] = player.id;
        return player;
    }
};

TEST_F(ReleaseDesignated, the_end_of_the_period_sends_down_places_or_releases) {
    PLAYER& optioned = designated(0, false);
    PLAYER& out_of_options = designated(1, false);
    out_of_options.options_used = 3;
    PLAYER& waiting = designated(3, false);
    PLAYER& claimed = designated(0, true);
    claimed.is_on_waivers = 1;
    claimed.claimed_team_id = 9;
    PLAYER& cleared = designated(0, true);
    cleared.is_on_waivers = 1;
    PLAYER& kept = designated(0, true);

    EXPECT_TRUE(database.release_dfa_players(2));

    EXPECT_EQ(optioned.team_id, farm->team_id);
    EXPECT_EQ(optioned.designated_for_assignment, 0);
    EXPECT_EQ(big->roster[optioned.id], 0);
    EXPECT_EQ(farm->active_roster[0], optioned.id);
    EXPECT_EQ(out_of_options.team_id, 0);
    EXPECT_EQ(out_of_options.free_agent, 1);
    EXPECT_EQ(waiting.designated_for_assignment, 1); // three days left, two asked for
    EXPECT_EQ(waiting.team_id, big->team_id);
    EXPECT_EQ(claimed.team_id, 0);
    EXPECT_EQ(cleared.team_id, farm->team_id);
    EXPECT_EQ(kept.team_id, big->team_id);
    EXPECT_EQ(kept.designated_for_assignment, 0);
}

TEST_F(ReleaseDesignated, a_full_affiliate_means_release) {
    database_find_league(101)->rules_active_roster_limit = 1;
    farm->roster[0] = 999;
    PLAYER& optioned = designated(0, false);
    database.release_dfa_players(-5); // counts as 0
    EXPECT_EQ(optioned.team_id, 0);
    EXPECT_EQ(optioned.free_agent, 1);
    EXPECT_EQ(farm->roster[1], 0) << "nobody joins the full affiliate";
}

TEST_F(ReleaseDesignated, an_affiliate_below_its_leagues_limit_takes_him) {
    database_find_league(101)->rules_active_roster_limit = 2;
    farm->roster[0] = 999;
    PLAYER& optioned = designated(0, false);
    database.release_dfa_players(0);
    EXPECT_EQ(optioned.team_id, farm->team_id);
    EXPECT_EQ(optioned.free_agent, 0);
}

} // namespace
