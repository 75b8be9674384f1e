// zbtool testcard: draws every kind of thing the image surface does onto one picture (blit modes,
// primitives, text sizes and styles, scalers, colour effects, decoded PNG, JPEG and WebP) and
// writes it as PNG, so a change to the surface can be judged by eye.
#include <webp/encode.h>
#include <webp/types.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "font.h"
#include "image.h"
#include "platform_window.h"
#include "zbtool.h"

namespace {

constexpr uint32_t ink = 0xFFF2F2F2u;
constexpr uint32_t label_ink = 0xFFB8C4D8u;

void label(IMAGE& card, int32_t x, int32_t y, const char* text) {
    card.draw_text(x, y, label_ink, NO_COLOUR, NO_COLOUR, FONT_SANS, 11, 11, text);
}

void checkerboard(IMAGE& card, int32_t x, int32_t y, int32_t w, int32_t h) {
    for (int32_t cy = 0; cy < h; cy += 8)
        for (int32_t cx = 0; cx < w; cx += 8)
            card.fill_rect(x + cx, y + cy, x + std::min(cx + 7, w - 1), y + std::min(cy + 7, h - 1),
                           ((cx + cy) / 8) % 2 ? 0xFF9A9A9Au : 0xFF6A6A6Au);
}

// A sprite whose alpha runs from clear on the left to opaque on the right, with a solid dot.
IMAGE alpha_sprite(int32_t w, int32_t h) {
    IMAGE sprite(w, h);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x)
            sprite.row(y)[x] =
                (uint32_t(x * 255 / (w - 1)) << 24) | uint32_t(y * 255 / (h - 1)) << 8 | 0xFF0040u;
    sprite.fill_circle(w / 4, h / 2, h / 4, 0xFFFFD700u, true);
    return sprite;
}

// A made-up photograph: sky, sun, hills and a field with fine stripes that show scaler quality.
IMAGE photograph(int32_t w, int32_t h) {
    IMAGE photo(w, h);
    for (int32_t y = 0; y < h; ++y) {
        uint32_t sky = uint32_t(90 + y * 120 / h);
        photo.fill_rect(0, y, w - 1, y, 0xFF000000u | (sky / 2 << 16) | (sky * 3 / 4 << 8) | sky);
    }
    photo.fill_circle(w * 3 / 4, h / 4, h / 8, 0xFFFFF1B0u, true);
    for (int32_t x = 0; x < w; ++x) {
        int32_t hill = int32_t(h * 0.55 + std::sin(x * 0.045) * h * 0.08 + std::sin(x * 0.013) * h * 0.1);
        for (int32_t y = hill; y < h; ++y) {
            uint32_t g = uint32_t(90 + ((x / 2 + y) % 6 < 3 ? 50 : 0) - (y - hill) * 40 / h);
            photo.row(y)[x] = 0xFF000000u | (g / 3 << 16) | (g << 8) | (g / 4);
        }
    }
    for (int32_t i = 0; i < 6; ++i)
        photo.draw_line(i * w / 6, h - 1, w / 2, h * 2 / 3, 0xFFEFEFDFu, 1);
    return photo;
}

void section(IMAGE& card, int32_t x, int32_t y, const char* title) {
    card.draw_text(x, y, 0xFFFFD37Au, NO_COLOUR, NO_COLOUR, FONT_SANS_BOLD, 14, 14, title, TEXT_SHADOW);
}

void draw_blit_modes(IMAGE& card, int32_t x, int32_t y) {
    section(card, x, y, "Blit modes");
    IMAGE sprite = alpha_sprite(96, 48);
    const struct {
        int32_t mode;
        const char* name;
    } modes[] = {{BLIT_BLEND, "0 blend"}, {BLIT_COPY, "1 copy"}, {BLIT_ALPHA, "2 alpha"}};
    for (int32_t i = 0; i < 3; ++i) {
        int32_t bx = x + i * 110, by = y + 24;
        checkerboard(card, bx, by, 104, 56);
        card.blit(sprite, 0, 0, bx + 4, by + 4, 96, 48, modes[i].mode);
        label(card, bx, by + 60, modes[i].name);
    }
}

