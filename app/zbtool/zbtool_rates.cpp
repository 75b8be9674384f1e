// zbtool rates: the season rates per 550 at-bats that ratings convert to, across the rating
// range, for a batter and a pitcher whose ratings all stand at the same value.
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "rating_rates.h"
#include "zbtool.h"

namespace {

bool parse_rating(const char* text, long& value) {
    if (!text || !*text) return false;
    char* end = nullptr;
    errno = 0;
    value = std::strtol(text, &end, 10);
    return errno == 0 && *end == 0 && value >= 1 && value <= 250;
}

} // namespace

ZBTOOL_COMMAND(rates, "--from R --to R --step N: rates per 550 at-bats across the ratings (1..250)") {
    long from = 1, to = 250, step = 10;
    const char* from_text = zbtool_option(argc, argv, "--from");
    const char* to_text = zbtool_option(argc, argv, "--to");
    const char* step_text = zbtool_option(argc, argv, "--step");
    if ((from_text && !parse_rating(from_text, from)) || (to_text && !parse_rating(to_text, to)) ||
        (step_text && !parse_rating(step_text, step)) || from > to) {
        std::fprintf(stderr, "usage: zbtool rates --from R --to R --step N (1..250, from <= to)\n");
        return 2;
    }
    const RATE_CONVERSION_PLAYER player; // neutral: right-handed, average speed, height and ground/fly
    std::printf(
        "rating    avg   obp   slg babip    2b   3b    hr    bb     k | p.bb   p.k  p.hr  p.h    ip  era\n");
    for (long rating = from; rating <= to; rating += step) {
        BATTING_RATINGS batting;
        batting.contact = batting.gap = batting.eye = batting.strikeouts = uint8_t(rating);
        batting.power = int16_t(rating);
        batting.hp = 5;
        BATTING_RATES b;
        batting_rates_from_ratings(player, b, batting, RATE_AT_BATS, true);

        PITCHING_RATINGS pitching;
        pitching.stuff = pitching.control = pitching.movement = uint8_t(rating);
        pitching.hp = 5;
        PITCHING_RATES p;
        pitching_rates_from_ratings(player, p, pitching, RATE_AT_BATS, true, false, 0.298);

        std::printf(
            "%6ld  %.3f %.3f %.3f %.3f %5.1f %4.1f %5.1f %5.1f %5.1f | %4.0f %5.0f %5.1f %4.0f %5.0f %4.2f\n",
            rating, b.avg, b.obp, b.slg, b.babip, b.doubles, b.triples, b.home_runs, b.walks, b.strikeouts,
            p.walks, p.strikeouts, p.home_runs, p.hits, p.innings, p.era);
    }
    return 0;
}
