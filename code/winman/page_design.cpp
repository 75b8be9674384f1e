#include "page_design.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "../folder.h"

#include "skin_records.h"
#include "skin_text.h"
#include "style_set.h"

namespace {

using skin_text::read_counted;
using skin_text::write_counted;

// Frees an array and allocates n reset records; the count is set only on success.
template <typename T>
bool set_array(T*& array, int32_t& count, int32_t n) {
    delete[] array;
    array = nullptr;
    count = 0;
    if (n <= 0) return n == 0;
    if (n > WM_PTM_APP_INFO::MAX_TABLE) return false;
    array = new (std::nothrow) T[size_t(n)];
    if (!array) return false;
    count = n;
    return true;
}

template <typename T>
bool read_array(DATA_DEVICE& device, T*& array, int32_t& count) {
    int32_t n = 0;
    if (!device.read_int(n) || n < 0 || !device.length_fits(n)) return false;
    if (!set_array(array, count, n) || count != n) return false;
    for (int32_t i = 0; i < n; ++i) {
        skin_load_progress();
        if (!array[i].get_from_data_device(device)) return false;
    }
    return true;
}

template <typename T>
bool write_array(DATA_DEVICE& device, T* array, int32_t count) {
    if (!device.write_int(count)) return false;
    for (int32_t i = 0; i < count; ++i)
        if (!array[i].put_to_data_device(device)) return false;
    return true;
}

int32_t style_position(const WM_STYLE_SET* style) {
    WM_PTM_APP_INFO* app = registered_app_info();
    return app && style ? app->index_of_style_set(style) : -1;
}

int32_t image_position(const WM_PTM_IMAGE_INFO* image) {
    WM_PTM_APP_INFO* app = registered_app_info();
    return app && image ? app->index_of_image(image) : -1;
}

WM_STYLE_SET* style_from(int32_t position) {
    WM_PTM_APP_INFO* app = registered_app_info();
    return app ? app->style_set_at(position) : nullptr;
}

WM_PTM_IMAGE_INFO* image_from(int32_t position) {
    WM_PTM_APP_INFO* app = registered_app_info();
    return app ? app->image_at(position) : nullptr;
}

uint8_t old_option(int32_t n) {
    return n == 0 ? 1 : n == 1 ? 2 : 3;
}

} // namespace

// ---- Screen objects ----

WM_PTM_OBJECT_INFO::~WM_PTM_OBJECT_INFO() {
    reset();
}

void WM_PTM_OBJECT_INFO::reset() {
    for (char** text : {&first_text, &second_text, &caption, &caption_string, &hint_text, &third_text}) {
        free(*text);
        *text = nullptr;
    }
    delete own_style;
    own_style = nullptr;
    delete[] children;
    children = nullptr;
    child_count = 0;
    object_byte = 0;
    kind_flags = 0;
    value_a = value_b = value_c = value_d = 0;
    x = y = 0;
    width = height = -1;
    style_reference = second_style_reference = nullptr;
    image_reference = nullptr;
    option_1 = 1;
    option_2 = 2;
    option_3 = 2;
    option_4 = 1;
    shortcut_key = -1;
    value_e = 20;
    value_f = 1;
    value_g = value_h = -1;
}

bool WM_PTM_OBJECT_INFO::set_child_count(int32_t n) {
    return set_array(children, child_count, n);
}

void WM_PTM_OBJECT_INFO::ensure_style_set() {
    if (!own_style) own_style = new WM_STYLE_SET;
}

bool WM_PTM_OBJECT_INFO::put_to_data_device(DATA_DEVICE& device) {
    bool ok = device.write_byte(object_byte) && device.write_int64(int64_t(kind_flags)) &&
              write_counted(device, first_text) && device.write_int(value_a) && device.write_int(value_b) &&
              write_counted(device, second_text) && device.write_int(value_c) &&
              device.write_ushort(uint16_t(x)) && device.write_ushort(uint16_t(y)) &&
              device.write_ushort(uint16_t(width)) && device.write_ushort(uint16_t(height)) &&
              device.write_byte(own_style ? 1 : 0);
    if (ok && own_style) ok = own_style->put_to_data_device(device);
    ok = ok && write_counted(device, caption) && write_counted(device, caption_string) &&
         device.write_int(style_position(style_reference)) && device.write_int(value_d) &&
         write_counted(device, hint_text) && device.write_byte(option_1) && device.write_byte(option_2) &&
         device.write_byte(shortcut_key != -1 ? 1 : 0);
    if (ok && shortcut_key != -1) ok = device.write_int(shortcut_key);
    return ok && device.write_byte(option_3) && device.write_byte(option_4) &&
           device.write_int(image_position(image_reference)) && device.write_ushort(uint16_t(value_e)) &&
           device.write_ushort(uint16_t(value_f)) && write_counted(device, third_text) &&
           device.write_int(style_position(second_style_reference)) &&
           device.write_ushort(uint16_t(value_g)) && device.write_ushort(uint16_t(value_h)) &&
           write_array(device, children, child_count);
}

