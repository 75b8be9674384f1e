#include "csv_reader.h"
#include "text_ring.h"

#include <climits>
#include <cstdlib>
#include <cstring>

#include "ptrarray.h"
#include "qelm_string.h"

namespace {

// read_csv_field's cursor: the rest of the line, or null once its last field was read.
const char* csv_cursor = nullptr;

// Drops one leading and then one trailing double quote.
void strip_enclosing_quotes(const char*& start, size_t& length) {
    if (length > 0 && start[0] == '"') {
        start++;
        length--;
    }
    if (length > 0 && start[length - 1] == '"') length--;
}

// Finds field n of `line` split at `delimiter`; false when the line has fewer fields.
bool find_field(const char* line, int32_t n, const char* delimiter, const char*& start, size_t& length) {
    if (!line || n < 0) return false;
    size_t step = std::strlen(delimiter);
    const char* at = line;
    for (int32_t i = 0; i < n; i++) {
        const char* next = std::strstr(at, delimiter);
        if (!next) return false;
        at = next + step;
    }
    const char* end = std::strstr(at, delimiter);
    start = at;
    length = end ? size_t(end - at) : std::strlen(at);
    return true;
}

// The field's text (quotes dropped) in a buffer of the caller; false when missing.
bool field_text(int32_t n, const char* line, const char* delimiter, char* target, size_t size) {
    const char* start;
    size_t length;
    if (!find_field(line, n, delimiter, start, length)) return false;
    strip_enclosing_quotes(start, length);
    if (length >= size) length = size - 1;
    std::memcpy(target, start, length);
    target[length] = 0;
    return true;
}

// atoi as the program always had it: leading blanks, a sign, digits; clamped to 32 bits.
int32_t text_to_int32(const char* text) {
    long long value = std::strtoll(text, nullptr, 10);
    if (value > INT32_MAX) return INT32_MAX;
    if (value < INT32_MIN) return INT32_MIN;
    return int32_t(value);
}

char delimiter_kept[16] = ",";

} // namespace

bool read_csv_field(const char* line, char* target, int32_t size) {
    bool first = line != nullptr;
    if (first) csv_cursor = line;
    if (!csv_cursor) return false;
    const char* start = csv_cursor;
    const char* comma = std::strchr(start, ',');
    size_t length = comma ? size_t(comma - start) : std::strlen(start);
    csv_cursor = comma ? comma + 1 : nullptr;
    if (target && size > 0) {
        strip_enclosing_quotes(start, length);
        if (length >= size_t(size)) length = size_t(size) - 1;
        std::memcpy(target, start, length);
        target[length] = 0;
    }
    return true;
}

void clear_string_array(PTRARRAY& row) {
    row.delete_all<QELM_STRING>();
}

void split_csv_line(PTRARRAY& row, char* line) {
    clear_string_array(row);
    if (!line) return;
    bool quoted = false;
    for (char* c = line; *c; c++) {
        if (*c == '"')
            quoted = !quoted;
        else if (*c == ',' && quoted)
            *c = '/';
    }
    char field[CSV_FIELD_SIZE];
    for (const char* from = line; read_csv_field(from, field, CSV_FIELD_SIZE); from = nullptr)
        row.add(new QELM_STRING(field));
}

const QELM_STRING& get_string_field(const PTRARRAY& row, int32_t n) {
    static const QELM_STRING empty;
    if (n < 0 || n >= row.get_length() || !row.get(n)) return empty;
    return *static_cast<const QELM_STRING*>(row.get(n));
}

const QELM_STRING& get_csv_row_field(const PTRARRAY& row, int32_t n) {
    return get_string_field(row, n);
}

QELM_STRING get_csv_field(int32_t n, const QELM_STRING& line) {
    const char* text = line.c_str();
    size_t end_of_line = std::strlen(text);
    size_t at = 0;
    for (int32_t i = 0; i < n; i++) {
        const char* comma = at < end_of_line ? std::strchr(text + at, ',') : nullptr;
        if (!comma) return QELM_STRING(CSV_MISSING_FIELD);
        at = size_t(comma - text) + 1;
    }
    const char* comma = at < end_of_line ? std::strchr(text + at, ',') : nullptr;
    if (n < 0 || !comma || comma == text) return QELM_STRING(CSV_MISSING_FIELD);
    const char* start = text + at;
    size_t length = size_t(comma - start);
    if (length >= 2 && start[0] == '"') {
        start++;
        length--;
    }
    if (length >= 2 && start[length - 1] == '"') length--;
    QELM_STRING field;
    field.assign(start, int32_t(length));
    return field;
}

bool get_delimited_field(int32_t n, const char* line, QELM_STRING& target, const char* delimiter) {
    if (delimiter && delimiter[0] && std::strlen(delimiter) < sizeof delimiter_kept)
        std::strcpy(delimiter_kept, delimiter);
    target.assign(nullptr);
    const char* start;
    size_t length;
    if (!find_field(line, n, delimiter_kept, start, length)) return false;
    strip_enclosing_quotes(start, length);
    if (length == 0) return false;
    target.assign(start, int32_t(length));
    return true;
}

int32_t get_delimited_int_field(int32_t n, const char* line, const char* delimiter) {
    char field[64];
    if (!field_text(n, line, delimiter && delimiter[0] ? delimiter : ",", field, sizeof field)) return 0;
    return text_to_int32(field);
}

int32_t get_csv_long_field(int32_t n, const char* line) {
    return get_delimited_int_field(n, line, ",");
}

double get_csv_double_field(int32_t n, const char* line) {
    char field[512];
    if (!field_text(n, line, ",", field, sizeof field)) return 0.0;
    return std::atof(field);
}

double get_delimited_float_field(int32_t n, const char* line) {
    return get_csv_double_field(n, line);
}

const char* csv_safe_text(const char* text) {
    static QELM_STRING_RING<3> ring;
    QELM_STRING& out = ring.take();
    out.assign("");
    if (!text) return out.c_str();
    size_t length = std::strlen(text);
    size_t first = 0;
    while (first < length && (text[first] == ' ' || text[first] == ',' || text[first] == '\r' ||
                              text[first] == '\n' || text[first] == '\t'))
        first++;
    size_t last = length;
    while (last > first && (text[last - 1] == ' ' || text[last - 1] == ',' || text[last - 1] == '\r' ||
                            text[last - 1] == '\n' || text[last - 1] == '\t'))
        last--;
    out.reserve(int32_t(last - first));
    for (size_t i = first; i < last; i++) {
        char c = text[i];
        if (c == '"')
            c = '\'';
        else if (c == ',' || c == '\r' || c == '\n' || c == '\t')
            c = ' ';
        out.append_char(c);
    }
    return out.c_str();
}

const char* make_csv_safe_text(const char* text) {
    return csv_safe_text(text);
}
