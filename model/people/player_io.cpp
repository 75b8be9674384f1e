// The stored player record: one walk over the fields serves both the writer (always the newest
// layout) and the reader (every stored version, with the defaults and conversions older layouts
// need), so that the two can never drift apart.
#include "memory_info.h"
#include "player.h"
#include "player_records.h"
#include "random.h"
#include "scouting_report.h"
#include "standin_season_sort.h"

namespace {

// The pitch list order of the stored record: the 12-pitch order without the cutter.
constexpr int32_t stored_pitch_order[11] = {
    PITCH_FASTBALL, PITCH_SLIDER,   PITCH_CURVEBALL,   PITCH_SCREWBALL,    PITCH_FORKBALL,    PITCH_CHANGEUP,
    PITCH_SINKER,   PITCH_SPLITTER, PITCH_KNUCKLEBALL, PITCH_CIRCLECHANGE, PITCH_KNUCKLECURVE};

// The strategy values older layouts kept in the player record, before each organisation had
// its own record.
struct OLD_STRATEGY {
    int32_t override_team = 0, stealing = 0, running = 0, bunt_for_hit = 0, sac_bunt = 0, hit_run = 0,
            hook_start = 0, hook_relief = 0, pitch_count = 0, only_allow_single_inning_saves = 0,
            pitch_around = 0, sticky_lineup = 0, sticky_position = 0, no_pinch_if_rested = 0,
            never_pinch_hit = 0, defensive_sub = 0, never_defensive_sub_for = 0, extra_1 = 0, extra_2 = 0,
            extra_3 = 0, extra_4 = 0, extra_5 = 0, extra_6 = 0;
};

class FIELD_STREAM {
public:
    FIELD_STREAM(DATA_DEVICE& device_value, bool reading_value)
        : device(device_value), reading(reading_value) {}

    DATA_DEVICE& device;
    const bool reading;

    bool u8(uint8_t& value) { return reading ? device.read_byte(value) : device.write_byte(value); }
    bool u16(uint16_t& value) { return reading ? device.read_ushort(value) : device.write_ushort(value); }
    bool i16(int16_t& value) { return reading ? device.read_short(value) : device.write_short(value); }
    bool i32(int32_t& value) { return reading ? device.read_int(value) : device.write_int(value); }
    bool dbl(double& value) { return reading ? device.read_double(value) : device.write_double(value); }
    bool client(DATA_DEVICE_CLIENT& value) {
        return reading ? value.get_from_data_device(device) : value.put_to_data_device(device);
    }
    template <typename... T>
    bool bytes(T&... values) {
        return (u8(values) && ...);
    }
    template <typename... T>
    bool ushorts(T&... values) {
        return (u16(values) && ...);
    }
    bool batting_set(BATTING_RATINGS& set) {
        return u8(set.contact) && u8(set.gap) && i16(set.power) && u8(set.eye) && u8(set.strikeouts) &&
               u8(set.hp);
    }
    bool pitching_set(PITCHING_RATINGS& set) {
        return bytes(set.stuff, set.control, set.movement, set.balk, set.hp, set.wild_pitch);
    }
    bool pitch_list(uint8_t* pitches) {
        for (int32_t index : stored_pitch_order)
            if (!u8(pitches[index])) return false;
        return true;
    }
    bool fielding(FIELDING_RATINGS& set) {
        return bytes(set.infield_range, set.infield_arm, set.turn_doubleplay, set.outfield_range,
                     set.outfield_arm, set.catcher_arm, set.catcher_ability, set.infield_error,
                     set.outfield_error);
    }
    bool running(RUNNING_RATINGS& set) { return bytes(set.speed, set.stealing, set.baserunning); }
    bool skip(int32_t count) {
        uint8_t dropped = 0;
        for (int32_t i = 0; i < count; ++i)
            if (!device.read_byte(dropped)) return false;
        return true;
    }
    bool signing_offer(DRAFT_SIGNING_OFFER& offer) {
        return i32(offer.signing_bonus) && client(offer.offer_date) && u8(offer.major_league_contract) &&
               u8(offer.rejected) && u8(offer.offer_flag) && i32(offer.salary) && u8(offer.contract_years);
    }
};

void announce(const char* section) {
    if (memory_info_tracker) memory_info_tracker->mark(section);
}

// A seed that must stay the same for a player over time; older files left some unset.
int32_t fresh_seed() {
    return random_in_range(1, 10000000);
}

// Appends, doubling the block when it is full: a stored list can be as long as its file allows,
// and growing by the list's step would copy it over and over.
bool add_doubling(PTRARRAY& list, void* item) {
    if (list.length == list.capacity) {
        const int64_t wanted = list.capacity < 8 ? 16 : int64_t(list.capacity) * 2;
        if (!list.reserve(int32_t(wanted < INT32_MAX / 8 ? wanted : INT32_MAX / 8))) return false;
    }
    return list.add(item);
}

template <typename T>
bool transfer_list(FIELD_STREAM& stream, PTRARRAY& list, bool discard = false) {
    if (!stream.reading) {
        if (!stream.device.write_int(list.get_length())) return false;
        for (int32_t i = 0; i < list.get_length(); ++i)
            if (!list.get_as<T>(i)->put_to_data_device(stream.device)) return false;
        return true;
    }
    // Every element takes a byte at least.
    int32_t count = 0;
    if (!stream.device.read_count(count, 1)) return false;
    for (int32_t i = 0; i < count; ++i) {
        T* element = new T();
        if (!element->get_from_data_device(stream.device)) {
            delete element;
            return false;
        }
        if (discard) {
            delete element;
        } else if (!add_doubling(list, element)) {
            delete element;
            return false;
        }
    }
    return true;
}

template <typename T>
void delete_elements(PTRARRAY& list) {
    list.delete_all<T>();
}

bool transfer_strategies(FIELD_STREAM& stream, PTRARRAY& strategies) {
    if (!stream.reading) {
        if (!stream.device.write_int(strategies.get_length())) return false;
        for (int32_t i = 0; i < strategies.get_length(); ++i) {
            PLAYER_STRATEGY* strategy = strategies.get_as<PLAYER_STRATEGY>(i);
            if (!stream.device.write_int(strategy->organization_id) ||
                !stream.device.write_block(strategy->bytes(), PLAYER_STRATEGY::byte_count))
                return false;
        }
        return true;
    }
    int32_t count = 0;
    if (!stream.device.read_count(count, 4 + PLAYER_STRATEGY::byte_count)) return false;
    for (int32_t i = 0; i < count; ++i) {
        auto* strategy = new PLAYER_STRATEGY();
        if (!stream.device.read_int(strategy->organization_id) ||
            !stream.device.read_block(strategy->bytes(), PLAYER_STRATEGY::byte_count) ||
            !add_doubling(strategies, strategy)) {
            delete strategy;
            return false;
        }
    }
    return true;
}

} // namespace

