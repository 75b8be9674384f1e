// The stored team record and the team-file section. One walk over the record's fields serves
// the writer (newest layout) and the reader (every stored version with its defaults), so the
// two cannot drift apart.
#include <algorithm>

#include "field_walk.h"
#include "memory_info.h"
#include "stats_versions.h"
#include "team.h"
#include "team_stream.h"

namespace {

bool slots(FIELD_WALK& s, LINEUP_SLOT* values, int32_t count) {
    for (int32_t i = 0; i < count; ++i)
        if (!s.i32(values[i].player_id) || !s.u8(values[i].position)) return false;
    return true;
}

bool depth_charts(FIELD_WALK& s, TEAM& t) {
    for (auto& chart : t.depth_charts)
        for (auto& entry : chart) {
            if (!s.i32(entry.starter)) return false;
            for (auto& sub : entry.subs)
                if (!s.i32(sub.player_id) || !s.i16(sub.value_a) || !s.i16(sub.value_b)) return false;
        }
    return true;
}

bool strategy(FIELD_WALK& s, TEAM& t) {
    static constexpr int32_t order[23] = {10, 9,  7, 20, 17, 11, 12, 16, 6,  5,  18, 15,
                                          8,  19, 4, 3,  2,  14, 1,  21, 22, 13, 0};
    for (auto& row : t.strategy)
        for (auto& cell : row)
            for (int32_t number : order)
                if (!s.i32(cell[number])) return false;
    return true;
}

bool roster_strategy(FIELD_WALK& s, TEAM& t) {
    static constexpr int32_t order[5] = {1, 2, 0, 4, 3};
    for (int32_t number : order)
        if (!s.i32(t.roster_strategy[number])) return false;
    return s.u8(t.roster_strategy_flags[1]) && s.u8(t.roster_strategy_flags[0]);
}

bool pitching_staff(FIELD_WALK& s, TEAM& t) {
    return s.ints(t.rotation, 6) && slots(s, t.pitcher_pairs, 2) && s.ints(t.bullpen_1, 2) &&
           s.ints(t.bullpen_2, 4) && s.ints(t.bullpen_3, 4) && s.ints(t.bullpen_4, 2);
}

bool finances_first_part(FIELD_WALK& s, TEAM_FINANCES& f) {
    return s.each_int(f.gate_revenue, f.playoff_revenue, f.media_revenue, f.merchandising_revenue,
                      f.other_revenue, f.revenue_sharing, f.cash) &&
           s.f64(f.ticket_price) && s.each_int(f.player_expenses, f.staff_expenses, f.stadium_expenses) &&
           s.each_short(f.fan_interest, f.fan_loyalty, f.fan_modifier) &&
           s.each_int(f.national_media_contract, f.national_media_contract_expires) && s.i16(f.market) &&
           s.each_int(f.budget, f.attendance) && s.i16(f.owner_expectation);
}

bool pending_texts(FIELD_WALK& s, TEAM& t) {
    return s.client(t.pending_team_transactions) && s.client(t.pending_team_all_transactions) &&
           s.client(t.pending_league_all_transactions) && s.client(t.pending_league_transactions);
}

bool fired_flags(FIELD_WALK& s, TEAM& t) {
    return s.each_byte(t.pitching_coach_fired, t.hitting_coach_fired, t.manager_fired,
                       t.general_manager_fired);
}

bool scouting_budget(FIELD_WALK& s, TEAM_FINANCES& f) {
    return s.each_int(f.scouting_budget, f.scouting_major, f.scouting_minor, f.scouting_amateur,
                      f.scouting_international);
}

void mark_section(const char* label) {
    if (memory_info_tracker) memory_info_tracker->mark(label);
}

void fill_picture_team_name(TEAM& t) {
    if (t.picture_team_name.is_empty()) t.picture_team_name = t.full_name();
}

} // namespace

