#include <gtest/gtest.h>

#include <string>

#include "password_hash.h"
#include "secret_text.h"
#include "world.h"

TEST(CommissionerPassword, a_set_password_is_stored_hashed_and_checked_exactly) {
    WORLD world(nullptr);
    ASSERT_TRUE(world.set_commissioner_password("Commish"));
    EXPECT_TRUE(is_password_hash(world.commissioner_password.c_str()));
    EXPECT_FALSE(world.check_commissioner_password("commish"));
    EXPECT_EQ(world.password_verified, 0);
    EXPECT_TRUE(world.check_commissioner_password("Commish"));
    EXPECT_EQ(world.password_verified, 1);
    EXPECT_FALSE(world.check_commissioner_password(nullptr));
    EXPECT_EQ(world.password_verified, 0) << "a wrong entry clears the mark again";
}

TEST(CommissionerPassword, without_a_password_only_an_empty_entry_matches) {
    WORLD world(nullptr);
    EXPECT_TRUE(world.check_commissioner_password(""));
    EXPECT_FALSE(world.check_commissioner_password("x"));
    ASSERT_TRUE(world.set_commissioner_password("x"));
    ASSERT_TRUE(world.set_commissioner_password(""));
    EXPECT_TRUE(world.commissioner_password.is_empty());
    EXPECT_TRUE(world.check_commissioner_password(nullptr));
}

// Older games hold the password scrambled with the key that every league member receives.
TEST(CommissionerPassword, a_scrambled_password_checks_once_and_is_then_stored_hashed) {
    WORLD world(nullptr);
    world.password_key = "the league's key";
    world.commissioner_password = UTILITY_FUNCTIONS::get_encrypted_string("abc", "the league's key");
    const std::string scrambled = world.commissioner_password.c_str();

    EXPECT_FALSE(world.check_commissioner_password("abd"));
    EXPECT_STREQ(world.commissioner_password.c_str(), scrambled.c_str()) << "a miss changes nothing";
    EXPECT_TRUE(world.check_commissioner_password("abc"));
    ASSERT_TRUE(is_password_hash(world.commissioner_password.c_str()));
    // Nothing of the stored hash unscrambles back into the password, with the key or any other.
    for (const char* key : {"the league's key", "", "key"})
        EXPECT_STRNE(UTILITY_FUNCTIONS::get_decrypted_string(world.commissioner_password.c_str(), key),
                     "abc");
    EXPECT_TRUE(world.check_commissioner_password("abc"));
    EXPECT_FALSE(world.check_commissioner_password(scrambled.c_str()));
}

TEST(CommissionerPassword, hardening_before_a_save_keeps_the_same_password_and_never_drops_one) {
    WORLD world(nullptr);
    world.password_key = "k";
    world.commissioner_password = UTILITY_FUNCTIONS::get_encrypted_string("pw", "k");
    world.harden_commissioner_password();
    ASSERT_TRUE(is_password_hash(world.commissioner_password.c_str()));
    EXPECT_TRUE(world.check_commissioner_password("pw"));
    const std::string hashed = world.commissioner_password.c_str();
    world.harden_commissioner_password();
    EXPECT_STREQ(world.commissioner_password.c_str(), hashed.c_str()) << "a hash stays as it is";

    // A damaged scrambled text that stands for no characters still guards the game: it becomes
    // the hash of the empty text, not "no password".
    world.commissioner_password = "zz";
    world.harden_commissioner_password();
    EXPECT_TRUE(is_password_hash(world.commissioner_password.c_str()));
    EXPECT_TRUE(world.check_commissioner_password(""));
    EXPECT_FALSE(world.check_commissioner_password("zz"));
}
