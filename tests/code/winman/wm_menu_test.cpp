#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "input_state.h"
#include "key_codes.h"
#include "platform_window.h"
#include "scripted_screen.h"
#include "skin_records.h"
#include "style_catalogue.h"
#include "wm_list_box.h"
#include "wm_page_manager.h"

namespace {

class Menus : public ::testing::Test {
protected:
    void SetUp() override {
        reset_input_state();
        gs_window_has_focus = true;
        use_virtual_clock(1000);
        screen_image.setup(480, 320);
        screen_image.clear(0xFF000000, true);
        manager = std::make_unique<WM_PAGE_MANAGER>();
        wm_clear_dirty_rects();
    }
    void TearDown() override {
        manager.reset();
        screen_image.setup(0, 0);
        use_real_clock();
    }
    WM_MANAGER& content() { return manager->area(AREA_CONTENT).manager; }
    void frame(int32_t count = 1) {
        for (int32_t i = 0; i < count; ++i) {
            update_frame_tick();
            manager->monitor();
            advance_virtual_clock(20);
        }
    }
    void press(int32_t key) {
        input_key(key, true);
        frame();
        input_key(key, false);
        frame();
    }
    void type(const char* text) {
        for (const char* c = text; *c; ++c) {
            char one[2] = {*c, 0};
            input_text_utf8(one);
            frame();
        }
    }
    void click(int32_t px, int32_t py) {
        input_mouse_move(px, py);
        frame();
        input_mouse_button(MOUSE_LEFT, true);
        frame();
        input_mouse_button(MOUSE_LEFT, false);
        frame();
    }
    std::unique_ptr<WM_PAGE_MANAGER> manager;
};

int32_t record_choice(WM_SCREEN_OBJECT*, int32_t value, void* data) {
    *static_cast<int32_t*>(data) = value;
    return 0;
}

} // namespace

TEST_F(Menus, a_popup_that_does_not_fit_below_opens_above_and_the_reverse) {
    struct CASE {
        int32_t button_y;
        int32_t placement;
        int32_t expected;
    };
    const CASE cases[] = {{290, 0, 1}, {10, 1, 0}, {10, 0, 0}, {290, 1, 1}};
    for (const CASE& c : cases) {
        auto* menu = new WM_MENU(20, c.button_y, 80, 20, nullptr, "File", c.placement, nullptr);
        for (const char* text : {"New", "Open", "Save", "Close"})
            menu->add_item(text, nullptr, 0, nullptr);
        content().add_object(menu, false);
        EXPECT_EQ(menu->placement, c.expected) << c.button_y << " " << c.placement;
        if (c.expected == 1)
            EXPECT_LE(menu->popup->y + menu->popup->height, menu->y);
        else
            EXPECT_GE(menu->popup->y, menu->y + menu->height);
        delete menu;
    }
}

TEST_F(Menus, rows_alternate_styles_by_items_added_and_separators_do_not_count) {
    WM_STYLE_SET item;
    WM_STYLE_SET alternate;
    item.fg_colour = 0xFF111111;
    alternate.fg_colour = 0xFF222222;
    WM_MENU menu(10, 10, 60, 20, nullptr, "Go", 0, &item, nullptr, &alternate);
    menu.add_item("a", nullptr, 0, nullptr);
    menu.add_item("b", nullptr, 0, nullptr, true);
    menu.popup->add_submenu("c", false, 0, nullptr);
    menu.add_item("d", nullptr, 0, nullptr);
    WM_FLOATING_MENU& popup = *menu.popup;
    ASSERT_EQ(popup.item_count, 5);
    EXPECT_EQ(popup.button_rows, 4);
    EXPECT_EQ(popup.get_item(1), nullptr); // the separator
    EXPECT_EQ(popup.get_item(0)->style, &popup.item_style);
    EXPECT_EQ(popup.get_item(2)->style, &alternate);
    EXPECT_EQ(popup.get_item(3)->style, &popup.item_style);
    EXPECT_EQ(popup.get_item(4)->style, &alternate);
    EXPECT_EQ(popup.get_item(-1), nullptr);
    EXPECT_EQ(popup.get_item(5), nullptr);
    EXPECT_EQ(popup.add_item(nullptr, nullptr, 0, nullptr), nullptr);
}

