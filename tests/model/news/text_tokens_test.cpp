// The token language and the field families: scanning, routing by the leading word, subject
// markers, what a missing subject or an unknown field gives, and the values of the person, team,
// league, statistics, game and other fields on hand-set records.
#include <gtest/gtest.h>

#include <string>

#include "current_game_fixture.h"
#include "game_text_context.h"
#include "qelm_string.h"
#include "random.h"
#include "text_engine.h"
#include "text_fields.h"

namespace {

// A category whose one wording is `text`, asked with the given subjects.
struct ONE_TEXT {
    TEXT_ENGINE engine;
    explicit ONE_TEXT(const std::string& text) {
        QELM_STRING escaped(text.c_str());
        escaped.html_escape();
        const std::string xml = "<TEXT_FILE><CAT id=\"1\"><OBJ id=\"1\" text=\"" +
                                std::string(escaped.c_str()) + "\"/></CAT></TEXT_FILE>";
        EXPECT_TRUE(engine.load_text(xml.c_str(), int32_t(xml.size())));
    }
    std::string ask(const void* s1 = nullptr, int32_t k1 = SUBJECT_NONE, const void* s2 = nullptr,
                    int32_t k2 = SUBJECT_NONE, const void* s3 = nullptr, int32_t k3 = SUBJECT_NONE) {
        return engine.get_category_text(1, s1, k1, s2, k2, s3, k3).c_str();
    }
};

TEST(TextTokens, scanning_keeps_unfinished_tokens_and_fills_capitals) {
    QELM_STRING one("Ann"), two("Bob");
    const struct {
        const char* text;
        const char* filled;
    } cases[] = {
        {"a [%string", "a [%string"},
        {"ends [%", "ends [%"},
        {"[%STRING] and [%String#2]", "Ann and Bob"},
        {"[%string#4]!", " !"},
        {"x [%month previous", "x [%month previous"},
    };
    for (const auto& c : cases) {
        ONE_TEXT t(c.text);
        EXPECT_EQ(t.ask(&one, SUBJECT_TEXT, &two, SUBJECT_TEXT), c.filled) << c.text;
    }
}

TEST(TextTokens, inserted_tokens_are_filled_and_a_loop_stops_at_the_cap) {
    QELM_STRING inner("[%string#2]"), name("Cy");
    ONE_TEXT t("<[%string]>");
    EXPECT_EQ(t.ask(&inner, SUBJECT_TEXT, &name, SUBJECT_TEXT), "<Cy>");
    QELM_STRING self("again [%string]");
    const int64_t caps = text_run_counters.replacement_caps;
    const std::string out = t.ask(&self, SUBJECT_TEXT);
    EXPECT_EQ(text_run_counters.replacement_caps, caps + 1);
    EXPECT_NE(out.find("[%string]"), std::string::npos) << "the rest stays as written";
}

TEST(TextTokens, routing_by_leading_word) {
    const struct {
        const char* token;
        const char* word;
    } cases[] = {
        {"teamplayerlink", "teamplayer"},
        {"teamname", "team"},
        {"subleaguename", "subleague"},
        {"leaguename", "league"},
        {"month", ""},
        {"playerposition", "player"},
        {"pitcher role", ""},
        {"pitching era", "pitching"},
        {"help=a=b", "help"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(find_text_resolver(c.token).word, c.word) << c.token;
}

TEST(TextTokens, markers_choose_the_subject_and_unknown_fields_follow_their_resolver) {
    zb_test::CURRENT_GAME game;
    PLAYER ann, bob;
    ann.id = 1;
    ann.set_first_name("Ann");
    ann.set_last_name("Lee");
    bob.id = 2;
    bob.set_first_name("Bob");
    bob.set_last_name("Ray");
    const struct {
        const char* text;
        int32_t people;
        const char* filled;
    } cases[] = {
        {"[%personname l#2]", 2, "Ray"},
        {"[%personname l#2]", 1, "Lee"},
        {"[%personname l#2]", 0, " "},
        {"[%personname l#7]", 1, "personname l#7"},
        {"[%playerwhatever]", 1, "playerwhatever"},
        {"[%teamplayerwhatever]", 1, " "},
        {"[%coachnothing#2]", 2, "coachnothing"},
        {"[%personlink]", 1, "<Ann Lee:player#1>"},
    };
    for (const auto& c : cases) {
        ONE_TEXT t(c.text);
        const void* first = c.people >= 1 ? &ann : nullptr;
        const void* second = c.people >= 2 ? &bob : nullptr;
        EXPECT_EQ(t.ask(first, first ? SUBJECT_PLAYER : SUBJECT_NONE, second,
                        second ? SUBJECT_PLAYER : SUBJECT_NONE),
                  c.filled)
            << c.text << " with " << c.people;
    }
}

TEST(TextTokens, team_and_league_fields) {
    zb_test::CURRENT_GAME game;
    LEAGUE& league = game.add_league(4);
    league.name = "Coastal League";
    league.abbr = "CL";
    league.season_year = 2016;
    SUB_LEAGUE east;
    east.name = "E";
    DIVISION d;
    d.name = "North";
    for (int32_t id = 1; id <= 30; ++id)
        d.team_ids.push_back(id);
    east.divisions.push_back(d);
    league.sub_leagues.push_back(east);
    TEAM team("Harbor City", "HC", "Gulls");
    team.team_id = 1;
    team.league_id = 4;
    team.record.w = 85;
    team.record.l = 77;
    team.record.pct = 85.0 / 162;
    team.record.streak = -3;
    game.lend_team(team);
    const struct {
        const char* token;
        const char* filled;
    } cases[] = {
        {"[%team record num]", "85-77"},
        {"[%team record pct]", ".525"},
        {"[%teamname nick]", "Harbor City Gulls"},
        {"[%teamlink]", "<Harbor City:team#1>"},
        {"[%teamlosingstreak]", "3"},
        {"[%teamwinningstreak]", "0"},
        {"[%team descriptor leading]", " "},
        {"[%leaguename]", "Coastal League"},
        {"[%leaguenextyear]", "2017"},
        {"[%league topgroup]", "top-6"},
        {"[%subleaguename]", "Coastal League"},
        {"[%subleagueabbr]", "CL"},
        {"[%team division]", "North"},
        {"[%teamoops]", "teamoops"},
    };
    for (const auto& c : cases) {
        ONE_TEXT t(c.token);
        EXPECT_EQ(t.ask(&team, SUBJECT_TEAM), c.filled) << c.token;
    }
    league.round = 49;
    ONE_TEXT next("[%league nextseries]");
    EXPECT_EQ(next.ask(&league, SUBJECT_LEAGUE), " ") << "no round past the 50 stored names";
}

TEST(TextTokens, games_ahead_in_whole_and_half_games) {
    // A club outside any league reads its games behind as they stand.
    const struct {
        double behind;
        std::string filled;
    } cases[] = {
        {-3.5, std::string("3") + char(189)}, {-0.5, std::string(1, char(189))},    {4, "-4"},
        {0.5, std::string("-") + char(189)},  {2.5, std::string("-2") + char(189)}, {0, "0"},
    };
    for (const auto& c : cases) {
        TEAM team("Harbor City");
        team.record.gb = c.behind;
        ONE_TEXT t("[%team gamesahead]");
        EXPECT_EQ(t.ask(&team, SUBJECT_TEAM), c.filled) << c.behind;
    }
}

TEST(TextTokens, storyline_slots_are_emptied_and_results_stay_whole) {
    PLAYER cast;
    cast.set_last_name("Stale");
    ONE_TEXT t("[%personname l]");
    t.engine.subjects.slots[7] = TEXT_SUBJECT{&cast, SUBJECT_PLAYER, 1};
    EXPECT_EQ(t.ask(), " ") << "a storyline's subject is not seen by a composer";
    QELM_STRING texts[12];
    QELM_STRING names[12];
    ONE_TEXT each("[%string]");
    for (int32_t i = 0; i < 12; ++i) {
        names[i] = std::to_string(i).c_str();
        texts[i] = each.engine.get_category_text(1, &names[i], SUBJECT_TEXT);
    }
    for (int32_t i = 0; i < 12; ++i)
        EXPECT_STREQ(texts[i].c_str(), std::to_string(i).c_str()) << "the eleventh call keeps the first text";
}

TEST(TextTokens, statistics_word_forms_and_rates) {
    PLAYER p;
    BATTING_STATS& b = p.work_batting();
    PITCHING_STATS& pi = p.work_pitching();
    FIELDING_STATS& f = p.work_fielding();
    const struct {
        const char* token;
        void (*set)(BATTING_STATS&, PITCHING_STATS&, FIELDING_STATS&);
        const char* filled;
    } cases[] = {
        {"batting hr word", [](BATTING_STATS& b, PITCHING_STATS&, FIELDING_STATS&) { b.hr = 0; },
         "no home runs"},
        {"batting hr word", [](BATTING_STATS& b, PITCHING_STATS&, FIELDING_STATS&) { b.hr = 1; },
         "1 home run"},
        {"batting hr word", [](BATTING_STATS& b, PITCHING_STATS&, FIELDING_STATS&) { b.hr = 12; },
         "12 home runs"},
        {"batting ab word", [](BATTING_STATS& b, PITCHING_STATS&, FIELDING_STATS&) { b.ab = 1; }, "1 at-bat"},
        {"batting ab word", [](BATTING_STATS& b, PITCHING_STATS&, FIELDING_STATS&) { b.ab = 0; },
         "no at-bats"},
        {"batting cs word", [](BATTING_STATS& b, PITCHING_STATS&, FIELDING_STATS&) { b.cs = 2; },
         "2 caught stealings"},
        {"batting avg", [](BATTING_STATS& b, PITCHING_STATS&, FIELDING_STATS&) { b.avg = 0.3127; }, ".313"},
        {"pitching era", [](BATTING_STATS&, PITCHING_STATS& p, FIELDING_STATS&) { p.era = 3.456; }, "3.46"},
        {"pitching l word", [](BATTING_STATS&, PITCHING_STATS& p, FIELDING_STATS&) { p.l = 2; }, "2 losses"},
        {"pitching wp word", [](BATTING_STATS&, PITCHING_STATS& p, FIELDING_STATS&) { p.wp = 3; },
         "3 wild pitches"},
        {"pitching svp", [](BATTING_STATS&, PITCHING_STATS& p, FIELDING_STATS&) { p.svp = 0.875; }, "87.5"},
        {"pitching ip",
         [](BATTING_STATS&, PITCHING_STATS& p, FIELDING_STATS&) {
             p.ip = 45;
             p.ipf = 1;
         },
         "45.1"},
        {"pitching ip", [](BATTING_STATS&, PITCHING_STATS& p, FIELDING_STATS&) { p.ipf = 0; }, "45"},
        {"fielding rto word", [](BATTING_STATS&, PITCHING_STATS&, FIELDING_STATS& f) { f.rto = 1; },
         "1 runners thrown out"},
        {"pitching hp word", [](BATTING_STATS&, PITCHING_STATS& p, FIELDING_STATS&) { p.hp = 0; },
         "no hit batsmen"},
    };
    for (const auto& c : cases) {
        c.set(b, pi, f);
        ONE_TEXT t(std::string("[%") + c.token + "]");
        EXPECT_EQ(t.ask(&p, SUBJECT_PLAYER), c.filled) << c.token;
    }
    b.rbi = 2;
    ONE_TEXT rbi("[%batting rbi word]");
    const std::string out = rbi.ask(&p, SUBJECT_PLAYER);
    EXPECT_TRUE(out == "2 runs batted in" || out == "2 RBI") << out;
}

TEST(TextTokens, game_fields_on_a_hand_set_game) {
    PLAYER runner;
    runner.set_last_name("Diaz");
    TEAM home("Harbor City", "HC", "Gulls"), away("Lakeside", "LS", "Pikes");
    GAME_TEXT_CONTEXT g;
    g.teams[0] = &away;
    g.teams[1] = &home;
    g.batting_side = 1;
    g.fielding_side = 0;
    g.runs[0] = 5;
    g.runs[1] = 3;
    g.inning = 9;
    g.balls = 2;
    g.strikes = 1;
    g.outs = 1;
    g.runners[0] = &runner;
    g.runners[2] = &runner;
    const struct {
        const char* token;
        const char* filled;
    } cases[] = {
        {"game runners", "runner on 1st and 3rd"},
        {"game balls long word", "two balls"},
        {"game strikes+1 order long", "second"},
        {"game outs+1 long word", "two outs"},
        {"game outs word", "1 out"},
        {"game inning order long", "bottom of the ninth"},
        {"game run differential trail", "2 runs"},
        {"game run differential lead", "-2 runs"},
        {"game score", "5-3"},
        {"game teamab", "Harbor City"},
        {"game teamdef nick", "Pikes"},
        {"game base3", "Diaz"},
        {"game catcher", " "},
        {"game fielding award", "Gold Glove Award"},
        {"game nonsense", "game nonsense"},
    };
    for (const auto& c : cases) {
        ONE_TEXT t(std::string("[%") + c.token + "]");
        EXPECT_EQ(t.ask(&g, SUBJECT_GAME), c.filled) << c.token;
    }
    g.inning = 12;
    ONE_TEXT twelfth("[%game inning order long]");
    EXPECT_EQ(twelfth.ask(&g, SUBJECT_GAME), "bottom of the 12th");
    ONE_TEXT without("[%game score]");
    EXPECT_EQ(without.ask(), " ");
}

TEST(TextTokens, pitch_and_batted_ball_texts) {
    EXPECT_EQ(pitch_location_text(4, 2, true), "on the inside corner");
    EXPECT_EQ(pitch_location_text(4, 2, false), "on the outside corner");
    EXPECT_EQ(pitch_location_text(0, 6, false), "in the dirt");
    EXPECT_EQ(pitch_location_text(3, 0, true), "way inside");
    EXPECT_EQ(pitch_location_text(8, 3, true), "");
    EXPECT_EQ(pitch_location_text(4, 7, true), "");
    EXPECT_EQ(pitch_description_category(1, 97), 315);
    EXPECT_EQ(pitch_description_category(1, 95), 314);
    EXPECT_EQ(pitch_description_category(13, 90), 0);
    EXPECT_EQ(flyball_location_text(3, 1, 0), "to deep left field");
    EXPECT_EQ(flyball_location_text(2, 1, 0), "to left field");
    EXPECT_EQ(flyball_location_text(2, 6, 0), "down the right field line");
    EXPECT_EQ(flyball_location_text(5, 1, 0), "");
    EXPECT_EQ(flyball_location_text(2, 7, 0), "");
    for (int32_t i = 0; i < 50; ++i)
        EXPECT_EQ(flyball_location_text(4, 2, 9), "to deep left-center field")
            << "never the gap on a home run";
    EXPECT_EQ(groundball_location_text(0, 5, 0), "to the right side of the mound");
    EXPECT_EQ(groundball_location_text(9, 5, 0), "in front of the plate");
    EXPECT_EQ(groundball_location_text(-1, 3, 0), "to the left side") << "grade 0 has no hole";
    qelm_srand(3);
    const std::string middle = groundball_location_text(-1, 5, 1);
    EXPECT_TRUE(middle == "up the middle" || middle == "straight up the middle" ||
                middle == "back up the middle");
}

TEST(TextTokens, injury_fields_read_the_first_person) {
    PLAYER hurt;
    hurt.injury_date = CALENDAR_DATE(4, 7, 2016);
    hurt.injury_left = 1000;
    hurt.injury_diagnosis.assign("torn hamstring in the left leg");
    const struct {
        const char* token;
        const char* filled;
    } cases[] = {
        {"[%injurydate]", "07/04/2016"},
        {"[%injurydescription]", "torn hamstring in the left leg"},
        {"[%injurydescription capital]", "Torn Hamstring In The Left Leg"},
        {"[%injurytime]", "?"},
        {"[%injuryevent]", " "},
        {"[%injurywhat]", "injurywhat"},
    };
    for (const auto& c : cases) {
        ONE_TEXT t(c.token);
        EXPECT_EQ(t.ask(&hurt, SUBJECT_PLAYER), c.filled) << c.token;
    }
}

// A pitcher's pitches by name, best first, and the ballot fields (no ballots are kept yet).
TEST(TextTokens, repertoire_and_ballot_fields_of_a_player) {
    PLAYER pitcher;
    pitcher.position = 1;
    pitcher.true_pitching_ratings_pitches[PITCH_FASTBALL] = 80;
    pitcher.true_pitching_ratings_pitches[PITCH_SLIDER] = 60;
    pitcher.true_pitching_ratings_pitches[PITCH_CHANGEUP] = 70;
    PLAYER hitter;
    const struct {
        const PLAYER* player;
        const char* token;
        const char* filled;
    } cases[] = {
        {&pitcher, "[%player repertoire]", "fastball, changeup and slider"},
        {&pitcher, "[%player best pitch]", "fastball"},
        {&hitter, "[%player repertoire]", " "},
        {&hitter, "[%player hofpct]", "0.0%"},
        {&hitter, "[%player hofyear num]", "0"},
    };
    for (const auto& c : cases) {
        ONE_TEXT t(c.token);
        EXPECT_EQ(t.ask(c.player, SUBJECT_PLAYER), c.filled) << c.token;
    }
}

TEST(TextTokens, war_fields_with_a_league_sum_the_season_lines_not_the_working_record) {
    zb_test::CURRENT_GAME game;
    LEAGUE& league = game.add_league(4);
    league.season_year = 2016;
    PLAYER player;
    player.work_pitching().war = 3.5;
    // Without season lines of 2016 the league's sums are nothing, whatever the working record holds.
    ONE_TEXT batting("[%player battingwar]"), pitching("[%player pitchingwar]");
    EXPECT_EQ(batting.ask(&player, SUBJECT_PLAYER, &league, SUBJECT_LEAGUE), "0.0");
    EXPECT_EQ(pitching.ask(&player, SUBJECT_PLAYER, &league, SUBJECT_LEAGUE), "0.0");
    EXPECT_EQ(pitching.ask(&player, SUBJECT_PLAYER), "0.0") << "pitching WAR needs a league";
}

TEST(TextTokens, help_links_and_other_fields) {
    QELM_STRING text("x");
    const struct {
        const char* token;
        const char* filled;
    } cases[] = {
        {"[%help=trades=the trading screen]", "<the trading screen:help#trades>"},
        {"[%HELP=Trades=Screen]", "<screen:help#trades>"},
        {"[%help=trades]", " "},
        {"[%manageraward]", "Manager of the Year Award"},
        {"[%pitcheraward]", "Cy Young Award"},
        {"[%contract years]", " "},
        {"[%whatever]", "whatever"},
    };
    for (const auto& c : cases) {
        ONE_TEXT t(c.token);
        EXPECT_EQ(t.ask(&text, SUBJECT_TEXT), c.filled) << c.token;
    }
}

TEST(TextTokens, a_nested_category_keeps_the_outer_text_whole) {
    // The pitch description asks for another category while the outer text is being filled.
    TEXT_ENGINE& engine = get_text_engine();
    const std::string xml =
        "<TEXT_FILE><CAT id=\"1\"><OBJ id=\"1\" text=\"A [%game pitch description] B [%game "
        "pitch]\"/></CAT><CAT id=\"314\"><OBJ id=\"2\" text=\"heater at [%game pitch "
        "speed]\"/></CAT></TEXT_FILE>";
    ASSERT_TRUE(engine.load_text(xml.c_str(), int32_t(xml.size())));
    GAME_TEXT_CONTEXT g;
    g.pitch_type = 1;
    g.pitch_speed = 93;
    EXPECT_STREQ(engine.get_category_text(1, &g, SUBJECT_GAME).c_str(), "A heater at 93 mph B fastball");
    delete_text_engine();
}

} // namespace
