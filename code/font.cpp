// FreeType faces by id with their glyph caches.
#include "font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <strings.h>

#include <memory>
#include <string>
#include <unordered_map>

const char* platform_font_folder = "/usr/share/fonts/truetype/dejavu";

namespace {

constexpr int32_t largest_size = 512;

const char* const platform_font_files[PLATFORM_FONT_COUNT] = {
    "DejaVuSans.ttf",
    "DejaVuSans-Bold.ttf",
    "DejaVuSerif.ttf",
    "DejaVuSansMono.ttf",
};
const char* const platform_font_names[PLATFORM_FONT_COUNT] = {"sans", "sans bold", "serif", "mono"};

struct FONT_ENTRY {
    FT_Face face = nullptr;
    std::string name;
    std::vector<uint8_t> bytes;     // the file, for faces made from memory
    int32_t set_x = -1, set_y = -1; // the pixel size the face is set to
    std::unordered_map<uint64_t, FONT_GLYPH> glyphs;
    std::unordered_map<uint32_t, FONT_METRICS> metrics; // by (x size << 16 | y size)
};

FT_Library library = nullptr;
std::unique_ptr<FONT_ENTRY> fonts[255];
bool platform_tried[PLATFORM_FONT_COUNT] = {};

bool start_library() {
    return library || FT_Init_FreeType(&library) == 0;
}

// A face from a path, or from `bytes` (moved into the entry) when the path is null.
FONT_ENTRY* open_entry(const char* path, std::vector<uint8_t>* bytes, const char* name) {
    if (!start_library()) return nullptr;
    auto entry = std::make_unique<FONT_ENTRY>();
    FT_Face face = nullptr;
    if (path) {
        if (FT_New_Face(library, path, 0, &face) != 0) return nullptr;
    } else {
        if (!bytes || bytes->empty()) return nullptr;
        entry->bytes = std::move(*bytes);
        if (FT_New_Memory_Face(library, entry->bytes.data(), FT_Long(entry->bytes.size()), 0, &face) != 0)
            return nullptr;
    }
    if (!FT_IS_SCALABLE(face)) {
        FT_Done_Face(face);
        return nullptr;
    }
    FT_Select_Charmap(face, FT_ENCODING_UNICODE);
    entry->face = face;
    entry->name = name ? name : "";
    return entry.release();
}

void drop(uint8_t id) {
    if (!fonts[id]) return;
    FT_Done_Face(fonts[id]->face);
    fonts[id].reset();
    if (id < PLATFORM_FONT_COUNT) platform_tried[id] = false;
}

// The entry of a usable id, loading a platform font on first use.
FONT_ENTRY* entry_of(uint8_t id) {
    if (id == FONT_NONE) return nullptr;
    if (!fonts[id] && id < PLATFORM_FONT_COUNT && !platform_tried[id]) {
        platform_tried[id] = true;
        std::string path = std::string(platform_font_folder) + "/" + platform_font_files[id];
        fonts[id].reset(open_entry(path.c_str(), nullptr, platform_font_names[id]));
    }
    return fonts[id].get();
}

void clamp_sizes(int32_t& x_size, int32_t& y_size) {
    if (y_size < 1) y_size = 1;
    if (y_size > largest_size) y_size = largest_size;
    if (x_size < 0) x_size = 0;
    if (x_size > largest_size) x_size = largest_size;
}

bool set_size(FONT_ENTRY& entry, int32_t x_size, int32_t y_size) {
    if (entry.set_x == x_size && entry.set_y == y_size) return true;
    if (FT_Set_Pixel_Sizes(entry.face, FT_UInt(x_size), FT_UInt(y_size)) != 0) return false;
    entry.set_x = x_size;
    entry.set_y = y_size;
    return true;
}

} // namespace

namespace {

uint8_t register_entry(FONT_ENTRY* entry, uint8_t wanted_id) {
    if (!entry) return FONT_NONE;
    int32_t id = -1;
    if (wanted_id != FONT_NONE && wanted_id >= PLATFORM_FONT_COUNT) {
        id = wanted_id;
    } else {
        for (int32_t i = PLATFORM_FONT_COUNT; i < 255 && id < 0; ++i)
            if (!fonts[i]) id = i;
    }
    if (id < 0) {
        FT_Done_Face(entry->face);
        delete entry;
        return FONT_NONE;
    }
    drop(uint8_t(id));
    fonts[id].reset(entry);
    return uint8_t(id);
}

} // namespace

uint8_t load_font_file(const char* path, const char* name, uint8_t wanted_id) {
    if (!path) return FONT_NONE;
    return register_entry(open_entry(path, nullptr, name), wanted_id);
}

