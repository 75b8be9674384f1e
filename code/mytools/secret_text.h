#pragma once
// The keyed scramble that stored passwords and keys go through, and SHA-1 digests.
// The scramble is obfuscation only (one XOR byte): it keeps passwords out of plain sight in
// settings files, nothing more. Callers never log either side of it.
#include <cstdint>

namespace UTILITY_FUNCTIONS {
// Every byte of the source XOR (the sum of the key's bytes mod 256) as "%02X " ("28 2B 2A ").
// A null source or key is logged and gives "". One of four rotating per-thread results.
const char* get_encrypted_string(const char* source, const char* key);
// The inverse: a hexadecimal number at positions 0, 3, 6 ... until the text or its hex digits
// end. A null text or key gives "".
const char* get_decrypted_string(const char* scrambled, const char* key);
} // namespace UTILITY_FUNCTIONS

// The SHA-1 digest of the text's bytes as 40 hexadecimal digits with upper-case letters ("" for
// null is the digest of the empty text). One of four rotating per-thread results.
const char* sha1_hex_text(const char* text);
const char* sha1_hex_text(const void* bytes, int64_t count);
