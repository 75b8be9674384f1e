// The shipped catalogue and its checker: the installed english.xml is the join of its sources,
// loads without a problem and meets the category registry; a damaged catalogue is named fault
// by fault.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "folder.h"
#include "test_support.h"
#include "text_catalogue_check.h"
#include "text_category_registry.h"
#include "text_engine.h"

namespace {

TEST(TextCatalogueData, english_xml_is_the_join_of_its_sources) {
    const std::string command =
        "python3 '" + zb_test::source_path("tools/text/build_catalogue.py") + "' --check 2>/dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0) << "run tools/text/build_catalogue.py";
}

TEST(TextCatalogueData, the_shipped_catalogue_meets_the_registry) {
    TEXT_ENGINE engine;
    FOLDER folder;
    ASSERT_TRUE(folder.set("$APP") && folder.enter("text", false));
    ASSERT_TRUE(engine.load_file(folder, "english.xml"));
    const TEXT_CHECK_REPORT report = check_text_catalogue(engine);
    for (const TEXT_CHECK_FINDING& f : report.findings)
        ADD_FAILURE() << f.kind << " " << f.category_id << "-" << f.text_id << " " << f.detail;
    EXPECT_EQ(report.missing + report.below_minimum + report.bad_tokens + report.bad_conditions, 0);
    int32_t rows = 0;
    const TEXT_CATEGORY_ROW* registry = text_category_rows(rows);
    for (int32_t i = 0; i < rows; ++i) {
        EXPECT_EQ(registry[i].indexed, is_indexed_category(registry[i].id)) << registry[i].id;
        for (int32_t j = i + 1; j < rows; ++j)
            EXPECT_NE(registry[i].id, registry[j].id);
    }
}

TEST(TextCatalogueCheck, names_every_damage) {
    const std::string text =
        "<TEXT_FILE>\n"
        "<CAT id=\"92\"><OBJ id=\"1\" text=\"[%playerpostion] [%batting avg]\"/>"
        "<OBJ id=\"2\" text=\"[%game score]\"/><OBJ id=\"3\" text=\"x\" colour=\"red\"/>"
        "<OBJ id=\"4\" text=\"y\"><COND id=\"19\" value=\"1\"/><MUTEX1 dont_use_id=\"5\"/></OBJ>"
        "<OBJ id=\"5\" text=\"[%help=a=b] [%leaguename] [%subleagueabbr] [%personname#2]\"/></CAT>\n"
        "<CAT id=\"8000\"><OBJ id=\"9\" text=\"[%string]\"/></CAT>\n"
        "</TEXT_FILE>\n";
    TEXT_ENGINE engine;
    ASSERT_TRUE(engine.load_text(text.c_str(), int32_t(text.size())));
    const TEXT_CHECK_REPORT report = check_text_catalogue(engine);
    EXPECT_EQ(report.bad_tokens, 2) << "the misspelt field and the game without a game subject";
    EXPECT_EQ(report.bad_conditions, 1);
    EXPECT_EQ(report.load_problems, 2) << "the unknown attribute and the later dont_use_id";
    EXPECT_EQ(report.below_minimum, 1);
    int32_t rows = 0;
    text_category_rows(rows);
    EXPECT_EQ(report.missing, rows - 1);
    EXPECT_TRUE(report.has_faults());
    bool named_misspelling = false, named_unregistered = false;
    for (const TEXT_CHECK_FINDING& f : report.findings) {
        if (f.kind == "bad-token" && f.category_id == 92 && f.text_id == 1 &&
            f.detail.find("[%playerpostion]") != std::string::npos)
            named_misspelling = true;
        if (f.kind == "unregistered" && f.category_id == 8000) named_unregistered = true;
    }
    EXPECT_TRUE(named_misspelling);
    EXPECT_TRUE(named_unregistered);
}

TEST(TextCatalogueCheck, token_checks_follow_the_subject_fallbacks) {
    const int32_t team_only[] = {SUBJECT_TEAM, 0, 0, 0, 0, 0};
    const int32_t player_only[] = {SUBJECT_PLAYER, 0, 0, 0, 0, 0};
    EXPECT_EQ(check_text_token("leaguename", team_only), "");
    EXPECT_EQ(check_text_token("subleaguename", team_only), "");
    EXPECT_NE(check_text_token("personname", team_only), "");
    EXPECT_EQ(check_text_token("personname", player_only), "");
    EXPECT_EQ(check_text_token("human role", player_only), "");
    EXPECT_NE(check_text_token("string#2", player_only), "");
    EXPECT_EQ(check_text_token("month", player_only), "");
    EXPECT_EQ(check_text_token("PersonName l#3", player_only), "");
    EXPECT_EQ(check_text_token("help=a", player_only), "a help link needs a topic and a label");
}

} // namespace
