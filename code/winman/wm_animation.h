#pragma once
// WM_ANIMATION shows a looping sprite animation cut from one strip image whose frames lie
// side by side (the start-up's loading animation).
#include <cstdint>

#include "image.h"
#include "wm_screen_object.h"

// The program-wide loading-animation strip (owned by the start-up; null until it is loaded).
extern IMAGE* wm_loading_animation_image;

constexpr int16_t WM_ANIMATION_FRAMES = 6;
constexpr int16_t WM_ANIMATION_INTERVAL_MS = 50;

class WM_ANIMATION : public WM_SCREEN_OBJECT {
public:
    IMAGE* strip = nullptr;  // not owned
    IMAGE* target = nullptr; // the drawing surface
    int16_t current_frame = 1;
    int16_t frame_count = WM_ANIMATION_FRAMES;
    int16_t frame_height = 0;
    int16_t frame_width = 0;
    int16_t sprite_x = 0;
    int16_t sprite_y = 0;
    bool mouse_was_down = false;
    bool running = true;
    int16_t click_x = -1;
    int16_t click_y = -1;
    int16_t frame_interval = WM_ANIMATION_INTERVAL_MS;
    uint32_t last_frame_time = 0;
    uint16_t frame_border_flags = 0;
    int32_t shading_type = 0;

    // The strip defaults to the program-wide loading animation.
    WM_ANIMATION(int32_t px, int32_t py, IMAGE* strip_image = nullptr);

    int32_t monitor() override;
    // 1 when the animation stepped to its next frame.
    int32_t process(bool with_floating = false) override;
    void draw() override;
};
