#include "skin_records.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "../data_file.h"
#include "../folder.h"
#include "../trace_log.h"
#include "image_cache.h"
#include "page_design.h"
#include "skin_text.h"

int32_t skin_data_version = SKIN_FILE_VERSION;

namespace {

using skin_text::read_counted;
using skin_text::write_counted;

WM_PTM_APP_INFO* the_registered_app_info = nullptr;

template <typename T>
void free_table(T**& table, int32_t& count) {
    for (int32_t i = 0; i < count; ++i)
        delete table[i];
    free(table);
    table = nullptr;
    count = 0;
}

template <typename T>
bool allocate_table(T**& table, int32_t& count, int32_t n) {
    free_table(table, count);
    if (n <= 0) return n == 0;
    if (n > WM_PTM_APP_INFO::MAX_TABLE) return false;
    table = static_cast<T**>(calloc(size_t(n), sizeof(T*)));
    if (!table) return false;
    for (int32_t i = 0; i < n; ++i) {
        table[i] = new (std::nothrow) T;
        if (!table[i]) {
            count = i;
            free_table(table, count);
            return false;
        }
    }
    count = n;
    return true;
}

template <typename T>
T* append(T**& table, int32_t& count) {
    if (count >= WM_PTM_APP_INFO::MAX_TABLE) return nullptr;
    auto** grown = static_cast<T**>(realloc(table, size_t(count + 1) * sizeof(T*)));
    if (!grown) return nullptr;
    table = grown;
    T* record = new (std::nothrow) T;
    if (!record) return nullptr;
    table[count++] = record;
    return record;
}

const char* record_name(const WM_STYLE_SET* record) {
    return record->name;
}
template <typename T>
const char* record_name(const T* record) {
    return record->name;
}

template <typename T>
void sort_table(T** table, int32_t count) {
    if (!table || count < 2) return;
    std::sort(table, table + count, [](const T* a, const T* b) {
        return compare_record_names(record_name(a), record_name(b)) < 0;
    });
}

template <typename T>
T* search(T** table, int32_t count, const char* name, int32_t* index) {
    if (index) *index = -1;
    if (!table || !name) return nullptr;
    int32_t low = 0, high = count - 1;
    while (low <= high) {
        int32_t mid = low + (high - low) / 2;
        int32_t order = compare_record_names(record_name(table[mid]), name);
        if (order == 0) {
            if (index) *index = mid;
            return table[mid];
        }
        if (order < 0)
            low = mid + 1;
        else
            high = mid - 1;
    }
    return nullptr;
}

template <typename T>
bool read_table(DATA_DEVICE& device, WM_PTM_APP_INFO& app, T**& table, int32_t& count,
                bool (WM_PTM_APP_INFO::*setter)(int32_t)) {
    int32_t n = 0;
    if (!device.read_int(n) || n < 0 || n > WM_PTM_APP_INFO::MAX_TABLE || !device.length_fits(n))
        return false;
    if (!(app.*setter)(n) || count != n) return false;
    for (int32_t i = 0; i < n; ++i) {
        skin_load_progress();
        if (!table[i]->get_from_data_device(device)) return false;
    }
    return true;
}

template <typename T>
bool write_table(DATA_DEVICE& device, T** table, int32_t count) {
    if (!device.write_int(count)) return false;
    for (int32_t i = 0; i < count; ++i)
        if (!table[i]->put_to_data_device(device)) return false;
    return true;
}

bool read_transition(DATA_DEVICE& device, WM_PTM_TRANSITION& transition) {
    return device.read_short(transition.flags) && device.read_int(transition.value_a) &&
           device.read_int(transition.value_b) && device.read_byte(transition.kind);
}

bool write_transition(DATA_DEVICE& device, const WM_PTM_TRANSITION& transition) {
    return device.write_short(transition.flags) && device.write_int(transition.value_a) &&
           device.write_int(transition.value_b) && device.write_byte(transition.kind);
}

// Four stored bytes that each set one bit of an older transition flag word.
bool read_old_transition_flags(DATA_DEVICE& device, WM_PTM_TRANSITION& transition) {
    static const int16_t bits[4] = {0x10, 0x20, 0x01, 0x02};
    transition.flags = 0;
    for (int16_t bit : bits) {
        uint8_t value = 0;
        if (!device.read_byte(value)) return false;
        if (value) transition.flags = int16_t(transition.flags | bit);
    }
    return true;
}

} // namespace

