// The stored player record: one walk over the fields serves both the writer (always the newest
// layout) and the reader (every stored version, with the defaults and conversions older layouts
// need), so that the two can never drift apart.
#include <iterator>

#include "field_walk.h"
#include "memory_info.h"
#include "player.h"
#include "player_records.h"
#include "random.h"
#include "scouting_report.h"
#include "sort_comparators.h"

namespace {

// The pitch list order of the stored record: the 12-pitch order without the cutter.
constexpr int32_t stored_pitch_order[11] = {
    PITCH_FASTBALL, PITCH_SLIDER,   PITCH_CURVEBALL,   PITCH_SCREWBALL,    PITCH_FORKBALL,    PITCH_CHANGEUP,
    PITCH_SINKER,   PITCH_SPLITTER, PITCH_KNUCKLEBALL, PITCH_CIRCLECHANGE, PITCH_KNUCKLECURVE};

bool batting_set(FIELD_WALK& io, BATTING_RATINGS& set) {
    return io.each_byte(set.contact, set.gap) && io.i16(set.power) &&
           io.each_byte(set.eye, set.strikeouts, set.hp);
}

bool pitching_set(FIELD_WALK& io, PITCHING_RATINGS& set) {
    return io.each_byte(set.stuff, set.control, set.movement, set.balk, set.hp, set.wild_pitch);
}

bool batting_misc(FIELD_WALK& io, BATTING_MISC_RATINGS& set) {
    return io.each_byte(set.bunt, set.bunt_for_hit, set.hitter_type, set.groundball_pct);
}

bool pitch_list(FIELD_WALK& io, uint8_t* pitches) {
    for (int32_t index : stored_pitch_order)
        if (!io.u8(pitches[index])) return false;
    return true;
}

bool fielding(FIELD_WALK& io, FIELDING_RATINGS& set) {
    return io.each_byte(set.infield_range, set.infield_arm, set.turn_doubleplay, set.outfield_range,
                        set.outfield_arm, set.catcher_arm, set.catcher_ability, set.infield_error,
                        set.outfield_error);
}

bool running(FIELD_WALK& io, RUNNING_RATINGS& set) {
    return io.each_byte(set.speed, set.stealing, set.baserunning);
}

bool signing_offer(FIELD_WALK& io, DRAFT_SIGNING_OFFER& offer) {
    return io.i32(offer.signing_bonus) && io.client(offer.offer_date) &&
           io.each_byte(offer.major_league_contract, offer.rejected, offer.offer_flag) &&
           io.i32(offer.salary) && io.u8(offer.contract_years);
}

// A strategy value older layouts stored as an int32; the strategy keeps its low byte.
bool wide_byte(FIELD_WALK& io, uint8_t& value) {
    int32_t wide = value;
    if (!io.i32(wide)) return false;
    value = uint8_t(wide);
    return true;
}

bool wide_bytes(FIELD_WALK& io, std::initializer_list<uint8_t*> values) {
    for (uint8_t* value : values)
        if (!wide_byte(io, *value)) return false;
    return true;
}

// As wide_byte, for the values older layouts stored as a uint16.
bool short_byte(FIELD_WALK& io, uint8_t& value) {
    uint16_t wide = value;
    if (!io.u16(wide)) return false;
    value = uint8_t(wide);
    return true;
}

// Marks the sections of a load for the memory report.
void announce(const FIELD_WALK& io, const char* section) {
    if (io.reading && memory_info_tracker) memory_info_tracker->mark(section);
}

// A seed that must stay the same for a player over time; older files left some unset.
int32_t fresh_seed() {
    return random_in_range(1, 10000000);
}

// A list of records; on reading they are added to the list, or read and dropped when `drop`.
// The list is a player's PTRARRAY_ON_USE: an empty one stays unmade.
template <typename T, typename LIST>
bool walk_list(FIELD_WALK& io, LIST& list, bool drop = false) {
    int32_t count = list.get_length();
    if (!io.count(count, 1)) return false;
    if (!io.reading) {
        for (int32_t i = 0; i < count; ++i)
            if (!list.template get_as<T>(i)->put_to_data_device(io.device)) return false;
        return true;
    }
    for (int32_t i = 0; i < count; ++i) {
        T* element = new T();
        if (!element->get_from_data_device(io.device)) {
            delete element;
            return false;
        }
        if (drop) {
            delete element;
        } else if (!list.add(element)) {
            delete element;
            return false;
        }
    }
    return true;
}

// The strategies of the organisations; on reading they are added to the list.
template <typename LIST>
bool walk_strategies(FIELD_WALK& io, LIST& strategies) {
    int32_t count = strategies.get_length();
    if (!io.count(count, 4 + PLAYER_STRATEGY::byte_count)) return false;
    for (int32_t i = 0; i < count; ++i) {
        PLAYER_STRATEGY* strategy =
            io.reading ? new PLAYER_STRATEGY() : strategies.template get_as<PLAYER_STRATEGY>(i);
        const bool walked =
            io.i32(strategy->organization_id) && io.block(strategy->bytes(), PLAYER_STRATEGY::byte_count);
        if (io.reading && (!walked || !strategies.add(strategy))) {
            delete strategy;
            return false;
        }
        if (!walked) return false;
    }
    return true;
}

// A batting value still 0 had a true potential of 0 as well (a blank player), which the load's
// normalisation puts on the rating scale. It takes that settled value at the end; left at 0, the
// next load would take it instead and write a different record.
void fill_initial_batting(PLAYER& p) {
    BATTING_RATINGS& ib = p.initial_batting_ratings_talent;
    const BATTING_RATINGS& tb = p.true_batting_ratings_talent;
    if (ib.contact == 0) ib.contact = tb.contact;
    if (ib.gap == 0) ib.gap = tb.gap;
    if (ib.power == 0) ib.power = tb.power;
    if (ib.eye == 0) ib.eye = tb.eye;
    if (ib.strikeouts == 0) ib.strikeouts = tb.strikeouts;
    if (ib.babip == 0) ib.babip = tb.babip;
}

} // namespace

