#pragma once
// The small records a coach owns: a scouting assignment (COACH_TASK), a job offer or contract
// extension made to him (COACH_CONTRACT) and one goal of a team owner (OWNER_GOAL), each with
// its stored form inside the coach's record.
#include <cstdint>

#include "calendar_date.h"
#include "data_device.h"
#include "qelm_string.h"

class COACH;
class LEAGUE;
class TEAM;
class ID_TRANSLATION;

// The coach record's layouts: coaches.dat carries the version its coaches were written with.
constexpr int32_t CURRENT_COACH_VERSION = 10;
constexpr int32_t COACH_VERSION_REPORT_FLAGS = 3;
constexpr int32_t COACH_VERSION_HISTORICAL_ID = 4;
constexpr int32_t COACH_VERSION_PERSONAL_SEEDS = 5;
constexpr int32_t COACH_VERSION_STYLES = 6;
constexpr int32_t COACH_VERSION_REPUTATION = 7;
constexpr int32_t COACH_VERSION_OWNER_GOALS = 8; // with the owner traits and the impatience mark
constexpr int32_t COACH_VERSION_GOAL_MOOD = 9;
constexpr int32_t COACH_VERSION_GOAL_IN_SEASON = 10;

// Assignment kinds of COACH_TASK::type and what its `data` names.
enum COACH_TASK_KIND : int32_t {
    TASK_SCOUT_PLAYER = 0,       // player id
    TASK_SCOUT_TEAM = 1,         // team id
    TASK_SCOUT_ORGANIZATION = 2, // team id of the organisation
    TASK_SCOUT_LEAGUE = 3,       // league id
    TASK_SCOUT_DRAFT_CLASS = 4,  // league id (its draft pool)
    TASK_SCOUT_NATION = 5,       // nation id
    TASK_QUICK_SCOUT_TEAM = 6,   // team id
    TASK_QUICK_SCOUT_PLAYER = 7, // player id
    TASK_QUICK_SCOUT_ORGANIZATION = 8,
    TASK_QUICK_SCOUT_LEAGUE = 9,
    TASK_NEXT_OPPONENT = 10, // team id of the coach's own team, or 0
};

// One scouting assignment: in hand, queued, or the standing one taken when the queue runs out.
class COACH_TASK : public DATA_DEVICE_CLIENT {
public:
    uint8_t busy = 0;
    uint8_t screen_flag = 1; // the coach screen's check box; kept, no other effect
    int32_t type = 0;        // a COACH_TASK_KIND
    int32_t data = 0;
    int32_t days_left = 0;

    // busy, screen_flag, type, data, days_left.
    static constexpr int32_t STORED_BYTES = 14;

    // The subject id through the pairs of the kind it names; 0 stays 0.
    void translate_ids(const ID_TRANSLATION& translation);

    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
};

// A job offer made to a coach, or the extension of his running contract.
class COACH_CONTRACT : public DATA_DEVICE_CLIENT {
public:
    int32_t salary = 0;
    uint8_t years = 0;
    int32_t team_id = 0;     // the team that made the offer; offers are looked up by it
    int32_t job_team_id = 0; // the team the job is at: the offering team or an affiliate
    int32_t coach_id = 0;
    uint8_t is_extension = 0;
    uint8_t answered = 0;
    // His answer when the offer is not his favourite: 0 a better offer came, -1 wants more money,
    // anything else broke off.
    int16_t reaction = 0;
    int16_t answer_count = 0;
    int16_t days_pending = 0; // 0 again after each answer
    int32_t role = 0;         // a STAFF_ROLE
    CALENDAR_DATE offer_date;
    mutable int32_t value = 0; // the comparable value, cached; not stored

    // The fixed fields and the seven bytes of the date.
    static constexpr int32_t STORED_BYTES = 36;

    // The offer's worth to the coach it is made to (null: looked up by `coach_id`): salary and
    // length, his liking of the offering team, the half of a job a human already does, and the
    // role's weight.
    int32_t get_value(const COACH* coach = nullptr) const;

    // Both team ids as teams; the coach through the coach pairs (0 when the translation drops
    // unpaired coaches).
    void translate_ids(const ID_TRANSLATION& translation);

    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
};

// One goal an owner sets his team's leadership. The two texts are those of the last
// evaluation and are not stored.
class OWNER_GOAL : public DATA_DEVICE_CLIENT {
public:
    uint32_t kind = 0; // 0 none, 1..14
    int32_t extra = 0; // the subject or target, by kind
    int32_t base_value = 0;
    int16_t issue_year = 0;
    uint8_t seasons = 0;
    uint8_t progress = 0; // 0 unjudged yet, 1..100, 255 not judged
    uint8_t issued_in_season = 0;
    QELM_STRING status_text;
    QELM_STRING comment_text;

    // The layout before the in-season mark: kind, extra, base value, year, seasons, progress.
    static constexpr int32_t SMALLEST_STORED_BYTES = 16;

    // The year the goal counts from: one set during a season counts from the season before.
    int32_t effective_issue_year() const { return issue_year - issued_in_season; }
    int32_t deadline_year() const { return issue_year + seasons; }
    // The goal's one-line description.
    QELM_STRING get_text(const LEAGUE& league) const;
    // Sets progress, status and comment for now (owner_goal_review.cpp); the full manner is the
    // season-end judgement.
    void evaluate(bool mid_season, TEAM& team, const LEAGUE& league);

    // Kinds 4 and 9 name a player, kind 10 a coach.
    void translate_ids(const ID_TRANSLATION& translation);

    // Read under coach_data_version; written in the newest layout.
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
    // The stored form at a chosen coach data version (fixtures of older files).
    bool stream(DATA_DEVICE& device, bool reading, int32_t version);
};
