#include "sound_data.h"

#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <memory>

#include "debug_stream.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace {

constexpr int32_t MAX_SOURCE_CHANNELS = 8;
constexpr int32_t MIN_SOURCE_RATE = 1000;
constexpr int32_t MAX_SOURCE_RATE = 384000;

uint16_t get_u16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
uint32_t get_u32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

bool source_shape_ok(int32_t channels, int32_t rate, std::string& error) {
    if (channels < 1 || channels > MAX_SOURCE_CHANNELS) {
        error = "unsupported channel count " + std::to_string(channels);
        return false;
    }
    if (rate < MIN_SOURCE_RATE || rate > MAX_SOURCE_RATE) {
        error = "unsupported sample rate " + std::to_string(rate);
        return false;
    }
    return true;
}

int64_t frame_cap_for_rate(int32_t rate) {
    return SOUND_FRAME_LIMIT * rate / SOUND_MIX_RATE;
}

// Integer samples of 1 to 4 bytes (8-bit unsigned, wider signed), left-aligned in their
// container, scaled to -1..1.
float int_sample(const uint8_t* p, int32_t bytes) {
    switch (bytes) {
    case 1:
        return (static_cast<int32_t>(p[0]) - 128) / 128.0f;
    case 2:
        return static_cast<int16_t>(get_u16(p)) / 32768.0f;
    case 3: {
        int32_t v =
            static_cast<int32_t>(static_cast<uint32_t>(p[0]) << 8 | static_cast<uint32_t>(p[1]) << 16 |
                                 static_cast<uint32_t>(p[2]) << 24);
        return static_cast<float>(v / 2147483648.0);
    }
    default:
        return static_cast<float>(static_cast<int32_t>(get_u32(p)) / 2147483648.0);
    }
}

float float_sample(const uint8_t* p, int32_t bytes) {
    if (bytes == 4) {
        uint32_t bits = get_u32(p);
        float f;
        std::memcpy(&f, &bits, 4);
        return f;
    }
    uint64_t bits = get_u32(p) | (static_cast<uint64_t>(get_u32(p + 4)) << 32);
    double d;
    std::memcpy(&d, &bits, 8);
    return static_cast<float>(d);
}

// Formats outside plain PCM are left to SDL's reader, then brought to floats.
bool decode_wav_with_sdl(const uint8_t* bytes, size_t size, SOUND_SOURCE_PCM& out, std::string& error) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes, static_cast<int>(size));
    if (!rw) {
        error = SDL_GetError();
        return false;
    }
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(rw, 1, &spec, &buffer, &length)) {
        error = std::string("unsupported WAV encoding: ") + SDL_GetError();
        return false;
    }
    std::unique_ptr<Uint8, void (*)(Uint8*)> owned(buffer, SDL_FreeWAV);
    if (!source_shape_ok(spec.channels, spec.freq, error)) return false;
    SDL_AudioStream* stream =
        SDL_NewAudioStream(spec.format, spec.channels, spec.freq, AUDIO_F32SYS, spec.channels, spec.freq);
    if (!stream) {
        error = SDL_GetError();
        return false;
    }
    bool ok = SDL_AudioStreamPut(stream, buffer, static_cast<int>(length)) == 0 &&
              SDL_AudioStreamFlush(stream) == 0;
    int available = ok ? SDL_AudioStreamAvailable(stream) : 0;
    out.samples.resize(static_cast<size_t>(available) / sizeof(float));
    if (ok && available > 0) ok = SDL_AudioStreamGet(stream, out.samples.data(), available) == available;
    SDL_FreeAudioStream(stream);
    if (!ok) {
        error = SDL_GetError();
        return false;
    }
    out.channels = spec.channels;
    out.rate = spec.freq;
    return true;
}

} // namespace

