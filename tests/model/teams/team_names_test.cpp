#include <gtest/gtest.h>

#include <string>

#include "coach.h"
#include "current_game_fixture.h"
#include "database_records.h"
#include "folder.h"
#include "league.h"
#include "player.h"
#include "random.h"
#include "scouting_report.h"
#include "team.h"
#include "test_support.h"
#include "txt_file_cache.h"

namespace {

struct TeamNames : ::testing::Test {
    zb_test::CURRENT_GAME game;
};

TEST_F(TeamNames, names_and_links_follow_name_and_nickname) {
    TEAM owls("Springfield", "SPR", "Owls");
    owls.team_id = 7;
    TEAM bare("Shelbyville", "SHB", "");
    bare.team_id = 8;
    TEAM unnamed;
    struct CASE {
        TEAM* team;
        std::string got, want;
    };
    const CASE cases[] = {
        {&owls, owls.get_name(true).c_str(), "Springfield Owls"},
        {&owls, owls.get_name(false).c_str(), "Springfield"},
        {&bare, bare.get_name(true).c_str(), "Shelbyville"},
        {&unnamed, unnamed.get_name(true).c_str(), " "},
        {&unnamed, unnamed.get_name(false).c_str(), " "},
        {&owls, owls.get_link_markup(true, false).c_str(), "<Springfield Owls:team#7>"},
        {&owls, owls.get_link_markup(false, false).c_str(), "<Springfield:team#7>"},
        {&owls, owls.get_link_markup(false, true).c_str(), "<Owls:team#7>"},
        {&bare, bare.get_link_markup(false, true).c_str(), "<Shelbyville:team#8>"},
        {&owls, owls.get_abbr_link_markup().c_str(), "<SPR:team#7>"},
        {&owls, owls.get_html_link(true).c_str(), "<a href=\"../teams/team_7.html\">Springfield Owls</a>"},
        {&bare, bare.get_html_link(true).c_str(), "<a href=\"../teams/team_8.html\">Shelbyville</a>"},
        {&owls, owls.get_html_file_name().c_str(), "team_7.html"},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(c.got, c.want);
}

TEST_F(TeamNames, fourth_name_call_reuses_the_first_text) {
    TEAM a("Alpha"), b("Bravo"), c("Charlie"), d("Delta");
    const QELM_STRING& first = a.get_name(false);
    const QELM_STRING& second = b.get_name(false);
    c.get_name(false);
    EXPECT_STREQ(first.c_str(), "Alpha");
    d.get_name(false);
    EXPECT_STREQ(first.c_str(), "Delta");
    EXPECT_STREQ(second.c_str(), "Bravo");
}

TEST_F(TeamNames, unset_colours_take_and_keep_their_defaults) {
    TEAM team;
    team.background_color = 0xFF112233;
    team.text_color = 0xFFAABBCC;
    EXPECT_EQ(team.get_ballcaps_main_color(), 0xFF112233u);
    EXPECT_EQ(team.get_jersey_secondary_color(), 0xFFAABBCCu);
    EXPECT_EQ(team.get_jersey_pin_stripes_color(), 0xFFAABBCCu);
    // Away colour copies the stored main colour, even an unset one.
    EXPECT_EQ(team.get_jersey_away_color(), 0u);
    EXPECT_EQ(team.jersey_away_color, 0u);
    EXPECT_EQ(team.get_jersey_main_color(), 0xFF112233u);
    EXPECT_EQ(team.jersey_main_color, 0xFF112233u);
    team.background_color = 0xFF000000;
    EXPECT_EQ(team.get_ballcaps_main_color(), 0xFF112233u);
    TEAM plain;
    EXPECT_EQ(plain.get_second_color(), 0u);
}

TEST_F(TeamNames, visor_colour_is_mostly_the_text_colour_and_fixed_once_drawn) {
    qelm_srand(12345);
    int32_t text_colour = 0;
    for (int i = 0; i < 2000; ++i) {
        TEAM team;
        team.background_color = 1;
        team.text_color = 2;
        uint32_t visor = team.get_ballcaps_visor_color();
        if (visor == 2) ++text_colour;
        team.text_color = 3;
        team.background_color = 4;
        EXPECT_EQ(team.get_ballcaps_visor_color(), visor);
    }
    EXPECT_GT(text_colour, 1850);
    EXPECT_LT(text_colour, 1950);
}

struct Organisation : TeamNames {
    TEAM parent{"Capital", "CAP", "Kings"};
    TEAM aaa{"Riverside", "RIV", "Rafts"};
    TEAM aa{"Hilltown", "HIL", "Hawks"};
    TEAM other_aa{"Bayside", "BAY", "Gulls"};
    PLAYER player;

    void SetUp() override {
        TeamNames::SetUp();
        parent.team_id = 1;
        parent.league_id = 100;
        aaa.team_id = 2;
        aaa.league_id = 200;
        aaa.level = 2;
        aa.team_id = 3;
        aa.league_id = 300;
        aa.level = 3;
        other_aa.team_id = 4;
        other_aa.league_id = 301;
        other_aa.level = 3;
        for (TEAM* team : {&parent, &aaa, &aa, &other_aa})
            game.lend_team(*team);
        for (int32_t id : {100, 200, 300, 301})
            game.add_league(id);
        database_find_league(300)->ml_equivalencies_avg = 0.5;
        database_find_league(301)->ml_equivalencies_avg = 0.7;
        player.id = 1;
        player.team_id = 3;
        player.organization_id = 3;
        game.lend_player(player);
        for (int32_t team_id : {3, 2}) {
            auto* coach = new COACH;
            coach->team_id = coach->organization_id = team_id;
            game.database.add_coach(coach);
        }
    }
};

TEST_F(Organisation, adding_and_removing_affiliates_updates_slots_and_links) {
    parent.add_affiliate(3, true);
    parent.add_affiliate(3, true);
    int32_t slots = 0;
    for (int32_t id : parent.affiliate_ids)
        slots += id == 3;
    EXPECT_EQ(slots, 1);
    EXPECT_EQ(aa.parent_team_id, 1);
    EXPECT_EQ(player.organization_id, 1);
    EXPECT_EQ(game.database.get_coach(1)->organization_id, 1);
    EXPECT_EQ(game.database.get_coach(2)->organization_id, 2);

    parent.affiliate_ids[5] = 3; // a duplicate left by an old file
    parent.remove_affiliate(3, true);
    for (int32_t id : parent.affiliate_ids)
        EXPECT_NE(id, 3);
    EXPECT_FALSE(parent.has_affiliates());
    EXPECT_EQ(aa.parent_team_id, 0);
    EXPECT_EQ(player.organization_id, 3);
    EXPECT_EQ(game.database.get_coach(1)->organization_id, 3);
}

TEST_F(Organisation, full_slots_store_nothing_but_still_link) {
    for (int32_t i = 0; i < TEAM_MAX_AFFILIATES; ++i)
        parent.affiliate_ids[i] = 50 + i;
    parent.add_affiliate(3, true);
    for (int32_t id : parent.affiliate_ids)
        EXPECT_NE(id, 3);
    EXPECT_EQ(aa.parent_team_id, 1);
}

TEST_F(Organisation, affiliates_sort_by_level_then_league_key_then_name) {
    for (int32_t id : {3, 4, 2})
        parent.add_affiliate(id, true);
    PTRARRAY list;
    parent.get_affiliates(list, false);
    ASSERT_EQ(list.length, 3);
    EXPECT_EQ(list.get_as<TEAM>(0), &aaa);
    EXPECT_EQ(list.get_as<TEAM>(1), &other_aa); // higher equivalence sum first
    EXPECT_EQ(list.get_as<TEAM>(2), &aa);
    EXPECT_TRUE(aa.is_last_affiliate());
    EXPECT_FALSE(aaa.is_last_affiliate());
    EXPECT_FALSE(parent.is_last_affiliate());

    // A foreigner limit of -1 outweighs the equivalence sums.
    database_find_league(300)->rules_foreigner_limit = -1;
    parent.get_affiliates(list, true);
    EXPECT_EQ(list.get_as<TEAM>(1), &aa);
    EXPECT_TRUE(other_aa.is_last_affiliate());
}

TEST_F(Organisation, regular_season_and_opening_day_look_at_every_league_of_the_organisation) {
    parent.add_affiliate(3, false);
    EXPECT_FALSE(parent.organization_in_regular_season());
    EXPECT_FALSE(parent.is_opening_day_in_organization());
    database_find_league(300)->league_state = 2;
    database_find_league(300)->opening_day_today = true;
    EXPECT_TRUE(parent.organization_in_regular_season());
    EXPECT_TRUE(parent.is_opening_day_in_organization());
    EXPECT_FALSE(aaa.organization_in_regular_season());
}

struct TeamLogs : TeamNames {
    TXT_FILE_CACHE cache;
    TXT_FILE_CACHE* saved = nullptr;
    TEAM team{"Springfield", "SPR", "Owls"};
    void SetUp() override {
        TeamNames::SetUp();
        saved = txt_file_cache;
        txt_file_cache = &cache;
        team.team_id = 7;
        team.league_id = 100;
        game.add_league(100);
    }
    void TearDown() override {
        txt_file_cache = saved;
        TeamNames::TearDown();
    }
    std::string lines() {
        std::string out;
        for (int32_t i = 0; i < cache.get_length(); ++i)
            out += std::to_string(cache.get(i)->kind) + "/" + std::to_string(cache.get(i)->id) + " ";
        return out;
    }
};

TEST_F(TeamLogs, transaction_line_goes_to_team_and_league_logs_and_pending_texts) {
    team.add_team_log_line("Signed a pitcher", true, true);
    EXPECT_EQ(lines(), "9/7 10/7 4/100 5/100 ");
    const std::string anchor = "<a href=\"../teams/team_7.html\">Springfield Owls</a>: Signed a pitcher\n";
    EXPECT_STREQ(team.pending_team_transactions.c_str(), "Signed a pitcher\n");
    EXPECT_STREQ(team.pending_team_all_transactions.c_str(), "Signed a pitcher\n");
    EXPECT_EQ(std::string(team.pending_league_transactions.c_str()), anchor);
    EXPECT_EQ(std::string(team.pending_league_all_transactions.c_str()), anchor);
}

TEST_F(TeamLogs, log_kinds_per_operation) {
    team.add_team_log_line("moved", false, false);
    EXPECT_EQ(lines(), "10/7 ");
    EXPECT_TRUE(team.pending_team_transactions.is_empty());
    team.add_team_news_line("news", true);
    team.add_team_news_line("quiet", false);
    team.add_team_injury_line("hurt");
    team.add_team_transaction_line("deal");
    EXPECT_EQ(lines(), "10/7 11/7 6/100 11/7 12/7 7/100 9/7 ");
    team.add_team_injury_line(nullptr);
    EXPECT_EQ(cache.get_length(), 7);
}

TEST_F(TeamLogs, bulk_update_writes_no_log) {
    game.database.bulk_update = 1;
    // Nothing was written, and the answer says so.
    EXPECT_FALSE(team.add_team_log_line("imported", true, true));
    EXPECT_EQ(cache.get_length(), 0);
    EXPECT_TRUE(team.pending_team_all_transactions.is_empty());
}

TEST_F(TeamNames, purge_drops_old_reports_and_reports_on_retired_players) {
    game.world().current_date = CALENDAR_DATE(1, 4, 2020);
    TEAM team;
    auto report = [](int32_t player_id, int year) {
        auto r = std::make_unique<SCOUTING_REPORT>();
        r->player_id = player_id;
        r->date = CALENDAR_DATE(1, 6, year);
        return r;
    };
    team.scouting_reports.push_back(report(0, 2020));   // no player: kept
    team.scouting_reports.push_back(report(-1, 2019));  // last season: purged
    team.scouting_reports.push_back(report(424, 2020)); // unknown player: kept
    PLAYER active, retired;
    active.id = 5;
    retired.id = 6;
    retired.retired = 1;
    game.lend_player(active);
    game.lend_player(retired);
    team.scouting_reports.push_back(report(5, 2019)); // last season, active player: purged
    team.scouting_reports.push_back(report(6, 2020)); // retired player: purged
    team.scouting_reports.push_back(report(5, 2020));
    team.purge_scouting_reports();
    ASSERT_EQ(team.scouting_reports.size(), 3u);
    EXPECT_EQ(team.scouting_reports[0]->player_id, 0);
    EXPECT_EQ(team.scouting_reports[1]->player_id, 424);
    EXPECT_EQ(team.scouting_reports[2]->player_id, 5);
}

TEST_F(TeamNames, clearing_reports_clears_a_computer_run_parent_too) {
    TEAM parent, child;
    parent.team_id = 1;
    child.parent_team_id = 1;
    game.lend_team(parent);
    parent.scouting_reports.push_back(std::make_unique<SCOUTING_REPORT>());
    child.scouting_reports.push_back(std::make_unique<SCOUTING_REPORT>());
    parent.human_team = 1;
    child.clear_scouting_reports();
    EXPECT_TRUE(child.scouting_reports.empty());
    EXPECT_EQ(parent.scouting_reports.size(), 1u);
    parent.human_team = 0;
    child.clear_scouting_reports();
    EXPECT_TRUE(parent.scouting_reports.empty());
}

TEST_F(TeamNames, defensive_efficiency_of_balls_in_play) {
    TEAM team;
    EXPECT_EQ(team.get_defensive_efficiency(), 0.0);
    team.stats.pitching.bf = 100;
    team.stats.pitching.bb = 10;
    team.stats.pitching.k = 20;
    team.stats.pitching.hp = 2;
    team.stats.pitching.hra = 3;
    team.stats.pitching.ha = 23;
    team.stats.fielding.roe = 1;
    EXPECT_DOUBLE_EQ(team.get_defensive_efficiency(), 1.0 - 21.0 / 65.0);
}

TEST_F(TeamNames, background_picture_prefers_png_to_jpg) {
    FOLDER folder;
    ASSERT_TRUE(folder.set(zb_test::make_temp_folder().c_str()));
    for (const char* file : {"St_Louis_Birds.png", "St_Louis_Birds.jpg"}) {
        FILE* f = fopen(folder.file_path(file), "w");
        ASSERT_NE(f, nullptr);
        fclose(f);
    }
    TEAM team("St. Louis", "STL", "Birds");
    team.find_background_picture(); // no team-logo folder
    EXPECT_TRUE(team.background_picture.is_empty());
    game.database.folders[DB_FOLDER_TEAM_LOGOS] = new FOLDER(folder);
    team.find_background_picture();
    EXPECT_STREQ(team.background_picture.c_str(), "St_Louis_Birds.png");
}

TEST_F(TeamNames, historical_id_lookup_skips_deleted_players) {
    PLAYER gone, kept;
    gone.team_id = kept.team_id = 7;
    gone.historical_id = kept.historical_id = "smithjo01";
    gone.deleted = 1;
    gone.id = 1;
    kept.id = 2;
    game.lend_player(gone);
    game.lend_player(kept);
    TEAM team;
    team.team_id = 7;
    EXPECT_EQ(team.find_player_by_historical_id("smithjo01"), &kept);
    EXPECT_EQ(team.find_player_by_historical_id("nobody"), nullptr);
}

} // namespace

namespace {

TEST_F(TeamNames, scouting_everyone_needs_the_option_a_human_team_and_a_director) {
    PLAYER seen, unseen, hidden;
    seen.id = 1;
    unseen.id = 2;
    hidden.id = 3;
    hidden.hidden = 1;
    for (PLAYER* player : {&seen, &unseen, &hidden})
        game.lend_player(*player);
    // The club's scouting director, a coach of the club, who already reports on the first player.
    TEAM team;
    team.team_id = 7;
    game.lend_team(team);
    auto* director = new COACH;
    director->team_id = 7;
    game.database.add_coach(director);
    team.head_scout = director->id;
    auto old = std::make_unique<SCOUTING_REPORT>();
    old->player_id = 1;
    old->scout_id = director->id;
    team.scouting_reports.push_back(std::move(old));

    team.human_team = 1;
    team.scout_all_players(); // option off
    EXPECT_EQ(team.scouting_reports.size(), 1u);
    game.world().use_scouts = 1;
    team.human_team = 0;
    team.scout_all_players();
    EXPECT_EQ(team.scouting_reports.size(), 1u);
    team.human_team = 1;
    team.scout_all_players();
    ASSERT_EQ(team.scouting_reports.size(), 2u) << "the first player's report is renewed, not repeated";
    EXPECT_EQ(team.scouting_reports[1]->player_id, 2);
    EXPECT_EQ(team.scouting_reports[1]->scout_id, director->id);
}

TEST_F(TeamNames, an_affiliate_scouts_with_its_parent_clubs_director) {
    TEAM parent, child;
    parent.team_id = 1;
    parent.head_scout = 40;
    child.team_id = 2;
    child.head_scout = 41;
    child.parent_team_id = 1;
    game.lend_team(parent);
    game.lend_team(child);
    EXPECT_EQ(parent.get_scouting_director(), 40);
    EXPECT_EQ(child.get_scouting_director(), 40);
    child.parent_team_id = 9; // a parent club that is gone
    EXPECT_EQ(child.get_scouting_director(), 0);
}

TEST_F(TeamNames, zone_rating_total_is_zero_until_season_records_carry_one) {
    PLAYER a;
    a.id = 1;
    game.lend_player(a);
    TEAM team;
    team.team_id = 7;
    EXPECT_EQ(team.get_zone_rating_total(), 0.0);
}

} // namespace
