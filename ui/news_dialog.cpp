#include "news_dialog.h"

#include "platform_window.h"
#include "rich_text_box.h"
#include "skin_records.h"
#include "style_catalogue.h"
#include "ui_looks.h"
#include "wm_check_box.h"

namespace {

const DIALOG_BUTTON close_button[] = {{"Close", NEWS_DIALOG_CLOSE_ID, 0, ROLE_POSITIVE}};

// The dialog starts at this size and grows with its text a step at a time.
constexpr int32_t NEWS_START_WIDTH = 500;
constexpr int32_t NEWS_START_HEIGHT = 200;
constexpr int32_t NEWS_GROWTH_STEP = 8;
// Room below the text for the check box row, and the gaps above the links and the check box.
constexpr int32_t NEWS_EXTRA_HEIGHT = 20;
constexpr int32_t NEWS_TEXT_TO_LINKS = 4;
constexpr int32_t NEWS_LINKS_TO_CHECK_BOX = 8;

bool text_fits(TEXT_BOX_BASE* box) {
    if (box->line_count() == 0 || !box->grid) return false;
    return !box->shows_scroll_bar();
}

} // namespace

NEWS_DIALOG::NEWS_DIALOG()
    : GAME_DIALOG(-1, -1, -1, -1, current_news_item.title.c_str(), close_button, 1, nullptr) {
    item = current_news_item;
    setup();
}

bool NEWS_DIALOG::link_is_complete(int32_t index) const {
    return index >= 0 && index < 3 && !item.link_labels[index].is_empty() &&
           !item.link_addresses[index].is_empty();
}

void NEWS_DIALOG::setup() {
    dialog_id = NEWS_DIALOG_ID;
    auto centre = [this] {
        move_to(std::max(0, (screen_image.width - width) / 2),
                std::max(0, (screen_image.height - height) / 2));
    };
    resize(NEWS_START_WIDTH, NEWS_START_HEIGHT);
    centre();

    message = new TEXT_BOX_BASE(&page_tool_manager(), 0, 0, get_client_width() - 1, get_client_height() - 1,
                                item.text.c_str(), 4096, nullptr, TEXT_BOX_MULTI_LINE, "DIALOG_MESSAGE",
                                nullptr, 0, nullptr);
    message->layout();
    // Grown in steps until every line shows; a box as large as the screen scrolls instead.
    int32_t dx = 0;
    int32_t dy = 0;
    while (!text_fits(message) && width + dx + NEWS_GROWTH_STEP < screen_image.width &&
           height + dy + NEWS_GROWTH_STEP < screen_image.height) {
        message->resize(message->width + NEWS_GROWTH_STEP, message->height + NEWS_GROWTH_STEP);
        message->layout();
        dx += NEWS_GROWTH_STEP;
        dy += NEWS_GROWTH_STEP;
    }
    int32_t links = 0;
    for (int32_t i = 0; i < 3; ++i)
        if (link_is_complete(i)) ++links;
    resize_centred(width + dx, height + NEWS_EXTRA_HEIGHT + dy + NEWS_LINK_BUTTON_HEIGHT * links +
                                   NEWS_LINK_BUTTON_HEIGHT);
    add_client(message);

    int32_t y = message->y + message->height + NEWS_TEXT_TO_LINKS;
    for (int32_t i = 0; i < 3; ++i) {
        if (!link_is_complete(i)) continue;
        WM_BUTTON* button = make_styled_button(
            client->x, y, client->x + get_client_width() - 2, y + NEWS_LINK_BUTTON_HEIGHT - 1,
            &zant_style::PANEL_BUTTON_SMALL, item.link_labels[i].c_str(), handle_callback, i, this);
        client->add_object(button, false);
        link_buttons[i] = button;
        y += NEWS_LINK_BUTTON_HEIGHT;
    }
    dismiss = make_styled_check_box(client->x, y + NEWS_LINKS_TO_CHECK_BOX, &zant_style::DIALOG_CHECK_BOX,
                                    "Dismiss this message", nullptr, 0, nullptr);
    client->add_object(dismiss, false);
}

int32_t NEWS_DIALOG::handle_callback(WM_SCREEN_OBJECT* object, int32_t value, void* data) {
    if (!object) wm_fatal_error(__FILE__, __LINE__, "NEWS_DIALOG::handle_callback - invalid object");
    auto* dialog = static_cast<NEWS_DIALOG*>(data);
    if (!dialog || value < 0 || value > 2 || object != dialog->link_buttons[value]) return 0;
    const QELM_STRING& address = current_news_item.link_addresses[value];
    if (!address.is_empty()) open_address_in_browser(address.c_str());
    return 0;
}
