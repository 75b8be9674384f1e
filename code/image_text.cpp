// Text on the surface: Latin-1 text (with the program's 0x01 ",XXXX" escape for characters
// beyond Latin-1) laid out in lines and drawn glyph by glyph, with the shadow, bevel and
// reflection options of the style sets.
#include <cstring>
#include <utility>
#include <vector>

#include "font.h"
#include "image.h"

namespace {

struct TEXT_LINE {
    size_t first = 0; // index into the code points
    size_t count = 0;
    int32_t width = 0;
};

struct TEXT_LAYOUT {
    uint8_t font = FONT_NONE;
    int32_t x_size = 0, y_size = 0;
    FONT_METRICS metrics;
    std::vector<uint32_t> code_points;
    std::vector<TEXT_LINE> lines;
    int32_t width = 0;
    int32_t height() const { return int32_t(lines.size()) * metrics.line_height; }
};

int32_t hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Latin-1 bytes to code points; "\n" is kept as the line break, other control bytes dropped
// (a tab becomes a space). Inside 0x01 ... 0x01 each ",XXXX" is one hexadecimal code point.
void decode_text(const char* text, int32_t length, std::vector<uint32_t>& out) {
    size_t n = length < 0 ? std::strlen(text) : strnlen(text, size_t(length));
    for (size_t i = 0; i < n && text[i]; ++i) {
        uint8_t c = uint8_t(text[i]);
        if (c == 0x01) {
            size_t j = i + 1;
            while (j + 4 < n + 1 && text[j] == ',') {
                uint32_t value = 0;
                bool good = true;
                for (size_t k = 1; k <= 4; ++k) {
                    int32_t digit = j + k < n ? hex_value(text[j + k]) : -1;
                    if (digit < 0) good = false;
                    value = value * 16 + uint32_t(digit < 0 ? 0 : digit);
                }
                if (!good) break;
                out.push_back(value);
                j += 5;
            }
            i = (j < n && text[j] == 0x01) ? j : j - 1;
            continue;
        }
        if (c == '\t') c = ' ';
        if (c < 0x20 && c != '\n') continue;
        out.push_back(c);
    }
}

bool lay_out(const IMAGE& image, int32_t font_id, int32_t x_size, int32_t y_size, const char* text,
             int32_t length, TEXT_LAYOUT& layout) {
    if (!text) return false;
    layout.font = resolve_font(image.font_or_default(uint16_t(font_id)));
    if (layout.font == FONT_NONE) return false;
    // A size below 0 is the surface's own; an x size of 0 follows the y size.
    layout.y_size = y_size < 0 ? image.default_font_y_size : y_size;
    layout.x_size = x_size < 0 ? image.default_font_x_size : x_size;
    if (layout.y_size < 1) layout.y_size = 13;
    if (!get_font_metrics(layout.font, layout.x_size, layout.y_size, layout.metrics)) return false;
    decode_text(text, length, layout.code_points);
    TEXT_LINE line;
    uint32_t previous = 0;
    for (size_t i = 0; i <= layout.code_points.size(); ++i) {
        if (i == layout.code_points.size() || layout.code_points[i] == '\n') {
            line.count = i - line.first;
            layout.lines.push_back(line);
            if (line.width > layout.width) layout.width = line.width;
            line = TEXT_LINE();
            line.first = i + 1;
            previous = 0;
            continue;
        }
        uint32_t c = layout.code_points[i];
        const FONT_GLYPH* glyph = get_font_glyph(layout.font, layout.x_size, layout.y_size, c);
        if (previous) line.width += get_font_kerning(layout.font, layout.x_size, layout.y_size, previous, c);
        if (glyph) line.width += glyph->advance;
        previous = c;
    }
    return true;
}

// How a pass lays coverage onto the surface: colour, offset, and for the reflection a mirror
// line with a fading strength.
struct TEXT_PASS {
    uint32_t colour = 0;
    int32_t dx = 0, dy = 0;
    bool mirrored = false;
    int32_t mirror_y = 0; // the reflection starts on this row (the last line's baseline)
    int32_t fade_rows = 1;
};

void draw_pass(IMAGE& image, const TEXT_LAYOUT& layout, const std::vector<int32_t>& line_x, int32_t top,
               const TEXT_PASS& pass) {
    const uint32_t alpha = pass.colour >> 24;
    if (alpha == 0) return;
    for (size_t l = 0; l < layout.lines.size(); ++l) {
        const TEXT_LINE& line = layout.lines[l];
        int32_t pen = line_x[l] + pass.dx;
        int32_t baseline = top + int32_t(l) * layout.metrics.line_height + layout.metrics.ascent + pass.dy;
        uint32_t previous = 0;
        for (size_t i = 0; i < line.count; ++i) {
            uint32_t c = layout.code_points[line.first + i];
            if (previous) pen += get_font_kerning(layout.font, layout.x_size, layout.y_size, previous, c);
            previous = c;
            const FONT_GLYPH* glyph = get_font_glyph(layout.font, layout.x_size, layout.y_size, c);
            if (!glyph) continue;
            for (int32_t r = 0; r < glyph->rows; ++r) {
                int32_t y = baseline - glyph->top + r;
                uint32_t strength = 255;
                if (pass.mirrored) {
                    // Rows above the mirror line land below it, fading with the distance.
                    y = 2 * pass.mirror_y - 1 - y;
                    int32_t distance = y - pass.mirror_y;
                    if (distance < 0 || distance >= pass.fade_rows) continue;
                    strength = uint32_t(255 * (pass.fade_rows - distance) / pass.fade_rows);
                }
                if (y < image.clip_y1 || y > image.clip_y2) continue;
                uint32_t* out = image.row(y);
                const uint8_t* in = glyph->coverage.data() + size_t(r) * glyph->width;
                for (int32_t col = 0; col < glyph->width; ++col) {
                    int32_t x = pen + glyph->left + col;
                    if (in[col] == 0 || x < image.clip_x1 || x > image.clip_x2) continue;
                    uint32_t a = alpha * in[col] / 255 * strength / 255;
                    out[x] = blend_pixel_alpha(out[x], pass.colour, a);
                }
            }
            pen += glyph->advance;
        }
    }
}

// Lays the passes for the options: reflection, effects, then the text itself.
void draw_layout(IMAGE& image, const TEXT_LAYOUT& layout, const std::vector<int32_t>& line_x, int32_t top,
                 uint32_t colour, uint32_t effect_colour, int32_t options) {
    const int32_t step = layout.y_size >= 32 ? layout.y_size / 16 : 1;
    const uint32_t dark = effect_colour != NO_COLOUR ? effect_colour : 0x90000000u;
    const uint32_t light = 0xB0FFFFFFu;
    if (options & TEXT_REFLECT) {
        TEXT_PASS pass;
        pass.colour = (colour & 0x00FFFFFFu) | ((colour >> 24) * 2 / 5 << 24);
        pass.mirrored = true;
        pass.mirror_y = top + layout.height() - (layout.metrics.line_height - layout.metrics.ascent);
        pass.fade_rows = layout.metrics.ascent > 0 ? layout.metrics.ascent : 1;
        draw_pass(image, layout, line_x, top, pass);
    }
    if (options & TEXT_SHADOW) {
        TEXT_PASS pass;
        pass.colour = effect_colour != NO_COLOUR ? effect_colour : 0x80000000u;
        pass.dx = pass.dy = step;
        draw_pass(image, layout, line_x, top, pass);
    }
    if (options & TEXT_INSET) {
        TEXT_PASS pass;
        pass.colour = effect_colour != NO_COLOUR ? effect_colour : light;
        pass.dx = pass.dy = step;
        draw_pass(image, layout, line_x, top, pass);
    }
    if (options & TEXT_CHISELED) {
        TEXT_PASS pass;
        pass.colour = dark;
        pass.dx = pass.dy = -step;
        draw_pass(image, layout, line_x, top, pass);
        pass.colour = light;
        pass.dx = pass.dy = step;
        draw_pass(image, layout, line_x, top, pass);
    }
    TEXT_PASS pass;
    pass.colour = colour;
    draw_pass(image, layout, line_x, top, pass);
}

// One bit of a pair places against that side; neither or both centre.
int32_t line_start(const TEXT_LINE& line, int32_t left, int32_t room, int32_t options) {
    int32_t side = options & (TEXT_LEFT | TEXT_RIGHT);
    if (side == TEXT_LEFT) return left;
    if (side == TEXT_RIGHT) return left + room - line.width;
    return left + (room - line.width) / 2;
}

} // namespace

