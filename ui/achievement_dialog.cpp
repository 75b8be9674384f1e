#include "achievement_dialog.h"

#include <string>

#include "image.h"
#include "link_markup.h"
#include "message_boxes.h"
#include "skin_records.h"
#include "standin_achievements.h"
#include "style_catalogue.h"
#include "ui_looks.h"

namespace {

// The medal's glow behind the picture, per level.
const uint32_t level_glow[3] = {0xFFB0703A, 0xFFB8C0CC, 0xFFF2C14E};

void draw_card(IMAGE& card, const IMAGE& medal, int32_t level) {
    fill_vertical_gradient(card, 0xFF16233A, 0xFF0B1424);
    uint32_t glow = level_glow[level >= 0 && level <= 2 ? level : 0];
    int32_t cx = card.width / 2;
    int32_t cy = 150;
    // Soft rings of the level's colour, fading outwards.
    for (int32_t r = 140; r > 0; r -= 10) {
        uint32_t alpha = uint32_t(8 + (140 - r) / 5);
        card.fill_circle(cx, cy, r, (glow & 0x00FFFFFF) | (alpha << 24), true);
    }
    card.draw_line(40, 300, card.width - 41, 300, (glow & 0x00FFFFFF) | 0x90000000u, 2);
    if (medal.is_empty()) return;
    // A small medal is shown large; a picture drawn for the card keeps its size.
    IMAGE shown;
    int32_t side = 200;
    if (medal.height < side && resample_image(medal, shown, medal.width * side / medal.height, side))
        card.blit(shown, cx - shown.width / 2, cy - shown.height / 2, BLIT_BLEND);
    else
        card.blit(medal, cx - medal.width / 2, std::max(0, cy - medal.height / 2), BLIT_BLEND);
}

} // namespace

const char* ACHIEVEMENT_DIALOG::level_word(int32_t level) {
    return level == ACHIEVEMENT_GOLD ? "GOLD" : level == ACHIEVEMENT_SILVER ? "SILVER" : "BRONZE";
}

ACHIEVEMENT_DIALOG::ACHIEVEMENT_DIALOG(int32_t achievement, const char* description_text)
    : GAME_DIALOG(-1, -1, ACHIEVEMENT_DIALOG_WIDTH, ACHIEVEMENT_DIALOG_HEIGHT, "", nullptr, 0, nullptr) {
    dialog_id = ACHIEVEMENT_DIALOG_ID;
    achievement_id = achievement;
    description.assign(description_text);
    content =
        new WM_SCRIPT(0, 0, get_client_width() - 2, get_client_height() - 2, &zant_style::BLANK, nullptr);
    apply_style_look(content->look, &zant_style::BLANK);
    add_client(content);
    if (!setup()) error_msgbox("ACHIEVEMENT_DIALOG::ACHIEVEMENT_DIALOG - unable to setup");
}

bool ACHIEVEMENT_DIALOG::setup() {
    content->delete_children();
    int32_t level = achievement_level(achievement_id);
    const char* picture_names[3] = {"A_BRONZE", "A_SILVER", "A_GOLD"};
    IMAGE& medal =
        page_tool_manager().get_image(picture_names[level >= 0 && level <= 2 ? level : 0], nullptr);

    int32_t client_w = get_client_width();
    int32_t px = ((client_w - 1) - ACHIEVEMENT_PICTURE_WIDTH) / 2;
    auto* picture =
        new WM_IMAGE(content->x + px, content->y, ACHIEVEMENT_PICTURE_WIDTH, ACHIEVEMENT_PICTURE_HEIGHT);
    draw_card(picture->image, medal, level);
    content->add_object(picture, false);

    int32_t x1 = picture->x;
    int32_t x2 = x1 + ACHIEVEMENT_PICTURE_WIDTH - 1;
    std::string headline = std::string(level_word(level)) + " ACHIEVEMENT UNLOCKED";
    QELM_STRING plain(description.c_str());
    strip_link_markup(plain);
    struct LINE {
        WM_STYLE_SET* style;
        const char* text;
    };
    const LINE lines[] = {
        {&zant_style::VERDANA_WHITE_BIG, headline.c_str()},
        {&zant_style::VERDANA_WHITE_BIG, achievement_name(achievement_id)},
        {&zant_style::VERDANA_WHITE_BOLD, plain.c_str()},
    };
    // The lines run down from under the card, each below the one before, however tall the
    // skin's fonts make them.
    int32_t y = content->y + ACHIEVEMENT_LINES_TOP;
    for (const LINE& line : lines) {
        WM_SCRIPT* label = new_styled_label(x1, y, x2, -1, line.style, line.text);
        label->format_flags &= ~uint32_t(SCRIPT_LEFT | SCRIPT_RIGHT);
        // The headline takes the medal's colour.
        if (&line == &lines[0]) label->look.text_colour = level_glow[level >= 0 && level <= 2 ? level : 0];
        content->add_object(label, false);
        y += label->height + ACHIEVEMENT_LINE_GAP;
    }

    WM_STYLE_SET* button_style = &zant_style::DIALOG_BUTTON;
    WM_BUTTON* close = make_styled_button(0, 0, ACHIEVEMENT_CLOSE_WIDTH - 1, -1, button_style, "CLOSE",
                                          handle_callback, ACHIEVEMENT_CLOSE_VALUE, this);
    close->move_to(content->x + (client_w - close->width) / 2,
                   content->y + get_client_height() - close->height - ACHIEVEMENT_CLOSE_BOTTOM_GAP);
    content->add_object(close, false);
    return true;
}

int32_t ACHIEVEMENT_DIALOG::monitor() {
    if (rebuild) {
        setup();
        rebuild = 0;
    }
    return DIALOG_BASE::monitor();
}

int32_t ACHIEVEMENT_DIALOG::handle_callback(WM_SCREEN_OBJECT* button, int32_t value, void*) {
    if (!button) {
        error_msgbox("ACHIEVEMENT_DIALOG::handle_callback - invalid object");
        return 0;
    }
    return value == ACHIEVEMENT_CLOSE_VALUE ? WM_RESULT_CLOSE : 0;
}
