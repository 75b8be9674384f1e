// The system clipboard through SDL, installed while the SDL window is open. The system holds
// UTF-8; the program reads Latin-1, characters above 255 becoming "?".
#include "platform_clipboard.h"

#include <SDL.h>

#include "clipboard.h"
#include "text_file.h"

std::string utf8_to_latin1(const char* text) {
    std::string out;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text ? text : "");
    while (*p) {
        uint32_t c = *p;
        int32_t extra = c >= 0xF8 ? 0 : (c >= 0xF0 ? 3 : (c >= 0xE0 ? 2 : (c >= 0xC0 ? 1 : 0)));
        uint32_t code = c & (0x3F >> extra);
        bool well_formed = extra > 0;
        for (int32_t i = 1; i <= extra && well_formed; ++i) {
            if ((p[i] & 0xC0) != 0x80)
                well_formed = false;
            else
                code = (code << 6) | (p[i] & 0x3F);
        }
        if (!well_formed) {
            out.push_back(char(c)); // a stray byte is taken as Latin-1
            ++p;
            continue;
        }
        out.push_back(code > 255 ? '?' : char(code));
        p += extra + 1;
    }
    return out;
}

namespace {

bool sdl_get(std::string& text) {
    text.clear();
    if (!SDL_HasClipboardText()) return false;
    char* bytes = SDL_GetClipboardText();
    if (!bytes) return false;
    text = utf8_to_latin1(bytes);
    SDL_free(bytes);
    return true;
}

bool sdl_set(const char* text) {
    return SDL_SetClipboardText(text_to_utf8(text).c_str()) == 0;
}

const CLIPBOARD_PROVIDER sdl_clipboard = {sdl_get, sdl_set};

} // namespace

void install_system_clipboard() {
    set_clipboard_provider(&sdl_clipboard);
}

void remove_system_clipboard() {
    set_clipboard_provider(nullptr);
}
