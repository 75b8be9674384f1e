// zbtool rates: the season rates per 550 at-bats that ratings convert to, across the rating
// range, for a batter and a pitcher whose ratings all stand at the same value.
#include <cstdio>

#include "rating_rates.h"
#include "zbtool.h"

ZBTOOL_COMMAND(rates, "[--from R] [--to R] [--step N]: rates per 550 at-bats across the ratings (1..250; "
                      "default 1 to 250 in steps of 10)") {
    long long from = 1, to = 250, step = 10;
    ZBTOOL_ARGUMENTS arguments;
    if (!zbtool_parse(argc, argv, {{"--from", true}, {"--to", true}, {"--step", true}}, 0, 0, arguments))
        return 2;
    const char* from_text = arguments.value("--from");
    const char* to_text = arguments.value("--to");
    const char* step_text = arguments.value("--step");
    if ((from_text && !zbtool_number(from_text, 1, 250, from)) ||
        (to_text && !zbtool_number(to_text, 1, 250, to)) ||
        (step_text && !zbtool_number(step_text, 1, 250, step)) || from > to) {
        std::fprintf(stderr, "zbtool rates: R and N must be 1..250, from <= to\n");
        return 2;
    }
    const RATE_CONVERSION_PLAYER player; // neutral: right-handed, average speed, height and ground/fly
    std::printf(
        "rating    avg   obp   slg babip    2b   3b    hr    bb     k | p.bb   p.k  p.hr  p.h    ip  era\n");
    for (long long rating = from; rating <= to; rating += step) {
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

        std::printf("%6lld  %.3f %.3f %.3f %.3f %5.1f %4.1f %5.1f %5.1f %5.1f | %4.0f %5.0f %5.1f %4.0f "
                    "%5.0f %4.2f\n",
                    rating, b.avg, b.obp, b.slg, b.babip, b.doubles, b.triples, b.home_runs, b.walks,
                    b.strikeouts, p.walks, p.strikeouts, p.home_runs, p.hits, p.innings, p.era);
    }
    return 0;
}
