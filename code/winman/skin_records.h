#pragma once
// The loaded skin: named style sets, fonts, colours, images and layout constants in
// name-sorted tables, the designer settings and page designs that "skin.bin" carries, and the
// page tool manager through which the rest of the program reaches all of it by name.
#include <cstdint>

#include "../data_device.h"
#include "../image.h"
#include "../parameter.h"
#include "skin_font.h"
#include "style_set.h"

class FOLDER;
class WM_PTM_AREA_INFO;
class WM_PTM_DIALOG_INFO;

// Latest "skin.bin" format; a file above it is rejected.
constexpr int16_t SKIN_FILE_VERSION = 29;
// The version of the file being read; record readers consult it.
extern int32_t skin_data_version;

using SKIN_PROGRESS_CALLBACK = void (*)(void* object);
// Called at fixed points while a skin loads, to keep an animation moving.
void skin_load_progress();

class WM_PTM_COLOUR_INFO : public DATA_DEVICE_CLIENT {
public:
    WM_PTM_COLOUR_INFO() = default;
    ~WM_PTM_COLOUR_INFO() override;
    WM_PTM_COLOUR_INFO(const WM_PTM_COLOUR_INFO&) = delete;
    WM_PTM_COLOUR_INFO& operator=(const WM_PTM_COLOUR_INFO&) = delete;
    void set_name(const char* text);
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;

    char* name = nullptr;
    uint32_t colour = 0xFF000000;
};

class WM_PTM_CONSTANT_INFO : public DATA_DEVICE_CLIENT {
public:
    WM_PTM_CONSTANT_INFO();
    ~WM_PTM_CONSTANT_INFO() override;
    WM_PTM_CONSTANT_INFO(const WM_PTM_CONSTANT_INFO&) = delete;
    WM_PTM_CONSTANT_INFO& operator=(const WM_PTM_CONSTANT_INFO&) = delete;
    void set_name(const char* text);
    int32_t int_value() const;
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;

    char* name = nullptr;
    PARAMETER value;
};

class WM_PTM_IMAGE_INFO : public DATA_DEVICE_CLIENT {
public:
    WM_PTM_IMAGE_INFO();
    ~WM_PTM_IMAGE_INFO() override;
    WM_PTM_IMAGE_INFO(const WM_PTM_IMAGE_INFO&) = delete;
    WM_PTM_IMAGE_INFO& operator=(const WM_PTM_IMAGE_INFO&) = delete;
    void set_name(const char* text);
    void set_file_name(const char* text);
    void set_folder(const char* text);
    // Takes the image from the skin image cache (gives back any held one first).
    void fetch_image(uint32_t cache_flags);
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;

    char* name = nullptr;
    char folder[2048] = {};
    IMAGE* image = nullptr; // shared from the skin image cache
    char* file_name = nullptr;
};

// One transition setting of the designer (pop-up menus, dialogs).
struct WM_PTM_TRANSITION {
    int16_t flags = 0;
    int32_t value_a = 0;
    int32_t value_b = 0;
    uint8_t kind = 0;
};

class WM_PTM_APP_INFO : public DATA_DEVICE_CLIENT {
public:
    WM_PTM_APP_INFO();
    ~WM_PTM_APP_INFO() override;
    WM_PTM_APP_INFO(const WM_PTM_APP_INFO&) = delete;
    WM_PTM_APP_INFO& operator=(const WM_PTM_APP_INFO&) = delete;

    static constexpr int32_t MAX_TABLE = 32767;

    void reset();
    bool set_style_set_count(int32_t n);
    bool set_font_count(int32_t n);
    bool set_colour_count(int32_t n);
    bool set_image_count(int32_t n);
    bool set_constant_count(int32_t n);
    bool set_dialog_count(int32_t n);
    bool set_area_count(int32_t n);
    bool add_style_set();
    bool add_font();
    bool add_colour();
    bool add_image();
    bool add_constant();
    void sort_style_sets();
    void sort_fonts();
    void sort_colours();
    void sort_images();
    void sort_constants();
    void sort_tables();

    WM_STYLE_SET* find_style_set(const char* name, int32_t* index);
    WM_PTM_FONT_INFO* find_font(const char* name);
    WM_PTM_COLOUR_INFO* find_colour(const char* name);
    WM_PTM_IMAGE_INFO* find_image(const char* name, int32_t* index);
    WM_PTM_CONSTANT_INFO* find_constant(const char* name, int32_t* index);
    WM_STYLE_SET* style_set_at(int32_t index) const;
    WM_PTM_IMAGE_INFO* image_at(int32_t index) const;
    int32_t index_of_style_set(const WM_STYLE_SET* style) const;
    int32_t index_of_image(const WM_PTM_IMAGE_INFO* image) const;

