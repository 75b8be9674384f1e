#pragma once
// RANDOM_GENERATOR: the platform's Mersenne Twister (MT19937), used where a draw must not
// disturb the game's own 15-bit sequence. A seed's low 10 bits give the starting index into
// the state (at most 623); the bits above seed the state.
#include <cstdint>

class RANDOM_GENERATOR {
public:
    static constexpr int32_t STATE_SIZE = 624;

    RANDOM_GENERATOR(); // seeded with the current time in seconds shifted left by 10 bits
    explicit RANDOM_GENERATOR(uint32_t seed_value);

    // Seeds the state from seed >> 10, regenerates it once and starts at index seed & 1023
    // (at most 623). seed(5489 << 10) gives the reference MT19937 sequence.
    void seed(uint32_t seed_value);
    uint32_t next();
    // A value of [low, high); low when low >= high.
    int32_t next_in_range(int32_t low, int32_t high);

private:
    uint32_t state[STATE_SIZE];
    int32_t index = 0;

    void regenerate();
};

// The program-wide generator, seeded from the clock when the program starts.
extern RANDOM_GENERATOR program_random_generator;
