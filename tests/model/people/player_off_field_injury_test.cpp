#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "current_game_fixture.h"
#include "folder.h"
#include "injury_catalogue.h"
#include "off_field_injury.h"
#include "people_test_support.h"
#include "player.h"
#include "random.h"
#include "test_support.h"
#include "txt_file_cache.h"

using namespace people_test;

namespace {

// League 1 in the regular season; club 1 plays in it and the 30-year-old shortstop "Ana Ruiz"
// belongs to it. The catalogue has one injury of every category over every length (an
// illness "flu", an arm "sore arm" with a day-to-day base) and the undisclosed injury; the
// stories are one short-only arm story and one undisclosed one. Lines written are caught in a
// cache of the test's own.
struct OFF_FIELD_WORLD {
    VERSION_GUARD guard;
    zb_test::CURRENT_GAME game{CALENDAR_DATE(10, 6, 2015)};
    LEAGUE& league = game.add_league(1);
    TEAM club{"Austin", "AUS", "Owls"};
    PLAYER player;
    PERSON_NAME first, last;
    TXT_FILE_CACHE cache;
    TXT_FILE_CACHE* saved = txt_file_cache;

    explicit OFF_FIELD_WORLD(bool with_illness = true) {
        txt_file_cache = &cache;
        league.league_state = LEAGUE_STATE_REGULAR_SEASON;
        game.world().settings.injuries = 1;
        game.world().settings.development_off = 1;
        club.team_id = 1;
        club.league_id = 1;
        game.lend_team(club);
        first.text = "Ana";
        last.text = "Ruiz";
        player.first_name = &first;
        player.last_name = &last;
        player.id = 1;
        player.team_id = 1;
        player.organization_id = 1;
        player.league_id = 1;
        player.position = 6;
        player.age = 30;
        game.lend_player(player);
        DATABASE& db = game.database;
        db.owned_injury_catalogue = std::make_unique<INJURY_CATALOGUE>();
        db.injury_catalogue = db.owned_injury_catalogue.get();
        std::vector<const char*> lines = {"1,1000,5,0,1,0,0,0,0,1,sore arm,x,10",
                                          "1,1000,0,0,0,1,0,0,0,2,leg thing,x,10",
                                          "1,1000,0,0,0,0,0,1,0,4,undisclosed injury,x,10"};
        if (with_illness) lines.push_back("1,1000,0,0,0,0,0,0,1,4,flu,x,10");
        for (const char* line : lines) {
            INJURY* injury = parse_injury_line(line);
            injury->id = db.injury_catalogue->injuries.length + 1;
            db.injury_catalogue->injuries.add(injury);
        }
        for (const char* line : {"1,0,0,in a fall at home", "6,0,0, "})
            db.injury_catalogue->off_field.add(parse_off_field_injury_line(line));
    }
    ~OFF_FIELD_WORLD() {
        cache.drop_player_history(-1);
        txt_file_cache = saved;
    }

