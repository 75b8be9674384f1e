#include "random.h"

#include <strings.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <vector>

namespace {

// A fresh program draws as the classic generator does before any seed.
uint32_t g_rand_state = 1;

// The fraction every formula scales by: rand() / 32767, 0.0 .. 1.0 inclusive.
double rand_fraction() {
    return double(qelm_rand()) / double(QELM_RAND_MAX);
}

int64_t round_half_away(double value) {
    return int64_t(value < 0 ? std::ceil(value - 0.5) : std::floor(value + 0.5));
}

} // namespace

int32_t qelm_rand() {
    g_rand_state = g_rand_state * 214013u + 2531011u;
    return int32_t((g_rand_state >> 16) & 0x7FFFu);
}

void qelm_srand(uint32_t seed) {
    g_rand_state = seed;
}

uint32_t qelm_rand_state() {
    return g_rand_state;
}

void qelm_srand_from_time() {
    qelm_srand(uint32_t(std::time(nullptr)));
}

int32_t random_1_to_n(int32_t n) {
    if (n <= 0) return 0;
    int64_t value = 1 + int64_t(rand_fraction() * double(n));
    return value > n ? n : int32_t(value);
}

int32_t random_1_to_n_wide(int32_t n) {
    if (n <= 0) return 0;
    const int64_t high = qelm_rand();
    const int64_t v = high * 32768 + qelm_rand();
    return int32_t(1 + v * n / (int64_t(1) << 30));
}

int32_t random_in_range(int32_t low, int32_t high) {
    if (high <= low) return low;
    int64_t span = int64_t(high) - int64_t(low) + 1;
    int64_t value = int64_t(low) + int64_t(rand_fraction() * double(span));
    return value > high ? high : int32_t(value);
}

int32_t random_percent() {
    return int32_t(rand_fraction() * 100.0);
}

bool random_percent_check(int32_t percent) {
    return random_percent() < percent;
}

bool random_coin_flip() {
    return random_percent() < 50;
}

bool random_scaled_chance(int32_t n, double value, double tuning) {
    int32_t draw = random_1_to_n(n);
    return round_half_away(value * tuning / 100.0) >= draw;
}

bool random_chance(int32_t n, double k, double randomness) {
    return random_scaled_chance(n, k, randomness);
}

int32_t random_rating_from_buckets(double weights[RANDOM_RATING_BUCKETS]) {
    int64_t rounded[RANDOM_RATING_BUCKETS];
    int64_t sum = 0;
    for (int32_t i = 0; i < RANDOM_RATING_BUCKETS; ++i) {
        weights[i] *= 100.0;
        rounded[i] = round_half_away(weights[i]);
        sum += rounded[i];
    }
    if (sum > INT32_MAX) sum = INT32_MAX;
    int32_t t = random_1_to_n(int32_t(sum));
    int64_t before = 0;
    for (int32_t i = 0; i < RANDOM_RATING_BUCKETS; ++i) {
        if (t >= before && t <= before + rounded[i]) return 10 * i + random_1_to_n(10);
        before += rounded[i];
    }
    return 1;
}

const char RANDOM_ALNUM_CHARACTERS[63] = "1234567890abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

void get_random_alphanumeric_string(int32_t count, char* target) {
    if (!target) return;
    int32_t i = 0;
    for (; i < count; ++i)
        target[i] = RANDOM_ALNUM_CHARACTERS[random_1_to_n(62) - 1];
    target[i] = 0;
}

void make_random_string(int32_t count, char* target) {
    get_random_alphanumeric_string(count, target);
}

std::string random_alnum_text(int32_t count) {
    if (count <= 0) return std::string();
    std::string text(size_t(count), '\0');
    get_random_alphanumeric_string(count, text.data());
    return text;
}

std::string generate_random_key_text() {
    int32_t length = 20 + random_1_to_n(10);
    std::string text;
    text.reserve(size_t(length));
    for (int32_t i = 0; i < length; ++i)
        text.push_back(char(65 + random_1_to_n(55)));
    return text;
}

std::string random_key_text() {
    return generate_random_key_text();
}

std::string pick_random_file_in_path(const std::string& path, const char* prefix) {
    std::error_code error;
    std::filesystem::directory_iterator it(path, error);
    if (error) return std::string();
    size_t prefix_length = prefix ? std::strlen(prefix) : 0;
    std::vector<std::string> names;
    for (const auto& entry : it) {
        if (!entry.is_regular_file(error)) continue;
        std::string name = entry.path().filename().string();
        if (name.size() < prefix_length + 3) continue;
        if (prefix_length && strncasecmp(name.c_str(), prefix, prefix_length) != 0) continue;
        if (strcasecmp(name.c_str() + name.size() - 3, "png") != 0) continue;
        names.push_back(std::move(name));
    }
    if (names.empty()) return std::string();
    // Directory order differs between file systems; sorting keeps a seeded pick repeatable.
    std::sort(names.begin(), names.end());
    return names[size_t(random_1_to_n(int32_t(names.size())) - 1)];
}
