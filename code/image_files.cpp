// Picture files: choosing the format on load (the content first, then the name) and on save (the
// extension), the extension search for names without one, and the full-path entry points.
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "data_device.h"
#include "data_file.h"
#include "image.h"
#include "image_file_source.h"

namespace {

// The order a name without an extension is completed in.
const char* const search_extensions[] = {".png", ".jpg", ".pcx", ".raw", ".gz_raw", ".gzraw"};

constexpr int64_t largest_picture_file = int64_t(1) << 30;
constexpr int32_t save_jpeg_quality = 90;

// The text after the name's last "." (within its last path part), or "".
const char* extension_of(const char* name) {
    const char* dot = nullptr;
    for (const char* p = name; *p; ++p) {
        if (*p == '/' || *p == '\\')
            dot = nullptr;
        else if (*p == '.')
            dot = p;
    }
    return dot && dot[1] ? dot + 1 : "";
}

bool is_extension(const char* name, const char* wanted) {
    return strcasecmp(extension_of(name), wanted) == 0;
}

bool starts_with(const std::vector<uint8_t>& bytes, const char* magic, size_t length, size_t at = 0) {
    return bytes.size() >= at + length && std::memcmp(bytes.data() + at, magic, length) == 0;
}

class PATH_SOURCE : public IMAGE_FILE_SOURCE {
public:
    bool exists(const char* name) override {
        struct stat info;
        return stat(name, &info) == 0 && S_ISREG(info.st_mode);
    }
    DATA_FILE* open(const char* name, int32_t mode, int32_t byte_order, bool gzip) override {
        return DATA_FILE::open(name, mode, byte_order, gzip);
    }
    bool remove(const char* name) override { return unlink(name) == 0; }
};

} // namespace

bool decodable_size(int64_t width, int64_t height) {
    return width >= 1 && height >= 1 && width <= IMAGE_MAX_SIDE && height <= IMAGE_MAX_SIDE &&
           width * height <= image_decode_pixel_limit;
}

bool read_rest_of_device(DATA_DEVICE& device, std::vector<uint8_t>& bytes, int64_t limit) {
    bytes.clear();
    int64_t left = device.remaining();
    if (left > limit) return false;
    if (left > 0) bytes.reserve(size_t(left));
    uint8_t chunk[65536];
    for (;;) {
        int32_t got = device.read(chunk, int32_t(sizeof chunk));
        if (got < 0) return false;
        if (got > 0) {
            if (int64_t(bytes.size()) + got > limit) return false;
            bytes.insert(bytes.end(), chunk, chunk + got);
        }
        if (got < int32_t(sizeof chunk)) break;
    }
    // A damaged compressed stream ends short; that is not the picture's end.
    DATA_FILE* file = dynamic_cast<DATA_FILE*>(&device);
    return !(file && file->read_failed());
}

bool apply_wanted_size(IMAGE& image, int32_t want_width, int32_t want_height) {
    if (want_width <= 0 && want_height <= 0) return true;
    return image.resize_default_filter(want_width, want_height);
}

