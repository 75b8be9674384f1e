// One-step helpers that many pages share: a player drag source and the page manager's
// background picture.
#include "platform_window.h"
#include "wm_page_manager.h"
#include "wm_widgets.h"

WM_DRAG_HANDLER player_drag_handler = nullptr;

void WM_BUTTON::enable_player_drag(int32_t value, void* owner) {
    drag_handler = player_drag_handler;
    drag_value = value;
    drag_owner = owner;
    drag_mask = 255;
}

void WM_PAGE_MANAGER::set_background_image(const IMAGE& image, int32_t px, int32_t py) {
    IMAGE& back = background_images[0];
    bool was_empty = back.width == 0;
    wm_invalidate_screen(&areas[0].manager);
    back.setup(screen_image.width, screen_image.height);
    if (was_empty) back.clear(0xFF000000u, true);
    if (&image != &back) back.blit(image, px, py, BLIT_BLEND);
}
