// Every dialog kind of the game's screens: built, drawn into a frame and released; then the
// behaviour of each.
#include <string>

#include "achievement_dialog.h"
#include "dialog_catalogue.h"
#include "help_dialog.h"
#include "input_state.h"
#include "key_codes.h"
#include "news_dialog.h"
#include "platform_window.h"
#include "rich_text_box.h"
#include "standin_achievements.h"
#include "standin_app_settings.h"
#include "standin_help.h"
#include "start_dialog.h"
#include "storylines_list_dialog.h"
#include "ui_fixture.h"
#include "wm_check_box.h"

namespace {

using GameDialogs = UiScreen;

std::string opened_address;
bool record_address(const char* address) {
    opened_address = address;
    return true;
}

void set_news(const char* title, const char* text,
              std::initializer_list<std::pair<const char*, const char*>> links) {
    current_news_item = NEWS_ITEM();
    current_news_item.title.assign(title);
    current_news_item.text.assign(text);
    int32_t i = 0;
    for (const auto& link : links) {
        current_news_item.link_labels[i].assign(link.first);
        current_news_item.link_addresses[i].assign(link.second);
        ++i;
    }
}

void press_key(int32_t key) {
    last_key_code = key;
}

} // namespace

TEST_F(GameDialogs, every_dialog_kind_is_built_drawn_and_released) {
    DIALOG_CATALOGUE_CONTENT sample;
    for (const DIALOG_CATALOGUE_ROW& row : dialog_catalogue()) {
        const std::string name = row.name();
        WM_SCREEN_OBJECT* dialog = row.make();
        ASSERT_NE(dialog, nullptr) << name;
        content().add_global_object(dialog);
        screen_image.clear(0xFF000000, true);
        wm_invalidate_screen();
        frame();
        EXPECT_TRUE(drew_other_than(0xFF000000, dialog->x, dialog->y, dialog->x + dialog->width - 1,
                                    dialog->y + dialog->height - 1))
            << name;
        EXPECT_TRUE(snap((row.file_name() + ".png").c_str())) << name;
        wm_remove_global_object(dialog);
        delete dialog;
        frame();
    }
}

TEST_F(GameDialogs, achievement_shows_its_level_name_and_plain_description) {
    standin_set_achievement(3, ACHIEVEMENT_SILVER, "Iron Man");
    ACHIEVEMENT_DIALOG dialog(3, "Started every game with <Joe Smith:player#12> at short.");
    EXPECT_EQ(dialog.dialog_id, ACHIEVEMENT_DIALOG_ID);
    EXPECT_EQ(dialog.width, 600);
    EXPECT_EQ(dialog.height, 540);
    std::vector<std::string> texts;
    for (WM_SCREEN_OBJECT* child : dialog.content->children)
        if (auto* label = dynamic_cast<WM_SCRIPT*>(child)) texts.push_back(label->text);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0], "SILVER ACHIEVEMENT UNLOCKED");
    EXPECT_EQ(texts[1], "Iron Man");
    EXPECT_EQ(texts[2], "Started every game with Joe Smith at short.");

    WM_BUTTON close(0, 0, 10, 10, nullptr, "CLOSE", nullptr, nullptr, 0, nullptr);
    EXPECT_EQ(ACHIEVEMENT_DIALOG::handle_callback(&close, ACHIEVEMENT_CLOSE_VALUE, &dialog), WM_RESULT_CLOSE);
    EXPECT_EQ(ACHIEVEMENT_DIALOG::handle_callback(&close, 5, &dialog), 0);
}

TEST_F(GameDialogs, getting_started_grows_with_the_font_and_keeps_its_switch) {
    open_address_hook = record_address;
    wm_font_size_modifier = 2;
    auto* big = new START_DIALOG();
    wm_font_size_modifier = 0;
    EXPECT_EQ(big->height, 760);
    EXPECT_EQ(big->dialog_id, START_DIALOG_ID);
    delete big;

    show_start_dialog = 1;
    auto* dialog = new START_DIALOG();
    content().add_global_object(dialog);
    frame();
    ASSERT_NE(dialog->show_at_start, nullptr);
    EXPECT_TRUE(dialog->show_at_start->checked);
    dialog->show_at_start->set_checked(false);
    EXPECT_EQ(START_DIALOG::handle_callback(dialog->show_at_start, START_SHOW_AT_START, dialog), 0);
    EXPECT_EQ(show_start_dialog, 0);
    show_start_dialog = 1;

    struct LINK {
        int32_t value;
        const char* address;
    };
    for (LINK link :
         {LINK{START_OPEN_MANUAL, online_manual_address}, LINK{START_OPEN_VIDEOS, video_tutorials_address},
          LINK{START_OPEN_FORUM, community_forum_address}}) {
        opened_address.clear();
        EXPECT_EQ(START_DIALOG::handle_callback(dialog, link.value, dialog), 0);
        EXPECT_EQ(opened_address, link.address);
    }
    EXPECT_EQ(START_DIALOG::handle_callback(nullptr, START_CONTINUE, dialog), 0);
    open_address_hook = nullptr;

    // CONTINUE and ESC close the dialog and delete it at the end of the frame.
    auto* second = new START_DIALOG();
    content().add_global_object(second);
    EXPECT_EQ(START_DIALOG::handle_callback(second, START_CONTINUE, second), WM_RESULT_DELETE);
    EXPECT_FALSE(second->visible);
    frame();
    EXPECT_EQ(wm_count_visible_global_objects(), 1);

    press_key(VK_ESCAPE);
    frame();
    EXPECT_EQ(wm_count_visible_global_objects(), 0);
}

