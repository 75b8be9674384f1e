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
#include "test_support.h"
#include "wm_page_manager.h"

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
        for (const char* line : script) {
            SCRIPT_COMMAND command;
            std::string error;
            ASSERT_TRUE(parse_script_line(line, command, error)) << line << ": " << error;
            switch (command.kind) {
            case SCRIPT_MOVE:
                input_mouse_move(command.x, command.y);
                break;
            case SCRIPT_DOWN:
            case SCRIPT_UP:
                input_mouse_button(uint32_t(command.x), command.kind == SCRIPT_DOWN);
                break;
            case SCRIPT_KEY:
                for (int32_t m : command.modifiers)
                    input_key(m, true);
                input_key(command.x, true);
                frame();
                input_key(command.x, false);
                for (int32_t m : command.modifiers)
                    input_key(m, false);
                break;
            case SCRIPT_TEXT:
                for (char c : command.text) {
                    char one[2] = {c, 0};
                    input_text_utf8(one);
                    frame();
                }
                break;
            case SCRIPT_SNAP: {
                wm_invalidate_screen();
                frame();
                std::string path = folder + "/" + command.text;
                EXPECT_TRUE(screen_image.save_file(path.c_str())) << path;
                break;
            }
            default:
                break;
            }
            frame();
        }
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
