#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "composite_fixture.h"
#include "panel_frame.h"
#include "skin_records.h"
#include "wm_menu.h"

namespace {

struct TAB_ENTRY {
    const char* caption;
    uint8_t kind;
    int32_t id;
};

std::vector<PANEL_FRAME_TAB> make_tabs(std::initializer_list<TAB_ENTRY> entries) {
    std::vector<PANEL_FRAME_TAB> tabs;
    for (const TAB_ENTRY& entry : entries) {
        tabs.emplace_back();
        tabs.back().init(entry.caption, entry.kind, entry.id);
    }
    return tabs;
}

struct CALLS {
    int32_t count = 0;
    int32_t last_id = 0;
};

int32_t record_tab(WM_SCREEN_OBJECT* object, int32_t, void* data) {
    auto* frame = static_cast<PANEL_FRAME*>(object);
    auto* calls = static_cast<CALLS*>(data);
    ++calls->count;
    calls->last_id = frame->selected_id;
    return 0;
}

class PanelFrame : public CompositeTest {
protected:
    void SetUp() override {
        CompositeTest::SetUp();
        ASSERT_TRUE(load_composite_skin());
    }
    PANEL_FRAME* make(std::vector<PANEL_FRAME_TAB>* tabs, int32_t selected, uint8_t options = 0,
                      const char* title = nullptr, const char* prefix = nullptr) {
        auto* frame = new PANEL_FRAME(nullptr, 10, 10, 609, 369, title, tabs ? tabs->data() : nullptr,
                                      tabs ? int32_t(tabs->size()) : 0, selected, 0, options, prefix,
                                      record_tab, 0, &calls);
        content().add_object(frame, false);
        frame->show(true);
        this->frame();
        return frame;
    }
    static std::vector<std::string> captions(const std::vector<WM_BUTTON*>& buttons) {
        std::vector<std::string> out;
        for (WM_BUTTON* b : buttons)
            out.push_back(b->caption);
        return out;
    }
    CALLS calls;
};

} // namespace

TEST_F(PanelFrame, a_frame_without_tabs_has_a_plain_title_band_and_no_menu) {
    PANEL_FRAME* frame = make(nullptr, 0, 0, "Roster");
    EXPECT_EQ(latest_panel_frame, frame);
    EXPECT_TRUE(frame->flags & WM_KIND_COMPOSITE);
    ASSERT_EQ(frame->children.size(), 1u);
    EXPECT_EQ(frame->children[0], frame->background);
    EXPECT_TRUE(frame->main_tabs.empty());
    EXPECT_TRUE(frame->selected_main_tabs.empty());
    EXPECT_EQ(frame->tab_menu, nullptr);
    EXPECT_EQ(frame->secondary_action_bar, nullptr);
    EXPECT_STREQ(frame->top_left->style->get_name(), "PANEL_FRAME_TOP_NO_TABS_FIRST");
    EXPECT_STREQ(frame->title_label->style->get_name(), "PANEL_FRAME_TITLE_NO_TABS");
    EXPECT_EQ(frame->title_label->text, "ROSTER");
    ASSERT_EQ(frame->title_band.size(), 3u);
    EXPECT_STREQ(frame->title_band[2]->style->get_name(), "PANEL_FRAME_TOP_NO_TABS_MID");
    // The centre holder starts 6 pixels below the band; the client area covers the band until
    // an action item is added.
    const WM_STYLE_SET* back = frame->background->style;
    int32_t band_bottom = frame->y + back->border_top_gap + frame->top_left->height;
    EXPECT_EQ(frame->centre_holder->y, band_bottom + 6);
    EXPECT_EQ(frame->client_area->y, frame->y);

    // An action item goes right-aligned into the title band and pushes the client area down.
    auto* button = new WM_BUTTON(0, 0, 79, 23, nullptr, "Sort", nullptr, nullptr, 0, nullptr);
    frame->add_action_item(button);
    EXPECT_EQ(button->caption, "SORT");
    EXPECT_EQ(button->parent, frame->action_bar);
    EXPECT_EQ(button->x + button->width, frame->action_bar->x + frame->action_bar->width - 8);
    EXPECT_GE(frame->client_area->y, band_bottom);
    EXPECT_EQ(frame->get_content_width(), frame->client_area->width);

    // The owner's widgets go into the client area.
    auto* label = new WM_SCRIPT(5, 5, 50, 20, nullptr, "x");
    ASSERT_TRUE(frame->add_object(label, true));
    EXPECT_EQ(label->parent, frame->client_area);
    EXPECT_EQ(label->x, frame->client_area->x + 5);
    EXPECT_TRUE(frame->remove_object(label));
    delete label;

    // A page that builds its new frame before deleting the old one keeps the new one named.
    PANEL_FRAME* newer = make(nullptr, 0);
    delete frame;
    EXPECT_EQ(latest_panel_frame, newer);
    delete newer;
    EXPECT_EQ(latest_panel_frame, nullptr);
}

