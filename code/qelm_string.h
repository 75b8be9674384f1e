#pragma once
// QELM_STRING is the program's heap text: 8-bit Latin-1 bytes, a NUL-ended buffer that may be
// null when empty, and a minimum allocation taken from a program-wide value at construction.
// As a record it is an int32 length and the bytes, without terminator.
#include <cstdarg>
#include <cstdint>

#include "data_device.h"

// Smallest buffer a new string allocates (50 at start-up; game loading sets it to 1 and back).
extern int32_t qelm_string_min_allocation;

class QELM_STRING : public DATA_DEVICE_CLIENT {
public:
    char* text = nullptr;
    int32_t allocated = 0;
    int32_t min_allocation;

    QELM_STRING();
    QELM_STRING(const char* initial);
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
};
