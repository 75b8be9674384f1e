#include "player_sort_keys.h"

#include <array>
#include <utility>

#include "fielding_stats.h"
#include "player.h"
#include "sort_comparators.h"
#include "stat_categories.h"

namespace {

int32_t larger_first(double a, double b) {
    return a > b ? -1 : (a < b ? 1 : 0);
}

const PLAYER& player_of(const void* record) {
    return *static_cast<const PLAYER*>(record);
}

} // namespace

double fielding_stat_value(const FIELDING_STATS& f, int32_t code) {
    switch (code) {
    case 701:
        return f.g;
    case 702:
        return f.gs;
    case 703:
        return f.tc;
    case 704:
        return f.a;
    case 705:
        return f.po;
    case 706:
        return f.e;
    case 707:
        return f.dp;
    case 708:
        return f.tp;
    case 709:
        return f.pct;
    case 710:
        return f.range;
    case 711:
        return f.sba;
    case 712:
        return f.rto;
    case 713:
        return f.rtop;
    case 714:
        return f.ip + f.ipf / 10.0;
    case 715:
        return f.pb;
    case 716:
        return f.er;
    case 717:
        return f.cera;
    case 719:
        return f.eff;
    case 720:
        return f.zr;
    default:
        return 0;
    }
}

namespace {

bool names_a_field(int32_t code) {
    if (code >= 501 && code <= 546) return code != 525;
    if (code >= 601 && code <= 674) return code != 621 && code != 660;
    return code >= 701 && code <= 720 && code != 718;
}

// The key of one code; innings compare whole innings first, then the outs.
template <int32_t CODE>
int32_t compare_stat(const void* first, const void* second, int32_t reverse) {
    const PLAYER& a = player_of(first);
    const PLAYER& b = player_of(second);
    int32_t order = 0;
    if constexpr (CODE == 612) {
        order = larger_first(a.work_pitching().ip, b.work_pitching().ip);
        if (order == 0) order = larger_first(a.work_pitching().ipf, b.work_pitching().ipf);
    } else if constexpr (CODE == 714) {
        order = larger_first(a.work_fielding().ip, b.work_fielding().ip);
        if (order == 0) order = larger_first(a.work_fielding().ipf, b.work_fielding().ipf);
    } else {
        order = larger_first(player_stat_value(a, CODE), player_stat_value(b, CODE));
    }
    if (order != 0) return reverse ? -order : order;
    return compare_person_names(first, second, reverse);
}

template <int32_t FIRST, int32_t... OFFSETS>
constexpr std::array<SORT_COMPARATOR, sizeof...(OFFSETS)>
make_keys(std::integer_sequence<int32_t, OFFSETS...>) {
    return {&compare_stat<FIRST + OFFSETS>...};
}

constexpr auto batting_keys = make_keys<501>(std::make_integer_sequence<int32_t, 46>());
constexpr auto pitching_keys = make_keys<601>(std::make_integer_sequence<int32_t, 74>());
constexpr auto fielding_keys = make_keys<701>(std::make_integer_sequence<int32_t, 20>());

} // namespace

double player_stat_value(const PLAYER& player, int32_t code) {
    if (!names_a_field(code)) return 0;
    if (code < 600) return batting_stat_category(code).value(player.work_batting());
    // The starters' and relievers' ERA of a club are, for one pitcher, his ERA.
    if (code == 635 || code == 636) return player.work_pitching().era;
    if (code < 700) return pitching_stat_category(code).value(player.work_pitching());
    return fielding_stat_value(player.work_fielding(), code);
}

SORT_COMPARATOR player_stat_comparator(int32_t code) {
    if (!names_a_field(code)) return nullptr;
    if (code < 600) return batting_keys[size_t(code - 501)];
    if (code < 700) return pitching_keys[size_t(code - 601)];
    return fielding_keys[size_t(code - 701)];
}

int32_t compare_overall_value_only(const void* first, const void* second, int32_t reverse) {
    const int32_t order =
        larger_first(player_of(first).values.overall_value, player_of(second).values.overall_value);
    return reverse ? -order : order;
}

int32_t compare_talent_value(const void* first, const void* second, int32_t reverse) {
    int32_t order = larger_first(player_of(first).values.talent_value, player_of(second).values.talent_value);
    if (order == 0) order = larger_first(player_of(first).id, player_of(second).id);
    return reverse ? -order : order;
}

int32_t compare_sort_key1(const void* first, const void* second, int32_t reverse) {
    const PLAYER& a = player_of(first);
    const PLAYER& b = player_of(second);
    int32_t order = larger_first(a.sort_key1, b.sort_key1);
    if (order == 0) order = larger_first(a.sort_key2, b.sort_key2);
    if (order != 0) return reverse ? -order : order;
    return compare_talent_value(first, second, reverse);
}

int32_t compare_sort_score(const void* first, const void* second, int32_t reverse) {
    const int32_t order = larger_first(player_of(first).sort_score, player_of(second).sort_score);
    return reverse ? -order : order;
}

int32_t compare_sort_score_with_names(const void* first, const void* second, int32_t reverse) {
    const int32_t order = larger_first(player_of(first).sort_score, player_of(second).sort_score);
    if (order != 0) return reverse ? -order : order;
    return compare_person_names(first, second, reverse);
}
