#pragma once
// HUMAN_MANAGER is the profile of one human user of a game: his person data, job and contract,
// rights, how much of his team he runs himself, what news reaches him, his career, notes,
// achievements, shortlists and ballots. A game's managers are stored in "human_managers.dat".
#include <cstdint>
#include <memory>
#include <vector>

#include "calendar_date.h"
#include "data_device.h"
#include "person.h"
#include "qelm_string.h"

class DATABASE;
class ID_TRANSLATION;
class LEAGUE_TRANS;
class TEAM;
class TEAM_HISTORY;

// The version the manager record is written in; readers follow human_manager_data_version.
constexpr int32_t CURRENT_HUMAN_MANAGER_VERSION = 32;
constexpr int32_t TEAM_CONTROL_COUNT = 13;
constexpr int32_t NEWS_CATEGORY_COUNT = 9;
constexpr int32_t ALL_STAR_BALLOT_SIZE = 15;

// The team areas of team_control, in stored order.
enum TEAM_CONTROL_AREA : int32_t {
    CONTROL_ROSTER_MOVES = 0,
    CONTROL_LINEUPS,
    CONTROL_MINOR_FREE_AGENTS,
    CONTROL_TRANSACTIONS,
    CONTROL_TRADES,
    CONTROL_MINOR_LINEUPS,
    CONTROL_MINOR_PROMOTIONS,
    CONTROL_TEAM_PERSONNEL,
    CONTROL_PITCHING_STAFF,
    CONTROL_DRAFTING,
    CONTROL_SCOUTING_SIGNINGS,
    CONTROL_BUDGETS,
    CONTROL_MINOR_PERSONNEL,
};

class ACHIEVEMENT : public DATA_DEVICE_CLIENT {
public:
    CALENDAR_DATE first_date;
    CALENDAR_DATE last_date;
    int32_t achievement_id = 0;
    int32_t times = 0;
    QELM_STRING first_text;
    QELM_STRING last_text;

    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
};

class MANAGER_NOTE : public DATA_DEVICE_CLIENT {
public:
    CALENDAR_DATE created;
    uint8_t reminder_on = 0;
    uint8_t recurring = 0;
    int32_t interval_days = 7;
    int32_t days_left = 0;
    QELM_STRING title;
    QELM_STRING body;
    int32_t player_id = 0;
    int32_t coach_id = 0;
    int32_t extra_value_1 = 0;
    int32_t extra_value_2 = 0;

    MANAGER_NOTE();
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
};

struct JOB_OFFER_MARK {
    CALENDAR_DATE date;
    int32_t team_id = 0;
};

struct SHORTLIST {
    QELM_STRING name;
    std::vector<int32_t> player_ids;
};

struct HALL_OF_FAME_VOTE {
    int32_t player_id = 0;
    double value = 0; // not stored
};