bool WM_PTM_OBJECT_INFO::get_from_data_device(DATA_DEVICE& device) {
    reset();
    const int32_t version = skin_data_version;
    if (version < 8) return read_oldest_layout(device, version);
    if (version >= 22 && !device.read_byte(object_byte)) return false;
    if (version >= 27) {
        int64_t flags = 0;
        if (!device.read_int64(flags)) return false;
        kind_flags = uint64_t(flags);
    } else if (version >= 13) {
        uint32_t flags = 0;
        if (!device.read_uint(flags)) return false;
        kind_flags = flags;
    } else {
        int32_t old_kind = 0;
        if (!device.read_int(old_kind)) return false;
        kind_flags = old_kind == 2 ? 2 : old_kind == 4 ? 8 : 16;
    }
    uint16_t box[4] = {};
    if (!read_counted(device, &first_text) || !device.read_int(value_a) || !device.read_int(value_b) ||
        !read_counted(device, &second_text) || !device.read_int(value_c))
        return false;
    for (uint16_t& value : box)
        if (!device.read_ushort(value)) return false;
    x = int16_t(box[0]);
    y = int16_t(box[1]);
    width = int16_t(box[2]);
    height = int16_t(box[3]);
    int32_t discarded = 0;
    if (version >= 11 && version <= 17 && !device.read_int(discarded)) return false;
    uint8_t has_style = 0;
    if (!device.read_byte(has_style)) return false;
    if (has_style == 1) {
        ensure_style_set();
        if (!own_style->get_from_data_device(device)) return false;
    }
    if (!read_counted(device, &caption)) return false;
    if (version >= 26) {
        if (!read_counted(device, &caption_string)) return false;
    } else {
        caption_string = skin_text::copy(caption);
    }
    int32_t position = -1;
    if (!device.read_int(position)) return false;
    style_reference = style_from(position);
    if (version >= 21 && !device.read_int(value_d)) return false;
    if (!read_counted(device, &hint_text) || !device.read_byte(option_1)) return false;
    if (version >= 12) {
        if (!device.read_byte(option_2)) return false;
    } else {
        int32_t n = 0;
        if (!device.read_int(n)) return false;
        option_2 = old_option(n);
    }
    if (version >= 19) {
        uint8_t has_key = 0;
        if (!device.read_byte(has_key)) return false;
        if (has_key == 1 && !device.read_int(shortcut_key)) return false;
    }
    if (version >= 12) {
        if (!device.read_byte(option_3)) return false;
    } else {
        int32_t n = 0;
        if (!device.read_int(n)) return false;
        option_3 = old_option(n);
    }
    if (!device.read_byte(option_4)) return false;
    if (version >= 17) {
        if (!device.read_int(position)) return false;
        image_reference = image_from(position);
    }
    if (version >= 21) {
        uint16_t e = 0, f = 0;
        if (!device.read_ushort(e) || !device.read_ushort(f) || !read_counted(device, &third_text) ||
            !device.read_int(position))
            return false;
        value_e = int16_t(e);
        value_f = int16_t(f);
        second_style_reference = style_from(position);
    }
    if (version >= 20) {
        uint16_t g = 0, h = 0;
        if (!device.read_ushort(g) || !device.read_ushort(h)) return false;
        value_g = int16_t(g);
        value_h = int16_t(h);
    }
    return read_array(device, children, child_count);
}

