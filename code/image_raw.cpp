// The raw image record (layout at the top of image.h). The skin image cache keeps pictures in
// it, so reading must refuse sizes that do not fit and lengths that the data cannot hold.
#include <cstring>
#include <vector>

#include "image.h"
#include "image_file_source.h"

namespace {

constexpr uint32_t raw_magic = 0x474D495Au; // "ZIMG" as little-endian bytes

void decode_row(const uint8_t* in, uint32_t* out, int32_t count, bool swapped) {
    for (int32_t i = 0; i < count; ++i, in += 4) {
        out[i] = swapped ? (uint32_t(in[0]) << 24) | (uint32_t(in[1]) << 16) | (uint32_t(in[2]) << 8) | in[3]
                         : (uint32_t(in[3]) << 24) | (uint32_t(in[2]) << 16) | (uint32_t(in[1]) << 8) | in[0];
    }
}

void encode_row(const uint32_t* in, uint8_t* out, int32_t count, bool swapped) {
    for (int32_t i = 0; i < count; ++i, out += 4) {
        uint32_t c = in[i];
        if (swapped) {
            out[0] = uint8_t(c >> 24);
            out[1] = uint8_t(c >> 16);
            out[2] = uint8_t(c >> 8);
            out[3] = uint8_t(c);
        } else {
            out[0] = uint8_t(c);
            out[1] = uint8_t(c >> 8);
            out[2] = uint8_t(c >> 16);
            out[3] = uint8_t(c >> 24);
        }
    }
}

} // namespace

bool IMAGE::get_from_data_device(DATA_DEVICE& device) {
    uint32_t magic = 0;
    uint16_t w = 0, h = 0;
    if (!device.read_uint(magic) || magic != raw_magic || !device.read_ushort(w) || !device.read_ushort(h))
        return false;
    if (w == 0 || h == 0) {
        setup(0, 0);
        return true;
    }
    if (!decodable_size(w, h)) return false;
    const int32_t row_bytes = int32_t(w) * 4;
    const bool swapped = device.swap != 0;
    std::vector<uint8_t> row_data(static_cast<size_t>(row_bytes));
    IMAGE decoded;
    if (device.remaining() >= 0) {
        if (!device.length_fits(int64_t(row_bytes) * h) || !decoded.setup(w, h)) return false;
        for (int32_t y = 0; y < h; ++y) {
            if (!device.read_block(row_data.data(), row_bytes)) return false;
            decode_row(row_data.data(), decoded.row(y), w, swapped);
        }
    } else {
        // A compressed stream cannot tell its length: take the rows as they arrive, so a
        // record that claims more than it holds costs no more memory than it brought.
        std::vector<uint32_t> words;
        for (int32_t y = 0; y < h; ++y) {
            if (!device.read_block(row_data.data(), row_bytes)) return false;
            words.resize(size_t(y + 1) * w);
            decode_row(row_data.data(), words.data() + size_t(y) * w, w, swapped);
        }
        if (!decoded.setup(w, h)) return false;
        std::memcpy(decoded.pixels, words.data(), words.size() * sizeof(uint32_t));
    }
    swap(decoded);
    return true;
}

bool IMAGE::put_to_data_device(DATA_DEVICE& device) {
    uint16_t w = pixels ? uint16_t(width) : 0, h = pixels ? uint16_t(height) : 0;
    if (!device.write_uint(raw_magic) || !device.write_ushort(w) || !device.write_ushort(h)) return false;
    std::vector<uint8_t> row_data(size_t(w) * 4);
    for (int32_t y = 0; y < h; ++y) {
        encode_row(row(y), row_data.data(), w, device.swap != 0);
        if (!device.write_block(row_data.data(), int32_t(row_data.size()))) return false;
    }
    return device.failure == 0;
}