bool PLAYER::walk_contract_extension(FIELD_WALK& io) {
    PLAYER_CONTRACT blank;
    if (!io.reading) return io.client(extension ? *extension : blank);
    PLAYER_CONTRACT read;
    if (!io.client(read)) return false;
    if (read == blank)
        extension.reset();
    else
        change_contract_extension() = read;
    return true;
}

bool PLAYER::get_from_data_device(DATA_DEVICE& device) {
    FIELD_WALK io(device, true, player_data_version);
    return walk_record(io);
}

bool PLAYER::put_to_data_device(DATA_DEVICE& device) {
    FIELD_WALK io(device, false, CURRENT_PLAYER_VERSION);
    return walk_record(io);
}

bool PLAYER::walk_record(FIELD_WALK& io) {
    // Layouts before 58 kept one set of strategy values in the record; they become the strategy
    // of the player's organisation.
    PLAYER_STRATEGY old;
    if (!walk_roster_status(io) || !walk_ratings(io, old) || !walk_misc(io, old) || !walk_other(io, old) ||
        !walk_lists(io))
        return false;

    // The first two layouts end after the lists.
    if (!io.has(3)) {
        if (io.reading) {
            calculate_overall_ratings();
            fill_initial_batting(*this);
        }
        return true;
    }
    if (!walk_list<BASIC_BATTING_STATS>(io, real_adjusted_career_batting)) return false;
    if (io.reading) real_adjusted_career_batting.sort(compare_batting_season_records, 1);
    announce(io, "real_adjusted_career_batting");
    if (!walk_list<BASIC_PITCHING_STATS>(io, real_adjusted_career_pitching)) return false;
    if (io.reading) real_adjusted_career_pitching.sort(compare_pitching_season_records, 1);
    announce(io, "real_adjusted_career_pitching");
    if (!walk_list<BASIC_FIELDING_STATS>(io, real_adjusted_career_fielding)) return false;
    announce(io, "real_adjusted_career_fielding");
    if (io.reading) {
        if (io.has(9)) calculate_overall_ratings();
        fill_initial_batting(*this);
    }
    announce(io, "calculate_overall_ratings");

    if (io.has(57) && !io.u16(team_role)) return false;
    if (io.has(58)) {
        if (!walk_strategies(io, strategies)) return false;
    } else if (io.reading) {
        old.organization_id = organization_id;
        old.position = position;
        old.role = role;
        auto* strategy = new PLAYER_STRATEGY(old);
        if (!strategies.add(strategy)) {
            delete strategy;
            return false;
        }
    }
    return !io.has(59) || io.u8(injury_dl_playoff_round);
}

