// Scripted runs of a panel frame with tabs, sub tabs and action items, holding a date selector
// and a page selector, with the screen written as PNG after each stage (ZB_COMPOSITE_SNAPS
// names a folder to keep them).
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "composite_fixture.h"
#include "date_selector.h"
#include "hyper_text_base.h"
#include "page_selector.h"
#include "panel_frame.h"
#include "skin_records.h"
#include "wm_list_box.h"
#include "wm_menu.h"
#include "wm_skin_look.h"

namespace {

// A hypertext panel whose links note the tag value they were clicked with.
class NEWS_LINE : public HYPER_TEXT_BASE {
public:
    using HYPER_TEXT_BASE::HYPER_TEXT_BASE;
    void set_button_callback_info(WM_BUTTON* button, const TAGGED_TEXT_TAG* tag) override {
        button->set_callback(on_link, std::atoi(tag->value), &clicked);
    }
    static int32_t on_link(WM_SCREEN_OBJECT*, int32_t value, void* data) {
        *static_cast<int32_t*>(data) = value;
        return 0;
    }
    int32_t clicked = 0;
};

class PanelFrameScript : public CompositeTest {
protected:
    void SetUp() override {
        screen_width = 800;
        screen_height = 500;
        CompositeTest::SetUp();
        ASSERT_TRUE(load_default_skin());
        IMAGE& back = page_tool_manager().get_image("BACKGROUND_IMAGE", nullptr);
        manager->set_background_image(back, 0, 0);
        tabs.resize(8);
        tabs[0].init("Roster", 0, 1);
        tabs[1].init("Lineups", 0, 2);
        tabs[2].init("Stats", 0, 30);
        tabs[3].init("Batting", 1, 30);
        tabs[4].init("Pitching", 1, 31);
        tabs[5].init("Fielding", 1, 32);
        tabs[6].init("Finances", 0, 4);
        tabs[7].init("Transactions", 0, -7);
    }
    static int32_t on_tab(WM_SCREEN_OBJECT*, int32_t, void* data) {
        static_cast<PanelFrameScript*>(data)->rebuild_wanted = true;
        return 0;
    }
    // What a page does: builds its frame for the selection and fills the client area.
    void build(int32_t selected) {
        if (panel) delete panel;
        panel = new PANEL_FRAME(nullptr, 20, 16, 779, 483, nullptr, tabs.data(), int32_t(tabs.size()),
                                selected, 0, PANEL_FRAME_REMEMBER_SUB_TAB, nullptr, on_tab, 0, this);
        content().add_object(panel, false);
        WM_STYLE_SET* action = &page_tool_manager().get_style_set("PANEL_ACTION_BUTTON", nullptr, nullptr);
        panel->add_action_item(new_styled_button(0, 0, -1, 25, action, "Export", nullptr, 0, nullptr));
        panel->add_action_item(new_styled_button(0, 0, -1, 25, action, "Sort", nullptr, 0, nullptr));
        WM_STYLE_SET* note = &page_tool_manager().get_style_set("DIALOG_LABEL", nullptr, nullptr);
        panel->add_secondary_action_item(new_styled_label(0, 0, -1, -1, note, "Season 2031"));

        WM_STYLE_SET* label_style = &page_tool_manager().get_style_set("DIALOG_LABEL", nullptr, nullptr);
        int32_t cx = panel->client_area->x;
        int32_t cy = panel->client_area->y;
        panel->add_object(new_styled_label(cx + 12, cy + 12, -1, cy + 39, label_style, "Date of birth"),
                          false);
        date = new DATE_SELECTOR(nullptr, cx + 130, cy + 12, cx + 429, cy + 39, 0, CALENDAR_DATE(14, 3, 1998),
                                 1970, 2012, 0, nullptr, 0, nullptr);
        panel->add_object(date, false);
        panel->add_object(new_styled_label(cx + 12, cy + 56, -1, cy + 83, label_style, "Contract start"),
                          false);
        panel->add_object(new DATE_SELECTOR(nullptr, cx + 130, cy + 56, cx + 429, cy + 83, 0, CALENDAR_DATE(),
                                            2031, 2035, 0, nullptr, 0, nullptr),
                          false);
        news = new NEWS_LINE(nullptr, cx + 12, cy + 110, cx + 480, cy + 189, nullptr);
        panel->add_object(news, false);
        news->set_text(
            "<Joe Smith:player#12> signed a three-year deal with the <Capitals:team#4>. He hit "
            "<.312:value_high#0> with <31:value_very_high#0> home runs last season, but his defence "
            "graded <poor:value_low#0>.\n<Scouting report:page#77>");
        auto* pages =
            new PAGE_SELECTOR(nullptr, 0, 0, panel->get_content_width() - 12, 0, 3, 12, 0, 0, nullptr, 0);
        pages->move_to(pages->x + cx, cy + panel->get_content_height() - pages->height - 10);
        panel->add_object(pages, false);
        panel->show(true);
        rebuild_wanted = false;
    }
    std::vector<PANEL_FRAME_TAB> tabs;
    PANEL_FRAME* panel = nullptr;
    DATE_SELECTOR* date = nullptr;
    NEWS_LINE* news = nullptr;
    bool rebuild_wanted = false;
};

} // namespace

TEST_F(PanelFrameScript, tabs_sub_tabs_and_a_date_are_chosen) {
    build(31);
    panel->set_title_colours(0xFF8A1538, 0xFFFFFFFF, false); // a club's colours
    run({"wait 2", "snap panel_frame_1_club_colours.png"});
    build(31);
    run({"wait 2", "snap panel_frame_2_shown.png"});

    // A sub tab: the owner hears of it and builds the frame again.
    WM_BUTTON* fielding = panel->sub_tabs.back();
    ASSERT_EQ(fielding->caption, "Fielding");
    click(fielding->x + 5, fielding->y + 5);
    ASSERT_TRUE(rebuild_wanted);
    EXPECT_EQ(panel->selected_id, 32);
    build(panel->selected_id);
    ASSERT_NE(panel->selected_sub_tab, nullptr);
    EXPECT_EQ(panel->selected_sub_tab->caption, "Fielding");

    // The month list opens and a month is chosen; the date follows.
    WM_LIST_BOX* months = date->month_list;
    click(months->x + 10, months->y + 8);
    ASSERT_TRUE(months->popup->visible);
    snap("panel_frame_3_month_list.png");
    WM_BUTTON* june = months->popup->get_item(5);
    ASSERT_NE(june, nullptr);
    click(june->x + 10, june->y + 4);
    frame(2);
    EXPECT_EQ(date->date.month, 6);
    EXPECT_EQ(date->date.day, 14);
    snap("panel_frame_4_june.png");

    // A link in the hypertext reports its tag's value.
    WM_SCREEN_OBJECT* link = news->background->children.front();
    ASSERT_TRUE(link->flags & WM_KIND_BUTTON);
    click(link->x + 4, link->y + 3);
    EXPECT_EQ(news->clicked, 12);

    // Right-clicking a tab opens the menu of every tab.
    WM_BUTTON* roster = panel->main_tabs[0];
    click(roster->x + 8, roster->y + 8, true);
    ASSERT_TRUE(panel->tab_menu->visible);
    snap("panel_frame_5_tab_menu.png");
    delete panel;
    panel = nullptr;
}
