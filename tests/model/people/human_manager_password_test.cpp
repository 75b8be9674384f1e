// A human manager's password is stored as a salted hash: the stored field gives back neither the
// password nor anything the old keyed scramble turns into it, while passwords of older files
// still check and are hashed from the next save on.
#include <gtest/gtest.h>

#include <string>

#include "current_game_fixture.h"
#include "data_device.h"
#include "data_versions.h"
#include "human_manager.h"
#include "password_hash.h"
#include "secret_text.h"

namespace {

std::string stored_bytes(HUMAN_MANAGER& m) {
    MEMORY_DEVICE device;
    EXPECT_TRUE(m.put_to_data_device(device));
    return std::string(reinterpret_cast<const char*>(device.data()), size_t(device.get_size()));
}

std::string unscrambled(const HUMAN_MANAGER& m) {
    return UTILITY_FUNCTIONS::get_decrypted_string(m.password.c_str(), m.own_key.c_str());
}

struct VERSION_RESET {
    ~VERSION_RESET() { human_manager_data_version = CURRENT_HUMAN_MANAGER_VERSION; }
};

} // namespace

TEST(ManagerPassword, the_stored_field_gives_nothing_back) {
    HUMAN_MANAGER m;
    ASSERT_TRUE(m.set_password("Curve99"));
    EXPECT_TRUE(is_password_hash(m.password.c_str()));
    EXPECT_NE(unscrambled(m), "Curve99");
    const std::string bytes = stored_bytes(m);
    EXPECT_EQ(bytes.find("Curve99"), std::string::npos);
    EXPECT_EQ(bytes.find(UTILITY_FUNCTIONS::get_encrypted_string("Curve99", m.own_key.c_str())),
              std::string::npos);

    VERSION_RESET reset;
    MEMORY_DEVICE device;
    ASSERT_TRUE(m.put_to_data_device(device));
    device.seek(0, false);
    HUMAN_MANAGER read;
    ASSERT_TRUE(read.get_from_data_device(device));
    EXPECT_EQ(read.password, m.password);
    EXPECT_NE(unscrambled(read), "Curve99") << "the own key read back does not open it either";
    EXPECT_FALSE(read.is_access_open());
    EXPECT_FALSE(read.check_password("curve99")) << "letter case counts";
    EXPECT_TRUE(read.check_password("Curve99"));
    EXPECT_TRUE(read.is_access_open());
}

TEST(ManagerPassword, a_legacy_password_still_checks_and_is_hashed_at_the_next_save) {
    VERSION_RESET reset;
    for (int32_t version : {19, 20, 32}) {
        SCOPED_TRACE(version);
        HUMAN_MANAGER old;
        old.password = UTILITY_FUNCTIONS::get_encrypted_string("pw", old.own_key.c_str());
        old.use_password = 1;
        MEMORY_DEVICE device;
        ASSERT_TRUE(old.stream(device, false, version));
        device.seek(0, false);
        human_manager_data_version = version;
        HUMAN_MANAGER read;
        ASSERT_TRUE(read.get_from_data_device(device));
        EXPECT_FALSE(is_password_hash(read.password.c_str()));

        // The next save hashes it; the record read from that save still checks.
        human_manager_data_version = CURRENT_HUMAN_MANAGER_VERSION;
        MEMORY_DEVICE saved;
        ASSERT_TRUE(read.put_to_data_device(saved));
        EXPECT_TRUE(is_password_hash(read.password.c_str()));
        saved.seek(0, false);
        HUMAN_MANAGER again;
        ASSERT_TRUE(again.get_from_data_device(saved));
        EXPECT_NE(unscrambled(again), "pw");
        EXPECT_FALSE(again.check_password("pq"));
        EXPECT_TRUE(again.check_password("pw"));
    }
}

TEST(ManagerPassword, a_legacy_password_checked_right_is_hashed_at_once) {
    HUMAN_MANAGER m;
    m.password = UTILITY_FUNCTIONS::get_encrypted_string("pw", m.own_key.c_str());
    EXPECT_FALSE(m.is_access_open());
    EXPECT_FALSE(m.check_password("PW"));
    EXPECT_FALSE(is_password_hash(m.password.c_str())) << "a wrong entry changes nothing";
    EXPECT_TRUE(m.check_password("pw"));
    EXPECT_TRUE(is_password_hash(m.password.c_str()));
}

TEST(ManagerPassword, access_without_a_password_and_the_verified_mark) {
    HUMAN_MANAGER m;
    EXPECT_TRUE(m.is_access_open());
    EXPECT_FALSE(m.check_password(nullptr));
    EXPECT_FALSE(m.check_password("x"));
    EXPECT_TRUE(m.check_password(""));
    ASSERT_TRUE(m.set_password(""));
    EXPECT_TRUE(m.password.is_empty());
    EXPECT_TRUE(m.is_access_open());

    ASSERT_TRUE(m.set_password("k"));
    EXPECT_TRUE(m.is_access_open()) << "who sets a password is taken as verified";
    EXPECT_FALSE(m.check_password("K"));
    EXPECT_FALSE(m.is_access_open()) << "a wrong entry clears the mark";
    EXPECT_TRUE(m.check_password("k"));
    EXPECT_TRUE(m.is_access_open());
}

TEST(ManagerPassword, verify_accepts_an_empty_entry_only_without_a_password_in_use) {
    zb_test::CURRENT_GAME game;
    HUMAN_MANAGER m;
    ASSERT_TRUE(m.set_password("k"));
    struct CASE {
        uint8_t use_password;
        const char* entered;
        bool commissioner_open;
        bool verified;
    };
    const CASE cases[] = {
        {0, "", false, true},   {1, "", false, false}, {1, "k", false, true},
        {1, "x", false, false}, {1, "", true, true},   {0, nullptr, false, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.use_password) << " '" << (c.entered ? c.entered : "(null)")
                                        << "' " << c.commissioner_open);
        m.use_password = c.use_password;
        game.world().commissioner_password.assign(c.commissioner_open ? "$pbkdf2-sha512$1$00$00" : "");
        game.world().password_verified = c.commissioner_open;
        EXPECT_EQ(m.verify_password(c.entered), c.verified);
    }
}