bool PLAYER::walk_roster_status(FIELD_WALK& io) {
    if (!(io.reading ? PERSON::get_from_data_device(io.device) : PERSON::put_to_data_device(io.device)) ||
        !io.client(historical_id) || !io.client(historical_team_id) || !io.u16(status_icon) ||
        !io.i32(best_contract_offer_id) || !io.each_byte(injury_is_injured, injury_dl_left) ||
        !io.u16(injury_left) || !io.i32(injury_id) ||
        !io.each_byte(prone_overall, prone_leg, prone_back, prone_arm) ||
        !io.each_byte(injury_career_ending, injury_dtd_injury))
        return false;
    if (io.reading && retired) {
        injury_is_injured = 0;
        injury_left = 0;
    }
    if (!io.u16(dtd_injury_effect) || !io.i16(fatigue_spare) || !io.u8(fatigue_played_today) ||
        !io.i16(fatigue_points))
        return false;
    for (int16_t& pitches : fatigue_pitches)
        if (!io.i16(pitches)) return false;
    if (!io.each_byte(roster_uniform_number, playing_level, is_active, is_on_secondary, is_on_dl, is_on_dl60,
                      just_signed, must_be_active, designated_for_assignment) ||
        !io.each_byte(mlb_service_years, secondary_service_years, pro_service_years) ||
        !io.each_ushort(mlb_service_days, secondary_service_days, pro_service_days,
                        mlb_service_days_this_year, secondary_service_days_this_year,
                        pro_service_days_this_year, dl_days_this_year) ||
        !io.each_byte(is_on_waivers, irrevocable_waivers, days_on_waivers, days_on_waivers_left,
                      days_on_dfa_left) ||
        !io.i32(claimed_team_id) || !io.each_ushort(last_day_on_waivers, options_used) ||
        !io.u8(option_used_this_year) || !io.u16(years_protected_from_rule_5) || !io.client(contract) ||
        !walk_contract_extension(io))
        return false;
    if (io.reading) contract.player_id = id;
    announce(io, "roster status");
    return true;
}

bool PLAYER::walk_ratings(FIELD_WALK& io, PLAYER_STRATEGY& old) {
    // Retired players of the first layouts carried no ratings.
    if (retired && !io.has(4)) {
        announce(io, "ratings");
        return true;
    }
    if (!io.has(58) &&
        (!io.u8(old.override_team) ||
         !wide_bytes(io, {&old.stealing, &old.running, &old.hit_run, &old.bunt_for_hit, &old.sac_bunt,
                          &old.hook_start, &old.hook_relief, &old.pitch_count}) ||
         !io.u8(old.only_allow_single_inning_saves) || !wide_byte(io, old.pitch_around) ||
         !io.each_byte(old.sticky_lineup, old.sticky_position, old.no_pinch_if_rested, old.never_pinch_hit,
                       old.defensive_sub, old.never_defensive_sub_for)))
        return false;
    for (BATTING_RATINGS* set :
         {&batting_ratings_overall, &batting_ratings_vsr, &batting_ratings_vsl, &batting_ratings_talent,
          &true_batting_ratings_overall, &true_batting_ratings_vsr, &true_batting_ratings_vsl,
          &true_batting_ratings_talent})
        if (!batting_set(io, *set)) return false;
    if (!batting_misc(io, batting_ratings_misc) || !batting_misc(io, true_batting_ratings_misc)) return false;
    for (PITCHING_RATINGS* set :
         {&pitching_ratings_overall, &pitching_ratings_vsr, &pitching_ratings_vsl, &pitching_ratings_talent,
          &true_pitching_ratings_overall, &true_pitching_ratings_vsr, &true_pitching_ratings_vsl,
          &true_pitching_ratings_talent})
        if (!pitching_set(io, *set)) return false;
    if (io.has(8) &&
        (!pitch_list(io, pitching_ratings_pitches) || !pitch_list(io, true_pitching_ratings_pitches) ||
         !pitch_list(io, pitching_ratings_pitches_talent) ||
         !pitch_list(io, true_pitching_ratings_pitches_talent)))
        return false;
    if (io.has(9) && !pitch_list(io, initial_pitching_ratings_pitches_talent)) return false;
    if (io.has(11) &&
        !io.each_byte(true_pitching_ratings_pitches[PITCH_CUTTER],
                      true_pitching_ratings_pitches_talent[PITCH_CUTTER],
                      initial_pitching_ratings_pitches_talent[PITCH_CUTTER],
                      pitching_ratings_pitches[PITCH_CUTTER], pitching_ratings_pitches_talent[PITCH_CUTTER]))
        return false;
    if (!io.u8(pitching_ratings_misc.velocity)) return false;
    if (!io.has(8) && !io.zeros(11)) return false;
    if (!io.each_byte(pitching_ratings_misc.stamina, pitching_ratings_misc.ground_fly,
                      pitching_ratings_misc.hold, true_pitching_ratings_misc.velocity))
        return false;
    if (!io.has(8) && !pitch_list(io, true_pitching_ratings_pitches_talent)) return false;
    if (!io.each_byte(true_pitching_ratings_misc.stamina, true_pitching_ratings_misc.ground_fly,
                      true_pitching_ratings_misc.hold) ||
        !fielding(io, fielding_ratings) || !fielding(io, true_fielding_ratings) ||
        !io.bytes(fielding_experience, int32_t(std::size(fielding_experience))) ||
        !running(io, displayed_running_ratings) || !running(io, running_ratings))
        return false;
    announce(io, "ratings");
    return true;
}

