#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <SDL.h>

#include "debug_stream.h"
#include "folder.h"
#include "sound_data.h"
#include "sound_manager.h"
#include "sound_output.h"
#include "test_bytes.h"
#include "test_support.h"

namespace {

using zb_test::BYTES;

struct WAV_SHAPE {
    uint16_t tag; // 1 integer PCM, 3 float, 0xFFFE extensible
    uint16_t sub_tag;
    int channels;
    int rate;
    int bits;
};

// A WAV file whose every sample is `level` (-1..1), in the given encoding.
std::string make_wav(const WAV_SHAPE& shape, int frames, double level) {
    int bytes = shape.bits / 8;
    uint16_t encoding = shape.tag == 0xFFFE ? shape.sub_tag : shape.tag;
    BYTES data;
    for (int i = 0; i < frames * shape.channels; i++) {
        if (encoding == 3 && bytes == 4) {
            data.f32(static_cast<float>(level));
        } else if (encoding == 3) {
            data.f64(level);
        } else if (bytes == 1) {
            data.u8(static_cast<uint32_t>(128 + std::lround(level * 127)));
        } else {
            int64_t v = std::llround(level * ((int64_t{1} << (shape.bits - 1)) - 1));
            for (int b = 0; b < bytes; b++)
                data.u8(static_cast<uint32_t>(v >> (8 * b)));
        }
    }
    BYTES fmt;
    fmt.u16(shape.tag).u16(static_cast<uint32_t>(shape.channels)).u32(static_cast<uint32_t>(shape.rate));
    fmt.u32(static_cast<uint32_t>(shape.rate * shape.channels * bytes));
    fmt.u16(static_cast<uint32_t>(shape.channels * bytes)).u16(static_cast<uint32_t>(shape.bits));
    if (shape.tag == 0xFFFE) {
        fmt.u16(22).u16(static_cast<uint32_t>(shape.bits)).u32(3).u16(shape.sub_tag);
        fmt.data += std::string("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
    }
    BYTES body;
    body.data = "WAVEfmt ";
    body.u32(static_cast<uint32_t>(fmt.data.size()));
    body.data += fmt.data + "LIST";
    body.u32(3);
    body.data += std::string("abc\0", 4); // an odd-sized chunk with its pad byte, to be skipped
    body.data += "data";
    body.u32(static_cast<uint32_t>(data.data.size()));
    body.data += data.data;
    BYTES file;
    file.data = "RIFF";
    file.u32(static_cast<uint32_t>(body.data.size()));
    return file.data + body.data;
}

bool decode(const std::string& bytes, SOUND_DATA& out, std::string& error) {
    return decode_sound_memory(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), out, error);
}

// The 16-bit stereo samples of a capture, after checking its header.
std::vector<int16_t> read_capture(const std::string& path) {
    std::string bytes = zb_test::read_file_bytes(path);
    EXPECT_GE(bytes.size(), 44u);
    if (bytes.size() < 44) return {};
    auto u32 = [&](size_t at) {
        uint32_t v = 0;
        for (int i = 3; i >= 0; i--)
            v = v << 8 | static_cast<uint8_t>(bytes[at + i]);
        return v;
    };
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    EXPECT_EQ(u32(4), bytes.size() - 8);
    EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(u32(24), 44100u);
    EXPECT_EQ(u32(40), bytes.size() - 44);
    std::vector<int16_t> samples((bytes.size() - 44) / 2);
    for (size_t i = 0; i < samples.size(); i++)
        samples[i] = static_cast<int16_t>(static_cast<uint8_t>(bytes[44 + 2 * i]) |
                                          static_cast<uint8_t>(bytes[45 + 2 * i]) << 8);
    return samples;
}

// One sound manager per test, its output going into a capture file of the test's folder.
class SoundCapture : public ::testing::Test {
protected:
    std::string folder = zb_test::make_temp_folder("sound");
    std::string capture_path = folder + "/capture.wav";
    SOUND_MANAGER* sounds = nullptr;

    void SetUp() override {
        ASSERT_TRUE(sound_start_capture(capture_path.c_str()));
        sounds = new SOUND_MANAGER();
    }
    void TearDown() override {
        delete sounds;
        sound_stop_capture();
    }
    // A 44,100 Hz stereo 16-bit file of a constant level, `ms` long.
    std::string write_level_wav(const char* name, int ms, double level) {
        std::string path = folder + "/" + name;
        zb_test::write_file_bytes(path, make_wav({1, 0, 2, 44100, 16}, 44100 * ms / 1000, level));
        return path;
    }
    std::vector<int16_t> finish_capture() {
        EXPECT_TRUE(sound_stop_capture());
        return read_capture(capture_path);
    }
};

constexpr int HALF_SCALE = 16383; // 0.5 at 16 bits

} // namespace

