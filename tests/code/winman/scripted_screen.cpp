#include "scripted_screen.h"

#include <cstdlib>

#include "clipboard.h"
#include "headless_script.h"
#include "input_state.h"
#include "platform_window.h"
#include "skin_records.h"
#include "style_catalogue.h"
#include "test_support.h"

void SCRIPTED_SCREEN::SetUp() {
    reset_input_state();
    clear_typed_chars();
    empty_own_clipboard();
    use_virtual_clock(1000);
    screen_image.setup(screen_width(), screen_height());
    screen_image.clear(0xFF000000, true);
    skinned = use_default_skin();
    manager = std::make_unique<WM_PAGE_MANAGER>();
    // A page background, so that what a closed dialog covered is drawn again.
    auto* background = new WM_IMAGE(0, 0, screen_image.width, screen_image.height);
    background->image.clear(0xFF1B2838, true);
    content().add_object(background, false);
    const char* env = std::getenv("ZB_SNAP_FOLDER");
    folder = env && *env ? env : zb_test::make_temp_folder("snaps");
}

namespace {

// The default font the skin's defaults gave the screen when it was loaded: a window opened
// since may have made the screen anew.
struct SCREEN_FONT {
    uint8_t id;
    int16_t x_size, y_size;
} default_skin_font;

} // namespace

bool use_default_skin() {
    skin_screen_image = &screen_image;
    WM_PAGE_TOOL_MANAGER& skins = page_tool_manager();
    if (skins.skin_loaded && std::string(skins.current_skin_name) == "zant default") {
        screen_image.default_font_id = default_skin_font.id;
        screen_image.default_font_x_size = default_skin_font.x_size;
        screen_image.default_font_y_size = default_skin_font.y_size;
    } else {
        if (!skins.load_skin("zant default", 0, false, nullptr, nullptr)) return false;
        default_skin_font = {screen_image.default_font_id, screen_image.default_font_x_size,
                             screen_image.default_font_y_size};
    }
    // Copied again every time: cheap, and it undoes what a test changed in the bound style sets.
    load_zant_style_sets();
    return true;
}

void SCRIPTED_SCREEN::TearDown() {
    wm_close_all_global_objects();
    manager.reset();
    skin_screen_image = nullptr;
    screen_image.setup(0, 0);
    use_real_clock();
}

void SCRIPTED_SCREEN::frame(int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        manager->monitor();
        advance_virtual_clock(20);
    }
}

void play_script_line(const char* line, const std::function<void()>& frame,
                      const std::function<void(const char*)>& snap) {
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
    case SCRIPT_WHEEL:
        input_mouse_wheel(command.x);
        break;
    case SCRIPT_WAIT:
        for (int32_t i = 0; i < command.x; ++i)
            frame();
        break;
    case SCRIPT_SNAP:
        snap(command.text.c_str());
        break;
    default:
        break;
    }
    frame();
}

void SCRIPTED_SCREEN::run_line(const std::string& line) {
    play_script_line(
        line.c_str(), [this] { frame(); }, [this](const char* name) { snap(name); });
}

void SCRIPTED_SCREEN::run(std::initializer_list<const char*> script) {
    for (const char* line : script)
        run_line(line);
}

void SCRIPTED_SCREEN::click(const WM_SCREEN_OBJECT* object, int32_t frames_after) {
    ASSERT_NE(object, nullptr);
    int32_t mx = object->x + object->width / 2;
    int32_t my = object->y + object->height / 2;
    run_line("move " + std::to_string(mx) + " " + std::to_string(my));
    run({"down left", "up left"});
    frame(frames_after);
}

void SCRIPTED_SCREEN::snap(const char* name) {
    wm_invalidate_screen();
    frame();
    std::string path = folder + "/" + name;
    EXPECT_TRUE(screen_image.save_file(path.c_str())) << path;
}
