#include "sound_manager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "debug_stream.h"
#include "folder.h"
#include "sound_output.h"

namespace {

int32_t clamp_volume(int32_t volume) {
    return std::clamp(volume, 0, SOUND_VOLUME_MAX);
}

bool valid_channel(int32_t channel) {
    return channel >= 0 && channel < SOUND_CHANNEL_COUNT;
}

// Frames mixed per pass: the accumulator is sized once, never on the audio thread.
constexpr int32_t MIX_PASS_FRAMES = 1024;

} // namespace

int32_t sound_volume_attenuation(int32_t volume) {
    volume = clamp_volume(volume);
    return volume == 0 ? SOUND_ATTENUATION_SILENT : (volume - SOUND_VOLUME_MAX) * 50;
}

float sound_volume_gain(int32_t volume) {
    volume = clamp_volume(volume);
    if (volume == 0) return 0.0f;
    double decibels = (volume - SOUND_VOLUME_MAX) * 0.5;
    return static_cast<float>(std::pow(10.0, decibels / 20.0));
}

// --- SOUND_BUFFER ---

void SOUND_BUFFER::load(std::shared_ptr<const SOUND_DATA> new_sound) {
    std::shared_ptr<const SOUND_DATA> old;
    {
        std::lock_guard<std::mutex> guard(sound_mix_lock());
        old = std::move(sound);
        sound = std::move(new_sound);
        position = 0;
        playing = false;
    }
    // `old` is freed here, outside the lock, so the audio thread never waits on a large free.
}

bool SOUND_BUFFER::play(bool loop) {
    // The output is set up before the first sound plays; when it cannot be, nothing plays.
    if (!sound_output_ready()) return false;
    std::lock_guard<std::mutex> guard(sound_mix_lock());
    if (!sound) return false;
    looping = loop;
    if (position >= sound->frame_count()) position = 0;
    playing = true;
    return true;
}

void SOUND_BUFFER::stop() {
    std::lock_guard<std::mutex> guard(sound_mix_lock());
    playing = false;
    position = 0;
}

void SOUND_BUFFER::set_volume(int32_t new_volume) {
    std::lock_guard<std::mutex> guard(sound_mix_lock());
    volume = clamp_volume(new_volume);
    gain = sound_volume_gain(volume);
}

int32_t SOUND_BUFFER::get_volume() const {
    std::lock_guard<std::mutex> guard(sound_mix_lock());
    return volume;
}

bool SOUND_BUFFER::is_playing() const {
    std::lock_guard<std::mutex> guard(sound_mix_lock());
    return playing;
}

bool SOUND_BUFFER::is_looping() const {
    std::lock_guard<std::mutex> guard(sound_mix_lock());
    return looping;
}

int32_t SOUND_BUFFER::get_position() const {
    std::lock_guard<std::mutex> guard(sound_mix_lock());
    return position;
}

void SOUND_BUFFER::mix_into(float* accumulator, int32_t frames) {
    if (!playing || !sound) return;
    int32_t length = sound->frame_count();
    const int16_t* samples = sound->samples.data();
    int32_t done = 0;
    while (done < frames) {
        if (position >= length) {
            // An empty sound cannot loop: it would never advance.
            if (looping && length > 0) {
                position = 0;
            } else {
                playing = false;
                position = 0;
                return;
            }
        }
        int32_t run = std::min(frames - done, length - position);
        const int16_t* in = samples + static_cast<size_t>(position) * SOUND_MIX_CHANNELS;
        float* out = accumulator + static_cast<size_t>(done) * SOUND_MIX_CHANNELS;
        for (int32_t i = 0; i < run * SOUND_MIX_CHANNELS; i++)
            out[i] += in[i] * gain;
        position += run;
        done += run;
    }
    if (position >= length && !looping) {
        playing = false;
        position = 0;
    }
}

// --- SOUND_MANAGER ---

SOUND_MANAGER::SOUND_MANAGER() {
    accumulator.resize(static_cast<size_t>(MIX_PASS_FRAMES) * SOUND_MIX_CHANNELS);
    debug_stream_printf(&debug_sound_manager, "Starting with %d buffers\n", SOUND_CHANNEL_COUNT);
    sound_output_attach(this);
}

