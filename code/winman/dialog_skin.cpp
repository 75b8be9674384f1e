#include "dialog_skin.h"

#include <algorithm>

#include "image_cache_frame.h"
#include "platform_window.h"
#include "skin_records.h"
#include "wm_menu.h"
#include "wm_page_manager.h"

// ---- WM_SKIN_PROGRESS_BAR ----

WM_SKIN_PROGRESS_BAR::WM_SKIN_PROGRESS_BAR(int32_t px, int32_t py, int32_t w, int32_t h, int32_t max_value,
                                           const WM_STYLE_SET* style)
    : WM_PROGRESS_BAR(px, py, w, h, 0, max_value, style), skin(style) {}

void WM_SKIN_PROGRESS_BAR::draw() {
    WM_FRAME_IMAGE* empty = skin ? skin->state_image(SS_IMAGE_EMPTY) : nullptr;
    WM_FRAME_IMAGE* full = skin ? skin->state_image(SS_IMAGE_BAR) : nullptr;
    if (!full && skin) full = skin->state_image(SS_IMAGE_FULL);
    if (!empty || !full || !empty->has_centre() || !full->has_centre()) {
        WM_PROGRESS_BAR::draw();
        return;
    }
    visible = true;
    IMAGE& screen = screen_image;
    empty->draw(screen, x, y, width, height);
    int32_t fill =
        maximum <= 0 ? width : std::min<int32_t>(width, int32_t(int64_t(width) * position / maximum));
    if (fill > 0) full->draw(screen, x, y, std::max<int32_t>(fill, height), height);
    char fill_text[64];
    char remaining[64];
    texts(fill_text, remaining, sizeof fill_text);
    const char* shown = custom_text ? custom_text : fill_text;
    uint32_t colour = text_colour >> 24 ? text_colour : 0xFFFFFFFF;
    screen.draw_text(x, y, x + width - 1, y + height - 1, colour, NO_COLOUR, 0xC0000000, font, 0,
                     line_height > 0 ? line_height : 12, shown, TEXT_SHADOW);
}

void repaint_now(WM_SCREEN_OBJECT& object) {
    if (page_manager && WM_SCREEN_OBJECT::is_global_object(&object)) {
        wm_render_rectangle(object.x, object.y, object.x + object.width - 1, object.y + object.height - 1);
    } else {
        object.render();
        wm_clear_dirty_rects();
    }
    present_frame(screen_index_of(object.x, object.y));
}
