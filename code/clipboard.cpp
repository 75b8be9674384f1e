#include "clipboard.h"

#include <cstring>

namespace {

const CLIPBOARD_PROVIDER* provider = nullptr;
std::string own_clipboard;
bool own_clipboard_set = false;

bool read_clipboard(std::string& text) {
    text.clear();
    if (provider) return provider->get(text);
    text = own_clipboard;
    return own_clipboard_set;
}

} // namespace

void set_clipboard_provider(const CLIPBOARD_PROVIDER* new_provider) {
    provider = new_provider;
}

bool get_clipboard_text(QELM_STRING& out) {
    std::string text;
    if (!read_clipboard(text)) return false;
    out.assign(text.c_str(), int32_t(strnlen(text.c_str(), text.size())));
    return true;
}

bool get_clipboard_text(char* buffer, int32_t size) {
    if (!buffer || size < 1) return false;
    buffer[0] = 0;
    std::string text;
    if (!read_clipboard(text)) return false;
    size_t count = strnlen(text.c_str(), text.size());
    if (count > size_t(size - 1)) count = size_t(size - 1);
    memcpy(buffer, text.data(), count);
    buffer[count] = 0;
    return true;
}

bool set_clipboard_text(const char* text) {
    if (!text) return false;
    if (provider) return provider->set(text);
    own_clipboard = text;
    own_clipboard_set = true;
    return true;
}

void empty_own_clipboard() {
    own_clipboard.clear();
    own_clipboard_set = false;
}

bool clipboard_has_text() {
    std::string text;
    return read_clipboard(text);
}