    // Rolls until something strikes or the number of days runs out; the days rolled.
    int32_t roll_until_struck(int32_t days) {
        int32_t d = 0;
        while (d < days && !player.injury_is_injured) {
            player.roll_off_field_injury();
            ++d;
        }
        return d;
    }
    std::vector<std::string> lines() {
        std::vector<std::string> out;
        for (int32_t i = 0; i < cache.get_length(); ++i)
            out.push_back(cache.get(i)->line.c_str());
        return out;
    }
    bool wrote(const std::string& part) {
        for (const std::string& line : lines())
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
};

} // namespace

TEST(OffFieldInjury, chances_and_age_bases_follow_the_tables) {
    const int32_t chance[][2] = {{-2, 2}, {-1, 4}, {0, 6}, {1, 8}, {2, 10}};
    for (const auto& c : chance)
        EXPECT_EQ(off_field_illness_chance(c[0]), c[1]) << c[0];
    const int32_t base[][2] = {{18, 300}, {19, 350}, {20, 350}, {22, 400}, {23, 450}, {25, 450}, {26, 500},
                               {32, 500}, {33, 450}, {36, 450}, {37, 425}, {38, 425}, {39, 400}};
    for (const auto& c : base)
        EXPECT_EQ(injury_damage_age_base(c[0]), c[1]) << c[0];
    EXPECT_EQ(lengthen_past_leftover(5, 12), 22);
    EXPECT_EQ(lengthen_past_leftover(12, 12), 12);
}

TEST(OffFieldInjury, drawn_lengths_stay_inside_the_ranges_the_catalogue_must_cover) {
    qelm_srand(7);
    bool seen_long = false, seen_longest = false;
    for (int32_t i = 0; i < 100000; ++i) {
        const int32_t illness = draw_illness_length();
        ASSERT_TRUE(illness >= 1 && illness <= 14) << illness;
        const int32_t d = draw_off_field_injury_length();
        ASSERT_TRUE((d >= 3 && d <= 90) || (d >= 121 && d <= 360)) << d;
        seen_long = seen_long || d > 15;
        seen_longest = seen_longest || d > 120;
    }
    EXPECT_TRUE(seen_long);
    EXPECT_TRUE(seen_longest);
}

TEST(OffFieldInjury, day_to_day_shares_by_length_over_100000_draws) {
    qelm_srand(11);
    constexpr int32_t draws = 100000;
    int32_t half = 0;
    for (int32_t i = 0; i < draws; ++i)
        half += draw_day_to_day(10, 8 + i % 7) ? 1 : 0;
    EXPECT_NEAR(double(half) / draws, 0.5, 0.01);
    for (int32_t length : {1, 7})
        EXPECT_TRUE(draw_day_to_day(10, length)) << length;
    for (int32_t i = 0; i < 1000; ++i) {
        ASSERT_FALSE(draw_day_to_day(10, 15 + i % 300));
        ASSERT_FALSE(draw_day_to_day(0, 1 + i % 14));
    }
}

TEST(OffFieldInjury, an_illness_strikes_fills_the_fields_and_is_announced_in_season) {
    OFF_FIELD_WORLD w;
    qelm_srand(3);
    const int32_t days = w.roll_until_struck(400000);
    ASSERT_TRUE(w.player.injury_is_injured) << days;
    DATABASE& db = w.game.database;
    EXPECT_EQ(db.off_field_days_rolled, days);
    // With no leftover days the injury is the illness or a short or long injury of its own.
    const INJURY* injury = db.get_injury(w.player.injury_id);
    ASSERT_NE(injury, nullptr);
    EXPECT_EQ(w.player.injury_length, w.player.injury_left);
    EXPECT_EQ(w.game.world().current_date.days_since(w.player.injury_date), 0);
    EXPECT_EQ(db.illness_count + db.off_field_injury_count, 1);
    if (db.illness_count == 1) {
        EXPECT_EQ(injury->name, "flu");
        EXPECT_TRUE(w.wrote("SS " + std::string(w.player.get_link()) + " is ill. The Diagnosis: flu"));
        EXPECT_TRUE(w.wrote("Injured (flu), out for "));
    }
    // Once hurt he is never rolled again.
    const int64_t rolled = db.off_field_days_rolled;
    for (int32_t i = 0; i < 50000; ++i)
        w.player.roll_off_field_injury();
    EXPECT_EQ(db.off_field_days_rolled, rolled);
}

TEST(OffFieldInjury, leftover_days_lengthen_a_shorter_injury_and_the_preseason_is_silent) {
    OFF_FIELD_WORLD w;
    w.league.league_state = LEAGUE_STATE_PRESEASON;
    qelm_srand(5);
    int32_t tries = 0;
    while (w.game.database.illness_count == 0 && tries++ < 20) {
        w.player.injury_is_injured = 0;
        w.player.injury_left = 400; // longer than any drawn length
        w.roll_until_struck(400000);
    }
    ASSERT_EQ(w.game.database.illness_count, 1);
    EXPECT_EQ(w.player.injury_left, 410);
    // Injuries that struck on the way are announced; the illness is not.
    EXPECT_FALSE(w.wrote("is ill."));
    EXPECT_FALSE(w.wrote("Injured (flu)"));
}

TEST(OffFieldInjury, a_catalogue_without_a_fitting_illness_ends_the_roll_unchanged) {
    OFF_FIELD_WORLD w(false);
    w.game.database.injury_catalogue->off_field.delete_all<OFF_FIELD_INJURY>();
    qelm_srand(9);
    // About 48 illnesses and 4 injuries would strike in these days; none can be applied.
    const int32_t days = w.roll_until_struck(200000);
    EXPECT_EQ(days, 200000);
    EXPECT_FALSE(w.player.injury_is_injured);
    EXPECT_EQ(w.game.database.illness_count, 0);
    EXPECT_GT(w.game.database.off_field_expected_illnesses, 40);
}

TEST(OffFieldInjury, announcements_tell_how_it_happened_and_how_long_he_is_out) {
    struct CASE {
        bool illness, day_to_day, career_ending;
        const char* how;
        const char* news;    // after "SS " + link
        const char* history; // after "Injured (sore arm), "
    };
    const CASE cases[] = {
        {false, false, false, "in a fall at home",
         " was injured in a fall at home. The Diagnosis: sore arm. He's expected to miss about 3 Weeks.",
         "out for 3 Weeks."},
        {false, false, false, " ",
         " was injured. The Diagnosis: sore arm. He's expected to miss about 3 Weeks.", "out for 3 Weeks."},
        {false, true, false, "",
         " was injured. The Diagnosis: sore arm. This is a day-to-day injury expected "
         "to last 3 Weeks.",
         "day-to-day for 3 Weeks."},
        {false, false, true, "lifting weights",
         " was injured lifting weights. The Diagnosis: sore arm. This is a CAREER ENDING injury!",
         "career-ending injury!"},
    };
    for (const CASE& c : cases) {
        OFF_FIELD_WORLD w;
        w.player.injury_is_injured = 1;
        w.player.injury_id = 1;
        w.player.injury_left = 21;
        w.player.injury_dtd_injury = c.day_to_day;
        w.player.injury_career_ending = c.career_ending;
        w.player.announce_injury(c.illness, c.how);
        const std::string news = "SS " + std::string(w.player.get_link()) + c.news;
        EXPECT_TRUE(w.wrote(news)) << news;
        EXPECT_TRUE(w.wrote(std::string("Injured (sore arm), ") + c.history)) << c.history;
    }
}

TEST(OffFieldInjury, without_a_team_only_the_history_line_is_written) {
    OFF_FIELD_WORLD w;
    w.player.team_id = 0;
    w.player.injury_is_injured = 1;
    w.player.injury_id = 1;
    w.player.injury_left = 1;
    w.player.announce_injury(false, "in a fall at home");
    ASSERT_EQ(w.lines().size(), 1u);
    EXPECT_NE(w.lines()[0].find("Injured (sore arm), out for 1 Day."), std::string::npos);
}

TEST(OffFieldInjury, the_shipped_stories_give_every_category_and_the_undisclosed_injury) {
    // The lengths each category's injuries cover are checked with the catalogue itself; here the
    // stories: every category must be reachable, and an undisclosed one must exist.
    FOLDER data;
    ASSERT_TRUE(data.set_existing_path(zb_test::source_path("data/database").c_str()));
    INJURY_FILE_PLACES places;
    places.game_folder = &data;
    INJURY_CATALOGUE catalogue;
    ASSERT_TRUE(catalogue.load_off_field_injuries(places));
    bool has_kind[OFF_FIELD_UNDISCLOSED + 1] = {};
    for (int32_t i = 0; i < catalogue.off_field.get_length(); ++i) {
        const uint8_t kind = catalogue.off_field.get_as<OFF_FIELD_INJURY>(i)->type;
        ASSERT_TRUE(kind >= 1 && kind <= OFF_FIELD_UNDISCLOSED) << int32_t(kind);
        has_kind[kind] = true;
    }
    for (int32_t kind = 1; kind <= OFF_FIELD_UNDISCLOSED; ++kind)
        EXPECT_TRUE(has_kind[kind]) << kind;
}
