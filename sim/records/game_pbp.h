#pragma once
// GAME_PBP: one line of a game's play-by-play, the text the game screen and the replays show,
// with the sound cues that play with it; GAME_PBP_SOUND: one such cue. Both travel with the
// game file and the replay.
#include <cstdint>
#include <memory>
#include <vector>

#include "data_device.h"
#include "qelm_string.h"

// Sound kinds 0..20 of the cues.
enum SOUND_KIND : int32_t {
    SOUND_CROWD = 0,
    SOUND_CROWD_MAIN,
    SOUND_CHEER_LIGHT,
    SOUND_CHEER_HEAVY,
    SOUND_BOO_LIGHT,
    SOUND_BOO_HEAVY,
    SOUND_CATCH_BALL,
    SOUND_BUNT,
    SOUND_HIT_NORMAL,
    SOUND_HIT_HARD,
    SOUND_OOH,
    SOUND_RALLY,
    SOUND_INTRO,
    SOUND_OUT,
    SOUND_SAFE,
    SOUND_STRIKE3,
    SOUND_SLIDE,
    SOUND_STRETCH,
    SOUND_AMBIENT,
    SOUND_FOUL,
    SOUND_END,
};

class GAME_PBP_SOUND : public DATA_DEVICE_CLIENT {
public:
    int32_t kind = 0;
    int32_t volume = 0;    // 0..99
    int32_t intensity = 0; // crowd cues: the rise of the noise asked for
    uint8_t intro = 0, big_moment = 0;
    QELM_STRING text; // an introduction's name; not stored

    // Stored: kind, volume and intensity.
    static constexpr int32_t stored_size = 12;
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
};

class GAME_PBP : public DATA_DEVICE_CLIENT {
public:
    std::vector<std::unique_ptr<GAME_PBP_SOUND>> sounds; // in the order they play
    QELM_STRING text;
    int32_t animation = 0; // the field view's play code; not stored

    // A copy of the text in one of three rotating scratch strings (the fourth call reuses the
    // first), for the in-game dump.
    const QELM_STRING& get_text() const;
    // Stored: the text, the count of cues, each cue. A text read back loses blanks, tabs and
    // line ends at both ends; the cues read before a failure stay.
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
};
