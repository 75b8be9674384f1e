#include "qelm_string.h"

#include <climits>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>

#include <utility>

int32_t qelm_string_min_allocation = 50;

namespace {

// Formatted texts are cut at this many bytes, as every formatting buffer of the program is.
constexpr int printf_limit = 1023;

// True when `value` points into the buffer, so a copy must be taken before it moves.
bool points_into(const QELM_STRING& s, const char* value) {
    return value && s.text && value >= s.text && value < s.text + s.allocated;
}

} // namespace

QELM_STRING::QELM_STRING() : min_allocation(qelm_string_min_allocation) {}

QELM_STRING::QELM_STRING(const char* initial) : min_allocation(qelm_string_min_allocation) {
    assign(initial);
}

QELM_STRING::QELM_STRING(const QELM_STRING& other) : min_allocation(qelm_string_min_allocation) {
    if (other.text) assign(other.text);
}

QELM_STRING::QELM_STRING(QELM_STRING&& other) noexcept
    : text(other.text), allocated(other.allocated), min_allocation(other.min_allocation) {
    other.text = nullptr;
    other.allocated = 0;
}

QELM_STRING& QELM_STRING::operator=(const QELM_STRING& other) {
    if (this != &other) assign(other.text);
    return *this;
}

QELM_STRING& QELM_STRING::operator=(QELM_STRING&& other) noexcept {
    if (this != &other) {
        std::free(text);
        text = other.text;
        allocated = other.allocated;
        other.text = nullptr;
        other.allocated = 0;
    }
    return *this;
}

QELM_STRING& QELM_STRING::operator=(const char* other) {
    assign(other);
    return *this;
}

QELM_STRING::~QELM_STRING() {
    std::free(text);
}

int32_t QELM_STRING::length() const {
    return text ? int32_t(std::strlen(text)) : 0;
}

void QELM_STRING::free_text() {
    std::free(text);
    text = nullptr;
    allocated = 0;
}

bool QELM_STRING::reserve(int32_t count) {
    if (count < 0 || count >= INT32_MAX) return false;
    int32_t needed = count + 1;
    if (text && allocated >= needed) return true;
    int64_t size = needed;
    if (size < min_allocation) size = min_allocation;
    // Appending one piece at a time must not copy the whole text each time.
    if (text && size < int64_t(allocated) + allocated / 2) size = int64_t(allocated) + allocated / 2;
    if (size > INT32_MAX) size = INT32_MAX;
    char* bigger = static_cast<char*>(std::realloc(text, size_t(size)));
    if (!bigger) return false;
    if (!text) bigger[0] = 0;
    text = bigger;
    allocated = int32_t(size);
    return true;
}

void QELM_STRING::assign(const char* value) {
    if (!value) {
        if (min_allocation == 0)
            free_text();
        else if (text)
            text[0] = 0;
        return;
    }
    assign(value, int32_t(std::strlen(value)));
}

void QELM_STRING::assign(const char* value, int32_t count) {
    if (!value || count <= 0) {
        if (text) text[0] = 0;
        if (!value && min_allocation == 0) free_text();
        return;
    }
    if (points_into(*this, value)) {
        // A part of our own text: move it to the front; the buffer is already big enough.
        std::memmove(text, value, size_t(count));
        text[count] = 0;
        return;
    }
    if (!reserve(count)) return;
    std::memcpy(text, value, size_t(count));
    text[count] = 0;
}

void QELM_STRING::append(const char* value) {
    if (!value || !value[0]) return;
    int32_t old_length = length();
    int32_t count = int32_t(std::strlen(value));
    if (count > INT32_MAX - 1 - old_length) return;
    std::ptrdiff_t inside = points_into(*this, value) ? value - text : -1;
    if (!reserve(old_length + count)) return;
    if (inside >= 0) value = text + inside;
    std::memmove(text + old_length, value, size_t(count));
    text[old_length + count] = 0;
}

void QELM_STRING::append(const QELM_STRING& value) {
    append(value.text);
}

void QELM_STRING::append_char(char c) {
    if (!c) return;
    char pair[2] = {c, 0};
    append(pair);
}

void QELM_STRING::append_int(int32_t value) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%d", value);
    append(digits);
}

void QELM_STRING::printf(const char* format, ...) {
    va_list args;
    va_start(args, format);
    vprintf(format, args);
    va_end(args);
}

void QELM_STRING::append_printf(const char* format, ...) {
    char buffer[printf_limit + 1];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format ? format : "", args);
    va_end(args);
    append(buffer);
}

void QELM_STRING::vprintf(const char* format, va_list args) {
    char buffer[printf_limit + 1];
    std::vsnprintf(buffer, sizeof buffer, format ? format : "", args);
    assign(buffer);
}

int QELM_STRING::compare(const char* other) const {
    return compare_text(other, false);
}

int QELM_STRING::compare_text(const char* other, bool ignore_case) const {
    const char* mine = c_str();
    const char* theirs = other ? other : "";
    int result = ignore_case ? strcasecmp(mine, theirs) : std::strcmp(mine, theirs);
    return result < 0 ? -1 : result > 0 ? 1 : 0;
}

bool QELM_STRING::equals(const char* other) const {
    return std::strcmp(c_str(), other ? other : "") == 0;
}

bool QELM_STRING::operator==(const QELM_STRING& other) const {
    return equals(other.text);
}

QELM_STRING QELM_STRING::operator+(const char* other) const {
    QELM_STRING result(text);
    result.append(other);
    return result;
}

QELM_STRING QELM_STRING::operator+(const QELM_STRING& other) const {
    return *this + other.text;
}

bool QELM_STRING::get_from_data_device(DATA_DEVICE& device) {
    int32_t count = 0;
    if (!device.read_int(count)) return false;
    // The length comes from a file: check it before allocating for it.
    if (!device.length_fits(count)) {
        device.failure = 1;
        assign(nullptr);
        return false;
    }
    if (count == 0) {
        assign(nullptr);
        return true;
    }
    if (!reserve(count)) {
        device.failure = 1;
        return false;
    }
    if (!device.read_block(text, count)) {
        text[0] = 0;
        return false;
    }
    text[count] = 0;
    return true;
}

bool QELM_STRING::put_to_data_device(DATA_DEVICE& device) {
    int32_t count = length();
    if (!device.write_int(count)) return false;
    return count == 0 || device.write_block(text, count);
}
