#include "password_hash.h"

#include <cstdlib>
#include <cstring>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <vector>

namespace {

constexpr const char* hash_mark = "$pbkdf2-sha512$";
constexpr size_t salt_bytes = 16;
constexpr size_t digest_bytes = 64;
// Bounds on what a stored hash may carry, so that a damaged one is refused, not guessed at.
constexpr size_t min_salt_bytes = 8;
constexpr size_t max_salt_bytes = 64;
constexpr size_t min_digest_bytes = 16;

bool derive(const char* password, const std::vector<uint8_t>& salt, int32_t iterations,
            std::vector<uint8_t>& digest) {
    const char* text = password ? password : "";
    return PKCS5_PBKDF2_HMAC(text, int(std::strlen(text)), salt.data(), int(salt.size()), iterations,
                             EVP_sha512(), int(digest.size()), digest.data()) == 1;
}

void append_hex(std::string& out, const std::vector<uint8_t>& bytes) {
    static const char digits[] = "0123456789abcdef";
    for (uint8_t b : bytes) {
        out.push_back(digits[b >> 4]);
        out.push_back(digits[b & 15]);
    }
}

int32_t hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The hex digits from `text` up to `end` (exclusive) as bytes; false for an odd count or any other
// character.
bool read_hex(const char* text, const char* end, std::vector<uint8_t>& bytes) {
    size_t count = size_t(end - text);
    if (count % 2 != 0) return false;
    bytes.resize(count / 2);
    for (size_t i = 0; i < count / 2; ++i) {
        int32_t high = hex_value(text[2 * i]);
        int32_t low = hex_value(text[2 * i + 1]);
        if (high < 0 || low < 0) return false;
        bytes[i] = uint8_t(high * 16 + low);
    }
    return true;
}

// The iteration count: decimal digits only, no sign, no leading zero, within the bounds.
bool read_iterations(const char* text, const char* end, int32_t& iterations) {
    if (text == end || end - text > 9 || *text == '0') return false;
    int64_t value = 0;
    for (const char* p = text; p < end; ++p) {
        if (*p < '0' || *p > '9') return false;
        value = value * 10 + (*p - '0');
    }
    if (value < 1 || value > PASSWORD_HASH_MAX_ITERATIONS) return false;
    iterations = int32_t(value);
    return true;
}

} // namespace

std::string make_password_hash(const char* password) {
    std::vector<uint8_t> salt(salt_bytes);
    std::vector<uint8_t> digest(digest_bytes);
    if (RAND_bytes(salt.data(), int(salt.size())) != 1) return "";
    if (!derive(password, salt, PASSWORD_HASH_ITERATIONS, digest)) return "";
    std::string out(hash_mark);
    out += std::to_string(PASSWORD_HASH_ITERATIONS);
    out.push_back('$');
    append_hex(out, salt);
    out.push_back('$');
    append_hex(out, digest);
    return out;
}

bool is_password_hash(const char* stored) {
    return stored && std::strncmp(stored, hash_mark, std::strlen(hash_mark)) == 0;
}

bool check_password_hash(const char* password, const char* stored) {
    if (!is_password_hash(stored)) return false;
    const char* count = stored + std::strlen(hash_mark);
    const char* count_end = std::strchr(count, '$');
    if (!count_end) return false;
    const char* salt_text = count_end + 1;
    const char* salt_end = std::strchr(salt_text, '$');
    if (!salt_end) return false;
    const char* digest_text = salt_end + 1;
    const char* digest_end = digest_text + std::strlen(digest_text);
    int32_t iterations = 0;
    std::vector<uint8_t> salt;
    std::vector<uint8_t> expected;
    if (!read_iterations(count, count_end, iterations) || !read_hex(salt_text, salt_end, salt) ||
        !read_hex(digest_text, digest_end, expected))
        return false;
    if (salt.size() < min_salt_bytes || salt.size() > max_salt_bytes || expected.size() < min_digest_bytes ||
        expected.size() > digest_bytes)
        return false;
    std::vector<uint8_t> digest(expected.size());
    if (!derive(password, salt, iterations, digest)) return false;
    // A comparison that takes the same time wherever the first difference lies.
    return CRYPTO_memcmp(digest.data(), expected.data(), digest.size()) == 0;
}