TEST(SoundDecode, reads_every_pcm_and_float_layout_at_its_level) {
    struct CASE {
        const char* label;
        WAV_SHAPE shape;
    };
    const CASE cases[] = {
        {"8-bit mono 22050", {1, 0, 1, 22050, 8}},        {"16-bit stereo 44100", {1, 0, 2, 44100, 16}},
        {"24-bit mono 48000", {1, 0, 1, 48000, 24}},      {"32-bit int stereo 44100", {1, 0, 2, 44100, 32}},
        {"float mono 44100", {3, 0, 1, 44100, 32}},       {"double stereo 32000", {3, 0, 2, 32000, 64}},
        {"extensible 16-bit", {0xFFFE, 1, 2, 44100, 16}}, {"extensible float", {0xFFFE, 3, 1, 11025, 32}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.label);
        int frames = c.shape.rate / 10; // 100 ms
        SOUND_DATA sound;
        std::string error;
        ASSERT_TRUE(decode(make_wav(c.shape, frames, 0.5), sound, error)) << error;
        EXPECT_NEAR(sound.frame_count(), 4410, 64);
        // Resampling may ring at the edges; the middle holds the level in both channels.
        size_t middle = static_cast<size_t>(sound.frame_count() / 2) * 2;
        EXPECT_NEAR(sound.samples[middle], HALF_SCALE, 200);
        EXPECT_NEAR(sound.samples[middle + 1], HALF_SCALE, 200);
    }
}

TEST(SoundDecode, refuses_broken_files_and_keeps_what_a_cut_file_holds) {
    std::string good = make_wav({1, 0, 2, 44100, 16}, 441, 0.5);
    std::string no_data = good.substr(0, good.find("data"));
    std::string zero_channels = good;
    zero_channels[22] = 0;
    std::string bad_bits = good;
    bad_bits[34] = 40; // 40 bits in a 2-byte container
    std::string not_riff = "RIFX" + good.substr(4);
    std::string unknown_encoding = good;
    unknown_encoding[20] = 0x55; // MP3 inside WAV: not ours, and SDL refuses it too
    for (const std::string* bad : {&no_data, &zero_channels, &bad_bits, &not_riff, &unknown_encoding}) {
        SOUND_DATA sound;
        std::string error;
        EXPECT_FALSE(decode(*bad, sound, error));
        EXPECT_FALSE(error.empty());
    }
    SOUND_DATA sound;
    std::string error;
    EXPECT_FALSE(decode(std::string(), sound, error));
    // A data chunk claiming more than is there: the samples present are kept.
    std::string cut = good.substr(0, good.size() - 441 * 2);
    ASSERT_TRUE(decode(cut, sound, error)) << error;
    EXPECT_EQ(sound.frame_count(), 220);
}

TEST(SoundDecode, decodes_the_ogg_vorbis_fixture) {
    std::string bytes = zb_test::read_file_bytes(zb_test::source_path("tests/code/platform/data/tone.ogg"));
    ASSERT_FALSE(bytes.empty());
    SOUND_DATA sound;
    std::string error;
    ASSERT_TRUE(decode(bytes, sound, error)) << error;
    EXPECT_NEAR(sound.frame_count(), 11025, 100); // 0.25 s
    int peak = 0;
    for (int16_t s : sound.samples)
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_NEAR(peak, HALF_SCALE, 1500); // a half-scale sine, through a lossy codec
    // A damaged stream is refused, not decoded into noise.
    std::string damaged = bytes.substr(0, 200);
    EXPECT_FALSE(decode(damaged, sound, error));
}

TEST(SoundVolume, attenuation_follows_half_a_decibel_per_step_and_zero_is_silent) {
    struct CASE {
        int volume;
        int attenuation;
        double gain;
    };
    const CASE cases[] = {{100, 0, 1.0},         {150, 0, 1.0},         {80, -1000, 0.316228},
                          {40, -3000, 0.031623}, {1, -4950, 0.0033497}, {0, -10000, 0.0},
                          {-5, -10000, 0.0}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.volume);
        EXPECT_EQ(sound_volume_attenuation(c.volume), c.attenuation);
        EXPECT_NEAR(sound_volume_gain(c.volume), c.gain, 1e-5);
    }
}

