#pragma once
// Small text helpers shared by the skin records: heap copies and counted strings.
#include <cstddef>
#include <cstdint>

#include "../data_device.h"

namespace skin_text {
// A malloc'ed copy; null for a null text (and, with empty_is_null, for an empty one).
char* copy(const char* text, bool empty_is_null = false);
// Replaces *field with a copy of text unless both are equal.
void replace(char** field, const char* text);
bool write_counted(DATA_DEVICE& device, const char* text);
// Frees *text and reads a counted string (count 0 leaves it null).
bool read_counted(DATA_DEVICE& device, char** text);
// Copies at most size - 1 bytes of text (null: empty) and ends it with a zero.
void copy_bounded(char* out, size_t size, const char* text);
// A 2048-byte path text field.
void set_path(char (&field)[2048], const char* text);
} // namespace skin_text
