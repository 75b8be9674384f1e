#pragma once
// SOUND_MANAGER is the program's sound system: 20 channels (SOUND_BUFFER), each holding one
// decoded WAV or Ogg Vorbis sound, mixed by our own mixer into the SDL audio device or, in
// headless runs and tests, into a WAV capture (sound_output.h).
#include <cstdint>
#include <memory>
#include <vector>

#include "sound_data.h"

class FOLDER;

constexpr int32_t SOUND_CHANNEL_COUNT = 20;
constexpr int32_t SOUND_NO_CHANNEL = 255;
constexpr int32_t SOUND_VOLUME_MAX = 100;
// Attenuation in hundredths of a decibel for a silent channel.
constexpr int32_t SOUND_ATTENUATION_SILENT = -10000;

// Attenuation of a volume 0..100 in hundredths of a decibel: (volume - 100) x 0.5 dB, with 0
// silent. The linear gain the mixer applies follows from it.
int32_t sound_volume_attenuation(int32_t volume);
float sound_volume_gain(int32_t volume);

// One channel: a loaded sound, its play position, volume and loop flag. The mixer reads it on
// the audio thread, so every method takes the mix lock.
class SOUND_BUFFER {
public:
    // Replaces the sound (stopped, rewound); null leaves the buffer empty.
    void load(std::shared_ptr<const SOUND_DATA> sound);
    // Starts from the current position; false without a sound or when the sound output
    // cannot be set up.
    bool play(bool looping);
    // Stops and rewinds to the start.
    void stop();
    void set_volume(int32_t volume); // clamped to 0..100
    int32_t get_volume() const;
    bool is_playing() const;
    bool is_looping() const;
    int32_t get_position() const; // in frames

    // Adds `frames` frames into a float stereo accumulator; the caller holds the mix lock. A
    // sound that is not looping stops and rewinds at its end.
    void mix_into(float* accumulator, int32_t frames);

private:
    std::shared_ptr<const SOUND_DATA> sound;
    int32_t position = 0;
    int32_t volume = SOUND_VOLUME_MAX;
    float gain = 1.0f;
    bool looping = false;
    bool playing = false;
};

class SOUND_MANAGER {
public:
    // Writes "Starting with %d buffers" and becomes the source the sound output mixes.
    SOUND_MANAGER();
    // Stops everything, leaves the output and writes "Shutdown".
    ~SOUND_MANAGER();
    SOUND_MANAGER(const SOUND_MANAGER&) = delete;
    SOUND_MANAGER& operator=(const SOUND_MANAGER&) = delete;

    // Loads the file into the channel (replacing what plays there), sets the volume (0..100),
    // centre pan and the loop flag, and starts it. Returns the channel, or SOUND_NO_CHANNEL for a
    // channel outside 0..19 or a file that cannot be loaded. `unused` is accepted for the
    // callers, which pass 0.
    int32_t play(int32_t channel, const FOLDER& folder, const char* file_name, int32_t volume, int32_t unused,
                 bool loop);
    // The same for a file named by its full path.
    int32_t play_file(int32_t channel, const char* path, int32_t volume, bool loop);
    // Nothing for a channel outside 0..19.
    void set_volume(int32_t channel, int32_t volume);
    // Stops and rewinds one channel, or every channel for -1.
    void stop(int32_t channel);
    // True while the channel plays (once or looping).
    bool is_playing(int32_t channel);
    // Null outside 0..19.
    SOUND_BUFFER* get_buffer(int32_t channel);

    // Mixes every channel into interleaved 16-bit stereo; called by the sound output with the
    // mix lock held.
    void mix(int16_t* out, int32_t frames);

private:
    SOUND_BUFFER buffers[SOUND_CHANNEL_COUNT];
    std::vector<float> accumulator;

    int32_t start_loaded(int32_t channel, bool loaded, std::shared_ptr<SOUND_DATA> sound, int32_t volume,
                         bool loop);
};
