#include "standin_help.h"

#include "help_dialog.h"
#include "platform_window.h"

HELP_MANAGER* help_manager = nullptr;

QELM_STRING HELP_MANAGER::get_help_page_by_name(const char* name) {
    QELM_STRING page("help/");
    page.append(name && *name ? name : "index");
    page.append(".html");
    return page;
}

QELM_STRING HELP_MANAGER::get_help_page(int32_t first, int32_t second, int32_t third) {
    QELM_STRING page;
    page.append_printf("help/help_%d_%d_%d.html", first, second, third);
    return page;
}

int32_t HELP_MANAGER::show_help(WM_SCREEN_OBJECT* caller, int32_t, int32_t first, int32_t second, int32_t,
                                const char* topic_name, bool) {
    if (help_dialog_open) return 0;
    HELP_DIALOG* dialog =
        topic_name && *topic_name ? new HELP_DIALOG(topic_name) : new HELP_DIALOG(first, second, 0);
    if (caller)
        caller->add_global_object(dialog);
    else {
        dialog->set_layer(-2);
        floating_objects.insert(floating_objects.begin(), dialog);
    }
    ++shown_count;
    return 0;
}

int32_t show_dialog_help(int32_t first, int32_t second) {
    return help_manager ? help_manager->show_help(nullptr, 2, first, second, 0, nullptr, false) : 0;
}

BROWSER_PANEL::BROWSER_PANEL(int32_t px, int32_t py, int32_t w, int32_t h, WM_SCREEN_OBJECT* owner_object,
                             const char* page)
    : WM_SCREEN_OBJECT(true), address(page), owner(owner_object) {
    x = int16_t(px);
    y = int16_t(py);
    width = int16_t(w);
    height = int16_t(h);
}

void BROWSER_PANEL::draw() {
    screen_image.fill_rect(x, y, x + width - 1, y + height - 1, 0xFFF4F6FA, true);
    screen_image.fill_rect(x, y, x + width - 1, y + 33, 0xFF17335E, true);
    screen_image.draw_text(x + 12, y + 4, x + width - 13, y + 29, 0xFFFFFFFF, NO_COLOUR, NO_COLOUR, FONT_SANS,
                           0, 15, address.c_str(), TEXT_LEFT);
}

int32_t BROWSER_PANEL::open_externally(const char* target) {
    if (!owner || !owner->callback) return 0;
    return owner->callback(this, 2, const_cast<char*>(target));
}
