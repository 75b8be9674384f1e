#pragma once
// SOUND_DATA is a decoded sound in the mixer's own format (16-bit stereo at SOUND_MIX_RATE), made
// from the bytes of a WAV (RIFF) or Ogg Vorbis file. Decoding never trusts the file's own sizes.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

constexpr int32_t SOUND_MIX_RATE = 44100;
constexpr int32_t SOUND_MIX_CHANNELS = 2;
// Files above this size are refused before they are read.
constexpr int64_t SOUND_FILE_SIZE_LIMIT = 64 * 1024 * 1024;
// Longest sound that is decoded (ten minutes); a longer one is cut there.
constexpr int64_t SOUND_FRAME_LIMIT = int64_t{SOUND_MIX_RATE} * 600;

struct SOUND_DATA {
    std::vector<int16_t> samples; // interleaved left, right
    int32_t frame_count() const { return static_cast<int32_t>(samples.size() / SOUND_MIX_CHANNELS); }
};

// Samples of a file before conversion: interleaved floats at the file's rate and channels.
struct SOUND_SOURCE_PCM {
    std::vector<float> samples;
    int32_t channels = 0;
    int32_t rate = 0;
};

// A RIFF WAVE file of integer PCM (8, 16, 24, 32 bits) or float PCM (32, 64 bits), plain or
// "extensible"; other encodings (ADPCM and the like) go through SDL's own reader. False for
// anything else; `error` says why.
bool decode_wav_memory(const uint8_t* bytes, size_t size, SOUND_SOURCE_PCM& out, std::string& error);
// An Ogg Vorbis stream.
bool decode_ogg_memory(const uint8_t* bytes, size_t size, SOUND_SOURCE_PCM& out, std::string& error);
// Resamples and remixes to the mixer's format.
bool convert_to_mix_format(const SOUND_SOURCE_PCM& source, SOUND_DATA& out, std::string& error);

// Decodes the file's bytes by their content (RIFF or OggS), whatever the name's extension.
bool decode_sound_memory(const uint8_t* bytes, size_t size, SOUND_DATA& out, std::string& error);
// Reads and decodes a whole open file (null fails); writes what it found, under `label`, to the
// WAV loading debug stream. The caller closes the file.
bool load_sound_stream(FILE* file, const char* label, SOUND_DATA& out);
bool load_sound_file(const char* path, SOUND_DATA& out);
