// The human manager record: construction with its defaults, and the stored form of
// "human_managers.dat" with the gates of every older layout.
#include "human_manager.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "data_versions.h"
#include "database.h"
#include "league_trans.h"
#include "player.h"
#include "random.h"
#include "secret_text.h"
#include "standin_coach.h"
#include "team_history.h"

const DATABASE* human_manager_id_database = nullptr;

namespace {

// The key the own key is stored under, and the one of files before version 20.
constexpr const char* own_key_cover = "Pz7cLk2WqN9vBx4M";
constexpr const char* legacy_own_key_cover = "MbQrXvTnLw";

const DATABASE* id_database() {
    return human_manager_id_database ? human_manager_id_database : current_database;
}

// Reads or writes each field in one order, so that the reader and the writer cannot drift apart.
// A stored count is checked against the bytes left before anything is made for it.
struct FIELDS {
    DATA_DEVICE& device;
    bool reading;

    bool u8(uint8_t& v) { return reading ? device.read_byte(v) : device.write_byte(v); }
    bool i16(int16_t& v) { return reading ? device.read_short(v) : device.write_short(v); }
    bool i32(int32_t& v) { return reading ? device.read_int(v) : device.write_int(v); }
    bool f32(float& v) { return reading ? device.read_float(v) : device.write_float(v); }
    bool text(QELM_STRING& v) {
        return reading ? v.get_from_data_device(device) : v.put_to_data_device(device);
    }
    bool client(DATA_DEVICE_CLIENT& v) {
        return reading ? v.get_from_data_device(device) : v.put_to_data_device(device);
    }
    bool bytes(uint8_t* v, int32_t count) {
        for (int32_t i = 0; i < count; ++i)
            if (!u8(v[i])) return false;
        return true;
    }
    bool count(int32_t& n, int32_t smallest_entry) {
        if (!i32(n)) return false;
        if (reading && (n < 0 || !device.length_fits(int64_t(n) * smallest_entry))) {
            device.failure = 1;
            return false;
        }
        return true;
    }
    // A text whose stored form is its base64 encoding.
    bool base64_text(QELM_STRING& v) {
        if (!reading) {
            QELM_STRING encoded = v;
            encoded.base64_encode_text();
            return encoded.put_to_data_device(device);
        }
        if (!v.get_from_data_device(device)) return false;
        if (v.length() > 0 && !v.base64_decode_text()) {
            device.failure = 1;
            return false;
        }
        return true;
    }
    bool base64_number(int32_t& v) {
        QELM_STRING digits;
        if (!reading) digits = std::to_string(v).c_str();
        if (!base64_text(digits)) return false;
        if (reading) v = int32_t(std::strtol(digits.c_str(), nullptr, 10));
        return true;
    }
    // A list of ids; on reading, ids `known` rejects are dropped.
    template <typename KNOWN>
    bool ids(std::vector<int32_t>& list, KNOWN known) {
        int32_t n = int32_t(list.size());
        if (!count(n, 4)) return false;
        if (!reading) {
            for (int32_t& id : list)
                if (!i32(id)) return false;
            return true;
        }
        list.clear();
        for (int32_t i = 0; i < n; ++i) {
            int32_t id = 0;
            if (!i32(id)) return false;
            if (known(id)) list.push_back(id);
        }
        return true;
    }
    template <typename T, typename SMALLEST>
    bool records(std::vector<std::unique_ptr<T>>& list, SMALLEST smallest) {
        int32_t n = int32_t(list.size());
        if (!count(n, smallest)) return false;
        if (!reading) {
            for (auto& record : list)
                if (!record || !client(*record)) return false;
            return true;
        }
        list.clear();
        for (int32_t i = 0; i < n; ++i) {
            list.push_back(std::make_unique<T>());
            if (!client(*list.back())) return false;
        }
        return true;
    }
};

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

bool ACHIEVEMENT::get_from_data_device(DATA_DEVICE& device) {
    return first_date.get_from_data_device(device) && device.read_int(achievement_id) &&
           device.read_int(times) && first_text.get_from_data_device(device) &&
           last_text.get_from_data_device(device) &&
           (human_manager_data_version < 23 || last_date.get_from_data_device(device));
}

bool ACHIEVEMENT::put_to_data_device(DATA_DEVICE& device) {
    return first_date.put_to_data_device(device) && device.write_int(achievement_id) &&
           device.write_int(times) && first_text.put_to_data_device(device) &&
           last_text.put_to_data_device(device) && last_date.put_to_data_device(device);
}

MANAGER_NOTE::MANAGER_NOTE() : created(0, 1, 2010) {
    if (days_in_month(1, 2010) >= 1) created.day = 1;
}

bool MANAGER_NOTE::get_from_data_device(DATA_DEVICE& device) {
    return created.get_from_data_device(device) && device.read_byte(reminder_on) &&
           device.read_byte(recurring) && device.read_int(interval_days) && device.read_int(days_left) &&
           title.get_from_data_device(device) && body.get_from_data_device(device) &&
           device.read_int(player_id) && device.read_int(coach_id) &&
           (human_manager_data_version < 18 ||
            (device.read_int(extra_value_1) && device.read_int(extra_value_2)));
}

bool MANAGER_NOTE::put_to_data_device(DATA_DEVICE& device) {
    return created.put_to_data_device(device) && device.write_byte(reminder_on) &&
           device.write_byte(recurring) && device.write_int(interval_days) && device.write_int(days_left) &&
           title.put_to_data_device(device) && body.put_to_data_device(device) &&
           device.write_int(player_id) && device.write_int(coach_id) && device.write_int(extra_value_1) &&
           device.write_int(extra_value_2);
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

void HUMAN_MANAGER::set_password(const char* plain) {
    password = UTILITY_FUNCTIONS::get_encrypted_string(plain ? plain : "", own_key.c_str());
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
    return stream(device, false, CURRENT_HUMAN_MANAGER_VERSION);
}

bool HUMAN_MANAGER::stream(DATA_DEVICE& device, bool reading, int32_t v) {
    FIELDS f{device, reading};
    auto fail = [&device] {
        device.failure = 1;
        return false;
    };
    if (!(reading ? PERSON::get_from_data_device(device) : PERSON::put_to_data_device(device))) return fail();

    // The own key, covered by a fixed key from version 4 on.
    QELM_STRING stored_key;
    const char* cover = v >= 20 ? own_key_cover : legacy_own_key_cover;
    if (!reading)
        stored_key =
            v < 4 ? own_key.c_str() : UTILITY_FUNCTIONS::get_encrypted_string(own_key.c_str(), cover);
    if (!f.text(stored_key)) return fail();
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
        if (!f.base64_text(flags)) return fail();
        if (reading) {
            const char* t = flags.c_str();
            const int32_t n = flags.length();
            use_password = n > 0 && t[0] == 'X';
            spare_flag = n > 1 && t[1] == 'X';
            setup_pending = n > 2 && t[2] == 'X';
            password = n > 3 ? t + 3 : "";
        }
        if (!f.base64_number(commissioner_code)) return fail();
    } else if (!f.text(password) || !f.u8(spare_flag) || !f.i32(commissioner_code)) {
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
    if (!f.ids(watch_list, known_player) || !f.ids(coach_shortlist, known_coach)) return fail();
    if (!f.records(career, 4)) return fail();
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
    if (v >= 6 && !f.text(email_address)) return fail();
    if (v >= 7 && !f.bytes(receive, NEWS_CATEGORY_COUNT)) return fail();
    if (v >= 8 && !f.records(notes, 39)) return fail();
    if (v >= 9 && !f.ids(recently_viewed, [](int32_t) { return true; })) return fail();
    if (v >= 10 && !(v >= 12 ? f.base64_text(online_user_name) : f.text(online_user_name))) return fail();
    if (v >= 12 && !f.base64_number(online_user_id)) return fail();
    if (v == 11 && !f.i32(online_user_id)) return fail();
    if (v >= 19 && (!f.text(forum_user_name) || !f.text(extra_text_1) || !f.text(extra_text_2)))
        return fail();
    if (v >= 13 && !f.records(gm_transactions, 16)) return fail();
    if (v >= 15 && !f.f32(time_zone)) return fail();
    if (v == 14) {
        int32_t hours = int32_t(time_zone);
        if (!f.i32(hours)) return fail();
        if (reading) time_zone = float(hours);
    }
    if (v >= 16 && !f.u8(notify_minor_league_injuries)) return fail();
    uint8_t spare = 0;
    if (v >= 17 && !f.u8(spare)) return fail();
    if (v >= 21 && !f.records(achievements, 38)) return fail();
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
            if (!f.text(list.name) || !f.ids(list.player_ids, known_player)) return fail();
    }
    if (v >= 30) {
        if (!f.u8(hall_of_fame_ballot_submitted)) return fail();
        std::vector<int32_t> votes;
        for (const HALL_OF_FAME_VOTE& vote : hall_of_fame_ballot)
            votes.push_back(vote.player_id);
        if (!f.ids(votes, [](int32_t) { return true; })) return fail();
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
