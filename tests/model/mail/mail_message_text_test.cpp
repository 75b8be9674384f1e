// A message's ids, the linking of names in its body, its plain and HTML texts and its row in the
// database dump.
#include <gtest/gtest.h>

#include "current_game_fixture.h"
#include "mail_message.h"
#include "player.h"
#include "ptrarray.h"
#include "standin_sql_table.h"
#include "team.h"

namespace {

TEST(MailMessageText, linking_a_player_twice_changes_nothing_the_second_time) {
    PLAYER ann;
    ann.id = 7;
    ann.set_first_name("Ann");
    ann.set_last_name("Lee");
    PTRARRAY players(4, 4);
    players.add(&ann);
    MAIL_MESSAGE m;
    m.set_text("Ann Lee homered. Later A. Lee doubled and Lee scored.");
    m.link_players_in_text(players);
    const std::string linked = m.get_text().c_str();
    EXPECT_EQ(linked,
              "<Ann Lee:player#7> homered. Later <A. Lee:player#7> doubled and <Lee:player#7> scored.");
    EXPECT_EQ(m.player_id[0], 7);
    EXPECT_EQ(m.player_id[1], 0) << "added once";
    m.link_players_in_text(players);
    EXPECT_EQ(std::string(m.get_text().c_str()), linked);
    players.items[0] = nullptr;
}

TEST(MailMessageText, team_links_read_back_as_plain_names) {
    TEAM team("Harbor City", "HC", "Gulls");
    team.team_id = 3;
    PTRARRAY teams(4, 4);
    teams.add(&team);
    MAIL_MESSAGE m;
    m.set_subject("Gulls <win");
    m.set_text("The Harbor City Gulls won; Harbor City leads.");
    m.link_teams_in_text(teams);
    EXPECT_STREQ(m.get_text().c_str(), "The <Harbor City Gulls:team#3> won; <Harbor City:team#3> leads.");
    EXPECT_EQ(m.team_id[0], 3);
    QELM_STRING plain;
    EXPECT_TRUE(m.get_plain_text(1, plain));
    EXPECT_STREQ(plain.c_str(), "The Harbor City Gulls won; Harbor City leads.");
    EXPECT_TRUE(m.get_plain_text(0, plain));
    EXPECT_STREQ(plain.c_str(), "Gulls win") << "a \"<\" without a link is dropped";
    EXPECT_FALSE(m.get_plain_text(2, plain));
    EXPECT_TRUE(plain.is_empty());
    teams.items[0] = nullptr;
}

TEST(MailMessageText, ids_fill_the_first_free_slot_once) {
    MAIL_MESSAGE m;
    for (int32_t id : {1, 2, 3, 4, 5, 6, 3})
        m.add_team_id(id);
    EXPECT_EQ(m.team_id[4], 5);
    for (int32_t id : {9, 9, 8, 7})
        m.add_league_id(id);
    EXPECT_EQ(m.league_id[0], 9);
    EXPECT_EQ(m.league_id[1], 8);
}

TEST(MailMessageText, type_names_and_the_dump_row) {
    EXPECT_STREQ(get_message_type_name(0), "General News");
    EXPECT_STREQ(get_message_type_name(8), "Injury News");
    EXPECT_STREQ(get_message_type_name(9), "");
    EXPECT_STREQ(get_message_type_name(-1), "");
    MAIL_MESSAGE m;
    m.message_id = 4;
    m.set_subject("A \"big\" day");
    m.date = CALENDAR_DATE(2, 3, 2010);
    SQL_TABLE table;
    EXPECT_TRUE(m.sqldb_copy_values_into_table_object(&table));
    EXPECT_EQ(table.row.size(), 26u);
    EXPECT_EQ(table.value_of("message_id"), "4");
    EXPECT_EQ(table.value_of("ongoing_story_id"), "-1");
    EXPECT_EQ(table.value_of("notify"), "1");
    EXPECT_NE(table.value_of("date").find("2010-03-02"), std::string::npos);
    MAIL_MESSAGE undated;
    SQL_TABLE other;
    undated.sqldb_copy_values_into_table_object(&other);
    EXPECT_EQ(other.value_of("date"), "NULL");
    EXPECT_FALSE(m.sqldb_copy_values_into_table_object(nullptr));
}

} // namespace

namespace {

TEST(MailMessageText, report_pictures_fall_through_to_the_pixel) {
    zb_test::CURRENT_GAME game;
    LEAGUE& league = game.add_league(2);
    league.name = "Coastal League";
    league.logo_file_name = "coastal";
    TEAM team("Harbor City", "HC", "Gulls");
    team.team_id = 1;
    team.logo_file_name = "harbor_city_gulls";
    game.lend_team(team);
    PLAYER free_agent;
    free_agent.id = 1;
    free_agent.set_first_name("Ann");
    free_agent.set_last_name("Lee");
    game.lend_player(free_agent);
    const struct {
        int32_t player, team, league;
        const char* picture;
        const char* link;
    } cases[] = {
        {0, 0, 0, "../images/pixel.gif", ""},
        {0, 0, 9, "../images/pixel.gif", ""},
        {0, 0, 2, "../images/league_logos/coastal_110.png", "../leagues/league_2_home.html"},
        {0, 1, 2, "../images/team_logos/harbor_city_gulls_110.png", "../teams/team_1.html"},
        {1, 1, 2, "../images/person_pictures/default_player_photo.png", "../players/player_1.html"},
    };
    for (const auto& c : cases) {
        MAIL_MESSAGE m;
        m.player_id[0] = c.player;
        m.team_id[0] = c.team;
        m.league_id[0] = c.league;
        QELM_STRING picture, link, caption;
        m.get_report_picture_and_link(picture, link, caption);
        EXPECT_STREQ(picture.c_str(), c.picture) << c.player << c.team << c.league;
        EXPECT_STREQ(link.c_str(), c.link);
    }
}

} // namespace
