#pragma once
// A font that a skin brings: its file registered with the font registry under the file's base
// name, so style sets and pages can refer to it by a small id.
#include <cstdint>

#include "../data_device.h"

class WM_PTM_APP_INFO;

class WM_PTM_FONT_INFO : public DATA_DEVICE_CLIENT {
public:
    WM_PTM_FONT_INFO();
    ~WM_PTM_FONT_INFO() override;
    WM_PTM_FONT_INFO(const WM_PTM_FONT_INFO&) = delete;
    WM_PTM_FONT_INFO& operator=(const WM_PTM_FONT_INFO&) = delete;

    void reset();
    // Registers the file; the stored id is only a wish.
    void load();
    void set_name(const char* text);
    void set_file_name(const char* text);
    void set_folder(const char* text);

    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;

    char* name = nullptr;
    char folder[2048] = {};
    uint8_t font_id = 255;
    char* file_name = nullptr;
};

// The registry call behind load(); tests replace it to watch the ids asked for.
using SKIN_FONT_LOADER = uint8_t (*)(const char* folder_text, const char* file_name, const char* name,
                                     uint8_t wanted_id);
extern SKIN_FONT_LOADER skin_font_loader;
uint8_t default_skin_font_loader(const char* folder_text, const char* file_name, const char* name,
                                 uint8_t wanted_id);

// Sorts the font table, then finds the font's id; 255 when there is none.
uint8_t font_id_by_name(const char* name, WM_PTM_APP_INFO* app_info);
// The file name of the first font with that id, or null.
const char* font_file_by_id(WM_PTM_APP_INFO* app_info, uint8_t id);
// The name of the first font with that id, or null.
const char* font_name_by_id(WM_PTM_APP_INFO* app_info, uint8_t id);
