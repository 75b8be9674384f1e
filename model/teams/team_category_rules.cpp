#include "team_category_rules.h"

#include <algorithm>

#include "number_text.h"

namespace {

constexpr int32_t BATTING_RATES[] = {507, 518, 528, 529, 530, 532, 533, 534, 535, 543};
constexpr int32_t PITCHING_RATES[] = {605, 634, 637, 638, 639, 640, 641, 642,
                                      643, 644, 645, 646, 647, 648, 670, 674};
constexpr int32_t FIELDING_RATES[] = {709, 710, 713, 717, 719};

template <size_t N>
bool listed(const int32_t (&codes)[N], int32_t category) {
    return std::find(codes, codes + N, category) != codes + N;
}

} // namespace

CATEGORY_KIND category_kind(int32_t category) {
    if (category >= 501 && category <= 546) return CATEGORY_BATTING;
    if (category >= 601 && category <= 674) return CATEGORY_PITCHING;
    if (category >= 701 && category <= 720) return CATEGORY_FIELDING;
    return CATEGORY_OTHER;
}

int32_t season_category_minimum(int32_t category, int32_t games, bool relaxed) {
    switch (category_kind(category)) {
    case CATEGORY_BATTING:
        return listed(BATTING_RATES, category) ? round_to_int(3.1 * games) : 0;
    case CATEGORY_PITCHING:
        return listed(PITCHING_RATES, category) ? round_to_int((relaxed ? 0.33 : 1.0) * games) : 0;
    case CATEGORY_FIELDING:
        return listed(FIELDING_RATES, category) ? round_to_int((relaxed ? 0.15 : 0.5) * games) : 0;
    default:
        return 0;
    }
}
