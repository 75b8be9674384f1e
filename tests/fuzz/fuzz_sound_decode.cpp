// Decodes arbitrary bytes as a sound file: a RIFF header is put in front of half the inputs so
// the WAV chunk walk is reached often; "OggS" inputs go to the Vorbis decoder.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "sound_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 65536) return 0;
    std::vector<uint8_t> bytes(data, data + size);
    if (size > 0 && (data[0] & 1)) {
        const uint8_t riff[12] = {'R', 'I', 'F', 'F', 0xFF, 0xFF, 0xFF, 0x7F, 'W', 'A', 'V', 'E'};
        bytes.insert(bytes.begin(), riff, riff + sizeof riff);
    }
    SOUND_DATA sound;
    std::string error;
    if (decode_sound_memory(bytes.data(), bytes.size(), sound, error)) {
        if (sound.samples.size() % SOUND_MIX_CHANNELS != 0) __builtin_trap();
    }
    return 0;
}
