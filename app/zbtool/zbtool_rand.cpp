// zbtool rand: prints the program generator's first values after a seed, to compare runs and
// to check the generator against the formulas written for it.
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "random.h"
#include "zbtool.h"

namespace {

bool parse_number(const char* text, unsigned long long limit, unsigned long long& value) {
    if (!text || !*text || *text == '-') return false;
    char* end = nullptr;
    errno = 0;
    value = std::strtoull(text, &end, 0);
    return errno == 0 && *end == 0 && value <= limit;
}

} // namespace

ZBTOOL_COMMAND(rand, "--seed S --count N: the first N values of the game generator after seeding S") {
    unsigned long long seed = 1;
    unsigned long long count = 10;
    const char* seed_text = zbtool_option(argc, argv, "--seed");
    const char* count_text = zbtool_option(argc, argv, "--count");
    if ((seed_text && !parse_number(seed_text, 0xFFFFFFFFull, seed)) ||
        (count_text && !parse_number(count_text, 100000000ull, count))) {
        std::fprintf(stderr, "usage: zbtool rand --seed S --count N (S 0..4294967295, N 0..100000000)\n");
        return 2;
    }
    qelm_srand(uint32_t(seed));
    for (unsigned long long i = 0; i < count; ++i)
        std::printf(i ? " %d" : "%d", int(qelm_rand()));
    std::printf("\n");
    return 0;
}
