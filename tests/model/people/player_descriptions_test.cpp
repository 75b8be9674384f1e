// The texts that describe a player: the personality paragraph on the shipped catalogue and the
// sentence built from his traits, the durability words, the statistics lines at their widths,
// the trophy texts, leader-board places and the scouting summary.
#include <gtest/gtest.h>

#include <string>

#include "current_game_fixture.h"
#include "folder.h"
#include "player_records.h"
#include "text_engine.h"

namespace {

class PlayerDescriptions : public ::testing::Test {
protected:
    zb_test::CURRENT_GAME game;
    LEAGUE* league = nullptr;
    PLAYER player;

    void SetUp() override {
        FOLDER folder;
        ASSERT_TRUE(folder.set("$APP") && folder.enter("text", false));
        ASSERT_TRUE(get_text_engine().load_file(folder, "english.xml"));
        league = &game.add_league(1);
        league->mvp_award_name = "Most Valuable Player";
        league->pitcher_award_name = "Pitcher of the Year";
        player.id = 1;
        player.set_first_name("Ann");
        player.set_last_name("Lee");
        player.league_id = 1;
        player.position = 6;
        player.personality_intelligence = player.personality_leader = player.personality_work_ethic = 100;
        player.personality_greed = player.personality_loyalty = 100;
        game.lend_player(player);
    }
    void TearDown() override { delete_text_engine(); }

    void award(int32_t kind, int32_t count, int32_t place = 1) {
        for (int32_t i = 0; i < count; ++i) {
            auto* a = new PLAYER_AWARD;
            a->league_id = 1;
            a->award_id = uint8_t(kind);
            a->winner = uint8_t(place);
            a->year = int16_t(2000 + i);
            player.awards.add(a);
        }
    }
    static bool one_of(const std::string& text, std::initializer_list<const char*> wordings) {
        for (const char* wording : wordings)
            if (text == wording) return true;
        ADD_FAILURE() << text;
        return false;
    }
    std::string personality() {
        QELM_STRING out;
        player.get_personality_text(out);
        return out.c_str();
    }
};

} // namespace

TEST_F(PlayerDescriptions, a_young_player_is_described_by_his_grades_and_a_veteran_by_his_type) {
    // All three traits between 50 and 149: category 692.
    player.pro_service_years = 2;
    player.random_seed_2 = 1;
    EXPECT_EQ(personality(),
              "At this stage of his career, Lee understands the game as well as most players his "
              "age and is a steady presence among the younger players; his work habits are solid.");
    // A veteran Captain gets one of the captain's paragraphs whatever his other traits (which
    // wording is the engine's choice).
    player.pro_service_years = 8;
    player.personality_loyalty = 150;
    player.personality_work_ethic = 150;
    player.personality_leader = 180;
    EXPECT_TRUE(
        one_of(personality(),
               {"Lee is the kind of player a clubhouse rallies around; teammates listen when he talks.",
                "Coaches call Lee the heart of the team, a steady voice on good days and bad.",
                "Younger players take their cues from Lee, who leads as much by example as by word."}));
    // Without a type or a trait that stands out: the ordinary paragraph.
    player.personality_leader = player.personality_work_ethic = player.personality_loyalty = 100;
    EXPECT_TRUE(
        one_of(personality(), {"Lee is a regular guy in the clubhouse, without any trait that stands out.",
                               "Nothing about Lee's character stands out, for better or for worse.",
                               "Lee goes about his business quietly and gets along with most people."}));
}