int32_t compare_record_names(const char* a, const char* b) {
    int order = strcmp(a ? a : "", b ? b : ""); // strcmp compares as unsigned bytes
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

int32_t compare_style_set_names(const WM_STYLE_SET* a, const WM_STYLE_SET* b) {
    return compare_record_names(a ? a->name : nullptr, b ? b->name : nullptr);
}

WM_PTM_APP_INFO* registered_app_info() {
    return the_registered_app_info;
}
void register_app_info(WM_PTM_APP_INFO* app_info) {
    if (app_info && the_registered_app_info && the_registered_app_info != app_info)
        fatal_exit_printf("%s, line %d: %s", "code\\winman\\wm_page_tool_manager", 95,
                          "Two page tool managers declared");
    the_registered_app_info = app_info;
}

// ---- Colours, constants, images ----

WM_PTM_COLOUR_INFO::~WM_PTM_COLOUR_INFO() {
    free(name);
}
void WM_PTM_COLOUR_INFO::set_name(const char* text) {
    skin_text::replace(&name, text);
}

bool WM_PTM_COLOUR_INFO::put_to_data_device(DATA_DEVICE& device) {
    return write_counted(device, name) && device.write_uint(colour);
}

bool WM_PTM_COLOUR_INFO::get_from_data_device(DATA_DEVICE& device) {
    free(name);
    name = nullptr;
    colour = 0xFF000000;
    if (skin_data_version < 8) return true;
    return read_counted(device, &name) && device.read_uint(colour);
}

WM_PTM_CONSTANT_INFO::WM_PTM_CONSTANT_INFO() {
    value.set_type(PARAMETER_STRING);
}
WM_PTM_CONSTANT_INFO::~WM_PTM_CONSTANT_INFO() {
    free(name);
}
void WM_PTM_CONSTANT_INFO::set_name(const char* text) {
    skin_text::replace(&name, text);
}
int32_t WM_PTM_CONSTANT_INFO::int_value() const {
    return value.get_int(PARAMETER_VALUE);
}

bool WM_PTM_CONSTANT_INFO::put_to_data_device(DATA_DEVICE& device) {
    return write_counted(device, name) && value.put_to_data_device(device);
}

bool WM_PTM_CONSTANT_INFO::get_from_data_device(DATA_DEVICE& device) {
    free(name);
    name = nullptr;
    value.set_type(PARAMETER_STRING);
    if (skin_data_version < 8) return true;
    if (!read_counted(device, &name)) return false;
    if (skin_data_version >= 17) return value.get_from_data_device(device);
    int32_t number = 0;
    if (!device.read_int(number)) return false;
    value.set_type(PARAMETER_INT32);
    return value.set_int(PARAMETER_VALUE, number);
}

WM_PTM_IMAGE_INFO::WM_PTM_IMAGE_INFO() {
    skin_text::set_path(folder, "$DATA/images");
}

WM_PTM_IMAGE_INFO::~WM_PTM_IMAGE_INFO() {
    if (image) skin_image_cache().release_image(image);
    free(name);
    free(file_name);
}

void WM_PTM_IMAGE_INFO::set_name(const char* text) {
    skin_text::replace(&name, text);
}
void WM_PTM_IMAGE_INFO::set_file_name(const char* text) {
    skin_text::replace(&file_name, text);
}
void WM_PTM_IMAGE_INFO::set_folder(const char* text) {
    skin_text::set_path(folder, text);
}

void WM_PTM_IMAGE_INFO::fetch_image(uint32_t cache_flags) {
    if (image) skin_image_cache().release_image(image);
    image = file_name ? skin_image_cache().get_image(folder, file_name, cache_flags) : nullptr;
}

bool WM_PTM_IMAGE_INFO::put_to_data_device(DATA_DEVICE& device) {
    return write_counted(device, name) && write_counted(device, file_name) &&
           device.write_block(folder, sizeof folder);
}

bool WM_PTM_IMAGE_INFO::get_from_data_device(DATA_DEVICE& device) {
    if (image) skin_image_cache().release_image(image);
    image = nullptr;
    free(name);
    free(file_name);
    name = file_name = nullptr;
    skin_text::set_path(folder, "$DATA/images");
    const int32_t version = skin_data_version;
    if (version < 8) return true;
    if (!read_counted(device, &name) || !read_counted(device, &file_name)) return false;
    if (version >= 16) {
        if (!device.read_block(folder, sizeof folder)) return false;
        folder[sizeof folder - 1] = 0;
    } else if (version >= 10) {
        FOLDER stored;
        if (!stored.get_from_data_device(device)) return false;
        skin_text::set_path(folder, stored.path);
    }
    fetch_image(0);
    return true;
}

// ---- The app info ----

WM_PTM_APP_INFO::WM_PTM_APP_INFO() {
    reset();
}

WM_PTM_APP_INFO::~WM_PTM_APP_INFO() {
    free_tables();
    free(name);
}

void WM_PTM_APP_INFO::free_tables() {
    free_table(style_sets, style_set_count);
    free_table(fonts, font_count);
    free_table(colours, colour_count);
    free_table(images, image_count);
    free_table(constants, constant_count);
    free_table(dialogs, dialog_count);
    delete[] areas;
    areas = nullptr;
    area_count = 0;
}

void WM_PTM_APP_INFO::reset_designer() {
    memset(window_name, 0, sizeof window_name);
    for (int16_t& value : window_values)
        value = -1;
    window_bytes[0] = window_bytes[1] = 0;
    designer_byte_a = 0;
    designer_value_b = 700;
    designer_value_c = 10;
    const uint32_t colours_reset[5] = {0xFFC0C0C0, 0xFF808080, 0xFFFFFFFF, 0xFF000000, 0xFFFFFF00};
    memcpy(designer_colour, colours_reset, sizeof designer_colour);
    designer_byte_d = 0;
    designer_byte_e = designer_byte_f = 1;
    designer_value_g = 200;
    designer_value_h = 6;
    designer_value_i = 0;
    // The window manager's built-in transitions are not known here: plain cuts.
    menu_transition_1 = menu_transition_2 = dialog_transition = WM_PTM_TRANSITION{};
    for (WM_STYLE_SET& style : designer_style)
        style.reset();
    WM_STYLE_SET& a = designer_style[0];
    a.shading_type = 3;
    a.fg_colour = 0xFF000000;
    a.bg_colour = 0xFFFFD000;
    a.fading_colour = 0xFFFF0000;
    a.flags = 0x10B;
    a.shading_flags = 15;
    designer_style[1].fg_colour = 0xFF0000FF;
    designer_style[1].bg_colour = 0xFFC0C0C0;
    designer_style[2].fg_colour = 0xFF000000;
    designer_style[2].bg_colour = 0xFFFF0000;
    WM_STYLE_SET& d = designer_style[3];
    d.fg_colour = 0xFF000000;
    d.bg_colour = 0xFFC0C0C0;
    d.highlight_colour = 0xFFFF0000;
    d.highlight_text_colour = 0xFF000000;
    d.flags = 1;
    designer_byte_j = designer_byte_k = designer_byte_l = 1;
    designer_byte_m = designer_byte_n = 0;
}

void WM_PTM_APP_INFO::reset() {
    free_tables();
    free(name);
    name = nullptr;
    reset_designer();
}

bool WM_PTM_APP_INFO::set_style_set_count(int32_t n) {
    return allocate_table(style_sets, style_set_count, n);
}
bool WM_PTM_APP_INFO::set_font_count(int32_t n) {
    return allocate_table(fonts, font_count, n);
}
bool WM_PTM_APP_INFO::set_colour_count(int32_t n) {
    return allocate_table(colours, colour_count, n);
}
bool WM_PTM_APP_INFO::set_image_count(int32_t n) {
    return allocate_table(images, image_count, n);
}
bool WM_PTM_APP_INFO::set_constant_count(int32_t n) {
    return allocate_table(constants, constant_count, n);
}
bool WM_PTM_APP_INFO::set_dialog_count(int32_t n) {
    return allocate_table(dialogs, dialog_count, n);
}

bool WM_PTM_APP_INFO::set_area_count(int32_t n) {
    delete[] areas;
    areas = nullptr;
    area_count = 0;
    if (n <= 0) return n == 0;
    if (n > MAX_TABLE) return false;
    areas = new (std::nothrow) WM_PTM_AREA_INFO[size_t(n)];
    if (!areas) return false;
    area_count = n;
    return true;
}

bool WM_PTM_APP_INFO::add_style_set() {
    WM_STYLE_SET* style = append(style_sets, style_set_count);
    if (!style) return false;
    char label[32];
    snprintf(label, sizeof label, "Style Set %d", style_set_count);
    style->set_name(label);
    return true;
}

#define SKIN_ADD_RECORD(function, table, count, label_format)                                                \
    bool WM_PTM_APP_INFO::function() {                                                                       \
        auto* record = append(table, count);                                                                 \
        if (!record) return false;                                                                           \
        if (!record->name) {                                                                                 \
            char label[32]; /* the names fit the 20 bytes they always had */                                 \
            snprintf(label, sizeof label, label_format, count);                                              \
            record->set_name(label);                                                                         \
        }                                                                                                    \
        return true;                                                                                         \
    }
SKIN_ADD_RECORD(add_font, fonts, font_count, "Font %d")
SKIN_ADD_RECORD(add_colour, colours, colour_count, "Colour %d")
SKIN_ADD_RECORD(add_image, images, image_count, "Image %d")
SKIN_ADD_RECORD(add_constant, constants, constant_count, "Constant %d")
#undef SKIN_ADD_RECORD

void WM_PTM_APP_INFO::sort_style_sets() {
    sort_table(style_sets, style_set_count);
}
void WM_PTM_APP_INFO::sort_fonts() {
    sort_table(fonts, font_count);
}
void WM_PTM_APP_INFO::sort_colours() {
    sort_table(colours, colour_count);
}
void WM_PTM_APP_INFO::sort_images() {
    sort_table(images, image_count);
}
void WM_PTM_APP_INFO::sort_constants() {
    sort_table(constants, constant_count);
}

void WM_PTM_APP_INFO::sort_tables() {
    sort_style_sets();
    sort_fonts();
    sort_colours();
    sort_images();
    sort_constants();
}

WM_STYLE_SET* WM_PTM_APP_INFO::find_style_set(const char* text, int32_t* index) {
    return search(style_sets, style_set_count, text, index);
}
WM_PTM_FONT_INFO* WM_PTM_APP_INFO::find_font(const char* text) {
    return search(fonts, font_count, text, nullptr);
}
WM_PTM_COLOUR_INFO* WM_PTM_APP_INFO::find_colour(const char* text) {
    return search(colours, colour_count, text, nullptr);
}
WM_PTM_IMAGE_INFO* WM_PTM_APP_INFO::find_image(const char* text, int32_t* index) {
    return search(images, image_count, text, index);
}
WM_PTM_CONSTANT_INFO* WM_PTM_APP_INFO::find_constant(const char* text, int32_t* index) {
    return search(constants, constant_count, text, index);
}

WM_STYLE_SET* WM_PTM_APP_INFO::style_set_at(int32_t index) const {
    return index >= 0 && index < style_set_count ? style_sets[index] : nullptr;
}
WM_PTM_IMAGE_INFO* WM_PTM_APP_INFO::image_at(int32_t index) const {
    return index >= 0 && index < image_count ? images[index] : nullptr;
}
int32_t WM_PTM_APP_INFO::index_of_style_set(const WM_STYLE_SET* style) const {
    for (int32_t i = 0; i < style_set_count; ++i)
        if (style_sets[i] == style) return i;
    return -1;
}
int32_t WM_PTM_APP_INFO::index_of_image(const WM_PTM_IMAGE_INFO* image) const {
    for (int32_t i = 0; i < image_count; ++i)
        if (images[i] == image) return i;
    return -1;
}

bool WM_PTM_APP_INFO::put_to_data_device(DATA_DEVICE& device) {
    bool ok = write_counted(device, name) && write_counted(device, window_name) &&
              device.write_short(window_values[0]) && device.write_short(window_values[1]) &&
              device.write_short(window_values[2]) && device.write_byte(window_bytes[0]) &&
              device.write_byte(window_bytes[1]) && device.write_byte(designer_byte_a) &&
              device.write_uint(designer_value_b) && device.write_int(designer_value_c) &&
              device.write_uint(designer_colour[0]) && device.write_uint(designer_colour[1]) &&
              device.write_uint(designer_colour[2]) && device.write_byte(designer_byte_d) &&
              device.write_byte(designer_byte_e) && device.write_byte(designer_byte_f) &&
              device.write_ushort(designer_value_g) && device.write_int(designer_value_h) &&
              device.write_uint(designer_colour[3]) && device.write_uint(designer_colour[4]) &&
              device.write_int(designer_value_i) && write_transition(device, menu_transition_1) &&
              write_transition(device, menu_transition_2) && designer_style[0].put_to_data_device(device) &&
              write_transition(device, dialog_transition) && designer_style[1].put_to_data_device(device) &&
              designer_style[2].put_to_data_device(device) && designer_style[3].put_to_data_device(device) &&
              device.write_byte(designer_byte_j) && device.write_byte(designer_byte_k) &&
              device.write_byte(designer_byte_l) && device.write_byte(designer_byte_m) &&
              device.write_byte(designer_byte_n);
    ok = ok && write_table(device, style_sets, style_set_count) && write_table(device, fonts, font_count) &&
         write_table(device, colours, colour_count) && write_table(device, images, image_count) &&
         write_table(device, constants, constant_count) && write_table(device, dialogs, dialog_count) &&
         device.write_int(area_count);
    for (int32_t i = 0; ok && i < area_count; ++i)
        ok = areas[i].put_to_data_device(device);
    return ok;
}

bool WM_PTM_APP_INFO::get_from_data_device(DATA_DEVICE& device) {
    reset();
    skin_load_progress();
    const int32_t version = skin_data_version;
    if (!read_counted(device, &name)) return false;
    // The window settings' record: its name text, then its values.
    if (version >= 29) {
        char* text = nullptr;
        if (!read_counted(device, &text)) return false;
        if (text) skin_text::copy_bounded(window_name, sizeof window_name, text);
        free(text);
        if (!device.read_short(window_values[0]) || !device.read_short(window_values[1]) ||
            !device.read_short(window_values[2]) || !device.read_byte(window_bytes[0]) ||
            !device.read_byte(window_bytes[1]))
            return false;
    } else {
        uint16_t second = 0;
        uint8_t third = 0;
        if (!device.read_short(window_values[0]) || !device.read_ushort(second) || !device.read_byte(third))
            return false;
        window_values[1] = int16_t(second);
        window_values[2] = third;
    }
    if (!device.read_byte(designer_byte_a) || !device.read_uint(designer_value_b)) return false;
    if (version >= 17 && !device.read_int(designer_value_c)) return false;
    if (!device.read_uint(designer_colour[0]) || !device.read_uint(designer_colour[1]) ||
        !device.read_uint(designer_colour[2]))
        return false;
    auto read_area_list = [&]() {
        int32_t n = 0;
        if (!device.read_int(n) || n < 0 || n > MAX_TABLE || !device.length_fits(n)) return false;
        if (!set_area_count(n) || area_count != n) return false;
        for (int32_t i = 0; i < n; ++i) {
            skin_load_progress();
            if (!areas[i].get_from_data_device(device)) return false;
        }
        return true;
    };
    if (version < 8) {
        WM_STYLE_SET& b = designer_style[1];
        WM_STYLE_SET& c = designer_style[2];
        WM_STYLE_SET& d = designer_style[3];
        uint32_t* targets[8] = {&b.bg_colour, &b.fg_colour, &c.bg_colour,        &c.fg_colour,
                                &d.bg_colour, &d.fg_colour, &d.highlight_colour, &d.highlight_text_colour};
        for (uint32_t* target : targets)
            if (!device.read_uint(*target)) return false;
        d.flags = 1;
        if (!device.read_byte(designer_byte_l)) return false;
        if (version == 0) {
            designer_value_h = 6;
            return read_area_list();
        }
        return read_area_list() && device.read_int(designer_value_h);
    }
    if (!device.read_byte(designer_byte_d)) return false;
    if (version >= 23 && (!device.read_byte(designer_byte_e) || !device.read_byte(designer_byte_f)))
        return false;
    if (!device.read_ushort(designer_value_g) || !device.read_int(designer_value_h) ||
        !device.read_uint(designer_colour[3]) || !device.read_uint(designer_colour[4]))
        return false;
    if (version <= 17) {
        uint8_t skipped[2];
        if (!device.read_block(skipped, 2)) return false;
    }
    if (!device.read_int(designer_value_i)) return false;
    skin_load_progress();
    if (version >= 25) {
        if (!read_transition(device, menu_transition_1) || !read_transition(device, menu_transition_2) ||
            !designer_style[0].get_from_data_device(device) || !read_transition(device, dialog_transition))
            return false;
    } else {
        if (!read_old_transition_flags(device, menu_transition_1) ||
            !read_old_transition_flags(device, menu_transition_2) ||
            !designer_style[0].get_from_data_device(device))
            return false;
    }
    if (!designer_style[1].get_from_data_device(device) || !designer_style[2].get_from_data_device(device) ||
        !designer_style[3].get_from_data_device(device) || !device.read_byte(designer_byte_j))
        return false;
    if (version >= 25 && !device.read_byte(designer_byte_k)) return false;
    if (!device.read_byte(designer_byte_l)) return false;
    if (version >= 18 && !device.read_byte(designer_byte_m)) return false;
    if (version >= 28 && !device.read_byte(designer_byte_n)) return false;
    if (version < 9 && !read_area_list()) return false;
    skin_load_progress();
    if (!read_table(device, *this, style_sets, style_set_count, &WM_PTM_APP_INFO::set_style_set_count) ||
        !read_table(device, *this, fonts, font_count, &WM_PTM_APP_INFO::set_font_count) ||
        !read_table(device, *this, colours, colour_count, &WM_PTM_APP_INFO::set_colour_count) ||
        !read_table(device, *this, images, image_count, &WM_PTM_APP_INFO::set_image_count) ||
        !read_table(device, *this, constants, constant_count, &WM_PTM_APP_INFO::set_constant_count))
        return false;
    if (version >= 24 &&
        !read_table(device, *this, dialogs, dialog_count, &WM_PTM_APP_INFO::set_dialog_count))
        return false;
    if (version >= 9 && !read_area_list()) return false;
    skin_load_progress();
    return true;
}

bool WM_PTM_APP_INFO::load_skin_file(const FOLDER& folder) {
    DATA_FILE* file = folder.open_data_file("skin.bin", DATA_FILE_READ, DATA_FILE_ORDER_HEADER);
    if (!file) return false;
    int16_t version = 0;
    if (!file->read_short(version) || uint16_t(version) > uint16_t(SKIN_FILE_VERSION)) {
        close_data_file(&file);
        return false;
    }
    skin_data_version = version;
    skin_load_progress();
    bool images_included = false;
    if (version >= 15) {
        uint8_t included = 0;
        if (!file->read_byte(included)) {
            close_data_file(&file);
            return false;
        }
        images_included = included != 0;
        if (images_included && !skin_image_cache().get_from_data_device(*file)) {
            close_data_file(&file);
            return false;
        }
        skin_load_progress();
    }
    style_set_image_load_flags = images_included ? 8 : 1;
    bool ok = get_from_data_device(*file);
    skin_load_progress();
    close_data_file(&file);
    skin_load_progress();
    sort_tables();
    skin_load_progress();
    skin_data_version = SKIN_FILE_VERSION;
    return ok;
}

bool WM_PTM_APP_INFO::save_skin_file(const FOLDER& folder) {
    DATA_FILE* file = folder.open_data_file("skin.bin", DATA_FILE_WRITE, DATA_FILE_ORDER_HEADER);
    if (!file) return false;
    skin_data_version = SKIN_FILE_VERSION;
    bool ok = file->write_short(SKIN_FILE_VERSION) && file->write_byte(1) &&
              skin_image_cache().put_to_data_device(*file) && put_to_data_device(*file);
    bool closed = close_data_file(&file);
    return ok && closed;
}
