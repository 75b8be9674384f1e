#include "stat_categories.h"

#include <algorithm>
#include <climits>

#include "batting_stats.h"
#include "number_text.h"
#include "pitching_stats.h"

namespace {

// A category that reads one member as it stands.
template <auto MEMBER, class RECORD>
double member_value(const RECORD& record) {
    return double(record.*MEMBER);
}

// Innings as the screens show them: whole innings, then the outs as the tenths digit (123.2).
double shown_innings(const PITCHING_STATS& p) {
    return p.ip + p.ipf / 10.0;
}

using B = BATTING_STATS;
using P = PITCHING_STATS;

// clang-format off
constexpr STAT_CATEGORY<B> batting_categories[] = {
    {501, "g", member_value<&B::g>, STAT_WHOLE},
    {502, "gs", member_value<&B::gs>, STAT_WHOLE},
    {503, "pa", member_value<&B::pa>, STAT_WHOLE},
    {504, "ab", member_value<&B::ab>, STAT_WHOLE},
    {505, "h", member_value<&B::h>, STAT_WHOLE},
    {506, "k", member_value<&B::k>, STAT_WHOLE},
    {507, "kp", member_value<&B::kp>, STAT_WHOLE},
    {508, "tb", member_value<&B::tb>, STAT_WHOLE},
    {509, "s", member_value<&B::s>, STAT_WHOLE},
    {510, "d", member_value<&B::d>, STAT_WHOLE},
    {511, "t", member_value<&B::t>, STAT_WHOLE},
    {512, "hr", member_value<&B::hr>, STAT_WHOLE},
    {513, "sb", member_value<&B::sb>, STAT_WHOLE},
    {514, "cs", member_value<&B::cs>, STAT_WHOLE},
    {515, "rbi", member_value<&B::rbi>, STAT_WHOLE},
    {516, "r", member_value<&B::r>, STAT_WHOLE},
    {517, "bb", member_value<&B::bb>, STAT_WHOLE},
    {518, "bbp", member_value<&B::bbp>, STAT_WHOLE},
    {519, "ibb", member_value<&B::ibb>, STAT_WHOLE},
    {520, "hp", member_value<&B::hp>, STAT_WHOLE},
    {521, "sh", member_value<&B::sh>, STAT_WHOLE},
    {522, "sf", member_value<&B::sf>, STAT_WHOLE},
    {523, "ci", member_value<&B::ci>, STAT_WHOLE},
    {524, "gdp", member_value<&B::gdp>, STAT_WHOLE},
    {526, "ebh", member_value<&B::ebh>, STAT_WHOLE},
    {527, "pitches_seen", member_value<&B::pitches_seen>, STAT_WHOLE},
    {528, "avg", member_value<&B::avg>, STAT_THREE_DECIMALS},
    {529, "obp", member_value<&B::obp>, STAT_THREE_DECIMALS},
    {530, "slg", member_value<&B::slg>, STAT_THREE_DECIMALS},
    {531, "rc", member_value<&B::rc>, STAT_WHOLE},
    {532, "rc27", member_value<&B::rc27>, STAT_WHOLE},
    {533, "iso", member_value<&B::iso>, STAT_WHOLE},
    {534, "woba", member_value<&B::woba>, STAT_WHOLE},
    {535, "ops", member_value<&B::ops>, STAT_THREE_DECIMALS},
    {536, "sbp", member_value<&B::sbp>, STAT_WHOLE},
    {537, "ws", member_value<&B::ws>, STAT_WHOLE},
    {538, "ops_plus", member_value<&B::ops_plus>, STAT_WHOLE_OR_DASH},
    {539, "babip", member_value<&B::babip>, STAT_WHOLE},
    {540, "wpa", member_value<&B::wpa>, STAT_WHOLE},
    {541, "war", member_value<&B::war>, STAT_ONE_DECIMAL},
    {542, "wrc", member_value<&B::wrc>, STAT_WHOLE},
    {543, "wrc_plus", member_value<&B::wrc_plus>, STAT_WHOLE},
    {544, "wraa", member_value<&B::wraa>, STAT_WHOLE},
    {545, "batting_runs", member_value<&B::batting_runs>, STAT_WHOLE},
    {546, "stolen_base_runs", member_value<&B::stolen_base_runs>, STAT_WHOLE},
};

constexpr STAT_CATEGORY<P> pitching_categories[] = {
    {601, "g", member_value<&P::g>, STAT_WHOLE},
    {602, "gs", member_value<&P::gs>, STAT_WHOLE},
    {603, "w", member_value<&P::w>, STAT_WHOLE},
    {604, "l", member_value<&P::l>, STAT_WHOLE},
    {605, "winp", member_value<&P::winp>, STAT_THREE_DECIMALS},
    {606, "svo", member_value<&P::svo>, STAT_WHOLE},
    {607, "s", member_value<&P::s>, STAT_WHOLE},
    {608, "svp", member_value<&P::svp>, STAT_THREE_DECIMALS},
    {609, "bs", member_value<&P::bs>, STAT_WHOLE},
    {610, "bsvp", member_value<&P::bsvp>, STAT_THREE_DECIMALS},
    {611, "hld", member_value<&P::hld>, STAT_WHOLE},
    {612, "ip", shown_innings, STAT_ONE_DECIMAL},
    {613, "bf", member_value<&P::bf>, STAT_WHOLE},
    {614, "ab", member_value<&P::ab>, STAT_WHOLE},
    {615, "ha", member_value<&P::ha>, STAT_WHOLE},
    {616, "sa", member_value<&P::sa>, STAT_WHOLE},
    {617, "da", member_value<&P::da>, STAT_WHOLE},
    {618, "ta", member_value<&P::ta>, STAT_WHOLE},
    {619, "hra", member_value<&P::hra>, STAT_WHOLE},
    {620, "tb", member_value<&P::tb>, STAT_WHOLE},
    {622, "r", member_value<&P::r>, STAT_WHOLE},
    {623, "er", member_value<&P::er>, STAT_WHOLE},
    {624, "bb", member_value<&P::bb>, STAT_WHOLE},
    {625, "k", member_value<&P::k>, STAT_WHOLE},
    {626, "iw", member_value<&P::iw>, STAT_WHOLE},
    {627, "hp", member_value<&P::hp>, STAT_WHOLE},
    {628, "sh", member_value<&P::sh>, STAT_WHOLE},
    {629, "sf", member_value<&P::sf>, STAT_WHOLE},
    {630, "wp", member_value<&P::wp>, STAT_WHOLE},
    {631, "bk", member_value<&P::bk>, STAT_WHOLE},
    {632, "ci", member_value<&P::ci>, STAT_WHOLE},
    {633, "dp", member_value<&P::dp>, STAT_WHOLE},
    {634, "era", member_value<&P::era>, STAT_TWO_DECIMALS},
    {637, "avg", member_value<&P::avg>, STAT_THREE_DECIMALS},
    {638, "obp", member_value<&P::obp>, STAT_THREE_DECIMALS},
    {639, "slg", member_value<&P::slg>, STAT_THREE_DECIMALS},
    {640, "ops", member_value<&P::ops>, STAT_THREE_DECIMALS},
    {641, "babip", member_value<&P::babip>, STAT_THREE_DECIMALS},
    {642, "whip", member_value<&P::whip>, STAT_TWO_DECIMALS},
    {643, "kbb", member_value<&P::kbb>, STAT_ONE_DECIMAL},
    {644, "r9", member_value<&P::r9>, STAT_ONE_DECIMAL},
    {645, "hr9", member_value<&P::hr9>, STAT_ONE_DECIMAL},
    {646, "h9", member_value<&P::h9>, STAT_ONE_DECIMAL},
    {647, "bb9", member_value<&P::bb9>, STAT_ONE_DECIMAL},
    {648, "k9", member_value<&P::k9>, STAT_ONE_DECIMAL},
    {649, "ra", member_value<&P::ra>, STAT_WHOLE},
    {650, "gf", member_value<&P::gf>, STAT_WHOLE},
    {651, "gfp", member_value<&P::gfp>, STAT_THREE_DECIMALS},
    {652, "ir", member_value<&P::ir>, STAT_WHOLE},
    {653, "irs", member_value<&P::irs>, STAT_WHOLE},
    {654, "irsp", member_value<&P::irsp>, STAT_THREE_DECIMALS},
    {655, "qs", member_value<&P::qs>, STAT_WHOLE},
    {656, "qsp", member_value<&P::qsp>, STAT_THREE_DECIMALS},
    {657, "cg", member_value<&P::cg>, STAT_WHOLE},
    {658, "cgp", member_value<&P::cgp>, STAT_THREE_DECIMALS},
    {659, "sho", member_value<&P::sho>, STAT_WHOLE},
    {661, "rs", member_value<&P::rs>, STAT_WHOLE},
    {662, "rsg", member_value<&P::rsg>, STAT_ONE_DECIMAL},
    {663, "pi", member_value<&P::pi>, STAT_WHOLE},
    {664, "gb", member_value<&P::gb>, STAT_WHOLE},
    {665, "fb", member_value<&P::fb>, STAT_WHOLE},
    {666, "gbfbp", member_value<&P::gbfbp>, STAT_TWO_DECIMALS},
    {667, "sb", member_value<&P::sb>, STAT_WHOLE},
    {668, "cs", member_value<&P::cs>, STAT_WHOLE},
    {669, "ws", member_value<&P::ws>, STAT_WHOLE},
    {670, "fip", member_value<&P::fip>, STAT_TWO_DECIMALS},
    {671, "era_plus", member_value<&P::era_plus>, STAT_WHOLE_OR_DASH},
    {672, "wpa", member_value<&P::wpa>, STAT_ONE_DECIMAL},
    {673, "war", member_value<&P::war>, STAT_ONE_DECIMAL},
    {674, "fip_minus", member_value<&P::fip_minus>, STAT_WHOLE},
};
// clang-format on

template <class RECORD>
const STAT_CATEGORY<RECORD>& find_category(std::span<const STAT_CATEGORY<RECORD>> table, int32_t id,
                                           int32_t fallback) {
    auto by_id = [](const STAT_CATEGORY<RECORD>& row, int32_t wanted) { return row.id < wanted; };
    auto at = std::lower_bound(table.begin(), table.end(), id, by_id);
    if (at != table.end() && at->id == id) return *at;
    return *std::lower_bound(table.begin(), table.end(), fallback, by_id);
}

// Whole-number texts truncate; a value outside the int32 range (a damaged file) is cut to it.
int32_t truncate_to_int(double value) {
    if (!(value > -2147483648.0)) return value != value ? 0 : INT32_MIN;
    if (value >= 2147483647.0) return INT32_MAX;
    return int32_t(value);
}

} // namespace

std::span<const STAT_CATEGORY<BATTING_STATS>> batting_stat_categories() {
    return batting_categories;
}

std::span<const STAT_CATEGORY<PITCHING_STATS>> pitching_stat_categories() {
    return pitching_categories;
}

const STAT_CATEGORY<BATTING_STATS>& batting_stat_category(int32_t id) {
    return find_category(batting_stat_categories(), id, BATTING_FALLBACK_CATEGORY);
}

const STAT_CATEGORY<PITCHING_STATS>& pitching_stat_category(int32_t id) {
    return find_category(pitching_stat_categories(), id, PITCHING_FALLBACK_CATEGORY);
}

QELM_STRING format_stat_value(double value, STAT_FORMAT format) {
    switch (format) {
    case STAT_ONE_DECIMAL:
        return format_decimal_string(value, 1);
    case STAT_TWO_DECIMALS:
        return format_decimal_string(value, 2);
    case STAT_THREE_DECIMALS:
        return format_decimal_string(value, 3);
    case STAT_WHOLE_OR_DASH:
        return value == 0 ? QELM_STRING("-") : get_int_string(round_to_int(value));
    case STAT_WHOLE:
        break;
    }
    return get_int_string(truncate_to_int(value));
}
