#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "composite_fixture.h"
#include "hyper_text_base.h"
#include "skin_records.h"

namespace {

// A hypertext panel that records which tagged words became links.
class LINK_PANEL : public HYPER_TEXT_BASE {
public:
    using HYPER_TEXT_BASE::HYPER_TEXT_BASE;
    void set_button_callback_info(WM_BUTTON* button, const TAGGED_TEXT_TAG* tag) override {
        links.push_back(std::string(tag->kind) + ":" + button->caption);
    }
    std::vector<std::string> links;
};

class HyperText : public CompositeTest {
protected:
    void SetUp() override {
        CompositeTest::SetUp();
        ASSERT_TRUE(load_composite_skin());
    }
    // The shown words in order: text, and whether it is a button.
    static std::vector<std::string> shown(const LINK_PANEL& panel) {
        std::vector<std::string> out;
        for (WM_SCREEN_OBJECT* child : panel.background->children) {
            if (child->flags & WM_KIND_BUTTON)
                out.push_back("[" + static_cast<WM_BUTTON*>(child)->caption + "]");
            else
                out.push_back(static_cast<WM_SCRIPT*>(child)->text);
        }
        return out;
    }
};

} // namespace

TEST_F(HyperText, tagged_words_become_links_or_value_labels) {
    auto* panel = new LINK_PANEL(nullptr, 10, 10, 409, 109, nullptr);
    content().add_object(panel, false);
    panel->set_text(
        "<Joe Smith:player#12> hit <.312:value_high#0> for the <Reds:team#4> in a <big:value_bold#0> way");
    EXPECT_EQ(panel->links, (std::vector<std::string>{"player:Joe Smith", "team:Reds"}));
    std::vector<std::string> words = shown(*panel);
    ASSERT_FALSE(words.empty());
    EXPECT_EQ(words.front(), "[Joe Smith]");
    bool bold_label = false;
    for (WM_SCREEN_OBJECT* child : panel->background->children) {
        if (!(child->flags & WM_KIND_LABEL)) continue;
        {
            auto* label = static_cast<WM_SCRIPT*>(child);
            if (label->text == "big") {
                bold_label = true;
                EXPECT_STREQ(label->style->get_name(), "HYPER_TEXT_SCRIPT_BOLD");
            }
            if (label->text == ".312") {
                EXPECT_STREQ(label->style->get_name(), "HYPER_TEXT_SCRIPT_HIGH_VALUE");
            }
        }
    }
    EXPECT_TRUE(bold_label);
    EXPECT_TRUE(panel->flags & WM_KIND_COMPOSITE);
    frame();

    // A new text replaces every word of the old one.
    panel->links.clear();
    panel->set_text("Plain words only");
    EXPECT_TRUE(panel->links.empty());
    for (WM_SCREEN_OBJECT* child : panel->background->children)
        EXPECT_FALSE(child->flags & WM_KIND_BUTTON);
}

TEST_F(HyperText, wrapping_breaks_lines_and_drops_leading_blanks) {
    ASSERT_TRUE(page_tool_manager().get_style_set("HYPER_TEXT_BACKGROUND", nullptr, nullptr).flags &
                SSF_WRAP_TEXT);
    auto* panel = new LINK_PANEL(nullptr, 0, 0, 119, 199, nullptr);
    content().add_object(panel, false);
    panel->set_text("one two three four five six seven eight nine ten\nlast");
    int32_t left = panel->background->x + panel->background->style->border_left_gap;
    int32_t lines = 0;
    int32_t last_y = -1;
    for (WM_SCREEN_OBJECT* child : panel->background->children) {
        if (child->y != last_y) {
            ++lines;
            last_y = child->y;
            EXPECT_EQ(child->x, left);
            EXPECT_NE(static_cast<WM_SCRIPT*>(child)->text, " ") << "a line starts with a blank";
        }
        EXPECT_LE(child->x + child->width, panel->x + panel->width);
    }
    EXPECT_GE(lines, 3);
    EXPECT_EQ(static_cast<WM_SCRIPT*>(panel->background->children.back())->text, "last");
    EXPECT_EQ(panel->background->children.back()->x, left); // "\n" started a line
    EXPECT_GT(panel->get_content_height(), (lines - 1) * panel->background->children.back()->height);
}

TEST_F(HyperText, without_wrapping_the_text_is_one_centred_line) {
    auto* panel = new LINK_PANEL(nullptr, 0, 0, 599, 59, "NOWRAP"); // no such styles: the plain defaults
    content().add_object(panel, false);
    panel->set_text("first\nsecond <x:team#1>");
    int32_t y = panel->background->children.front()->y;
    for (WM_SCREEN_OBJECT* child : panel->background->children) {
        EXPECT_EQ(child->y, y);
        if (child->flags & WM_KIND_LABEL) {
            EXPECT_NE(static_cast<WM_SCRIPT*>(child)->text, "\n");
        }
    }
    int32_t h = panel->background->children.front()->height;
    EXPECT_NEAR(y - panel->y, (60 - h) / 2, 1);
    // Resizing lays the text out again.
    panel->resize(600, 100);
    EXPECT_NEAR(panel->background->children.front()->y - panel->y, (100 - h) / 2, 1);
}
