#pragma once
// The word tables behind enum_text.h, kept as data so that one test can walk every row.
#include <cstdint>

// One row: a code (or, in a band table, the largest value of the band) and its two forms:
// the long or only text, and the short, plural or lower-case form (null when there is none).
struct ENUM_TEXT_ROW {
    int32_t code;
    const char* text;
    const char* alt;
};

enum ENUM_TABLE_KIND : int32_t {
    ENUM_BY_CODE = 0, // a code gives its row
    ENUM_BY_BAND = 1, // rows ascending; a value gives the first row whose code is not below it
};

struct ENUM_TEXT_TABLE {
    const char* name; // the function that shows the table
    ENUM_TABLE_KIND kind;
    const ENUM_TEXT_ROW* rows;
    int32_t count;
    const char* other;     // for codes without a row
    const char* alt_other; // the same in the second form
    bool two_forms;        // rows have a second form (a null one falls back to alt_other)
    // The public function for (code, second form asked); the table test calls it per row.
    const char* (*lookup)(int32_t code, bool alt_form);
};

// Every table; `count` receives their number.
const ENUM_TEXT_TABLE* get_enum_text_tables(int32_t& count);
const ENUM_TEXT_TABLE* find_enum_text_table(const char* name);
// The row's text (or its second form when asked and present) for a code or value.
const char* enum_table_text(const ENUM_TEXT_TABLE& table, int32_t code, bool alt_form);
