// zbtool rand: prints the program generator's first values after a seed, to compare runs and
// to check the generator against the formulas written for it.
#include <cstdio>

#include "random.h"
#include "zbtool.h"

ZBTOOL_COMMAND(rand, "[--seed S] [--count N]: the first N values (default 10) of the game generator after "
                     "seeding S (default 1)") {
    long long seed = 1;
    long long count = 10;
    ZBTOOL_ARGUMENTS arguments;
    if (!zbtool_parse(argc, argv, {{"--seed", true}, {"--count", true}}, 0, 0, arguments)) return 2;
    const char* seed_text = arguments.value("--seed");
    const char* count_text = arguments.value("--count");
    if ((seed_text && !zbtool_number(seed_text, 0, 0xFFFFFFFFll, seed)) ||
        (count_text && !zbtool_number(count_text, 0, 100000000ll, count))) {
        std::fprintf(stderr, "zbtool rand: S must be 0..4294967295 and N 0..100000000\n");
        return 2;
    }
    qelm_srand(uint32_t(seed));
    for (long long i = 0; i < count; ++i)
        std::printf(i ? " %d" : "%d", int(qelm_rand()));
    std::printf("\n");
    return 0;
}
