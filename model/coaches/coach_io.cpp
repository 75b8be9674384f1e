// The coach's two stored forms: his record in "coaches.dat" (after the person, with the gates
// of every older layout) and the shorter one inside a team export file. Each is one walk over
// the fields that serves both the reader and the writer.
#include <memory>
#include <vector>

#include "coach.h"
#include "data_versions.h"
#include "field_walk.h"
#include "random.h"
#include "team_history.h"

namespace {

// The smallest stored career entry; a count the bytes left cannot hold at this size is damage.
constexpr int64_t smallest_career_entry = 4;

// A list of owned records: a count checked against the bytes left, then the records. Reading
// appends, and a record that fails ends the walk with those before it kept.
template <typename T>
bool owned_list(FIELD_WALK& f, std::vector<std::unique_ptr<T>>& list, int64_t smallest_entry) {
    int32_t n = int32_t(list.size());
    if (!f.count(n, smallest_entry)) return false;
    if (!f.reading) {
        for (auto& record : list)
            if (!record->put_to_data_device(f.device)) return false;
        return true;
    }
    for (int32_t i = 0; i < n; ++i) {
        auto record = std::make_unique<T>();
        if (!record->get_from_data_device(f.device)) return false;
        list.push_back(std::move(record));
    }
    return true;
}

// The goals of an owner, each in the layout walked.
bool goal_list(FIELD_WALK& f, std::vector<std::unique_ptr<OWNER_GOAL>>& list) {
    int32_t n = int32_t(list.size());
    if (!f.count(n, OWNER_GOAL::SMALLEST_STORED_BYTES)) return false;
    if (!f.reading) {
        for (auto& goal : list)
            if (!goal->stream(f.device, false, f.version)) return false;
        return true;
    }
    for (int32_t i = 0; i < n; ++i) {
        auto goal = std::make_unique<OWNER_GOAL>();
        if (!goal->stream(f.device, true, f.version)) return false;
        list.push_back(std::move(goal));
    }
    return true;
}

// Seasons worked are the person's 16-bit count, stored as a byte.
bool byte_count(FIELD_WALK& f, uint16_t& value) {
    uint8_t stored = uint8_t(value);
    if (!f.u8(stored)) return false;
    if (f.reading) value = stored;
    return true;
}

} // namespace

bool COACH::get_from_data_device(DATA_DEVICE& device) {
    return stream(device, true, coach_data_version);
}

bool COACH::put_to_data_device(DATA_DEVICE& device) {
    return stream(device, false, CURRENT_COACH_VERSION);
}

bool COACH::stream(DATA_DEVICE& device, bool reading, int32_t v) {
    if (!(reading ? PERSON::get_from_data_device(device) : PERSON::put_to_data_device(device))) return false;
    FIELD_WALK f(device, reading, v);
    const bool read_whole =
        f.i32(contract_salary) && f.u8(contract_years) && f.i32(contract_extension_salary) &&
        f.u8(contract_extension_years) &&
        f.each_short(handle_players, handle_rookies, handle_veterans, heal_arms, heal_back, heal_legs,
                     heal_other, heal_rest, scout_amateur_preference, scout_major, scout_minor, scout_amateur,
                     scout_international, strategy_knowledge, teach_fielding, teach_hitting, teach_pitching,
                     owner_fiscal, owner_patience) &&
        f.each_int(bunt, bunt_hit, closer, corners_in, guard_lines, hit_run, run_hit, hold_runner,
                   hook_relief, hook_start, infield_in, intentional_walk, lr_matchup, outfield_in,
                   pinchhit_pitch, pinchhit_pos, pinchrun, pitch_around, running, shift_if, shift_of, squeeze,
                   stealing) &&
        f.each_int(favor_avg_to_obp, favor_defense_to_offense, favor_speed_to_power,
                   favor_veterans_to_prospects, favor_pitching_to_hitting) &&
        f.each_byte(num_hitters, num_pitchers, doctor_value, hitting_coach_value, manager_value,
                    pitching_coach_value, scout_value) &&
        f.client(current_task) && f.u8(position) && byte_count(f, experience) && f.u8(occupation) &&
        f.each_int(random_seed_1, random_seed_2) && f.i16(quick_left) && f.i32(former_player_id) &&
        owned_list(f, task_queue, COACH_TASK::STORED_BYTES) && f.client(standing_task) &&
        f.u8(repeat_task_queue) && f.i16(task_cursor) && owned_list(f, career, smallest_career_entry) &&
        owned_list(f, contract_offers, COACH_CONTRACT::STORED_BYTES) && f.zeros(71) &&
        (!f.has(COACH_VERSION_REPORT_FLAGS) ||
         f.each_byte(send_opponent_reports, opponent_reports_allowed)) &&
        (!f.has(COACH_VERSION_HISTORICAL_ID) || f.client(historical_id)) &&
        (!f.has(COACH_VERSION_PERSONAL_SEEDS) || f.ints(personal_seeds, COACH_PERSONAL_SEED_COUNT)) &&
        (!f.has(COACH_VERSION_STYLES) ||
         f.each_short(management_style, personality, hitting_focus, pitching_focus, training_focus,
                      teach_running, prevent_legs, prevent_arms, prevent_back, prevent_other)) &&
        (!f.has(COACH_VERSION_REPUTATION) || f.u8(reputation)) &&
        (!f.has(COACH_VERSION_OWNER_GOALS) || (f.each_short(owner_involvement, owner_priority) &&
                                               f.u8(owner_impatient) && goal_list(f, owner_goals))) &&
        (!f.has(COACH_VERSION_GOAL_MOOD) || f.i16(owner_goal_mood));
    if (!read_whole) return f.fail();
    // A seed of 0 or below would fix his strategy choices on one answer: draw it afresh.
    if (reading)
        for (int32_t& seed : personal_seeds)
            if (seed <= 0) seed = random_1_to_n(COACH_PERSONAL_SEED_MAX);
    return true;
}

namespace {

bool walk_team_file(COACH& c, FIELD_WALK f) {
    if (!f.each_int(c.team_id, c.last_team_id, c.organization_id, c.last_organization_id, c.league_id,
                    c.last_league_id) ||
        !f.u8(c.free_agent) || !f.i32(c.contract_extension_salary) || !f.u8(c.contract_extension_years) ||
        !f.i32(c.contract_salary) || !f.u8(c.contract_years) || !f.client(c.current_task) ||
        !f.each_byte(c.position, c.occupation, c.repeat_task_queue))
        return f.fail();
    // The file's queue replaces the one he had.
    if (f.reading) c.clear_tasks();
    return (owned_list(f, c.task_queue, COACH_TASK::STORED_BYTES) && f.client(c.standing_task) &&
            f.i16(c.task_cursor) &&
            f.each_byte(c.send_opponent_reports, c.opponent_reports_allowed, c.reputation) && f.zeros(18) &&
            f.u8(c.updated)) ||
           f.fail();
}

} // namespace

bool COACH::read_team_file_record(DATA_DEVICE& device) {
    return walk_team_file(*this, FIELD_WALK(device, true));
}

bool COACH::write_team_file_record(DATA_DEVICE& device) {
    return walk_team_file(*this, FIELD_WALK(device, false));
}