void draw_primitives(IMAGE& card, int32_t x, int32_t y) {
    section(card, x, y, "Primitives");
    int32_t top = y + 24;
    for (int32_t i = 0; i < 8; ++i)
        card.draw_line(x, top + 60, x + 10 + i * 12, top,
                       0xFF000000u | uint32_t(0x30 + i * 0x1C) << 16 | 0x80C0u);
    card.draw_line(x, top + 70, x + 100, top + 70, 0xFFFF6060u, 3);
    card.draw_rectangle(x + 115, top, x + 175, top + 60, 0xFF60FF90u, 1);
    card.draw_rectangle(x + 122, top + 7, x + 168, top + 53, 0xFF60C0FFu, 3, EDGE_TOP | EDGE_BOTTOM);
    card.fill_rect(x + 130, top + 15, x + 160, top + 45, 0x80FF40FFu, true);
    card.draw_circle(x + 215, top + 30, 28, 0xFFFFFFFFu, 2);
    card.fill_circle(x + 275, top + 30, 28, 0xFFE0503Cu, false);
    card.fill_circle(x + 335, top + 30, 28, 0xFFE0503Cu, true);
    label(card, x + 255, top + 64, "sharp / smooth");
}

void draw_text_styles(IMAGE& card, int32_t x, int32_t y) {
    section(card, x, y, "Text");
    card.draw_text(x, y + 24, ink, NO_COLOUR, NO_COLOUR, FONT_SANS, 12, 12,
                   "Sans 12: quick brown fox, caf\xe9 \xbd");
    card.draw_text(x, y + 42, ink, 0xFF4A5A7Au, NO_COLOUR, FONT_SERIF, 18, 18, "Serif 18 with shadow",
                   TEXT_SHADOW);
    card.draw_text(x, y + 68, 0xFFFFFFFFu, NO_COLOUR, NO_COLOUR, FONT_SANS_BOLD, 28, 28, "Bold 28 reflect",
                   TEXT_REFLECT);
    card.fill_rect(x + 290, y + 24, x + 379, y + 110, 0xFF8A94A8u);
    card.draw_text(x + 298, y + 44, 0xFF5A6478u, NO_COLOUR, NO_COLOUR, FONT_SANS_BOLD, 18, 18, "inset",
                   TEXT_INSET);
    card.draw_text(x + 298, y + 66, 0xFF8A94A8u, NO_COLOUR, NO_COLOUR, FONT_SANS_BOLD, 18, 18, "chisel",
                   TEXT_CHISELED);
    card.draw_text(x + 298, y + 90, 0xFF101010u, NO_COLOUR, NO_COLOUR, FONT_MONO, 13, 13, "mono 13");

    // The nine placements in a box.
    const int32_t bx = x, by = y + 120, bw = 380, bh = 84;
    card.fill_rect(bx, by, bx + bw - 1, by + bh - 1, 0xFF1E2A40u);
    card.draw_rectangle(bx, by, bx + bw - 1, by + bh - 1, 0xFF50607Au);
    const int32_t horizontal[3] = {TEXT_LEFT, 0, TEXT_RIGHT};
    const int32_t vertical[3] = {TEXT_TOP, 0, TEXT_BOTTOM};
    const char* names[3][3] = {{"top left", "top", "top right"},
                               {"left", "centre", "right"},
                               {"bottom left", "bottom", "bottom right"}};
    for (int32_t v = 0; v < 3; ++v)
        for (int32_t h = 0; h < 3; ++h)
            card.draw_text(bx + 4, by + 2, bx + bw - 5, by + bh - 3, 0xFFE8E8E8u, NO_COLOUR, NO_COLOUR,
                           FONT_SANS, 12, 12, names[v][h], horizontal[h] | vertical[v]);
    card.draw_text(x, by + bh + 6, x + 180, by + bh + 44, 0xFF101010u, 0xFFF0D060u, NO_COLOUR, FONT_SANS, 12,
                   12, "Two lines in a box\nwith a background");
}

void draw_scalers(IMAGE& card, const IMAGE& photo, int32_t x, int32_t y) {
    section(card, x, y, "Scaling a 320 x 200 photograph to 120 x 75");
    const char* names[3] = {"bilinear", "nearest", "Blackman"};
    for (int32_t i = 0; i < 3; ++i) {
        IMAGE small;
        if (i < 2) {
            small = photo;
            small.resize(120, 75, i == 0);
        } else {
            resample_image(photo, small, 120, 75);
        }
        card.blit(small, 0, 0, x + i * 128, y + 24, small.width, small.height, BLIT_COPY);
        label(card, x + i * 128, y + 102, names[i]);
    }
    IMAGE big = photo;
    big.resize(40, 25, true);
    big.resize(120, 75, true);
    card.blit(big, 0, 0, x + 384, y + 24, big.width, big.height, BLIT_COPY);
    label(card, x + 384, y + 102, "40 x 25 enlarged");
}