TEST_F(Menus, a_menu_taller_than_the_screen_shows_scroll_arrows_and_never_ends_on_a_separator) {
    auto* menu = new WM_MENU(10, 10, 60, 20, nullptr, "Long", 0, nullptr);
    for (int32_t i = 0; i < 40; ++i) {
        std::string text = "Row " + std::to_string(i);
        menu->add_item(text.c_str(), nullptr, 0, nullptr, i % 3 == 0 && i > 0);
    }
    content().add_object(menu, false);
    click(20, 15);
    WM_FLOATING_MENU& popup = *menu->popup;
    ASSERT_TRUE(popup.visible);
    EXPECT_LE(popup.y + popup.height, screen_image.height);
    ASSERT_NE(popup.down_arrow, nullptr);
    EXPECT_EQ(popup.down_arrow->caption, "v");
    EXPECT_TRUE(popup.down_arrow->visible);
    EXPECT_EQ(popup.up_arrow_row, -1);
    EXPECT_NE(popup.separator_rows[size_t(popup.last_visible_row)], 1);
    popup.scroll_one_row(1);
    popup.scroll_one_row(1);
    ASSERT_NE(popup.up_arrow, nullptr);
    EXPECT_EQ(popup.up_arrow->caption, "^");
    EXPECT_EQ(popup.up_arrow_row, popup.hidden_rows);
    EXPECT_EQ(popup.hidden_rows, 2);
    // The row under an arrow still answers for its item.
    EXPECT_NE(popup.get_item(popup.down_arrow_row), nullptr);
    // Keyboard to the end: the last row comes into view and the down arrow goes. (The mouse
    // moves away first: resting on an arrow scrolls.)
    input_mouse_move(470, 310);
    frame();
    press(VK_END);
    EXPECT_EQ(popup.selected_row, popup.item_count - 1);
    EXPECT_EQ(popup.last_visible_row, popup.item_count - 1);
    EXPECT_EQ(popup.down_arrow_row, -1);
}

TEST_F(Menus, typing_selects_by_first_letters_and_a_pause_starts_a_new_search) {
    auto* menu = new WM_MENU(10, 10, 60, 20, nullptr, "Pick", 0, nullptr);
    for (const char* text : {"Lions", "Leaders", "League", "Bears", "leap"})
        menu->add_item(text, nullptr, 0, nullptr);
    content().add_object(menu, false);
    click(20, 15);
    WM_FLOATING_MENU& popup = *menu->popup;
    ASSERT_TRUE(popup.visible);
    type("lea");
    EXPECT_EQ(popup.selected_row, 1); // "Leaders": first "lea" after the selected row
    type("g");
    EXPECT_EQ(popup.selected_row, 2); // "leag"
    frame(25);                        // more than 400 ms
    type("b");
    EXPECT_EQ(popup.selected_row, 3);
    frame(25);
    type("l");
    EXPECT_EQ(popup.selected_row, 4); // wraps on from the selection: "leap"
    type("i");
    EXPECT_EQ(popup.selected_row, 0); // "li" searches on from the selection and wraps
}

TEST_F(Menus, escape_closes_only_on_release_and_the_opening_click_chooses_nothing) {
    int32_t chosen = -1;
    auto* menu = new WM_MENU(10, 10, 60, 20, nullptr, "Pick", 0, nullptr);
    menu->add_item("One", record_choice, 1, &chosen);
    content().add_object(menu, false);
    click(20, 15);
    WM_FLOATING_MENU& popup = *menu->popup;
    ASSERT_TRUE(popup.visible);
    EXPECT_TRUE(menu->open);
    EXPECT_EQ(chosen, -1);
    input_key(VK_ESCAPE, true);
    frame(3);
    EXPECT_TRUE(popup.visible);
    EXPECT_FALSE(popup.is_closing());
    input_key(VK_ESCAPE, false);
    frame();
    EXPECT_TRUE(popup.is_closing());
    frame(15); // the slide out
    EXPECT_FALSE(popup.visible);
    EXPECT_FALSE(menu->open);
    EXPECT_FALSE(WM_SCREEN_OBJECT::is_global_object(&popup));
    EXPECT_EQ(chosen, -1);
    // Open again and click the item.
    click(20, 15);
    ASSERT_TRUE(popup.visible);
    WM_BUTTON* one = popup.get_item(0);
    click(one->x + 5, one->y + 3);
    EXPECT_EQ(chosen, 1);
    frame(2);
    EXPECT_FALSE(popup.visible);
}