TEST_F(SoundCapture, plays_a_wav_once_at_its_volume_then_stops) {
    std::string path = write_level_wav("level.wav", 50, 0.5);
    struct CASE {
        int volume;
        double gain;
    };
    for (CASE c : {CASE{100, 1.0}, CASE{80, 0.316228}, CASE{50, 0.056234}, CASE{0, 0.0}}) {
        SCOPED_TRACE(c.volume);
        ASSERT_TRUE(sound_start_capture(capture_path.c_str()));
        EXPECT_EQ(sounds->play_file(0, path.c_str(), c.volume, false), 0);
        EXPECT_TRUE(sounds->is_playing(0));
        ASSERT_TRUE(sound_mix_frames(100));
        EXPECT_FALSE(sounds->is_playing(0));
        std::vector<int16_t> samples = finish_capture();
        ASSERT_EQ(samples.size(), 4410u * 2);
        int expected = static_cast<int>(std::lround(HALF_SCALE * c.gain));
        EXPECT_NEAR(samples[0], expected, 2);
        EXPECT_NEAR(samples[2205 * 2 - 1], expected, 2); // the last frame of the sound
        EXPECT_EQ(samples[2205 * 2], 0);                 // then silence
        EXPECT_EQ(samples.back(), 0);
    }
}

TEST_F(SoundCapture, channels_mix_by_sum_and_clip_at_full_scale) {
    std::string half = write_level_wav("half.wav", 20, 0.5);
    std::string loud = write_level_wav("loud.wav", 20, 0.9);
    EXPECT_EQ(sounds->play_file(3, half.c_str(), 100, false), 3);
    EXPECT_EQ(sounds->play_file(19, half.c_str(), 100, false), 19);
    ASSERT_TRUE(sound_mix_frames(10));
    EXPECT_EQ(sounds->play_file(3, loud.c_str(), 100, false), 3); // replaces what plays there
    ASSERT_TRUE(sound_mix_frames(10));
    std::vector<int16_t> samples = finish_capture();
    ASSERT_EQ(samples.size(), 882u * 2);
    EXPECT_NEAR(samples[0], 2 * HALF_SCALE, 2);
    EXPECT_EQ(samples[441 * 2], 32767); // 0.9 + 0.5 clips
}

TEST_F(SoundCapture, refuses_channels_outside_the_twenty_and_missing_files) {
    std::string path = write_level_wav("level.wav", 10, 0.5);
    EXPECT_EQ(sounds->play_file(19, path.c_str(), 100, false), 19);
    EXPECT_EQ(sounds->play_file(20, path.c_str(), 100, false), SOUND_NO_CHANNEL);
    EXPECT_EQ(sounds->play_file(-1, path.c_str(), 100, false), SOUND_NO_CHANNEL);
    EXPECT_EQ(sounds->play_file(4, (folder + "/missing.wav").c_str(), 100, false), SOUND_NO_CHANNEL);
    EXPECT_FALSE(sounds->is_playing(4));
    EXPECT_FALSE(sounds->is_playing(20));
    EXPECT_EQ(sounds->get_buffer(20), nullptr);
    sounds->set_volume(25, 50); // ignored
    sounds->stop(25);
    EXPECT_TRUE(sounds->is_playing(19));
}

TEST_F(SoundCapture, a_looping_sound_repeats_until_stopped_and_rewinds) {
    std::string path = write_level_wav("short.wav", 10, 0.5);
    ASSERT_EQ(sounds->play_file(7, path.c_str(), 100, true), 7);
    ASSERT_TRUE(sound_mix_frames(95));
    EXPECT_TRUE(sounds->is_playing(7));
    EXPECT_TRUE(sounds->get_buffer(7)->is_looping());
    EXPECT_EQ(sounds->get_buffer(7)->get_position(), 4189 % 441); // 95 ms is 4,189 frames: 9 loops and a part
    sounds->stop(-1);
    EXPECT_FALSE(sounds->is_playing(7));
    EXPECT_EQ(sounds->get_buffer(7)->get_position(), 0);
    ASSERT_TRUE(sound_mix_frames(5));
    std::vector<int16_t> samples = finish_capture();
    ASSERT_EQ(samples.size(), (4189u + 221u) * 2);
    for (size_t i = 0; i < 4189u * 2; i++)
        ASSERT_NEAR(samples[i], HALF_SCALE, 2) << i;
    EXPECT_EQ(samples[4189 * 2], 0);
}