bool PLAYER::walk_misc(FIELD_WALK& io, PLAYER_STRATEGY& old) {
    if (!io.each_byte(position, role, misc_flag_1, misc_flag_2) ||
        !io.each_short(values.offensive_value, values.offensive_value_talent, values.offensive_value_vsl,
                       values.offensive_value_vsr, values.leadoff_value_vsl, values.leadoff_value_vsr,
                       values.pitching_value, values.pitching_value_talent, values.pitching_value_vsl,
                       values.pitching_value_vsr))
        return false;
    for (int16_t& slot : values.value_slots)
        if (!io.i16(slot)) return false;
    if (!io.each_short(values.overall_value, values.overall_value_vsl, values.overall_value_vsr,
                       values.talent_value, values.career_value, values.running_value,
                       values.stealing_value) ||
        !io.f64(values.season_performance) || !io.u8(college) || !io.i16(draft_year) ||
        !io.each_byte(draft_round, draft_pick, draft_eligible) || !io.i32(draft_league_id) ||
        !io.u16(suspended_games) || !io.u8(hidden) ||
        !io.each_int(personality_value_1, personality_value_2) ||
        !io.each_byte(hot_streak, cold_streak, turned_coach, misc_flag_3, misc_flag_4) ||
        !io.each_int(compensation_type, random_seed_1, random_seed_2, draft_team_id))
        return false;
    if (io.reading && random_seed_1 < 0) random_seed_1 = fresh_seed();
    if (io.reading && random_seed_2 < 0) random_seed_2 = fresh_seed();
    if (!io.each_byte(hall_of_fame, has_received_arbitration, was_traded, roster_flag_1) ||
        !io.each_ushort(rust, inducted))
        return false;
    if (!io.has(8) && !io.u8(true_pitching_ratings_pitches_talent[PITCH_CUTTER])) return false;
    if (!io.each_short(values.stats_value, values.stats_mod, values.ratings_value) ||
        !io.each_byte(trade_status, local_pop, national_pop, draft_protected) || !io.client(retro_id))
        return false;
    if (io.has(30) && (!io.client(history_site_id) || !io.client(bbref_id))) return false;
    if (io.has(52) && !io.client(bbref_minor_id)) return false;
    if (!io.each_short(morale, morale_player_performance, morale_team_performance,
                       morale_team_transactions) ||
        !io.u8(expectation) || !io.i16(morale_player_role) ||
        !io.each_byte(batting_ratings_overall.babip, batting_ratings_vsr.babip, batting_ratings_vsl.babip,
                      batting_ratings_talent.babip, true_batting_ratings_overall.babip,
                      true_batting_ratings_vsr.babip, true_batting_ratings_vsl.babip,
                      true_batting_ratings_talent.babip) ||
        !io.each_byte(roster_flag_2, waiver_flag, lock_popularity, misc_flag_5) || !io.i16(prospect_rank))
        return false;
    // A zero initial potential means the record predates it: the true potential stands in.
    auto initial_byte = [&io](uint8_t& value, uint8_t fallback) {
        if (!io.u8(value)) return false;
        if (io.reading && value == 0) value = fallback;
        return true;
    };
    PITCHING_RATINGS& ip = initial_pitching_ratings_talent;
    BATTING_RATINGS& ib = initial_batting_ratings_talent;
    const PITCHING_RATINGS& tp = true_pitching_ratings_talent;
    const BATTING_RATINGS& tb = true_batting_ratings_talent;
    if (!initial_byte(ip.stuff, tp.stuff) || !initial_byte(ip.control, tp.control) ||
        !initial_byte(ip.movement, tp.movement) || !initial_byte(ib.contact, tb.contact) ||
        !initial_byte(ib.gap, tb.gap) || !io.i16(ib.power))
        return false;
    if (io.reading && ib.power == 0) ib.power = tb.power;
    if (!initial_byte(ib.eye, tb.eye) || !initial_byte(ib.strikeouts, tb.strikeouts) ||
        !initial_byte(ib.babip, tb.babip))
        return false;
    if (!io.has(58) && !io.u8(old.extra_2)) return false;
    if (!io.u8(misc_flag_6) || !io.i32(bonus_demand)) return false;
    if (io.has(16) ? !io.u16(stored_person_value) : !io.zeros(5)) return false;
    announce(io, "misc");

    if (!io.u8(misc_flag_7)) return false;
    if (io.has(5)) {
        for (double* ratio : {&split_ratio_contact, &split_ratio_gap, &split_ratio_power, &split_ratio_babip,
                              &split_ratio_strikeouts, &split_ratio_eye, &split_ratio_stuff,
                              &split_ratio_movement, &split_ratio_control})
            if (!io.f64(*ratio)) return false;
    } else if (io.reading) {
        compute_split_ratios(false);
        apply_split_ratios();
    }
    announce(io, "splits");
    return true;
}

