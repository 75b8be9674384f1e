#include "skin_font.h"

#include <cstdlib>
#include <cstring>

#include "../folder.h"
#include "../font.h"
#include "skin_records.h"
#include "skin_text.h"

uint8_t default_skin_font_loader(const char* folder_text, const char* file_name, const char* name,
                                 uint8_t wanted_id) {
    FOLDER folder;
    if (!file_name || !folder.set(folder_text)) return FONT_NONE;
    return load_font(file_name, name, wanted_id, folder);
}

SKIN_FONT_LOADER skin_font_loader = default_skin_font_loader;

WM_PTM_FONT_INFO::WM_PTM_FONT_INFO() {
    reset();
}

WM_PTM_FONT_INFO::~WM_PTM_FONT_INFO() {
    reset();
}

void WM_PTM_FONT_INFO::reset() {
    free(name);
    free(file_name);
    name = nullptr;
    file_name = nullptr;
    if (font_id != FONT_NONE) {
        unload_font(font_id);
        font_id = FONT_NONE;
    }
    skin_text::set_path(folder, "$DATA/fonts");
}

void WM_PTM_FONT_INFO::load() {
    uint8_t wanted = font_id;
    uint8_t answer = skin_font_loader(folder, file_name, name, wanted);
    if (wanted != FONT_NONE && answer == FONT_NONE)
        answer = skin_font_loader(folder, file_name, name, FONT_NONE);
    font_id = answer;
}

void WM_PTM_FONT_INFO::set_name(const char* text) {
    skin_text::replace(&name, text);
}
void WM_PTM_FONT_INFO::set_file_name(const char* text) {
    skin_text::replace(&file_name, text);
}
void WM_PTM_FONT_INFO::set_folder(const char* text) {
    skin_text::set_path(folder, text);
}

bool WM_PTM_FONT_INFO::put_to_data_device(DATA_DEVICE& device) {
    return skin_text::write_counted(device, name) && skin_text::write_counted(device, file_name) &&
           device.write_block(folder, sizeof folder) && device.write_byte(font_id);
}

bool WM_PTM_FONT_INFO::get_from_data_device(DATA_DEVICE& device) {
    reset();
    int32_t version = skin_data_version;
    if (version < 8) return true;
    if (!skin_text::read_counted(device, &name) || !skin_text::read_counted(device, &file_name)) return false;
    if (version >= 16) {
        if (!device.read_block(folder, sizeof folder)) return false;
        folder[sizeof folder - 1] = 0;
    } else if (version >= 10) {
        FOLDER stored;
        if (!stored.get_from_data_device(device)) return false;
        skin_text::set_path(folder, stored.path);
    }
    uint8_t stored_id = FONT_NONE;
    if (version >= 14 && !device.read_byte(stored_id)) return false;
    font_id = stored_id; // a wish: load() asks for it first
    load();
    return true;
}

uint8_t font_id_by_name(const char* name, WM_PTM_APP_INFO* app_info) {
    if (!app_info || !name) return FONT_NONE;
    app_info->sort_fonts();
    WM_PTM_FONT_INFO* font = app_info->find_font(name);
    return font ? font->font_id : FONT_NONE;
}

const char* font_file_by_id(WM_PTM_APP_INFO* app_info, uint8_t id) {
    if (!app_info) return nullptr;
    for (int32_t i = 0; i < app_info->font_count; ++i)
        if (app_info->fonts[i] && app_info->fonts[i]->font_id == id) return app_info->fonts[i]->file_name;
    return nullptr;
}

const char* font_name_by_id(WM_PTM_APP_INFO* app_info, uint8_t id) {
    if (!app_info) return nullptr;
    for (int32_t i = 0; i < app_info->font_count; ++i)
        if (app_info->fonts[i] && app_info->fonts[i]->font_id == id) return app_info->fonts[i]->name;
    return nullptr;
}
