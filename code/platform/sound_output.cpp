#include "sound_output.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "debug_stream.h"
#include "sound_data.h"
#include "sound_manager.h"

namespace {

enum class DEVICE_STATE { CLOSED, OPEN, RELEASED };

// Main-thread state; `source` is also read by the audio thread under the mix lock.
struct OUTPUT_STATE {
    SOUND_MANAGER* source = nullptr;
    DEVICE_STATE device_state = DEVICE_STATE::CLOSED;
    SDL_AudioDeviceID device = 0;
    bool audio_subsystem_started = false;
    FILE* capture = nullptr;
    uint32_t captured_frames = 0;
    int64_t pending_frame_thousandths = 0; // rate x ms not yet a whole frame
    bool capture_failed = false;
};

OUTPUT_STATE& state() {
    static OUTPUT_STATE s;
    return s;
}

void SDLCALL audio_callback(void*, Uint8* stream, int length) {
    std::lock_guard<std::mutex> guard(sound_mix_lock());
    int32_t frames = length / static_cast<int32_t>(sizeof(int16_t) * SOUND_MIX_CHANNELS);
    if (state().source)
        state().source->mix(reinterpret_cast<int16_t*>(stream), frames);
    else
        SDL_memset(stream, 0, static_cast<size_t>(length));
}

void close_device() {
    OUTPUT_STATE& s = state();
    if (s.device) {
        // Never under the mix lock: closing waits for the audio thread, which takes it.
        SDL_CloseAudioDevice(s.device);
        s.device = 0;
    }
    if (s.audio_subsystem_started) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        s.audio_subsystem_started = false;
    }
    if (s.device_state == DEVICE_STATE::OPEN) s.device_state = DEVICE_STATE::CLOSED;
}

bool open_device() {
    OUTPUT_STATE& s = state();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        debug_stream_printf(&debug_sound_manager, "Unable to start audio: %s\n", SDL_GetError());
        return false;
    }
    s.audio_subsystem_started = true;
    SDL_AudioSpec wanted{};
    wanted.freq = SOUND_MIX_RATE;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = SOUND_MIX_CHANNELS;
    wanted.samples = 1024;
    wanted.callback = audio_callback;
    SDL_AudioSpec obtained{};
    // No changes allowed: SDL converts to whatever the hardware takes.
    s.device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (!s.device) {
        debug_stream_printf(&debug_sound_manager, "Unable to open the audio device: %s\n", SDL_GetError());
        close_device();
        return false;
    }
    SDL_PauseAudioDevice(s.device, 0);
    return true;
}

void put_u16(uint8_t* p, uint16_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}
void put_u32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; i++)
        p[i] = static_cast<uint8_t>(v >> (8 * i));
}

constexpr uint32_t WAV_HEADER_SIZE = 44;
constexpr uint32_t CAPTURE_FRAME_BYTES = sizeof(int16_t) * SOUND_MIX_CHANNELS;

bool write_wav_header(FILE* file, uint32_t frames) {
    uint8_t h[WAV_HEADER_SIZE];
    uint32_t data_bytes = frames * CAPTURE_FRAME_BYTES;
    std::memcpy(h, "RIFF", 4);
    put_u32(h + 4, 36 + data_bytes);
    std::memcpy(h + 8, "WAVEfmt ", 8);
    put_u32(h + 16, 16);
    put_u16(h + 20, 1); // integer PCM
    put_u16(h + 22, SOUND_MIX_CHANNELS);
    put_u32(h + 24, SOUND_MIX_RATE);
    put_u32(h + 28, SOUND_MIX_RATE * CAPTURE_FRAME_BYTES);
    put_u16(h + 32, CAPTURE_FRAME_BYTES);
    put_u16(h + 34, 16);
    std::memcpy(h + 36, "data", 4);
    put_u32(h + 40, data_bytes);
    return std::fseek(file, 0, SEEK_SET) == 0 && std::fwrite(h, 1, sizeof h, file) == sizeof h;
}

} // namespace

