#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "blocking_msg_box.h"
#include "bookmarks_dialog.h"
#include "date_selector.h"
#include "enter_multi_text_dialog.h"
#include "hyper_text_base.h"
#include "input_state.h"
#include "key_codes.h"
#include "message_box.h"
#include "page_selector.h"
#include "panel_frame.h"
#include "platform_window.h"
#include "rich_text_box.h"
#include "select_colour.h"
#include "wm_animation.h"
#include "wm_check_box.h"
#include "wm_dialog.h"
#include "wm_enter_text_dialog.h"
#include "wm_grid.h"
#include "wm_keyboard.h"
#include "wm_list_box.h"
#include "wm_menu.h"
#include "wm_page_manager.h"
#include "wm_progress_bar.h"
#include "wm_progress_bar_dialog.h"
#include "wm_scroll_bar.h"
#include "wm_text_edit.h"
#include "zant_progress_dialog.h"

namespace {

// A screen, a page manager and a clean input state for each test.
class WindowManager : public ::testing::Test {
protected:
    void SetUp() override {
        reset_input_state();
        use_virtual_clock(1000);
        screen_image.setup(320, 200);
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
    void frame() {
        manager->monitor();
        advance_virtual_clock(20);
    }
    std::unique_ptr<WM_PAGE_MANAGER> manager;
};

// The hypertext panel with links that go nowhere.
class PLAIN_HYPER_TEXT : public HYPER_TEXT_BASE {
public:
    using HYPER_TEXT_BASE::HYPER_TEXT_BASE;
    void set_button_callback_info(WM_BUTTON*, const TAGGED_TEXT_TAG*) override {}
};

int32_t count_clicks(WM_SCREEN_OBJECT*, int32_t value, void* data) {
    *static_cast<int32_t*>(data) += value;
    return 0;
}

WM_SCREEN_OBJECT* box(int x, int y, int w, int h) {
    auto* o = new WM_SCREEN_OBJECT();
    o->x = int16_t(x);
    o->y = int16_t(y);
    o->width = int16_t(w);
    o->height = int16_t(h);
    return o;
}

} // namespace

TEST_F(WindowManager, children_are_owned_and_removal_gives_them_back) {
    auto* parent = box(10, 10, 100, 100);
    auto* child = box(5, 5, 10, 10);
    ASSERT_TRUE(parent->add_object(child, true));
    EXPECT_EQ(child->x, 15);                       // relative placement
    EXPECT_FALSE(parent->add_object(child, true)); // already placed
    EXPECT_TRUE(parent->remove_object(child));
    EXPECT_EQ(child->parent, nullptr);
    EXPECT_FALSE(parent->remove_object(child));
    parent->add_object(child, false);
    auto* grandchild = box(0, 0, 4, 4);
    child->add_object(grandchild, false);
    grandchild->take_focus();
    content().add_object(parent, false);
    EXPECT_EQ(grandchild->layer, AREA_CONTENT);
    delete parent; // the whole tree goes, and the focus with it (ASan catches a double free)
    EXPECT_EQ(focus_object, nullptr);
    EXPECT_TRUE(content().children.empty());

    auto* kept = box(0, 0, 5, 5);
    kept->persistent = true;
    content().add_object(kept, false);
    content().add_object(box(0, 0, 5, 5), false);
    content().delete_children();
    ASSERT_EQ(content().children.size(), 1u);
    EXPECT_FALSE(kept->visible);
}

TEST_F(WindowManager, hit_testing_finds_the_topmost_deepest_object) {
    auto* back = box(0, 0, 100, 100);
    auto* front = box(50, 50, 100, 100);
    auto* inner = box(60, 60, 10, 10);
    content().add_object(back, false);
    content().add_object(front, false);
    front->add_object(inner, false);
    auto* hidden = box(0, 0, 20, 20);
    hidden->visible = false;
    content().add_object(hidden, false);
    struct CASE {
        int x, y;
        WM_SCREEN_OBJECT* want;
    };
    const CASE cases[] = {
        {10, 10, back},   {55, 55, front},   {65, 65, inner},
        {99, 99, front},  {149, 149, front}, {150, 150, &manager->area(AREA_START).manager},
        {-1, 5, nullptr},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(wm_object_at_point(c.x, c.y), c.want) << c.x << "," << c.y;
    // A higher area's object wins over the content area's.
    auto* top = box(0, 0, 30, 30);
    manager->area(AREA_START).manager.add_object(top, false);
    EXPECT_EQ(wm_object_at_point(10, 10), top);
    EXPECT_EQ(wm_object_at_point(200, 190), &manager->area(AREA_START).manager);
}

TEST_F(WindowManager, input_goes_to_the_button_under_the_mouse_or_with_the_focus) {
    int32_t clicks = 0;
    auto* a = new WM_BUTTON(10, 10, 59, 39, nullptr, "A", nullptr, count_clicks, 1, &clicks);
    auto* b = new WM_BUTTON(40, 20, 99, 49, nullptr, "B", nullptr, count_clicks, 10, &clicks);
    auto* press =
        new WM_BUTTON(10, 100, 59, 129, nullptr, "P", nullptr, count_clicks, 100, &clicks, TRIGGER_PRESS);
    content().add_object(a, false);
    content().add_object(b, false);
    content().add_object(press, false);
    struct CASE {
        int x, y;
        int release_x, release_y;
        int32_t want;
    };
    const CASE cases[] = {
        {15, 15, 15, 15, 1},      // A alone
        {45, 25, 45, 25, 10},     // the overlap: B lies on top
        {15, 15, 150, 150, 0},    // released away from A: no click
        {200, 150, 200, 150, 0},  // nothing there
        {20, 110, 200, 150, 100}, // a press trigger fires on the press
    };
    for (const CASE& c : cases) {
        clicks = 0;
        input_mouse_move(c.x, c.y);
        frame();
        input_mouse_button(MOUSE_LEFT, true);
        frame();
        input_mouse_move(c.release_x, c.release_y);
        frame();
        input_mouse_button(MOUSE_LEFT, false);
        frame();
        EXPECT_EQ(clicks, c.want) << c.x << "," << c.y;
    }
    // Enter on the focused button clicks it.
    clicks = 0;
    input_mouse_move(300, 190);
    b->take_focus();
    input_key(VK_RETURN, true);
    input_key(VK_RETURN, false);
    frame();
    EXPECT_EQ(clicks, 10);
}

TEST_F(WindowManager, tab_walks_the_focus_and_wraps) {
    std::vector<WM_BUTTON*> buttons;
    for (int i = 0; i < 3; ++i) {
        buttons.push_back(
            new WM_BUTTON(10, 10 + 40 * i, 60, 40 + 40 * i, nullptr, "x", nullptr, nullptr, 0, nullptr));
        content().add_object(buttons.back(), false);
    }
    auto* label = new WM_SCRIPT(100, 10, 150, 30, nullptr, "not focusable");
    content().add_object(label, false);
    focus_object = nullptr;
    EXPECT_TRUE(manager->focus_next());
    EXPECT_EQ(focus_object, buttons[0]);
    manager->focus_next();
    manager->focus_next();
    EXPECT_EQ(focus_object, buttons[2]);
    manager->focus_next();
    EXPECT_EQ(focus_object, buttons[0]); // wraps
    manager->focus_previous();
    EXPECT_EQ(focus_object, buttons[2]); // Shift+Tab on the first wraps to the last
    manager->focus_previous();
    EXPECT_EQ(focus_object, buttons[1]);

    // While a dialog is up Tab stays among its objects and Ctrl+Tab does nothing.
    const DIALOG_BUTTON roles[] = {{"OK", 1, 0, ROLE_POSITIVE}, {"Cancel", 2, 0, ROLE_CANCEL}};
    auto* dialog = new DIALOG_BASE(true, -1, -1, 300, 150, "Dialog", roles, 2, nullptr);
    content().add_global_object(dialog);
    EXPECT_EQ(dialog->layer, -2);
    manager->focus_next();
    EXPECT_EQ(focus_object, dialog->find_button(1));
    manager->focus_next();
    EXPECT_EQ(focus_object, dialog->find_button(2));
    EXPECT_FALSE(manager->focus_next_area());

    // A focus object that disappears with nothing else to take the focus is dropped.
    wm_close_all_global_objects();
    content().delete_children();
    auto* lone = box(0, 0, 10, 10);
    lone->focusable = true;
    content().add_object(lone, false);
    lone->take_focus();
    static int32_t lost = 0;
    lone->focus_change_callback = [](WM_SCREEN_OBJECT*, int32_t, void*) { return ++lost; };
    lone->focusable = false;
    lone->visible = false;
    frame();
    EXPECT_EQ(focus_object, nullptr);
    EXPECT_EQ(lost, 1);
}

TEST_F(WindowManager, dialog_keys_press_the_buttons_of_their_roles) {
    static int32_t answered = 0;
    WM_CALLBACK on_button = [](WM_SCREEN_OBJECT*, int32_t id, void*) {
        answered = id;
        return int32_t(WM_RESULT_CLOSE);
    };
    struct CASE {
        int32_t key;
        int32_t want;
    };
    const CASE cases[] = {{VK_RETURN, 1}, {VK_ESCAPE, 4}, {VK_F1, 6}};
    for (const CASE& c : cases) {
        const DIALOG_BUTTON buttons[] = {
            {"Yes", 1, 0, ROLE_POSITIVE}, {"Cancel", 4, 0, ROLE_CANCEL}, {"Help", 6, 0, ROLE_HELP}};
        auto* dialog = new DIALOG_BASE(true, -1, -1, -1, -1, "Question", buttons, 3, on_button);
        EXPECT_EQ(dialog->width, 400);
        EXPECT_GE(dialog->find_button(1)->width, DIALOG_ROLE_BUTTON_MIN_WIDTH);
        content().add_global_object(dialog);
        answered = 0;
        input_key(c.key, true);
        input_key(c.key, false);
        frame();
        EXPECT_EQ(answered, c.want) << c.key;
        EXPECT_FALSE(dialog->visible);
        wm_close_all_global_objects();
    }
}

TEST_F(WindowManager, dirty_rectangles_merge_clip_and_overflow) {
    wm_add_dirty_rect(10, 10, 20, 20);
    wm_add_dirty_rect(21, 10, 30, 20); // touches: merges
    EXPECT_EQ(wm_count_dirty_rects(), 1);
    wm_add_dirty_rect(100, 100, 110, 110);
    EXPECT_EQ(wm_count_dirty_rects(), 2);
    wm_add_dirty_rect(-50, -50, -10, -10); // off screen
    wm_add_dirty_rect(300, 190, 400, 400); // cut to the screen
    EXPECT_EQ(wm_count_dirty_rects(), 3);
    bool found = false;
    for (const WM_RECT& r : dirty_rectangles)
        if (r.x1 == 300) {
            found = true;
            EXPECT_EQ(r.x2, 319);
            EXPECT_EQ(r.y2, 199);
        }
    EXPECT_TRUE(found);
    wm_clear_dirty_rects();
    // More separate rectangles than slots: none is lost, every point stays covered.
    for (int i = 0; i < WM_DIRTY_RECT_SLOTS + 20; ++i)
        wm_add_dirty_rect((i % 40) * 8, (i / 40) * 8, (i % 40) * 8 + 2, (i / 40) * 8 + 2);
    EXPECT_LE(wm_count_dirty_rects(), WM_DIRTY_RECT_SLOTS);
    for (int i = 0; i < WM_DIRTY_RECT_SLOTS + 20; ++i) {
        int px = (i % 40) * 8 + 1, py = (i / 40) * 8 + 1;
        bool covered = false;
        for (const WM_RECT& r : dirty_rectangles)
            if (!r.empty() && px >= r.x1 && px <= r.x2 && py >= r.y1 && py <= r.y2) covered = true;
        EXPECT_TRUE(covered) << i;
    }
}

TEST_F(WindowManager, clip_stack_nests_and_refuses_overflow) {
    ASSERT_TRUE(wm_push_clip(10, 10, 100, 100));
    ASSERT_TRUE(wm_push_clip(50, 50, 200, 200));
    EXPECT_EQ(screen_image.clip_x1, 50);
    EXPECT_EQ(screen_image.clip_x2, 100);
    wm_pop_clip();
    EXPECT_EQ(screen_image.clip_x1, 10);
    wm_pop_clip();
    EXPECT_EQ(screen_image.clip_x2, 319);
    int pushed = 0;
    while (wm_push_clip(0, 0, 10, 10))
        ++pushed;
    EXPECT_EQ(pushed, WM_CLIP_STACK_DEPTH);
    while (wm_clip_depth() > 0)
        wm_pop_clip();
    EXPECT_EQ(screen_image.clip_x2, 319);
}

TEST_F(WindowManager, only_the_dirty_part_is_redrawn) {
    auto* image = new WM_IMAGE(0, 0, 320, 200);
    image->image.clear(0xFF0000FF, true);
    content().add_object(image, false);
    manager->flush_dirty_rectangles();
    uint32_t pixel = 0;
    screen_image.get_pixel(5, 5, pixel);
    EXPECT_EQ(pixel, 0xFF0000FFu);
    image->image.clear(0xFF00FF00, true);
    wm_add_dirty_rect(0, 0, 9, 9);
    manager->flush_dirty_rectangles();
    screen_image.get_pixel(5, 5, pixel);
    EXPECT_EQ(pixel, 0xFF00FF00u);
    screen_image.get_pixel(50, 50, pixel);
    EXPECT_EQ(pixel, 0xFF0000FFu); // outside the rectangle: untouched
}

// ---- Pages ----

namespace {

int32_t released = 0;
int32_t created = 0;
void count_release(void** value) {
    ++released;
    *value = nullptr;
}
void create_page(WM_PAGE_MANAGER*) {
    ++created;
}
void create_other_page(WM_PAGE_MANAGER*) {
    ++created;
}

} // namespace

TEST_F(WindowManager, page_history_keeps_replaces_and_drops) {
    released = created = 0;
    int pages[25];
    wm_register_page(AREA_CONTENT, create_page, count_release, &pages[0], nullptr, 0, 1);
    wm_register_page(AREA_CONTENT, create_page, count_release, &pages[1], nullptr, 0, 1);
    EXPECT_EQ(released, 1); // the first of the same frame is destroyed
    frame();
    WM_PAGE_AREA& area = manager->area(AREA_CONTENT);
    EXPECT_EQ(created, 1);
    EXPECT_EQ(area.current().user_value, &pages[1]);
    EXPECT_EQ(area.history_count, 1);

    // keep 0: replaced and released.
    wm_register_page(AREA_CONTENT, create_other_page, count_release, &pages[2], nullptr, 1, 2);
    manager->update_all_areas(0);
    EXPECT_EQ(released, 2);
    EXPECT_EQ(area.history_count, 1);
    // keep 1: stays in the history.
    wm_register_page(AREA_CONTENT, create_page, count_release, &pages[3], nullptr, 1, 3);
    manager->update_all_areas(0);
    EXPECT_EQ(area.history_count, 2);
    EXPECT_EQ(area.current_index, 1);
    // Past 20 kept pages the oldest goes.
    for (int i = 4; i < 25; ++i) {
        wm_register_page(AREA_CONTENT, create_page, count_release, &pages[i], nullptr, 1, uint32_t(i));
        manager->update_all_areas(0);
    }
    EXPECT_EQ(area.history_count, WM_PAGE_HISTORY);
    EXPECT_EQ(area.current_index, WM_PAGE_HISTORY - 1);
    EXPECT_EQ(area.current().user_value, &pages[24]);
    // Back to an earlier entry rebuilds it without a new page object.
    int before = created;
    wm_show_history_entry(3);
    manager->update_all_areas(0);
    EXPECT_EQ(created, before + 1);
    EXPECT_EQ(area.current_index, 3);
}

TEST_F(WindowManager, a_button_answering_10_applies_the_new_pages_in_that_frame) {
    static WM_PAGE_MANAGER* seen = nullptr;
    wm_register_page(
        AREA_CONTENT,
        [](WM_PAGE_MANAGER* m) {
            m->area(AREA_CONTENT)
                .manager.add_object(new WM_BUTTON(
                                        10, 10, 100, 40, nullptr, "Go", nullptr,
                                        [](WM_SCREEN_OBJECT*, int32_t, void*) {
                                            wm_register_page(
                                                AREA_CONTENT, [](WM_PAGE_MANAGER* mm) { seen = mm; }, nullptr,
                                                nullptr, nullptr, 0, 9);
                                            return int32_t(WM_RESULT_APPLY_PAGES);
                                        },
                                        0, nullptr),
                                    false);
        },
        nullptr, nullptr, nullptr, 0, 8);
    frame();
    input_mouse_move(20, 20);
    frame();
    input_mouse_button(MOUSE_LEFT, true);
    frame();
    input_mouse_button(MOUSE_LEFT, false);
    EXPECT_EQ(manager->monitor(), WM_RESULT_APPLY_PAGES);
    EXPECT_EQ(seen, manager.get());
    EXPECT_EQ(manager->area(AREA_CONTENT).current().key, 9u);
}

TEST_F(WindowManager, transitions_show_old_middle_and_new_screens) {
    static uint32_t colour = 0xFFFF0000;
    auto fill_page = [](WM_PAGE_MANAGER* m) {
        auto* image = new WM_IMAGE(0, 0, 320, 200);
        image->image.clear(colour, true);
        m->area(AREA_CONTENT).manager.add_object(image, false);
    };
    wm_register_page(AREA_CONTENT, fill_page, nullptr, nullptr, nullptr, 0, 1);
    manager->update_all_areas(0);
    uint32_t start_pixel = 0;
    screen_image.get_pixel(160, 100, start_pixel);
    EXPECT_EQ(start_pixel, 0xFFFF0000u);

    struct CASE {
        int32_t code;
    };
    const CASE cases[] = {{WM_RESULT_CROSSFADE},
                          {WM_RESULT_FADE_THROUGH_BLACK},
                          {WM_RESULT_SLIDE_FIRST + 5 * 2 + 1},
                          {WM_RESULT_FADE_THROUGH_GREY}};
    for (const CASE& c : cases) {
        colour = colour == 0xFFFF0000 ? 0xFF0000FF : 0xFFFF0000;
        uint32_t old_colour = colour == 0xFFFF0000 ? 0xFF0000FF : 0xFFFF0000;
        wm_register_page(AREA_CONTENT, fill_page, nullptr, nullptr, nullptr, 0, uint32_t(c.code + 100));
        manager->transition_duration = 700;
        static std::vector<uint32_t> samples;
        samples.clear();
        manager->on_transition_frame = [] {
            uint32_t p = 0;
            screen_image.get_pixel(160, 100, p);
            samples.push_back(p);
        };
        switch (c.code) {
        case WM_RESULT_CROSSFADE:
            manager->crossfade(0);
            break;
        case WM_RESULT_FADE_THROUGH_BLACK:
            manager->fade_through_black(0);
            break;
        case WM_RESULT_FADE_THROUGH_GREY:
            manager->fade_through_grey(0);
            break;
        default:
            manager->slide(0, 1, 2);
            break;
        }
        uint32_t end_pixel = 0;
        screen_image.get_pixel(160, 100, end_pixel);
        EXPECT_EQ(end_pixel, colour) << c.code;
        EXPECT_NE(end_pixel, old_colour);
        EXPECT_EQ(manager->transition_duration, 700);
        ASSERT_GE(samples.size(), 3u) << c.code;
        EXPECT_EQ(samples.back(), colour) << c.code;
        bool in_between = false;
        for (uint32_t p : samples)
            if (p != colour && p != old_colour) in_between = true;
        // A slide moves whole pictures: its middle shows both colours side by side instead.
        if (c.code < WM_RESULT_SLIDE_FIRST) {
            EXPECT_TRUE(in_between) << c.code;
        }
    }
}

// Every widget and dialog kind: built, shown in a frame (floating or in the content area),
// drawn and released without fault or leak. A new kind joins this table.
TEST_F(WindowManager, every_widget_kind_builds_draws_and_releases) {
    struct FACTORY {
        const char* name;
        std::function<WM_SCREEN_OBJECT*()> make;
        bool floating;
    };
    static const DIALOG_BUTTON buttons[] = {{"OK", 1, 0, ROLE_POSITIVE}, {"Cancel", 2, 0, ROLE_CANCEL}};
    const FACTORY factories[] = {
        {"WM_MANAGER", [] { return new WM_MANAGER(); }, false},
        {"WM_SCRIPT", [] { return new WM_SCRIPT(5, 5, -1, -1, nullptr, "Label"); }, false},
        {"WM_BUTTON",
         [] { return new WM_BUTTON(5, 5, -1, -1, nullptr, "Button", "tip", nullptr, 0, nullptr); }, false},
        {"WM_IMAGE",
         [] {
             auto* picture = new WM_IMAGE(5, 5, 40, 30);
             picture->image.clear(0xFFFFFFFF, true);
             return picture;
         },
         false},
        {"WM_GRID",
         [] {
             const int16_t weights[] = {1, -40, 2};
             auto* grid = new WM_GRID(0, 0, 200, 100, 3, weights);
             grid->add_text_cell(0, 0, "cell");
             grid->add_button_cell(2, 3, "b", nullptr, nullptr, 0, nullptr);
             EXPECT_FALSE(grid->set_cell(0, WM_GRID_ROW_LIMIT, new WM_SCRIPT(0, 0, 1, 1, nullptr, "x")));
             return grid;
         },
         false},
        {"WM_TEXT_EDIT", [] { return new WM_TEXT_EDIT(5, 5, 120, 20, "text", nullptr, nullptr, 0, nullptr); },
         false},
        {"WM_CHECK_BOX", [] { return new WM_CHECK_BOX(5, 5, nullptr, "Check", nullptr, 0, nullptr); }, false},
        {"WM_ANIMATION",
         [] {
             static IMAGE strip(60, 10);
             strip.clear(0xFFFFFFFF, true);
             return new WM_ANIMATION(5, 5, &strip);
         },
         false},
        {"WM_PROGRESS_BAR",
         [] {
             auto* bar = new WM_PROGRESS_BAR(5, 5, 150, 20, 0, 10, 0xFF404040, 0xFFFFFFFF, 0xFF3070C0);
             bar->set_position(4);
             return bar;
         },
         false},
        {"WM_SCROLLBAR",
         [] {
             static PARAMETER slew;
             slew.set_int(PARAMETER_MAXIMUM, 10);
             slew.set_int(3);
             return new WM_SCROLLBAR(5, 5, 24, 120, &slew, nullptr, nullptr, 0);
         },
         false},
        {"TEXT_BOX_BASE",
         [] {
             return new TEXT_BOX_BASE(nullptr, 5, 5, 150, 60, "Rich <x:colour#4294901760>text <Bob:player#1>",
                                      0, nullptr, TEXT_BOX_MULTI_LINE | TEXT_BOX_EDITABLE, nullptr, nullptr,
                                      0, nullptr);
         },
         false},
        {"WM_DIALOG", [] { return new WM_DIALOG(-1, -1, 200, 120, "Dialog"); }, true},
        {"DIALOG_BASE", [] { return new DIALOG_BASE(true, -1, -1, -1, -1, "Base", buttons, 2, nullptr); },
         true},
        {"FULLSCREEN_DIALOG_BASE", [] { return new FULLSCREEN_DIALOG_BASE("Full", buttons, 1, nullptr); },
         true},
        {"ENTER_TEXT_DIALOG",
         [] {
             return new ENTER_TEXT_DIALOG("Name", "Message", "Label", "text", 20, "OK", 1, "Cancel", 2,
                                          nullptr);
         },
         true},
        {"WM_KEYBOARD", [] { return new WM_KEYBOARD(5, 300, 120, nullptr, TRIGGER_PRESS); }, false},
        {"WM_KEYBOARD_DIALOG",
         [] {
             static WM_TEXT_EDIT field(0, 0, 100, 20, "x", nullptr, nullptr, 0, nullptr);
             return new WM_KEYBOARD_DIALOG(300, 180, "Keyboard", "text", 20, &field, nullptr, nullptr, 5);
         },
         true},
        {"BOOKMARKS_DIALOG", [] { return new BOOKMARKS_DIALOG(nullptr); }, true},
        {"SELECT_COLOUR", [] { return new SELECT_COLOUR(1, 0, 2, 0, 3, 0, nullptr); }, true},
        {"ENTER_MULTI_TEXT_DIALOG",
         [] {
             auto* dialog = new ENTER_MULTI_TEXT_DIALOG("Form", 300, 180, 1, 0, 2, 0, 3, 0, nullptr);
             dialog->add_entry("Heading", "Name", "value", MULTI_TEXT_FIELD);
             add_observes_dst_entry(dialog, true);
             dialog->build_entry_grid();
             return dialog;
         },
         true},
        {"WM_MENU",
         [] {
             auto* menu = new WM_MENU(5, 5, 60, 20, nullptr, "Menu", 0, nullptr);
             menu->add_item("Item", nullptr, 0, nullptr);
             menu->popup->add_submenu("More", true, 0, nullptr)->add_item("Nested", nullptr, 0, nullptr);
             return menu;
         },
         false},
        {"WM_FLOATING_MENU",
         [] {
             auto* popup = new WM_FLOATING_MENU(10, 10, "Title", nullptr, nullptr, nullptr, nullptr, true,
                                                false, nullptr, nullptr, nullptr);
             popup->add_item("Item", nullptr, 0, nullptr);
             popup->add_separator();
             return popup;
         },
         true},
        {"BLOCKING_MSG_BOX", [] { return new BLOCKING_MSG_BOX(3, "QUESTION", "Go on?", "Second", -1); },
         true},
        {"MESSAGE_BOX",
         [] { return new MESSAGE_BOX(nullptr, "Note", "Saved.", "OK", -104, 0, ROLE_POSITIVE, nullptr); },
         true},
        {"WM_PROGRESS_BAR_DIALOG",
         [] {
             return new WM_PROGRESS_BAR_DIALOG(-1, -1, 240, 110, "Wait", nullptr, nullptr, false, nullptr,
                                               false);
         },
         true},
        {"PROGRESS_BAR_DIALOG", [] { return new PROGRESS_BAR_DIALOG(); }, true},
        {"ZANT_PROGRESS_BAR_DIALOG",
         [] { return new ZANT_PROGRESS_BAR_DIALOG(319, "SAVING", "News", "A hint", 10, 3, true); }, true},
        {"WM_LIST_BOX",
         [] {
             auto* list = new WM_LIST_BOX(5, 5, 80, 20, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0);
             list->add_item("First");
             list->select_index(0, true);
             return list;
         },
         false},
        {"PANEL_FRAME",
         [] {
             static PANEL_FRAME_TAB tabs[3];
             tabs[0].init("Main", 0, 1);
             tabs[1].init("Sub", 1, 1);
             tabs[2].init("Other", 0, 2);
             auto* frame =
                 new PANEL_FRAME(nullptr, 5, 5, 300, 190, "Title", tabs, 3, 1, 0, 4, nullptr, nullptr, 0);
             frame->add_action_item(new WM_BUTTON(0, 0, 40, 16, nullptr, "Go", nullptr, nullptr, 0, nullptr));
             return frame;
         },
         false},
        {"DATE_SELECTOR",
         [] {
             return new DATE_SELECTOR(nullptr, 5, 5, 250, 25, 0, CALENDAR_DATE(3, 4, 2001), 1990, 2010, 0,
                                      nullptr, 0, nullptr);
         },
         false},
        {"PAGE_SELECTOR", [] { return new PAGE_SELECTOR(nullptr, 0, 0, 300, 0, 2, 5, 0, 0, nullptr, 0); },
         false},
        {"HYPER_TEXT_BASE",
         [] {
             auto* panel = new PLAIN_HYPER_TEXT(nullptr, 5, 5, 200, 60, nullptr);
             panel->set_text("A <link:team#1> and <.300:value_high#0>");
             return panel;
         },
         false},
    };
    for (const FACTORY& factory : factories) {
        WM_SCREEN_OBJECT* object = factory.make();
        ASSERT_NE(object, nullptr) << factory.name;
        if (factory.floating)
            content().add_global_object(object);
        else
            content().add_object(object, false);
        screen_image.clear(0xFF000000, true);
        wm_invalidate_screen();
        frame();
        bool drew = false;
        for (int32_t y = 0; y < screen_image.height && !drew; ++y)
            for (int32_t x = 0; x < screen_image.width && !drew; ++x)
                if (screen_image.row(y)[x] != 0xFF000000u) drew = true;
        if (std::string(factory.name) != "WM_MANAGER") {
            EXPECT_TRUE(drew) << factory.name;
        }
        delete object;
        frame();
    }
}
