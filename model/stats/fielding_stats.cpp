#include "fielding_stats.h"

#include <initializer_list>
#include <utility>

#include "stats_versions.h"

namespace {

double ratio(double numerator, double divisor) {
    return divisor != 0 ? numerator / divisor : 0.0;
}

} // namespace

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
    const int32_t version = stats_data_versions.fielding_stats;
    if (!device.read_short(year) || !device.read_short(position) || !device.read_int(team_id) ||
        !device.read_int(league_id) || !device.read_byte(level_id))
        return false;
    level_id = upgrade_stored_level_id(level_id);
    if (!device.read_byte(split_id)) return false;
    for (uint16_t* counter : {&g, &gs, &tc, &a, &po, &e, &dp, &pb, &sba, &rto, &tp, &ip, &ipf, &er})
        if (!device.read_ushort(*counter)) return false;
    if (version > 2 && (!device.read_ushort(plays) || !device.read_ushort(plays_base))) return false;
    if (version > 3 && !device.read_ushort(roe)) return false;
    if (version > 4 && !device.read_client(text)) return false;
    return true;
}

bool BASIC_FIELDING_STATS::put_to_data_device(DATA_DEVICE& device) {
    if (!device.write_short(year) || !device.write_short(position) || !device.write_int(team_id) ||
        !device.write_int(league_id) || !device.write_byte(level_id) || !device.write_byte(split_id))
        return false;
    for (uint16_t counter : {g, gs, tc, a, po, e, dp, pb, sba, rto, tp, ip, ipf, er, plays, plays_base, roe})
        if (!device.write_ushort(counter)) return false;
    return device.write_client(text);
}

FIELDING_STATS::FIELDING_STATS() {
    text.min_allocation = 4;
}

void FIELDING_STATS::clear() {
    *this = FIELDING_STATS();
}

void FIELDING_STATS::compute_rates() {
    const double innings = ip + ipf / 3.0;
    pct = ratio(double(tc) - e, tc);
    range = ratio(9.0 * (double(po) + a), innings);
    rtop = ratio(rto, sba);
    cera = ratio(9.0 * er, innings);
}

void FIELDING_STATS::add(const FIELDING_STATS& other) {
    year = other.year;
    team_id = other.team_id;
    league_id = other.league_id;
    level_id = other.level_id;
    split_id = other.split_id;
    position = other.position;
    if (&other != this) text = other.text;
    const double zone_chances = double(plays_base) + other.plays_base;
    if (zone_chances > 0) eff = (plays_base * eff + other.plays_base * other.eff) / zone_chances;
    zr += other.zr;
    for (auto [into, from] : {std::pair{&g, other.g},
                              {&gs, other.gs},
                              {&tc, other.tc},
                              {&a, other.a},
                              {&po, other.po},
                              {&e, other.e},
                              {&dp, other.dp},
                              {&tp, other.tp},
                              {&pb, other.pb},
                              {&sba, other.sba},
                              {&rto, other.rto},
                              {&er, other.er},
                              {&ip, other.ip},
                              {&ipf, other.ipf},
                              {&plays, other.plays},
                              {&plays_base, other.plays_base},
                              {&roe, other.roe}})
        *into += from;
    if (ipf > 2) {
        ip += 1;
        ipf -= 3;
    }
    compute_rates();
}

void FIELDING_STATS::add_basic(const BASIC_FIELDING_STATS& line) {
    year = line.year;
    team_id = line.team_id;
    league_id = line.league_id;
    level_id = line.level_id;
    split_id = line.split_id;
    position = line.position;
    if (!line.text.is_empty()) text = line.text;
    for (auto [into, from] : {std::pair{&g, line.g},
                              {&gs, line.gs},
                              {&tc, line.tc},
                              {&a, line.a},
                              {&po, line.po},
                              {&e, line.e},
                              {&dp, line.dp},
                              {&tp, line.tp},
                              {&pb, line.pb},
                              {&sba, line.sba},
                              {&rto, line.rto},
                              {&er, line.er},
                              {&ip, line.ip},
                              {&ipf, line.ipf},
                              {&plays, line.plays},
                              {&plays_base, line.plays_base},
                              {&roe, line.roe}})
        *into += from;
    ip += ipf / 3;
    ipf %= 3;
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
    const int32_t version = stats_data_versions.fielding_stats;
    if (!device.read_short(year) || !device.read_short(position) || !device.read_int(team_id) ||
        !device.read_int(league_id) || !device.read_byte(level_id))
        return false;
    level_id = upgrade_stored_level_id(level_id);
    if (!device.read_byte(split_id)) return false;
    for (int32_t* counter : {&g, &gs, &tc, &a, &po, &e, &dp, &pb, &sba, &rto, &tp, &ip, &ipf, &er})
        if (!device.read_int(*counter)) return false;
    for (double* value : {&pct, &range, &rtop, &cera})
        if (!device.read_double(*value)) return false;
    if (version > 2 && (!device.read_int(plays) || !device.read_int(plays_base) || !device.read_double(zr)))
        return false;
    if (version > 3 && (!device.read_double(eff) || !device.read_int(roe))) return false;
    return true;
}

bool FIELDING_STATS::put_to_data_device(DATA_DEVICE& device) {
    if (!device.write_short(year) || !device.write_short(position) || !device.write_int(team_id) ||
        !device.write_int(league_id) || !device.write_byte(level_id) || !device.write_byte(split_id))
        return false;
    for (int32_t counter : {g, gs, tc, a, po, e, dp, pb, sba, rto, tp, ip, ipf, er})
        if (!device.write_int(counter)) return false;
    for (double value : {pct, range, rtop, cera})
        if (!device.write_double(value)) return false;
    return device.write_int(plays) && device.write_int(plays_base) && device.write_double(zr) &&
           device.write_double(eff) && device.write_int(roe);
}
