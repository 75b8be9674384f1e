#include "standin_player_descriptor.h"

bool choose_player_descriptor(const PLAYER&, int32_t, std::string& phrase, bool& before) {
    phrase.clear();
    before = false;
    return false;
}
