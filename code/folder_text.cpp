// Text files of a folder, the program's global text buffer and file dates.
#include <string>

#include "calendar_date.h"
#include "folder.h"
#include "folder_internal.h"
#include "qelm_string.h"
#include "text_file.h"

using namespace folder_detail;

namespace {

std::string text_file_path(const FOLDER& folder, const char* name, int32_t mode) {
    return mode == TEXT_FILE_READ ? resolve_for_reading(folder.path, name) : join_name(folder.path, name);
}

} // namespace

TEXT_FILE* FOLDER::open_text_file(const char* name, int32_t mode) const {
    if (!name || !*name) return nullptr;
    return TEXT_FILE::open(text_file_path(*this, name, mode).c_str(), mode);
}

bool FOLDER::open_text_file_into(const char* name, int32_t mode, TEXT_FILE& file) const {
    if (!name || !*name) return false;
    return file.open_path(text_file_path(*this, name, mode).c_str(), mode);
}

QELM_STRING& global_text_buffer() {
    static QELM_STRING buffer;
    return buffer;
}

bool read_text_file_to_buffer(const FOLDER& folder, const char* name) {
    QELM_STRING& buffer = global_text_buffer();
    buffer.assign(nullptr);
    if (!name || !*name) return false;
    TEXT_FILE* file = folder.open_text_file(name, TEXT_FILE_READ);
    if (!file) return false;
    file->line_limit = 4096;
    char line[4096];
    while (file->read_line(line, sizeof line)) {
        buffer.append(line);
        buffer.append("\n");
    }
    close_text_file(file);
    return true;
}

bool write_text_file(const FOLDER& folder, const char* name, const char* text) {
    if (!name || !*name || !text) return false;
    TEXT_FILE* file = folder.open_text_file(name, TEXT_FILE_WRITE);
    if (!file) return false;
    bool written = file->write_text(text);
    return close_text_file(file) && written;
}

bool get_file_date(const char* name, const FOLDER& folder, CALENDAR_DATE& date) {
    int64_t seconds = 0;
    if (!folder.file_modification_time(name, &seconds)) {
        date.clear();
        return false;
    }
    return date.set_from_time(time_t(seconds), false);
}
