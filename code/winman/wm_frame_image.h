#pragma once
// WM_FRAME_IMAGE is a frame drawn from cached pieces: overlays, nine parts (corners, edges,
// centre), three parts in a row or a column, one plain picture, or one whole picture cut in
// nine or three ("%s_9way", "%s_3wayh", "%s_3wayv"). Pieces come from the skin's image cache
// by name and go back to it on release, so equal frames share their pictures.
#include <cstdint>

#include "image.h"

// Where the pieces come from: the skin's image cache binds these three calls. Without a binding
// every look-up finds nothing.
struct WM_FRAME_PIECE_SOURCE {
    // The shared picture named `name` in the folder (one use added), or null.
    IMAGE* (*get_image)(const char* folder, const char* name, int32_t cache_flags) = nullptr;
    // Gives one use back.
    void (*release)(IMAGE* image) = nullptr;
    // Adds one use to a picture already held.
    void (*add_use)(IMAGE* image) = nullptr;
};
void set_frame_piece_source(const WM_FRAME_PIECE_SOURCE& source);
const WM_FRAME_PIECE_SOURCE& frame_piece_source();

enum WM_FRAME_PIECE : int32_t {
    FRAME_TOP_LEFT,
    FRAME_TOP_MID,
    FRAME_TOP_RIGHT,
    FRAME_MID_LEFT,
    FRAME_MID_MID,
    FRAME_MID_RIGHT,
    FRAME_BOTTOM_LEFT,
    FRAME_BOTTOM_MID,
    FRAME_BOTTOM_RIGHT,
    FRAME_PIECE_COUNT,
};

enum WM_FRAME_LAYOUT : int32_t {
    FRAME_NONE,
    FRAME_NINE,       // nine pieces
    FRAME_THREE_H,    // left, mid, right in FRAME_MID_LEFT/MID/RIGHT
    FRAME_THREE_V,    // top, mid, bottom in FRAME_TOP_MID/MID_MID/BOTTOM_MID
    FRAME_PLAIN,      // one picture, stretched
    FRAME_WHOLE_NINE, // one picture cut in nine by thirds
    FRAME_WHOLE_THREE_H,
    FRAME_WHOLE_THREE_V,
};

class WM_FRAME_IMAGE {
public:
    // The overlays: colour, shading and text ("_colay", "_solay", "_tolay").
    IMAGE* overlays[3] = {};
    IMAGE* pieces[FRAME_PIECE_COUNT] = {};
    int32_t layout = FRAME_NONE;

    WM_FRAME_IMAGE() = default;
    WM_FRAME_IMAGE(const WM_FRAME_IMAGE& other) { copy(other); }
    WM_FRAME_IMAGE& operator=(const WM_FRAME_IMAGE& other);
    ~WM_FRAME_IMAGE() { release(); }

    // Looks the pieces up under `base_name`; true when a usable centre was found.
    bool load(const char* folder, const char* base_name, int32_t cache_flags = 0);
    // Shares the other frame's pieces (one use more on each).
    void copy(const WM_FRAME_IMAGE& other);
    void release();
    bool has_centre() const { return layout != FRAME_NONE; }
    // Draws the frame filling the rectangle (inclusive corners) of the target.
    void draw(IMAGE& target, int32_t x1, int32_t y1, int32_t x2, int32_t y2) const;
};