TEST_F(GameDialogs, news_grows_by_one_row_per_complete_link) {
    set_news("News", "Short text.", {});
    NEWS_DIALOG plain;
    set_news("News", "Short text.",
             {{"", "https://a.example"}, {"Second", "https://b.example"}, {"Third", ""}});
    auto* linked = new NEWS_DIALOG();
    EXPECT_EQ(linked->height, plain.height + NEWS_LINK_BUTTON_HEIGHT);
    EXPECT_EQ(linked->link_buttons[0], nullptr);
    ASSERT_NE(linked->link_buttons[1], nullptr);
    EXPECT_EQ(linked->link_buttons[2], nullptr);
    EXPECT_EQ(linked->link_buttons[1]->caption, "Second");
    EXPECT_EQ(linked->dialog_id, NEWS_DIALOG_ID);
    EXPECT_STREQ(linked->get_title(), "News");

    open_address_hook = record_address;
    opened_address.clear();
    EXPECT_EQ(NEWS_DIALOG::handle_callback(linked->link_buttons[1], 1, linked), 0);
    EXPECT_EQ(opened_address, "https://b.example");
    open_address_hook = nullptr;
    delete linked;
}

TEST_F(GameDialogs, a_long_news_text_widens_the_dialog_until_it_fits) {
    std::string text;
    for (int i = 0; i < 40; ++i)
        text += "The season starts next week with new rules for the playoffs. ";
    set_news("News", text.c_str(), {});
    NEWS_DIALOG dialog;
    EXPECT_GT(dialog.width, 500);
    EXPECT_LE(dialog.width, screen_image.width);
    EXPECT_LE(dialog.height, screen_image.height);
    ASSERT_NE(dialog.message, nullptr);
    EXPECT_GT(dialog.message->line_count(), 3);
}

TEST_F(GameDialogs, help_fits_the_screen_and_opens_once) {
    struct CASE {
        int32_t screen_w, screen_h, want_w, want_h;
    };
    for (CASE c : {CASE{1024, 768, 1010, 748}, CASE{1280, 700, 1010, 700}, CASE{1024, 600, 1010, 600},
                   CASE{800, 600, 800, 600}}) {
        int32_t w = 0, h = 0;
        HELP_DIALOG::dialog_size(c.screen_w, c.screen_h, w, h);
        EXPECT_EQ(w, c.want_w) << c.screen_w << "x" << c.screen_h;
        EXPECT_EQ(h, c.want_h) << c.screen_w << "x" << c.screen_h;
    }

    HELP_MANAGER help;
    help_manager = &help;
    help.show_help(&content(), 1, 20000019, -3, 0, nullptr, false);
    help.show_help(&content(), 1, 5, 0, 0, nullptr, false); // a second one is not opened
    ASSERT_EQ(help.shown_count, 1);
    auto* dialog = dynamic_cast<HELP_DIALOG*>(wm_first_visible_global_object());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->second_index, 0);
    EXPECT_EQ(dialog->width, 1010);
    EXPECT_EQ(dialog->height, 748);
    EXPECT_EQ(dialog->x, 7);
    EXPECT_EQ(dialog->y, 10);
    EXPECT_STREQ(dialog->help_page.c_str(), "help/help_20000019_0_0.html");
    EXPECT_TRUE(snap("HELP_DIALOG.png"));

    open_address_hook = record_address;
    opened_address.clear();
    dialog->browser->open_externally("https://example.org/rules");
    EXPECT_EQ(opened_address, "https://example.org/rules");
    open_address_hook = nullptr;

    press_key(VK_F1); // ignored inside help
    frame();
    EXPECT_TRUE(dialog->visible);
    press_key(VK_RETURN); // OK
    frame();
    frame();
    EXPECT_EQ(help_dialog_open, 0);
    EXPECT_EQ(wm_count_visible_global_objects(), 0);
    help_manager = nullptr;
}
