// Folder records and path texts over arbitrary bytes: a stored record always leaves an absolute
// path that fits, and the text helpers stay inside their buffers.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "folder.h"
#include "fuzz_read_driver.h"
#include "qelm_string.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Keep every folder the resolution makes inside a private root.
    char pattern[] = "/tmp/zanthe-fuzz-XXXXXX";
    if (!mkdtemp(pattern)) std::abort();
    setenv("ZANTHE_ROOT", pattern, 1);
    setenv("ZANTHE_DATA", pattern, 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 8192) return 0;
    std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 4) {
    case 0: {
        MEMORY_DEVICE device(data + 1, int32_t(size - 1));
        FOLDER folder;
        bool read = folder.get_from_data_device(device);
        if (read != (size - 1 >= size_t(FOLDER_RECORD_SIZE))) fuzz_support::broken("record size");
        if (strnlen(folder.path, FOLDER_PATH_SIZE) >= size_t(FOLDER_PATH_SIZE))
            fuzz_support::broken("length");
        if (folder.path[0] != '/') fuzz_support::broken("absolute");
        MEMORY_DEVICE out;
        if (!folder.put_to_data_device(out) || out.get_size() != FOLDER_RECORD_SIZE)
            fuzz_support::broken("write");
        break;
    }
    case 1: {
        FOLDER folder;
        folder.set(text.c_str());
        if (strnlen(folder.path, FOLDER_PATH_SIZE) >= size_t(FOLDER_PATH_SIZE)) fuzz_support::broken("set");
        char relative[FOLDER_PATH_SIZE];
        FOLDER("$APP").relative_path_to(folder, relative);
        break;
    }
    case 2: {
        std::string copy = text;
        make_valid_file_name(copy.data(), true);
        shorten_path_for_display(text.c_str(), int32_t(data[0]));
        QELM_STRING web(text.c_str());
        join_web_path(web, text.c_str(), true);
        char out[600];
        text_to_disk_name(text.c_str(), out, sizeof out);
        disk_name_to_text(text.c_str(), out, sizeof out);
        break;
    }
    default: {
        size_t split = text.find('\n');
        std::string name = text.substr(0, split);
        std::string filter = split == std::string::npos ? std::string() : text.substr(split + 1);
        for (int32_t mode = -1; mode <= 8; ++mode)
            name_passes_filter(name.c_str(), filter.c_str(), mode);
        break;
    }
    }
    return 0;
}