void draw_files(IMAGE& card, const IMAGE& photo, int32_t x, int32_t y) {
    section(card, x, y, "Decoded files");
    checkerboard(card, x, y + 24, 380, 80);

    IMAGE sprite = alpha_sprite(110, 60);
    sprite.draw_text(4, 40, 0xFFFFFFFFu, NO_COLOUR, NO_COLOUR, FONT_SANS_BOLD, 14, 14, "PNG", TEXT_SHADOW);
    std::vector<uint8_t> png;
    IMAGE from_png;
    if (encode_png_to_memory(sprite, png) && from_png.decode_png(png.data(), png.size()))
        card.blit(from_png, x + 6, y + 30, BLIT_BLEND);
    label(card, x + 6, y + 108, "PNG with alpha");

    IMAGE shot = photo;
    shot.resize(110, 68, true);
    std::vector<uint8_t> jpeg;
    IMAGE from_jpeg;
    if (encode_jpeg_to_memory(shot, 60, jpeg) && from_jpeg.decode_jpeg(jpeg.data(), jpeg.size()))
        card.blit(from_jpeg, x + 130, y + 30, BLIT_COPY);
    label(card, x + 130, y + 108, "JPEG q60");

    // WebP: encoded here by libwebp from a badge with a see-through middle, then decoded.
    IMAGE badge(110, 60);
    badge.clear(0, true);
    badge.fill_circle(30, 30, 28, 0xFF2080FFu);
    badge.fill_circle(80, 30, 28, 0xFFFF8020u);
    for (int32_t yy = 0; yy < 60; ++yy)
        for (int32_t xx = 45; xx < 65; ++xx)
            if (badge.row(yy)[xx] >> 24) badge.row(yy)[xx] = (badge.row(yy)[xx] & 0x00FFFFFFu) | 0x60000000u;
    uint8_t* webp = nullptr;
    size_t webp_size = WebPEncodeBGRA(reinterpret_cast<const uint8_t*>(badge.pixels), badge.width,
                                      badge.height, badge.width * 4, 80.0f, &webp);
    IMAGE from_webp;
    if (webp_size && from_webp.decode_webp(webp, webp_size))
        card.blit(from_webp, x + 254, y + 30, BLIT_BLEND);
    WebPFree(webp);
    label(card, x + 254, y + 108, "WebP");
}

// A framed clip rectangle with pictures hanging over each edge, and the card's own right edge.
void draw_clipping(IMAGE& card, int32_t x, int32_t y) {
    section(card, x, y, "Clipping");
    const int32_t left = x + 40, top = y + 34, right = x + 300, bottom = y + 100;
    card.draw_rectangle(left - 1, top - 1, right + 1, bottom + 1, 0xFF50607Au);
    card.set_clip_rect(left, top, right, bottom);
    checkerboard(card, left - 20, top - 20, right - left + 40, bottom - top + 40);
    IMAGE sprite = alpha_sprite(80, 40);
    card.blit(sprite, 0, 0, left - 30, top - 15, 80, 40, BLIT_COPY);
    card.blit(sprite, 0, 0, right - 40, bottom - 20, 80, 40, BLIT_COPY);
    card.fill_circle(left + 130, top - 10, 30, 0xFFE0503Cu, true);
    card.draw_line(left - 50, bottom + 20, right + 50, top - 30, 0xFFFFFFFFu, 2);
    card.draw_text(right - 70, top + 18, 0xFFFFFFFFu, NO_COLOUR, NO_COLOUR, FONT_SANS_BOLD, 26, 26,
                   "cut text", TEXT_SHADOW);
    card.reset_clip_rect();
    card.blit(sprite, 0, 0, card.width - 40, top + 10, 80, 40, BLIT_COPY);
}