uint8_t load_font_bytes(std::vector<uint8_t>&& bytes, const char* name, uint8_t wanted_id) {
    return register_entry(open_entry(nullptr, &bytes, name), wanted_id);
}

void unload_font(uint8_t id) {
    if (id != FONT_NONE) {
        drop(id);
        return;
    }
    for (int32_t i = 0; i < 255; ++i)
        drop(uint8_t(i));
    if (library) FT_Done_FreeType(library);
    library = nullptr;
}

bool font_is_loaded(uint8_t id) {
    return id != FONT_NONE && fonts[id] != nullptr;
}

const char* get_font_name(uint8_t id) {
    return font_is_loaded(id) ? fonts[id]->name.c_str() : nullptr;
}

uint8_t find_loaded_font(const char* name) {
    if (!name) return FONT_NONE;
    for (int32_t i = 0; i < 255; ++i)
        if (fonts[i] && strcasecmp(fonts[i]->name.c_str(), name) == 0) return uint8_t(i);
    return FONT_NONE;
}

uint8_t resolve_font(uint8_t id) {
    if (entry_of(id)) return id;
    return entry_of(FONT_SANS) ? uint8_t(FONT_SANS) : FONT_NONE;
}

bool get_font_metrics(uint8_t id, int32_t x_size, int32_t y_size, FONT_METRICS& metrics) {
    FONT_ENTRY* entry = entry_of(id);
    if (!entry) return false;
    clamp_sizes(x_size, y_size);
    uint32_t key = (uint32_t(x_size) << 16) | uint32_t(y_size);
    auto found = entry->metrics.find(key);
    if (found != entry->metrics.end()) {
        metrics = found->second;
        return true;
    }
    if (!set_size(*entry, x_size, y_size)) return false;
    const FT_Size_Metrics& m = entry->face->size->metrics;
    metrics.ascent = int32_t((m.ascender + 63) >> 6);
    metrics.line_height = int32_t((m.height + 63) >> 6);
    if (metrics.line_height < 1) metrics.line_height = y_size;
    entry->metrics[key] = metrics;
    return true;
}

const FONT_GLYPH* get_font_glyph(uint8_t id, int32_t x_size, int32_t y_size, uint32_t code_point) {
    FONT_ENTRY* entry = entry_of(id);
    if (!entry) return nullptr;
    clamp_sizes(x_size, y_size);
    uint64_t key = (uint64_t(x_size) << 48) | (uint64_t(y_size) << 32) | code_point;
    auto found = entry->glyphs.find(key);
    if (found != entry->glyphs.end()) return &found->second;
    if (!set_size(*entry, x_size, y_size)) return nullptr;
    FT_UInt index = FT_Get_Char_Index(entry->face, code_point);
    FONT_GLYPH glyph;
    if (FT_Load_Glyph(entry->face, index, FT_LOAD_DEFAULT) == 0 &&
        FT_Render_Glyph(entry->face->glyph, FT_RENDER_MODE_NORMAL) == 0) {
        FT_GlyphSlot slot = entry->face->glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        glyph.left = slot->bitmap_left;
        glyph.top = slot->bitmap_top;
        glyph.advance = int32_t((slot->advance.x + 32) >> 6);
        if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY && bitmap.buffer) {
            glyph.width = int32_t(bitmap.width);
            glyph.rows = int32_t(bitmap.rows);
            glyph.coverage.resize(size_t(glyph.width) * size_t(glyph.rows));
            for (int32_t r = 0; r < glyph.rows; ++r)
                for (int32_t c = 0; c < glyph.width; ++c)
                    glyph.coverage[size_t(r) * glyph.width + c] = bitmap.buffer[r * bitmap.pitch + c];
        }
    }
    return &(entry->glyphs[key] = std::move(glyph));
}

int32_t get_font_kerning(uint8_t id, int32_t x_size, int32_t y_size, uint32_t left, uint32_t right) {
    FONT_ENTRY* entry = entry_of(id);
    if (!entry || !FT_HAS_KERNING(entry->face)) return 0;
    clamp_sizes(x_size, y_size);
    if (!set_size(*entry, x_size, y_size)) return 0;
    FT_Vector delta;
    FT_UInt a = FT_Get_Char_Index(entry->face, left), b = FT_Get_Char_Index(entry->face, right);
    if (FT_Get_Kerning(entry->face, a, b, FT_KERNING_DEFAULT, &delta) != 0) return 0;
    return int32_t(delta.x >> 6);
}