TEST_F(PlayerDescriptions, a_veteran_without_a_type_gets_a_sentence_of_his_traits) {
    player.pro_service_years = 8;
    // Loyal and adaptable enough for no clubhouse type to apply.
    player.personality_loyalty = 99;
    player.personality_adaptability = 100;
    struct CASE {
        int32_t leader, intelligence, work, greed;
        int32_t s1, s2, s3, t1, t2;
        const char* expected;
    } cases[] = {
        // Smart and a hard worker, no leader: the edge case of the two positives.
        {100, 130, 130, 100, 0, 1, 1, 0, 0,
         "Lee is pretty smart and puts in long hours. He gets along with everyone."},
        {100, 130, 130, 100, 0, 1, 1, 1, 2,
         "He is pretty smart and puts in long hours. Lee is popular in the clubhouse."},
        // Three positives: a comma after the first.
        {180, 180, 150, 100, 0, 0, 2, 0, 1,
         "Lee has good leadership skills, is extremely intelligent and never shows any lack of effort. He is "
         "well-respected by his teammates."},
        // One positive alone ends with a full stop.
        {100, 130, 100, 100, 0, 2, 0, 0, 0, "Lee has a good head on his shoulders."},
        // A positive and a negative.
        {100, 130, 40, 100, 0, 0, 0, 2, 0, "Lee knows the game pretty well, but he dogs it too often."},
        // Three negatives and nothing good.
        {50, 20, 40, 190, 1, 0, 0, 0, 1,
         "Lee cares more about himself than the team, has trouble keeping up and has a questionable work "
         "ethic. "
         "He is not well-liked by his teammates or coaches."},
    };
    for (const CASE& c : cases) {
        player.personality_leader = uint8_t(c.leader);
        player.personality_intelligence = uint8_t(c.intelligence);
        player.personality_work_ethic = uint8_t(c.work);
        player.personality_greed = uint8_t(c.greed);
        player.random_seed_1 = c.s1;
        player.random_seed_2 = c.s2;
        player.random_seed_3 = c.s3;
        player.random_seeds[0] = c.t1;
        player.random_seeds[1] = c.t2;
        EXPECT_EQ(personality(), c.expected);
    }
}

TEST_F(PlayerDescriptions, durability_words_keep_their_trailing_blanks) {
    struct CASE {
        int32_t prone, service;
        int32_t expected_class;
        const char* word;
    } cases[] = {
        {3, 12, 1, "Iron Man "}, {3, 9, 2, "Durable "},   {30, 12, 2, "Durable "}, {31, 0, 3, "Normal"},
        {120, 5, 3, "Normal"},   {121, 5, 4, "Fragile "}, {180, 9, 4, "Fragile "}, {180, 10, 5, "Wrecked "},
    };
    for (const CASE& c : cases) {
        player.prone_overall = uint8_t(c.prone);
        player.pro_service_years = uint8_t(c.service);
        EXPECT_EQ(player.get_durability_class(), c.expected_class);
        QELM_STRING word;
        player.get_durability_text(word);
        EXPECT_STREQ(word.c_str(), c.word);
    }
}

TEST_F(PlayerDescriptions, statistics_lines_shorten_with_the_width) {
    BATTING_STATS& b = player.work_batting();
    b.pa = 600;
    b.ab = 540;
    b.h = 162;
    b.hr = 30;
    b.sb = 12;
    b.r = 90;
    b.rbi = 100;
    b.avg = 0.3;
    b.obp = 0.375;
    b.slg = 0.55;
    b.wrc_plus = 141.7;
    b.war = 5.3;
    PLAYER starter, reliever;
    starter.position = reliever.position = 1;
    starter.role = 11;
    reliever.role = 12;
    PITCHING_STATS& s = starter.work_pitching();
    s.w = 15, s.l = 8, s.ip = 200, s.ipf = 1, s.era = 3.13, s.whip = 1.1, s.k = 210, s.k9 = 9.5, s.war = 4.0;
    s.g = 32, s.cg = 6, s.sho = 2;
    PITCHING_STATS& r = reliever.work_pitching();
    r.w = 4, r.l = 3, r.s = 30, r.ip = 65, r.era = 2.5, r.whip = 1.0, r.k = 80, r.k9 = 11.08, r.war = 0;
    struct CASE {
        int32_t width;
        const char *batter, *starter, *reliever;
    } cases[] = {
        {0, ".300/.375/.550, 540 AB, 30 HR, 12 SB, 141 wRC+, 5.3 WAR",
         "15-8, 3.13 ERA, 200.1 IP, 1.10 WHIP, 9.5 K/9, 4.0 WAR",
         "4-3, 30 SV, 2.50 ERA, 65.0 IP, 1.00 WHIP, 11.1 K/9"},
        {200, ".300/.375/.550, 540 AB, 30 HR", "15-8, 3.13 ERA, 200.1 IP", "30 SV, 2.50 ERA, 65.0 IP"},
        {250, ".300/.375/.550, 540 AB, 30 HR", "15-8, 3.13 ERA, 200.1 IP, 1.10 WHIP",
         "30 SV, 2.50 ERA, 65.0 IP, 1.00 WHIP"},
        {300, ".300/.375/.550, 540 AB, 30 HR, 12 SB, 5.3 WAR", "15-8, 3.13 ERA, 200.1 IP, 1.10 WHIP, 4.0 WAR",
         "4-3, 30 SV, 2.50 ERA, 65.0 IP, 1.00 WHIP"},
        {350, ".300/.375/.550, 540 AB, 30 HR, 12 SB, 5.3 WAR",
         "15-8, 3.13 ERA, 200.1 IP, 1.10 WHIP, 9.5 K/9, 4.0 WAR",
         "4-3, 30 SV, 2.50 ERA, 65.0 IP, 1.00 WHIP, 11.1 K/9"},
    };
    for (const CASE& c : cases) {
        EXPECT_STREQ(player.format_stats_line(c.width, false, false).c_str(), c.batter) << c.width;
        EXPECT_STREQ(starter.format_stats_line(c.width, false, false).c_str(), c.starter) << c.width;
        EXPECT_STREQ(reliever.format_stats_line(c.width, false, false).c_str(), c.reliever) << c.width;
    }
    // The career forms: hits, runs and RBI; strikeouts with complete games and shutouts.
    EXPECT_STREQ(player.format_stats_line(0, false, true).c_str(),
                 ".300/.375/.550, 162 H, 30 HR, 12 SB, 90 R, 100 RBI, 5.3 WAR");
    EXPECT_STREQ(starter.format_stats_line(0, false, true).c_str(),
                 "15-8, 3.13 ERA, 200 IP, 1.10 WHIP, 210 K, 6 CG, 2 SHO, 4.0 WAR");
    // Nothing played: a dash.
    PLAYER idle;
    EXPECT_STREQ(idle.format_stats_line(0, false, false).c_str(), "-");
    idle.position = 1;
    EXPECT_STREQ(idle.format_stats_line(0, false, false).c_str(), "-");
}

