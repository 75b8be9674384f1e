#include "start_application.h"

#include <strings.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "blocking_msg_box.h"
#include "day_game_engine.h"
#include "day_game_engine_install.h"
#include "engine_settings_load.h"
#include "folder.h"
#include "font.h"
#include "frame_loop.h"
#include "http_server.h"
#include "input_state.h"
#include "loading_screen.h"
#include "local_user_file.h"
#include "platform_window.h"
#include "progress_dialog.h"
#include "skin_records.h"
#include "style_catalogue.h"
#include "system_integration.h"
#include "text_helpers.h"
#include "trace_log.h"
#include "user_files_move.h"
#include "window_remote_view.h"
#include "wm_page_manager.h"
#include "wm_skin_look.h"
#include "world_geography_file.h"

namespace {

constexpr uint32_t BACKGROUND = 0xFF101820;

// The program's icon: the default skin's baseball, as the installation's desktop file names it.
std::string program_icon_path() {
    FOLDER folder;
    if (!folder.set("$APP") || !folder.enter("skins") || !folder.enter("zant default") ||
        !folder.enter("images") || !folder.enter("program") || !folder.file_exists("baseball.png"))
        return "";
    return folder.file_path("baseball.png");
}

WM_PAGE_MANAGER* pages = nullptr;
WM_SCRIPT* status_label = nullptr;
int32_t clicks = 0;

bool on_window_quit(int16_t) {
    return true;
}

int32_t on_window_resized(int16_t, int16_t, bool) {
    return 1;
}

int32_t on_start_button(WM_SCREEN_OBJECT*, int32_t, void*) {
    char text[64];
    ++clicks;
    snprintf(text, sizeof(text), "Clicked %d time%s", int(clicks), clicks == 1 ? "" : "s");
    if (status_label) status_label->set_text(text);
    return 0;
}

void leave_start_page() {
    status_label = nullptr;
}

// The start screen until the application framework brings its own pages.
void create_start_page(WM_PAGE_MANAGER* manager) {
    WM_MANAGER& area = manager->area(AREA_START).manager;
    int32_t w = screen_image.width;
    int32_t h = screen_image.height;
    auto* title = new WM_SCRIPT(0, h / 2 - 90, w - 1, h / 2 - 20, nullptr, "Zanthe Baseball");
    title->look.font_id = FONT_SANS_BOLD;
    title->look.font_size = 56;
    area.add_object(title, false);
    WM_STYLE_SET* button_style = zant_style::DIALOG_BUTTON.get_name() ? &zant_style::DIALOG_BUTTON : nullptr;
    auto* button = new WM_BUTTON(w / 2 - 90, h / 2 + 10, w / 2 + 89, h / 2 + 49, button_style, "Start",
                                 "Start a new game or load a saved one", on_start_button, 0, nullptr);
    area.add_object(button, false);
    status_label = new WM_SCRIPT(0, h / 2 + 70, w - 1, h / 2 + 100, nullptr, platform_version_text());
    status_label->look.text_colour = 0xFF8899AA;
    area.add_object(status_label, false);
    hold_headless_idle_exit(false);
}

// The second part of start-up, run under the loading screen: the skin and the program's style
// sets, which the pages, message boxes and dialogs draw with. Without a skin the boxes go to the
// system box.
void continue_startup() {
    skin_screen_image = &screen_image;
    if (page_tool_manager().load_skin("zant default", 0, false, nullptr, nullptr))
        load_zant_style_sets();
    else
        trace_log("The skin could not be loaded; messages go to system boxes.", "start_application");
}

// The loading screen's completion: the skin's backdrop behind every area, and the first page.
int32_t create_starting_pages() {
    IMAGE& back = pages->background_images[0];
    back.setup(screen_image.width, screen_image.height);
    back.clear(BACKGROUND, true);
    IMAGE& backdrop = page_tool_manager().get_image("BACKGROUND_IMAGE", nullptr);
    if (!backdrop.is_empty()) {
        IMAGE scaled(backdrop);
        if (scaled.resize(screen_image.width, screen_image.height, true)) back.blit(scaled, 0, 0, BLIT_COPY);
    }
    wm_invalidate_screen(&pages->area(AREA_CONTENT).manager);
    wm_register_page(AREA_START, create_start_page, nullptr, nullptr, nullptr, 1, 0, leave_start_page);
    return 0;
}

bool start_monitor() {
    if (take_raise_request()) {
        trace_log("Another copy of the program asked for the window; it comes to the front.",
                  "start_application");
        raise_platform_window();
    }
    pages->monitor();
    return true;
}

void start_entry(int16_t argc, char** argv) {
    SINGLE_INSTANCE_RESULT lock = take_single_instance_lock();
    if (lock == SINGLE_INSTANCE_HELD_ELSEWHERE) {
        // Not a failure: the user wants the program, and the running copy comes forward.
        if (send_raise_request())
            printf("Zanthe Baseball is already running; its window was brought to the front.\n");
        else
            printf("Zanthe Baseball is already running.\n");
        end_run_before_frames(0);
        return;
    }
    if (lock == SINGLE_INSTANCE_UNAVAILABLE) {
        close_platform_window();
        fatal_exit_printf(
            "Zanthe Baseball cannot create its lock file \"%s\" (the folder must belong to you and "
            "be closed to others).",
            single_instance_lock_path().c_str());
    }
    bool web_server_mode = false;
    for (int32_t i = 1; i < argc; ++i)
        if (argv[i] && find_text_nocase(argv[i], "web_server_mode")) web_server_mode = true;
    if (web_server_mode) {
        trace_log("Web server mode enabled");
        set_headless_idle_exit(false);
        set_headless_real_time(true);
        if (!start_web_server_mode()) {
            // Nothing to serve: going on would only look like a server that does not answer.
            fprintf(stderr, "Cannot serve the remote view on 127.0.0.1:%u: %s\n", unsigned(http_listen_port),
                    strerror(web_server_open_error()));
            end_run_before_frames(1);
            return;
        }
    }
    std::string not_moved;
    if (!move_user_files_to_current_places(not_moved)) trace_log(not_moved.c_str(), "start_application");
    // Until the first page is up a finished script does not end the run.
    hold_headless_idle_exit(true);
    std::string looked_in;
    if (!installation_data_found(looked_in))
        fprintf(stderr,
                "Zanthe Baseball: installation data not found (looked in %s); running with the plain look.\n",
                looked_in.c_str());
    // The engine's tuning values: the shipped "engine.cfg", else the user's (written with the
    // defaults when missing), and the win-probability table.
    std::string engine_failure;
    if (!load_engine_settings(engine_failure)) fatal_exit_printf("%s", engine_failure.c_str());

    // OpenGL is kept out of the window when the command line says so.
    for (int32_t i = 1; i < argc; ++i)
        if (argv[i] && (strncasecmp(argv[i], "do_not_use_opengl", 17) == 0 ||
                        strncasecmp(argv[i], "opengl_mode=3", 13) == 0))
            display_mode = DISPLAY_NO_OPENGL;

    // The window size of a fresh installation: what the desktop's panels leave free, at most
    // 1440 x 900 (the window layer then keeps the frame with its decorations on the screen).
    // A headless run's desktop is the size asked for, and the window takes all of it.
    PLATFORM_WINDOW_SETTINGS settings;
    std::string icon = program_icon_path();
    settings.icon_path = icon.empty() ? nullptr : icon.c_str();
    int32_t free_width = 0;
    int32_t free_height = 0;
    if (headless_backend_selected()) {
        settings.width = settings.height = -1;
    } else {
        if (!get_desktop_work_area(free_width, free_height)) {
            free_width = get_desktop_width();
            free_height = get_desktop_height();
        }
        settings.width = free_width > 0 && free_width <= 1440 ? free_width : 1440;
        settings.height = free_height > 0 && free_height <= 900 ? free_height : 900;
    }
    set_window_quit_callback(on_window_quit);
    set_window_size_callback(on_window_resized);
    if (!open_platform_window(settings)) fatal_exit_printf("Unable to open the program window.");
    acquire_typed_char_queue();
    pages = new WM_PAGE_MANAGER();
    wm_register_bound_style_sets();
    pages->background_images[0].setup(screen_image.width, screen_image.height);
    pages->background_images[0].clear(BACKGROUND, true);
    // The loading screen runs the second part of start-up (the skin) and then opens the first
    // page.
    set_startup_continuation(continue_startup);
    show_loading_screen(create_starting_pages, 0x00000000, 0, 0, 500);
    // Boxes and the progress dialog show in the window from now on; a headless script answers
    // them like any dialog.
    install_window_message_boxes();
    // Saved worlds carry their geography; a new game's manager is the person at this computer.
    install_world_geography_hooks();
    // The day advance plays the day's games through the engine; the live simulation keeps time
    // by the frame loop's clock.
    install_day_game_engine();
    day_game_engine.tick_count = get_tick_count;
    load_local_user();
    install_local_user_profile_hook();
    set_application_monitor(start_monitor);
}

void start_shutdown() {
    save_local_user();
    close_progress_dialog();
    remove_window_message_boxes();
    stop_web_server_mode();
    wm_close_all_pages();
    delete pages;
    pages = nullptr;
    release_typed_char_queue();
}

const PLATFORM_APPLICATION application = {start_entry, start_shutdown};

} // namespace

const PLATFORM_APPLICATION& start_application() {
    return application;
}
