#include "colour.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <strings.h>

namespace {

double clamp01(double value) {
    return value < 0.0 ? 0.0 : (value > 1.0 ? 1.0 : value);
}

// A share 0 to 1 as a byte; the small allowance keeps 0.2 × 255 from landing just below 51.
uint32_t share_to_byte(double share) {
    return uint32_t(clamp01(share) * 255.0 + 1e-7);
}

int32_t hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool parse_hex_colour(uint32_t& argb, const char* digits) {
    size_t length = std::strlen(digits);
    if (length != 6 && length != 8) return false;
    uint32_t value = 0;
    for (size_t i = 0; i < length; i++) {
        int32_t d = hex_digit(digits[i]);
        if (d < 0) return false;
        value = value << 4 | uint32_t(d);
    }
    argb = length == 6 ? 0xFF000000u | value : value;
    return true;
}

// Reads up to `most` numbers separated by blanks, commas or brackets; the count read, or -1
// when something else stands in the text.
int32_t read_numbers(const char* text, double* values, int32_t most) {
    int32_t count = 0;
    const char* p = text;
    while (*p) {
        if (*p == ' ' || *p == ',' || *p == '(' || *p == ')' || *p == '\t' || *p == '%') {
            p++;
            continue;
        }
        char* end = nullptr;
        double value = std::strtod(p, &end);
        if (end == p || count == most) return -1;
        values[count++] = value;
        p = end;
    }
    return count;
}

bool in_range(const double* values, int32_t count, double low, double high) {
    for (int32_t i = 0; i < count; i++)
        if (!(values[i] >= low && values[i] <= high)) return false;
    return true;
}

bool parse_percent_colour(uint32_t& argb, const char* text) {
    static const struct {
        const char* word;
        int32_t parts;
        bool alpha;
        bool hsl;
    } forms[] = {{"AHSL", 4, true, true}, {"ACMYK", 5, true, false}, {"CMYK", 4, false, false}};
    for (const auto& form : forms) {
        size_t length = std::strlen(form.word);
        if (strncasecmp(text, form.word, length) != 0) continue;
        double values[5];
        if (read_numbers(text + length, values, 5) != form.parts) return false;
        double alpha = form.alpha ? values[0] : 255.0;
        const double* shares = form.alpha ? values + 1 : values;
        int32_t share_count = form.alpha ? form.parts - 1 : form.parts;
        if (!(alpha >= 0.0 && alpha <= 255.0) || !in_range(shares, share_count, 0.0, 100.0)) return false;
        uint8_t a = uint8_t(alpha);
        if (form.hsl)
            argb = hsl_to_argb(shares[0] / 100.0, shares[1] / 100.0, shares[2] / 100.0, a);
        else
            argb =
                cmyk_to_argb(shares[0] / 100.0, shares[1] / 100.0, shares[2] / 100.0, shares[3] / 100.0, a);
        return true;
    }
    return false;
}

bool parse_component_colour(uint32_t& argb, const char* text) {
    double values[4];
    int32_t count = read_numbers(text, values, 4);
    if (count != 3 && count != 4) return false;
    if (!in_range(values, count, 0.0, 255.0)) return false;
    for (int32_t i = 0; i < count; i++)
        if (values[i] != double(int32_t(values[i]))) return false;
    uint32_t a = count == 4 ? uint32_t(values[0]) : 255u;
    const double* rgb = count == 4 ? values + 1 : values;
    argb = a << 24 | uint32_t(rgb[0]) << 16 | uint32_t(rgb[1]) << 8 | uint32_t(rgb[2]);
    return true;
}

double hue_to_channel(double p, double q, double t) {
    if (t < 0.0) t += 1.0;
    if (t > 1.0) t -= 1.0;
    if (t < 1.0 / 6.0) return p + (q - p) * 6.0 * t;
    if (t < 0.5) return q;
    if (t < 2.0 / 3.0) return p + (q - p) * (2.0 / 3.0 - t) * 6.0;
    return p;
}

} // namespace

