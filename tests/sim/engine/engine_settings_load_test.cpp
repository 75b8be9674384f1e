// Where start-up takes "engine.cfg" from: the installation's file wins, else the user's, which is
// written with the defaults when it is missing; a folder that cannot take the file stops start-up
// with the message users are told. The shipped file must name every key, so that none of the
// authored values silently falls back to its default.
#include <gtest/gtest.h>
#include <unistd.h>

#include <set>
#include <string>

#include "config_file.h"
#include "engine_settings_load.h"
#include "engine_tuning.h"
#include "folder.h"
#include "test_support.h"

namespace {

struct TWO_FOLDERS {
    std::string installation_path = zb_test::make_temp_folder("install");
    std::string preferences_path = zb_test::make_temp_folder("prefs");
    FOLDER installation, preferences;
    TWO_FOLDERS() {
        EXPECT_TRUE(installation.set_existing_path(installation_path.c_str()));
        EXPECT_TRUE(preferences.set_existing_path(preferences_path.c_str()));
    }
};

TEST(EngineSettingsLoad, the_installation_file_wins_and_nothing_is_written_for_the_user) {
    TWO_FOLDERS folders;
    ASSERT_TRUE(zb_test::write_file_bytes(folders.installation_path + "/engine.cfg",
                                          "GAME_WILD_PITCH_FREQUENCY\r\n\t61\r\n"));
    ASSERT_TRUE(zb_test::write_file_bytes(folders.preferences_path + "/engine.cfg",
                                          "GAME_WILD_PITCH_FREQUENCY\r\n\t250\r\n"));
    ENGINE engine;
    std::string failure;
    ASSERT_TRUE(load_engine_settings_from(folders.installation, folders.preferences, engine, failure));
    EXPECT_EQ(engine.get(GAME_WILD_PITCH_FREQUENCY), 61);
    EXPECT_EQ(engine.get(GAME_BALK_FREQUENCY), 100);
    EXPECT_EQ(zb_test::read_file_bytes(folders.preferences_path + "/engine.cfg"),
              "GAME_WILD_PITCH_FREQUENCY\r\n\t250\r\n");
}

TEST(EngineSettingsLoad, without_an_installation_file_the_users_file_is_written_with_defaults_then_read) {
    TWO_FOLDERS folders;
    ENGINE engine;
    engine.values[GAME_BALK_FREQUENCY] = 7;
    std::string failure;
    ASSERT_TRUE(load_engine_settings_from(folders.installation, folders.preferences, engine, failure));
    std::string expected;
    for (char c : default_engine_cfg_text())
        expected += c == '\n' ? std::string("\r\n") : std::string(1, c);
    EXPECT_EQ(zb_test::read_file_bytes(folders.preferences_path + "/engine.cfg"), expected);
    ENGINE defaults;
    defaults.set_defaults();
    for (int32_t i = 0; i < ENGINE_TUNING_COUNT; ++i)
        EXPECT_EQ(engine.values[i], defaults.values[i]) << engine_tuning_keys[i].key;

    // The user's edits are kept and read from then on.
    ASSERT_TRUE(zb_test::write_file_bytes(folders.preferences_path + "/engine.cfg",
                                          "GAME_BALK_FREQUENCY\r\n\t40\r\n"));
    ASSERT_TRUE(load_engine_settings_from(folders.installation, folders.preferences, engine, failure));
    EXPECT_EQ(engine.get(GAME_BALK_FREQUENCY), 40);
    EXPECT_EQ(zb_test::read_file_bytes(folders.preferences_path + "/engine.cfg"),
              "GAME_BALK_FREQUENCY\r\n\t40\r\n");
}

TEST(EngineSettingsLoad, a_users_folder_that_cannot_take_the_file_stops_with_the_message) {
    TWO_FOLDERS folders;
    // The user's folder is gone: no one, not even root, can write the file there.
    ASSERT_EQ(rmdir(folders.preferences_path.c_str()), 0);
    ENGINE engine;
    std::string failure;
    EXPECT_FALSE(load_engine_settings_from(folders.installation, folders.preferences, engine, failure));
    EXPECT_EQ(failure, "Unable to create the config file /config/engine.cfg in your application data folder! "
                       "Please reinstall Zanthe Baseball.");
}

// Every line of the shipped file is a comment, an empty line, a key of the table or its value,
// and every key of the table is there once.
TEST(EngineSettingsLoad, the_shipped_file_names_every_key_once_and_nothing_else) {
    const std::string text = zb_test::read_file_bytes(zb_test::source_path("data/engine.cfg"));
    ASSERT_FALSE(text.empty());
    std::set<std::string> known, seen;
    for (const ENGINE_TUNING_KEY& key : engine_tuning_keys)
        known.insert(key.key);
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find("\r\n", at);
        ASSERT_NE(end, std::string::npos) << "every line ends in CR LF";
        const std::string line = text.substr(at, end - at);
        at = end + 2;
        if (line.empty() || line[0] == '#' || line[0] == '\t') continue;
        EXPECT_TRUE(known.count(line)) << line;
        EXPECT_TRUE(seen.insert(line).second) << line << " twice";
    }
    EXPECT_EQ(seen, known);

    FOLDER installation;
    ASSERT_TRUE(installation.set_existing_path(zb_test::source_path("data").c_str()));
    config_file settings(&installation, "engine.cfg", true);
    for (const ENGINE_TUNING_KEY& key : engine_tuning_keys) {
        int32_t value = -1;
        EXPECT_TRUE(settings.read_int(key.key, value)) << key.key;
        EXPECT_GT(value, 0) << key.key;
    }
}

} // namespace
