// PNG through libpng's simplified interface: 8-bit BGRA in memory is exactly the ARGB word
// layout, and the interface reports damage through its result rather than a long jump.
#include <png.h>

#include <cstring>

#include "image.h"
#include "image_file_source.h"

namespace {

constexpr int64_t largest_png = int64_t(1) << 30;

} // namespace

bool IMAGE::decode_png(const uint8_t* bytes, size_t length) {
    if (!bytes || length == 0) return false;
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes, length)) return false;
    if (!decodable_size(png.width, png.height)) {
        png_image_free(&png);
        return false;
    }
    png.format = PNG_FORMAT_BGRA;
    IMAGE decoded;
    if (!decoded.setup(int32_t(png.width), int32_t(png.height))) {
        png_image_free(&png);
        return false;
    }
    if (!png_image_finish_read(&png, nullptr, decoded.pixels, int32_t(png.width) * 4, nullptr)) {
        png_image_free(&png);
        return false;
    }
    png_image_free(&png);
    swap(decoded);
    return true;
}

bool encode_png_to_memory(const IMAGE& image, std::vector<uint8_t>& out) {
    out.clear();
    if (!image.pixels) return false;
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = png_uint_32(image.width);
    png.height = png_uint_32(image.height);
    png.format = PNG_FORMAT_BGRA;
    png_alloc_size_t size = 0;
    const int32_t stride = int32_t(image.width) * 4;
    if (!png_image_write_to_memory(&png, nullptr, &size, 0, image.pixels, stride, nullptr)) return false;
    out.resize(size);
    if (!png_image_write_to_memory(&png, out.data(), &size, 0, image.pixels, stride, nullptr)) {
        out.clear();
        return false;
    }
    out.resize(size);
    return true;
}

bool IMAGE::read_png(DATA_DEVICE& device) {
    std::vector<uint8_t> bytes;
    return read_rest_of_device(device, bytes, largest_png) && decode_png(bytes.data(), bytes.size());
}

bool IMAGE::write_png(DATA_DEVICE& device) const {
    std::vector<uint8_t> bytes;
    if (!encode_png_to_memory(*this, bytes) || bytes.size() > size_t(INT32_MAX)) return false;
    return device.write_block(bytes.data(), int32_t(bytes.size()));
}
