#include "game_pbp.h"

#include "field_walk.h"

bool GAME_PBP_SOUND::get_from_data_device(DATA_DEVICE& device) {
    FIELD_WALK walk(device, true);
    return walk.each_int(kind, volume, intensity);
}

bool GAME_PBP_SOUND::put_to_data_device(DATA_DEVICE& device) {
    FIELD_WALK walk(device, false);
    return walk.each_int(kind, volume, intensity);
}

const QELM_STRING& GAME_PBP::get_text() const {
    static QELM_STRING scratch[3];
    static int32_t next = 0;
    QELM_STRING& out = scratch[next];
    next = (next + 1) % 3;
    out = text;
    return out;
}

bool GAME_PBP::put_to_data_device(DATA_DEVICE& device) {
    FIELD_WALK walk(device, false);
    int32_t count = int32_t(sounds.size());
    if (!walk.client(text) || !walk.i32(count)) return false;
    for (const auto& sound : sounds)
        if (!walk.client(*sound)) return false;
    return true;
}

bool GAME_PBP::get_from_data_device(DATA_DEVICE& device) {
    FIELD_WALK walk(device, true);
    QELM_STRING read;
    if (!walk.client(read)) return false;
    text = read;
    text.trim_right();
    text.trim_left();
    int32_t count = 0;
    if (!walk.i32(count)) return false;
    // A count the bytes left cannot hold is damage; a count of 0 or less means no cues.
    if (count > 0 && !device.count_fits(count, GAME_PBP_SOUND::stored_size)) {
        device.failure = 1;
        return false;
    }
    for (int32_t i = 0; i < count; ++i) {
        auto sound = std::make_unique<GAME_PBP_SOUND>();
        if (!walk.client(*sound)) return false;
        sounds.push_back(std::move(sound));
    }
    return true;
}
