#pragma once
// IMAGE is the program's software drawing surface: 32-bit ARGB pixels (alpha in the high byte)
// with 16-bit width and height and a clip rectangle that every drawing operation honours. The
// screen, skin pictures, logos and generated pictures are all IMAGEs; the surface depends on no
// window code, so the model and the headless tools use it too.
//
// Stored forms (see image_files.cpp):
//   raw record  "ZIMG" (4 bytes), uint16 width, uint16 height, then width x height uint32 ARGB
//               words row by row from the top; every value little-endian (byte-reversed when the
//               device's swap flag is set). A 0 x 0 record is an empty image.
//   ".raw"      the raw record alone.
//   ".gz_raw"   gzip of one byte-order byte (0) followed by the raw record (".gzraw" is read too).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "data_device.h"

class FOLDER;

// The program-wide "not set" colour: all four bytes zero.
constexpr uint32_t NO_COLOUR = 0;
// Sides longer than this do not fit the 16-bit fields and are refused.
constexpr int32_t IMAGE_MAX_SIDE = 32767;

// Alpha at or above it counts as opaque in blits and colour tests (250 at start).
extern uint8_t opaque_alpha_threshold;
// to_grey takes the plain mean of red, green and blue instead of the weighted sum.
extern bool simple_grey_option;
// What reads outside a clip rectangle give (get_pixel reports NO_COLOUR regardless).
extern uint32_t out_of_range_colour;
// Largest width x height a decoder accepts; lowered by the fuzz harnesses.
extern int64_t image_decode_pixel_limit;

// Blit modes. 0 and 2 both blend through the source's alpha: transparent pixels are skipped,
// pixels at or above the opaque threshold replace, the rest are mixed. 1 copies plainly.
enum IMAGE_BLIT_MODE : int32_t {
    BLIT_BLEND = 0,
    BLIT_COPY = 1,
    BLIT_ALPHA = 2,
};

// Text option bits (the style set's text draw flags). With neither or both of left and right
// lines are centred in the box; with neither or both of top and bottom the block is centred
// vertically.
enum TEXT_DRAW_OPTION : int32_t {
    TEXT_SHADOW = 0x01,
    TEXT_INSET = 0x02,
    TEXT_CHISELED = 0x04,
    TEXT_TOP = 0x08,
    TEXT_BOTTOM = 0x10,
    TEXT_LEFT = 0x20,
    TEXT_RIGHT = 0x40,
    TEXT_REFLECT = 0x80,
};

// Edge bits of draw_rectangle.
enum RECT_EDGE : int32_t {
    EDGE_LEFT = 1,
    EDGE_TOP = 2,
    EDGE_RIGHT = 4,
    EDGE_BOTTOM = 8,
    EDGE_ALL = 15,
};

// The per-pixel blend. mix_pixel mixes red and blue in one step and green in another, each
// (source x a + destination x (255 - a)) >> 8; the destination keeps its alpha byte.
inline uint32_t mix_pixel(uint32_t destination, uint32_t source, uint32_t alpha) {
    uint32_t inverse = 255 - alpha;
    uint32_t rb =
        (((source & 0x00FF00FFu) * alpha + (destination & 0x00FF00FFu) * inverse) >> 8) & 0x00FF00FFu;
    uint32_t g =
        (((source & 0x0000FF00u) * alpha + (destination & 0x0000FF00u) * inverse) >> 8) & 0x0000FF00u;
    return (destination & 0xFF000000u) | rb | g;
}

// Alpha 0 leaves the destination, alpha at or above the opaque threshold gives the source.
inline uint32_t blend_pixel_alpha(uint32_t destination, uint32_t source, uint32_t alpha) {
    if (alpha == 0) return destination;
    if (alpha >= opaque_alpha_threshold) return source;
    return mix_pixel(destination, source, alpha);
}

inline uint32_t blend_pixel(uint32_t destination, uint32_t source) {
    return blend_pixel_alpha(destination, source, source >> 24);
}

// The grey of a colour: (R x 30 + G x 59 + B x 11) / 100, or the plain mean under the
// simple-grey option; alpha kept.
uint32_t grey_colour(uint32_t colour);

class IMAGE : public DATA_DEVICE_CLIENT {
public:
    int16_t width = 0;
    int16_t height = 0;
    uint32_t* pixels = nullptr; // width x height words, row by row from the top
    // Inclusive clip corners; 0, 0, -1, -1 for an image without pixels.
    int16_t clip_x1 = 0;
    int16_t clip_y1 = 0;
    int16_t clip_x2 = -1;
    int16_t clip_y2 = -1;
    void* cache_owner = nullptr; // the skin image cache entry holding this image, if any
    // The drawing defaults that text uses when a caller passes font 255/65535 or a size below 0.
    uint8_t default_font_id = 0;
    int16_t default_font_x_size = 13;
    int16_t default_font_y_size = 13;

