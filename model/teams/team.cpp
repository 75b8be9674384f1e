#include "team.h"

#include "random.h"

bool team_legacy_short_load = false;

TEAM::TEAM(const char* name_value, const char* abbr_value, const char* nickname_value) {
    name.assign(name_value);
    abbr.assign(abbr_value);
    nickname.assign(nickname_value);
    seed_a = draw_seed();
    seed_b = draw_seed();
}

// The owned lists free their items in declared order; named players and staff are untouched.
TEAM::~TEAM() = default;

int32_t TEAM::draw_seed() {
    const int32_t seed = 1 + int32_t(double(qelm_rand()) / QELM_RAND_MAX * 10000000.0);
    return seed > 10000000 ? 10000000 : seed;
}

QELM_STRING TEAM::full_name() const {
    QELM_STRING text;
    text.assign(name.c_str());
    if (!nickname.is_empty()) {
        text.append(" ");
        text.append(nickname.c_str());
    }
    return text;
}
