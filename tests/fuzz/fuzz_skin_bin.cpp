// The skin's stored forms over arbitrary bytes: "skin.bin" (the image cache and every record
// table) and a ".ss" style-set text. Damaged input must give a false result, never a crash.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "config_file.h"
#include "folder.h"
#include "image.h"
#include "image_cache.h"
#include "skin_records.h"
#include "style_set.h"

namespace {

const std::string& scratch_folder() {
    // Kept alive past the exit handler that removes the folder.
    static const std::string& folder = *new std::string([] {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/zanthe-fuzz-skin-XXXXXX";
        if (!mkdtemp(pattern.data())) std::abort();
        std::atexit([] {
            unlink((scratch_folder() + "/skin.bin").c_str());
            unlink((scratch_folder() + "/s.ss").c_str());
            rmdir(scratch_folder().c_str());
        });
        return pattern;
    }());
    return folder;
}

void put_file(const std::string& path, const uint8_t* data, size_t size) {
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) std::abort();
    if (size && std::fwrite(data, 1, size, out) != size) std::abort();
    std::fclose(out);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    image_decode_pixel_limit = 1 << 16;
    if (size < 1) return 0;
    FOLDER folder;
    if (!folder.set(scratch_folder().c_str())) std::abort();
    if (data[0] & 1) {
        // A byte-order byte of 0 and a version the reader accepts, so the records are reached.
        std::string bytes("\0", 1);
        bytes += std::string("\x1d\x00", 2);
        bytes.append(reinterpret_cast<const char*>(data + 1), size - 1);
        put_file(scratch_folder() + "/skin.bin", reinterpret_cast<const uint8_t*>(bytes.data()),
                 bytes.size());
        WM_PTM_APP_INFO app;
        app.load_skin_file(folder);
        // Whatever was read must write out again.
        MEMORY_DEVICE out;
        app.put_to_data_device(out);
        skin_image_cache().clear();
    } else {
        put_file(scratch_folder() + "/s.ss", data + 1, size - 1);
        config_file config(&folder, "s.ss", true);
        WM_PTM_APP_INFO app;
        WM_STYLE_SET style;
        style.read_text(config, folder, &app);
        MEMORY_DEVICE out;
        style.put_to_data_device(out);
        out.seek(0, false);
        WM_STYLE_SET back;
        if (!back.get_from_data_device(out)) std::abort();
    }
    return 0;
}
