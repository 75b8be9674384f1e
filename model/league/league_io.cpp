// The league's record inside "world.dat": one walk over its fields serves the reader (every
// stored league data version, with the defaults and repairs of older files) and the writer
// (always the newest layout). Also the short form a world template gives a league.
#include <algorithm>
#include <cmath>
#include <type_traits>

#include "field_walk.h"
#include "league.h"
#include "stats_versions.h"

bool league_template_form = false;

namespace {

constexpr int32_t stored_best_of_rounds = 46;

// A member walked through the width the layout stores it in, whatever its width in memory.
template <typename STORED, typename T>
bool as(FIELD_WALK& s, T& value) {
    STORED stored = STORED(value);
    bool ok = false;
    if constexpr (std::is_same_v<STORED, uint8_t>)
        ok = s.u8(stored);
    else if constexpr (std::is_same_v<STORED, int16_t>)
        ok = s.i16(stored);
    else if constexpr (std::is_same_v<STORED, uint16_t>)
        ok = s.u16(stored);
    else if constexpr (std::is_same_v<STORED, int32_t>)
        ok = s.i32(stored);
    else if constexpr (std::is_same_v<STORED, uint32_t>)
        ok = s.u32(stored);
    else
        ok = s.f64(stored);
    if (ok && s.reading) value = T(stored);
    return ok;
}

template <typename STORED, typename... T>
bool each(FIELD_WALK& s, T&... values) {
    return (as<STORED>(s, values) && ...);
}

template <typename STORED, typename T>
bool array(FIELD_WALK& s, T* values, int32_t count) {
    for (int32_t i = 0; i < count; ++i)
        if (!as<STORED>(s, values[i])) return false;
    return true;
}

// Elements of an array in the order the layout stores them.
template <typename STORED, typename T, size_t N>
bool in_order(FIELD_WALK& s, T (&values)[N], std::initializer_list<int32_t> order) {
    for (int32_t i : order)
        if (!as<STORED>(s, values[i])) return false;
    return true;
}

template <typename... T>
bool texts(FIELD_WALK& s, T&... values) {
    return (s.client(values) && ...);
}

template <typename... T>
bool dates(FIELD_WALK& s, T&... values) {
    return (s.client(values) && ...);
}

template <typename T>
bool small_list(FIELD_WALK& s, std::vector<T>& list) {
    return s.value_list(list, T::stored_size, [&s](T& entry) { return entry.walk_fields(s); });
}

template <typename T>
bool owned_list(FIELD_WALK& s, std::vector<std::unique_ptr<T>>& list, int64_t smallest) {
    return s.record_list(list, smallest);
}

// A list of owned records stored in the league's own layout version.
template <typename T>
bool walked_list(FIELD_WALK& s, std::vector<std::unique_ptr<T>>& list, int64_t smallest) {
    int32_t n = int32_t(list.size());
    if (!s.count(n, smallest)) return false;
    if (!s.reading) {
        for (auto& record : list)
            if (!record || !record->walk_fields(s)) return false;
        return true;
    }
    list.clear();
    for (int32_t i = 0; i < n; ++i) {
        auto record = std::make_unique<T>();
        if (!record->walk_fields(s)) return false;
        list.push_back(std::move(record));
    }
    return true;
}

bool origin_table(FIELD_WALK& s, std::vector<ORIGIN_SHARE>& table) {
    return s.value_list(table, 12,
                        [&s](ORIGIN_SHARE& share) { return s.i32(share.nation_id) && s.f64(share.share); });
}

// ---- Rows 1 to 21: identity, names, season state ----
bool walk_identity(LEAGUE& l, FIELD_WALK& s) {
    if (!each<int32_t>(s, l.league_id, l.nation_id, l.language_id, l.gender) || !texts(s, l.name, l.abbr) ||
        !as<int32_t>(s, l.stats_detail) ||
        !texts(s, l.pitcher_award_name, l.mvp_award_name, l.rookie_award_name, l.defense_award_name) ||
        !as<uint8_t>(s, l.historical_league) || !as<int32_t>(s, l.days_until_deadline) ||
        !each<uint8_t>(s, l.trading_deadline, l.winter_meetings, l.arbitration_offering, l.show_draft_pool,
                       l.rosters_expanded) ||
        !as<uint8_t>(s, l.league_state) || !as<int32_t>(s, l.season_year) || !as<uint8_t>(s, l.league_level))
        return false;
    // Older files lacked one level above 6.
    if (s.reading && !s.has(77) && l.league_level > 6) ++l.league_level;
    if (!as<int32_t>(s, l.parent_league_id) || !as<double>(s, l.salary_adjustment_factor)) return false;
    if (s.reading && l.salary_adjustment_factor == 0.0) l.salary_adjustment_factor = 1.0;
    return each<uint8_t>(s, l.recalc_base_years, l.import_draft_rounds);
}

// ---- Rows 22 to 46: rosters, service time, money ----
bool walk_rules(LEAGUE& l, FIELD_WALK& s) {
    if (!small_list(s, l.league_values) || !s.zeros(1) || !as<int16_t>(s, l.reserve_roster_size) ||
        !each<uint8_t>(s, l.revenue_share_percent, l.luxury_tax_threshold_percent,
                       l.refuse_assignment_disabled) ||
        !each<uint8_t>(s, l.rules_rule_5, l.rules_minor_league_options, l.rules_financials,
                       l.rules_amateur_draft, l.rules_fa_compensation, l.rules_schedule_balanced,
                       l.rules_schedule_inter_league, l.rules_schedule_force_start_day) ||
        !as<int16_t>(s, l.rules_schedule_preferred_start_day) ||
        !each<int16_t>(s, l.rules_active_roster_limit, l.rules_secondary_roster_limit,
                       l.rules_expanded_roster_limit) ||
        !as<int16_t>(s, l.rules_min_service_days))
        return false;
    if (s.reading && l.rules_min_service_days == 0) l.rules_min_service_days = 172;
    if (!each<int16_t>(s, l.rules_waiver_period_length, l.rules_dfa_period_length, l.rules_fa_minimum_years,
                       l.rules_salary_arbitration_minimum_years, l.rules_minor_league_fa_minimum_years) ||
        !as<uint16_t>(s, l.rules_foreigner_limit) ||
        !each<int16_t>(s, l.rules_foreigner_pitcher_limit, l.rules_foreigner_hitter_limit,
                       l.rules_schedule_games_per_team, l.rules_schedule_typical_series) ||
        !each<uint32_t>(s, l.rules_minimum_salary, l.rules_salary_cap) ||
        !each<uint8_t>(s, l.rules_trading, l.rules_draft_pick_trading) ||
        !as<uint32_t>(s, l.rules_average_attendance) || !as<int16_t>(s, l.rules_amateur_draft_rounds) ||
        !as<uint32_t>(s, l.rules_average_national_media_contract))
        return false;
    if (s.has(42) && !each<uint32_t>(s, l.local_media_contract_baseline, l.player_development_budget_baseline,
                                     l.merchandising_revenue_baseline))
        return false;
    if (!as<uint8_t>(s, l.rules_national_media_contract_fixed) ||
        !as<double>(s, l.rules_average_ticket_price) ||
        !each<uint8_t>(s, l.rules_owner_decides_budget, l.rules_revenue_sharing))
        return false;
    if (s.reading) {
        if (l.rules_revenue_sharing > 2) l.rules_revenue_sharing = 1;
        if (l.rules_revenue_sharing > 0 && l.revenue_share_percent == 0) {
            l.luxury_tax_threshold_percent = 120;
            l.revenue_share_percent = 20;
        }
    }
    return as<uint32_t>(s, l.rules_cash_maximum) &&
           each<uint8_t>(s, l.rules_trades_other_leagues, l.rules_free_agents_leave_other_leagues,
                         l.rules_free_agents_from_other_leagues) &&
           as<uint32_t>(s, l.rules_average_coach_salary) &&
           each<uint8_t>(s, l.rules_legacy_flag, l.rules_spring_training);
}

// What an older or damaged file leaves to be derived once the money rules are read.
void repair_money_rules(LEAGUE& l) {
    if (l.import_draft_rounds == 0) l.import_draft_rounds = uint8_t(l.rules_amateur_draft_rounds & 0xFF);
    l.salary_rounding_step = salary_rounding_step_for(uint32_t(l.rules_minimum_salary));
    if (uint16_t(l.rules_salary_arbitration_minimum_years) > uint16_t(l.rules_fa_minimum_years))
        l.rules_salary_arbitration_minimum_years = 0;
}

// ---- Rows 47 to 63: dates, salaries, tendencies, environment ----
bool walk_environment(LEAGUE& l, FIELD_WALK& s) {
    if (!dates(s, l.allstar_date, l.draft_date, l.rule_5_draft_date, l.roster_expand_date,
               l.trade_deadline_date) ||
        !as<int32_t>(s, l.next_draft_type) || !array<uint32_t>(s, l.rules_player_salary, 8) ||
        !dates(s, l.start_date, l.preferred_start_date) ||
        !each<int16_t>(s, l.use_of_relievers, l.use_of_closers, l.pitcher_stamina_tendency,
                       l.pinch_hit_for_pitchers, l.pinch_hit_for_position_players, l.stealing_bases,
                       l.hit_and_run, l.bunting, l.defensive_substitutions, l.tendency_spare_1,
                       l.tendency_spare_2, l.rotation_size) ||
        !each<double>(s, l.ml_equivalencies_avg, l.ml_equivalencies_eb, l.ml_equivalencies_hr,
                      l.ml_equivalencies_bb, l.ml_equivalencies_k, l.ml_equivalencies_hp) ||
        !each<double>(s, l.player_creation_modifier_contact, l.player_creation_modifier_gap,
                      l.player_creation_modifier_power, l.player_creation_modifier_eye,
                      l.player_creation_modifier_strikeouts, l.player_creation_modifier_stuff,
                      l.player_creation_modifier_control, l.player_creation_modifier_movement,
                      l.player_creation_modifier_speed, l.player_creation_modifier_fielding) ||
        !each<int32_t>(s, l.league_totals_ab, l.league_totals_pa) || !as<double>(s, l.league_totals_babip) ||
        !each<int32_t>(s, l.league_totals_bb, l.league_totals_d, l.league_totals_h, l.league_totals_hp,
                       l.league_totals_hr, l.league_totals_k, l.league_totals_t) ||
        !each<double>(s, l.league_totals_mod_babip, l.league_totals_mod_bb, l.league_totals_mod_d,
                      l.league_totals_mod_h, l.league_totals_mod_hp, l.league_totals_mod_hr,
                      l.league_totals_mod_k, l.league_totals_mod_t))
        return false;
    // The plate appearances always follow from the other totals; a damaged file's totals wrap
    // as every counter sum does rather than overflow.
    if (s.reading)
        l.league_totals_pa = int32_t(uint32_t(l.league_totals_ab) + uint32_t(l.league_totals_bb) +
                                     uint32_t(l.league_totals_hp));
    if (!as<double>(s, l.avg_rating_age) ||
        !each<int32_t>(s, l.avg_rating_overall, l.avg_rating_contact, l.avg_rating_gap, l.avg_rating_power,
                       l.avg_rating_eye, l.avg_rating_strikeouts, l.avg_rating_stuff, l.avg_rating_movement,
                       l.avg_rating_control) ||
        !array<int32_t>(s, l.avg_rating_fielding, 10) ||
        !array<uint16_t>(s, l.group_avg_overall, LEAGUE::position_value_slots) ||
        !array<uint16_t>(s, l.group_avg_stats, LEAGUE::position_value_slots))
        return false;
    for (BATTING_STATS& totals : l.engine_batting_totals)
        if (!s.client(totals)) return false;
    return s.client(l.engine_pitching_totals);
}

// ---- Rows 64 to 77: playoffs, structure, drafts ----
bool walk_playoffs_and_drafts(LEAGUE& l, FIELD_WALK& s) {
    if (!array<int16_t>(s, l.best_of, stored_best_of_rounds) || !as<double>(s, l.pitching_stamina_modifier))
        return false;
    if (s.reading && !(l.pitching_stamina_modifier >= 0.1 && l.pitching_stamina_modifier <= 2.0))
        l.pitching_stamina_modifier = 1.0;
    for (QELM_STRING& name : l.round_names)
        if (!s.client(name)) return false;
    if (!each<int16_t>(s, l.max_round, l.play_off_mode, l.round, l.num_wild_cards) ||
        !as<uint8_t>(s, l.split_season) || !each<int32_t>(s, l.winner, l.allstar_winner) ||
        !as<uint8_t>(s, l.allstar_winner_homefield))
        return false;
    if (s.reading) {
        if (l.winner < 0) l.winner = 0;
        if (l.allstar_winner != 0 && l.allstar_winner != 1) l.allstar_winner = 0;
    }
    if (!walk_playoff_series(s, l.playoff_series) || !walk_sub_leagues(s, l.sub_leagues)) return false;
    // Each draft carries its league and its kind; the league sets them around every read and write.
    for (DRAFT* draft : {l.amateur_draft.get(), l.inaugural_draft.get(), l.free_agent_draft.get()})
        draft->league_id = l.league_id;
    l.rule5_draft->league_id = l.league_id;
    l.amateur_draft->kind = DRAFT_FIRST_YEAR;
    if (!l.amateur_draft->walk_fields(s)) return false;
    l.amateur_draft->league_id = l.league_id;
    l.amateur_draft->kind = DRAFT_FIRST_YEAR;
    if (!l.inaugural_draft->walk_fields(s)) return false;
    l.inaugural_draft->league_id = l.league_id;
    if (s.reading) l.inaugural_draft->kind = DRAFT_INAUGURAL;
    if (!l.rule5_draft->walk_fields(s)) return false;
    l.rule5_draft->league_id = l.league_id;
    if (s.has(72)) {
        if (!l.free_agent_draft->walk_fields(s)) return false;
        if (s.reading) {
            l.free_agent_draft->league_id = l.league_id;
            l.free_agent_draft->kind = DRAFT_FREE_AGENT;
            l.free_agent_draft->snake_order = l.inaugural_draft->snake_order;
        }
    }
    return true;
}

// ---- Rows 78 to 97: schedule files, historical settings, awards, history ----
bool walk_history_part(LEAGUE& l, FIELD_WALK& s) {
    if (!texts(s, l.schedule_file_1, l.schedule_file_2) ||
        !each<int32_t>(s, l.allstar_team_id0, l.allstar_team_id1) ||
        !each<uint8_t>(s, l.auto_schedule_allstar, l.allstar_game) || !as<uint16_t>(s, l.historical_year) ||
        !each<uint8_t>(s, l.rules_schedule_auto_adjust_dates, l.rules_historical_import_rookies) ||
        !s.client(l.historical_import_path) || !as<uint16_t>(s, l.foreigner_percentage))
        return false;
    // Seven counts and two figures that later files no longer keep.
    if (!s.has(95) && !s.zeros(7 * 2 + 2 * 8)) return false;
    if (!each<uint8_t>(s, l.historical_import_flag, l.auto_import_creation_modifiers,
                       l.auto_adjust_totals_modifiers, l.playoffs_disabled, l.was_zant6, l.was_65,
                       l.contracts_rolled_over, l.start_fantasy_draft) ||
        !as<double>(s, l.error_modifier))
        return false;
    if (s.reading && l.error_modifier == 0.0) l.error_modifier = 1.0;
    if (!each<uint8_t>(s, l.allow_ghost_players, l.recalc_ratings_from_stats, l.historical_transactions,
                       l.expansion_auto, l.expansion_draft, l.expansion_protected_players))
        return false;
    if (s.has(55) && !each<uint8_t>(s, l.expansion_pick_limit, l.expansion_auto_protect_years)) return false;
    if (!each<uint8_t>(s, l.schedule_alteration_pending, l.block_fictional_from_majors,
                       l.auto_adjust_strategy, l.import_financials_yearly, l.value_flag,
                       l.created_player_age_min, l.created_player_age_max, l.active_roster_age_max,
                       l.draft_feeding_mode) ||
        !as<uint16_t>(s, l.feeding_league_id) ||
        !each<uint8_t>(s, l.active_roster_age_min, l.inactive, l.awards_announced) ||
        !s.client(l.custom_award_name) || !as<uint8_t>(s, l.draft_pool_reveal_days))
        return false;
    if (s.reading && l.draft_pool_reveal_days == 0) l.draft_pool_reveal_days = 30;
    return as<uint8_t>(s, l.visitor_gate_share_percent) && small_list(s, l.accomplishments) &&
           walked_list(s, l.history, LEAGUE_HISTORY::smallest_stored_size);
}

// ---- Rows 98 to 147 ----
bool walk_late_settings(LEAGUE& l, FIELD_WALK& s) {
    if (!as<uint32_t>(s, l.scouting_budget_baseline)) return false;
    if (s.has(3) &&
        !each<double>(s, l.stat_modifier_sp_stamina, l.stat_modifier_rp_stamina, l.stat_modifier_groundball,
                      l.stat_modifier_wild_pitches, l.stat_modifier_passed_balls, l.stat_modifier_balks,
                      l.stat_modifier_sac_bunts, l.stat_modifier_sac_flies, l.stat_modifier_sb_attempts,
                      l.stat_modifier_sb_success, l.stat_modifier_ground_dp))
        return false;
    if (s.has(3) && !as<uint8_t>(s, l.retire_by_history)) return false;
    if (s.has(4) && !as<uint8_t>(s, l.recalc_neutralized_stats)) return false;
    if (s.has(5) && !each<uint8_t>(s, l.player_roles_from_stats, l.recalc_double_current_year)) return false;
    if (s.has(6)) {
        if (!as<uint8_t>(s, l.custom_playoffs) ||
            !array<int16_t>(s, l.home_away_format, LEAGUE_PLAYOFF_ROUNDS) ||
            !array<int16_t>(s, l.round_matchup_mode, LEAGUE_PLAYOFF_ROUNDS))
            return false;
        // The first files with the table held its first eleven rows.
        const int32_t rows = s.has(7) ? LEAGUE_QUALIFICATION_ROWS : 11;
        for (auto& table : l.qualification_table)
            for (int32_t row = 0; row < rows; ++row)
                if (!s.bytes(table[row], LEAGUE_QUALIFICATION_CELLS)) return false;
        if (s.reading) l.custom_bracket.assign(size_t(LEAGUE_BRACKET_SLOTS), BRACKET_SLOT());
        for (BRACKET_SLOT& slot : l.custom_bracket)
            if (!s.u16(slot.team_slot) ||
                !s.each_byte(slot.source_a, slot.source_b, slot.source_c, slot.source_d) ||
                (s.has(54) && !s.u8(slot.slot_flag)))
                return false;
    }
    if (s.has(8)) {
        if (!as<uint8_t>(s, l.disabled_list_days)) return false;
        if (s.reading && l.disabled_list_days == 0) l.disabled_list_days = 15;
    } else if (s.reading) {
        l.disabled_list_days = 15;
    }
    if (s.has(9)) {
        if (!as<uint8_t>(s, l.foreigner_limit_by_team_nation)) return false;
    } else if (s.reading) {
        l.foreigner_limit_by_team_nation = 0;
    }
    if (s.has(10) && !as<uint8_t>(s, l.trade_recent_draftees)) return false;
    if (s.has(11) && !as<uint8_t>(s, l.rookie_fielding_base)) return false;
    if (s.has(12) && (!as<uint8_t>(s, l.flag_v12) || !as<int32_t>(s, l.value_v12))) return false;
    if (s.has(13) && !as<uint8_t>(s, l.pitcher_stamina_base)) return false;
    if (s.has(14)) {
        for (int32_t p = 0; p < 10; ++p)
            if (!each<double>(s, l.position_error_modifier[p], l.position_range_modifier[p])) return false;
    } else if (s.reading) {
        std::fill(std::begin(l.position_error_modifier), std::end(l.position_error_modifier),
                  l.error_modifier);
    }
    if (s.has(16) && !each<uint32_t>(s, l.background_color_id, l.text_color_id)) return false;
    if (s.has(17) && !as<double>(s, l.stat_modifier_outfield_assists)) return false;
    if (s.has(18) && !as<uint8_t>(s, l.use_predefined_draft_value)) return false;
    if (s.has(19) && !as<uint8_t>(s, l.auto_engine_control)) return false;
    if (s.has(20) && !array<double>(s, l.avg_rating_doubles, 2)) return false;
    if (s.has(21) && (!small_list(s, l.league_rating_values) ||
                      !array<uint16_t>(s, l.group_avg_ratings, LEAGUE::position_value_slots)))
        return false;
    if (s.has(22) && !as<uint16_t>(s, l.rotation_mode)) return false;
    if (s.has(23) && (!as<uint8_t>(s, l.advanced_draftee_signing) || !as<int32_t>(s, l.slot_bonus_baseline)))
        return false;
    if (s.has(24))
        for (FIELDING_STATS& totals : l.engine_fielding_totals)
            if (!s.client(totals)) return false;
    if (s.has(25) && !as<uint8_t>(s, l.draft_signing_flag)) return false;
    if (s.has(26) && !as<uint8_t>(s, l.amateur_draft_held)) return false;
    if (s.has(28) && (!as<double>(s, l.stat_modifier_line_drive_dp) || !as<int32_t>(s, l.engine_event_count)))
        return false;
    for (int32_t book = 0; book < 2; ++book) {
        if (!s.has(29 + book)) continue;
        // The books carry their league's id, as the drafts do.
        l.record_books[book].stream_version = s.version;
        if (!s.reading) l.record_books[book].header_value = l.league_id;
        if (!s.client(l.record_books[book])) return false;
        l.record_books[book].header_value = l.league_id;
    }
    if (s.has(31) && !each<int32_t>(s, l.snapshot_avg_movement, l.snapshot_avg_power)) return false;
    if (s.has(32)) {
        if (!as<uint8_t>(s, l.evolution_enabled)) return false;
        for (LEAGUE_EVOLUTION_OPTION& option : l.evolution_options)
            if (!as<uint8_t>(s, option.enabled) || !as<int32_t>(s, option.year)) return false;
    }
    if (s.has(33) && (!as<uint8_t>(s, l.miss_seasons_by_history) || !as<uint16_t>(s, l.hof_waiting_years)))
        return false;
    if (s.has(34) && !as<uint8_t>(s, l.needs_fictional_schedule)) return false;
    if (s.has(35) && !small_list(s, l.history_notes)) return false;
    if (s.has(36) && !as<uint8_t>(s, l.potential_base_locked)) return false;
    if (s.has(37)) {
        if (!as<uint8_t>(s, l.veteran_trade_veto)) return false;
    } else if (s.reading) {
        l.veteran_trade_veto = 1;
    }
    if (s.has(38) && !each<uint8_t>(s, l.flag_v38, l.reserve_clause_rules)) return false;
    if (s.has(39) && !owned_list(s, l.transactions, 4 + 4 + 1 + 7)) return false;
    if (s.has(40) && !as<uint8_t>(s, l.schedule_outdated)) return false;
    if (s.has(41) && !each<uint8_t>(s, l.cut_salary_owed_percent, l.multi_year_contracts_given,
                                    l.guaranteed_contracts_given))
        return false;
    if (s.has(43) && !as<uint8_t>(s, l.intl_established_fa_generation)) return false;
    if (s.has(44) &&
        (!as<uint8_t>(s, l.historical_lineups) ||
         !owned_list(s, l.historical_transaction_list, LEAGUE_HISTORICAL_TRANSACTION::stored_size) ||
         !owned_list(s, l.historical_lineup_list, LEAGUE_HISTORICAL_LINEUP::stored_size)))
        return false;
    if (s.has(45) && !as<uint8_t>(s, l.postseason_roster_rules)) return false;
    if (s.has(46) && !array<int32_t>(s, l.daily_random_values, LEAGUE_DAILY_RANDOM_VALUES)) return false;
    return !s.has(48) || as<uint8_t>(s, l.potential_ratings_base);
}

// ---- Rows 148 to 176 ----
bool walk_origins_and_values(LEAGUE& l, FIELD_WALK& s) {
    if (s.has(51) && !s.client(l.career_record_book)) return false;
    l.career_record_book.league_id = l.league_id;
    if (s.has(52) && !as<int32_t>(s, l.association_id)) return false;
    if (s.has(56) && !as<int32_t>(s, l.reseed_mode)) return false;
    if (s.has(57) && !as<uint8_t>(s, l.wild_cards_seeded_lowest)) return false;
    if (s.has(58) && !as<uint8_t>(s, l.generate_draft_rounds)) return false;
    if (s.has(59) && !as<uint8_t>(s, l.cba_2012_rules)) return false;
    if (s.has(60) && !as<int32_t>(s, l.region_id)) return false;
    if (s.has(61) && !as<uint8_t>(s, l.import_rookies_as_free_agents)) return false;
    if (s.has(62) && !as<uint8_t>(s, l.flag_v62)) return false;
    if (s.has(63) && !as<uint8_t>(s, l.hof_auto_induction_disabled)) return false;
    if (s.has(64) && !as<uint16_t>(s, l.feeding_league_choice)) return false;
    if (s.has(65) &&
        (!array<int32_t>(s, l.values_v65, 3) || !as<int32_t>(s, l.independent_league_fa_generation) ||
         !each<double>(s, l.origin_table_total_default, l.origin_table_total_draft,
                       l.origin_table_total_established, l.origin_table_total_international) ||
         !array<uint8_t>(s, l.flags_v65, 2) || !origin_table(s, l.origin_default) ||
         !origin_table(s, l.origin_draft) || !origin_table(s, l.origin_established) ||
         !origin_table(s, l.origin_international)))
        return false;
    if (s.has(66) && !as<uint8_t>(s, l.intl_amateur_fa_generation)) return false;
    if (s.has(67) && !in_order<int32_t>(s, l.avg_rating_more, {12, 2, 3, 4, 5, 6, 7, 10, 11})) return false;
    if (s.has(68) &&
        (!as<uint8_t>(s, l.intl_scouting_discoveries) || !as<int32_t>(s, l.international_fa_signing_cap)))
        return false;
    if (s.has(69) && !s.client(l.international_fa_reveal_date)) return false;
    if (s.has(70)) {
        if (!as<int32_t>(s, l.international_complex_size)) return false;
    } else if (s.reading) {
        l.international_complex_size = 50;
    }
    if (s.has(71)) {
        if (!each<uint16_t>(s, l.relievers_non_dh, l.position_players_non_dh, l.relievers_dh,
                            l.position_players_dh))
            return false;
    } else if (s.reading) {
        l.set_default_roster_composition();
    }
    if (s.has(73)) {
        if (!as<uint16_t>(s, l.starters_in_relief)) return false;
    } else if (s.reading) {
        l.starters_in_relief = l.historical_league && l.historical_year <= 1930 ? 1 : 0;
    }
    if (s.has(74)) {
        if (!as<uint16_t>(s, l.draft_eligibility_start) || !as<uint8_t>(s, l.depth_chart_by_potential))
            return false;
    } else if (s.reading) {
        l.draft_eligibility_start = 0;
        l.depth_chart_by_potential = l.parent_league_id != 0 ? 1 : 0;
    }
    if (s.has(75) &&
        (!as<int32_t>(s, l.value_stats_count) ||
         !in_order<double>(s, l.value_stats_doubles, {0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 8}) ||
         !array<double>(s, l.value_stats_by_position, 10) || !array<double>(s, l.group_sd_overall, 14) ||
         !array<double>(s, l.group_sd_ratings, 14) || !array<double>(s, l.group_sd_alt, 14) ||
         !array<double>(s, l.group_sd_stats, 14) || !s.client(l.extra_calendar_date)))
        return false;
    if (s.has(76)) return each<uint16_t>(s, l.rookie_year_min, l.rookie_year_max);
    if (s.reading) {
        l.rookie_year_min = 1876;
        l.rookie_year_max = 2014;
    }
    return true;
}

// ---- Rows 178 to 210 ----
bool walk_newest_settings(LEAGUE& l, FIELD_WALK& s) {
    if (s.has(77)) {
        if (!each<int16_t>(s, l.spring_training_weeks, l.pro_service_limit_years, l.value_v77,
                           l.contract_years_max) ||
            !each<uint16_t>(s, l.milestone_career_hr, l.milestone_season_hr, l.milestone_career_wins,
                            l.milestone_season_wins, l.milestone_career_rbi, l.milestone_season_rbi,
                            l.milestone_career_runs, l.milestone_career_saves, l.milestone_career_strikeouts,
                            l.milestone_career_hits) ||
            !as<uint8_t>(s, l.posting_system) || !as<int32_t>(s, l.max_posting_fee) ||
            !as<uint8_t>(s, l.disable_auto_fa_creation) || !as<int32_t>(s, l.league_reputation))
            return false;
        if (s.reading && l.contract_years_max == 0) l.contract_years_max = 10;
    } else if (s.reading) {
        l.contract_years_max = 10;
        // Reputation follows the batting-average equivalency at the top levels.
        if (l.league_level == 1 || l.league_level == 7 || l.league_level == 8)
            l.league_reputation = std::min(10, int32_t(std::lround(10 * l.ml_equivalencies_avg)));
    }
    if (s.has(78) && !as<int16_t>(s, l.contract_extensions)) return false;
    if (s.has(79) && !as<uint8_t>(s, l.ticket_price_changeable)) return false;
    if (s.has(80) &&
        (!in_order<int32_t>(s, l.avg_rating_more, {1, 0, 9, 8}) || !array<double>(s, l.value_stats_late, 4)))
        return false;
    if (s.has(81) && (!as<uint8_t>(s, l.purchase_by_other_leagues) || !as<int32_t>(s, l.purchase_price)))
        return false;
    if (s.has(82)) {
        if (!as<int16_t>(s, l.spring_training_roster_size)) return false;
    } else if (s.reading) {
        l.spring_training_roster_size = 60;
    }
    if (s.has(83)) {
        if (!as<uint8_t>(s, l.reset_service_time_for_foreign_fa)) return false;
    } else if (s.reading) {
        l.reset_service_time_for_foreign_fa = 1;
    }
    if (s.has(84) && !as<int32_t>(s, l.ai_trading_frequency)) return false;
    if (s.has(85) && !as<uint8_t>(s, l.playoffs_reset)) return false;
    if (s.has(86) && (!as<uint8_t>(s, l.next_round_pending) || !s.client(l.next_round_date) ||
                      !each<uint8_t>(s, l.stagger_series_start, l.fixed_series_start)))
        return false;
    if (s.has(87) && !s.client(l.background_picture)) return false;
    if (s.has(88) && !as<uint16_t>(s, l.infield_shifts)) return false;
    if (s.has(89))
        for (auto& team : l.allstar_votes)
            for (std::vector<ALLSTAR_VOTE>& slot : team)
                if (!small_list(s, slot)) return false;
    if (s.has(90) && !as<uint8_t>(s, l.allstar_human_voting)) return false;
    if (s.has(92) && !each<uint16_t>(s, l.hof_min_service_years, l.hof_years_on_ballot)) return false;
    if (s.has(93) && !small_list(s, l.hof_votes)) return false;
    if (s.has(94)) {
        if (!texts(s, l.offense_award_name, l.reliever_award_name)) return false;
    } else if (s.reading) {
        l.offense_award_name.assign("Platinum Stick Award");
        l.reliever_award_name.assign("Reliever of the Year Award");
    }
    if (s.has(95) && !each<uint16_t>(s, l.hof_induction_percent, l.hof_drop_percent)) return false;
    if (s.has(97) && !as<uint8_t>(s, l.flag_v97)) return false;
    if (s.has(98) && !each<uint8_t>(s, l.mvp_award_disabled, l.pitchers_may_win_mvp, l.defense_award_disabled,
                                    l.pitcher_award_disabled, l.rookie_award_disabled,
                                    l.reliever_award_disabled, l.offense_award_disabled))
        return false;
    if (s.has(99) && (!as<uint8_t>(s, l.hof_manual_voting) || !as<uint16_t>(s, l.hof_max_votes)))
        return false;
    if (s.has(100) && (!texts(s, l.picture_name_1, l.picture_name_2) || !as<uint8_t>(s, l.picture_flag)))
        return false;
    if (s.has(101) && !s.client(l.logo_file_name)) return false;
    if (s.has(102)) {
        if (!as<int16_t>(s, l.allstar_roster_size)) return false;
    } else if (s.reading) {
        l.allstar_roster_size = 0;
    }
    if (s.has(103) && !as<uint8_t>(s, l.allstar_popularity_influence)) return false;
    if (s.has(104) && !as<uint8_t>(s, l.allstar_all_teams_represented)) return false;
    if (s.has(105)) {
        if (!as<uint8_t>(s, l.postseason_roster_eligibility)) return false;
    } else if (s.reading) {
        l.postseason_roster_eligibility = 0;
    }
    if (s.has(106)) return as<uint8_t>(s, l.allstar_force_dh);
    if (s.reading) l.allstar_force_dh = l.historical_year >= 1 && l.historical_year <= 2010 ? 0 : 1;
    return true;
}

} // namespace