bool parse_colour(uint32_t& argb, const char* text) {
    if (!text) return false;
    while (*text == ' ' || *text == '\t')
        text++;
    uint32_t value = 0;
    bool ok = false;
    if (text[0] == '#')
        ok = parse_hex_colour(value, text + 1);
    else if (text[0] == '%')
        ok = parse_percent_colour(value, text + 1);
    else
        ok = parse_component_colour(value, text);
    if (ok) argb = value;
    return ok;
}

uint32_t parse_colour(const char* text, uint32_t fallback) {
    uint32_t argb = fallback;
    parse_colour(argb, text);
    return argb;
}

HSL_COLOUR argb_to_hsl(uint32_t argb) {
    HSL_COLOUR hsl;
    hsl.alpha = uint8_t(argb >> 24);
    double r = ((argb >> 16) & 0xFF) / 255.0;
    double g = ((argb >> 8) & 0xFF) / 255.0;
    double b = (argb & 0xFF) / 255.0;
    double high = std::max({r, g, b}), low = std::min({r, g, b});
    hsl.level = (high + low) / 2.0;
    if (high == low) return hsl;
    double d = high - low;
    hsl.saturation = hsl.level > 0.5 ? d / (2.0 - high - low) : d / (high + low);
    if (high == r)
        hsl.hue = (g - b) / d + (g < b ? 6.0 : 0.0);
    else if (high == g)
        hsl.hue = (b - r) / d + 2.0;
    else
        hsl.hue = (r - g) / d + 4.0;
    hsl.hue /= 6.0;
    return hsl;
}

uint32_t hsl_to_argb(double hue, double saturation, double level, uint8_t alpha) {
    double h = clamp01(hue), s = clamp01(saturation), l = clamp01(level);
    double r = l, g = l, b = l;
    if (s > 0.0) {
        double q = l < 0.5 ? l * (1.0 + s) : l + s - l * s;
        double p = 2.0 * l - q;
        r = hue_to_channel(p, q, h + 1.0 / 3.0);
        g = hue_to_channel(p, q, h);
        b = hue_to_channel(p, q, h - 1.0 / 3.0);
    }
    return uint32_t(alpha) << 24 | share_to_byte(r) << 16 | share_to_byte(g) << 8 | share_to_byte(b);
}

uint32_t cmyk_to_argb(double cyan, double magenta, double yellow, double black, uint8_t alpha) {
    double k = 1.0 - clamp01(black);
    uint32_t r = share_to_byte((1.0 - clamp01(cyan)) * k);
    uint32_t g = share_to_byte((1.0 - clamp01(magenta)) * k);
    uint32_t b = share_to_byte((1.0 - clamp01(yellow)) * k);
    return uint32_t(alpha) << 24 | r << 16 | g << 8 | b;
}

bool parse_colors_from_file_name(const char* name, uint32_t* colours, int32_t count) {
    if (!name || !colours) return false;
    if (count > 9) count = 9;
    int32_t found = 0;
    const char* token = name;
    for (const char* p = name; *p && found < count; p++) {
        if (*p != '.' && *p != '_') continue;
        size_t length = size_t(p - token);
        char text[16] = "";
        if (length < sizeof text) {
            std::memcpy(text, token, length);
            text[length] = 0;
        }
        token = p + 1;
        bool digits = length == 9;
        for (size_t i = 0; digits && i < 9; i++)
            digits = text[i] >= '0' && text[i] <= '9';
        if (digits) {
            uint32_t channel[3];
            for (int32_t c = 0; c < 3; c++)
                channel[c] = uint32_t((text[3 * c] - '0') * 100 + (text[3 * c + 1] - '0') * 10 +
                                      (text[3 * c + 2] - '0'));
            if (channel[0] <= 255 && channel[1] <= 255 && channel[2] <= 255)
                colours[found++] = 0xFF000000u | channel[0] << 16 | channel[1] << 8 | channel[2];
            continue;
        }
        uint32_t argb = 0;
        if (length == 6 && parse_hex_colour(argb, text)) colours[found++] = argb;
    }
    return found > 0;
}

uint32_t get_contrast_text_colour(uint32_t argb) {
    double r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
    return (0.299 * r + 0.587 * g + 0.114 * b) / 255.0 >= 0.6 ? 0xFF000000u : 0xFFFFFFFFu;
}
