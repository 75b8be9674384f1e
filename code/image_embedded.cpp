// The built-in logo, kept in its stored form: one byte, big-endian width and height, then
// big-endian ARGB words row by row. The picture is drawn once from primitives (no file, no font)
// and packed into that form, so the parser serves the same bytes a stored copy would hold.
#include <cmath>

#include "image.h"

namespace {

constexpr int32_t logo_width = 226;
constexpr int32_t logo_height = 100;

void draw_logo(IMAGE& logo) {
    logo.setup(logo_width, logo_height);
    logo.clear(0x00000000u, true);
    // A rounded panel shading from navy to a lighter blue.
    const double r = 14.0;
    for (int32_t y = 0; y < logo_height; ++y) {
        double from_edge = y < r ? r - y - 0.5 : (y >= logo_height - r ? y + 0.5 - (logo_height - r) : 0.0);
        int32_t inset =
            from_edge > 0.0 ? int32_t(std::lround(r - std::sqrt(r * r - from_edge * from_edge))) : 0;
        uint32_t shade = uint32_t(60 + y * 60 / logo_height);
        logo.fill_rect(inset, y, logo_width - 1 - inset, y,
                       0xFF000000u | (shade / 4 << 16) | (shade * 2 / 5 << 8) | shade);
    }
    // A ball with its two seams.
    const int32_t cx = 50, cy = 50, ball = 34;
    logo.fill_circle(cx, cy, ball + 2, 0xFF9AA4B8u, true);
    logo.fill_circle(cx, cy, ball, 0xFFF6F3EAu, true);
    for (int32_t side = -1; side <= 1; side += 2) {
        for (int32_t step = -26; step <= 26; ++step) {
            double t = step / 26.0;
            int32_t x = cx + side * int32_t(std::lround(22 - 9 * (1 - t * t)));
            int32_t y = cy + int32_t(std::lround(t * 28));
            logo.put_pixel(x, y, 0xFFC8102Eu);
            if (step % 5 == 0) logo.draw_line(x - 3, y - 1, x + 3, y + 1, 0xFFC8102Eu);
        }
    }
    // Three bars standing for the name.
    logo.fill_rect(100, 30, 205, 39, 0xFFF6F3EAu);
    logo.fill_rect(100, 46, 180, 53, 0xFFC8102Eu);
    logo.fill_rect(100, 60, 195, 66, 0xFF9AA4B8u);
}

} // namespace

const std::vector<uint8_t>& embedded_picture_bytes() {
    static const std::vector<uint8_t> bytes = [] {
        IMAGE logo;
        draw_logo(logo);
        std::vector<uint8_t> out;
        out.reserve(5 + size_t(logo_width) * logo_height * 4);
        out.push_back(0);
        out.push_back(uint8_t(logo_width >> 8));
        out.push_back(uint8_t(logo_width));
        out.push_back(uint8_t(logo_height >> 8));
        out.push_back(uint8_t(logo_height));
        for (int32_t y = 0; y < logo_height; ++y) {
            for (int32_t x = 0; x < logo_width; ++x) {
                uint32_t c = logo.row(y)[x];
                out.push_back(uint8_t(c >> 24));
                out.push_back(uint8_t(c >> 16));
                out.push_back(uint8_t(c >> 8));
                out.push_back(uint8_t(c));
            }
        }
        return out;
    }();
    return bytes;
}

bool parse_embedded_picture(IMAGE& image, const uint8_t* bytes, size_t length) {
    if (!bytes || length < 5) return false;
    int32_t w = (bytes[1] << 8) | bytes[2];
    int32_t h = (bytes[3] << 8) | bytes[4];
    if (w < 1 || h < 1 || w > IMAGE_MAX_SIDE || h > IMAGE_MAX_SIDE || length < 5 + size_t(w) * size_t(h) * 4)
        return false;
    if (!image.setup(w, h)) return false;
    const uint8_t* p = bytes + 5;
    for (int32_t y = 0; y < h; ++y) {
        uint32_t* out = image.row(y);
        for (int32_t x = 0; x < w; ++x, p += 4)
            out[x] = (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
    }
    return true;
}

bool IMAGE::load_embedded_picture() {
    const std::vector<uint8_t>& bytes = embedded_picture_bytes();
    parse_embedded_picture(*this, bytes.data(), bytes.size());
    return true;
}
