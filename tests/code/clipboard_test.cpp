#include <gtest/gtest.h>

#include <string>

#include "clipboard.h"
#include "qelm_string.h"

namespace {

std::string system_text;
bool system_has_text = false;
bool system_refuses = false;

bool fake_get(std::string& text) {
    text = system_text;
    return system_has_text;
}

bool fake_set(const char* text) {
    if (system_refuses) return false;
    system_text = text;
    system_has_text = true;
    return true;
}

const CLIPBOARD_PROVIDER fake_system = {fake_get, fake_set};

} // namespace

TEST(Clipboard, own_clipboard_starts_empty_and_keeps_what_was_set) {
    QELM_STRING text;
    char buffer[8];
    EXPECT_FALSE(clipboard_has_text());
    EXPECT_FALSE(get_clipboard_text(text));
    EXPECT_FALSE(get_clipboard_text(buffer, sizeof(buffer)));
    EXPECT_STREQ(buffer, "");
    EXPECT_FALSE(set_clipboard_text(nullptr));
    EXPECT_FALSE(clipboard_has_text());

    ASSERT_TRUE(set_clipboard_text("Caf\xE9 lineup"));
    ASSERT_TRUE(get_clipboard_text(text));
    EXPECT_STREQ(text.c_str(), "Caf\xE9 lineup");
    ASSERT_TRUE(get_clipboard_text(buffer, sizeof(buffer)));
    EXPECT_STREQ(buffer, "Caf\xE9 li") << "at most size - 1 characters, terminated";
    EXPECT_FALSE(get_clipboard_text(buffer, 0));

    QELM_STRING pasted;
    EXPECT_TRUE(pasted.paste_from_clipboard());
    empty_own_clipboard();
    EXPECT_FALSE(clipboard_has_text());
}

TEST(Clipboard, a_provider_takes_the_place_of_the_own_clipboard) {
    empty_own_clipboard();
    set_clipboard_provider(&fake_system);
    EXPECT_FALSE(clipboard_has_text());
    EXPECT_TRUE(set_clipboard_text("from the program"));
    EXPECT_EQ(system_text, "from the program");
    system_text = "from another program";
    QELM_STRING text;
    ASSERT_TRUE(get_clipboard_text(text));
    EXPECT_STREQ(text.c_str(), "from another program");
    system_refuses = true;
    EXPECT_FALSE(set_clipboard_text("refused"));
    set_clipboard_provider(nullptr);
    EXPECT_FALSE(clipboard_has_text()) << "the own clipboard was never set";
}