bool PLAYER::get_from_data_device(DATA_DEVICE& device) {
    const int32_t v = player_data_version;
    FIELD_STREAM io(device, true);
    OLD_STRATEGY old;

    // Roster status.
    if (!PERSON::get_from_data_device(device) || !io.client(historical_id) ||
        !io.client(historical_team_id) || !io.u16(status_icon) || !io.i32(best_contract_offer_id) ||
        !io.bytes(injury_is_injured, injury_dl_left) || !io.u16(injury_left) || !io.i32(injury_id) ||
        !io.bytes(prone_overall, prone_leg, prone_back, prone_arm) ||
        !io.bytes(injury_career_ending, injury_dtd_injury))
        return false;
    if (retired) {
        injury_is_injured = 0;
        injury_left = 0;
    }
    if (!io.u16(dtd_injury_effect) || !io.i16(fatigue_spare) || !io.u8(fatigue_played_today) ||
        !io.i16(fatigue_points))
        return false;
    for (int16_t& pitches : fatigue_pitches)
        if (!io.i16(pitches)) return false;
    if (!io.bytes(roster_uniform_number, playing_level, is_active, is_on_secondary, is_on_dl, is_on_dl60,
                  just_signed, must_be_active, designated_for_assignment) ||
        !io.bytes(mlb_service_years, secondary_service_years, pro_service_years) ||
        !io.ushorts(mlb_service_days, secondary_service_days, pro_service_days, mlb_service_days_this_year,
                    secondary_service_days_this_year, pro_service_days_this_year, dl_days_this_year) ||
        !io.bytes(is_on_waivers, irrevocable_waivers, days_on_waivers, days_on_waivers_left,
                  days_on_dfa_left) ||
        !io.i32(claimed_team_id) || !io.ushorts(last_day_on_waivers, options_used) ||
        !io.u8(option_used_this_year) || !io.u16(years_protected_from_rule_5) || !io.client(contract) ||
        !io.client(contract_extension))
        return false;
    contract.player_id = id;
    announce("roster status");

    // Ratings; retired players of the first layouts carried none.
    if (!(retired && v <= 3)) {
        if (v < 58) {
            uint8_t override_team = 0, single_inning = 0, sticky_lineup = 0, sticky_position = 0,
                    no_pinch = 0, never_pinch = 0, defensive_sub = 0, never_defensive = 0;
            if (!io.u8(override_team) || !io.i32(old.stealing) || !io.i32(old.running) ||
                !io.i32(old.hit_run) || !io.i32(old.bunt_for_hit) || !io.i32(old.sac_bunt) ||
                !io.i32(old.hook_start) || !io.i32(old.hook_relief) || !io.i32(old.pitch_count) ||
                !io.u8(single_inning) || !io.i32(old.pitch_around) ||
                !io.bytes(sticky_lineup, sticky_position, no_pinch, never_pinch, defensive_sub,
                          never_defensive))
                return false;
            old.override_team = override_team;
            old.only_allow_single_inning_saves = single_inning;
            old.sticky_lineup = sticky_lineup;
            old.sticky_position = sticky_position;
            old.no_pinch_if_rested = no_pinch;
            old.never_pinch_hit = never_pinch;
            old.defensive_sub = defensive_sub;
            old.never_defensive_sub_for = never_defensive;
        }
        if (!io.batting_set(batting_ratings_overall) || !io.batting_set(batting_ratings_vsr) ||
            !io.batting_set(batting_ratings_vsl) || !io.batting_set(batting_ratings_talent) ||
            !io.batting_set(true_batting_ratings_overall) || !io.batting_set(true_batting_ratings_vsr) ||
            !io.batting_set(true_batting_ratings_vsl) || !io.batting_set(true_batting_ratings_talent) ||
            !io.bytes(batting_ratings_misc.bunt, batting_ratings_misc.bunt_for_hit,
                      batting_ratings_misc.hitter_type, batting_ratings_misc.groundball_pct) ||
            !io.bytes(true_batting_ratings_misc.bunt, true_batting_ratings_misc.bunt_for_hit,
                      true_batting_ratings_misc.hitter_type, true_batting_ratings_misc.groundball_pct) ||
            !io.pitching_set(pitching_ratings_overall) || !io.pitching_set(pitching_ratings_vsr) ||
            !io.pitching_set(pitching_ratings_vsl) || !io.pitching_set(pitching_ratings_talent) ||
            !io.pitching_set(true_pitching_ratings_overall) || !io.pitching_set(true_pitching_ratings_vsr) ||
            !io.pitching_set(true_pitching_ratings_vsl) || !io.pitching_set(true_pitching_ratings_talent))
            return false;
        if (v > 7 &&
            (!io.pitch_list(pitching_ratings_pitches) || !io.pitch_list(true_pitching_ratings_pitches) ||
             !io.pitch_list(pitching_ratings_pitches_talent) ||
             !io.pitch_list(true_pitching_ratings_pitches_talent)))
            return false;
        if (v > 8 && !io.pitch_list(initial_pitching_ratings_pitches_talent)) return false;
        if (v > 10 &&
            !io.bytes(true_pitching_ratings_pitches[PITCH_CUTTER],
                      true_pitching_ratings_pitches_talent[PITCH_CUTTER],
                      initial_pitching_ratings_pitches_talent[PITCH_CUTTER],
                      pitching_ratings_pitches[PITCH_CUTTER], pitching_ratings_pitches_talent[PITCH_CUTTER]))
            return false;
        if (!io.u8(pitching_ratings_misc.velocity)) return false;
        if (v <= 7 && !io.skip(11)) return false;
        if (!io.bytes(pitching_ratings_misc.stamina, pitching_ratings_misc.ground_fly,
                      pitching_ratings_misc.hold, true_pitching_ratings_misc.velocity))
            return false;
        if (v <= 7 && !io.pitch_list(true_pitching_ratings_pitches_talent)) return false;
        if (!io.bytes(true_pitching_ratings_misc.stamina, true_pitching_ratings_misc.ground_fly,
                      true_pitching_ratings_misc.hold) ||
            !io.fielding(fielding_ratings) || !io.fielding(true_fielding_ratings))
            return false;
        for (uint8_t& experience_value : fielding_experience)
            if (!io.u8(experience_value)) return false;
        if (!io.running(displayed_running_ratings) || !io.running(running_ratings)) return false;
    }
    announce("ratings");

    // Misc.
    if (!io.bytes(position, role, misc_flag_1, misc_flag_2) || !io.i16(values.offensive_value) ||
        !io.i16(values.offensive_value_talent) || !io.i16(values.offensive_value_vsl) ||
        !io.i16(values.offensive_value_vsr) || !io.i16(values.leadoff_value_vsl) ||
        !io.i16(values.leadoff_value_vsr) || !io.i16(values.pitching_value) ||
        !io.i16(values.pitching_value_talent) || !io.i16(values.pitching_value_vsl) ||
        !io.i16(values.pitching_value_vsr))
        return false;
    for (int16_t& slot : values.value_slots)
        if (!io.i16(slot)) return false;
    if (!io.i16(values.overall_value) || !io.i16(values.overall_value_vsl) ||
        !io.i16(values.overall_value_vsr) || !io.i16(values.talent_value) || !io.i16(values.career_value) ||
        !io.i16(values.running_value) || !io.i16(values.stealing_value) ||
        !io.dbl(values.season_performance) || !io.u8(college) || !io.i16(draft_year) ||
        !io.bytes(draft_round, draft_pick, draft_eligible) || !io.i32(draft_league_id) ||
        !io.u16(suspended_games) || !io.u8(hidden) || !io.i32(personality_value_1) ||
        !io.i32(personality_value_2) ||
        !io.bytes(hot_streak, cold_streak, turned_coach, misc_flag_3, misc_flag_4) ||
        !io.i32(compensation_type) || !io.i32(random_seed_1) || !io.i32(random_seed_2) ||
        !io.i32(draft_team_id))
        return false;
    if (random_seed_1 < 0) random_seed_1 = fresh_seed();
    if (random_seed_2 < 0) random_seed_2 = fresh_seed();
    if (!io.bytes(hall_of_fame, has_received_arbitration, was_traded, roster_flag_1) ||
        !io.ushorts(rust, inducted))
        return false;
    if (v <= 7 && !io.u8(true_pitching_ratings_pitches_talent[PITCH_CUTTER])) return false;
    if (!io.i16(values.stats_value) || !io.i16(values.stats_mod) || !io.i16(values.ratings_value) ||
        !io.bytes(trade_status, local_pop, national_pop, draft_protected) || !io.client(retro_id))
        return false;
    if (v > 29 && (!io.client(history_site_id) || !io.client(bbref_id))) return false;
    if (v > 51 && !io.client(bbref_minor_id)) return false;
    if (!io.ushorts(morale, morale_player_performance, morale_team_performance, morale_team_transactions) ||
        !io.u8(expectation) || !io.u16(morale_player_role) ||
        !io.bytes(batting_ratings_overall.babip, batting_ratings_vsr.babip, batting_ratings_vsl.babip,
                  batting_ratings_talent.babip, true_batting_ratings_overall.babip,
                  true_batting_ratings_vsr.babip, true_batting_ratings_vsl.babip,
                  true_batting_ratings_talent.babip) ||
        !io.bytes(roster_flag_2, waiver_flag, lock_popularity, misc_flag_5) || !io.i16(prospect_rank))
        return false;
    // A zero initial potential means the record predates it: the true potential stands in.
    auto initial_byte = [&](uint8_t& value, uint8_t fallback) {
        if (!io.u8(value)) return false;
        if (value == 0) value = fallback;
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
    if (ib.power == 0) ib.power = tb.power;
    if (!initial_byte(ib.eye, tb.eye) || !initial_byte(ib.strikeouts, tb.strikeouts) ||
        !initial_byte(ib.babip, tb.babip))
        return false;
    // A batting value still 0 had a true potential of 0 as well (a blank player), which this
    // load's normalisation puts on the rating scale. It takes that settled value at the end;
    // left at 0, the next load would take it instead and write a different record.
    auto fill_initial_batting = [&] {
        if (ib.contact == 0) ib.contact = tb.contact;
        if (ib.gap == 0) ib.gap = tb.gap;
        if (ib.power == 0) ib.power = tb.power;
        if (ib.eye == 0) ib.eye = tb.eye;
        if (ib.strikeouts == 0) ib.strikeouts = tb.strikeouts;
        if (ib.babip == 0) ib.babip = tb.babip;
    };
    if (v < 58) {
        uint8_t value = 0;
        if (!io.u8(value)) return false;
        old.extra_2 = value;
    }
    if (!io.u8(misc_flag_6) || !io.i32(bonus_demand)) return false;
    if (v > 15 ? !io.u16(stored_person_value) : !io.skip(5)) return false;
    announce("misc");

    // Splits.
    if (!io.u8(misc_flag_7)) return false;
    if (v > 4) {
        if (!io.dbl(split_ratio_contact) || !io.dbl(split_ratio_gap) || !io.dbl(split_ratio_power) ||
            !io.dbl(split_ratio_babip) || !io.dbl(split_ratio_strikeouts) || !io.dbl(split_ratio_eye) ||
            !io.dbl(split_ratio_stuff) || !io.dbl(split_ratio_movement) || !io.dbl(split_ratio_control))
            return false;
    } else {
        compute_split_ratios(false);
        apply_split_ratios();
    }
    announce("splits");

    // Other.
    if (v > 5 && (!io.u8(misc_flag_8) || !io.i16(values.pitching_stats_value))) return false;
    if (!io.bytes(misc_flag_9, is_suspended) || !io.ushorts(suspension_days, suspension_count)) return false;
    if (v > 6 && (!io.i32(roster_value_2) || !io.i32(arbitration_value) || !io.u8(misc_flag_10)))
        return false;
    if (v > 9 && !io.i32(random_seed_3)) return false;
    if (v > 11 && !io.ushorts(injury_count_extra, injury_count)) return false;
    if (v > 12 && !io.u16(misc_count_1)) return false;
    if (v > 13 && (!io.i16(values.value_extra_1) || !io.i16(values.value_extra_2))) return false;
    if (v > 14 && !io.i16(values.value_extra_3)) return false;
    if (v > 16 && (!io.u16(draft_negotiation_days) || !io.signing_offer(draft_signing_offer) ||
                   !io.signing_offer(draft_signing_offer_2)))
        return false;
    if (v > 17 && (!io.bytes(misc_flag_11, draft_signing_offer.pending, draft_signing_offer_2.pending,
                             draft_supplemental) ||
                   !io.i16(draft_overall_pick)))
        return false;
    if (v > 18 && (!io.u8(draft_flag_2) || !io.client(injury_diagnosis))) return false;
    if ((v > 19 && !io.u8(roster_flag_3)) || (v > 20 && !io.u8(draft_flag_1)) ||
        (v > 21 && !io.u16(retirement_year)) || (v > 22 && !io.i32(misc_value_2)) ||
        (v > 23 && !io.u8(roster_flag_4)) || (v > 24 && !io.i32(misc_value_5)) ||
        (v > 25 && !io.u8(converted_position)) || (v > 27 && !io.u8(roster_flag_5)))
        return false;
    if (v >= 29 && v <= 57) {
        uint8_t value = 0;
        if (!io.u8(value)) return false;
        old.extra_3 = value;
    }
    if (v > 30 && (!io.bytes(misc_flag_16, misc_flag_15) || !io.i32(misc_value_4))) return false;
    if ((v > 31 && !io.ushorts(misc_count_2, misc_count_3)) || (v > 32 && !io.u8(roster_flag_6)) ||
        (v > 33 && !io.u8(roster_flag_7)))
        return false;
    if (v > 34 && (!io.i32(injury_detail_id) || !io.u16(injury_detail_days) || !io.u8(injury_detail_kind) ||
                   !io.u16(rehab_days_left) || !io.client(injury_date)))
        return false;
    if (v > 35 && (!io.u8(injury_detail_flag) || !io.u16(injury_detail_value))) return false;
    if ((v > 36 && !io.dbl(triples_ratio)) || (v > 37 && !io.u8(roster_flag_8))) return false;
    if (v >= 39 && v <= 57) {
        uint16_t value = 0;
        if (!io.u16(value)) return false;
        old.extra_1 = value;
    }
    if ((v > 39 && !io.i32(pitch_seed)) ||
        (v > 40 && (!io.i32(historical_season) || !io.i32(misc_value_3))) ||
        (v > 41 && !io.u16(roster_count_1)) || (v > 42 && !io.u8(misc_flag_14)) ||
        (v > 43 && !io.i32(misc_value_1)) || (v > 44 && !io.u8(international_amateur_free_agent)) ||
        (v > 45 && !io.u16(misc_count_4)))
        return false;
    if (v > 47) {
        if (!io.i32(rule_5_return_team_id)) return false;
        for (int32_t& seed : random_seeds)
            if (!io.i32(seed)) return false;
    } else {
        for (int32_t& seed : random_seeds)
            seed = fresh_seed();
    }
    if (v > 48 && !io.u8(misc_flag_17)) return false;
    if (v >= 50 && v <= 57) {
        uint16_t values_read[3] = {};
        if (!io.ushorts(values_read[0], values_read[1], values_read[2])) return false;
        old.extra_4 = values_read[0];
        old.extra_5 = values_read[1];
        old.extra_6 = values_read[2];
    }
    if ((v > 50 && !io.i16(draft_eligible_year)) || (v > 52 && !io.client(misc_text))) return false;
    announce("other");

    if (!read_lists(device)) return false;

    if (v < 3) {
        calculate_overall_ratings();
        fill_initial_batting();
        return true;
    }
    if (!transfer_list<BASIC_BATTING_STATS>(io, real_adjusted_career_batting)) return false;
    real_adjusted_career_batting.sort(compare_batting_season_records);
    announce("real_adjusted_career_batting");
    if (!transfer_list<BASIC_PITCHING_STATS>(io, real_adjusted_career_pitching)) return false;
    real_adjusted_career_pitching.sort(compare_pitching_season_records);
    announce("real_adjusted_career_pitching");
    if (!transfer_list<BASIC_FIELDING_STATS>(io, real_adjusted_career_fielding)) return false;
    announce("real_adjusted_career_fielding");
    if (v > 8) calculate_overall_ratings();
    fill_initial_batting();
    announce("calculate_overall_ratings");

    if (v > 56 && !io.u16(team_role)) return false;
    if (v > 57) {
        if (!transfer_strategies(io, strategies)) return false;
    } else {
        auto* strategy = new PLAYER_STRATEGY();
        strategy->organization_id = organization_id;
        const int32_t scratch[] = {old.override_team,
                                   old.stealing,
                                   old.running,
                                   old.bunt_for_hit,
                                   old.sac_bunt,
                                   old.hit_run,
                                   old.hook_start,
                                   old.hook_relief,
                                   old.pitch_count,
                                   old.only_allow_single_inning_saves,
                                   old.pitch_around,
                                   old.sticky_lineup,
                                   old.sticky_position,
                                   old.no_pinch_if_rested,
                                   old.never_pinch_hit,
                                   old.defensive_sub,
                                   old.never_defensive_sub_for,
                                   old.extra_1,
                                   old.extra_2,
                                   old.extra_3,
                                   old.extra_4,
                                   old.extra_5,
                                   old.extra_6};
        for (int32_t i = 0; i < 23; ++i)
            strategy->bytes()[i] = uint8_t(scratch[i] & 0xFF);
        strategy->position = position;
        strategy->role = role;
        if (!strategies.add(strategy)) {
            delete strategy;
            return false;
        }
    }
    if (v > 58 && !io.u8(injury_dl_playoff_round)) return false;
    return true;
}

bool PLAYER::read_lists(DATA_DEVICE& device) {
    const int32_t v = player_data_version;
    FIELD_STREAM io(device, true);
    if (v > 53) {
        if (!transfer_list<PLAYER_GAME_ACHIEVEMENT>(io, game_achievements) ||
            !transfer_list<PLAYER_SALARY_HISTORY>(io, salary_history))
            return false;
    }
    announce("achievement");
    if ((v > 54 && !io.i32(misc_value_6)) || (v > 55 && (!io.u16(acquired_how) || !io.client(acquired_date))))
        return false;
    clear_scouting_reports();
    if (!transfer_list<SCOUTING_REPORT>(io, scouting_reports)) return false;
    announce("scouting report");
    if (v > 46) {
        clear_scouting_history();
        if (!transfer_list<COMPRESSED_SCOUTING_REPORT>(io, scouting_history)) return false;
        announce("scouting history");
    }
    clear_real_fielding_ratings();
    if (v > 26 && !transfer_list<REAL_FIELDING_RATINGS>(io, real_fielding_ratings)) return false;
    announce("real fielding ratings");
    if (!transfer_list<PLAYER_EVENT>(io, events)) return false;
    announce("player events");
    // A retired player keeps no game-by-game lines: they are read past and dropped.
    const bool drop = retired != 0;
    if (!transfer_list<BASIC_BATTING_STATS>(io, real_career_batting)) return false;
    announce("real_career_batting");
    if (!transfer_list<BASIC_PITCHING_STATS>(io, real_career_pitching)) return false;
    announce("real_career_pitching");
    if (!transfer_list<BASIC_FIELDING_STATS>(io, real_career_fielding)) return false;
    announce("real_career_fielding");
    if (!transfer_list<BASIC_BATTING_STATS>(io, career_batting)) return false;
    announce("career_batting");
    if (!transfer_list<BASIC_BATTING_STATS>(io, game_batting, drop)) return false;
    announce("game_batting");
    if (!transfer_list<SHORT_BATTING_STATS>(io, at_bat_batting, drop)) return false;
    announce("at_bat_batting");
    if (!transfer_list<INDIVIDUAL_BATTING_STATS>(io, individual_career_batting, drop)) return false;
    announce("individual_career_batting");
    if (!transfer_list<BASIC_PITCHING_STATS>(io, career_pitching)) return false;
    announce("career_pitching");
    if (!transfer_list<BASIC_PITCHING_STATS>(io, game_pitching, drop)) return false;
    announce("game_pitching");
    if (!transfer_list<BASIC_FIELDING_STATS>(io, career_fielding)) return false;
    announce("career_fielding");
    if (!transfer_list<PLAYER_AWARD>(io, awards)) return false;
    announce("awards");
    if (!transfer_list<PLAYER_STREAK>(io, streaks)) return false;
    announce("streaks");
    if (!transfer_list<PLAYER_LEAGUE_LEADER>(io, leaders)) return false;
    announce("leaders");
    real_career_batting.sort(compare_batting_season_records);
    career_batting.sort(compare_batting_season_records);
    real_career_pitching.sort(compare_pitching_season_records);
    career_pitching.sort(compare_pitching_season_records);
    career_fielding.sort(compare_fielding_season_records);
    return true;
}

bool PLAYER::put_to_data_device(DATA_DEVICE& device) {
    FIELD_STREAM io(device, false);
    if (!PERSON::put_to_data_device(device) || !io.client(historical_id) || !io.client(historical_team_id) ||
        !io.u16(status_icon) || !io.i32(best_contract_offer_id) ||
        !io.bytes(injury_is_injured, injury_dl_left) || !io.u16(injury_left) || !io.i32(injury_id) ||
        !io.bytes(prone_overall, prone_leg, prone_back, prone_arm) ||
        !io.bytes(injury_career_ending, injury_dtd_injury) || !io.u16(dtd_injury_effect) ||
        !io.i16(fatigue_spare) || !io.u8(fatigue_played_today) || !io.i16(fatigue_points))
        return false;
    for (int16_t& pitches : fatigue_pitches)
        if (!io.i16(pitches)) return false;
    if (!io.bytes(roster_uniform_number, playing_level, is_active, is_on_secondary, is_on_dl, is_on_dl60,
                  just_signed, must_be_active, designated_for_assignment) ||
        !io.bytes(mlb_service_years, secondary_service_years, pro_service_years) ||
        !io.ushorts(mlb_service_days, secondary_service_days, pro_service_days, mlb_service_days_this_year,
                    secondary_service_days_this_year, pro_service_days_this_year, dl_days_this_year) ||
        !io.bytes(is_on_waivers, irrevocable_waivers, days_on_waivers, days_on_waivers_left,
                  days_on_dfa_left) ||
        !io.i32(claimed_team_id) || !io.ushorts(last_day_on_waivers, options_used) ||
        !io.u8(option_used_this_year) || !io.u16(years_protected_from_rule_5) || !io.client(contract) ||
        !io.client(contract_extension))
        return false;

    if (!io.batting_set(batting_ratings_overall) || !io.batting_set(batting_ratings_vsr) ||
        !io.batting_set(batting_ratings_vsl) || !io.batting_set(batting_ratings_talent) ||
        !io.batting_set(true_batting_ratings_overall) || !io.batting_set(true_batting_ratings_vsr) ||
        !io.batting_set(true_batting_ratings_vsl) || !io.batting_set(true_batting_ratings_talent) ||
        !io.bytes(batting_ratings_misc.bunt, batting_ratings_misc.bunt_for_hit,
                  batting_ratings_misc.hitter_type, batting_ratings_misc.groundball_pct) ||
        !io.bytes(true_batting_ratings_misc.bunt, true_batting_ratings_misc.bunt_for_hit,
                  true_batting_ratings_misc.hitter_type, true_batting_ratings_misc.groundball_pct) ||
        !io.pitching_set(pitching_ratings_overall) || !io.pitching_set(pitching_ratings_vsr) ||
        !io.pitching_set(pitching_ratings_vsl) || !io.pitching_set(pitching_ratings_talent) ||
        !io.pitching_set(true_pitching_ratings_overall) || !io.pitching_set(true_pitching_ratings_vsr) ||
        !io.pitching_set(true_pitching_ratings_vsl) || !io.pitching_set(true_pitching_ratings_talent) ||
        !io.pitch_list(pitching_ratings_pitches) || !io.pitch_list(true_pitching_ratings_pitches) ||
        !io.pitch_list(pitching_ratings_pitches_talent) ||
        !io.pitch_list(true_pitching_ratings_pitches_talent) ||
        !io.pitch_list(initial_pitching_ratings_pitches_talent) ||
        !io.bytes(true_pitching_ratings_pitches[PITCH_CUTTER],
                  true_pitching_ratings_pitches_talent[PITCH_CUTTER],
                  initial_pitching_ratings_pitches_talent[PITCH_CUTTER],
                  pitching_ratings_pitches[PITCH_CUTTER], pitching_ratings_pitches_talent[PITCH_CUTTER]) ||
        !io.bytes(pitching_ratings_misc.velocity, pitching_ratings_misc.stamina,
                  pitching_ratings_misc.ground_fly, pitching_ratings_misc.hold,
                  true_pitching_ratings_misc.velocity, true_pitching_ratings_misc.stamina,
                  true_pitching_ratings_misc.ground_fly, true_pitching_ratings_misc.hold) ||
        !io.fielding(fielding_ratings) || !io.fielding(true_fielding_ratings))
        return false;
    for (uint8_t& experience_value : fielding_experience)
        if (!io.u8(experience_value)) return false;
    if (!io.running(displayed_running_ratings) || !io.running(running_ratings)) return false;

    if (!io.bytes(position, role, misc_flag_1, misc_flag_2) || !io.i16(values.offensive_value) ||
        !io.i16(values.offensive_value_talent) || !io.i16(values.offensive_value_vsl) ||
        !io.i16(values.offensive_value_vsr) || !io.i16(values.leadoff_value_vsl) ||
        !io.i16(values.leadoff_value_vsr) || !io.i16(values.pitching_value) ||
        !io.i16(values.pitching_value_talent) || !io.i16(values.pitching_value_vsl) ||
        !io.i16(values.pitching_value_vsr))
        return false;
    for (int16_t& slot : values.value_slots)
        if (!io.i16(slot)) return false;
    if (!io.i16(values.overall_value) || !io.i16(values.overall_value_vsl) ||
        !io.i16(values.overall_value_vsr) || !io.i16(values.talent_value) || !io.i16(values.career_value) ||
        !io.i16(values.running_value) || !io.i16(values.stealing_value) ||
        !io.dbl(values.season_performance) || !io.u8(college) || !io.i16(draft_year) ||
        !io.bytes(draft_round, draft_pick, draft_eligible) || !io.i32(draft_league_id) ||
        !io.u16(suspended_games) || !io.u8(hidden) || !io.i32(personality_value_1) ||
        !io.i32(personality_value_2) ||
        !io.bytes(hot_streak, cold_streak, turned_coach, misc_flag_3, misc_flag_4) ||
        !io.i32(compensation_type) || !io.i32(random_seed_1) || !io.i32(random_seed_2) ||
        !io.i32(draft_team_id) ||
        !io.bytes(hall_of_fame, has_received_arbitration, was_traded, roster_flag_1) ||
        !io.ushorts(rust, inducted) || !io.i16(values.stats_value) || !io.i16(values.stats_mod) ||
        !io.i16(values.ratings_value) || !io.bytes(trade_status, local_pop, national_pop, draft_protected) ||
        !io.client(retro_id) || !io.client(history_site_id) || !io.client(bbref_id) ||
        !io.client(bbref_minor_id) ||
        !io.ushorts(morale, morale_player_performance, morale_team_performance, morale_team_transactions) ||
        !io.u8(expectation) || !io.u16(morale_player_role) ||
        !io.bytes(batting_ratings_overall.babip, batting_ratings_vsr.babip, batting_ratings_vsl.babip,
                  batting_ratings_talent.babip, true_batting_ratings_overall.babip,
                  true_batting_ratings_vsr.babip, true_batting_ratings_vsl.babip,
                  true_batting_ratings_talent.babip) ||
        !io.bytes(roster_flag_2, waiver_flag, lock_popularity, misc_flag_5) || !io.i16(prospect_rank) ||
        !io.bytes(initial_pitching_ratings_talent.stuff, initial_pitching_ratings_talent.control,
                  initial_pitching_ratings_talent.movement, initial_batting_ratings_talent.contact,
                  initial_batting_ratings_talent.gap) ||
        !io.i16(initial_batting_ratings_talent.power) ||
        !io.bytes(initial_batting_ratings_talent.eye, initial_batting_ratings_talent.strikeouts,
                  initial_batting_ratings_talent.babip) ||
        !io.u8(misc_flag_6) || !io.i32(bonus_demand) || !io.u16(stored_person_value))
        return false;

    if (!io.u8(misc_flag_7) || !io.dbl(split_ratio_contact) || !io.dbl(split_ratio_gap) ||
        !io.dbl(split_ratio_power) || !io.dbl(split_ratio_babip) || !io.dbl(split_ratio_strikeouts) ||
        !io.dbl(split_ratio_eye) || !io.dbl(split_ratio_stuff) || !io.dbl(split_ratio_movement) ||
        !io.dbl(split_ratio_control))
        return false;

    if (!io.u8(misc_flag_8) || !io.i16(values.pitching_stats_value) || !io.bytes(misc_flag_9, is_suspended) ||
        !io.ushorts(suspension_days, suspension_count) || !io.i32(roster_value_2) ||
        !io.i32(arbitration_value) || !io.u8(misc_flag_10) || !io.i32(random_seed_3) ||
        !io.ushorts(injury_count_extra, injury_count) || !io.u16(misc_count_1) ||
        !io.i16(values.value_extra_1) || !io.i16(values.value_extra_2) || !io.i16(values.value_extra_3) ||
        !io.u16(draft_negotiation_days) || !io.signing_offer(draft_signing_offer) ||
        !io.signing_offer(draft_signing_offer_2) ||
        !io.bytes(misc_flag_11, draft_signing_offer.pending, draft_signing_offer_2.pending,
                  draft_supplemental) ||
        !io.i16(draft_overall_pick) || !io.u8(draft_flag_2) || !io.client(injury_diagnosis) ||
        !io.u8(roster_flag_3) || !io.u8(draft_flag_1) || !io.u16(retirement_year) || !io.i32(misc_value_2) ||
        !io.u8(roster_flag_4) || !io.i32(misc_value_5) || !io.u8(converted_position) ||
        !io.u8(roster_flag_5) || !io.bytes(misc_flag_16, misc_flag_15) || !io.i32(misc_value_4) ||
        !io.ushorts(misc_count_2, misc_count_3) || !io.u8(roster_flag_6) || !io.u8(roster_flag_7) ||
        !io.i32(injury_detail_id) || !io.u16(injury_detail_days) || !io.u8(injury_detail_kind) ||
        !io.u16(rehab_days_left) || !io.client(injury_date) || !io.u8(injury_detail_flag) ||
        !io.u16(injury_detail_value) || !io.dbl(triples_ratio) || !io.u8(roster_flag_8) ||
        !io.i32(pitch_seed) || !io.i32(historical_season) || !io.i32(misc_value_3) ||
        !io.u16(roster_count_1) || !io.u8(misc_flag_14) || !io.i32(misc_value_1) ||
        !io.u8(international_amateur_free_agent) || !io.u16(misc_count_4) || !io.i32(rule_5_return_team_id))
        return false;
    for (int32_t& seed : random_seeds)
        if (!io.i32(seed)) return false;
    if (!io.u8(misc_flag_17) || !io.i16(draft_eligible_year) || !io.client(misc_text)) return false;
    return write_lists(device);
}

bool PLAYER::write_lists(DATA_DEVICE& device) {
    FIELD_STREAM io(device, false);
    return transfer_list<PLAYER_GAME_ACHIEVEMENT>(io, game_achievements) &&
           transfer_list<PLAYER_SALARY_HISTORY>(io, salary_history) && io.i32(misc_value_6) &&
           io.u16(acquired_how) && io.client(acquired_date) &&
           transfer_list<SCOUTING_REPORT>(io, scouting_reports) &&
           transfer_list<COMPRESSED_SCOUTING_REPORT>(io, scouting_history) &&
           transfer_list<REAL_FIELDING_RATINGS>(io, real_fielding_ratings) &&
           transfer_list<PLAYER_EVENT>(io, events) &&
           transfer_list<BASIC_BATTING_STATS>(io, real_career_batting) &&
           transfer_list<BASIC_PITCHING_STATS>(io, real_career_pitching) &&
           transfer_list<BASIC_FIELDING_STATS>(io, real_career_fielding) &&
           transfer_list<BASIC_BATTING_STATS>(io, career_batting) &&
           transfer_list<BASIC_BATTING_STATS>(io, game_batting) &&
           transfer_list<SHORT_BATTING_STATS>(io, at_bat_batting) &&
           transfer_list<INDIVIDUAL_BATTING_STATS>(io, individual_career_batting) &&
           transfer_list<BASIC_PITCHING_STATS>(io, career_pitching) &&
           transfer_list<BASIC_PITCHING_STATS>(io, game_pitching) &&
           transfer_list<BASIC_FIELDING_STATS>(io, career_fielding) &&
           transfer_list<PLAYER_AWARD>(io, awards) && transfer_list<PLAYER_STREAK>(io, streaks) &&
           transfer_list<PLAYER_LEAGUE_LEADER>(io, leaders) &&
           transfer_list<BASIC_BATTING_STATS>(io, real_adjusted_career_batting) &&
           transfer_list<BASIC_PITCHING_STATS>(io, real_adjusted_career_pitching) &&
           transfer_list<BASIC_FIELDING_STATS>(io, real_adjusted_career_fielding) && io.u16(team_role) &&
           transfer_strategies(io, strategies) && io.u8(injury_dl_playoff_round);
}

bool PLAYER::put_to_team_file(DATA_DEVICE& device) {
    FIELD_STREAM io(device, false);
    uint8_t zero = 0;
    return io.i32(team_id) && io.i32(last_team_id) && io.i32(organization_id) &&
           io.i32(last_organization_id) && io.i32(league_id) && io.i32(last_league_id) &&
           io.bytes(free_agent, position, role, injury_dl_left) &&
           io.bytes(roster_uniform_number, playing_level, is_active, is_on_secondary, is_on_dl, is_on_dl60,
                    just_signed, must_be_active, designated_for_assignment, mlb_service_years,
                    secondary_service_years, pro_service_years) &&
           io.ushorts(mlb_service_days, secondary_service_days, pro_service_days, mlb_service_days_this_year,
                      secondary_service_days_this_year, pro_service_days_this_year, dl_days_this_year) &&
           io.bytes(is_on_waivers, irrevocable_waivers, days_on_waivers, days_on_waivers_left,
                    days_on_dfa_left) &&
           io.i32(claimed_team_id) && io.ushorts(last_day_on_waivers, options_used) &&
           io.u8(option_used_this_year) && io.u16(years_protected_from_rule_5) &&
           io.bytes(has_received_arbitration, was_traded) && io.u16(morale_team_transactions) &&
           io.bytes(trade_status, uniform_number, waiver_flag, draft_protected) &&
           io.bytes(contract.option_marks[0], contract.option_marks[1], contract.years) &&
           io.u8(misc_flag_10) && io.i32(arbitration_value) && io.u16(rehab_days_left) &&
           io.i32(misc_value_6) && io.bytes(zero, zero, zero) && io.u8(updated) &&
           io.u16(draft_negotiation_days) && io.signing_offer(draft_signing_offer) &&
           io.u8(draft_signing_offer.pending) && io.signing_offer(draft_signing_offer_2) &&
           io.u8(draft_signing_offer_2.pending) && transfer_strategies(io, strategies) &&
           io.u8(injury_dl_playoff_round);
}

bool PLAYER::get_from_team_file(DATA_DEVICE& device) {
    FIELD_STREAM io(device, true);
    uint8_t contract_years = 0;
    if (!io.i32(team_id) || !io.i32(last_team_id) || !io.i32(organization_id) ||
        !io.i32(last_organization_id) || !io.i32(league_id) || !io.i32(last_league_id) ||
        !io.bytes(free_agent, position, role, injury_dl_left) ||
        !io.bytes(roster_uniform_number, playing_level, is_active, is_on_secondary, is_on_dl, is_on_dl60,
                  just_signed, must_be_active, designated_for_assignment, mlb_service_years,
                  secondary_service_years, pro_service_years) ||
        !io.ushorts(mlb_service_days, secondary_service_days, pro_service_days, mlb_service_days_this_year,
                    secondary_service_days_this_year, pro_service_days_this_year, dl_days_this_year) ||
        !io.bytes(is_on_waivers, irrevocable_waivers, days_on_waivers, days_on_waivers_left,
                  days_on_dfa_left) ||
        !io.i32(claimed_team_id) || !io.ushorts(last_day_on_waivers, options_used) ||
        !io.u8(option_used_this_year) || !io.u16(years_protected_from_rule_5) ||
        !io.bytes(has_received_arbitration, was_traded) || !io.u16(morale_team_transactions) ||
        !io.bytes(trade_status, uniform_number, waiver_flag, draft_protected) ||
        !io.bytes(contract.option_marks[0], contract.option_marks[1], contract_years))
        return false;
    if (contract_years != 0) contract.years = contract_years;
    if (!io.u8(misc_flag_10) || !io.i32(arbitration_value) || !io.u16(rehab_days_left) ||
        !io.i32(misc_value_6) || !io.skip(3) || !io.u8(updated) || !io.u16(draft_negotiation_days) ||
        !io.signing_offer(draft_signing_offer) || !io.u8(draft_signing_offer.pending) ||
        !io.signing_offer(draft_signing_offer_2) || !io.u8(draft_signing_offer_2.pending))
        return false;
    clear_strategies();
    return transfer_strategies(io, strategies) && io.u8(injury_dl_playoff_round);
}
