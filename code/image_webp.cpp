// WebP decoding (libwebp): BGRA bytes in memory are the ARGB word layout.
#include <webp/decode.h>

#include "image.h"
#include "image_file_source.h"

bool IMAGE::decode_webp(const uint8_t* bytes, size_t length) {
    if (!bytes || length == 0) return false;
    int w = 0, h = 0;
    if (!WebPGetInfo(bytes, length, &w, &h) || !decodable_size(w, h)) return false;
    IMAGE decoded;
    if (!decoded.setup(w, h)) return false;
    size_t stride = size_t(w) * 4;
    if (!WebPDecodeBGRAInto(bytes, length, reinterpret_cast<uint8_t*>(decoded.pixels), stride * size_t(h),
                            int(stride)))
        return false;
    swap(decoded);
    return true;
}
