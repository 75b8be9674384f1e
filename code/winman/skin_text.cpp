#include "skin_text.h"

#include <cstdlib>
#include <cstring>

namespace skin_text {

char* copy(const char* text, bool empty_is_null) {
    if (!text || (empty_is_null && !*text)) return nullptr;
    size_t length = strlen(text);
    char* result = static_cast<char*>(malloc(length + 1));
    if (result) memcpy(result, text, length + 1);
    return result;
}

void replace(char** field, const char* text) {
    if (*field == text || (*field && text && strcmp(*field, text) == 0)) return;
    free(*field);
    *field = copy(text);
}

bool write_counted(DATA_DEVICE& device, const char* text) {
    int32_t length = text ? int32_t(strlen(text)) : 0;
    return device.write_int(length) && (length == 0 || device.write_block(text, length));
}

bool read_counted(DATA_DEVICE& device, char** text) {
    free(*text);
    *text = nullptr;
    int32_t length = 0;
    if (!device.read_int(length) || length < 0 || !device.length_fits(length)) return false;
    if (length == 0) return true;
    char* buffer = static_cast<char*>(malloc(size_t(length) + 1));
    if (!buffer) return false;
    if (!device.read_block(buffer, length)) {
        free(buffer);
        return false;
    }
    buffer[length] = 0;
    *text = buffer;
    return true;
}

void copy_bounded(char* out, size_t size, const char* text) {
    if (size == 0) return;
    size_t length = text ? strnlen(text, size - 1) : 0;
    if (length) memcpy(out, text, length);
    memset(out + length, 0, size - length);
}

void set_path(char (&field)[2048], const char* text) {
    copy_bounded(field, sizeof field, text);
}

} // namespace skin_text