bool PLAYER::walk_other(FIELD_WALK& io, PLAYER_STRATEGY& old) {
    if (io.has(6) && (!io.u8(misc_flag_8) || !io.i16(values.pitching_stats_value))) return false;
    if (!io.each_byte(misc_flag_9, is_suspended) || !io.each_ushort(suspension_days, suspension_count))
        return false;
    if (io.has(7) && (!io.each_int(roster_value_2, arbitration_value) || !io.u8(misc_flag_10))) return false;
    if (io.has(10) && !io.i32(random_seed_3)) return false;
    if (io.has(12) && !io.each_ushort(injury_setbacks, injury_length)) return false;
    if (io.has(13) && !io.u16(misc_count_1)) return false;
    if (io.has(14) && !io.each_short(values.value_extra_1, values.value_extra_2)) return false;
    if (io.has(15) && !io.i16(values.value_extra_3)) return false;
    if (io.has(17) && (!io.u16(draft_negotiation_days) || !signing_offer(io, draft_signing_offer) ||
                       !signing_offer(io, draft_signing_offer_2)))
        return false;
    if (io.has(18) && (!io.each_byte(misc_flag_11, draft_signing_offer.pending, draft_signing_offer_2.pending,
                                     draft_supplemental) ||
                       !io.i16(draft_overall_pick)))
        return false;
    if (io.has(19) && (!io.u8(draft_flag_2) || !io.client(injury_diagnosis))) return false;
    if ((io.has(20) && !io.u8(roster_flag_3)) || (io.has(21) && !io.u8(draft_flag_1)) ||
        (io.has(22) && !io.u16(retirement_year)) || (io.has(23) && !io.i32(misc_value_2)) ||
        (io.has(24) && !io.u8(roster_flag_4)) || (io.has(25) && !io.i32(misc_value_5)) ||
        (io.has(26) && !io.u8(converted_position)) || (io.has(28) && !io.u8(roster_flag_5)))
        return false;
    if (io.has(29) && !io.has(58) && !io.u8(old.extra_3)) return false;
    if (io.has(31) && (!io.each_byte(misc_flag_16, misc_flag_15) || !io.i32(misc_value_4))) return false;
    if ((io.has(32) && !io.each_short(morale_clubhouse, national_pop_adjustment)) ||
        (io.has(33) && !io.u8(roster_flag_6)) || (io.has(34) && !io.u8(roster_flag_7)))
        return false;
    if (io.has(35) && (!io.i32(injury_detail_id) || !io.u16(injury_detail_days) ||
                       !io.u8(injury_detail_kind) || !io.u16(rehab_days_left) || !io.client(injury_date)))
        return false;
    if (io.has(36) && (!io.u8(injury_detail_flag) || !io.u16(injury_detail_value))) return false;
    if ((io.has(37) && !io.f64(triples_ratio)) || (io.has(38) && !io.u8(roster_flag_8))) return false;
    if (io.has(39) && !io.has(58) && !short_byte(io, old.extra_1)) return false;
    if ((io.has(40) && !io.i32(pitch_seed)) ||
        (io.has(41) && !io.each_int(historical_season, misc_value_3)) ||
        (io.has(42) && !io.u16(roster_count_1)) || (io.has(43) && !io.u8(misc_flag_14)) ||
        (io.has(44) && !io.i32(misc_value_1)) || (io.has(45) && !io.u8(international_amateur_free_agent)) ||
        (io.has(46) && !io.i16(local_pop_adjustment)))
        return false;
    if (io.has(48)) {
        if (!io.i32(rule_5_return_team_id) || !io.ints(random_seeds, int32_t(std::size(random_seeds))))
            return false;
    } else if (io.reading) {
        for (int32_t& seed : random_seeds)
            seed = fresh_seed();
    }
    if (io.has(49) && !io.u8(misc_flag_17)) return false;
    if (io.has(50) && !io.has(58) &&
        (!short_byte(io, old.extra_4) || !short_byte(io, old.extra_5) || !short_byte(io, old.extra_6)))
        return false;
    if ((io.has(51) && !io.i16(draft_eligible_year)) || (io.has(53) && !io.client(misc_text))) return false;
    announce(io, "other");
    return true;
}

