#pragma once
// FOLDER is a folder path of up to 2048 bytes that starts from a folder macro ("$APP",
// "$MYUSERDATA", "$SAVEDGAMES" ...). On Linux the macros map onto XDG folders; the mapping
// lives in folder_macros.cpp.
#include <cstdint>
#include <cstdio>

#include "data_device.h"

class DATA_FILE;
class TEXT_FILE;

constexpr int32_t FOLDER_PATH_SIZE = 2048;

class FOLDER : public DATA_DEVICE_CLIENT {
public:
    char path[FOLDER_PATH_SIZE];

    FOLDER(); // starts at "$APP"
    FOLDER(const char* macro_path);

    // Resolves a macro path; false (and "$APP") for an unknown macro or a text without one.
    // "$HERE" stands for `base`.
    bool set(const char* macro_path, const FOLDER* base = nullptr);
    // Appends a sub-folder that exists, or creates it when asked; false keeps the path.
    bool enter(const char* name, bool create = false);
    void go_up();

    // The path joined with `name` (or the path alone), in a static buffer.
    const char* file_path(const char* name = nullptr) const;
    bool file_exists(const char* name) const;
    bool delete_file(const char* name) const;

    DATA_FILE* open_data_file(const char* name, int32_t mode, int32_t byte_order = 0,
                              bool gzip = false) const;
    FILE* fopen(const char* name, const char* mode) const;

    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
};