class HUMAN_MANAGER : public PERSON {
public:
    std::vector<std::unique_ptr<TEAM_HISTORY>> career;
    std::vector<std::unique_ptr<MANAGER_NOTE>> notes;
    std::vector<int32_t> recently_viewed; // player ids, most recent last
    std::vector<std::unique_ptr<ACHIEVEMENT>> achievements;
    QELM_STRING own_key; // the text his password is scrambled with
    QELM_STRING email_address;
    QELM_STRING online_user_name;
    int32_t online_user_id = 0;
    QELM_STRING forum_user_name;
    QELM_STRING extra_text_1, extra_text_2;
    int32_t contract_salary = 0;
    uint8_t contract_years = 0;
    uint8_t manager_experience = 0; // seasons; the person's own experience field is another value
    uint8_t shop_allowance = 3;
    int32_t spare_value = 0;
    // "Do not disturb!": the computer runs his team meanwhile and mail waits.
    uint8_t away = 0;
    // Who handles each team area: 0 the user himself, else the hand-over value of the area.
    uint8_t team_control[TEAM_CONTROL_COUNT] = {};
    uint8_t exit_on_day_to_day_injury = 0;
    uint8_t exit_on_injury = 1;
    uint8_t notify_personal_messages = 1; // leave auto-play on a personal message
    uint8_t notify_trade_proposals = 1;   // leave auto-play on a trade proposal
    uint8_t exit_when_off_dl = 1;
    uint8_t notify_minor_league_injuries = 0;
    int32_t injury_days_threshold = 3;
    int32_t day_to_day_drop_threshold = 20;
    // Empty when he has none; else the salted hash of password_hash.h, or, as older files hold
    // it until the next save, the text scrambled with own_key.
    QELM_STRING password;
    QELM_STRING password_entry; // not stored
    uint8_t spare_flag = 0;
    uint8_t setup_pending = 0;
    uint8_t use_password = 0;
    uint8_t cannot_be_fired = 0;
    int32_t commissioner_code = 0;
    float time_zone = -5.0f;
    // News subscription: 0 none, 1 his team, 2 his organisation, 3 his league, 4 his league and
    // organisation, 5 everything.
    int32_t mail_scope = 3;
    uint8_t use_watch_list = 1; // news involving shortlisted players
    uint8_t hired_today = 0;
    uint8_t spare_flag_2 = 1;
    // One switch per news category (message type).
    uint8_t receive[NEWS_CATEGORY_COUNT] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
    uint8_t achievement_notifications = 1;
    // 0 Manager, 1 General Manager, 2 GM and Manager.
    uint8_t job_role = 2;
    int32_t decision_seed_1 = 0, decision_seed_2 = 0;
    int16_t owner_goal_score = 0;
    std::vector<int32_t> watch_list;      // his player shortlist, player ids
    std::vector<int32_t> coach_shortlist; // coach ids
    std::vector<JOB_OFFER_MARK> job_offer_marks;
    std::vector<std::unique_ptr<LEAGUE_TRANS>> gm_transactions;
    std::vector<SHORTLIST> named_shortlists;
    int32_t all_star_ballot[2][ALL_STAR_BALLOT_SIZE] = {};
    uint8_t all_star_ballot_submitted = 0;
    int32_t all_star_ballot_league = 0;
    std::vector<HALL_OF_FAME_VOTE> hall_of_fame_ballot;
    uint8_t hall_of_fame_ballot_submitted = 0;
    int32_t hall_of_fame_ballot_league = 0;
    // Not stored: he gave his password (or had none to give) since the game was opened.
    uint8_t password_verified = 0;

    HUMAN_MANAGER();
    ~HUMAN_MANAGER() override;

    // The human_managers.dat record, read under human_manager_data_version and written in the
    // newest layout. Player and coach ids the looked-up database does not know are dropped.
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
    // The record at a chosen layout version (fixtures of older files are written with it).
    bool stream(DATA_DEVICE& device, bool reading, int32_t version);

    bool watches(int32_t player_id) const;
    void renew_own_key();

    // ---- Rights and duties (human_manager_rights.cpp) ----
    // At an affiliate he is the field manager only, whatever his role.
    bool has_manager_duties() const;
    bool has_gm_duties() const;
    // "Manager", "General Manager" or "GM and Manager" (lower case on request), by his duties.
    const char* get_role_text(bool capitalised) const;
    bool is_commissioner() const;
    // Withdrawing the right puts him back on the team that names him as its human manager.
    void set_commissioner(bool on);
    void reset_team_control();
    bool can_control_team(int32_t for_team_id, bool ignore_commissioner) const;
    // The team's field manager may refuse a general manager the line-ups or the pitching staff.
    bool may_manage_lineups(int32_t for_team_id) const;
    bool may_manage_pitching_staff(int32_t for_team_id) const;
    bool can_act_as_gm_for(int32_t for_team_id) const;
    // The team is his, but names another human manager.
    bool is_displaced_at(const TEAM* team) const;

    // ---- The password (human_manager_password.cpp) ----
    // Stores the hash of the text (an empty text removes the password) and takes him as
    // verified; false, with the old password kept, when the system cannot hash.
    bool set_password(const char* plain);
    // Access without a prompt: verified already, or no password to give.
    bool is_access_open() const;
    // The login prompt: a match sets the verified mark, a miss clears it.
    bool check_password(const char* entered);
    // The settings check: also open without a password in use, or with the commissioner password.
    bool verify_password(const char* entered);
    // Hashes a password still in the scrambled form of older files, so that it is never written
    // in a reversible form again.
    void harden_password();
    void clear_hall_of_fame_ballot();
    // Rewrites every id he holds through the translation; player and coach ids that became 0
    // leave his lists.
    void translate_ids(const ID_TRANSLATION& translation);

    // Gives him the achievement with its text: one he holds already counts once more with
    // today's date and text, else it is added to his list.
    void add_achievement(int32_t achievement_id, const char* text);
};

// The database whose players and coaches a manager record being read may name; null: the
// current database, and without one every id is kept.
extern const DATABASE* human_manager_id_database;
