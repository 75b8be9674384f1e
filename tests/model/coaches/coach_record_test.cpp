// The coach's stored forms: every layout of "coaches.dat" read from bytes built by hand, the
// newest one written and read back whole, and the short record of a team export file.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "coach.h"
#include "data_versions.h"
#include "people_test_support.h"
#include "team_history.h"

using namespace people_test;

namespace {

struct GOAL_BYTES {
    uint32_t kind;
    uint8_t seasons;
    uint8_t issued_in_season; // written only from version 10
};

struct FIXTURE {
    int32_t version = CURRENT_COACH_VERSION;
    std::vector<GOAL_BYTES> goals;
    int32_t seeds[COACH_PERSONAL_SEED_COUNT] = {11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
};

// A task as stored: busy, screen flag, kind, subject, days left.
void task(BYTES& b, int busy, int kind, int subject, int days) {
    b.u8(busy).u8(0).u32(kind).u32(subject).u32(days);
}

// The coach's part of a coaches.dat record at the fixture's version, after his person.
std::string coach_part(const FIXTURE& f) {
    BYTES b;
    b.u32(50000).u8(3).u32(60000).u8(2); // contract and extension
    for (int i = 0; i < 19; ++i)         // handle_players .. owner_patience
        b.u16(101 + i);
    for (int i = 0; i < 23; ++i) // bunt .. stealing
        b.u32(uint32_t(i - 11));
    b.u32(1).u32(2).u32(3).u32(4).u32(5); // favor_avg_to_obp .. favor_pitching_to_hitting
    b.bytes(7, 40);                       // num_hitters .. scout_value
    task(b, 1, 5, 80, 12);                // current: scouting a nation
    b.u8(1).u8(7).u8(2);                  // position, experience, occupation
    b.u32(111).u32(222).u16(4).u32(0);    // seeds, quick_left, former player
    b.u32(1);
    task(b, 0, 0, 10, 3);
    task(b, 1, 1, 20, 0); // standing
    b.u8(0).u16(0);       // repeat_task_queue, task_cursor
    b.u32(0);             // career
    b.u32(0);             // offers
    b.zeros(71);
    const int v = f.version;
    if (v > 2) b.u8(0).u8(0);
    if (v > 3) b.text("hist01");
    if (v > 4)
        for (int32_t seed : f.seeds)
            b.u32(uint32_t(seed));
    if (v > 5)
        for (int i = 0; i < 10; ++i) // management_style .. prevent_other
            b.u16(1 + i);
    if (v > 6) b.u8(60);
    if (v > 7) {
        b.u16(3).u16(4).u8(1);
        b.u32(uint32_t(f.goals.size()));
        for (const GOAL_BYTES& g : f.goals) {
            b.u32(g.kind).u32(5).u32(6).u16(2019).u8(g.seasons).u8(50);
            if (v > 9) b.u8(g.issued_in_season);
        }
    }
    if (v > 8) b.u16(40);
    return b.data;
}

// Reads person and coach part at the fixture's version; `left` is what the reader did not take.
bool read_fixture(COACH& coach, const FIXTURE& f, int32_t* left) {
    PERSON person;
    const std::string bytes = written(person) + coach_part(f) + "tail";
    coach_data_version = f.version;
    const bool ok = read_bytes(coach, bytes, left);
    coach_data_version = CURRENT_COACH_VERSION;
    return ok;
}

// A coach with something in every field and list.
void fill(COACH& c) {
    c.id = 4;
    c.team_id = 2;
    c.contract_salary = 750000;
    c.contract_years = 2;
    c.contract_extension_salary = 800000;
    c.contract_extension_years = 3;
    c.management_style = 2;
    c.personality = 4;
    c.scout_major = 150;
    c.prevent_back = 90;
    c.hook_start = -2;
    c.shift_of = 3;
    c.num_pitchers = 12;
    c.favor_veterans_to_prospects = -4;
    c.owner_fiscal = 7;
    c.owner_involvement = 4;
    c.doctor_value = 200;
    c.current_task.type = TASK_SCOUT_LEAGUE;
    c.current_task.data = 100;
    c.standing_task.busy = 1;
    c.repeat_task_queue = 0;
    c.task_cursor = 1;
    for (int32_t subject : {7, 8}) {
        c.task_queue.push_back(std::make_unique<COACH_TASK>());
        c.task_queue.back()->data = subject;
    }
    c.career.push_back(std::make_unique<TEAM_HISTORY>());
    c.career.back()->year = 2019;
    c.career.back()->team_id = 2;
    c.contract_offers.push_back(std::make_unique<COACH_CONTRACT>());
    c.contract_offers.back()->salary = 90000;
    c.contract_offers.back()->offer_date = CALENDAR_DATE(3, 11, 2019);
    c.contract_offers.back()->reaction = -1;
    c.position = COACH_TYPE_SCOUT;
    c.experience = 12;
    c.occupation = STAFF_ROLE_FIRST_SCOUT;
    c.reputation = 100;
    c.random_seed_1 = 5;
    c.random_seed_2 = 6;
    c.former_player_id = 33;
    c.quick_left = 4;
    c.owner_goal_mood = 61;
    c.owner_impatient = 1;
    c.historical_id = "smithjo01";
    c.owner_goals.push_back(std::make_unique<OWNER_GOAL>());
    OWNER_GOAL& goal = *c.owner_goals.back();
    goal.kind = 7;
    goal.extra = 1000000;
    goal.progress = 255;
    goal.issued_in_season = 1;
    goal.status_text = "On track";
    goal.comment_text = "Keep it up";
}

} // namespace

TEST(CoachRecord, the_newest_layout_reads_back_identical_without_the_goal_texts) {
    VERSION_GUARD guard;
    COACH coach;
    fill(coach);
    const std::string first = written(coach);
    COACH copy;
    int32_t left = -1;
    ASSERT_TRUE(read_bytes(copy, first, &left));
    EXPECT_EQ(left, 0);
    const std::string second = written(copy);
    EXPECT_TRUE(first == second) << "written " << first.size() << " then " << second.size() << " bytes";
    ASSERT_EQ(copy.owner_goals.size(), 1u);
    EXPECT_EQ(copy.owner_goals[0]->progress, 255);
    EXPECT_TRUE(copy.owner_goals[0]->status_text.is_empty());
    EXPECT_TRUE(copy.owner_goals[0]->comment_text.is_empty());
    EXPECT_STREQ(copy.historical_id.c_str(), "smithjo01");
    EXPECT_EQ(copy.experience, 12);
    EXPECT_EQ(copy.contract_offers[0]->reaction, -1);
    EXPECT_TRUE(
        std::equal(std::begin(coach.personal_seeds), std::end(coach.personal_seeds), copy.personal_seeds));
}

// Each layout is read up to its last field and no further; what it lacks keeps the defaults.
TEST(CoachRecord, every_stored_layout_reads_its_own_fields_and_keeps_defaults_for_the_rest) {
    VERSION_GUARD guard;
    struct ROW {
        int32_t version;
        uint8_t report_flags;
        const char* historical_id;
        bool seeds_stored;
        int16_t style;
        uint8_t reputation;
        int16_t involvement;
        int16_t mood;
    };
    const ROW rows[] = {
        {2, 1, "", false, 0, 0, 0, 75},        {3, 0, "", false, 0, 0, 0, 75},
        {4, 0, "hist01", false, 0, 0, 0, 75},  {5, 0, "hist01", true, 0, 0, 0, 75},
        {6, 0, "hist01", true, 1, 0, 0, 75},   {7, 0, "hist01", true, 1, 60, 0, 75},
        {8, 0, "hist01", true, 1, 60, 3, 75},  {9, 0, "hist01", true, 1, 60, 3, 40},
        {10, 0, "hist01", true, 1, 60, 3, 40},
    };
    for (const ROW& r : rows) {
        SCOPED_TRACE(r.version);
        FIXTURE f;
        f.version = r.version;
        COACH coach;
        int32_t drawn[COACH_PERSONAL_SEED_COUNT];
        std::copy(std::begin(coach.personal_seeds), std::end(coach.personal_seeds), drawn);
        int32_t left = -1;
        ASSERT_TRUE(read_fixture(coach, f, &left));
        EXPECT_EQ(left, 4) << "the reader stops at its layout's last field";
        EXPECT_EQ(coach.contract_salary, 50000);
        EXPECT_EQ(coach.owner_patience, 119);
        EXPECT_EQ(coach.bunt, -11);
        EXPECT_EQ(coach.stealing, 11);
        EXPECT_EQ(coach.favor_pitching_to_hitting, 5);
        EXPECT_EQ(coach.scout_value, 46);
        EXPECT_EQ(coach.current_task.data, 80);
        EXPECT_EQ(coach.experience, 7);
        EXPECT_EQ(coach.standing_task.data, 20);
        ASSERT_EQ(coach.task_queue.size(), 1u);
        EXPECT_EQ(coach.send_opponent_reports, r.report_flags);
        EXPECT_EQ(coach.opponent_reports_allowed, r.report_flags);
        EXPECT_STREQ(coach.historical_id.c_str(), r.historical_id);
        EXPECT_EQ(coach.personal_seeds[0], r.seeds_stored ? 11 : drawn[0]);
        EXPECT_EQ(coach.personal_seeds[9], r.seeds_stored ? 20 : drawn[9]);
        EXPECT_EQ(coach.management_style, r.style);
        EXPECT_EQ(coach.prevent_other, r.style ? 10 : 0);
        EXPECT_EQ(coach.reputation, r.reputation);
        EXPECT_EQ(coach.owner_involvement, r.involvement);
        EXPECT_EQ(coach.owner_impatient, r.involvement ? 1 : 0);
        EXPECT_EQ(coach.owner_goal_mood, r.mood);
    }
}

TEST(CoachRecord, goals_of_layouts_8_and_9_count_as_set_in_season_when_due_within_it) {
    VERSION_GUARD guard;
    struct ROW {
        int32_t version;
        uint8_t seasons;
        uint8_t stored_mark;
        uint8_t mark;
    };
    const ROW rows[] = {{8, 0, 0, 1}, {8, 3, 0, 0}, {9, 0, 0, 1}, {9, 3, 0, 0}, {10, 0, 0, 0}, {10, 3, 1, 1}};
    for (const ROW& r : rows) {
        SCOPED_TRACE(testing::Message() << "version " << r.version << " seasons " << int(r.seasons));
        FIXTURE f;
        f.version = r.version;
        f.goals = {{12, r.seasons, r.stored_mark}};
        COACH coach;
        int32_t left = -1;
        ASSERT_TRUE(read_fixture(coach, f, &left));
        EXPECT_EQ(left, 4);
        ASSERT_EQ(coach.owner_goals.size(), 1u);
        EXPECT_EQ(coach.owner_goals[0]->kind, 12u);
        EXPECT_EQ(coach.owner_goals[0]->issue_year, 2019);
        EXPECT_EQ(coach.owner_goals[0]->issued_in_season, r.mark);
    }
}

TEST(CoachRecord, stored_seeds_of_zero_or_below_are_drawn_afresh) {
    VERSION_GUARD guard;
    FIXTURE f;
    f.seeds[0] = 0;
    f.seeds[1] = -5;
    COACH coach;
    ASSERT_TRUE(read_fixture(coach, f, nullptr));
    for (int i : {0, 1}) {
        EXPECT_GE(coach.personal_seeds[i], 1);
        EXPECT_LE(coach.personal_seeds[i], COACH_PERSONAL_SEED_MAX);
    }
    EXPECT_EQ(coach.personal_seeds[2], 13) << "a valid seed stays";
}

TEST(CoachRecord, a_record_cut_short_fails_and_keeps_the_list_entries_read) {
    VERSION_GUARD guard;
    COACH coach;
    fill(coach);
    const std::string bytes = written(coach);
    // Cut inside the owner's goals: everything before them has been read.
    COACH cut;
    ASSERT_FALSE(read_bytes(cut, bytes.substr(0, bytes.size() - 4)));
    EXPECT_EQ(cut.task_queue.size(), 2u);
    EXPECT_EQ(cut.contract_offers.size(), 1u);
}

TEST(CoachTeamFileRecord, carries_the_job_and_tasks_and_a_second_read_replaces_the_queue) {
    VERSION_GUARD guard;
    COACH first;
    fill(first);
    first.free_agent = 1;
    first.updated = 0;
    MEMORY_DEVICE device;
    ASSERT_TRUE(first.write_team_file_record(device));
    COACH second;
    second.team_id = 9;
    second.task_queue.push_back(std::make_unique<COACH_TASK>());
    second.task_queue.back()->data = 99;
    ASSERT_TRUE(second.write_team_file_record(device));
    EXPECT_EQ(device.get_size(), 2 * 94 + 3 * COACH_TASK::STORED_BYTES) << "queues of two tasks and of one";

    COACH into;
    device.seek(0, false);
    ASSERT_TRUE(into.read_team_file_record(device));
    EXPECT_EQ(into.team_id, 2);
    EXPECT_EQ(into.contract_extension_salary, 800000);
    EXPECT_EQ(into.position, COACH_TYPE_SCOUT);
    EXPECT_EQ(into.occupation, STAFF_ROLE_FIRST_SCOUT);
    EXPECT_EQ(into.reputation, 100);
    EXPECT_EQ(into.task_cursor, 1);
    EXPECT_EQ(into.free_agent, 1);
    EXPECT_EQ(into.updated, 0);
    ASSERT_EQ(into.task_queue.size(), 2u);
    ASSERT_TRUE(into.read_team_file_record(device));
    ASSERT_EQ(into.task_queue.size(), 1u);
    EXPECT_EQ(into.task_queue[0]->data, 99);
    EXPECT_EQ(into.team_id, 9);
    EXPECT_EQ(device.remaining(), 0);
}
