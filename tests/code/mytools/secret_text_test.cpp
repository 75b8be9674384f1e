#include <gtest/gtest.h>

#include <string>

#include "secret_text.h"

using UTILITY_FUNCTIONS::get_decrypted_string;
using UTILITY_FUNCTIONS::get_encrypted_string;

// Stored settings files hold this exact text for "abc" under the key "key" (0x49 = 329 mod 256).
TEST(SecretText, scramble_is_pinned_to_the_stored_form) {
    EXPECT_STREQ(get_encrypted_string("abc", "key"), "28 2B 2A ");
    EXPECT_STREQ(get_decrypted_string("28 2B 2A ", "key"), "abc");
    EXPECT_STREQ(get_decrypted_string("28 2b 2a", "key"), "abc");
}

TEST(SecretText, scramble_round_trips_any_text_and_key) {
    const char* texts[] = {"", "p@ss w\xF6rd", "\x01\x7F\x80\xFF", "a much longer password with blanks"};
    const char* keys[] = {"", "key", "\xE9t\xE9", "another key"};
    for (const char* text : texts)
        for (const char* key : keys) {
            std::string scrambled = get_encrypted_string(text, key);
            EXPECT_EQ(scrambled.size(), 3 * std::string(text).size());
            // Texts whose bytes equal the key value cannot be stored; none of these do.
            EXPECT_EQ(std::string(get_decrypted_string(scrambled.c_str(), key)), text);
        }
}

TEST(SecretText, missing_or_damaged_input_gives_what_can_be_read) {
    EXPECT_STREQ(get_encrypted_string(nullptr, "key"), "");
    EXPECT_STREQ(get_encrypted_string("abc", nullptr), "");
    EXPECT_STREQ(get_decrypted_string(nullptr, "key"), "");
    EXPECT_STREQ(get_decrypted_string("28 2B ZZ 2A ", "key"), "ab");
    EXPECT_STREQ(get_decrypted_string("", "key"), "");
}

TEST(SecretText, sha1_digests_in_upper_case_hex) {
    EXPECT_STREQ(sha1_hex_text("abc"), "A9993E364706816ABA3E25717850C26C9CD0D89D");
    EXPECT_STREQ(sha1_hex_text(""), "DA39A3EE5E6B4B0D3255BFEF95601890AFD80709");
    EXPECT_STREQ(sha1_hex_text(nullptr), "DA39A3EE5E6B4B0D3255BFEF95601890AFD80709");
    EXPECT_STREQ(sha1_hex_text("The quick brown fox jumps over the lazy dog"),
                 "2FD4E1C67A2D28FCED849EE1BB76E7391B93EB12");
    const char bytes[] = {'a', '\0', 'b'};
    EXPECT_EQ(std::string(sha1_hex_text(bytes, 3)).size(), 40u);
    EXPECT_STRNE(sha1_hex_text(bytes, 3), sha1_hex_text("a"));
}
