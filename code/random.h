#pragma once
// The program's own 15-bit random generator and the draws built on it.
//
// Every game formula is written against a generator of 0..32767 ("rand() / 32767 x n"), which
// the C library on this platform does not give (its RAND_MAX is 2^31 - 1). So the program
// carries its own linear congruential generator: state = state x 214013 + 2531011 (wrapping
// at 32 bits), value = (state >> 16) & 0x7FFF. It is named qelm_rand / qelm_srand so that it
// never clashes with the C library; code must never call the library's rand or srand (a test
// guards the source tree). The state is one program-wide value: draw on the main thread.
#include <cstdint>
#include <string>

constexpr int32_t QELM_RAND_MAX = 32767;

int32_t qelm_rand();
void qelm_srand(uint32_t seed);
// The generator's state: qelm_srand of it resumes the same sequence.
uint32_t qelm_rand_state();
// Seeds from the current time, as start-up does.
void qelm_srand_from_time();

// 1 + trunc(rand() / 32767 x n), at most n (so n comes a little more often); 0 when n <= 0.
int32_t random_1_to_n(int32_t n);
// 1..n from two draws (30 bits), for chances of a few in 25,000 or 100,000 that one 15-bit
// draw cannot make: 1 + trunc(v / 2^30 x n); 0 when n <= 0.
int32_t random_1_to_n_wide(int32_t n);
// low + trunc(rand() / 32767 x (high - low + 1)), clamped to low..high; low when high < low.
int32_t random_in_range(int32_t low, int32_t high);
// trunc(rand() / 32767 x 100): 0..100.
int32_t random_percent();
// True when random_percent() is below `percent`.
bool random_percent_check(int32_t percent);
// True when random_percent() is below 50.
bool random_coin_flip();
// Draws d = random_1_to_n(n) and is true when round(value x tuning / 100), rounded half away
// from zero, is at least d. With n <= 0 the draw is 0.
bool random_scaled_chance(int32_t n, double value, double tuning);
// The same test under the name the player-development code uses.
bool random_chance(int32_t n, double k, double randomness);

// Twenty weights, one per ten-point bucket of the 1..200 scale. Each weight is multiplied by
// 100 in place (the caller's array keeps the products); t = random_1_to_n(sum of the products
// rounded half away from zero) picks the first bucket i whose range [sum before, sum before +
// weight] holds t, and the result is 10i + random_1_to_n(10); 1 when no bucket holds t.
constexpr int32_t RANDOM_RATING_BUCKETS = 20;
int32_t random_rating_from_buckets(double weights[RANDOM_RATING_BUCKETS]);

// Characters of the alphanumeric random texts, in this order.
extern const char RANDOM_ALNUM_CHARACTERS[63];
// Fills `target` (room for count + 1 bytes) with `count` characters drawn from
// RANDOM_ALNUM_CHARACTERS and a terminator; count <= 0 gives "".
void get_random_alphanumeric_string(int32_t count, char* target);
void make_random_string(int32_t count, char* target);
std::string random_alnum_text(int32_t count);

// A key of 20 + random_1_to_n(10) characters, each a code from 66 ("B") to 120 ("x").
std::string generate_random_key_text();
std::string random_key_text();

// One of the files in the folder at `path` whose names begin with `prefix` and end in "png"
// (letter case ignored; data names differ in case), each equally likely; "" when none.
// pick_random_file (random_file.h) is the FOLDER form.
std::string pick_random_file_in_path(const std::string& path, const char* prefix);
