// The human manager record: construction with its defaults, and the stored form of
// "human_managers.dat" with the gates of every older layout.
#include "human_manager.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "coach.h"
#include "data_versions.h"
#include "database.h"
#include "field_walk.h"
#include "league_trans.h"
#include "player.h"
#include "random.h"
#include "secret_text.h"
#include "team_history.h"

const DATABASE* human_manager_id_database = nullptr;

namespace {

// The key the own key is stored under, and the one of files before version 20.
constexpr const char* own_key_cover = "Pz7cLk2WqN9vBx4M";
constexpr const char* legacy_own_key_cover = "MbQrXvTnLw";

const DATABASE* id_database() {
    return human_manager_id_database ? human_manager_id_database : current_database;
}

// A text whose stored form is its base64 encoding.
bool base64_text(FIELD_WALK& f, QELM_STRING& v) {
    if (!f.reading) {
        QELM_STRING encoded = v;
        encoded.base64_encode_text();
        return encoded.put_to_data_device(f.device);
    }
    if (!v.get_from_data_device(f.device)) return false;
    if (v.length() > 0 && !v.base64_decode_text()) return f.fail();
    return true;
}

bool base64_number(FIELD_WALK& f, int32_t& v) {
    QELM_STRING digits;
    if (!f.reading) digits = std::to_string(v).c_str();
    if (!base64_text(f, digits)) return false;
    if (f.reading) v = int32_t(std::strtol(digits.c_str(), nullptr, 10));
    return true;
}

bool known_player(int32_t id) {
    const DATABASE* db = id_database();
    return !db || db->get_player(id) != nullptr;
}

bool known_coach(int32_t id) {
    const DATABASE* db = id_database();
    return !db || db->get_coach(id) != nullptr;
}

int32_t decision_seed() {
    return random_1_to_n(60000);
}

} // namespace

namespace {

bool walk_achievement(ACHIEVEMENT& a, FIELD_WALK f) {
    return f.client(a.first_date) && f.each_int(a.achievement_id, a.times) && f.client(a.first_text) &&
           f.client(a.last_text) && (!f.has(23) || f.client(a.last_date));
}

bool walk_note(MANAGER_NOTE& n, FIELD_WALK f) {
    return f.client(n.created) && f.each_byte(n.reminder_on, n.recurring) &&
           f.each_int(n.interval_days, n.days_left) && f.client(n.title) && f.client(n.body) &&
           f.each_int(n.player_id, n.coach_id) &&
           (!f.has(18) || f.each_int(n.extra_value_1, n.extra_value_2));
}

} // namespace

bool ACHIEVEMENT::get_from_data_device(DATA_DEVICE& device) {
    return walk_achievement(*this, FIELD_WALK(device, true, human_manager_data_version));
}

bool ACHIEVEMENT::put_to_data_device(DATA_DEVICE& device) {
    return walk_achievement(*this, FIELD_WALK(device, false, CURRENT_HUMAN_MANAGER_VERSION));
}

MANAGER_NOTE::MANAGER_NOTE() : created(0, 1, 2010) {
    if (days_in_month(1, 2010) >= 1) created.day = 1;
}

bool MANAGER_NOTE::get_from_data_device(DATA_DEVICE& device) {
    return walk_note(*this, FIELD_WALK(device, true, human_manager_data_version));
}

bool MANAGER_NOTE::put_to_data_device(DATA_DEVICE& device) {
    return walk_note(*this, FIELD_WALK(device, false, CURRENT_HUMAN_MANAGER_VERSION));
}

HUMAN_MANAGER::HUMAN_MANAGER() {
    weight = 190;
    height = 183;
    person_type = PERSON_TYPE_MANAGER;
    personality_loyalty = 150;
    ethnicity = 4;
    decision_seed_1 = decision_seed();
    decision_seed_2 = decision_seed();
    renew_own_key();
}

HUMAN_MANAGER::~HUMAN_MANAGER() = default;

bool HUMAN_MANAGER::watches(int32_t player_id) const {
    return std::find(watch_list.begin(), watch_list.end(), player_id) != watch_list.end();
}

void HUMAN_MANAGER::renew_own_key() {
    own_key = generate_random_key_text().c_str();
}