bool PLAYER::walk_lists(FIELD_WALK& io) {
    // A season adds its lines at the end of the lists; reading sorts them (a stable sort), so
    // writing sorts them first and the file holds the order a reading keeps.
    if (!io.reading) sort_season_lines();
    if (io.has(54) && (!walk_list<PLAYER_GAME_ACHIEVEMENT>(io, game_achievements) ||
                       !walk_list<PLAYER_SALARY_HISTORY>(io, salary_history)))
        return false;
    announce(io, "achievement");
    if ((io.has(55) && !io.i32(misc_value_6)) ||
        (io.has(56) && (!io.u16(acquired_how) || !io.client(acquired_date))))
        return false;
    if (io.reading) clear_scouting_reports();
    if (!walk_list<SCOUTING_REPORT>(io, scouting_reports)) return false;
    announce(io, "scouting report");
    if (io.has(47)) {
        if (io.reading) clear_scouting_history();
        if (!walk_list<COMPRESSED_SCOUTING_REPORT>(io, scouting_history)) return false;
        announce(io, "scouting history");
    }
    if (io.reading) clear_real_fielding_ratings();
    if (io.has(27) && !walk_list<REAL_FIELDING_RATINGS>(io, real_fielding_ratings)) return false;
    announce(io, "real fielding ratings");
    if (!walk_list<PLAYER_EVENT>(io, events)) return false;
    announce(io, "player events");
    // A retired player keeps no game-by-game lines: they are read past and dropped.
    const bool drop = io.reading && retired != 0;
    if (!walk_list<BASIC_BATTING_STATS>(io, real_career_batting)) return false;
    announce(io, "real_career_batting");
    if (!walk_list<BASIC_PITCHING_STATS>(io, real_career_pitching)) return false;
    announce(io, "real_career_pitching");
    if (!walk_list<BASIC_FIELDING_STATS>(io, real_career_fielding)) return false;
    announce(io, "real_career_fielding");
    if (!walk_list<BASIC_BATTING_STATS>(io, career_batting)) return false;
    announce(io, "career_batting");
    if (!walk_list<BASIC_BATTING_STATS>(io, game_batting, drop)) return false;
    announce(io, "game_batting");
    if (!walk_list<SHORT_BATTING_STATS>(io, at_bat_batting, drop)) return false;
    announce(io, "at_bat_batting");
    if (!walk_list<INDIVIDUAL_BATTING_STATS>(io, individual_career_batting, drop)) return false;
    announce(io, "individual_career_batting");
    if (!walk_list<BASIC_PITCHING_STATS>(io, career_pitching)) return false;
    announce(io, "career_pitching");
    if (!walk_list<BASIC_PITCHING_STATS>(io, game_pitching, drop)) return false;
    announce(io, "game_pitching");
    if (!walk_list<BASIC_FIELDING_STATS>(io, career_fielding)) return false;
    announce(io, "career_fielding");
    if (!walk_list<PLAYER_AWARD>(io, awards)) return false;
    announce(io, "awards");
    if (!walk_list<PLAYER_STREAK>(io, streaks)) return false;
    announce(io, "streaks");
    if (!walk_list<PLAYER_LEAGUE_LEADER>(io, leaders)) return false;
    announce(io, "leaders");
    if (io.reading) sort_season_lines();
    return true;
}

