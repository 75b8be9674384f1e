// A scripted run of a rich text box with links and value styles: clicking, typing, selecting,
// copying, pasting and undoing, with the screen written as PNG after each stage.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "clipboard.h"
#include "headless_script.h"
#include "input_state.h"
#include "platform_window.h"
#include "rich_text_box.h"
#include "scripted_screen.h"
#include "test_support.h"
#include "wm_menu.h"
#include "wm_page_manager.h"
#include "wm_scroll_bar.h"

namespace {

// Links and value styles shown as coloured words, as a hypertext page would.
struct TAG_COLOUR {
    const char* kind;
    uint32_t colour;
};
const TAG_COLOUR tag_colours[] = {
    {"player", 0xFF60B0FF},         {"team", 0xFF60B0FF},         {"value_very_high", 0xFF2299BB},
    {"value_high", 0xFF33AA55},     {"value_medium", 0xFFB6AF00}, {"value_low", 0xFFFA7000},
    {"value_very_low", 0xFFDD5533},
};

class LINK_TEXT_BOX : public TEXT_BOX_BASE {
public:
    using TEXT_BOX_BASE::TEXT_BOX_BASE;
    WM_SCREEN_OBJECT* make_tag_object(const TEXT_BOX_TAG& tag, uint32_t, uint8_t flag) override {
        for (const TAG_COLOUR& c : tag_colours)
            if (tag.kind == c.kind) {
                auto* word = new TEXT_BOX_WORD(0, 0, -1, -1, style("TEXT_BOX_WORD"), tag.text.c_str());
                word->text_colour = c.colour;
                word->interactive = flag;
                return word;
            }
        return nullptr;
    }
};

class RichTextBoxScript : public ::testing::Test {
protected:
    void SetUp() override {
        reset_input_state();
        clear_typed_chars();
        empty_own_clipboard();
        use_virtual_clock(1000);
        screen_image.setup(320, 200);
        screen_image.clear(0xFF000000, true);
        manager = std::make_unique<WM_PAGE_MANAGER>();
        // A screen background, so that what closes is painted over as on a real page.
        manager->background_images[0].setup(320, 200);
        manager->background_images[0].clear(0xFF0C1018, true);
        const char* env = std::getenv("RICH_TEXT_SNAP_FOLDER");
        folder = env && *env ? env : zb_test::make_temp_folder("snaps");
    }
    void TearDown() override {
        manager.reset();
        screen_image.setup(0, 0);
        use_real_clock();
    }
    void frame() {
        manager->monitor();
        advance_virtual_clock(20);
    }
    // Runs script lines; modifiers stay held through the key's frame, as on a keyboard.
    void run(std::initializer_list<const char*> script) {
        for (const char* line : script)
            play_script_line(
                line, [this] { frame(); },
                [this](const char* name) {
                    wm_invalidate_screen();
                    frame();
                    std::string path = folder + "/" + name;
                    EXPECT_TRUE(screen_image.save_file(path.c_str())) << path;
                });
    }
    // The script line that moves the mouse to the middle of a context menu item.
    static std::string move_to_item(const TEXT_BOX_BASE& box, const char* caption) {
        for (int32_t r = 0; box.context_menu && r < box.context_menu->item_count; ++r)
            if (WM_BUTTON* item = box.context_menu->get_item(r))
                if (item->caption == caption)
                    return "move " + std::to_string(item->x + item->width / 2) + " " +
                           std::to_string(item->y + item->height / 2);
        ADD_FAILURE() << "no item " << caption;
        return "move 0 0";
    }
    static bool item_enabled(const TEXT_BOX_BASE& box, const char* caption) {
        for (int32_t r = 0; box.context_menu && r < box.context_menu->item_count; ++r)
            if (WM_BUTTON* item = box.context_menu->get_item(r))
                if (item->caption == caption) return item->enabled;
        return false;
    }
    // Whether the whole of a line lies inside the grid's view.
    static bool line_fully_shown(const TEXT_BOX_BASE& box, int32_t line) {
        int32_t top = line * box.line_height() - box.grid->scroll_offset();
        return top >= 0 && top + box.line_height() <= box.grid->height;
    }
    std::unique_ptr<WM_PAGE_MANAGER> manager;
    std::string folder;
};

} // namespace

