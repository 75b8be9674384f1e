#include "image_cache_frame.h"

#include <algorithm>
#include <cstdio>

#include "../image.h"
#include "image_cache.h"

namespace {

const char* const nine_suffixes[9] = {"_top_left",  "_top_mid",     "_top_right",  "_mid_left",    "_mid_mid",
                                      "_mid_right", "_bottom_left", "_bottom_mid", "_bottom_right"};
const char* const overlay_suffixes[3] = {"_colay", "_solay", "_tolay"};

// Draws part of `source` stretched over the target rectangle.
void stretch(IMAGE& target, const IMAGE& source, int32_t sx, int32_t sy, int32_t sw, int32_t sh, int32_t x,
             int32_t y, int32_t w, int32_t h) {
    if (sw <= 0 || sh <= 0 || w <= 0 || h <= 0 || source.is_empty()) return;
    if (sw == w && sh == h) {
        target.blit(source, sx, sy, x, y, w, h);
        return;
    }
    IMAGE part(sw, sh);
    if (part.is_empty()) return;
    part.blit(source, sx, sy, 0, 0, sw, sh, BLIT_COPY);
    part.resize(w, h, true);
    target.blit(part, 0, 0, x, y, w, h);
}

} // namespace

WM_FRAME_IMAGE::WM_FRAME_IMAGE(IMAGE_CACHE* cache_) : cache(cache_ ? cache_ : &skin_image_cache()) {}

WM_FRAME_IMAGE::~WM_FRAME_IMAGE() {
    release();
}

void WM_FRAME_IMAGE::release() {
    for (IMAGE*& piece : pieces) {
        if (piece) cache->release_image(piece);
        piece = nullptr;
    }
    kind = LAYOUT_NONE;
}

bool WM_FRAME_IMAGE::load(const char* folder, const char* base, uint32_t cache_flags) {
    release();
    if (!base || !*base) return false;
    char name[600];
    auto fetch = [&](const char* suffix) -> IMAGE* {
        snprintf(name, sizeof name, "%s%s", base, suffix);
        return cache->get_image(folder, name, cache_flags);
    };
    // A kept entry counts a use even when it has no pixels; only pieces with pixels are held.
    auto fetch_piece = [&](int32_t slot, const char* suffix) { pieces[slot] = fetch(suffix); };
    fetch_piece(MID_MID, "_mid_mid");
    if (pieces[MID_MID]) {
        for (int32_t i = 0; i < 9; ++i)
            if (i != MID_MID) fetch_piece(i, nine_suffixes[i]);
        kind = LAYOUT_NINE;
    } else if ((pieces[MID_MID] = fetch("_mid")) != nullptr) {
        if ((pieces[MID_LEFT] = fetch("_left")) != nullptr) {
            pieces[MID_RIGHT] = fetch("_right");
            kind = LAYOUT_THREE_H;
        } else {
            pieces[TOP_MID] = fetch("_top");
            pieces[BOTTOM_MID] = fetch("_bottom");
            kind = LAYOUT_THREE_V;
        }
    } else if ((pieces[MID_MID] = fetch("")) != nullptr) {
        kind = LAYOUT_SINGLE;
    } else if ((pieces[MID_MID] = fetch("_9way")) != nullptr) {
        kind = LAYOUT_NINE_WHOLE;
    } else if ((pieces[MID_MID] = fetch("_3wayh")) != nullptr) {
        kind = LAYOUT_THREE_H_WHOLE;
    } else if ((pieces[MID_MID] = fetch("_3wayv")) != nullptr) {
        kind = LAYOUT_THREE_V_WHOLE;
    }
    if (!pieces[MID_MID]) {
        release();
        return false;
    }
    for (int32_t i = 0; i < 3; ++i)
        pieces[CENTRE_OVERLAY + i] = fetch(overlay_suffixes[i]);
    return true;
}

void WM_FRAME_IMAGE::copy_from(const WM_FRAME_IMAGE& other) {
    if (&other == this) return;
    release();
    for (int32_t i = 0; i < PIECE_COUNT; ++i) {
        pieces[i] = other.pieces[i];
        if (pieces[i]) cache->add_use(pieces[i]);
    }
    kind = other.kind;
}

static int32_t piece_width(const IMAGE* image) {
    return image ? image->width : 0;
}
static int32_t piece_height(const IMAGE* image) {
    return image ? image->height : 0;
}

int32_t WM_FRAME_IMAGE::natural_width() const {
    switch (kind) {
    case LAYOUT_NINE:
        return piece_width(pieces[MID_LEFT]) + piece_width(pieces[MID_MID]) + piece_width(pieces[MID_RIGHT]);
    case LAYOUT_THREE_H:
        return piece_width(pieces[MID_LEFT]) + piece_width(pieces[MID_MID]) + piece_width(pieces[MID_RIGHT]);
    default:
        return piece_width(pieces[MID_MID]);
    }
}

