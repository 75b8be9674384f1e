#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "input_state.h"
#include "platform_window.h"
#include "wm_enter_text_dialog.h"
#include "wm_page_manager.h"

namespace {

std::string seen_text;
int32_t seen_code = 0;

ENTER_TEXT_DIALOG* open_dialog = nullptr;

int32_t read_answer(WM_SCREEN_OBJECT*, int32_t code, void*) {
    seen_code = code;
    // The dialog is still alive while its callback runs: the text is read from it.
    seen_text = open_dialog->get_text();
    return 2;
}

TEST(EnterTextDialog, ok_hands_the_typed_text_to_the_callback_and_cancel_its_own_code) {
    reset_input_state();
    screen_image.setup(640, 480);
    auto manager = std::make_unique<WM_PAGE_MANAGER>();
    auto* dialog = new ENTER_TEXT_DIALOG("Name", "Type a name", "Name:", "Bob", 20, "OK", 7, "Cancel", -105,
                                         read_answer);
    open_dialog = dialog;
    manager->area(AREA_CONTENT).manager.add_global_object(dialog);
    EXPECT_STREQ(dialog->get_text(), "Bob");
    EXPECT_EQ(dialog->field->length_limit, 20);
    dialog->field->set_text("Alice");
    seen_code = 0;
    dialog->press(dialog->find_button(7));
    EXPECT_EQ(seen_code, 7);
    EXPECT_EQ(seen_text, "Alice");
    dialog->press(dialog->find_button(-105));
    EXPECT_EQ(seen_code, -105);
    manager.reset();
    screen_image.setup(0, 0);
}

} // namespace