uint8_t IMAGE::font_or_default(uint16_t font_id) const {
    return (font_id == 0xFFFF || font_id == FONT_NONE) ? default_font_id : uint8_t(font_id);
}

int32_t IMAGE::measure_text(int32_t font_id, int32_t x_size, int32_t y_size, const char* text, int32_t length,
                            int32_t) const {
    TEXT_LAYOUT layout;
    return lay_out(*this, font_id, x_size, y_size, text, length, layout) ? layout.width : 0;
}

int32_t IMAGE::measure_text_height(int32_t font_id, int32_t x_size, int32_t y_size, const char* text,
                                   int32_t length) const {
    TEXT_LAYOUT layout;
    return lay_out(*this, font_id, x_size, y_size, text, length, layout) ? layout.height() : 0;
}

int32_t IMAGE::draw_text(int32_t x, int32_t y, uint32_t colour, uint32_t background, uint32_t effect_colour,
                         int32_t font_id, int32_t x_size, int32_t y_size, const char* text, int32_t options,
                         int32_t length, int32_t) {
    TEXT_LAYOUT layout;
    if (!pixels || !lay_out(*this, font_id, x_size, y_size, text, length, layout)) return 0;
    if (background != NO_COLOUR && layout.width > 0)
        fill_rect(x, y, x + layout.width - 1, y + layout.height() - 1, background, true);
    std::vector<int32_t> line_x;
    int32_t justify = options & (TEXT_LEFT | TEXT_RIGHT);
    for (const TEXT_LINE& line : layout.lines)
        line_x.push_back(justify ? line_start(line, x, layout.width, options) : x);
    draw_layout(*this, layout, line_x, y, colour, effect_colour, options);
    return layout.width;
}

