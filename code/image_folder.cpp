// The folder forms of picture loading and saving. Names are looked up through FOLDER, which
// falls back to a case-blind match on reading.
#include "data_file.h"
#include "folder.h"
#include "image.h"
#include "image_file_source.h"

namespace {

class FOLDER_SOURCE : public IMAGE_FILE_SOURCE {
public:
    explicit FOLDER_SOURCE(const FOLDER& folder) : folder(folder) {}
    bool exists(const char* name) override { return folder.file_exists(name); }
    DATA_FILE* open(const char* name, int32_t mode, int32_t byte_order, bool gzip) override {
        return folder.open_data_file(name, mode, byte_order, gzip);
    }
    bool remove(const char* name) override { return folder.delete_file(name); }

private:
    const FOLDER& folder;
};

constexpr int64_t largest_webp = int64_t(1) << 30;

} // namespace

bool IMAGE::load(const FOLDER& folder, const char* name, int32_t want_width, int32_t want_height) {
    FOLDER_SOURCE source(folder);
    return load_image_from_source(*this, source, name, want_width, want_height);
}

bool IMAGE::load_from_folder(const FOLDER& folder, const char* name, bool skip_existence_check) {
    if (!name || !*name) return false;
    if (!skip_existence_check && !folder.file_exists(name)) return false;
    return load(folder, name);
}

bool IMAGE::save_to_folder(const FOLDER& folder, const char* name) const {
    FOLDER_SOURCE source(folder);
    return save_image_to_source(*this, source, name);
}

bool IMAGE::load_jpeg(const FOLDER& folder, const char* name, int32_t want_width, int32_t want_height,
                      bool skip_existence_check) {
    if (!name || !*name) return false;
    if (!skip_existence_check && !folder.file_exists(name)) return false;
    DATA_FILE* file = folder.open_data_file(name, DATA_FILE_READ);
    if (!file) return false;
    bool ok = read_jpeg(*file, want_width, want_height);
    close_data_file(&file);
    return ok;
}

bool IMAGE::save_jpeg_to_folder(const FOLDER& folder, const char* name, int32_t quality,
                                int32_t chroma_quality) const {
    if (!pixels || !name || !*name) return false;
    DATA_FILE* file = folder.open_data_file(name, DATA_FILE_WRITE);
    if (!file) return false;
    bool ok = write_jpeg(*file, quality, chroma_quality);
    ok = close_data_file(&file) && ok;
    if (!ok) folder.delete_file(name);
    return ok;
}

bool WEBP_IMAGE::load_from_folder(const FOLDER& folder, const char* name) {
    if (!name || !*name) return false;
    DATA_FILE* file = folder.open_data_file(name, DATA_FILE_READ);
    if (!file) return false;
    std::vector<uint8_t> bytes;
    bool read = read_rest_of_device(*file, bytes, largest_webp);
    close_data_file(&file);
    return read && decode_webp(bytes.data(), bytes.size());
}
