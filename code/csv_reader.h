#pragma once
// Reading comma-separated and other delimited lines field by field, and making texts safe to
// write as one CSV field. Texts are the program's 8-bit Latin-1.
#include <cstdint>

class PTRARRAY;
class QELM_STRING;

// Longest field read_csv_field hands to split_csv_line, with its NUL.
constexpr int32_t CSV_FIELD_SIZE = 2048;

// strtok-like: the first call is given the line, later calls pass null and continue in it (the
// cursor is program-wide, so one line is read at a time). Copies the next field, without one
// enclosing pair of double quotes, into `target` (at most size - 1 bytes; null skips the field).
// The first call is always true (an empty line is one empty field); later calls are false once
// the line's last field was read. The line is not changed.
bool read_csv_field(const char* line, char* target, int32_t size = CSV_FIELD_SIZE);

// Empties `row` (a PTRARRAY of QELM_STRING) and fills it with one new string per field of
// `line`. Commas between double quotes become "/" in the line itself, so a quoted text with a
// comma stays one field. A trailing comma gives a last empty field.
void split_csv_line(PTRARRAY& row, char* line);
// Deletes every string of the row and empties it.
void clear_string_array(PTRARRAY& row);
// Field n of a split row, or a shared empty string (whose text is null) outside the row.
const QELM_STRING& get_string_field(const PTRARRAY& row, int32_t n);
const QELM_STRING& get_csv_row_field(const PTRARRAY& row, int32_t n);

// Field n (from 0) of a line prepared by the historical converters: a field is only seen when
// a comma follows it; a missing field is the one-byte text "\xA7" (CSV_MISSING_FIELD).
constexpr char CSV_MISSING_FIELD[] = "\xA7";
QELM_STRING get_csv_field(int32_t n, const QELM_STRING& line);

// Sets `target` to field n (from 0) of `line` split at the delimiter text, without one leading
// and one trailing double quote; the last field runs to the line's end. False, with `target`
// empty, when the line has fewer fields or the field is empty. A null delimiter reuses the one
// of the previous call ("," at first).
bool get_delimited_field(int32_t n, const char* line, QELM_STRING& target, const char* delimiter);

// Field n as a number; 0 when it is missing, empty or not a number. Integers are clamped to the
// 32-bit range.
int32_t get_delimited_int_field(int32_t n, const char* line, const char* delimiter);
int32_t get_csv_long_field(int32_t n, const char* line);
double get_csv_double_field(int32_t n, const char* line);
double get_delimited_float_field(int32_t n, const char* line);

// A copy in one of three rotating buffers in which every double quote becomes an apostrophe
// and every comma, CR, LF and tab a blank, with blanks trimmed at both ends; "" for null.
const char* csv_safe_text(const char* text);
const char* make_csv_safe_text(const char* text);