int32_t IMAGE::draw_text(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t colour, uint32_t background,
                         uint32_t effect_colour, int32_t font_id, int32_t x_size, int32_t y_size,
                         const char* text, int32_t options) {
    TEXT_LAYOUT layout;
    if (!pixels || !lay_out(*this, font_id, x_size, y_size, text, -1, layout)) return 0;
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    // The box narrows the clip rectangle while the text is drawn.
    const int16_t saved[4] = {clip_x1, clip_y1, clip_x2, clip_y2};
    int32_t cx1 = x1 > clip_x1 ? x1 : clip_x1, cy1 = y1 > clip_y1 ? y1 : clip_y1;
    int32_t cx2 = x2 < clip_x2 ? x2 : clip_x2, cy2 = y2 < clip_y2 ? y2 : clip_y2;
    if (cx1 > cx2 || cy1 > cy2) return layout.width;
    set_clip_rect(cx1, cy1, cx2, cy2);
    if (background != NO_COLOUR) fill_rect(x1, y1, x2, y2, background, true);
    int32_t room_x = x2 - x1 + 1, room_y = y2 - y1 + 1;
    int32_t side = options & (TEXT_TOP | TEXT_BOTTOM);
    int32_t top = side == TEXT_TOP      ? y1
                  : side == TEXT_BOTTOM ? y2 + 1 - layout.height()
                                        : y1 + (room_y - layout.height()) / 2;
    std::vector<int32_t> line_x;
    for (const TEXT_LINE& line : layout.lines)
        line_x.push_back(line_start(line, x1, room_x, options));
    draw_layout(*this, layout, line_x, top, colour, effect_colour, options);
    clip_x1 = saved[0];
    clip_y1 = saved[1];
    clip_x2 = saved[2];
    clip_y2 = saved[3];
    return layout.width;
}