    IMAGE() = default;
    IMAGE(int32_t new_width, int32_t new_height);
    IMAGE(const IMAGE& other);
    IMAGE(IMAGE&& other) noexcept;
    IMAGE& operator=(const IMAGE& other); // size and pixels; an empty source empties
    IMAGE& operator=(IMAGE&& other) noexcept;
    ~IMAGE() override;

    // Keeps the pixels when the size is unchanged; otherwise frees them and, for a size above 0,
    // allocates new (uninitialised) ones. Resets the clip rectangle. False, with "Unable to
    // allocate image buffer" traced, when the size is too large or memory runs out; a size not
    // above 0 empties the image and is not a failure.
    bool setup(int32_t new_width, int32_t new_height);
    bool is_empty() const { return pixels == nullptr; }
    void swap(IMAGE& other) noexcept;
    uint32_t* row(int32_t y) { return pixels + size_t(y) * size_t(width); }
    const uint32_t* row(int32_t y) const { return pixels + size_t(y) * size_t(width); }

    // Sets the clip rectangle (inclusive corners, any order), cut to the image.
    void set_clip_rect(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    void reset_clip_rect();
    bool in_clip(int32_t x, int32_t y) const {
        return x >= clip_x1 && x <= clip_x2 && y >= clip_y1 && y <= clip_y2;
    }

    // NO_COLOUR and false outside the clip rectangle or without pixels.
    bool get_pixel(int32_t x, int32_t y, uint32_t& colour) const;
    void put_pixel(int32_t x, int32_t y, uint32_t colour);
    void set_pixel(int32_t x, int32_t y, uint32_t colour) { put_pixel(x, y, colour); }

    // Copies a source rectangle to (x, y), clipped to both images and this clip rectangle. The
    // source may be this image (overlapping rectangles are handled).
    void blit(const IMAGE& source, int32_t source_x, int32_t source_y, int32_t x, int32_t y, int32_t w,
              int32_t h, int32_t mode = BLIT_BLEND);
    // The whole source at (x, y).
    void blit(const IMAGE& source, int32_t x, int32_t y, int32_t mode = BLIT_BLEND);

    // ---- Primitives (image_draw.cpp); corners inclusive and in any order ----
    void fill_rect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t colour, bool blend = false);
    // The clip rectangle (or with ignore_clip the whole image) set to the colour.
    void clear(uint32_t colour, bool ignore_clip = false);
    void draw_line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t colour, int32_t line_width = 1,
                   bool blend = true);
    // An outline `line_width` pixels thick inside the corners, edges chosen by RECT_EDGE bits.
    void draw_rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t colour,
                        int32_t line_width = 1, int32_t edges = EDGE_ALL);
    void draw_circle(int32_t centre_x, int32_t centre_y, int32_t radius, uint32_t colour,
                     int32_t line_width = 1);
    // With smooth_edge the rim is anti-aliased.
    void fill_circle(int32_t centre_x, int32_t centre_y, int32_t radius, uint32_t colour,
                     bool smooth_edge = false);

    // ---- Colour effects (image_effects.cpp); all keep to the clip rectangle ----
    // Recolours a template: its red, green and blue amounts (each scaled by that colour's alpha)
    // choose colour_1, colour_2 and colour_3, laid over one another in that order; the alpha
    // becomes the sum of the amounts (at most 255), scaled by the former alpha with scale_alpha.
    void colourise(uint32_t colour_1, uint32_t colour_2, uint32_t colour_3, bool scale_alpha);
    void to_grey();
    // Each channel times (100 - percent) / 100 inside the rectangle; alpha kept.
    void darken(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t percent);
    // A 3 x 3 box blur inside the rectangle (neighbours outside it are not read).
    void blur(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    void tint_sepia(uint32_t tint);
    void flip_horizontal();
    void flip_vertical();
    // Writes the image bottom row first into `buffer` as bytes red, green, blue, alpha (an RGBA
    // texture's layout), at most `rows` rows.
    void copy_to_rgba_rows(uint32_t* buffer, int32_t rows) const;

    // ---- Scaling (image_resize.cpp) ----
    // Rescales in place. A width (height) not above 0 follows from the other side and the aspect
    // ratio; false when both are, for an empty image, or when memory runs out. Smooth uses the
    // two-pass bilinear scaler (weighted by alpha), otherwise the nearest source pixel is
    // sampled stepping in 16.16 fixed point.
    bool resize(int32_t new_width, int32_t new_height, bool smooth = true);
    bool resize_default_filter(int32_t new_width, int32_t new_height) {
        return resize(new_width, new_height, true);
    }

    // ---- Text (image_text.cpp; fonts in font.h) ----
    // Font 255 or 65535 means this image's default font; sizes below 0 its default sizes; an
    // x size of 0 follows the y size. Text is Latin-1; "\n" starts a new line.
    uint8_t font_or_default(uint16_t font_id) const;
    // Draws the text block with its top-left at (x, y); lines are justified within the block by
    // TEXT_LEFT/TEXT_RIGHT (left when neither). A background colour other than NO_COLOUR fills
    // the block first; effect_colour colours shadows and bevels (NO_COLOUR: defaults).
    // `length` limits the bytes drawn (-1 all). Returns the block's width.
    int32_t draw_text(int32_t x, int32_t y, uint32_t colour, uint32_t background, uint32_t effect_colour,
                      int32_t font_id, int32_t x_size, int32_t y_size, const char* text, int32_t options = 0,
                      int32_t length = -1, int32_t reserved = 0);
    // Draws the text in a box (inclusive corners), placed by the TEXT_ alignment bits and clipped
    // to the box; a background colour fills the box.
    int32_t draw_text(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t colour, uint32_t background,
                      uint32_t effect_colour, int32_t font_id, int32_t x_size, int32_t y_size,
                      const char* text, int32_t options = 0);
    // The width in pixels of the widest line.
    int32_t measure_text(int32_t font_id, int32_t x_size, int32_t y_size, const char* text,
                         int32_t length = -1, int32_t reserved = 0) const;
    // The height of the text block: lines times the font's line height.
    int32_t measure_text_height(int32_t font_id, int32_t x_size, int32_t y_size, const char* text,
                                int32_t length = -1) const;

    // ---- Files (image_files.cpp, image_folder.cpp) ----
    // Loads a picture by full path. The content decides the format (PNG, JPEG, WebP, raw,
    // gzip raw; PCX by its extension); a name without an extension is tried with ".png",
    // ".jpg", ".pcx", ".raw", ".gz_raw" and ".gzraw", then as it is. A width or height above 0
    // scales the picture to that size (the other side by aspect when not above 0). On failure
    // the image is left as it was.
    bool load_file(const char* path, int32_t want_width = -1, int32_t want_height = -1);
    // Writes by the extension: ".jpg"/".jpeg" JPEG (quality 90), ".raw" the raw record,
    // ".gz_raw"/".gzraw" gzip raw, anything else PNG with its alpha channel.
    bool save_file(const char* path) const;

    bool load(const FOLDER& folder, const char* name, int32_t want_width = -1, int32_t want_height = -1);
    // Without skip_existence_check a missing file fails at once.
    bool load_from_folder(const FOLDER& folder, const char* name, bool skip_existence_check = false);
    bool save_to_folder(const FOLDER& folder, const char* name) const;
    bool load_jpeg(const FOLDER& folder, const char* name, int32_t want_width = -1, int32_t want_height = -1,
                   bool skip_existence_check = false);
    bool load_jpeg_from_folder(const FOLDER& folder, const char* name, int32_t want_width = -1,
                               int32_t want_height = -1, bool skip_existence_check = false) {
        return load_jpeg(folder, name, want_width, want_height, skip_existence_check);
    }
    bool save_jpeg_to_folder(const FOLDER& folder, const char* name, int32_t quality,
                             int32_t chroma_quality = -1) const;

    // Stream forms over any data device (the rest of the device is the picture).
    bool read_png(DATA_DEVICE& device);
    bool write_png(DATA_DEVICE& device) const;
    bool read_jpeg(DATA_DEVICE& device, int32_t want_width = -1, int32_t want_height = -1);
    // quality 1..100; chroma_quality below 1 follows quality.
    bool write_jpeg(DATA_DEVICE& device, int32_t quality, int32_t chroma_quality = -1) const;

    // Decoders from memory; each leaves the image as it was on failure.
    bool decode_png(const uint8_t* bytes, size_t length);
    bool decode_jpeg(const uint8_t* bytes, size_t length);
    bool decode_pcx(const uint8_t* bytes, size_t length);
    bool decode_webp(const uint8_t* bytes, size_t length);

    // The raw record (see the top of this file).
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;

    // The program's built-in logo (226 x 100); always true.
    bool load_embedded_picture();

private:
    void free_pixels();
};

// A picture read from a WebP file.
class WEBP_IMAGE : public IMAGE {
public:
    bool load_from_folder(const FOLDER& folder, const char* name);
    bool load_file(const char* path);
};

// PNG data into an open data file, and back.
bool load_png_from_data_file(IMAGE& image, DATA_DEVICE& device);
bool write_image_to_data_device(const IMAGE& image, DATA_DEVICE& device);

// JPEG bytes in memory (the remote view's "screen.jpg").
bool encode_jpeg_to_memory(const IMAGE& image, int32_t quality, std::vector<uint8_t>& out,
                           int32_t chroma_quality = -1);
bool encode_png_to_memory(const IMAGE& image, std::vector<uint8_t>& out);

// The resampler's filter (Blackman, gamma 1.75) over IMAGEs: the target becomes the source at
// width x height.
bool resample_image(const IMAGE& source, IMAGE& target, int32_t new_width, int32_t new_height);

// The built-in logo's stored form: one byte, big-endian uint16 width and height, then width x
// height big-endian ARGB words; parsed by load_embedded_picture.
const std::vector<uint8_t>& embedded_picture_bytes();
bool parse_embedded_picture(IMAGE& image, const uint8_t* bytes, size_t length);