// Files before version 8 stored a screen object's look inline, with a flag word of their own.
bool WM_PTM_OBJECT_INFO::read_oldest_layout(DATA_DEVICE& device, int32_t version) {
    int32_t old_kind = 0;
    if (!device.read_int(old_kind)) return false;
    kind_flags = old_kind == 2 ? 2 : old_kind == 4 ? 8 : 16;
    ensure_style_set();
    WM_STYLE_SET& style = *own_style;
    uint16_t box[4] = {};
    if (!device.read_int(style.shading_type) || !device.read_int(value_a) || !device.read_int(value_b) ||
        !device.read_int(value_c) || !device.read_byte(style.visible))
        return false;
    for (uint16_t& value : box)
        if (!device.read_ushort(value)) return false;
    x = int16_t(box[0]);
    y = int16_t(box[1]);
    width = int16_t(box[2]);
    height = int16_t(box[3]);
    if (version >= 2 && (!read_counted(device, &first_text) || !read_counted(device, &second_text)))
        return false;
    auto read_font = [&]() {
        uint16_t fx = 0, fy = 0;
        if (!device.read_byte(style.font_id) || !device.read_ushort(fx) || !device.read_ushort(fy))
            return false;
        style.font_x_sz = int16_t(fx);
        style.font_y_sz = int16_t(fy);
        return true;
    };
    if (kind_flags == 2) {
        if (!read_counted(device, &caption)) return false;
        if (version >= 7 && !read_counted(device, &hint_text)) return false;
        uint32_t* colours[6] = {&style.bg_colour,     &style.fg_colour,        &style.fading_colour,
                                &style.active_colour, &style.highlight_colour, &style.highlight_text_colour};
        for (uint32_t* colour : colours)
            if (!device.read_uint(*colour)) return false;
        int32_t discarded = 0;
        uint32_t word = 0;
        if (!device.read_int(discarded)) return false;
        if (version < 5) {
            int16_t short_word = 0;
            if (!device.read_short(short_word)) return false;
            word = uint16_t(short_word);
        } else if (!device.read_uint(word)) {
            return false;
        }
        uint8_t skipped = 0, byte_b = 0;
        if (!device.read_short(style.shading_flags) || !device.read_byte(skipped) ||
            !device.read_byte(byte_b))
            return false;
        if (version >= 3) {
            char* file = nullptr;
            if (!read_counted(device, &file)) return false;
            if (file && strlen(file) > 255) file[255] = 0;
            style.set_image_filename(file);
            free(file);
            FOLDER buttons;
            buttons.set("$DATA");
            buttons.enter("buttons");
            skin_text::set_path(style.image_path, buttons.path);
        }
        if (version >= 4 && !device.read_byte(option_1)) return false;
        if (version >= 6 && !read_font()) return false;
        word = ((word >> 13) << 15) | (word & 0x1FFFu);
        static const struct {
            uint32_t bit, drawing, extended;
        } table[] = {{0x1, 0x40, 0},         {0x2, 0x80, 0},         {0x10, 0, 0x04},
                     {0x20, 0, 0x08},        {0x40, 0, 0x10},        {0x80, 0, 0x20},
                     {0x100, 0x20, 0},       {0x400, 0x08, 0},       {0x800, 0x10, 0},
                     {0x1000, 0x01, 0},      {0x2000, 0x100, 0},     {0x4000, 0x200, 0},
                     {0x8000, 0x400, 0},     {0x10000, 0x800, 0},    {0x20000, 0x2000, 0},
                     {0x40000, 0x4000, 0},   {0x80000, 0x8000, 0},   {0x100000, 0x10000, 0},
                     {0x200000, 0x20000, 0}, {0x400000, 0x40000, 0}, {0x800000, 0x80000, 0}};
        style.flags = 0;
        style.extended_flags = 0;
        for (const auto& entry : table) {
            if (!(word & entry.bit)) continue;
            style.flags |= entry.drawing;
            style.extended_flags |= entry.extended;
        }
        if (word & 0x200) style.flags |= style.shading_flags < 0 ? 0x3u : 0x5u;
        if (byte_b) style.extended_flags |= 0x02;
    } else if (kind_flags == 16) {
        int16_t word = 0;
        if (!read_counted(device, &caption) || !device.read_uint(style.bg_colour) ||
            !device.read_uint(style.fg_colour) || !device.read_uint(style.fading_colour) ||
            !device.read_short(word) || !device.read_short(style.shading_flags))
            return false;
        if (version >= 6 && !read_font()) return false;
        static const struct {
            uint32_t bit, drawing;
        } table[] = {{0x1, 0x3},       {0x2, 0x5},       {0x4, 0x40},       {0x8, 0x80},      {0x40, 0x20},
                     {0x80, 0x08},     {0x100, 0x10},    {0x200, 0x400},    {0x400, 0x800},   {0x800, 0x2000},
                     {0x1000, 0x4000}, {0x2000, 0x8000}, {0x4000, 0x10000}, {0x8000, 0x20000}};
        style.flags = 0;
        style.extended_flags = 0;
        for (const auto& entry : table)
            if (uint16_t(word) & entry.bit) style.flags |= entry.drawing;
    }
    caption_string = skin_text::copy(caption);
    return read_array(device, children, child_count);
}

