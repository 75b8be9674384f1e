#pragma once
// Text helpers beside the string class: accent folding and transliteration of Latin-1 text,
// case-blind search, splitting into lists, link numbers, the translation table and
// HTML-escaped copies.
#include <cstdint>
#include <cstring>

#include "qelm_string.h"

// The plain-letter form of one Latin-1 byte: accented letters become their base letters
// ("AE" for 0xC6), other bytes from 0x80 "?", ASCII stays (a static text of at most 2 bytes).
const char* transliterate_char(unsigned char c);
// The first letter of an accented letter's plain form; any other byte unchanged.
char fold_latin1_char(char c);

// Three-way (-1, 0, 1) after replacing accented letters by their plain forms; a null text
// counts as empty and sorts first. With `ignore_case` letters compare without case.
int compare_text_folded(const char* a, const char* b, bool ignore_case);
// Position of `pattern` in `text`, both folded and upper-cased over their first 511 bytes;
// -1 when absent or either is null. An empty pattern is found at 0.
int16_t find_text_folded(const char* text, const char* pattern);
// The first case-blind occurrence of `pattern` in `text`, or null.
const char* find_text_nocase(const char* text, const char* pattern);
inline char* find_text_nocase(char* text, const char* pattern) {
    return const_cast<char*>(find_text_nocase(static_cast<const char*>(text), pattern));
}

// Writes the transliteration of `source` into `destination` (`size` bytes, at least 4),
// stopping before a character once size - 3 bytes are written.
void transliterate_text(const char* source, char* destination, int32_t size);
// The transliteration of the shared text buffer into a destination of 1,024 bytes (1,021
// characters and the last one's expansion at most).
void transliterate_scratch_text(char* destination);

// A decimal text as int32, saturating as 32-bit atol does.
int32_t text_to_int32(const char* text);

// Sets the four numbers to -1, then stores each run of digits that a non-digit ends, in order
// (a run at the very end of the text is not counted). Returns where the scan stopped.
int32_t read_link_numbers(const char* text, int32_t* first, int32_t* second, int32_t* third, int32_t* fourth);

// The translation of a fixed English text, or the text itself when the table has none.
const char* translate_text(const char* text, bool* found = nullptr);
bool add_translation(const char* key, const char* translated);
void clear_translation_table();

// The text with QELM_STRING::html_escape applied, in one of three rotating strings (empty
// for a null text); valid until three more calls.
const QELM_STRING& get_html_escaped_copy(const char* text);
inline const char* html_escaped_text(const char* text) {
    return get_html_escaped_copy(text).c_str();
}

// Splits at a one-character delimiter and adds one new QELM_STRING per piece to `list` (any
// list whose add(item) returns bool, such as PTRARRAY); empty pieces are kept except after the
// last delimiter. Returns the number added.
template <typename LIST>
int32_t split_string(char delimiter, const char* text, LIST& list) {
    if (!text) return 0;
    int32_t added = 0;
    const char* start = text;
    while (*start) {
        const char* end = delimiter ? std::strchr(start, delimiter) : nullptr;
        int32_t count = end ? int32_t(end - start) : int32_t(std::strlen(start));
        auto* piece = new QELM_STRING;
        piece->assign(start, count);
        if (list.add(piece))
            ++added;
        else
            delete piece;
        if (!end) break;
        start = end + 1;
    }
    return added;
}

// Splits at commas into new int32 items: each piece before a comma counts (an empty one as 0),
// the piece after the last comma only when it is not empty. Returns the number added.
template <typename LIST>
int32_t split_int_list(const char* text, LIST& list) {
    if (!text) return 0;
    int32_t added = 0;
    const char* start = text;
    for (;;) {
        const char* end = std::strchr(start, ',');
        if (!end && !*start) break;
        QELM_STRING piece;
        piece.assign(start, end ? int32_t(end - start) : int32_t(std::strlen(start)));
        piece.trim();
        if (end || !piece.is_empty()) {
            auto* value = new int32_t(text_to_int32(piece.c_str()));
            if (list.add(value))
                ++added;
            else
                delete value;
        }
        if (!end) break;
        start = end + 1;
    }
    return added;
}
