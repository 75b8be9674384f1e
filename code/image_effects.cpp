// Whole-picture colour operations: template recolouring, grey, darkening, blur, sepia, mirroring
// and the texture export.
#include <cstring>
#include <memory>
#include <new>
#include <utility>

#include "image.h"

namespace {

// The rectangle (any corner order) cut to the clip rectangle; false when nothing is left.
bool cut_to_clip(const IMAGE& image, int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2) {
    if (!image.pixels) return false;
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    if (x1 < image.clip_x1) x1 = image.clip_x1;
    if (y1 < image.clip_y1) y1 = image.clip_y1;
    if (x2 > image.clip_x2) x2 = image.clip_x2;
    if (y2 > image.clip_y2) y2 = image.clip_y2;
    return x1 <= x2 && y1 <= y2;
}

template <typename OP>
void for_each_clipped(IMAGE& image, OP op) {
    int32_t x1 = image.clip_x1, y1 = image.clip_y1, x2 = image.clip_x2, y2 = image.clip_y2;
    if (!cut_to_clip(image, x1, y1, x2, y2)) return;
    for (int32_t y = y1; y <= y2; ++y) {
        uint32_t* p = image.row(y);
        for (int32_t x = x1; x <= x2; ++x)
            p[x] = op(p[x]);
    }
}

} // namespace

void IMAGE::colourise(uint32_t colour_1, uint32_t colour_2, uint32_t colour_3, bool scale_alpha) {
    const uint32_t colours[3] = {colour_1, colour_2, colour_3};
    for_each_clipped(*this, [&](uint32_t p) {
        const uint32_t amounts_of[3] = {(p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF};
        // Premultiplied red, green, blue (scale 255 x 255) and coverage (scale 255 x 255),
        // each layer laid over the ones before it.
        uint32_t r = 0, g = 0, b = 0, cover = 0, sum = 0;
        for (int i = 0; i < 3; ++i) {
            uint32_t c = colours[i];
            uint32_t a = amounts_of[i] * (c >> 24) / 255;
            sum += a;
            if (a == 0) continue;
            uint32_t keep = 255 - a;
            r = ((c >> 16) & 0xFF) * a + r * keep / 255;
            g = ((c >> 8) & 0xFF) * a + g * keep / 255;
            b = (c & 0xFF) * a + b * keep / 255;
            cover = a * 255 + cover * keep / 255;
        }
        uint32_t alpha = sum > 255 ? 255 : sum;
        if (scale_alpha) alpha = alpha * (p >> 24) / 255;
        if (cover == 0) return alpha << 24;
        auto channel = [&](uint32_t v) {
            uint32_t c = (v * 255 + cover / 2) / cover;
            return c > 255 ? 255u : c;
        };
        return (alpha << 24) | (channel(r) << 16) | (channel(g) << 8) | channel(b);
    });
}

void IMAGE::to_grey() {
    for_each_clipped(*this, [](uint32_t p) { return grey_colour(p); });
}

void IMAGE::darken(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t percent) {
    if (!cut_to_clip(*this, x1, y1, x2, y2)) return;
    if (percent < 0) percent = 0;
    if (percent > 100) percent = 100;
    uint32_t keep = uint32_t(100 - percent);
    for (int32_t y = y1; y <= y2; ++y) {
        uint32_t* p = row(y);
        for (int32_t x = x1; x <= x2; ++x) {
            uint32_t c = p[x];
            uint32_t r = ((c >> 16) & 0xFF) * keep / 100, g = ((c >> 8) & 0xFF) * keep / 100,
                     b = (c & 0xFF) * keep / 100;
            p[x] = (c & 0xFF000000u) | (r << 16) | (g << 8) | b;
        }
    }
}

void IMAGE::blur(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    if (!cut_to_clip(*this, x1, y1, x2, y2)) return;
    int32_t w = x2 - x1 + 1, h = y2 - y1 + 1;
    std::unique_ptr<uint32_t[]> copy(new (std::nothrow) uint32_t[size_t(w) * size_t(h)]);
    if (!copy) return;
    for (int32_t y = 0; y < h; ++y)
        std::memcpy(copy.get() + size_t(y) * w, row(y1 + y) + x1, size_t(w) * sizeof(uint32_t));
    for (int32_t y = 0; y < h; ++y) {
        uint32_t* out = row(y1 + y) + x1;
        for (int32_t x = 0; x < w; ++x) {
            uint32_t sum[4] = {0, 0, 0, 0}, n = 0;
            for (int32_t ny = y - 1; ny <= y + 1; ++ny) {
                if (ny < 0 || ny >= h) continue;
                for (int32_t nx = x - 1; nx <= x + 1; ++nx) {
                    if (nx < 0 || nx >= w) continue;
                    uint32_t c = copy[size_t(ny) * w + nx];
                    sum[0] += c >> 24;
                    sum[1] += (c >> 16) & 0xFF;
                    sum[2] += (c >> 8) & 0xFF;
                    sum[3] += c & 0xFF;
                    ++n;
                }
            }
            out[x] = ((sum[0] / n) << 24) | ((sum[1] / n) << 16) | ((sum[2] / n) << 8) | (sum[3] / n);
        }
    }
}

void IMAGE::tint_sepia(uint32_t tint) {
    const int32_t tr = (tint >> 16) & 0xFF, tg = (tint >> 8) & 0xFF, tb = tint & 0xFF;
    int32_t e = (tr + tg + tb) / 3;
    if (e < 1) e = 1;
    for_each_clipped(*this, [&](uint32_t p) {
        int32_t f = int32_t(((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF)) / 3;
        auto channel = [&](int32_t t) {
            // e is 255 only for a white tint, where f cannot exceed it.
            return f > e ? t + (255 - t) * (f - e) / (255 - e) : t * f / e;
        };
        return (p & 0xFF000000u) | (uint32_t(channel(tr)) << 16) | (uint32_t(channel(tg)) << 8) |
               uint32_t(channel(tb));
    });
}

void IMAGE::flip_horizontal() {
    for (int32_t y = 0; pixels && y < height; ++y) {
        uint32_t* p = row(y);
        for (int32_t a = 0, b = width - 1; a < b; ++a, --b)
            std::swap(p[a], p[b]);
    }
}

void IMAGE::flip_vertical() {
    for (int32_t a = 0, b = height - 1; pixels && a < b; ++a, --b) {
        uint32_t* top = row(a);
        uint32_t* bottom = row(b);
        for (int32_t x = 0; x < width; ++x)
            std::swap(top[x], bottom[x]);
    }
}

void IMAGE::copy_to_rgba_rows(uint32_t* buffer, int32_t rows) const {
    if (!pixels || !buffer) return;
    if (rows > height) rows = height;
    for (int32_t i = 0; i < rows; ++i) {
        const uint32_t* in = row(height - 1 - i);
        uint8_t* out = reinterpret_cast<uint8_t*>(buffer + size_t(i) * width);
        for (int32_t x = 0; x < width; ++x) {
            uint32_t c = in[x];
            out[x * 4] = uint8_t(c >> 16);
            out[x * 4 + 1] = uint8_t(c >> 8);
            out[x * 4 + 2] = uint8_t(c);
            out[x * 4 + 3] = uint8_t(c >> 24);
        }
    }
}
