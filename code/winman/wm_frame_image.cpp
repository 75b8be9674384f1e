#include "wm_frame_image.h"

#include <algorithm>
#include <cstdio>

namespace {

WM_FRAME_PIECE_SOURCE piece_source;

const char* const nine_suffixes[FRAME_PIECE_COUNT] = {
    "_top_left",  "_top_mid",     "_top_right",  "_mid_left",     "_mid_mid",
    "_mid_right", "_bottom_left", "_bottom_mid", "_bottom_right",
};
const char* const overlay_suffixes[3] = {"_colay", "_solay", "_tolay"};

IMAGE* fetch(const char* folder, const char* base, const char* suffix, int32_t flags) {
    if (!piece_source.get_image) return nullptr;
    char name[512];
    snprintf(name, sizeof(name), "%s%s", base, suffix);
    return piece_source.get_image(folder, name, flags);
}

IMAGE* fetch_format(const char* folder, const char* format, const char* base, int32_t flags) {
    if (!piece_source.get_image) return nullptr;
    char name[512];
    snprintf(name, sizeof(name), format, base);
    return piece_source.get_image(folder, name, flags);
}

// Draws the source rectangle scaled into the target rectangle (nearest pixel, blended).
void draw_scaled(IMAGE& target, const IMAGE& source, int32_t sx, int32_t sy, int32_t sw, int32_t sh,
                 int32_t x, int32_t y, int32_t w, int32_t h) {
    if (source.is_empty() || sw <= 0 || sh <= 0 || w <= 0 || h <= 0) return;
    if (sw == w && sh == h) {
        target.blit(source, sx, sy, x, y, w, h, BLIT_BLEND);
        return;
    }
    int32_t x1 = std::max<int32_t>(x, target.clip_x1);
    int32_t y1 = std::max<int32_t>(y, target.clip_y1);
    int32_t x2 = std::min<int32_t>(x + w - 1, target.clip_x2);
    int32_t y2 = std::min<int32_t>(y + h - 1, target.clip_y2);
    for (int32_t ty = y1; ty <= y2; ++ty) {
        int32_t source_y = sy + int32_t(int64_t(ty - y) * sh / h);
        if (source_y < 0 || source_y >= source.height) continue;
        const uint32_t* from = source.row(source_y);
        uint32_t* to = target.row(ty);
        for (int32_t tx = x1; tx <= x2; ++tx) {
            int32_t source_x = sx + int32_t(int64_t(tx - x) * sw / w);
            if (source_x < 0 || source_x >= source.width) continue;
            to[tx] = blend_pixel(to[tx], from[source_x]);
        }
    }
}

void draw_piece(IMAGE& target, const IMAGE* piece, int32_t x, int32_t y, int32_t w, int32_t h) {
    if (piece) draw_scaled(target, *piece, 0, 0, piece->width, piece->height, x, y, w, h);
}

int32_t width_of(const IMAGE* image) {
    return image ? image->width : 0;
}
int32_t height_of(const IMAGE* image) {
    return image ? image->height : 0;
}

} // namespace

void set_frame_piece_source(const WM_FRAME_PIECE_SOURCE& source) {
    piece_source = source;
}

const WM_FRAME_PIECE_SOURCE& frame_piece_source() {
    return piece_source;
}

WM_FRAME_IMAGE& WM_FRAME_IMAGE::operator=(const WM_FRAME_IMAGE& other) {
    if (&other != this) {
        release();
        copy(other);
    }
    return *this;
}

bool WM_FRAME_IMAGE::load(const char* folder, const char* base_name, int32_t cache_flags) {
    release();
    if (!base_name || !base_name[0]) return false;
    for (int32_t i = 0; i < 3; ++i)
        overlays[i] = fetch(folder, base_name, overlay_suffixes[i], cache_flags);
    for (int32_t i = 0; i < FRAME_PIECE_COUNT; ++i)
        pieces[i] = fetch(folder, base_name, nine_suffixes[i], cache_flags);
    if (pieces[FRAME_MID_MID] && pieces[FRAME_TOP_LEFT]) {
        layout = FRAME_NINE;
        return true;
    }
    // Not nine pieces: keep only what a three-part frame uses.
    IMAGE* found[FRAME_PIECE_COUNT];
    std::copy(std::begin(pieces), std::end(pieces), found);
    auto drop_except = [&](std::initializer_list<int32_t> keep) {
        for (int32_t i = 0; i < FRAME_PIECE_COUNT; ++i) {
            if (std::find(keep.begin(), keep.end(), i) != keep.end()) continue;
            if (pieces[i] && piece_source.release) piece_source.release(pieces[i]);
            pieces[i] = nullptr;
        }
    };
    IMAGE* left = fetch(folder, base_name, "_left", cache_flags);
    IMAGE* mid = fetch(folder, base_name, "_mid", cache_flags);
    IMAGE* right = fetch(folder, base_name, "_right", cache_flags);
    if (left && mid && right) {
        drop_except({});
        pieces[FRAME_MID_LEFT] = left;
        pieces[FRAME_MID_MID] = mid;
        pieces[FRAME_MID_RIGHT] = right;
        layout = FRAME_THREE_H;
        return true;
    }
    IMAGE* top = fetch(folder, base_name, "_top", cache_flags);
    IMAGE* bottom = fetch(folder, base_name, "_bottom", cache_flags);
    if (top && mid && bottom) {
        if (left && piece_source.release) piece_source.release(left);
        if (right && piece_source.release) piece_source.release(right);
        drop_except({});
        pieces[FRAME_TOP_MID] = top;
        pieces[FRAME_MID_MID] = mid;
        pieces[FRAME_BOTTOM_MID] = bottom;
        layout = FRAME_THREE_V;
        return true;
    }
    for (IMAGE* extra : {left, mid, right, top, bottom})
        if (extra && piece_source.release) piece_source.release(extra);
    drop_except({});
    struct WHOLE {
        const char* format;
        int32_t layout;
    };
    static const WHOLE wholes[] = {{"%s", FRAME_PLAIN},
                                   {"%s_9way", FRAME_WHOLE_NINE},
                                   {"%s_3wayh", FRAME_WHOLE_THREE_H},
                                   {"%s_3wayv", FRAME_WHOLE_THREE_V}};
    for (const WHOLE& whole : wholes) {
        IMAGE* image = fetch_format(folder, whole.format, base_name, cache_flags);
        if (!image) continue;
        pieces[FRAME_MID_MID] = image;
        layout = whole.layout;
        return true;
    }
    return false;
}

