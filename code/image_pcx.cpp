// PCX reading: 8-bit pictures with the 256-colour palette at the end, 8-bit RGB and RGBA planes,
// and the 1-bit plane pictures (monochrome and 16 colours from the header palette). Runs are
// followed across scan lines, as some writers let them cross.
#include <cstring>
#include <vector>

#include "image.h"
#include "image_file_source.h"

namespace {

constexpr size_t header_size = 128;
constexpr size_t palette_size = 769; // marker 0x0C and 256 x RGB

inline uint32_t rgb(const uint8_t* p) {
    return 0xFF000000u | (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
}

uint16_t read_le16(const uint8_t* p) {
    return uint16_t(p[0] | (p[1] << 8));
}

} // namespace

bool IMAGE::decode_pcx(const uint8_t* bytes, size_t length) {
    if (!bytes || length < header_size || bytes[0] != 0x0A || bytes[2] > 1) return false;
    const bool compressed = bytes[2] == 1;
    const int32_t bits = bytes[3];
    const int32_t planes = bytes[65];
    const int32_t line_bytes = read_le16(bytes + 66);
    const int32_t x_min = read_le16(bytes + 4), y_min = read_le16(bytes + 6);
    const int32_t x_max = read_le16(bytes + 8), y_max = read_le16(bytes + 10);
    if (x_max < x_min || y_max < y_min) return false;
    const int32_t w = x_max - x_min + 1, h = y_max - y_min + 1;
    if (!decodable_size(w, h)) return false;

    const bool paletted = bits == 8 && planes == 1;
    const bool true_colour = bits == 8 && (planes == 3 || planes == 4);
    const bool bit_planes = bits == 1 && planes >= 1 && planes <= 4;
    if (!paletted && !true_colour && !bit_planes) return false;
    if (int64_t(line_bytes) * 8 < int64_t(w) * bits) return false;

    // Colours: the end palette of 8-bit pictures (grey ramp when it is missing), else the header's.
    uint32_t palette[256];
    size_t data_end = length;
    if (paletted) {
        if (length >= header_size + palette_size && bytes[length - palette_size] == 0x0C) {
            const uint8_t* p = bytes + length - palette_size + 1;
            for (int i = 0; i < 256; ++i)
                palette[i] = rgb(p + i * 3);
            data_end = length - palette_size;
        } else {
            for (uint32_t i = 0; i < 256; ++i)
                palette[i] = 0xFF000000u | (i << 16) | (i << 8) | i;
        }
    } else if (bit_planes) {
        for (int i = 0; i < 16; ++i)
            palette[i] = rgb(bytes + 16 + i * 3);
        if (planes == 1) {
            palette[0] = 0xFF000000u;
            palette[1] = 0xFFFFFFFFu;
        }
    }

    const size_t scan_bytes = size_t(line_bytes) * size_t(planes);
    // One data byte stands for at most 63 picture bytes: a header whose size the data cannot
    // fill is refused before any pixel memory is taken.
    const uint64_t data_bytes = data_end > header_size ? data_end - header_size : 0;
    if (data_bytes * (compressed ? 63 : 1) < uint64_t(scan_bytes) * uint64_t(h)) return false;
    IMAGE decoded;
    if (!decoded.setup(w, h)) return false;
    std::vector<uint8_t> scan(scan_bytes);
    size_t at = header_size;
    uint8_t run_value = 0;
    int32_t run_left = 0;
    for (int32_t y = 0; y < h; ++y) {
        for (size_t i = 0; i < scan_bytes; ++i) {
            if (!compressed) {
                if (at >= data_end) return false;
                scan[i] = bytes[at++];
                continue;
            }
            if (run_left == 0) {
                if (at >= data_end) return false;
                uint8_t b = bytes[at++];
                if ((b & 0xC0) == 0xC0) {
                    run_left = b & 0x3F;
                    if (at >= data_end) return false;
                    run_value = bytes[at++];
                    if (run_left == 0) {
                        --i; // an empty run adds nothing
                        continue;
                    }
                } else {
                    run_left = 1;
                    run_value = b;
                }
            }
            scan[i] = run_value;
            --run_left;
        }
        uint32_t* out = decoded.row(y);
        const uint8_t* s = scan.data();
        if (paletted) {
            for (int32_t x = 0; x < w; ++x)
                out[x] = palette[s[x]];
        } else if (true_colour) {
            const uint8_t* r = s;
            const uint8_t* g = s + line_bytes;
            const uint8_t* b = s + 2 * line_bytes;
            const uint8_t* a = planes == 4 ? s + 3 * line_bytes : nullptr;
            for (int32_t x = 0; x < w; ++x)
                out[x] =
                    (uint32_t(a ? a[x] : 255) << 24) | (uint32_t(r[x]) << 16) | (uint32_t(g[x]) << 8) | b[x];
        } else {
            for (int32_t x = 0; x < w; ++x) {
                uint32_t index = 0;
                for (int32_t p = 0; p < planes; ++p)
                    index |= uint32_t((s[p * line_bytes + x / 8] >> (7 - x % 8)) & 1) << p;
                out[x] = palette[index];
            }
        }
    }
    swap(decoded);
    return true;
}