std::mutex& sound_mix_lock() {
    static std::mutex lock;
    return lock;
}

void sound_output_attach(SOUND_MANAGER* manager) {
    std::lock_guard<std::mutex> guard(sound_mix_lock());
    state().source = manager;
}

void sound_output_detach(SOUND_MANAGER* manager) {
    {
        std::lock_guard<std::mutex> guard(sound_mix_lock());
        if (state().source != manager) return;
        state().source = nullptr;
    }
    close_device();
    // A sound system released after a failed set-up tries again with the next manager.
    state().device_state = DEVICE_STATE::CLOSED;
}

bool sound_output_ready() {
    OUTPUT_STATE& s = state();
    if (s.capture) return true;
    if (s.device_state == DEVICE_STATE::CLOSED)
        s.device_state = open_device() ? DEVICE_STATE::OPEN : DEVICE_STATE::RELEASED;
    return s.device_state == DEVICE_STATE::OPEN;
}

bool sound_start_capture(const char* path) {
    OUTPUT_STATE& s = state();
    if (s.capture) sound_stop_capture();
    close_device();
    FILE* file = path ? std::fopen(path, "wb") : nullptr;
    if (!file || !write_wav_header(file, 0)) {
        if (file) std::fclose(file);
        debug_stream_printf(&debug_sound_manager, "Unable to start the sound capture %s\n", path ? path : "");
        return false;
    }
    s.capture = file;
    s.captured_frames = 0;
    s.pending_frame_thousandths = 0;
    s.capture_failed = false;
    // A device that could not be opened earlier is not held against later runs.
    s.device_state = DEVICE_STATE::CLOSED;
    return true;
}

bool sound_mix_frames(int32_t ms) {
    OUTPUT_STATE& s = state();
    if (!s.capture || s.capture_failed) return false;
    if (ms <= 0) return true;
    s.pending_frame_thousandths += static_cast<int64_t>(ms) * SOUND_MIX_RATE;
    int64_t frames = s.pending_frame_thousandths / 1000;
    s.pending_frame_thousandths %= 1000;
    // A WAV file cannot hold more than 4 GB of samples.
    constexpr uint32_t max_frames = (UINT32_MAX - WAV_HEADER_SIZE) / CAPTURE_FRAME_BYTES;
    if (frames > static_cast<int64_t>(max_frames - s.captured_frames)) {
        s.capture_failed = true;
        return false;
    }
    // Mixed and written in blocks, so a long step never needs a large buffer.
    constexpr int64_t BLOCK_FRAMES = 4096;
    std::vector<int16_t> block(static_cast<size_t>(BLOCK_FRAMES) * SOUND_MIX_CHANNELS);
    std::vector<uint8_t> bytes(block.size() * sizeof(int16_t));
    for (int64_t done = 0; done < frames; done += BLOCK_FRAMES) {
        int32_t count = static_cast<int32_t>(std::min(BLOCK_FRAMES, frames - done));
        size_t samples = static_cast<size_t>(count) * SOUND_MIX_CHANNELS;
        std::fill(block.begin(), block.end(), 0);
        {
            std::lock_guard<std::mutex> guard(sound_mix_lock());
            if (s.source) s.source->mix(block.data(), count);
        }
        for (size_t i = 0; i < samples; i++)
            put_u16(&bytes[i * 2], static_cast<uint16_t>(block[i]));
        if (std::fwrite(bytes.data(), 1, samples * 2, s.capture) != samples * 2) {
            s.capture_failed = true;
            return false;
        }
        s.captured_frames += static_cast<uint32_t>(count);
    }
    return true;
}
bool sound_stop_capture() {
    OUTPUT_STATE& s = state();
    if (!s.capture) return false;
    bool ok = !s.capture_failed && write_wav_header(s.capture, s.captured_frames);
    ok = std::fclose(s.capture) == 0 && ok;
    s.capture = nullptr;
    return ok;
}

bool sound_capture_active() {
    return state().capture != nullptr;
}