int32_t WM_FRAME_IMAGE::natural_height() const {
    switch (kind) {
    case LAYOUT_NINE:
        return piece_height(pieces[TOP_MID]) + piece_height(pieces[MID_MID]) +
               piece_height(pieces[BOTTOM_MID]);
    case LAYOUT_THREE_V:
        return piece_height(pieces[TOP_MID]) + piece_height(pieces[MID_MID]) +
               piece_height(pieces[BOTTOM_MID]);
    default:
        return piece_height(pieces[MID_MID]);
    }
}

void WM_FRAME_IMAGE::draw(IMAGE& target, int32_t x, int32_t y, int32_t width, int32_t height) {
    if (!pieces[MID_MID] || width <= 0 || height <= 0) return;
    auto whole = [&](const IMAGE* p, int32_t dx, int32_t dy, int32_t dw, int32_t dh) {
        if (p) stretch(target, *p, 0, 0, p->width, p->height, dx, dy, dw, dh);
    };
    switch (kind) {
    case LAYOUT_NINE: {
        int32_t left =
            std::min(std::max(piece_width(pieces[TOP_LEFT]), piece_width(pieces[MID_LEFT])), width / 2);
        int32_t right =
            std::min(std::max(piece_width(pieces[TOP_RIGHT]), piece_width(pieces[MID_RIGHT])), width - left);
        int32_t top =
            std::min(std::max(piece_height(pieces[TOP_LEFT]), piece_height(pieces[TOP_MID])), height / 2);
        int32_t bottom = std::min(
            std::max(piece_height(pieces[BOTTOM_LEFT]), piece_height(pieces[BOTTOM_MID])), height - top);
        int32_t mid_w = width - left - right, mid_h = height - top - bottom;
        const int32_t xs[3] = {x, x + left, x + left + mid_w}, ws[3] = {left, mid_w, right};
        const int32_t ys[3] = {y, y + top, y + top + mid_h}, hs[3] = {top, mid_h, bottom};
        for (int32_t row = 0; row < 3; ++row)
            for (int32_t col = 0; col < 3; ++col)
                whole(pieces[row * 3 + col], xs[col], ys[row], ws[col], hs[row]);
        break;
    }
    case LAYOUT_THREE_H: {
        int32_t left = std::min(piece_width(pieces[MID_LEFT]), width / 2);
        int32_t right = std::min(piece_width(pieces[MID_RIGHT]), width - left);
        whole(pieces[MID_LEFT], x, y, left, height);
        whole(pieces[MID_MID], x + left, y, width - left - right, height);
        whole(pieces[MID_RIGHT], x + width - right, y, right, height);
        break;
    }
    case LAYOUT_THREE_V: {
        int32_t top = std::min(piece_height(pieces[TOP_MID]), height / 2);
        int32_t bottom = std::min(piece_height(pieces[BOTTOM_MID]), height - top);
        whole(pieces[TOP_MID], x, y, width, top);
        whole(pieces[MID_MID], x, y + top, width, height - top - bottom);
        whole(pieces[BOTTOM_MID], x, y + height - bottom, width, bottom);
        break;
    }
    case LAYOUT_NINE_WHOLE:
    case LAYOUT_THREE_H_WHOLE:
    case LAYOUT_THREE_V_WHOLE: {
        const IMAGE& p = *pieces[MID_MID];
        bool cut_x = kind != LAYOUT_THREE_V_WHOLE, cut_y = kind != LAYOUT_THREE_H_WHOLE;
        int32_t cw = cut_x ? p.width / 3 : 0, ch = cut_y ? p.height / 3 : 0;
        int32_t left = std::min(cw, width / 2), top = std::min(ch, height / 2);
        const int32_t sxs[3] = {0, cw, p.width - cw}, sws[3] = {cw, p.width - 2 * cw, cw};
        const int32_t sys[3] = {0, ch, p.height - ch}, shs[3] = {ch, p.height - 2 * ch, ch};
        const int32_t xs[3] = {x, x + left, x + width - left}, ws[3] = {left, width - 2 * left, left};
        const int32_t ys[3] = {y, y + top, y + height - top}, hs[3] = {top, height - 2 * top, top};
        for (int32_t row = 0; row < 3; ++row)
            for (int32_t col = 0; col < 3; ++col)
                stretch(target, p, sxs[col], sys[row], sws[col], shs[row], xs[col], ys[row], ws[col],
                        hs[row]);
        break;
    }
    default:
        whole(pieces[MID_MID], x, y, width, height);
        break;
    }
    for (int32_t i = CENTRE_OVERLAY; i <= TOP_OVERLAY; ++i) {
        const IMAGE* overlay = pieces[i];
        if (!overlay) continue;
        // Overlays keep their own size: centred, at the side, at the top.
        int32_t ox = i == SIDE_OVERLAY ? x + width - overlay->width : x + (width - overlay->width) / 2;
        int32_t oy = i == TOP_OVERLAY ? y : y + (height - overlay->height) / 2;
        target.blit(*overlay, ox, oy);
    }
}