TEST_F(SoundCapture, set_volume_applies_to_a_playing_sound) {
    std::string path = write_level_wav("level.wav", 20, 0.5);
    sounds->play_file(2, path.c_str(), 100, false);
    ASSERT_TRUE(sound_mix_frames(10));
    sounds->set_volume(2, 80);
    EXPECT_EQ(sounds->get_buffer(2)->get_volume(), 80);
    ASSERT_TRUE(sound_mix_frames(10));
    std::vector<int16_t> samples = finish_capture();
    EXPECT_NEAR(samples[0], HALF_SCALE, 2);
    EXPECT_NEAR(samples[441 * 2], std::lround(HALF_SCALE * 0.316228), 2);
}

TEST_F(SoundCapture, plays_an_ogg_file_from_a_folder_and_writes_the_debug_lines) {
    ASSERT_TRUE(zb_test::write_file_bytes(folder + "/tone.ogg", zb_test::read_file_bytes(zb_test::source_path(
                                                                    "tests/code/platform/data/tone.ogg"))));
    FOLDER sound_folder;
    ASSERT_TRUE(sound_folder.set_existing_path(folder.c_str()));
    set_debug_stream_level(&debug_sound_manager, true);
    EXPECT_EQ(sounds->play(5, sound_folder, "tone.ogg", 80, 0, true), 5);
    EXPECT_EQ(sounds->play(6, sound_folder, "nothing.ogg", 80, 0, false), SOUND_NO_CHANNEL);
    sounds->set_volume(5, 120);
    EXPECT_TRUE(sounds->is_playing(5));
    sounds->stop(5);
    delete sounds;
    sounds = nullptr;
    set_debug_stream_level(&debug_sound_manager, false);

    std::string debug_folder;
    ASSERT_TRUE(DEBUG_STREAM::debug_folder_path(debug_folder, false));
    std::string lines = zb_test::read_file_bytes(debug_folder + "/" + debug_sound_manager.get_file_name());
    for (const char* expected :
         {"play() - Using buffer 5, loop 1, vol -1000, pan 0, ok 1\r\n",
          "play() - Using buffer 6, loop 0, vol -1000, pan 0, ok 0\r\n",
          "set_volume() - buffer 5, volume 100\r\n", "is_playing() - buffer 5 ret 1\r\n",
          "stop() - buffer 5\r\n", "Shutdown\r\n"})
        EXPECT_NE(lines.find(expected), std::string::npos) << expected << " in\n" << lines;
    std::vector<int16_t> samples = finish_capture();
    EXPECT_TRUE(samples.empty());
}

TEST(SoundCaptureControl, mixing_needs_a_running_capture_and_keeps_fractions_of_frames) {
    std::string path = zb_test::make_temp_folder("capture") + "/c.wav";
    EXPECT_FALSE(sound_mix_frames(20));
    EXPECT_FALSE(sound_stop_capture());
    EXPECT_FALSE(sound_start_capture((zb_test::root_folder() + "/no/such/folder/c.wav").c_str()));
    ASSERT_TRUE(sound_start_capture(path.c_str()));
    EXPECT_TRUE(sound_capture_active());
    // 1 ms is 44.1 frames: the tenths carry over, so ten calls give 441 frames, not 440.
    for (int i = 0; i < 10; i++)
        ASSERT_TRUE(sound_mix_frames(1));
    ASSERT_TRUE(sound_stop_capture());
    EXPECT_FALSE(sound_capture_active());
    EXPECT_EQ(read_capture(path).size(), 441u * 2); // silence without a sound manager
}

// The device path, on SDL's "dummy" driver (it consumes sound in real time and plays nothing).
TEST(SoundDevice, plays_through_the_audio_device_and_releases_the_sound_system_when_none_opens) {
    std::string folder = zb_test::make_temp_folder("device");
    std::string path = folder + "/short.wav";
    zb_test::write_file_bytes(path, make_wav({1, 0, 2, 44100, 16}, 441 * 5, 0.5)); // 50 ms

    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    {
        SOUND_MANAGER sounds;
        EXPECT_EQ(sounds.play_file(0, path.c_str(), 100, false), 0); // loaded, but nothing to play on
        EXPECT_FALSE(sounds.is_playing(0));
        EXPECT_FALSE(sound_output_ready());
    }
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    {
        SOUND_MANAGER sounds;
        EXPECT_EQ(sounds.play_file(0, path.c_str(), 100, false), 0);
        EXPECT_TRUE(sounds.is_playing(0));
        // The audio thread plays it to its end: bounded wait, not a timing check.
        for (int i = 0; i < 400 && sounds.get_buffer(0)->is_playing(); i++)
            SDL_Delay(10);
        EXPECT_FALSE(sounds.get_buffer(0)->is_playing());
    }
    unsetenv("SDL_AUDIODRIVER");
}
