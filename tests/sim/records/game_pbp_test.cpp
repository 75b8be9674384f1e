// A play-by-play line as the game file and the replay store it: its text, trimmed when read,
// and its sound cues; the animation code stays behind.
#include <gtest/gtest.h>

#include "data_device.h"
#include "game_pbp.h"
#include "test_bytes.h"

namespace {

using zb_test::BYTES;

std::string written(GAME_PBP& line) {
    MEMORY_DEVICE device;
    EXPECT_TRUE(line.put_to_data_device(device));
    return std::string(reinterpret_cast<const char*>(device.data()), size_t(device.get_size()));
}

TEST(GamePbp, a_line_is_stored_as_its_text_and_its_cues) {
    GAME_PBP line;
    line.text = "Ball";
    line.animation = 5;
    EXPECT_EQ(written(line), BYTES().text("Ball").u32(0).data);
    auto cue = std::make_unique<GAME_PBP_SOUND>();
    cue->kind = SOUND_CHEER_HEAVY;
    cue->volume = 80;
    cue->intensity = 3;
    cue->intro = 1;
    cue->text = "not stored";
    line.sounds.push_back(std::move(cue));
    const std::string bytes = written(line);
    EXPECT_EQ(bytes, BYTES().text("Ball").u32(1).u32(SOUND_CHEER_HEAVY).u32(80).u32(3).data);

    MEMORY_DEVICE device(bytes.data(), int32_t(bytes.size()));
    GAME_PBP back;
    ASSERT_TRUE(back.get_from_data_device(device));
    EXPECT_STREQ(back.text.c_str(), "Ball");
    EXPECT_EQ(back.animation, 0);
    ASSERT_EQ(back.sounds.size(), 1u);
    EXPECT_EQ(back.sounds[0]->kind, SOUND_CHEER_HEAVY);
    EXPECT_EQ(back.sounds[0]->volume, 80);
    EXPECT_EQ(back.sounds[0]->intensity, 3);
    EXPECT_EQ(back.sounds[0]->intro, 0);
}

TEST(GamePbp, reading_trims_the_text_and_refuses_counts_the_bytes_cannot_hold) {
    const std::string padded = BYTES().text(" \t Strike  three\r\n").u32(0).data;
    MEMORY_DEVICE device(padded.data(), int32_t(padded.size()));
    GAME_PBP line;
    ASSERT_TRUE(line.get_from_data_device(device));
    EXPECT_STREQ(line.text.c_str(), "Strike  three");

    // A negative count means no cues; a count beyond the bytes left is damage.
    const std::string negative = BYTES().text("x").u32(uint32_t(-4)).data;
    MEMORY_DEVICE none(negative.data(), int32_t(negative.size()));
    GAME_PBP empty;
    EXPECT_TRUE(empty.get_from_data_device(none));
    EXPECT_TRUE(empty.sounds.empty());

    const std::string huge = BYTES().text("x").u32(100000000).u32(1).u32(2).u32(3).data;
    MEMORY_DEVICE damaged(huge.data(), int32_t(huge.size()));
    GAME_PBP refused;
    EXPECT_FALSE(refused.get_from_data_device(damaged));
    EXPECT_TRUE(refused.sounds.empty());
    EXPECT_NE(damaged.failure, 0);
}

TEST(GamePbp, the_text_copies_rotate_through_three_scratch_strings) {
    GAME_PBP lines[4];
    const char* texts[4] = {"one", "two", "three", "four"};
    const QELM_STRING* first = nullptr;
    for (int32_t i = 0; i < 4; ++i) {
        lines[i].text = texts[i];
        const QELM_STRING& copy = lines[i].get_text();
        if (i == 0) first = &copy;
    }
    EXPECT_STREQ(first->c_str(), "four");
}

} // namespace