TEST_F(RichTextBoxScript, edits_a_linked_text_and_undoes) {
    const char* text = "<Joe Smith:player#12> hit <31:value_high#0> homers for the <Reds:team#4>. "
                       "<x:colour#4294901760>Slump <x:colour#0>over: <.210:value_very_low#0> in May.";
    auto* box = new LINK_TEXT_BOX(nullptr, 20, 20, 299, 119, text, 0, nullptr,
                                  TEXT_BOX_MULTI_LINE | TEXT_BOX_SELECTABLE | TEXT_BOX_EDITABLE, nullptr,
                                  nullptr, 0, nullptr);
    manager->area(AREA_CONTENT).manager.add_object(box, false);
    frame();
    ASSERT_GE(box->line_count(), 2);
    EXPECT_EQ(box->piece(0, 0)->children.size(), 1u); // the player link
    run({"snap rich_text_1_shown.png"});

    // Click right of the last line, type, select the typed word backwards, copy it.
    TEXT_BOX_WORD* last_line = box->piece(box->line_count() - 1, 0);
    std::string click = "move 290 " + std::to_string(last_line->y + 4);
    run({click.c_str(), "down left", "up left", "text ! Great", "key SHIFT+CTRL+LEFT", "key CTRL+C",
         "snap rich_text_2_selected.png"});
    std::string shown = box->get_text();
    ASSERT_GE(shown.size(), 6u);
    EXPECT_EQ(shown.substr(shown.size() - 7), "! Great");
    char copied[32];
    ASSERT_TRUE(get_clipboard_text(copied, sizeof copied));
    EXPECT_STREQ(copied, "Great");

    run({"key END", "key CTRL+V", "key CTRL+V", "snap rich_text_3_pasted.png"});
    EXPECT_EQ(box->get_text(), std::string(text) + "! GreatGreatGreat");
    run({"key CTRL+Z", "key CTRL+Z", "snap rich_text_4_undone.png"});
    EXPECT_EQ(box->get_text(), std::string(text) + "! Great");
    run({"key CTRL+A", "key BACKSPACE", "snap rich_text_5_emptied.png", "key CTRL+Z"});
    EXPECT_EQ(box->get_text(), std::string(text) + "! Great");
}

TEST_F(RichTextBoxScript, caret_moves_and_the_wheel_scroll_a_long_text) {
    std::string text;
    for (int i = 1; i <= 24; ++i)
        text += "Inning " + std::to_string(i) +
                ": two walks, a <x:colour#4294945331>double<x:colour#0> and a run.\n";
    text += "Final: 7 to 5.";
    auto* box = new TEXT_BOX_BASE(nullptr, 20, 20, 299, 109, text.c_str(), 4096, nullptr,
                                  TEXT_BOX_MULTI_LINE | TEXT_BOX_SELECTABLE | TEXT_BOX_EDITABLE |
                                      TEXT_BOX_CONTEXT_MENU,
                                  nullptr, nullptr, 0, nullptr);
    manager->area(AREA_CONTENT).manager.add_object(box, false);
    frame();
    run({"move 100 60", "down left", "up left"});
    ASSERT_TRUE(box->shows_scroll_bar());
    ASSERT_TRUE(box->grid->scroll_bar && box->grid->scroll_bar->visible);
    const int32_t last = box->line_count() - 1;
    // The lines leave the bar its own column.
    EXPECT_EQ(box->line_width, box->grid->width - box->grid->scroll_bar->width);

    run({"key CTRL+END", "snap rich_text_scroll_1_end.png"});
    EXPECT_EQ(box->caret.line, last);
    EXPECT_EQ(box->grid->get_scroll_position(), 0); // the last line at the bottom
    EXPECT_TRUE(line_fully_shown(*box, last));

    run({"key CTRL+HOME", "snap rich_text_scroll_2_home.png"});
    EXPECT_EQ(box->caret.line, 0);
    EXPECT_EQ(box->grid->scroll_offset(), 0);

    // Moving down scrolls only once the caret leaves the view, and then just enough.
    const int32_t shown = box->grid->height / box->line_height();
    for (int32_t i = 0; i < shown - 1; ++i)
        run({"key DOWN"});
    EXPECT_EQ(box->grid->scroll_offset(), 0);
    run({"key DOWN", "key DOWN", "snap rich_text_scroll_3_down.png"});
    EXPECT_EQ(box->caret.line, shown + 1);
    EXPECT_TRUE(line_fully_shown(*box, box->caret.line));
    EXPECT_EQ(box->grid->scroll_offset() + box->grid->height, (shown + 2) * box->line_height());
    run({"key UP", "key UP", "key UP", "key UP"});
    EXPECT_TRUE(line_fully_shown(*box, box->caret.line)) << box->caret.line;

    // The wheel over the text scrolls it without moving the caret.
    const TEXT_BOX_POSITION caret = box->caret;
    const int32_t before = box->grid->scroll_offset();
    run({"move 120 60", "wheel -2", "snap rich_text_scroll_4_wheel.png"});
    EXPECT_GT(box->grid->scroll_offset(), before);
    EXPECT_EQ(box->caret, caret);
    run({"wheel 5"});
    EXPECT_EQ(box->grid->scroll_offset(), 0);

    // A click on a line scrolled into view puts the caret on that line.
    run({"wheel -3"});
    int32_t line = box->first_shown_line() + 1;
    int32_t y = box->grid->y + line * box->line_height() - box->grid->scroll_offset() + 2;
    std::string click = "move 40 " + std::to_string(y);
    run({click.c_str(), "down left", "up left"});
    EXPECT_EQ(box->caret.line, line);

    // A right click on the bar is the bar's, not the text's.
    WM_SCREEN_OBJECT* bar = box->grid->scroll_bar;
    std::string on_bar =
        "move " + std::to_string(bar->x + bar->width / 2) + " " + std::to_string(bar->y + 30);
    run({on_bar.c_str(), "down right", "up right"});
    EXPECT_EQ(box->context_menu, nullptr);
}