void HUMAN_MANAGER::clear_hall_of_fame_ballot() {
    hall_of_fame_ballot.clear();
    hall_of_fame_ballot_submitted = 0;
    hall_of_fame_ballot_league = 0;
}

bool HUMAN_MANAGER::get_from_data_device(DATA_DEVICE& device) {
    return stream(device, true, human_manager_data_version);
}

bool HUMAN_MANAGER::put_to_data_device(DATA_DEVICE& device) {
    harden_password();
    return stream(device, false, CURRENT_HUMAN_MANAGER_VERSION);
}

bool HUMAN_MANAGER::stream(DATA_DEVICE& device, bool reading, int32_t v) {
    FIELD_WALK f(device, reading, v);
    auto fail = [&f] { return f.fail(); };
    if (!(reading ? PERSON::get_from_data_device(device) : PERSON::put_to_data_device(device))) return fail();

    // The own key, covered by a fixed key from version 4 on.
    QELM_STRING stored_key;
    const char* cover = v >= 20 ? own_key_cover : legacy_own_key_cover;
    if (!reading)
        stored_key =
            v < 4 ? own_key.c_str() : UTILITY_FUNCTIONS::get_encrypted_string(own_key.c_str(), cover);
    if (!f.client(stored_key)) return fail();
    if (reading) {
        if (v < 4 || stored_key.length() == 0)
            own_key = stored_key;
        else
            own_key = UTILITY_FUNCTIONS::get_decrypted_string(stored_key.c_str(), cover);
    }
    if (!f.i32(decision_seed_1) || !f.i32(decision_seed_2) || !f.i32(contract_salary) ||
        !f.u8(contract_years) || !f.u8(manager_experience))
        return fail();

    if (v >= 20) {
        QELM_STRING flags;
        if (!reading) {
            flags = use_password ? "X" : "0";
            flags.append(spare_flag ? "X" : "0");
            flags.append(setup_pending ? "X" : "0");
            flags.append(password.c_str());
        }
        if (!base64_text(f, flags)) return fail();
        if (reading) {
            const char* t = flags.c_str();
            const int32_t n = flags.length();
            use_password = n > 0 && t[0] == 'X';
            spare_flag = n > 1 && t[1] == 'X';
            setup_pending = n > 2 && t[2] == 'X';
            password = n > 3 ? t + 3 : "";
        }
        if (!base64_number(f, commissioner_code)) return fail();
    } else if (!f.client(password) || !f.u8(spare_flag) || !f.i32(commissioner_code)) {
        return fail();
    }
    if (!f.i32(mail_scope) || !f.u8(use_watch_list)) return fail();
    if (v < 20 && (!f.u8(setup_pending) || !f.u8(use_password))) return fail();
    if (!f.i16(owner_goal_score) || !f.u8(away)) return fail();

    // Team control before version 26: L and M bytes, of which only L counts.
    uint8_t legacy[8] = {}, legacy_m[8] = {};
    if (!reading && v < 26) {
        // An older layout (written for fixtures) carries the first eight settings as legacy bytes.
        for (int32_t i = 0; i < 8; ++i)
            legacy[i] = team_control[i] != 0;
    }
    auto legacy_pair = [&](int32_t i) { return f.u8(legacy[i]) && f.u8(legacy_m[i]); };
    if (v < 26 && (!f.bytes(legacy, 5) || !f.bytes(legacy_m, 5))) return fail();
    if (!f.u8(exit_on_day_to_day_injury) || !f.u8(exit_on_injury) || !f.u8(notify_personal_messages) ||
        !f.u8(notify_trade_proposals) || !f.i32(injury_days_threshold) || !f.i32(day_to_day_drop_threshold))
        return fail();
    if (!f.int_list(watch_list, known_player) || !f.int_list(coach_shortlist, known_coach)) return fail();
    if (!f.record_list(career, 4)) return fail();
    if (!f.u8(exit_when_off_dl) || !f.u8(shop_allowance)) return fail();
    int32_t marks = int32_t(job_offer_marks.size());
    if (!f.count(marks, 11)) return fail();
    if (reading) job_offer_marks.assign(size_t(marks), JOB_OFFER_MARK());
    for (JOB_OFFER_MARK& mark : job_offer_marks)
        if (!f.client(mark.date) || !f.i32(mark.team_id)) return fail();
    if (!f.u8(spare_flag_2)) return fail();
    if (v < 26 && !legacy_pair(5)) return fail();
    if (!f.u8(cannot_be_fired)) return fail();
    uint8_t reserved[10] = {};
    if (!f.bytes(reserved, 10)) return fail();
    if (v >= 3 && v <= 25 && !legacy_pair(6)) return fail();
    if (v >= 5 && !f.i32(spare_value)) return fail();
    if (v >= 6 && !f.client(email_address)) return fail();
    if (v >= 7 && !f.bytes(receive, NEWS_CATEGORY_COUNT)) return fail();
    if (v >= 8 && !f.record_list(notes, 39)) return fail();
    if (v >= 9 && !f.int_list(recently_viewed)) return fail();
    if (v >= 10 && !(v >= 12 ? base64_text(f, online_user_name) : f.client(online_user_name))) return fail();
    if (v >= 12 && !base64_number(f, online_user_id)) return fail();
    if (v == 11 && !f.i32(online_user_id)) return fail();
    if (v >= 19 && (!f.client(forum_user_name) || !f.client(extra_text_1) || !f.client(extra_text_2)))
        return fail();
    if (v >= 13 && !f.record_list(gm_transactions, 16)) return fail();
    if (v >= 15 && !f.f32(time_zone)) return fail();
    if (v == 14) {
        int32_t hours = int32_t(time_zone);
        if (!f.i32(hours)) return fail();
        if (reading) time_zone = float(hours);
    }
    if (v >= 16 && !f.u8(notify_minor_league_injuries)) return fail();
    uint8_t spare = 0;
    if (v >= 17 && !f.u8(spare)) return fail();
    if (v >= 21 && !f.record_list(achievements, 38)) return fail();
    if (v >= 22 && !f.u8(achievement_notifications)) return fail();
    if ((v == 24 || v == 25) && !legacy_pair(7)) return fail();
    if (v >= 25) {
        if (!f.u8(job_role)) return fail();
    } else if (reading) {
        job_role = 1;
    }
    if (v >= 26) {
        if (!f.bytes(team_control, 12)) return fail();
    } else if (reading) {
        team_control[0] = legacy[0] != 0;
        team_control[1] = team_control[8] = legacy[1] != 0 ? 2 : 0;
        team_control[2] = legacy[2] != 0;
        team_control[3] = team_control[9] = team_control[10] = team_control[11] = legacy[3] != 0;
        team_control[4] = legacy[4] != 0;
        team_control[5] = legacy[5] != 0;
        team_control[6] = legacy[6] != 0;
        team_control[7] = legacy[7] != 0;
    }
    if (v >= 27)
        for (auto& group : all_star_ballot)
            for (int32_t& id : group)
                if (!f.i32(id)) return fail();
    if (v >= 28 && !f.u8(all_star_ballot_submitted)) return fail();
    if (v >= 29) {
        int32_t lists = int32_t(named_shortlists.size());
        if (!f.count(lists, 8)) return fail();
        if (reading) named_shortlists.assign(size_t(lists), SHORTLIST());
        for (SHORTLIST& list : named_shortlists)
            if (!f.client(list.name) || !f.int_list(list.player_ids, known_player)) return fail();
    }
    if (v >= 30) {
        if (!f.u8(hall_of_fame_ballot_submitted)) return fail();
        std::vector<int32_t> votes;
        for (const HALL_OF_FAME_VOTE& vote : hall_of_fame_ballot)
            votes.push_back(vote.player_id);
        if (!f.int_list(votes)) return fail();
        if (reading) {
            hall_of_fame_ballot.clear();
            for (int32_t id : votes)
                hall_of_fame_ballot.push_back({id, 0.0});
        }
    }
    if (v >= 31) {
        if (!f.u8(team_control[12])) return fail();
    } else if (reading) {
        team_control[12] = team_control[7];
    }
    if (v >= 32) {
        if (!f.i32(all_star_ballot_league) || !f.i32(hall_of_fame_ballot_league)) return fail();
    } else if (reading) {
        all_star_ballot_league = hall_of_fame_ballot_league = league_id;
    }
    return true;
}