void PLAYER::sort_season_lines() {
    real_career_batting.sort(compare_batting_season_records, 1);
    career_batting.sort(compare_batting_season_records, 1);
    real_career_pitching.sort(compare_pitching_season_records, 1);
    career_pitching.sort(compare_pitching_season_records, 1);
    career_fielding.sort(compare_fielding_season_records, 1);
}

bool PLAYER::put_to_team_file(DATA_DEVICE& device) {
    FIELD_WALK io(device, false);
    return walk_team_file(io);
}

bool PLAYER::get_from_team_file(DATA_DEVICE& device) {
    FIELD_WALK io(device, true);
    return walk_team_file(io);
}

bool PLAYER::walk_team_file(FIELD_WALK& io) {
    // A file without a contract length leaves the player's own.
    uint8_t contract_years = contract.years;
    if (!io.each_int(team_id, last_team_id, organization_id, last_organization_id, league_id,
                     last_league_id) ||
        !io.each_byte(free_agent, position, role, injury_dl_left) ||
        !io.each_byte(roster_uniform_number, playing_level, is_active, is_on_secondary, is_on_dl, is_on_dl60,
                      just_signed, must_be_active, designated_for_assignment, mlb_service_years,
                      secondary_service_years, pro_service_years) ||
        !io.each_ushort(mlb_service_days, secondary_service_days, pro_service_days,
                        mlb_service_days_this_year, secondary_service_days_this_year,
                        pro_service_days_this_year, dl_days_this_year) ||
        !io.each_byte(is_on_waivers, irrevocable_waivers, days_on_waivers, days_on_waivers_left,
                      days_on_dfa_left) ||
        !io.i32(claimed_team_id) || !io.each_ushort(last_day_on_waivers, options_used) ||
        !io.u8(option_used_this_year) || !io.u16(years_protected_from_rule_5) ||
        !io.each_byte(has_received_arbitration, was_traded) || !io.i16(morale_team_transactions) ||
        !io.each_byte(trade_status, uniform_number, waiver_flag, draft_protected) ||
        !io.each_byte(contract.option_marks[0], contract.option_marks[1], contract_years))
        return false;
    if (io.reading && contract_years != 0) contract.years = contract_years;
    if (!io.u8(misc_flag_10) || !io.i32(arbitration_value) || !io.u16(rehab_days_left) ||
        !io.i32(misc_value_6) || !io.zeros(3) || !io.u8(updated) || !io.u16(draft_negotiation_days) ||
        !signing_offer(io, draft_signing_offer) || !io.u8(draft_signing_offer.pending) ||
        !signing_offer(io, draft_signing_offer_2) || !io.u8(draft_signing_offer_2.pending))
        return false;
    if (io.reading) clear_strategies();
    return walk_strategies(io, strategies) && io.u8(injury_dl_playoff_round);
}
