#pragma once
// Screen designs that a skin file may carry (areas with pages, dialogs, and the screen objects
// on them). The program builds none itself: it reads them and writes them back unchanged.
#include <cstdint>

#include "../data_device.h"

class WM_STYLE_SET;
class WM_PTM_IMAGE_INFO;

class WM_PTM_OBJECT_INFO : public DATA_DEVICE_CLIENT {
public:
    WM_PTM_OBJECT_INFO() = default;
    ~WM_PTM_OBJECT_INFO() override;
    WM_PTM_OBJECT_INFO(const WM_PTM_OBJECT_INFO&) = delete;
    WM_PTM_OBJECT_INFO& operator=(const WM_PTM_OBJECT_INFO&) = delete;
    void reset();
    bool set_child_count(int32_t n);
    void ensure_style_set();
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;

    uint8_t object_byte = 0;
    uint64_t kind_flags = 0;
    char* first_text = nullptr;
    int32_t value_a = 0, value_b = 0;
    char* second_text = nullptr;
    int32_t value_c = 0;
    int16_t x = 0, y = 0, width = -1, height = -1;
    WM_STYLE_SET* own_style = nullptr;
    char* caption = nullptr;
    char* caption_string = nullptr;
    WM_STYLE_SET* style_reference = nullptr;
    int32_t value_d = 0;
    char* hint_text = nullptr;
    uint8_t option_1 = 1, option_2 = 2;
    int32_t shortcut_key = -1;
    uint8_t option_3 = 2, option_4 = 1;
    WM_PTM_IMAGE_INFO* image_reference = nullptr;
    int16_t value_e = 20, value_f = 1;
    char* third_text = nullptr;
    WM_STYLE_SET* second_style_reference = nullptr;
    int16_t value_g = -1, value_h = -1;
    WM_PTM_OBJECT_INFO* children = nullptr;
    int32_t child_count = 0;
    int16_t working[4] = {-1, -1, -1, -1};

private:
    bool read_oldest_layout(DATA_DEVICE& device, int32_t version);
};

class WM_PTM_PAGE_INFO : public DATA_DEVICE_CLIENT {
public:
    WM_PTM_PAGE_INFO() = default;
    ~WM_PTM_PAGE_INFO() override;
    WM_PTM_PAGE_INFO(const WM_PTM_PAGE_INFO&) = delete;
    WM_PTM_PAGE_INFO& operator=(const WM_PTM_PAGE_INFO&) = delete;
    void reset();
    bool set_object_count(int32_t n);
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;

    int32_t page_id = 0;
    char* name = nullptr;
    WM_PTM_IMAGE_INFO* background = nullptr;
    int32_t page_value = 0;
    char* page_text = nullptr;
    WM_PTM_OBJECT_INFO* objects = nullptr;
    int32_t object_count = 0;
};

class WM_PTM_AREA_INFO : public DATA_DEVICE_CLIENT {
public:
    WM_PTM_AREA_INFO() = default;
    ~WM_PTM_AREA_INFO() override;
    WM_PTM_AREA_INFO(const WM_PTM_AREA_INFO&) = delete;
    WM_PTM_AREA_INFO& operator=(const WM_PTM_AREA_INFO&) = delete;
    void reset();
    bool set_page_count(int32_t n);
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;

    char* name = nullptr;
    uint16_t x = 0, y = 0, width = 800, height = 600;
    int32_t area_value = -1;
    WM_PTM_PAGE_INFO* pages = nullptr;
    int32_t page_count = 0;
    int16_t working[4] = {-1, -1, -1, -1};
};

class WM_PTM_DIALOG_INFO : public DATA_DEVICE_CLIENT {
public:
    WM_PTM_DIALOG_INFO() = default;
    ~WM_PTM_DIALOG_INFO() override;
    WM_PTM_DIALOG_INFO(const WM_PTM_DIALOG_INFO&) = delete;
    WM_PTM_DIALOG_INFO& operator=(const WM_PTM_DIALOG_INFO&) = delete;
    void reset();
    bool set_object_count(int32_t n);
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;

    char* name = nullptr;
    char* title = nullptr;
    int16_t x = -1, y = -1;
    uint16_t width = 200, height = 200;
    WM_PTM_OBJECT_INFO* objects = nullptr;
    int32_t object_count = 0;
};
