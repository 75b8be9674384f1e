// The stored team record and the team-file section. One walk over the record's fields serves
// the writer (newest layout) and the reader (every stored version with its defaults), so the
// two cannot drift apart.
#include "memory_info.h"
#include "stats_versions.h"
#include "team.h"
#include "team_stream.h"

namespace {

class FIELDS {
public:
    FIELDS(DATA_DEVICE& device_value, bool reading_value) : device(device_value), reading(reading_value) {}
    DATA_DEVICE& device;
    const bool reading;

    bool u8(uint8_t& v) { return reading ? device.read_byte(v) : device.write_byte(v); }
    bool u16(uint16_t& v) { return reading ? device.read_ushort(v) : device.write_ushort(v); }
    bool i16(int16_t& v) { return reading ? device.read_short(v) : device.write_short(v); }
    bool i32(int32_t& v) { return reading ? device.read_int(v) : device.write_int(v); }
    bool u32(uint32_t& v) { return reading ? device.read_uint(v) : device.write_uint(v); }
    bool dbl(double& v) { return reading ? device.read_double(v) : device.write_double(v); }
    bool client(DATA_DEVICE_CLIENT& v) {
        return reading ? v.get_from_data_device(device) : v.put_to_data_device(device);
    }
    bool ints(int32_t* values, int32_t count) {
        for (int32_t i = 0; i < count; ++i)
            if (!i32(values[i])) return false;
        return true;
    }
    bool bytes(uint8_t* values, int32_t count) {
        for (int32_t i = 0; i < count; ++i)
            if (!u8(values[i])) return false;
        return true;
    }
    bool each_int(std::initializer_list<int32_t*> values) {
        for (int32_t* v : values)
            if (!i32(*v)) return false;
        return true;
    }
    bool each_byte(std::initializer_list<uint8_t*> values) {
        for (uint8_t* v : values)
            if (!u8(*v)) return false;
        return true;
    }
    bool slots(LINEUP_SLOT* values, int32_t count) {
        for (int32_t i = 0; i < count; ++i)
            if (!i32(values[i].player_id) || !u8(values[i].position)) return false;
        return true;
    }
    bool zeros(int32_t count) {
        for (int32_t i = 0; i < count; ++i) {
            uint8_t zero = 0;
            if (!u8(zero)) return false;
        }
        return true;
    }

    // A stored count; a negative one is a damaged file.
    bool count(int32_t& value) {
        if (!i32(value)) return false;
        if (reading && value < 0) {
            device.failure = 1;
            return false;
        }
        return true;
    }

    // An int32 list; on reading at most `keep` values join the list, the rest are read and
    // dropped (a negative `keep` keeps all).
    bool int_list(std::vector<int32_t>& list, int32_t keep = -1) {
        int32_t n = int32_t(list.size());
        if (!count(n)) return false;
        if (!reading) {
            for (int32_t& id : list)
                if (!device.write_int(id)) return false;
            return true;
        }
        for (int32_t i = 0; i < n; ++i) {
            int32_t id = 0;
            if (!device.read_int(id)) return false;
            if (keep < 0 || i < keep) list.push_back(id);
        }
        return true;
    }

    // A list of owned records; an item that fails to read is not appended.
    template <typename T>
    bool record_list(std::vector<std::unique_ptr<T>>& list) {
        int32_t n = int32_t(list.size());
        if (!count(n)) return false;
        if (!reading) {
            for (auto& item : list)
                if (!item->put_to_data_device(device)) return false;
            return true;
        }
        for (int32_t i = 0; i < n; ++i) {
            auto item = std::make_unique<T>();
            if (!item->get_from_data_device(device)) return false;
            list.push_back(std::move(item));
        }
        return true;
    }

    bool depth_charts(TEAM& t) {
        for (auto& chart : t.depth_charts)
            for (auto& entry : chart) {
                if (!i32(entry.starter)) return false;
                for (auto& sub : entry.subs)
                    if (!i32(sub.player_id) || !i16(sub.value_a) || !i16(sub.value_b)) return false;
            }
        return true;
    }

