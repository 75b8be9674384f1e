#include "fielding_stats.h"

#include "number_text.h"
#include "stats_versions.h"

namespace {

using T = FIELDING_STATS;
using L = BASIC_FIELDING_STATS;
using F = FIELDING_FIELD;

// The totals' fields in their saved order; the line saves its counters in the same order.
constexpr FIELDING_FIELD fielding_field_table[] = {
    F("g", &T::g).line(&L::g).saved().sum().exported(1),
    F("gs", &T::gs).line(&L::gs).saved().sum().exported(2),
    F("tc", &T::tc).line(&L::tc).saved().sum().exported(3),
    F("a", &T::a).line(&L::a).saved().sum().exported(4),
    F("po", &T::po).line(&L::po).saved().sum().exported(5),
    F("e", &T::e).line(&L::e).saved().sum().exported(6),
    F("dp", &T::dp).line(&L::dp).saved().sum().exported(7),
    F("pb", &T::pb).line(&L::pb).saved().sum().exported(9),
    F("sba", &T::sba).line(&L::sba).saved().sum().exported(10),
    F("rto", &T::rto).line(&L::rto).saved().sum().exported(11),
    F("tp", &T::tp).line(&L::tp).saved().sum().exported(8),
    F("ip", &T::ip).line(&L::ip).saved().sum().exported(13),
    F("ipf", &T::ipf).line(&L::ipf).saved().sum().exported(14),
    F("er", &T::er).line(&L::er).saved().sum().exported(12),
    F("pct", &T::pct).saved().exported(15),
    F("range", &T::range).saved().exported(16),
    F("rtop", &T::rtop).saved().exported(17),
    F("cera", &T::cera).saved().exported(18),
    F("plays", &T::plays).line(&L::plays, 3).saved(3).sum(),
    F("plays_base", &T::plays_base).line(&L::plays_base, 3).saved(3).sum(),
    F("zr", &T::zr).saved(3).sum(),
    F("eff", &T::eff).saved(4),
    F("roe", &T::roe).line(&L::roe, 4).saved(4).sum(),
};

// Season, position, team, league, level and split; one walk reads and writes.
template <class RECORD>
bool transfer_fielding_head(RECORD& record, STAT_FIELD_IO& io) {
    if (!io.io(record.year) || !io.io(record.position) || !io.io(record.team_id) ||
        !io.io(record.league_id) || !io.io(record.level_id))
        return false;
    if (io.reading) record.level_id = upgrade_stored_level_id(record.level_id);
    return io.io(record.split_id);
}

bool transfer_fielding_line(BASIC_FIELDING_STATS& line, STAT_FIELD_IO& io) {
    return transfer_fielding_head(line, io) && transfer_line(fielding_fields(), line, io) &&
           (!io.carries(5) || io.client(line.text));
}

bool transfer_fielding_totals(FIELDING_STATS& record, STAT_FIELD_IO& io) {
    return transfer_fielding_head(record, io) && transfer_totals(fielding_fields(), record, io);
}

} // namespace

std::span<const FIELDING_FIELD> fielding_fields() {
    return fielding_field_table;
}

double zone_rating_position_factor(int32_t position) {
    switch (position) {
    case POSITION_CATCHER:
        return 0.6;
    case POSITION_FIRST_BASE:
        return 0.4;
    case POSITION_SECOND_BASE:
        return 0.6;
    case POSITION_THIRD_BASE:
        return 0.7;
    case POSITION_SHORTSTOP:
        return 0.6;
    case POSITION_LEFT_FIELD:
        return 0.72;
    case POSITION_CENTRE_FIELD:
        return 0.78;
    case POSITION_RIGHT_FIELD:
        return 0.75;
    default:
        return 0.5;
    }
}

BASIC_FIELDING_STATS::BASIC_FIELDING_STATS() {
    text.min_allocation = 4;
}

void BASIC_FIELDING_STATS::clear() {
    *this = BASIC_FIELDING_STATS();
}

bool BASIC_FIELDING_STATS::get_from_data_device(DATA_DEVICE& device) {
    STAT_FIELD_IO io(device, true, stats_data_versions.fielding_stats);
    return transfer_fielding_line(*this, io);
}

bool BASIC_FIELDING_STATS::put_to_data_device(DATA_DEVICE& device) {
    STAT_FIELD_IO io(device, false, CURRENT_FIELDING_STATS_VERSION);
    return transfer_fielding_line(*this, io);
}

FIELDING_STATS::FIELDING_STATS() {
    text.min_allocation = 4;
}

void FIELDING_STATS::clear() {
    *this = FIELDING_STATS();
}

void FIELDING_STATS::compute_rates() {
    const double innings = ip + ipf / 3.0;
    pct = ratio_or_zero(double(tc) - e, tc);
    range = ratio_or_zero(9.0 * (double(po) + a), innings);
    rtop = ratio_or_zero(rto, sba);
    cera = ratio_or_zero(9.0 * er, innings);
}

void FIELDING_STATS::add(const FIELDING_STATS& other) {
    take_identity(*this, other);
    if (&other != this) text = other.text;
    const double zone_chances = double(plays_base) + other.plays_base;
    if (zone_chances > 0) eff = (plays_base * eff + other.plays_base * other.eff) / zone_chances;
    sum_totals(fielding_fields(), *this, other);
    carry_outs(ip, ipf);
    compute_rates();
}

void FIELDING_STATS::add_basic(const BASIC_FIELDING_STATS& line) {
    take_identity(*this, line);
    if (!line.text.is_empty()) text = line.text;
    sum_line_into_totals(fielding_fields(), *this, line);
    carry_outs(ip, ipf);
    compute_rates();
}

void FIELDING_STATS::calculate_derived(const FIELDING_LEAGUE_CONTEXT& context) {
    if (!context.world_loaded) return;
    double league_plays = context.league_plays, league_plays_base = context.league_plays_base;
    if (league_plays < 250) league_plays += 250;
    if (league_plays_base < 250) league_plays_base += 250;
    const double rate = (league_plays - context.league_roe) / league_plays_base;

    eff = 0;
    if (plays_base > 0) eff = (double(plays) - roe) / plays_base / rate;
    zr = zone_rating_position_factor(position) * (plays / rate - plays_base - roe);

    if (position != POSITION_CATCHER && position != POSITION_PITCHER) return;
    const double innings = ip + ipf / 3.0;
    const double sb = context.league_sb, cs = context.league_cs;
    const double run_sb = context.run_sb, run_cs = context.run_cs;
    if (sb > 0 && cs > 0) {
        const double stolen_base_runs = ((double(sba) - rto) - sba * sb / (sb + cs)) * (run_cs + run_sb);
        if (position == POSITION_CATCHER)
            zr -= 0.35 * stolen_base_runs;
        else
            zr -= (innings * context.attempts_per_inning - sba) * (sb * run_sb - cs * run_cs) / (sb + cs) +
                  0.65 * stolen_base_runs;
    } else if (position == POSITION_CATCHER) {
        zr += 0.6 * (rto - 0.3 * sba);
    }
    if (position == POSITION_CATCHER) zr -= 0.25 * (pb - context.passed_balls_per_inning * innings);
}

bool FIELDING_STATS::get_from_data_device(DATA_DEVICE& device) {
    STAT_FIELD_IO io(device, true, stats_data_versions.fielding_stats);
    return transfer_fielding_totals(*this, io);
}

bool FIELDING_STATS::put_to_data_device(DATA_DEVICE& device) {
    STAT_FIELD_IO io(device, false, CURRENT_FIELDING_STATS_VERSION);
    return transfer_fielding_totals(*this, io);
}
