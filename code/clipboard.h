#pragma once
// The system clipboard's plain text. The window layer installs a provider that reaches the
// system clipboard; without one (the model alone, tools, headless runs) the program keeps a
// clipboard of its own, so copy and paste still work within one run. Text is Latin-1 here;
// providers convert at the edge.
#include <cstdint>
#include <string>

#include "qelm_string.h"

// False when the clipboard holds no text.
bool get_clipboard_text(QELM_STRING& out);
// At most size - 1 characters, always terminated; false when there is no text (the buffer then
// holds "").
bool get_clipboard_text(char* buffer, int32_t size);
// Replaces the clipboard's content by the text; false, with nothing done, for null and when
// the system refuses.
bool set_clipboard_text(const char* text);
bool clipboard_has_text();
// Empties the program's own clipboard (the system's is left to its owner).
void empty_own_clipboard();

struct CLIPBOARD_PROVIDER {
    bool (*get)(std::string& text); // false when the clipboard holds no text
    bool (*set)(const char* text);
};
// Null goes back to the program's own clipboard.
void set_clipboard_provider(const CLIPBOARD_PROVIDER* provider);