SOUND_MANAGER::~SOUND_MANAGER() {
    sound_output_detach(this);
    for (SOUND_BUFFER& buffer : buffers)
        buffer.load(nullptr);
    debug_stream_printf(&debug_sound_manager, "Shutdown\n");
}

int32_t SOUND_MANAGER::start_loaded(int32_t channel, bool loaded, std::shared_ptr<SOUND_DATA> sound,
                                    int32_t volume, bool loop) {
    volume = clamp_volume(volume);
    bool ok = false;
    if (loaded) {
        SOUND_BUFFER& buffer = buffers[channel];
        buffer.load(std::move(sound));
        buffer.set_volume(volume);
        // Without an output the sound stays loaded but silent.
        ok = buffer.play(loop);
    }
    debug_stream_printf(&debug_sound_manager, "play() - Using buffer %d, loop %d, vol %d, pan %d, ok %d\n",
                        channel, loop ? 1 : 0, sound_volume_attenuation(volume), 0, ok ? 1 : 0);
    return loaded ? channel : SOUND_NO_CHANNEL;
}

int32_t SOUND_MANAGER::play(int32_t channel, const FOLDER& folder, const char* file_name, int32_t volume,
                            int32_t unused, bool loop) {
    (void)unused;
    if (!valid_channel(channel) || !file_name) return SOUND_NO_CHANNEL;
    auto sound = std::make_shared<SOUND_DATA>();
    FILE* file = folder.fopen(file_name, "rb");
    std::string label = std::string(folder.path) + "/" + file_name;
    bool loaded = load_sound_stream(file, label.c_str(), *sound);
    if (file) std::fclose(file);
    return start_loaded(channel, loaded, std::move(sound), volume, loop);
}

int32_t SOUND_MANAGER::play_file(int32_t channel, const char* path, int32_t volume, bool loop) {
    if (!valid_channel(channel) || !path) return SOUND_NO_CHANNEL;
    auto sound = std::make_shared<SOUND_DATA>();
    bool loaded = load_sound_file(path, *sound);
    return start_loaded(channel, loaded, std::move(sound), volume, loop);
}

void SOUND_MANAGER::set_volume(int32_t channel, int32_t volume) {
    if (!valid_channel(channel)) return;
    volume = clamp_volume(volume);
    buffers[channel].set_volume(volume);
    debug_stream_printf(&debug_sound_manager, "set_volume() - buffer %d, volume %d\n", channel, volume);
}

void SOUND_MANAGER::stop(int32_t channel) {
    if (channel == -1) {
        for (int32_t i = 0; i < SOUND_CHANNEL_COUNT; i++)
            stop(i);
        return;
    }
    if (!valid_channel(channel)) return;
    buffers[channel].stop();
    debug_stream_printf(&debug_sound_manager, "stop() - buffer %d\n", channel);
}

bool SOUND_MANAGER::is_playing(int32_t channel) {
    if (!valid_channel(channel)) return false;
    bool playing = buffers[channel].is_playing();
    debug_stream_printf(&debug_sound_manager, "is_playing() - buffer %d ret %d\n", channel, playing ? 1 : 0);
    return playing;
}

SOUND_BUFFER* SOUND_MANAGER::get_buffer(int32_t channel) {
    return valid_channel(channel) ? &buffers[channel] : nullptr;
}

void SOUND_MANAGER::mix(int16_t* out, int32_t frames) {
    while (frames > 0) {
        int32_t pass = std::min(frames, MIX_PASS_FRAMES);
        size_t count = static_cast<size_t>(pass) * SOUND_MIX_CHANNELS;
        std::fill(accumulator.begin(), accumulator.begin() + static_cast<ptrdiff_t>(count), 0.0f);
        for (SOUND_BUFFER& buffer : buffers)
            buffer.mix_into(accumulator.data(), pass);
        for (size_t i = 0; i < count; i++) {
            float v = std::clamp(accumulator[i], -32768.0f, 32767.0f);
            out[i] = static_cast<int16_t>(std::lrint(v));
        }
        out += count;
        frames -= pass;
    }
}