TEST_F(Menus, grouped_buttons_switch_popups_when_the_mouse_moves_over_another) {
    auto* file = new WM_MENU(10, 10, 60, 20, nullptr, "File", 0, nullptr);
    auto* edit = new WM_MENU(80, 10, 60, 20, nullptr, "Edit", 0, nullptr);
    auto* help = new WM_MENU(150, 10, 60, 20, nullptr, "Help", 0, nullptr);
    file->add_item("Quit", nullptr, 0, nullptr);
    edit->add_item("Copy", nullptr, 0, nullptr);
    help->add_item("About", nullptr, 0, nullptr);
    edit->join_group(file);
    help->join_group(file);
    for (WM_MENU* m : {file, edit, help})
        content().add_object(m, false);
    EXPECT_EQ(file->group_member_at(90, 15), edit);
    click(20, 15);
    ASSERT_TRUE(file->popup->visible);
    input_mouse_move(90, 15);
    frame(15);
    EXPECT_TRUE(edit->open);
    EXPECT_TRUE(edit->popup->visible);
    EXPECT_FALSE(file->popup->visible);
    // Leaving the group: a group of two becomes two single menus.
    help->unlink_from_group();
    edit->unlink_from_group();
    EXPECT_EQ(file->next_in_group, nullptr);
    EXPECT_EQ(file->group_member_at(90, 15), nullptr);
}

// The scripted check: a nested pop-up menu opened and chosen from by typing first letters.
// With ZB_MENU_SNAPS set to a folder, each stage is written there as PNG to be looked at.
TEST_F(Menus, a_nested_menu_is_chosen_by_typing_first_letters) {
    bool skinned = use_default_skin();
    using namespace zant_style;
    WM_STYLE_SET* button = skinned ? &DIALOG_MENU_BUTTON : nullptr;
    WM_STYLE_SET* item = skinned ? &DIALOG_MENU_ITEM : nullptr;
    WM_STYLE_SET* alternate = skinned ? &DIALOG_MENU_ITEM_ALTERNATE : nullptr;
    WM_STYLE_SET* frame_style = skinned ? &DIALOG_MENU_POPUP : nullptr;
    WM_STYLE_SET* separator = skinned ? &DIALOG_MENU_SEPARATOR : nullptr;
    int32_t chosen = 0;
    auto* menu = new WM_MENU(20, 20, 110, 24, button, "Game", 0, item, frame_style, alternate, separator);
    menu->add_item("Save", record_choice, 1, &chosen);
    menu->add_item("Load", record_choice, 2, &chosen);
    WM_MENU* league = menu->popup->add_submenu("League", true, 0, nullptr);
    league->add_item("Schedule", record_choice, 10, &chosen);
    league->add_item("Standings", record_choice, 11, &chosen);
    league->add_item("Stats", record_choice, 12, &chosen);
    menu->add_item("Quit", record_choice, 3, &chosen, true);
    // A page background, so that what a closed menu covered is drawn again.
    auto* background = new WM_IMAGE(0, 0, screen_image.width, screen_image.height);
    background->image.clear(0xFF202830, true);
    content().add_object(background, false);
    content().add_object(menu, false);
    auto snap = [](const char* name) {
        const char* folder = std::getenv("ZB_MENU_SNAPS");
        if (!folder) return;
        MEMORY_DEVICE device;
        ASSERT_TRUE(screen_image.write_png(device));
        std::string path = std::string(folder) + "/" + name;
        FILE* out = std::fopen(path.c_str(), "wb");
        ASSERT_NE(out, nullptr);
        std::fwrite(device.data(), 1, size_t(device.get_size()), out);
        std::fclose(out);
    };
    screen_image.clear(0xFF202830, true);
    wm_invalidate_screen();
    click(30, 30);
    ASSERT_TRUE(menu->popup->visible);
    frame(2);
    snap("menu_1_open.png");
    type("le");
    EXPECT_EQ(menu->popup->selected_row, 3);
    press(VK_RETURN);
    ASSERT_TRUE(league->popup->visible);
    EXPECT_GT(league->popup->x, menu->popup->x); // opens to the right
    type("st");
    EXPECT_EQ(league->popup->selected_row, 1);
    type("a");
    EXPECT_EQ(league->popup->selected_row, 1); // "sta": Standings stays
    frame(25);
    type("sta");
    EXPECT_EQ(league->popup->selected_row, 2); // a new search goes on from the selection
    frame(2);
    snap("menu_2_nested.png");
    press(VK_RETURN);
    EXPECT_EQ(chosen, 12);
    frame(15);
    EXPECT_FALSE(league->popup->visible);
    EXPECT_FALSE(menu->popup->visible);
    EXPECT_FALSE(menu->open);
    snap("menu_3_closed.png");
    skin_screen_image = nullptr;
}