    bool load_skin_file(const FOLDER& folder);
    bool save_skin_file(const FOLDER& folder);
    // The folder readers of a rebuild.
    void load_fonts(const FOLDER& folder);
    void load_style_sets(const FOLDER& folder, bool rewrite);
    void load_constants(const FOLDER& folder);
    void load_images(const FOLDER& folder);
    void load_colours(const FOLDER& folder);

    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;

    char* name = nullptr;
    // Window settings (name, three 16-bit values, two bytes).
    char window_name[260] = {};
    int16_t window_values[3] = {-1, -1, -1};
    uint8_t window_bytes[2] = {0, 0};
    // Designer settings: kept and written back, never interpreted.
    uint8_t designer_byte_a = 0;
    uint32_t designer_value_b = 700;
    int32_t designer_value_c = 10;
    uint32_t designer_colour[5] = {0xFFC0C0C0, 0xFF808080, 0xFFFFFFFF, 0xFF000000, 0xFFFFFF00};
    uint8_t designer_byte_d = 0, designer_byte_e = 1, designer_byte_f = 1;
    uint16_t designer_value_g = 200;
    int32_t designer_value_h = 6;
    int32_t designer_value_i = 0;
    WM_PTM_TRANSITION menu_transition_1, menu_transition_2, dialog_transition;
    WM_STYLE_SET designer_style[4];
    uint8_t designer_byte_j = 1, designer_byte_k = 1, designer_byte_l = 1, designer_byte_m = 0,
            designer_byte_n = 0;

    WM_PTM_AREA_INFO* areas = nullptr;
    int32_t area_count = 0;
    WM_STYLE_SET** style_sets = nullptr;
    int32_t style_set_count = 0;
    WM_PTM_FONT_INFO** fonts = nullptr;
    int32_t font_count = 0;
    WM_PTM_COLOUR_INFO** colours = nullptr;
    int32_t colour_count = 0;
    WM_PTM_IMAGE_INFO** images = nullptr;
    int32_t image_count = 0;
    WM_PTM_CONSTANT_INFO** constants = nullptr;
    int32_t constant_count = 0;
    WM_PTM_DIALOG_INFO** dialogs = nullptr;
    int32_t dialog_count = 0;

private:
    void reset_designer();
    void free_tables();
};

int32_t compare_style_set_names(const WM_STYLE_SET* a, const WM_STYLE_SET* b);
int32_t compare_record_names(const char* a, const char* b);

// The registered app info (null before start-up registers one).
WM_PTM_APP_INFO* registered_app_info();
// Registering a second one while another is registered ends the program; null clears it.
void register_app_info(WM_PTM_APP_INFO* app_info);

class WM_PAGE_TOOL_MANAGER {
public:
    WM_PTM_APP_INFO* app_info = nullptr;
    bool skin_loaded = false;
    char current_skin_name[259] = {};
    int32_t base_font_x_size = 13;
    int32_t base_font_y_size = 13;
    // What a load read: from "skin.bin" or rebuilt from the text files.
    bool last_load_rebuilt = false;

    bool load_skin(const char* name, int32_t font_size_modifier, bool force_rebuild,
                   SKIN_PROGRESS_CALLBACK callback, void* callback_object);
    void apply_font_size_modifier(int32_t modifier);

    WM_STYLE_SET& get_style_set(const char* name, const char* prefix, int32_t* hint);
    int32_t get_constant(const char* name, int16_t* hint);
    IMAGE& get_image(const char* name, int32_t* hint);
    uint32_t* get_colour(const char* name);
    uint8_t get_font_id(const char* name);
};

WM_PAGE_TOOL_MANAGER& page_tool_manager();
// The image whose default font the skin sets (the screen's); tests and tools may point it
// at their own surface.
extern IMAGE* skin_screen_image;

bool is_valid_skin_folder(const char* name, const char* base_macro);
// Where "skin.bin" of a skin is kept: "skin_cache"/name in the cache root (goto_cache_folder),
// a folder the user may write (never the installation) and may clear, apart from the skins
// folders so it shadows no installed skin.
bool skin_cache_folder(const char* skin_name, FOLDER& out);