    bool strategy(TEAM& t) {
        static constexpr int32_t order[23] = {10, 9,  7, 20, 17, 11, 12, 16, 6,  5,  18, 15,
                                              8,  19, 4, 3,  2,  14, 1,  21, 22, 13, 0};
        for (auto& row : t.strategy)
            for (auto& cell : row)
                for (int32_t number : order)
                    if (!i32(cell[number])) return false;
        return true;
    }

    bool roster_strategy(TEAM& t) {
        static constexpr int32_t order[5] = {1, 2, 0, 4, 3};
        for (int32_t number : order)
            if (!i32(t.roster_strategy[number])) return false;
        return u8(t.roster_strategy_flags[1]) && u8(t.roster_strategy_flags[0]);
    }

    bool pitching_staff(TEAM& t) {
        return ints(t.rotation, 6) && slots(t.pitcher_pairs, 2) && ints(t.bullpen_1, 2) &&
               ints(t.bullpen_2, 4) && ints(t.bullpen_3, 4) && ints(t.bullpen_4, 2);
    }

    bool finances_first_part(TEAM_FINANCES& f) {
        return each_int({&f.gate_revenue, &f.playoff_revenue, &f.media_revenue, &f.merchandising_revenue,
                         &f.other_revenue, &f.revenue_sharing, &f.cash}) &&
               dbl(f.ticket_price) &&
               each_int({&f.player_expenses, &f.staff_expenses, &f.stadium_expenses}) &&
               i16(f.fan_interest) && i16(f.fan_loyalty) && i16(f.fan_modifier) &&
               each_int({&f.national_media_contract, &f.national_media_contract_expires}) && i16(f.market) &&
               each_int({&f.budget, &f.attendance}) && i16(f.owner_expectation);
    }

    bool pending_texts(TEAM& t) {
        return client(t.pending_team_transactions) && client(t.pending_team_all_transactions) &&
               client(t.pending_league_all_transactions) && client(t.pending_league_transactions);
    }

    bool fired_flags(TEAM& t) {
        return each_byte(
            {&t.pitching_coach_fired, &t.hitting_coach_fired, &t.manager_fired, &t.general_manager_fired});
    }

    bool scouting_budget(TEAM_FINANCES& f) {
        return each_int({&f.scouting_budget, &f.scouting_major, &f.scouting_minor, &f.scouting_amateur,
                         &f.scouting_international});
    }
};

void mark_section(const char* label) {
    if (memory_info_tracker) memory_info_tracker->mark(label);
}

void fill_picture_team_name(TEAM& t) {
    if (t.picture_team_name.is_empty()) t.picture_team_name = t.full_name();
}

} // namespace

