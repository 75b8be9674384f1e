#include "random_generator.h"

#include <ctime>

RANDOM_GENERATOR program_random_generator;

RANDOM_GENERATOR::RANDOM_GENERATOR() {
    seed(uint32_t(std::time(nullptr)) << 10);
}

RANDOM_GENERATOR::RANDOM_GENERATOR(uint32_t seed_value) {
    seed(seed_value);
}

void RANDOM_GENERATOR::seed(uint32_t seed_value) {
    state[0] = seed_value >> 10;
    for (uint32_t i = 1; i < uint32_t(STATE_SIZE); ++i)
        state[i] = 1812433253u * (state[i - 1] ^ (state[i - 1] >> 30)) + i;
    regenerate();
    int32_t start = int32_t(seed_value & 0x3FFu);
    index = start > STATE_SIZE - 1 ? STATE_SIZE - 1 : start;
}

void RANDOM_GENERATOR::regenerate() {
    constexpr int32_t shift = 397;
    for (int32_t i = 0; i < STATE_SIZE; ++i) {
        uint32_t y = (state[i] & 0x80000000u) | (state[(i + 1) % STATE_SIZE] & 0x7FFFFFFFu);
        uint32_t value = state[(i + shift) % STATE_SIZE] ^ (y >> 1);
        if (y & 1u) value ^= 0x9908B0DFu;
        state[i] = value;
    }
    index = 0;
}

uint32_t RANDOM_GENERATOR::next() {
    if (index >= STATE_SIZE) regenerate();
    uint32_t y = state[index++];
    y ^= y >> 11;
    y ^= (y << 7) & 0x9D2C5680u;
    y ^= (y << 15) & 0xEFC60000u;
    y ^= y >> 18;
    return y;
}

int32_t RANDOM_GENERATOR::next_in_range(int32_t low, int32_t high) {
    if (low >= high) return low;
    uint64_t span = uint64_t(int64_t(high) - int64_t(low));
    return int32_t(int64_t(low) + int64_t(next() % span));
}