bool team_stream_walk(TEAM& t, DATA_DEVICE& device, bool reading, int32_t version, int32_t league_version) {
    FIELD_WALK s(device, reading, version);
    TEAM_FINANCES& f = t.finances;
    TEAM_FINANCES& g = t.finances_other;

    // Section "strategy".
    if (!depth_charts(s, t) || !slots(s, &t.lineups[0][0], 4 * 9) || !slots(s, &t.daily_lineups[0][0], 4 * 9))
        return false;
    if (!pitching_staff(s, t)) return false;
    if (!s.u8(t.next_starter) || !s.u8(t.rotation_mode) || !s.u8(t.rotation_size)) return false;
    if (reading && t.next_starter == 0) t.next_starter = 1;
    mark_section("strategy");

    if (!strategy(s, t)) return false;
    mark_section("game strategy");
    if (!roster_strategy(s, t)) return false;
    mark_section("roster strategy");

    if (!s.client(t.stats.batting)) return false;
    mark_section("stats.batting");
    if (!s.client(t.stats.pitching)) return false;
    mark_section("stats.pitching");
    if (!s.client(t.stats.bullpen_pitching)) return false;
    mark_section("stats.bullpen_pitching");
    if (!s.client(t.stats.starting_pitching)) return false;
    mark_section("stats.starting_pitching");
    if (!s.client(t.stats.fielding)) return false;
    mark_section("stats.fielding");

    // Section "record".
    if (!s.client(t.record)) return false;
    if (!finances_first_part(s, f) || !finances_first_part(s, g)) return false;
    if (!s.ints(t.active_roster, TEAM_ID_SLOTS) || !s.ints(t.secondary_roster, TEAM_ID_SLOTS) ||
        !s.ints(t.disabled_list, TEAM_STORED_DISABLED_SLOTS))
        return false;
    if (!s.u8(t.flag_c) || !slots(s, &t.daily_lineups[4][0], 3 * 9) || !s.ints(t.roster, TEAM_ID_SLOTS))
        return false;
    if (!s.each_int(t.head_scout, t.scouts[0], t.scouts[1], t.scouts[2], t.scouts[3], t.scouts[4], t.manager,
                    t.general_manager, t.pitching_coach, t.hitting_coach, t.bench_coach, t.owner, t.doctor))
        return false;
    if (!s.i32(t.team_id) || !s.u8(t.deleted)) return false;
    if (!s.client(t.name) || !s.client(t.abbr) || !s.client(t.nickname) || !s.client(t.logo_file_name))
        return false;
    if (!reading) fill_picture_team_name(t);
    if (s.has(48) && !s.client(t.picture_team_name)) return false;
    if (reading) fill_picture_team_name(t);
    if (!s.each_int(t.gender, t.city_id, t.park_id, t.league_id, t.sub_league_id, t.nation_id)) return false;
    if (!s.u8(t.human_team) || !s.i32(t.human_id) || !s.u8(t.prevent_any_moves)) return false;
    if (!s.u32(t.background_color) || !s.u32(t.second_color) || !s.u32(t.text_color)) return false;
    if (!s.i32(t.level)) return false;
    if (reading && league_version < 77 && t.level > 6) t.level += 1;
    if (!s.i32(t.parent_team_id) || !s.ints(t.affiliate_ids, TEAM_MAX_AFFILIATES)) return false;
    mark_section("record");

    // Section "general".
    if (!fired_flags(s, t) || !s.ints(t.spare_values, 5) || !s.u8(t.allstar_team)) return false;
    if (!s.client(t.historical_id) || !s.i16(t.last_power_rank) || !s.u8(t.roster_step_done)) return false;
    if (!s.client(t.spare_text) || !s.u8(t.expansion_team) || !s.u8(t.mode) || !s.u8(t.mode_changed))
        return false;
    if (!s.bytes(t.daily_lineup_options, 4) || !s.bytes(t.daily_lineup_days, 7)) return false;
    if (!s.client(t.historical_franchise_id) || !s.client(t.last_team_file_export) || !pending_texts(s, t))
        return false;
    if (!s.i32(f.previous_balance) || !s.i32(g.previous_balance)) return false;
    if (!s.u32(t.ballcaps_main_color) || !s.u32(t.ballcaps_visor_color) || !s.u32(t.jersey_main_color))
        return false;
    if (s.has(29)) {
        if (!s.u32(t.jersey_away_color)) return false;
    } else if (reading) {
        t.jersey_away_color = t.jersey_main_color;
    }
    if (!s.u32(t.jersey_secondary_color) || !s.u32(t.jersey_pin_stripes_color)) return false;
    if (!s.i16(t.jersey_styles[0])) return false;
    if (s.has(28)) {
        if (!s.i16(t.jersey_styles[1])) return false;
    } else if (reading) {
        t.jersey_styles[1] = t.jersey_styles[0] > 0 ? t.jersey_styles[0] : 1;
    }
    if (s.has(32)) {
        if (!s.i16(t.cap_styles[0]) || !s.i16(t.cap_styles[1])) return false;
    } else if (reading) {
        t.cap_styles[0] = t.cap_styles[1] = 1;
    }
    if (!s.u8(t.pending_logs_imported) || !s.zeros(12)) return false;
    mark_section("general");

    if (!s.record_list(t.results, 1)) return false;
    mark_section("results");
    if (reading) {
        if (!s.record_list(t.history, 1)) return false;
    } else {
        int32_t n = int32_t(t.history.size());
        if (!s.i32(n)) return false;
        for (auto& season : t.history)
            if (!season->stream(device, false, version)) return false;
    }
    mark_section("history");
    if (reading && team_legacy_short_load) return true;
    if (!s.record_list(t.scouting_reports, 1)) return false;
    mark_section("scouting reports");

    // Section "other".
    if (!scouting_budget(s, f) || !scouting_budget(s, g)) return false;
    if (s.has(3) && !s.record_list(t.draft_lists, 1)) return false;
    if (s.has(4) && (!s.ints(t.daily_starters, 7) || !s.u8(t.daily_lineup_clear))) return false;
    if (s.has(5) && !s.i32(t.aux_value)) return false;
    if (s.has(6) && !s.i32(t.aux_value_2)) return false;
    if (s.has(8) && !s.int_list(t.unsigned_draft_picks)) return false;
    if (s.has(9) && (!s.u8(t.playoff_mark_2) || !s.u8(t.playoff_mark))) return false;
    if (s.has(10)) {
        t.record_book.stream_version = version;
        if (!reading && version < RECORD_BOOK::lists_from_version) {
            // Older layouts carried the header value alone.
            if (!device.write_int(t.record_book.header_value)) return false;
        } else if (!s.client(t.record_book)) {
            return false;
        }
    }
    if (s.has(11) && !s.each_int(f.cash_owner, f.cash_trades, g.cash_owner, g.cash_trades)) return false;
    if (s.has(12) &&
        !s.each_int(f.local_media_contract, f.local_media_contract_expires, f.development_budget,
                    g.local_media_contract, g.local_media_contract_expires, g.development_budget))
        return false;
    if (s.has(13) && !s.each_int(f.draft_budget, g.draft_budget)) return false;
    if (s.has(14) && !s.each_int(f.draft_expenses, g.draft_expenses)) return false;
    if (s.has(17) && !s.u8(t.playoff_mark_announced)) return false;
    if (s.has(18)) {
        int32_t reserved = 0;
        if (!s.ints(t.playoff_roster, TEAM_ID_SLOTS) || !s.i32(reserved) ||
            !s.i32(t.playoff_roster_replacements))
            return false;
    }
    if (s.has(19)) {
        if (!s.int_list(t.value_list)) return false;
        // A count of 300 or more marks a damaged list: its values are read and dropped.
        if (reading && t.value_list.size() >= 300) t.value_list.clear();
    }
    if (s.has(20) && !s.u8(t.flag_b)) return false;
    if (s.has(21) && (!s.u8(t.expansion_flag_2) || !s.u8(t.draft_pool_flag))) return false;
    if (s.has(22) && !s.i32(t.projected_budget)) return false;
    if (s.has(23) && !s.ints(t.international_complex, TEAM_ID_SLOTS)) return false;
    if (s.has(24) && !s.ints(t.international_values, 2)) return false;
    QELM_STRING* pictures = t.picture_sources;
    if (s.has(25) &&
        (!s.client(pictures[PICTURE_SOURCE_HOME_JERSEY]) || !s.client(pictures[PICTURE_SOURCE_HOME_CAP]) ||
         !s.client(pictures[PICTURE_SOURCE_LOGO])))
        return false;
    if (s.has(46) && !s.client(pictures[PICTURE_SOURCE_SMALL_LOGO])) return false;
    if (s.has(47) &&
        (!s.client(pictures[PICTURE_SOURCE_JERSEY_LOGO]) || !s.client(pictures[PICTURE_SOURCE_CAP_LOGO])))
        return false;
    if (s.has(27) &&
        (!s.client(pictures[PICTURE_SOURCE_AWAY_JERSEY]) || !s.client(pictures[PICTURE_SOURCE_AWAY_CAP])))
        return false;
    if (s.has(26)) {
        if (!s.i32(t.seed_a) || !s.i32(t.seed_b)) return false;
    } else if (reading) {
        t.seed_a = TEAM::draw_seed();
        t.seed_b = TEAM::draw_seed();
    }
    if (s.has(30) && (!s.i32(t.bullpen_5) || !s.u8(t.allow_sp_in_relief))) return false;
    if (s.has(31)) {
        if (!s.int_list(t.trading_block)) return false;
        // Only the first 101 stored ids are kept.
        if (reading && t.trading_block.size() > 101) t.trading_block.resize(101);
    }
    if (s.has(33) && !s.u8(t.picture_state)) return false;
    if (s.has(34) && !s.record_list(t.retired_numbers, 1)) return false;
    if (s.has(35))
        for (int32_t i = 0; i < 10; ++i)
            if (!s.i32(f.released_salaries[i]) || !s.i32(g.released_salaries[i])) return false;
    if (s.has(36) && !s.i32(t.chemistry)) return false;
    if (s.has(38) && (!s.u16(t.manager_setting) || !s.i16(t.max_pitch_count))) return false;
    if (s.has(39) && !s.u8(t.strategy_locked)) return false;
    if (s.has(40) && !s.u16(t.mode_year)) return false;
    if (s.has(42) && !s.client(t.background_picture)) return false;
    if (s.has(43) && (!s.u8(t.defensive_sub_inning) || !s.u8(t.defensive_sub_lead))) return false;
    if (s.has(44) &&
        !s.each_int(f.season_ticket_revenue, f.season_tickets, g.season_ticket_revenue, g.season_tickets))
        return false;
    if (s.has(45)) {
        uint8_t kind = uint8_t(t.picture_kind);
        if (!s.u8(kind)) return false;
        t.picture_kind = kind;
    }
    if (s.has(50) && !s.record_list(t.custom_lineups, 1)) return false;
    mark_section("other");
    return true;
}