bool team_stream_walk(TEAM& t, DATA_DEVICE& device, bool reading, int32_t version, int32_t league_version) {
    FIELDS s(device, reading);
    TEAM_FINANCES& f = t.finances;
    TEAM_FINANCES& g = t.finances_other;

    // Section "strategy".
    if (!s.depth_charts(t) || !s.slots(&t.lineups[0][0], 4 * 9) || !s.slots(&t.daily_lineups[0][0], 4 * 9))
        return false;
    if (!s.pitching_staff(t)) return false;
    if (!s.u8(t.next_starter) || !s.u8(t.rotation_mode) || !s.u8(t.rotation_size)) return false;
    if (reading && t.next_starter == 0) t.next_starter = 1;
    mark_section("strategy");

    if (!s.strategy(t)) return false;
    mark_section("game strategy");
    if (!s.roster_strategy(t)) return false;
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
    if (reading ? !t.record.get_from_data_device(device) : !t.record.put_to_data_device(device)) return false;
    if (!s.finances_first_part(f) || !s.finances_first_part(g)) return false;
    if (!s.ints(t.active_roster, TEAM_ID_SLOTS) || !s.ints(t.secondary_roster, TEAM_ID_SLOTS) ||
        !s.ints(t.disabled_list, TEAM_STORED_DISABLED_SLOTS))
        return false;
    if (!s.u8(t.flag_c) || !s.slots(&t.daily_lineups[4][0], 3 * 9) || !s.ints(t.roster, TEAM_ID_SLOTS))
        return false;
    if (!s.each_int({&t.head_scout, &t.scouts[0], &t.scouts[1], &t.scouts[2], &t.scouts[3], &t.scouts[4],
                     &t.manager, &t.general_manager, &t.pitching_coach, &t.hitting_coach, &t.bench_coach,
                     &t.owner, &t.doctor}))
        return false;
    if (!s.i32(t.team_id) || !s.u8(t.deleted)) return false;
    if (!s.client(t.name) || !s.client(t.abbr) || !s.client(t.nickname) || !s.client(t.logo_file_name))
        return false;
    if (!reading) fill_picture_team_name(t);
    if (version >= 48 && !s.client(t.picture_team_name)) return false;
    if (reading) fill_picture_team_name(t);
    if (!s.each_int({&t.gender, &t.city_id, &t.park_id, &t.league_id, &t.sub_league_id, &t.nation_id}))
        return false;
    if (!s.u8(t.human_team) || !s.i32(t.human_id) || !s.u8(t.prevent_any_moves)) return false;
    if (!s.u32(t.background_color) || !s.u32(t.second_color) || !s.u32(t.text_color)) return false;
    if (!s.i32(t.level)) return false;
    if (reading && league_version < 77 && t.level > 6) t.level += 1;
    if (!s.i32(t.parent_team_id) || !s.ints(t.affiliate_ids, TEAM_MAX_AFFILIATES)) return false;
    mark_section("record");

    // Section "general".
    if (!s.fired_flags(t) || !s.ints(t.spare_values, 5) || !s.u8(t.allstar_team)) return false;
    if (!s.client(t.historical_id) || !s.i16(t.last_power_rank) || !s.u8(t.roster_step_done)) return false;
    if (!s.client(t.spare_text) || !s.u8(t.expansion_team) || !s.u8(t.mode) || !s.u8(t.mode_changed))
        return false;
    if (!s.bytes(t.daily_lineup_options, 4) || !s.bytes(t.daily_lineup_days, 7)) return false;
    if (!s.client(t.historical_franchise_id) || !s.client(t.last_team_file_export) || !s.pending_texts(t))
        return false;
    if (!s.i32(f.previous_balance) || !s.i32(g.previous_balance)) return false;
    if (!s.u32(t.ballcaps_main_color) || !s.u32(t.ballcaps_visor_color) || !s.u32(t.jersey_main_color))
        return false;
    if (version >= 29) {
        if (!s.u32(t.jersey_away_color)) return false;
    } else if (reading) {
        t.jersey_away_color = t.jersey_main_color;
    }
    if (!s.u32(t.jersey_secondary_color) || !s.u32(t.jersey_pin_stripes_color)) return false;
    if (!s.i16(t.jersey_styles[0])) return false;
    if (version >= 28) {
        if (!s.i16(t.jersey_styles[1])) return false;
    } else if (reading) {
        t.jersey_styles[1] = t.jersey_styles[0] > 0 ? t.jersey_styles[0] : 1;
    }
    if (version >= 32) {
        if (!s.i16(t.cap_styles[0]) || !s.i16(t.cap_styles[1])) return false;
    } else if (reading) {
        t.cap_styles[0] = t.cap_styles[1] = 1;
    }
    if (!s.u8(t.pending_logs_imported) || !s.zeros(12)) return false;
    mark_section("general");

    if (!s.record_list(t.results)) return false;
    mark_section("results");
    if (reading) {
        if (!s.record_list(t.history)) return false;
    } else {
        int32_t n = int32_t(t.history.size());
        if (!s.i32(n)) return false;
        for (auto& season : t.history)
            if (!season->stream(device, false, version)) return false;
    }
    mark_section("history");
    if (reading && team_legacy_short_load) return true;
    if (!s.record_list(t.scouting_reports)) return false;
    mark_section("scouting reports");

    // Section "other".
    if (!s.scouting_budget(f) || !s.scouting_budget(g)) return false;
    if (version >= 3 && !s.record_list(t.draft_lists)) return false;
    if (version >= 4 && (!s.ints(t.daily_starters, 7) || !s.u8(t.daily_lineup_clear))) return false;
    if (version >= 5 && !s.i32(t.aux_value)) return false;
    if (version >= 6 && !s.i32(t.aux_value_2)) return false;
    if (version >= 8 && !s.int_list(t.unsigned_draft_picks)) return false;
    if (version >= 9 && (!s.u8(t.playoff_mark_2) || !s.u8(t.playoff_mark))) return false;
    if (version >= 10) {
        t.record_book.stream_version = version;
        if (!reading && version < RECORD_BOOK::lists_from_version) {
            // Older layouts carried the header value alone.
            if (!device.write_int(t.record_book.header_value)) return false;
        } else if (!s.client(t.record_book)) {
            return false;
        }
    }
    if (version >= 11 && !s.each_int({&f.cash_owner, &f.cash_trades, &g.cash_owner, &g.cash_trades}))
        return false;
    if (version >= 12 &&
        !s.each_int({&f.local_media_contract, &f.local_media_contract_expires, &f.development_budget,
                     &g.local_media_contract, &g.local_media_contract_expires, &g.development_budget}))
        return false;
    if (version >= 13 && !s.each_int({&f.draft_budget, &g.draft_budget})) return false;
    if (version >= 14 && !s.each_int({&f.draft_expenses, &g.draft_expenses})) return false;
    if (version >= 17 && !s.u8(t.playoff_mark_announced)) return false;
    if (version >= 18) {
        int32_t reserved = 0;
        if (!s.ints(t.playoff_roster, TEAM_ID_SLOTS) || !s.i32(reserved) ||
            !s.i32(t.playoff_roster_replacements))
            return false;
    }
    if (version >= 19) {
        if (reading) {
            // A count of 300 or more marks a damaged list: its values are read and dropped.
            int32_t n = 0;
            if (!s.count(n)) return false;
            for (int32_t i = 0; i < n; ++i) {
                int32_t value = 0;
                if (!device.read_int(value)) return false;
                if (n < 300) t.value_list.push_back(value);
            }
        } else if (!s.int_list(t.value_list)) {
            return false;
        }
    }
    if (version >= 20 && !s.u8(t.flag_b)) return false;
    if (version >= 21 && (!s.u8(t.expansion_flag_2) || !s.u8(t.draft_pool_flag))) return false;
    if (version >= 22 && !s.i32(t.projected_budget)) return false;
    if (version >= 23 && !s.ints(t.international_complex, TEAM_ID_SLOTS)) return false;
    if (version >= 24 && !s.ints(t.international_values, 2)) return false;
    QELM_STRING* pictures = t.picture_sources;
    if (version >= 25 &&
        (!s.client(pictures[PICTURE_SOURCE_HOME_JERSEY]) || !s.client(pictures[PICTURE_SOURCE_HOME_CAP]) ||
         !s.client(pictures[PICTURE_SOURCE_LOGO])))
        return false;
    if (version >= 46 && !s.client(pictures[PICTURE_SOURCE_SMALL_LOGO])) return false;
    if (version >= 47 &&
        (!s.client(pictures[PICTURE_SOURCE_JERSEY_LOGO]) || !s.client(pictures[PICTURE_SOURCE_CAP_LOGO])))
        return false;
    if (version >= 27 &&
        (!s.client(pictures[PICTURE_SOURCE_AWAY_JERSEY]) || !s.client(pictures[PICTURE_SOURCE_AWAY_CAP])))
        return false;
    if (version >= 26) {
        if (!s.i32(t.seed_a) || !s.i32(t.seed_b)) return false;
    } else if (reading) {
        t.seed_a = TEAM::draw_seed();
        t.seed_b = TEAM::draw_seed();
    }
    if (version >= 30 && (!s.i32(t.bullpen_5) || !s.u8(t.allow_sp_in_relief))) return false;
    if (version >= 31 && !s.int_list(t.trading_block, 101)) return false;
    if (version >= 33 && !s.u8(t.picture_state)) return false;
    if (version >= 34 && !s.record_list(t.retired_numbers)) return false;
    if (version >= 35)
        for (int32_t i = 0; i < 10; ++i)
            if (!s.i32(f.released_salaries[i]) || !s.i32(g.released_salaries[i])) return false;
    if (version >= 36 && !s.i32(t.chemistry)) return false;
    if (version >= 38 && (!s.u16(t.manager_setting) || !s.i16(t.max_pitch_count))) return false;
    if (version >= 39 && !s.u8(t.strategy_locked)) return false;
    if (version >= 40 && !s.u16(t.mode_year)) return false;
    if (version >= 42 && !s.client(t.background_picture)) return false;
    if (version >= 43 && (!s.u8(t.defensive_sub_inning) || !s.u8(t.defensive_sub_lead))) return false;
    if (version >= 44 && !s.each_int({&f.season_ticket_revenue, &f.season_tickets, &g.season_ticket_revenue,
                                      &g.season_tickets}))
        return false;
    if (version >= 45) {
        uint8_t kind = uint8_t(t.picture_kind);
        if (!s.u8(kind)) return false;
        t.picture_kind = kind;
    }
    if (version >= 50 && !s.record_list(t.custom_lineups)) return false;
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
    FIELDS s(device, reading);
    TEAM_FINANCES& f = t.finances;
    if (!s.depth_charts(t) || !s.slots(&t.lineups[0][0], 4 * 9) || !s.slots(&t.daily_lineups[0][0], 7 * 9))
        return false;
    if (!s.pitching_staff(t)) return false;
    if (!s.u8(t.next_starter) || !s.u8(t.rotation_mode) || !s.u8(t.rotation_size)) return false;
    if (!s.strategy(t) || !s.roster_strategy(t)) return false;
    if (!s.ints(t.active_roster, TEAM_ID_SLOTS) || !s.ints(t.secondary_roster, TEAM_ID_SLOTS) ||
        !s.ints(t.disabled_list, TEAM_ID_SLOTS) || !s.ints(t.roster, TEAM_ID_SLOTS) ||
        !s.ints(t.international_complex, TEAM_ID_SLOTS))
        return false;
    if (!s.each_int({&t.head_scout, &t.scouts[0], &t.scouts[1], &t.scouts[2], &t.scouts[3], &t.scouts[4],
                     &t.manager, &t.general_manager, &t.pitching_coach, &t.hitting_coach, &t.bench_coach,
                     &t.doctor}))
        return false;
    if (!s.fired_flags(t) || !s.u8(t.roster_step_done) || !s.u8(t.mode)) return false;
    if (!s.bytes(t.daily_lineup_options, 4) || !s.bytes(t.daily_lineup_days, 7) || !s.u8(t.mode))
        return false;
    if (!s.dbl(f.ticket_price) || !s.client(t.last_team_file_export) || !s.pending_texts(t)) return false;
    if (!s.each_int({&f.development_budget, &f.scouting_budget, &f.scouting_major, &f.scouting_minor,
                     &f.scouting_amateur, &f.scouting_international}))
        return false;
    if (!s.ints(t.daily_starters, 7) || !s.u8(t.daily_lineup_clear)) return false;

    if (reading) t.value_list.clear();
    if (!s.int_list(t.value_list)) return false;
    if (!s.ints(t.playoff_roster, TEAM_ID_SLOTS) || !s.i32(t.playoff_roster_replacements)) return false;
    if (!s.i32(t.bullpen_5) || !s.u8(t.allow_sp_in_relief)) return false;
    if (!s.u16(t.manager_setting) || !s.i16(t.max_pitch_count)) return false;
    if (!s.client(t.background_picture) || !s.u8(t.defensive_sub_inning) || !s.u8(t.defensive_sub_lead))
        return false;
    if (reading) t.retired_numbers.clear();
    if (!s.record_list(t.retired_numbers)) return false;
    // The imported block is added to the team's own; only the file's first 100 ids count.
    if (!s.int_list(t.trading_block, reading ? 100 : -1)) return false;
    if (reading) t.custom_lineups.clear();
    if (!s.record_list(t.custom_lineups)) return false;
    return s.zeros(56);
}

} // namespace

bool TEAM::put_to_team_file(DATA_DEVICE& device) {
    return team_file_walk(*this, device, false);
}

bool TEAM::get_from_team_file(DATA_DEVICE& device) {
    return team_file_walk(*this, device, true);
}