TEST_F(PlayerDescriptions, trophy_texts_count_won_awards_singular_and_plural) {
    EXPECT_STREQ(player.get_trophy_text(1, false).c_str(), "");
    award(5, 2);
    award(4, 1);
    award(4, 1, 2); // a second place is no trophy
    award(14, 1);
    award(15, 2);
    award(9, 3);
    league->max_round = 1;
    const std::string full = player.get_trophy_text(1, false).c_str();
    EXPECT_EQ(full.rfind("2 Most Valuable Player, 1 Pitcher of the Year, 1 ", 0), 0u) << full;
    EXPECT_NE(full.find(" Trophy, 2 Playoff Series MVP Awards, 3 Time All-Star"), std::string::npos) << full;
    EXPECT_STREQ(player.get_trophy_text(1, true).c_str(), "2 MVP, 1 CY, 3 AS");
    award(14, 1);
    EXPECT_NE(std::string(player.get_trophy_text(1, false).c_str()).find(" Trophies, "), std::string::npos);
    EXPECT_STREQ(player.get_trophy_text(99, false).c_str(), "");
}

TEST_F(PlayerDescriptions, leader_places_are_found_by_code_including_the_first_category) {
    auto* entry = new PLAYER_LEAGUE_LEADER;
    entry->player_id = 1; // the board's league
    entry->year = 2010;
    entry->category = 0; // code 502
    entry->place = 3;
    player.leaders.add(entry);
    auto* era = new PLAYER_LEAGUE_LEADER;
    era->player_id = 1;
    era->year = 2010;
    era->category = 40; // code 634
    era->place = 1;
    player.leaders.add(era);
    EXPECT_EQ(player.get_leader_place(502, 2010, 1), 3);
    EXPECT_EQ(player.get_leader_place(634, 2010, 1), 1);
    EXPECT_EQ(player.get_leader_place(634, 2011, 1), 0);
    EXPECT_EQ(player.get_leader_place(634, 2010, 2), 0);
    EXPECT_EQ(player.get_leader_place(501, 2010, 1), 0); // not a leader category
}

TEST_F(PlayerDescriptions, the_scouting_summary_follows_the_rating_displays) {
    player.age = 24;
    player.ability_score = 60;
    player.potential_score = 70;
    game.world().settings.overall_rating_display = 1;
    game.world().settings.potential_rating_display = 1;
    EXPECT_STREQ(player.get_scouting_summary(false).c_str(), " (24, 60, 70)");
    EXPECT_STREQ(player.get_scouting_summary(true).c_str(),
                 " (Age: 24, Current Ability Score : 60, Talent/Potential Score: 70)");
    game.world().settings.overall_rating_display = 2;
    game.world().settings.potential_rating_display = 2;
    EXPECT_STREQ(player.get_scouting_summary(true).c_str(), " (Age: 24)");
}