bool decode_wav_memory(const uint8_t* bytes, size_t size, SOUND_SOURCE_PCM& out, std::string& error) {
    out = SOUND_SOURCE_PCM{};
    if (size < 12 || std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WAVE", 4) != 0) {
        error = "not a RIFF WAVE file";
        return false;
    }
    const uint8_t* fmt = nullptr;
    uint32_t fmt_size = 0;
    const uint8_t* data = nullptr;
    uint64_t data_size = 0;
    // The RIFF length is often wrong in the wild: the file's real size bounds the walk.
    size_t offset = 12;
    while (offset + 8 <= size && (!fmt || !data)) {
        uint32_t chunk_size = get_u32(bytes + offset + 4);
        size_t body = offset + 8;
        uint64_t available = size - body;
        if (std::memcmp(bytes + offset, "fmt ", 4) == 0 && !fmt) {
            fmt = bytes + body;
            fmt_size = static_cast<uint32_t>(std::min<uint64_t>(chunk_size, available));
        } else if (std::memcmp(bytes + offset, "data", 4) == 0 && !data) {
            data = bytes + body;
            data_size = std::min<uint64_t>(chunk_size, available); // a cut-off file keeps what it has
        }
        uint64_t next = static_cast<uint64_t>(body) + chunk_size + (chunk_size & 1);
        if (next > size) break;
        offset = static_cast<size_t>(next);
    }
    if (!fmt || fmt_size < 16) {
        error = "no format chunk";
        return false;
    }
    if (!data) {
        error = "no data chunk";
        return false;
    }
    uint16_t tag = get_u16(fmt);
    int32_t channels = get_u16(fmt + 2);
    int32_t rate = static_cast<int32_t>(std::min<uint32_t>(get_u32(fmt + 4), INT32_MAX));
    int32_t block_align = get_u16(fmt + 12);
    int32_t bits = get_u16(fmt + 14);
    if (tag == 0xFFFE && fmt_size >= 40) tag = get_u16(fmt + 24); // the sub-format's first two bytes
    if (tag != 1 && tag != 3) return decode_wav_with_sdl(bytes, size, out, error);
    if (!source_shape_ok(channels, rate, error)) return false;
    int32_t container = block_align / channels;
    bool shape_fits = block_align % channels == 0 && bits >= 1 && bits <= container * 8;
    bool container_ok = tag == 1 ? (container >= 1 && container <= 4) : (container == 4 || container == 8);
    if (!shape_fits || !container_ok) {
        error = "unsupported sample layout (" + std::to_string(bits) + " bits in " +
                std::to_string(block_align) + "-byte frames)";
        return false;
    }
    int64_t frames =
        std::min<int64_t>(static_cast<int64_t>(data_size / block_align), frame_cap_for_rate(rate));
    out.samples.resize(static_cast<size_t>(frames * channels));
    const uint8_t* p = data;
    for (float& sample : out.samples) {
        sample = tag == 1 ? int_sample(p, container) : float_sample(p, container);
        p += container;
    }
    out.channels = channels;
    out.rate = rate;
    return true;
}

bool decode_ogg_memory(const uint8_t* bytes, size_t size, SOUND_SOURCE_PCM& out, std::string& error) {
    out = SOUND_SOURCE_PCM{};
    if (size > static_cast<size_t>(SOUND_FILE_SIZE_LIMIT)) {
        error = "file too large";
        return false;
    }
    int vorbis_error = 0;
    stb_vorbis* vorbis = stb_vorbis_open_memory(bytes, static_cast<int>(size), &vorbis_error, nullptr);
    if (!vorbis) {
        error = "not a readable Ogg Vorbis stream (error " + std::to_string(vorbis_error) + ")";
        return false;
    }
    stb_vorbis_info info = stb_vorbis_get_info(vorbis);
    if (!source_shape_ok(info.channels, static_cast<int32_t>(info.sample_rate), error)) {
        stb_vorbis_close(vorbis);
        return false;
    }
    int64_t cap = frame_cap_for_rate(static_cast<int32_t>(info.sample_rate));
    constexpr int32_t CHUNK_FRAMES = 4096;
    std::vector<float> chunk(static_cast<size_t>(CHUNK_FRAMES * info.channels));
    int64_t frames = 0;
    while (frames < cap) {
        int want = static_cast<int>(std::min<int64_t>(CHUNK_FRAMES, cap - frames));
        int got = stb_vorbis_get_samples_float_interleaved(vorbis, info.channels, chunk.data(),
                                                           want * info.channels);
        if (got <= 0) break;
        out.samples.insert(out.samples.end(), chunk.begin(), chunk.begin() + got * info.channels);
        frames += got;
    }
    stb_vorbis_close(vorbis);
    out.channels = info.channels;
    out.rate = static_cast<int32_t>(info.sample_rate);
    return true;
}

