#pragma once
// QELM_STRING is the program's heap text: 8-bit Latin-1 bytes, a NUL-ended buffer that may be
// null when empty, and a minimum allocation taken from a program-wide value at construction.
// As a record it is an int32 length and the bytes, without terminator.
#include <cstdarg>
#include <cstdint>

#include "data_device.h"

// Smallest buffer a new string allocates (50 at start-up; game loading sets it to 1 and back).
extern int32_t qelm_string_min_allocation;
// When set, case changes leave the Latin-1 letters alone, as the C library's "C" mapping does;
// off by default, so the program's own Latin-1 mapping applies.
extern bool qelm_string_c_case_mapping;

// The program's Latin-1 case mapping of one byte: ASCII letters, and the small letters 0xE0-0xFE
// to the capitals 0xC0-0xDE and back, except the signs 0xF7 and 0xD7, which are not letters.
char latin1_to_upper(char c);
char latin1_to_lower(char c);

// Asks a QELM_STRING constructor for an empty string with room for this many characters; a
// type of its own so a count can never be taken for a text (a literal 0 is a null text).
struct QELM_STRING_CAPACITY {
    int32_t characters = 0;
};

class QELM_STRING : public DATA_DEVICE_CLIENT {
public:
    char* text = nullptr;
    int32_t allocated = 0;
    int32_t min_allocation;

    QELM_STRING();
    QELM_STRING(const char* initial);
    // Empty, with the buffer already taken for `capacity.characters` bytes and the terminator,
    // so a page or formatter can append without regrowing; a negative count reserves nothing.
    explicit QELM_STRING(QELM_STRING_CAPACITY capacity);
    QELM_STRING(const QELM_STRING& other);
    QELM_STRING(QELM_STRING&& other) noexcept;
    QELM_STRING& operator=(const QELM_STRING& other);
    QELM_STRING& operator=(QELM_STRING&& other) noexcept;
    QELM_STRING& operator=(const char* other);
    ~QELM_STRING() override;

    // Never null: an empty string gives "".
    const char* c_str() const { return text ? text : ""; }
    int32_t length() const;
    bool is_empty() const { return !text || !text[0]; }
    void free_text();

    void assign(const char* value); // null empties
    void assign(const char* value, int32_t count);
    void append(const char* value);
    void append(const QELM_STRING& value);
    void append_char(char c);
    void append_int(int32_t value);
    void printf(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void append_printf(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void vprintf(const char* format, va_list args);

    // Three-way comparison; a null or empty text sorts first.
    int compare(const char* other) const;
    int compare_text(const char* other, bool ignore_case) const;
    bool equals(const char* other) const;
    bool operator==(const QELM_STRING& other) const;
    bool operator==(const char* other) const { return equals(other); }
    QELM_STRING operator+(const char* other) const;
    QELM_STRING operator+(const QELM_STRING& other) const;

    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;

    // The buffer holds at least `count` bytes plus the terminator afterwards.
    bool reserve(int32_t count);

    void append_string(const QELM_STRING& value) { append(value.text); }
    void set_int(int32_t value);
    void set_short(int16_t value);
    QELM_STRING concat_text(const char* other) const { return *this + other; }
    QELM_STRING concat_text(const QELM_STRING& other) const { return *this + other.text; }

    // Three-way (-1, 0, 1); with `ignore_case` letters compare by the Latin-1 mapping.
    int compare(const QELM_STRING& other, bool ignore_case = false) const;
    int compare(const char* other, bool ignore_case) const { return compare_text(other, ignore_case); }

    // Position of `pattern` at or after `start`; -1 when absent, when the pattern is empty or
    // when `start` lies outside the text.
    int32_t find(const char* pattern, int32_t start = 0, bool case_sensitive = true) const;
    // Position of the last occurrence of `pattern`, -1 when none.
    int32_t find_last(const char* pattern) const;
    // The text from `index` on; "" when the index lies outside.
    const char* tail(int32_t index) const;

    // Positions are 0-based and both ends are included; an end of -1 means the last character.
    // A bad range gives an empty string, or false with no change.
    QELM_STRING substring(int32_t start, int32_t end) const;
    bool substring(QELM_STRING& out, int32_t start, int32_t end) const;
    bool erase(int32_t start, int32_t end);
    // Inserts before `position`; the length itself appends. False for a position outside.
    bool insert(const char* value, int32_t position);
    bool insert_string(const QELM_STRING& value, int32_t position) { return insert(value.text, position); }

    // Replaces the first `find` at or after `offset` (a null replacement removes it) and moves
    // `offset` past the replacement, so repeated calls fill repeated tokens in order. False,
    // with no change, when there is none or the offset lies outside the text.
    bool replace_next(const char* find, const char* replacement, int32_t& offset);
    bool replace_next(const char* find, const char* replacement, int32_t* offset);
    bool replace_text(const char* find, const char* replacement, int32_t start = 0);
    // Every occurrence from `start` on, left to right, never rescanning a replacement; false
    // when nothing was found.
    bool replace_all_text(const char* find, const char* replacement, int32_t start = 0);
    bool replace_all(const char* find, const char* replacement) {
        return replace_all_text(find, replacement);
    }

    // Blank, tab, line feed, carriage return, vertical tab and form feed; bytes from 0x80 stop.
    void trim_left();
    void trim_right();
    void trim();

    void to_upper();
    void to_lower();
    // Upper-cases each letter that follows no letter, digit or apostrophe.
    void capitalise_words();
    // " % & ' < > become &quot; &#37; &amp; &#39; &lt; &gt;.
    void html_escape();
    void base64_encode_text();
    // False, with no change, when the text is not Base64; decoded bytes end at a NUL.
    bool base64_decode_text();
    // Report anchors to player, team, coach and help pages become the interface's link markup.
    void convert_report_links();
    // False, with no change, when the clipboard holds no text.
    bool paste_from_clipboard();

private:
    // Replaces `remove` bytes at `position` by `count` bytes of `value` (which may lie in our text).
    bool splice(int32_t position, int32_t remove, const char* value, int32_t count);
};
