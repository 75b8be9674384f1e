// Every picture decoder over arbitrary bytes: the first byte chooses PNG, JPEG, PCX, the raw
// record (in either byte order) or WebP; the rest is the file. A decoded picture is scaled and
// drawn on, so a decoder that reports sizes it did not fill shows up too.
#include <cstddef>
#include <cstdint>

#include "data_device.h"
#include "image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > (1u << 20)) return 0;
    // Keep pictures within what one run may allocate.
    image_decode_pixel_limit = int64_t(1) << 22;
    const uint8_t* bytes = data + 1;
    size_t length = size - 1;
    IMAGE image;
    bool ok = false;
    switch (data[0] % 6) {
    case 0:
        ok = image.decode_png(bytes, length);
        break;
    case 1:
        ok = image.decode_jpeg(bytes, length);
        break;
    case 2:
        ok = image.decode_pcx(bytes, length);
        break;
    case 3:
    case 4: {
        MEMORY_DEVICE device(bytes, int32_t(length));
        device.swap = data[0] % 6 == 4;
        ok = image.get_from_data_device(device);
        break;
    }
    default:
        ok = image.decode_webp(bytes, length);
        break;
    }
    if (!ok) {
        if (image.width != 0 || image.pixels) __builtin_trap();
        return 0;
    }
    if (image.is_empty()) return 0;
    if (image.width < 1 || image.height < 1) __builtin_trap();
    uint32_t sum = 0;
    for (int32_t i = 0; i < image.width * image.height; ++i)
        sum += image.pixels[i];
    IMAGE copy = image;
    copy.resize(9, 7, true);
    image.blit(copy, -3, -2, BLIT_BLEND);
    return int(sum & 0);
}