bool load_one_image_file(IMAGE& image, IMAGE_FILE_SOURCE& source, const char* name) {
    DATA_FILE* file = source.open(name, DATA_FILE_READ, DATA_FILE_NO_ORDER_HEADER, false);
    if (!file) return false;
    std::vector<uint8_t> bytes;
    bool read = read_rest_of_device(*file, bytes, largest_picture_file);
    close_data_file(&file);
    if (!read) return false;

    if (starts_with(bytes, "\x1f\x8b", 2)) {
        // gzip raw: the order byte and the raw record inside the compressed stream.
        file = source.open(name, DATA_FILE_READ, DATA_FILE_ORDER_HEADER, true);
        if (!file) return false;
        IMAGE decoded;
        bool ok = decoded.get_from_data_device(*file) && !file->read_failed();
        close_data_file(&file);
        if (ok) image.swap(decoded);
        return ok;
    }
    if (starts_with(bytes, "\x89PNG\r\n\x1a\n", 8)) return image.decode_png(bytes.data(), bytes.size());
    if (starts_with(bytes, "\xff\xd8\xff", 3)) return image.decode_jpeg(bytes.data(), bytes.size());
    if (starts_with(bytes, "RIFF", 4) && starts_with(bytes, "WEBP", 4, 8))
        return image.decode_webp(bytes.data(), bytes.size());
    if (starts_with(bytes, "ZIMG", 4)) {
        MEMORY_DEVICE device(bytes.data(), int32_t(bytes.size()));
        IMAGE decoded;
        if (!decoded.get_from_data_device(device)) return false;
        image.swap(decoded);
        return true;
    }
    if (bytes.size() > 1 && bytes[0] <= 1 &&
        (starts_with(bytes, "ZIMG", 4, 1) || starts_with(bytes, "GMIZ", 4, 1))) {
        // A gzip raw file stored without compression: the order byte, then the record.
        MEMORY_DEVICE device(bytes.data() + 1, int32_t(bytes.size() - 1));
        device.swap = bytes[0];
        IMAGE decoded;
        if (!decoded.get_from_data_device(device)) return false;
        image.swap(decoded);
        return true;
    }
    if (is_extension(name, "pcx") || (!bytes.empty() && bytes[0] == 0x0A))
        return image.decode_pcx(bytes.data(), bytes.size());
    return false;
}

bool load_image_from_source(IMAGE& image, IMAGE_FILE_SOURCE& source, const char* name, int32_t want_width,
                            int32_t want_height) {
    if (!name || !*name) return false;
    IMAGE loaded;
    bool ok = false;
    if (*extension_of(name)) {
        ok = load_one_image_file(loaded, source, name);
    } else {
        for (const char* extension : search_extensions) {
            std::string candidate = std::string(name) + extension;
            if (source.exists(candidate.c_str()) && load_one_image_file(loaded, source, candidate.c_str())) {
                ok = true;
                break;
            }
        }
        if (!ok) ok = source.exists(name) && load_one_image_file(loaded, source, name);
    }
    if (!ok || !apply_wanted_size(loaded, want_width, want_height)) return false;
    // The caller's own fields (cache owner, font defaults) stay; size, pixels and clip change.
    image.swap(loaded);
    return true;
}

bool save_image_to_source(const IMAGE& image, IMAGE_FILE_SOURCE& source, const char* name) {
    if (!image.pixels || !name || !*name) return false;
    bool gzip = is_extension(name, "gz_raw") || is_extension(name, "gzraw");
    bool raw = is_extension(name, "raw");
    bool jpeg = is_extension(name, "jpg") || is_extension(name, "jpeg");
    DATA_FILE* file =
        source.open(name, DATA_FILE_WRITE, gzip ? DATA_FILE_ORDER_HEADER : DATA_FILE_NO_ORDER_HEADER, gzip);
    if (!file) return false;
    bool ok;
    if (gzip || raw)
        ok = const_cast<IMAGE&>(image).put_to_data_device(*file);
    else if (jpeg)
        ok = image.write_jpeg(*file, save_jpeg_quality);
    else
        ok = image.write_png(*file);
    ok = close_data_file(&file) && ok;
    // A half-written picture would load as a broken one later.
    if (!ok) source.remove(name);
    return ok;
}

bool IMAGE::load_file(const char* path, int32_t want_width, int32_t want_height) {
    PATH_SOURCE source;
    return load_image_from_source(*this, source, path, want_width, want_height);
}

bool IMAGE::save_file(const char* path) const {
    PATH_SOURCE source;
    return save_image_to_source(*this, source, path);
}

bool WEBP_IMAGE::load_file(const char* path) {
    DATA_FILE* file = DATA_FILE::open(path, DATA_FILE_READ, DATA_FILE_NO_ORDER_HEADER, false);
    if (!file) return false;
    std::vector<uint8_t> bytes;
    bool read = read_rest_of_device(*file, bytes, largest_picture_file);
    close_data_file(&file);
    return read && decode_webp(bytes.data(), bytes.size());
}

bool load_png_from_data_file(IMAGE& image, DATA_DEVICE& device) {
    return image.read_png(device);
}

bool write_image_to_data_device(const IMAGE& image, DATA_DEVICE& device) {
    return image.write_png(device);
}