TEST_F(PanelFrame, a_single_tab_shows_its_caption_as_title_and_keeps_a_menu) {
    auto tabs = make_tabs({{"Depth Chart", 0, 3}});
    PANEL_FRAME* frame = make(&tabs, 3);
    EXPECT_TRUE(frame->main_tabs.empty());
    EXPECT_TRUE(frame->selected_main_tabs.empty());
    EXPECT_STREQ(frame->title_label->style->get_name(), "PANEL_FRAME_TITLE");
    EXPECT_EQ(frame->title_label->text, "Depth Chart");
    ASSERT_NE(frame->tab_menu, nullptr);
    EXPECT_EQ(frame->tab_menu->item_count, 1);
    EXPECT_STREQ(frame->top_left->style->get_name(), "PANEL_FRAME_TOP_FIRST");
    frame->set_title("new title");
    EXPECT_EQ(frame->title_label->text, "NEW TITLE");
    frame->set_title("Kept Case", true);
    EXPECT_EQ(frame->title_label->text, "Kept Case");
}

TEST_F(PanelFrame, main_tabs_sub_tabs_and_the_menu_follow_the_descriptors) {
    auto tabs = make_tabs({{"Roster", 0, 1},
                           {"Stats", 0, 2},
                           {"Batting", 1, 20},
                           {"Pitching", 1, 21},
                           {"Fielding", 1, 22},
                           {"Finances", 0, -5}});
    tabs[4].highlighted = 1;
    PANEL_FRAME* frame = make(&tabs, 21);
    // "Stats" matched none of its sub tabs, so it now stands for the first.
    EXPECT_EQ(tabs[1].id, 20);
    EXPECT_EQ(captions(frame->main_tabs), (std::vector<std::string>{"ROSTER", "FINANCES"}));
    EXPECT_EQ(captions(frame->selected_main_tabs), (std::vector<std::string>{"STATS"}));
    EXPECT_STREQ(frame->selected_main_tabs[0]->style->get_name(), "PANEL_FRAME_TAB_MID_SELECTED");
    EXPECT_STREQ(frame->main_tabs[0]->style->get_name(), "PANEL_FRAME_TAB_FIRST");
    EXPECT_STREQ(frame->main_tabs[1]->style->get_name(), "PANEL_FRAME_TAB_LAST");
    EXPECT_FALSE(frame->main_tabs[1]->enabled); // a negative id
    // The selected main tab's sub tabs fill the title band; their captions keep their case.
    ASSERT_NE(frame->selected_sub_tab, nullptr);
    EXPECT_EQ(frame->selected_sub_tab->caption, "Pitching");
    EXPECT_STREQ(frame->selected_sub_tab->style->get_name(), "PANEL_FRAME_SUB_MID_SELECTED");
    EXPECT_EQ(captions(frame->sub_tabs), (std::vector<std::string>{"Batting", "Fielding"}));
    EXPECT_TRUE(frame->sub_tabs[1]->highlighted);
    EXPECT_STREQ(frame->title_label->style->get_name(), "BLANK");
    // Tabs touch the frame's top; the title band lies under them; the sub tabs are inside it.
    int32_t band_top = frame->title_label->y;
    EXPECT_EQ(band_top, frame->y + frame->background->style->border_top_gap + frame->main_tab_height);
    EXPECT_GE(frame->selected_sub_tab->y, band_top);
    EXPECT_LE(frame->selected_sub_tab->y + frame->selected_sub_tab->height,
              band_top + frame->title_label->height);
    EXPECT_LT(frame->main_tabs[0]->x, frame->selected_main_tabs[0]->x);
    EXPECT_LT(frame->selected_main_tabs[0]->x, frame->main_tabs[1]->x);
    ASSERT_NE(frame->secondary_action_bar, nullptr);
    EXPECT_EQ(frame->secondary_action_bar->height, frame->main_tab_height);

    // The menu lists each main tab, or its sub tabs as "MAIN - sub", in groups.
    WM_FLOATING_MENU* menu = frame->tab_menu;
    ASSERT_NE(menu, nullptr);
    std::vector<std::string> items;
    for (int32_t row = 0; row < menu->item_count; ++row)
        items.push_back(menu->get_item(row) ? menu->get_item(row)->caption : std::string("-"));
    EXPECT_EQ(items, (std::vector<std::string>{"ROSTER", "-", "STATS - Batting", "STATS - Pitching",
                                               "STATS - Fielding", "-", "FINANCES"}));
    EXPECT_FALSE(menu->get_item(6)->enabled);
    EXPECT_TRUE(menu->persistent);
}

TEST_F(PanelFrame, clicks_choose_tabs_and_tell_the_owner_once) {
    auto tabs = make_tabs({{"Home", 0, 1}, {"Away", 0, 2}});
    PANEL_FRAME* frame = make(&tabs, 1);
    WM_BUTTON* selected = frame->selected_main_tabs[0];
    click(selected->x + 4, selected->y + 4);
    EXPECT_EQ(calls.count, 0); // the selected tab again
    WM_BUTTON* other = frame->main_tabs[0];
    click(other->x + 4, other->y + 4);
    EXPECT_EQ(calls.count, 1);
    EXPECT_EQ(calls.last_id, 2);
    EXPECT_EQ(frame->selected_id, 2);
    // The frame keeps its rows: the owner rebuilds it from the new selection.
    EXPECT_EQ(frame->selected_main_tabs[0], selected);
}

