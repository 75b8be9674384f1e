#pragma once
// The program-wide processing status: long loops (the day advance, auto-play, series) stop
// while it is set, and the interface shows its text. The first reason stays until the status
// is reset. The status keeps its own copy of the text; callers keep theirs.
#include <cstdint>
#include <string>

struct PROCESSING_STATUS {
    bool flag = false;
    int32_t code = 0; // reason, kind or page id, as the setter gave it
    int32_t data = 0; // extra value, kept only while the flag is set
    std::string text;
};

// Changes nothing when `flag` equals the current flag; otherwise stores flag, text and code,
// and with the flag set also `data`.
void set_processing_status(bool flag, int32_t code, const char* text, int32_t data = 0);
inline void set_processing_status(bool flag, const char* text, int32_t code, int32_t data) {
    set_processing_status(flag, code, text, data);
}
inline void set_processing_status(bool flag, const char* text, int32_t value) {
    set_processing_status(flag, value, text, 0);
}
// Posts a notice of kind 0; a notice already up is kept.
inline void set_processing_status(const char* text) {
    set_processing_status(true, 0, text, 0);
}

bool processing_status_set();
PROCESSING_STATUS get_processing_status();
