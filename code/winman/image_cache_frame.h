#pragma once
// A frame image: the picture of one widget state built from shared cache pieces. Nine pieces
// (corners, edges, centre) stretch to any size, three pieces stretch one way, a single image
// scales; optional overlays are drawn over the centre.
#include <cstdint>

class IMAGE;
class IMAGE_CACHE;

class WM_FRAME_IMAGE {
public:
    enum PIECE : int32_t {
        TOP_LEFT,
        TOP_MID,
        TOP_RIGHT,
        MID_LEFT,
        MID_MID,
        MID_RIGHT,
        BOTTOM_LEFT,
        BOTTOM_MID,
        BOTTOM_RIGHT,
        CENTRE_OVERLAY,
        SIDE_OVERLAY,
        TOP_OVERLAY,
        PIECE_COUNT
    };
    // The *_WHOLE layouts cut one image into thirds instead of naming each piece.
    enum LAYOUT : uint8_t {
        LAYOUT_NONE,
        LAYOUT_SINGLE,
        LAYOUT_THREE_H,
        LAYOUT_THREE_V,
        LAYOUT_NINE,
        LAYOUT_NINE_WHOLE,
        LAYOUT_THREE_H_WHOLE,
        LAYOUT_THREE_V_WHOLE
    };

    explicit WM_FRAME_IMAGE(IMAGE_CACHE* cache);
    ~WM_FRAME_IMAGE();
    WM_FRAME_IMAGE(const WM_FRAME_IMAGE&) = delete;
    WM_FRAME_IMAGE& operator=(const WM_FRAME_IMAGE&) = delete;

    // Fetches the pieces of `base` from the folder (folder-macro text); true when a centre piece
    // was found. Pieces are given back first.
    bool load(const char* folder, const char* base, uint32_t cache_flags);
    // Shares the other's pieces (one more use of each).
    void copy_from(const WM_FRAME_IMAGE& other);
    void release();
    bool has_centre() const { return pieces[MID_MID] != nullptr; }
    IMAGE* piece(int32_t index) const { return index >= 0 && index < PIECE_COUNT ? pieces[index] : nullptr; }
    LAYOUT layout() const { return kind; }
    // Natural size of the whole frame (pieces added up).
    int32_t natural_width() const;
    int32_t natural_height() const;
    // Stretches the frame over the rectangle of the target.
    void draw(IMAGE& target, int32_t x, int32_t y, int32_t width, int32_t height);

private:
    IMAGE_CACHE* cache;
    IMAGE* pieces[PIECE_COUNT] = {};
    LAYOUT kind = LAYOUT_NONE;
};
