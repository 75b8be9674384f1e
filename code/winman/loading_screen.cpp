#include "loading_screen.h"

#include "folder.h"
#include "input_state.h"
#include "platform_window.h"
#include "wm_page_manager.h"

namespace {

IMAGE loading_image;
LOADING_COMPLETION completion_function = nullptr;
int32_t delay = 0;
int32_t final_transition_value = 0;
uint32_t deadline = 0;
bool started = false;
bool ended = false; // the completion has run: later ticks (before the first pages replace
                    // this entry) do nothing
void (*startup_continuation)() = nullptr;

void blend_centred(IMAGE& out, const IMAGE& picture, int32_t py) {
    if (picture.is_empty()) return;
    out.blit(picture, screen_image.width / 2 - picture.width / 2, py, BLIT_BLEND);
}

} // namespace

void set_startup_continuation(void (*continuation)()) {
    startup_continuation = continuation;
}

const IMAGE& loading_screen_image() {
    return loading_image;
}

void compose_loading_picture(IMAGE& out, uint32_t colour) {
    const int32_t sw = screen_image.width;
    const int32_t sh = screen_image.height;
    out.setup(sw, sh);
    if ((colour >> 24) >= opaque_alpha_threshold) {
        out.clear(colour, true);
    } else if (page_manager) {
        wm_invalidate_screen(&page_manager->area(0).manager);
        IMAGE& back = page_manager->background_images[0];
        back.setup(sw, sh);
        out.setup(back.width, back.height);
        out.blit(back, 0, 0, BLIT_COPY);
    } else {
        out.clear(0xFF000000u, true);
    }
    FOLDER folder;
    folder.set("$MYAPPDATA");
    IMAGE text;
    if (text.load(folder, "loading_text.png")) blend_centred(out, text, sh - 260);
    IMAGE maker;
    if (maker.load(folder, "zantdev_qelm_logo.png")) blend_centred(out, maker, sh - 160);
    IMAGE logo;
    if (logo.load_from_folder(folder, "logo.png") && logo.width != 0)
        out.blit(logo, (sw - logo.width) / 2, (sh - logo.height) / 2, BLIT_BLEND);
}

void show_loading_screen(LOADING_COMPLETION completion, uint32_t colour, int32_t delay_seconds,
                         int32_t first_transition, int32_t final_transition) {
    completion_function = completion;
    delay = delay_seconds;
    compose_loading_picture(loading_image, colour);
    if (page_manager) {
        page_manager->fade_in_flag = first_transition != 0 ? 1 : 0;
        if (first_transition != 0) page_manager->transition_duration = first_transition;
    }
    final_transition_value = final_transition;
    if (page_manager)
        wm_register_page(page_manager->current_area_index, loading_screen_create, nullptr, nullptr,
                         loading_screen_monitor, 0, 0, nullptr);
}

void loading_screen_create(WM_PAGE_MANAGER* manager) {
    if (!manager) return;
    manager->set_background_image(loading_image, (screen_image.width - loading_image.width) / 2,
                                  (screen_image.height - loading_image.height) / 2);
}

int32_t loading_screen_monitor() {
    if (ended) return 0;
    auto now = uint32_t(get_platform_time());
    if (deadline == 0) {
        deadline = now + uint32_t(delay);
        return 0;
    }
    if (started && now > deadline) {
        ended = true;
        loading_image.setup(-1, -1);
        int32_t result = completion_function ? completion_function() : 0;
        if (final_transition_value != 0 && page_manager)
            page_manager->transition_duration = final_transition_value;
        return result;
    }
    if (!started) {
        if (startup_continuation) startup_continuation();
        if (gs_mouse_buttons & MOUSE_LEFT) deadline = now - 1;
        started = true;
    }
    return 0;
}