bool TEAM::put_to_data_device(DATA_DEVICE& device) {
    return team_stream_walk(*this, device, false, CURRENT_TEAM_VERSION, CURRENT_LEAGUE_DATA_VERSION);
}

bool TEAM::get_from_data_device(DATA_DEVICE& device) {
    return team_stream_walk(*this, device, true, team_data_version, stats_data_versions.league_data);
}

namespace {

bool team_file_walk(TEAM& t, DATA_DEVICE& device, bool reading) {
    FIELD_WALK s(device, reading);
    TEAM_FINANCES& f = t.finances;
    if (!depth_charts(s, t) || !slots(s, &t.lineups[0][0], 4 * 9) || !slots(s, &t.daily_lineups[0][0], 7 * 9))
        return false;
    if (!pitching_staff(s, t)) return false;
    if (!s.u8(t.next_starter) || !s.u8(t.rotation_mode) || !s.u8(t.rotation_size)) return false;
    if (!strategy(s, t) || !roster_strategy(s, t)) return false;
    if (!s.ints(t.active_roster, TEAM_ID_SLOTS) || !s.ints(t.secondary_roster, TEAM_ID_SLOTS) ||
        !s.ints(t.disabled_list, TEAM_ID_SLOTS) || !s.ints(t.roster, TEAM_ID_SLOTS) ||
        !s.ints(t.international_complex, TEAM_ID_SLOTS))
        return false;
    if (!s.each_int(t.head_scout, t.scouts[0], t.scouts[1], t.scouts[2], t.scouts[3], t.scouts[4], t.manager,
                    t.general_manager, t.pitching_coach, t.hitting_coach, t.bench_coach, t.doctor))
        return false;
    if (!fired_flags(s, t) || !s.u8(t.roster_step_done) || !s.u8(t.mode)) return false;
    if (!s.bytes(t.daily_lineup_options, 4) || !s.bytes(t.daily_lineup_days, 7) || !s.u8(t.mode))
        return false;
    if (!s.f64(f.ticket_price) || !s.client(t.last_team_file_export) || !pending_texts(s, t)) return false;
    if (!s.each_int(f.development_budget, f.scouting_budget, f.scouting_major, f.scouting_minor,
                    f.scouting_amateur, f.scouting_international))
        return false;
    if (!s.ints(t.daily_starters, 7) || !s.u8(t.daily_lineup_clear)) return false;

    if (!s.int_list(t.value_list)) return false;
    if (!s.ints(t.playoff_roster, TEAM_ID_SLOTS) || !s.i32(t.playoff_roster_replacements)) return false;
    if (!s.i32(t.bullpen_5) || !s.u8(t.allow_sp_in_relief)) return false;
    if (!s.u16(t.manager_setting) || !s.i16(t.max_pitch_count)) return false;
    if (!s.client(t.background_picture) || !s.u8(t.defensive_sub_inning) || !s.u8(t.defensive_sub_lead))
        return false;
    if (!s.record_list(t.retired_numbers, 1)) return false;
    // The imported block is added to the team's own; only the file's first 100 ids count.
    std::vector<int32_t> block = reading ? std::vector<int32_t>() : t.trading_block;
    if (!s.int_list(block)) return false;
    if (reading)
        t.trading_block.insert(t.trading_block.end(), block.begin(),
                               block.begin() + std::min<ptrdiff_t>(std::ssize(block), 100));
    if (!s.record_list(t.custom_lineups, 1)) return false;
    return s.zeros(56);
}

} // namespace

bool TEAM::put_to_team_file(DATA_DEVICE& device) {
    return team_file_walk(*this, device, false);
}

bool TEAM::get_from_team_file(DATA_DEVICE& device) {
    return team_file_walk(*this, device, true);
}