bool convert_to_mix_format(const SOUND_SOURCE_PCM& source, SOUND_DATA& out, std::string& error) {
    out.samples.clear();
    if (source.samples.empty()) return true;
    SDL_AudioStream* stream =
        SDL_NewAudioStream(AUDIO_F32SYS, static_cast<Uint8>(source.channels), source.rate, AUDIO_S16SYS,
                           SOUND_MIX_CHANNELS, SOUND_MIX_RATE);
    if (!stream) {
        error = std::string("no conversion: ") + SDL_GetError();
        return false;
    }
    size_t source_frames = source.samples.size() / static_cast<size_t>(source.channels);
    size_t wanted_frames =
        static_cast<size_t>(static_cast<int64_t>(source_frames) * SOUND_MIX_RATE / source.rate);
    // SDL's flush drops the resampler's last window when its staging buffer happens to be empty,
    // so the sound is followed by silence and the result cut to the length it should have.
    constexpr size_t TAIL_FRAMES = 4096;
    std::vector<float> tail(TAIL_FRAMES * static_cast<size_t>(source.channels), 0.0f);
    // Fed in pieces: SDL's lengths are int, and a piece bounds its temporary buffers.
    constexpr size_t PIECE = 1 << 16;
    auto drain = [&]() {
        int available = SDL_AudioStreamAvailable(stream);
        if (available <= 0) return true;
        size_t old = out.samples.size();
        out.samples.resize(old + static_cast<size_t>(available) / sizeof(int16_t));
        int got = SDL_AudioStreamGet(stream, out.samples.data() + old, available);
        out.samples.resize(old + static_cast<size_t>(std::max(got, 0)) / sizeof(int16_t));
        return got >= 0;
    };
    auto feed = [&](const std::vector<float>& samples) {
        for (size_t at = 0; at < samples.size(); at += PIECE) {
            size_t count = std::min(PIECE, samples.size() - at);
            count -= count % static_cast<size_t>(source.channels);
            if (count == 0) break;
            if (SDL_AudioStreamPut(stream, samples.data() + at, static_cast<int>(count * sizeof(float))) !=
                    0 ||
                !drain())
                return false;
        }
        return true;
    };
    bool ok = feed(source.samples) && feed(tail) && SDL_AudioStreamFlush(stream) == 0 && drain();
    SDL_FreeAudioStream(stream);
    if (!ok) {
        error = std::string("conversion failed: ") + SDL_GetError();
        out.samples.clear();
        return false;
    }
    out.samples.resize(std::min(out.samples.size() / SOUND_MIX_CHANNELS, wanted_frames) * SOUND_MIX_CHANNELS);
    return true;
}

bool decode_sound_memory(const uint8_t* bytes, size_t size, SOUND_DATA& out, std::string& error) {
    SOUND_SOURCE_PCM pcm;
    bool decoded = false;
    if (size >= 4 && std::memcmp(bytes, "OggS", 4) == 0)
        decoded = decode_ogg_memory(bytes, size, pcm, error);
    else
        decoded = decode_wav_memory(bytes, size, pcm, error);
    return decoded && convert_to_mix_format(pcm, out, error);
}

bool load_sound_stream(FILE* file, const char* label, SOUND_DATA& out) {
    out.samples.clear();
    std::string error;
    std::vector<uint8_t> bytes;
    if (!file) {
        error = "cannot open file";
    } else {
        bool seek_ok = std::fseek(file, 0, SEEK_END) == 0;
        long size = seek_ok ? std::ftell(file) : -1;
        if (size < 0 || size > SOUND_FILE_SIZE_LIMIT) {
            error = size < 0 ? "cannot read file" : "file too large";
        } else {
            bytes.resize(static_cast<size_t>(size));
            std::rewind(file);
            if (std::fread(bytes.data(), 1, bytes.size(), file) != bytes.size()) error = "cannot read file";
        }
    }
    bool ok = error.empty() && decode_sound_memory(bytes.data(), bytes.size(), out, error);
    if (!label) label = "(unnamed)";
    if (ok)
        debug_stream_printf(&debug_wav_loading, "load_sound() - %s: %d frames\n", label, out.frame_count());
    else
        debug_stream_printf(&debug_wav_loading, "load_sound() - %s: %s\n", label, error.c_str());
    return ok;
}

bool load_sound_file(const char* path, SOUND_DATA& out) {
    FILE* file = path ? std::fopen(path, "rb") : nullptr;
    bool ok = load_sound_stream(file, path, out);
    if (file) std::fclose(file);
    return ok;
}