TEST_F(PanelFrame, remembering_returns_a_main_tab_to_its_last_sub_tab) {
    auto tabs = make_tabs({{"Players", 0, 1}, {"Stats", 0, 10}, {"Batting", 1, 10}, {"Pitching", 1, 11}});
    for (uint8_t options : {uint8_t(PANEL_FRAME_REMEMBER_SUB_TAB), uint8_t(0)}) {
        tabs[1].id = 10;
        PANEL_FRAME* frame = make(&tabs, 10, options);
        ASSERT_EQ(frame->sub_tabs.size(), 1u);
        WM_BUTTON* pitching = frame->sub_tabs[0];
        click(pitching->x + 3, pitching->y + 3);
        EXPECT_EQ(frame->selected_id, 11);
        EXPECT_EQ(tabs[1].id, options ? 11 : 10) << int(options);
        delete frame;
    }
}

TEST_F(PanelFrame, a_right_click_opens_the_tab_menu_which_goes_with_the_frame) {
    auto tabs = make_tabs({{"One", 0, 1}, {"Two", 0, 2}, {"Three", 0, 3}});
    PANEL_FRAME* frame = make(&tabs, 1);
    WM_BUTTON* tab = frame->main_tabs[0];
    click(tab->x + 5, tab->y + 5, true);
    ASSERT_TRUE(WM_SCREEN_OBJECT::is_global_object(frame->tab_menu));
    EXPECT_TRUE(frame->tab_menu->visible);
    EXPECT_EQ(frame->tab_menu->x, tab->x + 5);
    EXPECT_EQ(calls.count, 0);
    // Choosing in the menu is choosing the tab.
    WM_BUTTON* third = frame->tab_menu->get_item(4);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->caption, "THREE");
    third->activate();
    EXPECT_EQ(calls.count, 1);
    EXPECT_EQ(frame->selected_id, 3);
    // Opening it again does not list it twice; deleting the frame takes it off the screen.
    click(tab->x + 5, tab->y + 5, true);
    click(tab->x + 6, tab->y + 6, true);
    EXPECT_EQ(std::count(floating_objects.begin(), floating_objects.end(), frame->tab_menu), 1);
    delete frame;
    EXPECT_TRUE(floating_objects.empty());
    this->frame(2);
}

TEST_F(PanelFrame, a_prefix_selects_other_styles_and_keeps_skin_colours) {
    auto tabs = make_tabs({{"General", 0, 1}, {"Display", 0, 2}});
    PANEL_FRAME* frame = make(&tabs, 2, PANEL_FRAME_SMALL_BORDER, "Preferences", "DIALOG");
    EXPECT_STREQ(frame->background->style->get_name(), "DIALOG_PANEL_FRAME_BACKGROUND");
    EXPECT_STREQ(frame->selected_main_tabs[0]->style->get_name(), "DIALOG_PANEL_FRAME_TAB_LAST_SELECTED");
    EXPECT_STREQ(frame->centre_holder->style->get_name(), "DIALOG_PANEL_FRAME_CENTRE_HOLDER_SMALL_BORDER");
    uint32_t before = frame->title_band[0]->look.background;
    frame->set_title_colours(0xFFC60C30, 0xFFFFFFFF, false);
    EXPECT_EQ(frame->title_band[0]->look.background, before);

    PANEL_FRAME* plain = make(&tabs, 2);
    plain->set_title_colours(0xFFC60C30, 0xFFFFFFFF, false);
    for (WM_SCRIPT* piece : plain->title_band)
        EXPECT_EQ(piece->look.background, 0xFFC60C30);
    WM_BUTTON* selected = plain->selected_main_tabs[0];
    EXPECT_EQ(selected->look.background, 0xFFC60C30);
    for (uint32_t colour : selected->caption_colours)
        EXPECT_EQ(colour, 0xFFFFFFFF);
    // Unselected tabs keep readable ink for the skin's title colour and take the club's for the
    // other states.
    WM_BUTTON* other = plain->main_tabs[0];
    EXPECT_EQ(other->caption_colours[1], 0xFFFFFFFF);
    EXPECT_EQ(other->look.pressed_colour, 0xFFC60C30);
}

TEST_F(PanelFrame, luminance_picks_the_ink) {
    const struct {
        uint32_t colour;
        double want;
    } cases[] = {{0xFF000000, 0.0}, {0xFFFFFFFF, 1.0}, {0xFFFF0000, 0.299}, {0xFF00FF00, 0.587}};
    for (const auto& c : cases)
        EXPECT_NEAR(colour_luminance(c.colour), c.want, 1e-9);
}
