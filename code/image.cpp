// The surface itself: allocation, copies, the clip rectangle, single pixels and blits.
#include "image.h"

#include <cstring>
#include <new>
#include <utility>

#include "trace_log.h"

uint8_t opaque_alpha_threshold = 250;
bool simple_grey_option = false;
uint32_t out_of_range_colour = NO_COLOUR;
int64_t image_decode_pixel_limit = int64_t(IMAGE_MAX_SIDE) * IMAGE_MAX_SIDE;

uint32_t grey_colour(uint32_t colour) {
    uint32_t r = (colour >> 16) & 0xFF, g = (colour >> 8) & 0xFF, b = colour & 0xFF;
    uint32_t grey = simple_grey_option ? (r + g + b) / 3 : (r * 30 + g * 59 + b * 11) / 100;
    return (colour & 0xFF000000u) | (grey << 16) | (grey << 8) | grey;
}

IMAGE::IMAGE(int32_t new_width, int32_t new_height) {
    setup(new_width, new_height);
}

IMAGE::IMAGE(const IMAGE& other) : DATA_DEVICE_CLIENT() {
    *this = other;
}

IMAGE::IMAGE(IMAGE&& other) noexcept {
    swap(other);
}

IMAGE::~IMAGE() {
    free_pixels();
}

void IMAGE::free_pixels() {
    delete[] pixels;
    pixels = nullptr;
    width = 0;
    height = 0;
}

IMAGE& IMAGE::operator=(const IMAGE& other) {
    if (this == &other) return *this;
    if (!other.pixels) {
        setup(0, 0);
        return *this;
    }
    if (setup(other.width, other.height))
        std::memcpy(pixels, other.pixels, size_t(width) * size_t(height) * sizeof(uint32_t));
    return *this;
}

IMAGE& IMAGE::operator=(IMAGE&& other) noexcept {
    if (this != &other) {
        IMAGE gone(std::move(*this));
        swap(other);
    }
    return *this;
}

void IMAGE::swap(IMAGE& other) noexcept {
    std::swap(width, other.width);
    std::swap(height, other.height);
    std::swap(pixels, other.pixels);
    std::swap(clip_x1, other.clip_x1);
    std::swap(clip_y1, other.clip_y1);
    std::swap(clip_x2, other.clip_x2);
    std::swap(clip_y2, other.clip_y2);
}

bool IMAGE::setup(int32_t new_width, int32_t new_height) {
    if (pixels && new_width == width && new_height == height) {
        reset_clip_rect();
        return true;
    }
    free_pixels();
    if (new_width <= 0 || new_height <= 0) {
        reset_clip_rect();
        return true;
    }
    // The sides must fit the 16-bit fields and the byte count a signed 32-bit size.
    bool fits = new_width <= IMAGE_MAX_SIDE && new_height <= IMAGE_MAX_SIDE &&
                int64_t(new_width) * new_height <= int64_t(INT32_MAX) / 4;
    if (fits) pixels = new (std::nothrow) uint32_t[size_t(new_width) * size_t(new_height)];
    if (!pixels) {
        trace_log("Unable to allocate image buffer");
        reset_clip_rect();
        return false;
    }
    width = int16_t(new_width);
    height = int16_t(new_height);
    reset_clip_rect();
    return true;
}

void IMAGE::reset_clip_rect() {
    clip_x1 = 0;
    clip_y1 = 0;
    clip_x2 = int16_t(pixels ? width - 1 : -1);
    clip_y2 = int16_t(pixels ? height - 1 : -1);
}

void IMAGE::set_clip_rect(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    if (x1 < 0) x1 = 0;
    if (y1 < 0) y1 = 0;
    if (x2 > width - 1) x2 = width - 1;
    if (y2 > height - 1) y2 = height - 1;
    if (!pixels || x1 > x2 || y1 > y2) {
        // Nothing of the image is left to draw on.
        clip_x1 = 0;
        clip_y1 = 0;
        clip_x2 = -1;
        clip_y2 = -1;
        return;
    }
    clip_x1 = int16_t(x1);
    clip_y1 = int16_t(y1);
    clip_x2 = int16_t(x2);
    clip_y2 = int16_t(y2);
}

bool IMAGE::get_pixel(int32_t x, int32_t y, uint32_t& colour) const {
    if (!pixels || !in_clip(x, y)) {
        colour = NO_COLOUR;
        return false;
    }
    colour = row(y)[x];
    return true;
}

void IMAGE::put_pixel(int32_t x, int32_t y, uint32_t colour) {
    if (pixels && in_clip(x, y)) row(y)[x] = colour;
}

void IMAGE::blit(const IMAGE& source, int32_t x, int32_t y, int32_t mode) {
    blit(source, 0, 0, x, y, source.width, source.height, mode);
}

void IMAGE::blit(const IMAGE& source, int32_t source_x, int32_t source_y, int32_t x, int32_t y, int32_t w,
                 int32_t h, int32_t mode) {
    if (!pixels || !source.pixels || w <= 0 || h <= 0) return;
    // Cut the rectangle to the source image, then to this clip rectangle, moving both corners.
    int64_t sx = source_x, sy = source_y, dx = x, dy = y, cw = w, ch = h;
    if (sx < 0) {
        dx -= sx;
        cw += sx;
        sx = 0;
    }
    if (sy < 0) {
        dy -= sy;
        ch += sy;
        sy = 0;
    }
    if (sx + cw > source.width) cw = source.width - sx;
    if (sy + ch > source.height) ch = source.height - sy;
    if (dx < clip_x1) {
        sx += clip_x1 - dx;
        cw -= clip_x1 - dx;
        dx = clip_x1;
    }
    if (dy < clip_y1) {
        sy += clip_y1 - dy;
        ch -= clip_y1 - dy;
        dy = clip_y1;
    }
    if (dx + cw > int64_t(clip_x2) + 1) cw = int64_t(clip_x2) + 1 - dx;
    if (dy + ch > int64_t(clip_y2) + 1) ch = int64_t(clip_y2) + 1 - dy;
    if (cw <= 0 || ch <= 0) return;

    // A blit from this image onto itself reads from a copy of the rectangle.
    const uint32_t* from = source.pixels + sy * source.width + sx;
    int64_t from_stride = source.width;
    uint32_t* copy = nullptr;
    if (&source == this) {
        copy = new (std::nothrow) uint32_t[size_t(cw * ch)];
        if (!copy) return;
        for (int64_t r = 0; r < ch; ++r)
            std::memcpy(copy + r * cw, from + r * from_stride, size_t(cw) * sizeof(uint32_t));
        from = copy;
        from_stride = cw;
    }
    // Held locally: a byte global could alias every pixel store and be read again each time.
    const uint32_t opaque = opaque_alpha_threshold;
    for (int64_t r = 0; r < ch; ++r) {
        const uint32_t* in = from + r * from_stride;
        uint32_t* out = pixels + (dy + r) * width + dx;
        if (mode == BLIT_COPY) {
            std::memcpy(out, in, size_t(cw) * sizeof(uint32_t));
            continue;
        }
        for (int64_t i = 0; i < cw; ++i) {
            uint32_t p = in[i], d = out[i];
            uint32_t a = p >> 24;
            out[i] = a == 0 ? d : (a >= opaque ? p : mix_pixel(d, p, a));
        }
    }
    delete[] copy;
}
