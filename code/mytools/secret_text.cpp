#include "secret_text.h"

#include <cstdio>
#include <cstring>
#include <openssl/evp.h>
#include <string>

#include "text_ring.h"
#include "trace_log.h"

namespace {

std::string& next_result() {
    thread_local RESULT_RING<std::string, 4> ring;
    std::string& result = ring.take();
    result.clear();
    return result;
}

uint8_t key_value(const char* key) {
    uint32_t sum = 0;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(key); *p; p++)
        sum += *p;
    return uint8_t(sum & 0xFF);
}

int32_t hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

namespace UTILITY_FUNCTIONS {

const char* get_encrypted_string(const char* source, const char* key) {
    std::string& out = next_result();
    if (!source) {
        silent_error_msg("UTILITY_FUNCTIONS::get_encrypted_string - invalid source string");
        return out.c_str();
    }
    if (!key) {
        silent_error_msg("UTILITY_FUNCTIONS::get_encrypted_string - invalid key string");
        return out.c_str();
    }
    uint8_t k = key_value(key);
    char group[4];
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(source); *p; p++) {
        std::snprintf(group, sizeof group, "%02X ", unsigned(*p ^ k));
        out += group;
    }
    return out.c_str();
}

const char* get_decrypted_string(const char* scrambled, const char* key) {
    std::string& out = next_result();
    if (!scrambled || !key) return out.c_str();
    uint8_t k = key_value(key);
    size_t length = std::strlen(scrambled);
    for (size_t i = 0; i < length; i += 3) {
        int32_t high = hex_digit(scrambled[i]);
        if (high < 0) break;
        int32_t low = i + 1 < length ? hex_digit(scrambled[i + 1]) : -1;
        int32_t value = low < 0 ? high : high * 16 + low; // a single last digit reads alone
        uint8_t plain = uint8_t(value ^ k);
        if (plain == 0) break; // a text never holds NUL; a damaged group ends it
        out += char(plain);
        if (low < 0) break;
    }
    return out.c_str();
}

} // namespace UTILITY_FUNCTIONS

const char* sha1_hex_text(const void* bytes, int64_t count) {
    std::string& out = next_result();
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int digest_length = 0;
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    bool ok = context && EVP_DigestInit_ex(context, EVP_sha1(), nullptr) == 1 &&
              (count <= 0 || EVP_DigestUpdate(context, bytes, size_t(count)) == 1) &&
              EVP_DigestFinal_ex(context, digest, &digest_length) == 1;
    EVP_MD_CTX_free(context);
    if (!ok) return out.c_str();
    char pair[3];
    for (unsigned int i = 0; i < digest_length; i++) {
        std::snprintf(pair, sizeof pair, "%02X", digest[i]);
        out += pair;
    }
    return out.c_str();
}

const char* sha1_hex_text(const char* text) {
    return sha1_hex_text(text, text ? int64_t(std::strlen(text)) : 0);
}