int32_t salary_rounding_step_for(uint32_t minimum_salary) {
    if (minimum_salary > 250000) return 10000;
    if (minimum_salary > 100000) return 5000;
    if (minimum_salary > 50000) return 1000;
    if (minimum_salary > 20000) return 200;
    if (minimum_salary > 10000) return 100;
    if (minimum_salary > 500) return 10;
    return 1;
}

bool walk_league_record(LEAGUE& l, FIELD_WALK& s) {
    if (!walk_identity(l, s) || !walk_rules(l, s)) return false;
    if (s.reading) repair_money_rules(l);
    if (!walk_environment(l, s) || !walk_playoffs_and_drafts(l, s) || !walk_history_part(l, s)) return false;
    if (s.reading && !league_template_form) check_historical_import_folder(l);
    if (league_template_form) return true;
    return walk_late_settings(l, s) && walk_origins_and_values(l, s) && walk_newest_settings(l, s);
}

bool LEAGUE::put_to_data_device(DATA_DEVICE& device) {
    FIELD_WALK walk(device, false, CURRENT_LEAGUE_DATA_VERSION);
    return walk_league_record(*this, walk);
}

bool LEAGUE::get_from_data_device(DATA_DEVICE& device) {
    FIELD_WALK walk(device, true, stats_data_versions.league_data);
    return walk_league_record(*this, walk);
}
