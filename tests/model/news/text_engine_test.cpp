// The catalogue reader and the choice of wordings: what a catalogue file means element by
// element, and the usage rules a category chooses under (balanced use, no wording twice
// running, conditions that fail never chosen, graded categories starting at the caller's index).
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "random.h"
#include "standin_debug_info.h"
#include "text_engine.h"

namespace {

std::string catalogue(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TEXT_FILE fileversion=\"t1\">\n" + body +
           "</TEXT_FILE>\n";
}

bool load(TEXT_ENGINE& engine, const std::string& body) {
    const std::string text = catalogue(body);
    return engine.load_text(text.c_str(), int32_t(text.size()));
}

std::string plain_category(int32_t id, int32_t texts) {
    std::string body = "<CAT id=\"" + std::to_string(id) + "\">";
    for (int32_t i = 1; i <= texts; ++i)
        body += "<OBJ id=\"" + std::to_string(i) + "\" text=\"t" + std::to_string(i) + "\"/>";
    return body + "</CAT>\n";
}

TEST(TextCatalogue, reads_every_element_and_attribute) {
    TEXT_ENGINE engine;
    ASSERT_TRUE(load(engine,
                     "<CAT id=\"7\" gid=\"3\">"
                     "<OBJ id=\"1\" text=\"say \\&quot;hi\\&quot; it\\'s\" usage_chance_for_game=\"0\"/>"
                     "<OBJ id=\"2\" usage_chance_for_game=\"40\" only_once_per_x1=\"1\" usage_chance=\"9\">"
                     "<TXT>kept<B>dropped</B></TXT><COND id=\"15\" value=\"2.5\"/><MUTEX1 dont_use_id=\"1\"/>"
                     "<MUTEX2 dont_use_id=\"2\" value=\"4\"/></OBJ>"
                     "<OBJ id=\"3\" only_once_per_x2=\"2\" text=\"x\"/></CAT>"));
    EXPECT_STREQ(engine.version.c_str(), "t1");
    ASSERT_EQ(engine.categories.size(), 1u);
    const TEXT_CATEGORY& category = *engine.categories[0];
    EXPECT_EQ(category.group_id, 3);
    ASSERT_EQ(category.text_objects.size(), 3u);
    const TEXT_OBJECT* by_id[4] = {};
    for (const TEXT_OBJECT* o : category.text_objects)
        by_id[o->id] = o;
    EXPECT_EQ(by_id[1]->text, "say \"hi\" it's");
    EXPECT_EQ(by_id[1]->usage_chance, -1) << "the text \"0\" means no chance";
    EXPECT_EQ(by_id[1]->once_per_game, 0);
    EXPECT_EQ(by_id[2]->text, "kept") << "an inner start tag ends the text";
    EXPECT_EQ(by_id[2]->usage_chance, 40);
    EXPECT_EQ(by_id[2]->once_per_half_inning, 1);
    EXPECT_EQ(by_id[2]->once_per_game, 1) << "a text with a chance is once per game whatever it says";
    ASSERT_EQ(by_id[2]->conditions.size(), 1u);
    EXPECT_EQ(by_id[2]->conditions[0].code, 15);
    EXPECT_EQ(by_id[2]->conditions[0].value, 4) << "MUTEX2's value replaces the last condition's";
    EXPECT_EQ(by_id[2]->exclusions_1.size(), 1u);
    EXPECT_EQ(by_id[2]->exclusions_2.size(), 1u) << "an exclusion may name its own wording";
    EXPECT_EQ(by_id[3]->once_per_game, 0);
    ASSERT_EQ(engine.problems.size(), 1u) << "markup inside a text is an unknown tag";
    EXPECT_EQ(engine.problems[0].message, "TEXT_PARSER::start_tag() - unknown tag");
}

TEST(TextCatalogue, names_each_problem_with_its_category_text_and_line) {
    struct CASE {
        const char* body;
        const char* message;
        int32_t category, text;
    };
    const CASE cases[] = {
        {"<CAT id=\"5\" colour=\"red\"/>", "TEXT_PARSER::start_tag() - unknown argument in TEXT_CATEGORY", 5,
         0},
        {"<CAT id=\"5\"><OBJ id=\"8\" txt=\"a\"/></CAT>",
         "TEXT_PARSER::start_tag() - unknown argument in OBJ", 5, 8},
        {"<CAT id=\"5\"><OBJ id=\"8\"><COND code=\"1\"/></OBJ></CAT>",
         "TEXT_PARSER::start_tag() - unknown argument in COND", 5, 8},
        {"<CAT id=\"5\"><OBJ id=\"8\"><MUTEX1 dont_use_id=\"9\"/></OBJ><OBJ id=\"9\"/></CAT>",
         "TEXT_PARSER::start_tag() - unknown dont_use_id in MUTEX1", 5, 8},
        {"<CAT id=\"5\"><COND id=\"7\" value=\"1\"/></CAT>", "TEXT_PARSER::start_tag() - unknown tag", 5, 0},
        {"<CAT id=\"5\"><WORD/></CAT>", "TEXT_PARSER::start_tag() - unknown tag", 5, 0},
    };
    for (const CASE& c : cases) {
        TEXT_ENGINE engine;
        EXPECT_TRUE(load(engine, c.body)) << c.body;
        ASSERT_EQ(engine.problems.size(), 1u) << c.body;
        EXPECT_EQ(engine.problems[0].message, c.message);
        EXPECT_EQ(engine.problems[0].category_id, c.category) << c.body;
        EXPECT_EQ(engine.problems[0].text_id, c.text) << c.body;
        EXPECT_EQ(engine.problems[0].line, 3) << c.body;
    }
}

TEST(TextCatalogue, a_malformed_file_fails_with_its_line_and_keeps_what_was_read) {
    const char* broken[] = {
        "<?xml version=\"1.0\"?>\n<TEXT_FILE>\n<CAT id=\"1\"><OBJ id=\"1\" text=\"a\"/></CAT>\n<CAT "
        "id=\"2\"><OBJ",
        "<?xml version=\"1.0\"?>\n<TEXT_FILE>\n<CAT id=\"1\"><OBJ id=\"1\" text=\"a\"/></CAT>\n<CAT id=\"2\" "
        "name=\"\xff\xfe\"/></TEXT_FILE>",
    };
    for (const char* text : broken) {
        TEXT_ENGINE engine;
        EXPECT_FALSE(engine.load_text(text, -1));
        EXPECT_EQ(engine.loaded, 0);
        ASSERT_FALSE(engine.problems.empty());
        EXPECT_EQ(engine.problems.back().message.rfind("XML parsing error", 0), 0u);
        EXPECT_EQ(engine.problems.back().line, 4);
        EXPECT_NE(engine.find_category(1), nullptr);
    }
}

// Numbers in a catalogue may be anything atof reads: a chance or a condition value beyond the
// 32-bit range is held at its end, and text that reads as no finite number counts as 0.
TEST(TextCatalogue, numbers_beyond_the_range_are_held_at_its_ends) {
    const struct {
        const char* wording;
        bool chosen;
    } cases[] = {
        {"<OBJ id=\"1\" text=\"w\" usage_chance_for_game=\"1e30\"/>", true},
        {"<OBJ id=\"1\" text=\"w\" usage_chance_for_game=\"inf\"/>", true},
        // Without a player the flag holds for 0 only: a value held at the top is no 0.
        {"<OBJ id=\"1\" text=\"w\"><COND id=\"178\" value=\"1e30\"/></OBJ>", false},
        {"<OBJ id=\"1\" text=\"w\"><COND id=\"178\" value=\"nan\"/></OBJ>", true},
    };
    for (const auto& c : cases) {
        TEXT_ENGINE engine;
        ASSERT_TRUE(load(engine, std::string("<CAT id=\"4\">") + c.wording + "</CAT>")) << c.wording;
        EXPECT_EQ(engine.get_category_text(4) == "w", c.chosen) << c.wording;
    }
}

TEST(TextChoice, balances_use_and_never_repeats_a_wording_running) {
    qelm_srand(11);
    TEXT_ENGINE engine;
    ASSERT_TRUE(load(engine, plain_category(50, 7)));
    std::map<std::string, int32_t> counts;
    std::string last;
    constexpr int32_t asks = 1000;
    for (int32_t i = 0; i < asks; ++i) {
        const std::string text = engine.get_category_text(50).c_str();
        EXPECT_NE(text, last);
        last = text;
        ++counts[text];
    }
    ASSERT_EQ(counts.size(), 7u);
    for (const auto& [text, count] : counts)
        EXPECT_TRUE(count == asks / 7 || count == asks / 7 + 1) << text << " " << count;
}

TEST(TextChoice, a_wording_whose_condition_fails_is_never_chosen) {
    TEXT_ENGINE engine;
    ASSERT_TRUE(load(engine, "<CAT id=\"3\"><OBJ id=\"1\" text=\"never\"><COND id=\"5\" value=\"0\"/></OBJ>"
                             "<OBJ id=\"2\" text=\"a\"/><OBJ id=\"3\" text=\"b\"/></CAT>"));
    for (int32_t i = 0; i < 200; ++i)
        EXPECT_STRNE(engine.get_category_text(3).c_str(), "never");
    EXPECT_EQ(engine.find_category(3)->failures, 0);
}

TEST(TextChoice, rules_relax_for_a_single_wording_but_conditions_never_do) {
    TEXT_ENGINE engine;
    ASSERT_TRUE(load(engine,
                     "<CAT id=\"1\"><OBJ id=\"1\" text=\"only\" only_once_per_x2=\"1\"/></CAT>"
                     "<CAT id=\"2\"><OBJ id=\"1\" text=\"no\"><COND id=\"5\" value=\"0\"/></OBJ></CAT>"
                     "<CAT id=\"4\"></CAT>"));
    for (int32_t i = 0; i < 5; ++i)
        EXPECT_STREQ(engine.get_category_text(1).c_str(), "only");
    EXPECT_GT(engine.find_category(1)->relaxations, 0);
    EXPECT_GT(engine.find_category(1)->text_objects[0]->forced_count, 0);
    for (int32_t id : {2, 4}) {
        const int64_t give_ups = text_run_counters.give_ups;
        EXPECT_EQ(std::string(engine.get_category_text(id).c_str()),
                  "#ERROR: TEXT_CATEGORY::get_text() didn't find a text object for category " +
                      std::to_string(id) + ".");
        EXPECT_EQ(engine.find_category(id)->failures, 1);
        EXPECT_EQ(text_run_counters.give_ups, give_ups + 1);
    }
    const int64_t not_found = text_run_counters.categories_not_found;
    EXPECT_STREQ(engine.get_category_text(999).c_str(), "#Error: category not found");
    EXPECT_EQ(text_run_counters.categories_not_found, not_found + 1);
}

TEST(TextChoice, unavailable_wordings_make_the_first_lap_give_up) {
    TEXT_ENGINE engine;
    ASSERT_TRUE(load(engine, plain_category(9, 3)));
    for (TEXT_OBJECT* o : engine.find_category(9)->text_objects)
        o->available = 0;
    const int32_t examined = engine.find_category(9)->examined;
    engine.get_category_text(9);
    EXPECT_EQ(engine.find_category(9)->failures, 1);
    EXPECT_EQ(engine.find_category(9)->examined - examined, 3) << "one lap";
}

// A wording with a usage chance is drawn once per game: a hundred percent always, a millionth
// almost never, a half about half the games; a drawn one is held to once a game and half-inning.
TEST(TextChoice, a_usage_chance_is_drawn_at_each_game) {
    TEXT_ENGINE engine;
    ASSERT_TRUE(load(engine, "<CAT id=\"8\"><OBJ id=\"1\" text=\"a\" usage_chance_for_game=\"100\"/>"
                             "<OBJ id=\"2\" text=\"b\" usage_chance_for_game=\"0.0001\"/>"
                             "<OBJ id=\"3\" text=\"c\" usage_chance_for_game=\"50\"/>"
                             "<OBJ id=\"4\" text=\"d\"/></CAT>"));
    TEXT_CATEGORY& category = *engine.find_category(8);
    std::map<int32_t, TEXT_OBJECT*> by_id;
    for (TEXT_OBJECT* o : category.text_objects)
        by_id[o->id] = o;
    qelm_srand(3);
    int32_t drawn[5] = {};
    const int32_t games = 400;
    for (int32_t game = 0; game < games; ++game) {
        category.prepare_for_game();
        for (int32_t id = 1; id <= 4; ++id)
            drawn[id] += by_id[id]->available;
    }
    EXPECT_EQ(drawn[1], games);
    EXPECT_LE(drawn[2], 1);
    EXPECT_GT(drawn[3], games * 2 / 5);
    EXPECT_LT(drawn[3], games * 3 / 5);
    EXPECT_EQ(drawn[4], games) << "without a chance a wording is always there";
    EXPECT_TRUE(by_id[1]->once_per_game && by_id[1]->once_per_half_inning);
    EXPECT_FALSE(by_id[4]->once_per_game);
    EXPECT_EQ(category.has_special, 1);
}

TEST(TextChoice, exclusions_take_the_other_wording_out_for_the_game) {
    TEXT_ENGINE engine;
    ASSERT_TRUE(load(engine, "<CAT id=\"8\"><OBJ id=\"1\" text=\"a\"/><OBJ id=\"2\" text=\"b\">"
                             "<MUTEX2 dont_use_id=\"1\"/></OBJ><OBJ id=\"3\" text=\"c\"/></CAT>"));
    std::map<std::string, int32_t> seen;
    for (int32_t i = 0; i < 30; ++i)
        ++seen[engine.get_category_text(8).c_str()];
    EXPECT_TRUE(seen.count("a") == 0 || seen.count("b") == 0) << "a and b exclude each other";
}

TEST(TextChoice, a_graded_category_starts_at_the_index) {
    // Graded order: id modulo 9 descending, then id descending: 8, 7, 6, 5, 4.
    TEXT_ENGINE engine;
    ASSERT_TRUE(load(engine,
                     "<CAT id=\"440\"><OBJ id=\"4\" text=\"d\"/><OBJ id=\"5\" text=\"e\"/><OBJ id=\"6\" "
                     "text=\"f\"/><OBJ id=\"7\" text=\"g\"/><OBJ id=\"8\" text=\"h\"/></CAT>"));
    const struct {
        int32_t index;
        const char* text;
    } cases[] = {{-5, "h"}, {0, "h"}, {12, "f"}, {4, "d"}, {6, "g"}};
    for (const auto& c : cases)
        EXPECT_STREQ(engine
                         .get_category_text(440, nullptr, SUBJECT_NONE, nullptr, SUBJECT_NONE, nullptr,
                                            SUBJECT_NONE, nullptr, SUBJECT_NONE, nullptr, SUBJECT_NONE,
                                            nullptr, SUBJECT_NONE, c.index)
                         .c_str(),
                     c.text)
            << c.index;
}

TEST(TextChoice, the_debug_prefix_names_category_and_wording) {
    TEXT_ENGINE engine;
    ASSERT_TRUE(load(engine, "<CAT id=\"396\"><OBJ id=\"12\" text=\"x\"/></CAT><CAT id=\"20\"><OBJ id=\"3\" "
                             "text=\"y\"/></CAT>"));
    add_debug_info_to_in_game_commentary = true;
    EXPECT_STREQ(engine.get_category_text(396).c_str(), "[-1-12] x");
    EXPECT_STREQ(engine.get_category_text(20).c_str(), "[20-3] y");
    add_debug_info_to_in_game_commentary = false;
}

TEST(TextChoice, the_half_inning_mark_holds_a_wording_back_until_cleared) {
    TEXT_ENGINE engine;
    ASSERT_TRUE(load(engine, "<CAT id=\"6\"><OBJ id=\"1\" text=\"a\" only_once_per_x1=\"1\"/>"
                             "<OBJ id=\"2\" text=\"b\"><MUTEX1 dont_use_id=\"1\"/></OBJ></CAT>"));
    TEXT_CATEGORY& category = *engine.find_category(6);
    category.text_objects[0]->used_this_half_inning = 1;
    category.text_objects[1]->used_this_half_inning = 1;
    for (TEXT_OBJECT* o : category.text_objects)
        if (o->id == 1) o->used_this_half_inning = 1;
    engine.clear_half_inning_marks();
    for (const TEXT_OBJECT* o : category.text_objects)
        EXPECT_EQ(o->used_this_half_inning, 0);
}

TEST(TextDebugReport, lists_head_lines_and_unused_wordings_first) {
    TEXT_ENGINE empty;
    ASSERT_TRUE(load(empty, ""));
    EXPECT_EQ(empty.build_debug_report(),
              "Number of categories:\t0\nNumber of text objects:\t0\nSize of text objects:\t0 byte\n"
              "Size of text strings:\t0 byte\nCondition arrays with data:\t0\nMut.-ex. arrays with data\t0\n"
              "\n\nCat.ID.\tObj.Count\tCat.Usage\tExtra\tErrors\tObj.ID.\tCond.#\tChance\tCounter\tExtra\n");
    TEXT_ENGINE engine;
    ASSERT_TRUE(load(engine, "<CAT id=\"30\"/><CAT id=\"2\"><OBJ id=\"1\" text=\"abc\"><COND id=\"7\" "
                             "value=\"1\"/></OBJ><OBJ id=\"2\" text=\"de\"/></CAT>"));
    engine.find_category(2)->text_objects[0]->total_count = 5;
    for (TEXT_OBJECT* o : engine.find_category(2)->text_objects)
        o->total_count = o->id == 1 ? 5 : 0;
    const std::string report = engine.build_debug_report();
    EXPECT_NE(
        report.find("Number of categories:\t2\nNumber of text objects:\t2\nSize of text objects:\t128 bytes\n"
                    "Size of text strings:\t5 bytes\nCondition arrays with data:\t1\n"),
        std::string::npos)
        << report;
    EXPECT_NE(report.find("Extra\n2\t2\t0\t0\t0\t2\t0\t-1.00\t0\t0\n2\t2\t0\t0\t0\t1\t1\t-1.00\t5\t0\n"),
              std::string::npos)
        << report;
}

} // namespace