void WM_FRAME_IMAGE::copy(const WM_FRAME_IMAGE& other) {
    layout = other.layout;
    for (int32_t i = 0; i < 3; ++i) {
        overlays[i] = other.overlays[i];
        if (overlays[i] && piece_source.add_use) piece_source.add_use(overlays[i]);
    }
    for (int32_t i = 0; i < FRAME_PIECE_COUNT; ++i) {
        pieces[i] = other.pieces[i];
        if (pieces[i] && piece_source.add_use) piece_source.add_use(pieces[i]);
    }
}

void WM_FRAME_IMAGE::release() {
    for (IMAGE*& image : overlays) {
        if (image && piece_source.release) piece_source.release(image);
        image = nullptr;
    }
    for (IMAGE*& image : pieces) {
        if (image && piece_source.release) piece_source.release(image);
        image = nullptr;
    }
    layout = FRAME_NONE;
}

void WM_FRAME_IMAGE::draw(IMAGE& target, int32_t x1, int32_t y1, int32_t x2, int32_t y2) const {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    int32_t w = x2 - x1 + 1;
    int32_t h = y2 - y1 + 1;
    const IMAGE* centre = pieces[FRAME_MID_MID];
    switch (layout) {
    case FRAME_NINE: {
        int32_t lw = width_of(pieces[FRAME_TOP_LEFT]);
        int32_t rw = width_of(pieces[FRAME_TOP_RIGHT]);
        int32_t th = height_of(pieces[FRAME_TOP_LEFT]);
        int32_t bh = height_of(pieces[FRAME_BOTTOM_LEFT]);
        int32_t mw = std::max(0, w - lw - rw);
        int32_t mh = std::max(0, h - th - bh);
        int32_t xs[3] = {x1, x1 + lw, x1 + lw + mw};
        int32_t ws[3] = {lw, mw, rw};
        int32_t ys[3] = {y1, y1 + th, y1 + th + mh};
        int32_t hs[3] = {th, mh, bh};
        for (int32_t row = 0; row < 3; ++row)
            for (int32_t col = 0; col < 3; ++col)
                draw_piece(target, pieces[row * 3 + col], xs[col], ys[row], ws[col], hs[row]);
        break;
    }
    case FRAME_THREE_H: {
        int32_t lw = width_of(pieces[FRAME_MID_LEFT]);
        int32_t rw = width_of(pieces[FRAME_MID_RIGHT]);
        draw_piece(target, pieces[FRAME_MID_LEFT], x1, y1, lw, h);
        draw_piece(target, centre, x1 + lw, y1, std::max(0, w - lw - rw), h);
        draw_piece(target, pieces[FRAME_MID_RIGHT], x2 - rw + 1, y1, rw, h);
        break;
    }
    case FRAME_THREE_V: {
        int32_t th = height_of(pieces[FRAME_TOP_MID]);
        int32_t bh = height_of(pieces[FRAME_BOTTOM_MID]);
        draw_piece(target, pieces[FRAME_TOP_MID], x1, y1, w, th);
        draw_piece(target, centre, x1, y1 + th, w, std::max(0, h - th - bh));
        draw_piece(target, pieces[FRAME_BOTTOM_MID], x1, y2 - bh + 1, w, bh);
        break;
    }
    case FRAME_PLAIN:
        draw_piece(target, centre, x1, y1, w, h);
        break;
    case FRAME_WHOLE_NINE:
    case FRAME_WHOLE_THREE_H:
    case FRAME_WHOLE_THREE_V: {
        if (!centre) break;
        int32_t cols = layout == FRAME_WHOLE_THREE_V ? 1 : 3;
        int32_t rows = layout == FRAME_WHOLE_THREE_H ? 1 : 3;
        int32_t pw = centre->width / cols;
        int32_t ph = centre->height / rows;
        for (int32_t row = 0; row < rows; ++row) {
            int32_t dy = rows == 1 ? y1 : (row == 0 ? y1 : row == 1 ? y1 + ph : y2 - ph + 1);
            int32_t dh = rows == 1 ? h : (row == 1 ? std::max(0, h - 2 * ph) : ph);
            for (int32_t col = 0; col < cols; ++col) {
                int32_t dx = cols == 1 ? x1 : (col == 0 ? x1 : col == 1 ? x1 + pw : x2 - pw + 1);
                int32_t dw = cols == 1 ? w : (col == 1 ? std::max(0, w - 2 * pw) : pw);
                draw_scaled(target, *centre, col * pw, row * ph, pw, ph, dx, dy, dw, dh);
            }
        }
        break;
    }
    default:
        break;
    }
    for (const IMAGE* overlay : overlays)
        draw_piece(target, overlay, x1, y1, w, h);
}
