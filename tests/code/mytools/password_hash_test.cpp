#include <gtest/gtest.h>

#include <string>

#include "password_hash.h"
#include "secret_text.h"

TEST(PasswordHash, checks_the_password_it_was_made_from_and_nothing_else) {
    std::string stored = make_password_hash("p@ss w\xF6rd");
    ASSERT_TRUE(is_password_hash(stored.c_str()));
    EXPECT_TRUE(check_password_hash("p@ss w\xF6rd", stored.c_str()));
    EXPECT_FALSE(check_password_hash("p@ss w\xF6rD", stored.c_str()));
    EXPECT_FALSE(check_password_hash("", stored.c_str()));
    EXPECT_FALSE(check_password_hash(nullptr, stored.c_str()));
    // An empty password is a password like any other.
    std::string empty = make_password_hash(nullptr);
    EXPECT_TRUE(check_password_hash("", empty.c_str()));
    EXPECT_FALSE(check_password_hash("x", empty.c_str()));
}

TEST(PasswordHash, every_hash_has_its_own_salt_and_hides_the_password) {
    std::string first = make_password_hash("secret");
    std::string second = make_password_hash("secret");
    EXPECT_NE(first, second);
    EXPECT_EQ(first.find("secret"), std::string::npos);
    // Whatever key the unscrambling is tried with, the hash does not turn back into the password.
    for (const char* key : {"", "key", "k3y", "another key"})
        EXPECT_STRNE(UTILITY_FUNCTIONS::get_decrypted_string(first.c_str(), key), "secret") << key;
}

TEST(PasswordHash, scrambled_and_plain_texts_are_not_hashes) {
    const char* texts[] = {nullptr, "", "28 2B 2A ", "secret", "$pbkdf2", "$other$1$00$00"};
    for (const char* text : texts)
        EXPECT_FALSE(is_password_hash(text)) << (text ? text : "(null)");
    EXPECT_FALSE(check_password_hash("abc", "28 2B 2A "));
}

// A hash read from a file may be damaged or crafted: each of these matches nothing, quickly.
TEST(PasswordHash, damaged_hashes_match_nothing) {
    std::string good = make_password_hash("pw");
    ASSERT_TRUE(check_password_hash("pw", good.c_str()));
    const std::string salt(32, 'a');
    const std::string digest(128, 'b');
    const std::string cases[] = {
        "$pbkdf2-sha512$",
        "$pbkdf2-sha512$210000",
        "$pbkdf2-sha512$210000$" + salt,
        "$pbkdf2-sha512$$" + salt + "$" + digest,
        "$pbkdf2-sha512$0$" + salt + "$" + digest,
        "$pbkdf2-sha512$-5$" + salt + "$" + digest,
        "$pbkdf2-sha512$0100$" + salt + "$" + digest,
        "$pbkdf2-sha512$10000001$" + salt + "$" + digest,        // more work than any hash may ask
        "$pbkdf2-sha512$99999999999$" + salt + "$" + digest,     // overflows 32 bits
        "$pbkdf2-sha512$1$" + salt + "x$" + digest,              // odd and not hex
        "$pbkdf2-sha512$1$" + salt.substr(0, 14) + "$" + digest, // salt too short
        "$pbkdf2-sha512$1$" + salt + "$" + digest.substr(0, 30), // digest too short
        "$pbkdf2-sha512$1$" + salt + "$" + digest + "00",        // digest too long
        "$pbkdf2-sha512$1$" + salt + "$" + digest.substr(0, 127) + "g",
        "$pbkdf2-sha512$1$" + salt + "$" + digest + "$",
    };
    for (const std::string& text : cases)
        EXPECT_FALSE(check_password_hash("pw", text.c_str())) << text;
}
