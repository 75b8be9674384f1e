// The school a newly created person comes from: near his home when there are schools near it,
// else one of his league's nation, the better schools more often.
#include <algorithm>
#include <vector>

#include "geography.h"
#include "league.h"
#include "random.h"
#include "school_weather.h"
#include "world.h"

namespace {

// The nearest schools are always candidates; beyond them only those close enough to commute.
constexpr size_t nearest_schools_kept = 10;
constexpr int32_t commuting_miles = 9;

// trunc(rand() / 32767 x n): 0 .. n, n only on the top draw.
int32_t draw_below(int32_t n) {
    return int32_t(double(qelm_rand()) / QELM_RAND_MAX * n);
}

struct NEAR_SCHOOL {
    SCHOOL* school;
    int32_t miles;
};

std::vector<SCHOOL*> schools_near(const PTRARRAY& schools, uint8_t kind, int32_t nation_id,
                                  const CITY* home) {
    std::vector<NEAR_SCHOOL> near;
    for (int32_t i = 0; i < schools.length; ++i) {
        auto* school = schools.get_as<SCHOOL>(i);
        if (school && school->high_school == kind && school->nation_id == nation_id)
            near.push_back({school, school->distance_to_city(home)});
    }
    // Stable, so that schools at the same distance keep their list order on every platform.
    std::stable_sort(near.begin(), near.end(),
                     [](const NEAR_SCHOOL& a, const NEAR_SCHOOL& b) { return a.miles < b.miles; });
    std::vector<SCHOOL*> kept;
    for (const NEAR_SCHOOL& entry : near) {
        if (kept.size() >= nearest_schools_kept && entry.miles > commuting_miles) break;
        kept.push_back(entry.school);
    }
    return kept;
}

SCHOOL* draw_by_weight(const std::vector<SCHOOL*>& candidates) {
    int64_t total = 0;
    for (const SCHOOL* school : candidates)
        total += int64_t(school->selection_weight) * school->selection_weight;
    if (total < 1) return nullptr;
    const int64_t roll =
        std::min<int64_t>(total, int64_t(double(qelm_rand()) / QELM_RAND_MAX * double(total)) + 1);
    int64_t sum = 0;
    for (SCHOOL* school : candidates) {
        sum += int64_t(school->selection_weight) * school->selection_weight;
        if (sum >= roll) return school;
    }
    return nullptr;
}

} // namespace

SCHOOL* WORLD::pick_school(uint8_t kind, int32_t league_id, int32_t nation_id, int32_t city_id) const {
    if (!geography) return nullptr;
    const CITY* home = geography->find_city_in_nation(city_id, nation_id);
    const LEAGUE* league = get_league_by_id(league_id);
    std::vector<SCHOOL*> candidates;
    const bool near_home_allowed = !league || nation_id == league->nation_id || draw_below(5) == 0;
    if (near_home_allowed && home) {
        const bool near_home = kind == 0 ? draw_below(8) != 0 : draw_below(100) < 50;
        if (near_home) candidates = schools_near(geography->schools, kind, nation_id, home);
    }
    if (candidates.empty() && league)
        for (int32_t i = 0; i < geography->schools.length; ++i) {
            auto* school = geography->schools.get_as<SCHOOL>(i);
            if (school && school->high_school == kind && school->nation_id == league->nation_id)
                candidates.push_back(school);
        }
    return draw_by_weight(candidates);
}