// ---- List box ----

TEST_F(Menus, list_box_selection_clamps_and_reports_once_a_frame_later) {
    auto* list = new WM_LIST_BOX(10, 10, 120, 22, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0);
    list->change_callback = [](WM_LIST_BOX* box, int32_t, int32_t) {
        ++box->callback_data_1;
        return 0;
    };
    list->select_index(3, false); // no items: nothing
    EXPECT_EQ(list->selected_index, -1);
    for (const char* text : {"Zero", "One", "Two", "Three", "Four"})
        list->add_item(text);
    content().add_object(list, false);
    struct CASE {
        int32_t index;
        int32_t expected;
    };
    for (CASE c : {CASE{99, 4}, CASE{-3, 0}, CASE{2, 2}}) {
        list->select_index(c.index, true);
        EXPECT_EQ(list->selected_index, c.expected) << c.index;
    }
    frame();
    EXPECT_EQ(list->callback_data_1, 0); // silent: no report
    EXPECT_EQ(list->caption, "Two");
    list->select_index(1, false);
    EXPECT_EQ(list->callback_data_1, 0); // the report comes with the next frame
    frame();
    EXPECT_EQ(list->callback_data_1, 1);
    EXPECT_EQ(list->selected_value, 1);
    frame();
    EXPECT_EQ(list->callback_data_1, 1); // once
    // Choosing from the pop-up reports as the user's choice.
    click(20, 20);
    ASSERT_TRUE(list->popup->visible);
    WM_BUTTON* four = list->popup->get_item(4);
    click(four->x + 4, four->y + 3);
    frame(12);
    EXPECT_EQ(list->selected_index, 4);
    EXPECT_EQ(list->caption, "Four");
    EXPECT_EQ(list->callback_data_1, 2);
}

TEST_F(Menus, list_box_values_skip_separators_and_find_items_by_value) {
    WM_LIST_BOX list(10, 10, 120, 22, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0);
    list.add_item("A");
    list.add_item("B", 0, false, true); // a separator first takes index 1
    list.add_item_with_value("C", 70);
    EXPECT_EQ(list.item_count, 4);
    EXPECT_EQ(list.popup->get_item(2)->callback_value, 2);
    EXPECT_EQ(list.popup->get_item(3)->callback_value, 70);
    list.select_item_by_value(70, true);
    EXPECT_EQ(list.selected_index, 3);
    list.select_item_by_value(5, true); // none: unchanged
    EXPECT_EQ(list.selected_index, 3);
    EXPECT_EQ(list.add_item(nullptr), nullptr);
    EXPECT_EQ(list.item_count, 4);
}

TEST_F(Menus, list_box_caption_is_cut_from_its_end_until_it_fits) {
    WM_LIST_BOX list(10, 10, 70, 22, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0);
    list.add_item("A rather long entry for a small field");
    list.select_index(0, true);
    int32_t room = list.width - list.look.pad_left - list.look.pad_right;
    EXPECT_FALSE(list.caption.empty());
    EXPECT_LT(list.caption.size(), std::string("A rather long entry for a small field").size());
    EXPECT_LE(screen_image.measure_text(list.look.font_id, 0, list.look.font_size, list.caption.c_str()),
              room);
    EXPECT_EQ(std::string("A rather long entry for a small field").rfind(list.caption, 0), 0u);
    list.resize(list.look.pad_left + list.look.pad_right + 1, 22);
    frame();
    list.refresh_caption();
    EXPECT_EQ(list.caption, "");
}

TEST_F(Menus, list_box_wheel_steps_only_count_while_the_mouse_is_over_it) {
    auto* list = new WM_LIST_BOX(10, 10, 120, 22, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0);
    for (const char* text : {"a", "b", "c", "d"})
        list->add_item(text);
    list->select_index(2, true);
    content().add_object(list, false);
    input_mouse_move(300, 200);
    frame();
    input_mouse_wheel(2); // gathered elsewhere
    input_mouse_move(20, 20);
    frame();
    EXPECT_EQ(list->selected_index, 2);
    input_mouse_wheel(1); // a step up selects the previous item
    frame();
    EXPECT_EQ(list->selected_index, 1);
    input_mouse_wheel(-5);
    frame();
    EXPECT_EQ(list->selected_index, 3);
}