TEST_F(RichTextBoxScript, context_menu_copies_and_pastes) {
    auto* box = new TEXT_BOX_BASE(nullptr, 20, 20, 299, 109, "Box score: Reds 7, Cubs 5.", 0, nullptr,
                                  TEXT_BOX_MULTI_LINE | TEXT_BOX_SELECTABLE | TEXT_BOX_EDITABLE |
                                      TEXT_BOX_CONTEXT_MENU,
                                  nullptr, nullptr, 0, nullptr);
    manager->area(AREA_CONTENT).manager.add_object(box, false);
    frame();
    run({"move 60 26", "down left", "up left", "key CTRL+A", "down right", "up right",
         "snap rich_text_menu_1_open.png"});
    ASSERT_NE(box->context_menu, nullptr);
    EXPECT_TRUE(box->context_menu->visible);
    EXPECT_FALSE(item_enabled(*box, "Undo"));
    EXPECT_FALSE(item_enabled(*box, "Redo"));
    EXPECT_TRUE(item_enabled(*box, "Cut"));
    EXPECT_TRUE(item_enabled(*box, "Copy"));
    EXPECT_FALSE(item_enabled(*box, "Paste"));      // the clipboard is empty
    EXPECT_FALSE(item_enabled(*box, "Select All")); // all is selected already

    run({move_to_item(*box, "Copy").c_str(), "down left", "up left", "wait 2"});
    EXPECT_EQ(box->context_menu, nullptr);
    EXPECT_EQ(wm_count_visible_global_objects(), 0);
    char copied[64];
    ASSERT_TRUE(get_clipboard_text(copied, sizeof copied));
    EXPECT_STREQ(copied, "Box score: Reds 7, Cubs 5.");
    EXPECT_TRUE(box->has_selection()); // choosing from the menu leaves the selection alone

    // Paste at the end, through a second menu.
    run({"key END", "move 200 60", "down right", "up right", "snap rich_text_menu_2_paste.png"});
    ASSERT_NE(box->context_menu, nullptr);
    EXPECT_TRUE(item_enabled(*box, "Paste"));
    EXPECT_FALSE(item_enabled(*box, "Copy")); // nothing selected now
    run({move_to_item(*box, "Paste").c_str(), "down left", "up left", "wait 2",
         "snap rich_text_menu_3_pasted.png"});
    EXPECT_EQ(box->get_text(), "Box score: Reds 7, Cubs 5.Box score: Reds 7, Cubs 5.");

    // Undo is offered now and takes the paste back; a click outside closes the menu unchosen.
    run({"move 200 60", "down right", "up right"});
    EXPECT_TRUE(item_enabled(*box, "Undo"));
    run({move_to_item(*box, "Undo").c_str(), "down left", "up left", "wait 2"});
    EXPECT_EQ(box->get_text(), "Box score: Reds 7, Cubs 5.");
    run({"move 200 60", "down right", "up right", "move 10 190", "down left", "up left", "wait 20"});
    EXPECT_EQ(box->context_menu, nullptr);
    EXPECT_EQ(box->get_text(), "Box score: Reds 7, Cubs 5.");
}