void draw_effects(IMAGE& card, const IMAGE& photo, int32_t x, int32_t y) {
    section(card, x, y, "Colour effects");
    IMAGE base = photo;
    base.resize(70, 44, true);
    const char* names[6] = {"as is", "grey", "sepia", "darken", "blur", "flipped"};
    for (int32_t i = 0; i < 6; ++i) {
        IMAGE tile = base;
        if (i == 1) tile.to_grey();
        if (i == 2) tile.tint_sepia(0xFF705030u);
        if (i == 3) tile.darken(0, 0, 69, 43, 50);
        if (i == 4)
            for (int32_t pass = 0; pass < 3; ++pass)
                tile.blur(0, 0, 69, 43);
        if (i == 5) tile.flip_horizontal();
        card.blit(tile, 0, 0, x + i * 76, y + 24, tile.width, tile.height, BLIT_COPY);
        label(card, x + i * 76, y + 70, names[i]);
    }
    // A template recoloured with three colours: red, green and blue amounts choose them.
    IMAGE mask(140, 44);
    for (int32_t yy = 0; yy < 44; ++yy)
        for (int32_t xx = 0; xx < 140; ++xx) {
            uint32_t r = xx < 70 ? 255 : 0, g = xx >= 50 && xx < 110 ? 255 : 0,
                     b = xx >= 100 ? uint32_t(yy * 5) : 0;
            mask.row(yy)[xx] = 0xFF000000u | r << 16 | g << 8 | b;
        }
    mask.colourise(0xFF1D3F8Cu, 0xFFE6B422u, 0xFFFFFFFFu, false);
    card.blit(mask, 0, 0, x + 460, y + 24, mask.width, mask.height, BLIT_BLEND);
    label(card, x + 460, y + 70, "colourise");
}

} // namespace

// Shows the card in a real program window, presents it and writes what the display shows.
static int show_in_window(const IMAGE& card, const char* shot_path) {
    PLATFORM_WINDOW_SETTINGS settings;
    settings.title = "Test card";
    settings.width = card.width < MINIMUM_WINDOW_WIDTH ? MINIMUM_WINDOW_WIDTH : card.width;
    settings.height = card.height < MINIMUM_WINDOW_HEIGHT ? MINIMUM_WINDOW_HEIGHT : card.height;
    if (!open_platform_window(settings)) {
        std::fprintf(stderr, "zbtool testcard: cannot open a window\n");
        return 1;
    }
    screen_image.clear(0xFF000000u);
    screen_image.blit(card, 0, 0, BLIT_COPY);
    for (int frame = 0; frame < 5; ++frame) {
        pump_messages();
        present_frame();
    }
    IMAGE shown;
    bool ok = read_window_pixels(shown) && shown.save_file(shot_path);
    close_platform_window();
    if (!ok) std::fprintf(stderr, "zbtool testcard: cannot read the window back\n");
    return ok ? 0 : 1;
}

ZBTOOL_COMMAND(testcard,
               "OUT.png [--window SHOT.png]: draws the image surface's test card and writes it as "
               "PNG; with --window also shows it in a real window and writes what the display shows") {
    ZBTOOL_ARGUMENTS arguments;
    if (!zbtool_parse(argc, argv, {{"--window", true}}, 1, 1, arguments)) return 2;
    const char* out_path = arguments.words[0];
    const char* shot_path = arguments.value("--window");
    IMAGE card(800, 760);
    for (int32_t y = 0; y < card.height; ++y) {
        uint32_t shade = uint32_t(24 + y * 24 / card.height);
        card.fill_rect(0, y, card.width - 1, y, 0xFF000000u | (shade << 16) | (shade << 8) | (shade + 18));
    }
    IMAGE logo;
    logo.load_embedded_picture();
    card.blit(logo, card.width - logo.width - 10, 10, BLIT_BLEND);
    card.draw_text(20, 16, 0xFFFFFFFFu, NO_COLOUR, NO_COLOUR, FONT_SANS_BOLD, 30, 30,
                   "Image surface test card", TEXT_SHADOW);
    label(card, 22, 56, "ARGB32 software surface: blits, primitives, text, scalers, effects and codecs");

    const IMAGE photo = photograph(320, 200);
    draw_blit_modes(card, 20, 120);
    draw_primitives(card, 20, 240);
    draw_text_styles(card, 420, 120);
    draw_scalers(card, photo, 20, 360);
    draw_files(card, photo, 20, 490);
    draw_effects(card, photo, 20, 640);

    draw_clipping(card, 420, 490);

    if (!card.save_file(out_path)) {
        std::fprintf(stderr, "zbtool testcard: cannot write %s\n", out_path);
        return 1;
    }
    std::printf("%s: %d x %d\n", out_path, card.width, card.height);
    return shot_path ? show_in_window(card, shot_path) : 0;
}
