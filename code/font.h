#pragma once
// The font registry behind IMAGE text: up to 255 FreeType faces by id, each with a cache of
// rendered glyphs per pixel size. The lowest ids are the platform's own fonts (the DejaVu
// family of the system), loaded on first use; skins and tools register theirs above them.
#include <cstdint>
#include <vector>

class FOLDER;

// "No font": what load_font gives when it registers nothing, and the id that asks for a
// surface's default font when drawing.
constexpr uint8_t FONT_NONE = 255;

enum PLATFORM_FONT : uint8_t {
    FONT_SANS = 0,
    FONT_SANS_BOLD = 1,
    FONT_SERIF = 2,
    FONT_MONO = 3,
    PLATFORM_FONT_COUNT = 4,
};

// Where the platform fonts are read from.
extern const char* platform_font_folder;

// Registers the font file of the folder under `name`: at `wanted_id` when that is a free or
// replaceable id above the platform's, else at the lowest free id. FONT_NONE when the file
// cannot be read as a font or no id is left.
uint8_t load_font(const char* file_name, const char* name, uint8_t wanted_id, const FOLDER& folder);
uint8_t load_font_file(const char* path, const char* name, uint8_t wanted_id);
// The same from the font file's bytes, which the registry keeps while the font is loaded.
uint8_t load_font_bytes(std::vector<uint8_t>&& bytes, const char* name, uint8_t wanted_id);
// Unregisters a font and frees its glyphs; FONT_NONE unloads every font.
void unload_font(uint8_t id);
bool font_is_loaded(uint8_t id);
// The registered name, or null.
const char* get_font_name(uint8_t id);
// The id of the first font registered under the name (case ignored), or FONT_NONE.
uint8_t find_loaded_font(const char* name);

struct FONT_METRICS {
    int32_t ascent = 0;      // pixels from a line's top to its baseline
    int32_t line_height = 0; // pixels from one line's top to the next
};

struct FONT_GLYPH {
    int32_t left = 0;    // ink offset from the pen
    int32_t top = 0;     // ink rows above the baseline
    int32_t width = 0;   // coverage columns
    int32_t rows = 0;    // coverage rows
    int32_t advance = 0; // pen step in pixels
    std::vector<uint8_t> coverage;
};

// The font actually drawn for an id: the id itself when it is usable, else FONT_SANS; FONT_NONE
// when not even the platform font can be read.
uint8_t resolve_font(uint8_t id);
// Metrics and glyphs of a usable font at a pixel size (x size 0 follows the y size). Sizes are
// kept to 1..512 pixels. The glyph stays valid until its font is unloaded.
bool get_font_metrics(uint8_t id, int32_t x_size, int32_t y_size, FONT_METRICS& metrics);
const FONT_GLYPH* get_font_glyph(uint8_t id, int32_t x_size, int32_t y_size, uint32_t code_point);
int32_t get_font_kerning(uint8_t id, int32_t x_size, int32_t y_size, uint32_t left, uint32_t right);