// ---- Pages ----

WM_PTM_PAGE_INFO::~WM_PTM_PAGE_INFO() {
    reset();
}

void WM_PTM_PAGE_INFO::reset() {
    free(name);
    free(page_text);
    name = page_text = nullptr;
    delete[] objects;
    objects = nullptr;
    object_count = 0;
    page_id = 0;
    background = nullptr;
    page_value = 0;
}

bool WM_PTM_PAGE_INFO::set_object_count(int32_t n) {
    return set_array(objects, object_count, n);
}

bool WM_PTM_PAGE_INFO::put_to_data_device(DATA_DEVICE& device) {
    return device.write_int(page_id) && write_counted(device, name) &&
           device.write_int(image_position(background)) && device.write_int(page_value) &&
           write_counted(device, page_text) && write_array(device, objects, object_count);
}

bool WM_PTM_PAGE_INFO::get_from_data_device(DATA_DEVICE& device) {
    reset();
    const int32_t version = skin_data_version;
    if (!device.read_int(page_id) || !read_counted(device, &name)) return false;
    if (version >= 17) {
        int32_t position = -1;
        if (!device.read_int(position) || !device.read_int(page_value)) return false;
        background = image_from(position);
    } else {
        char* file = nullptr;
        if (!read_counted(device, &file)) return false;
        WM_PTM_APP_INFO* app = registered_app_info();
        if (file && *file && app && app->add_image()) {
            WM_PTM_IMAGE_INFO* image = app->images[app->image_count - 1];
            char label[32];
            snprintf(label, sizeof label, "Page %x", uint32_t(page_id));
            image->set_name(label);
            image->set_file_name(file);
            background = image;
        }
        free(file);
    }
    if (version >= 26 && !read_counted(device, &page_text)) return false;
    return read_array(device, objects, object_count);
}

// ---- Areas ----

WM_PTM_AREA_INFO::~WM_PTM_AREA_INFO() {
    reset();
}

void WM_PTM_AREA_INFO::reset() {
    free(name);
    name = nullptr;
    x = y = 0;
    width = 800;
    height = 600;
    area_value = -1;
    delete[] pages;
    pages = nullptr;
    page_count = 0;
}

bool WM_PTM_AREA_INFO::set_page_count(int32_t n) {
    return set_array(pages, page_count, n);
}

bool WM_PTM_AREA_INFO::put_to_data_device(DATA_DEVICE& device) {
    return write_counted(device, name) && device.write_ushort(x) && device.write_ushort(y) &&
           device.write_ushort(width) && device.write_ushort(height) && device.write_int(area_value) &&
           write_array(device, pages, page_count);
}

bool WM_PTM_AREA_INFO::get_from_data_device(DATA_DEVICE& device) {
    reset();
    if (!read_counted(device, &name) || !device.read_ushort(x) || !device.read_ushort(y) ||
        !device.read_ushort(width) || !device.read_ushort(height) || !device.read_int(area_value) ||
        !read_array(device, pages, page_count))
        return false;
    uint8_t skipped[2];
    if (skin_data_version >= 8 && skin_data_version <= 17 && !device.read_block(skipped, 2)) return false;
    return true;
}

// ---- Dialogs ----

WM_PTM_DIALOG_INFO::~WM_PTM_DIALOG_INFO() {
    reset();
}

void WM_PTM_DIALOG_INFO::reset() {
    free(name);
    free(title);
    name = title = nullptr;
    x = y = -1;
    width = height = 200;
    delete[] objects;
    objects = nullptr;
    object_count = 0;
}

bool WM_PTM_DIALOG_INFO::set_object_count(int32_t n) {
    return set_array(objects, object_count, n);
}

bool WM_PTM_DIALOG_INFO::put_to_data_device(DATA_DEVICE& device) {
    return write_counted(device, name) && write_counted(device, title) && device.write_ushort(uint16_t(x)) &&
           device.write_ushort(uint16_t(y)) && device.write_ushort(width) && device.write_ushort(height) &&
           write_array(device, objects, object_count);
}

bool WM_PTM_DIALOG_INFO::get_from_data_device(DATA_DEVICE& device) {
    reset();
    uint16_t ux = 0, uy = 0;
    if (!read_counted(device, &name) || !read_counted(device, &title) || !device.read_ushort(ux) ||
        !device.read_ushort(uy) || !device.read_ushort(width) || !device.read_ushort(height))
        return false;
    x = int16_t(ux);
    y = int16_t(uy);
    return read_array(device, objects, object_count);
}
