#include <gtest/gtest.h>

#include <string>

#include "data_device.h"
#include "database.h"
#include "field_walk.h"
#include "human_manager.h"
#include "league_event.h"
#include "player.h"
#include "team.h"
#include "world.h"

namespace {

constexpr int32_t league = 7;

// A calendar around 10 April 2021: the shapes every matching rule is asked about.
struct EventCalendar : ::testing::Test {
    WORLD world{nullptr};
    void SetUp() override { world.current_date = CALENDAR_DATE(10, 4, 2021); }
    LEAGUE_EVENT* add(int32_t day, int32_t type, int32_t league_id = league) {
        return world.add_league_event(CALENDAR_DATE(day, 4, 2021), type, league_id, "x");
    }
};

} // namespace

TEST(LeagueEventTypes, table_has_one_row_per_type_and_marks_the_human_drafts) {
    for (int32_t type = 0; type < LEAGUE_EVENT_TYPE_COUNT; ++type) {
        const LEAGUE_EVENT_TYPE_INFO* info = find_league_event_type(type);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->type, type);
        bool human = type == 1 || type == 2 || type == 4 || type == 6 || type == 7 || type == 28;
        EXPECT_EQ(info->needs_human_action, human) << type;
    }
    EXPECT_EQ(find_league_event_type(-1), nullptr);
    EXPECT_EQ(find_league_event_type(LEAGUE_EVENT_TYPE_COUNT), nullptr);
}

// Each row: the world data version of the file, the stored type, the type read.
TEST(LeagueEventTypes, older_files_have_their_types_renumbered_rule_after_rule) {
    struct ROW {
        int32_t version, stored, read;
    };
    const ROW rows[] = {
        {81, 33, 34}, {81, 32, 32}, {77, 30, 30}, {76, 29, 29}, {75, 29, 34},
        {65, 26, 26}, {65, 27, 34}, // 27 -> 28 -> 29 -> 30 -> 31 -> 33 -> 34
        {26, 26, 34}, {26, 25, 25}, {82, 33, 33}, {82, 37, 37}, {1, 0, 0},
    };
    for (const ROW& row : rows)
        EXPECT_EQ(renumber_stored_event_type(row.stored, row.version), row.read)
            << "version " << row.version << " type " << row.stored;
}

TEST_F(EventCalendar, a_new_event_takes_the_first_deleted_slot_and_its_number) {
    add(1, EVENT_TRADING_DEADLINE);
    LEAGUE_EVENT* second = add(2, EVENT_TRADING_DEADLINE);
    add(3, EVENT_TRADING_DEADLINE);
    second->deleted = 1;
    LEAGUE_EVENT* fourth = add(4, EVENT_RULE_5_DRAFT);
    EXPECT_EQ(world.league_events.length, 3);
    EXPECT_EQ(world.league_events.get_as<LEAGUE_EVENT>(1), fourth);
    EXPECT_EQ(fourth->event_id, 2);
    EXPECT_EQ(fourth->needs_human_action, 1);
    EXPECT_EQ(add(5, EVENT_CUSTOM)->event_id, 4);
    // No name is an empty name.
    EXPECT_STREQ(world.add_league_event(world.current_date, EVENT_CUSTOM, 0, nullptr)->name.c_str(), "");
}

// Every query against one calendar; each row names the rule it pins down.
TEST_F(EventCalendar, queries_follow_their_own_matching_rules) {
    add(10, EVENT_PLAYER_OF_THE_WEEK); // today, a periodic award only
    add(11, EVENT_OPENING_DAY);        // tomorrow
    add(10, EVENT_TRADING_DEADLINE, 5)->event_over = 1;
    add(10, EVENT_OFFSEASON_STARTS, 0); // a league-0 event
    add(10, EVENT_OFFSEASON_STARTS, 5);
    add(20, EVENT_AMATEUR_DRAFT)->event_over = 1;
    add(25, EVENT_ALLSTAR_TEAMS)->deleted = 1;
    struct ROW {
        const char* rule;
        bool result;
        bool expected;
    };
    const ROW rows[] = {
        {"a weekly award is no ordinary event today", world.is_event_today(-1, league, false), false},
        {"it is found by its own type", world.is_event_today(EVENT_PLAYER_OF_THE_WEEK, league, false), true},
        {"an event over counts only when asked", world.is_event_today(EVENT_TRADING_DEADLINE, 0, false),
         false},
        {"... and then it does", world.is_event_today(EVENT_TRADING_DEADLINE, 0, true), true},
        {"league 0 asks for any league", world.is_event_today(-1, 0, false), true},
        {"opening day tomorrow is one day ahead", world.has_event_ahead(EVENT_OPENING_DAY, league, 1), true},
        {"no limit is 0 days", world.has_event_ahead(EVENT_OPENING_DAY, league, 0), true},
        {"another league's opening day is not ahead", world.has_event_ahead(EVENT_OPENING_DAY, 5, 0), false},
        {"today is never ahead", world.has_event_ahead(EVENT_OFFSEASON_STARTS, 0, 0), false},
        {"an event over is not ahead", world.has_event_ahead(EVENT_AMATEUR_DRAFT, league, 0), false},
        {"a deleted event is not ahead", world.has_event_ahead(EVENT_ALLSTAR_TEAMS, league, 0), false},
        {"a draft over is still on its date", world.is_draft_on_date(league, CALENDAR_DATE(20, 4, 2021)),
         true},
        {"no draft the day before", world.is_draft_on_date(0, CALENDAR_DATE(19, 4, 2021)), false},
    };
    for (const ROW& row : rows)
        EXPECT_EQ(row.result, row.expected) << row.rule;

    EXPECT_EQ(world.has_event_ahead(EVENT_OPENING_DAY, league, 1), true);
    world.current_date = CALENDAR_DATE(11, 4, 2021);
    EXPECT_FALSE(world.has_event_ahead(EVENT_OPENING_DAY, league, 1)) << "on Opening Day itself";
    world.current_date = CALENDAR_DATE(9, 4, 2021);
    EXPECT_FALSE(world.has_event_ahead(EVENT_OPENING_DAY, league, 1)) << "two days ahead";
    EXPECT_TRUE(world.has_event_ahead(EVENT_OPENING_DAY, league, 2));
}

TEST_F(EventCalendar, todays_event_and_the_event_on_a_date_skip_the_periodic_awards) {
    add(10, EVENT_PLAYER_OF_THE_WEEK);
    add(10, EVENT_BATTER_OF_THE_MONTH);
    LEAGUE_EVENT* deleted = add(10, EVENT_TRADING_DEADLINE);
    deleted->deleted = 1;
    EXPECT_EQ(world.get_today_event(league), nullptr);
    EXPECT_EQ(world.get_event_on_date(world.current_date, 0), nullptr);
    add(10, EVENT_TRADING_DEADLINE, 5); // takes the deleted slot
    LEAGUE_EVENT* mine = add(10, EVENT_ROSTER_EXPANSION);
    EXPECT_EQ(world.get_today_event(league), mine);
    EXPECT_EQ(world.get_today_event(0)->league_id, 5);
    EXPECT_EQ(world.get_event_on_date(CALENDAR_DATE(10, 4, 2021), league), mine);
    EXPECT_EQ(world.get_event_on_date(CALENDAR_DATE(11, 4, 2021), 0), nullptr);
}

TEST_F(EventCalendar, deleting_by_type_matches_the_league_exactly) {
    LEAGUE_EVENT* any = add(1, EVENT_OFFSEASON_STARTS, 0);
    LEAGUE_EVENT* fifth = add(1, EVENT_OFFSEASON_STARTS, 5);
    LEAGUE_EVENT* other_type = add(1, EVENT_ALLSTAR_GAME, 0);
    EXPECT_TRUE(world.delete_league_events(EVENT_OFFSEASON_STARTS, 0));
    EXPECT_EQ(any->deleted, 1);
    EXPECT_EQ(fifth->deleted, 0);
    EXPECT_EQ(other_type->deleted, 0);
}

TEST_F(EventCalendar, the_last_event_of_a_type_may_be_a_deleted_one) {
    LEAGUE_EVENT* first = add(1, EVENT_ALLSTAR_TEAMS);
    LEAGUE_EVENT* last = add(2, EVENT_ALLSTAR_TEAMS);
    last->deleted = 1;
    last->event_over = 1;
    EXPECT_EQ(world.find_last_event(EVENT_ALLSTAR_TEAMS, league, false), last);
    EXPECT_EQ(world.find_last_event(EVENT_ALLSTAR_TEAMS, 0, true), first);
    EXPECT_EQ(world.find_last_event(EVENT_ALLSTAR_TEAMS, 5, false), nullptr);
}

TEST_F(EventCalendar, finishing_and_deleting_the_selected_event) {
    LEAGUE_EVENT* today = add(10, EVENT_AMATEUR_DRAFT);
    LEAGUE_EVENT* tomorrow = add(11, EVENT_AMATEUR_DRAFT);
    LEAGUE_EVENT* other = add(10, EVENT_AMATEUR_DRAFT, 5);
    world.finish_today_event(EVENT_AMATEUR_DRAFT, league);
    EXPECT_EQ(today->event_over, 1);
    EXPECT_EQ(tomorrow->event_over, 0);
    EXPECT_EQ(other->event_over, 0);
    world.delete_selected_event(tomorrow->event_id);
    EXPECT_EQ(tomorrow->deleted, 1);
    EXPECT_EQ(tomorrow->event_over, 1);
    EXPECT_EQ(other->deleted, 0);
}

TEST_F(EventCalendar, skipping_to_the_eve_of_opening_day_updates_every_age) {
    DATABASE database{"eve.lg"};
    WORLD& owned = *(database.world = new WORLD(&database));
    owned.current_date = CALENDAR_DATE(1, 1, 2021);
    owned.add_league_event(CALENDAR_DATE(1, 4, 2021), EVENT_OPENING_DAY, 3, "OPENING DAY");
    auto* player = new PLAYER;
    player->date_of_birth = CALENDAR_DATE(15, 3, 2000);
    database.players.add(player);
    auto* unborn = new PLAYER; // a birth date missing: age 0
    unborn->age = 30;
    database.players.add(unborn);
    auto* manager = new HUMAN_MANAGER;
    manager->date_of_birth = CALENDAR_DATE(1, 4, 1980); // birthday tomorrow
    database.human_managers.add(manager);

    EXPECT_TRUE(owned.skip_to_opening_day_eve());
    EXPECT_TRUE(owned.current_date == CALENDAR_DATE(31, 3, 2021));
    EXPECT_EQ(player->age, 21);
    EXPECT_EQ(unborn->age, 0);
    EXPECT_EQ(manager->age, 40);
}

// Without an Opening Day ahead the skip used to run for ever; it now gives up, date unchanged.
TEST_F(EventCalendar, skipping_without_an_opening_day_ahead_keeps_the_date) {
    add(1, EVENT_OPENING_DAY); // already past
    EXPECT_FALSE(world.skip_to_opening_day_eve());
    EXPECT_TRUE(world.current_date == CALENDAR_DATE(10, 4, 2021));
    // One just inside two years is still reached.
    world.add_league_event(CALENDAR_DATE(10, 4, 2023), EVENT_OPENING_DAY, league, nullptr);
    EXPECT_TRUE(world.skip_to_opening_day_eve());
    EXPECT_TRUE(world.current_date == CALENDAR_DATE(9, 4, 2023));
}

TEST_F(EventCalendar, the_stored_list_reads_back_with_deleted_events_and_renumbered_types) {
    LEAGUE_EVENT* voting = add(1, EVENT_HALL_OF_FAME_VOTING);
    LEAGUE_EVENT* draft = add(2, EVENT_AMATEUR_DRAFT);
    voting->deleted = 1;
    draft->event_over = 1;
    draft->name.assign("First-Year Player Draft");
    MEMORY_DEVICE device;
    FIELD_WALK writer(device, false, 82);
    ASSERT_TRUE(world.walk_league_events(writer));
    const std::string bytes(reinterpret_cast<const char*>(device.data()), size_t(device.get_size()));

    for (int32_t version : {82, 81}) {
        MEMORY_DEVICE input(bytes.data(), int32_t(bytes.size()));
        WORLD read(nullptr);
        FIELD_WALK reader(input, true, version);
        ASSERT_TRUE(read.walk_league_events(reader));
        EXPECT_EQ(input.remaining(), 0);
        ASSERT_EQ(read.league_events.length, 2);
        const auto* first = read.league_events.get_as<LEAGUE_EVENT>(0);
        const auto* second = read.league_events.get_as<LEAGUE_EVENT>(1);
        EXPECT_EQ(first->type, version == 82 ? 33 : 34);
        EXPECT_EQ(first->deleted, 1);
        EXPECT_EQ(second->event_id, 2);
        EXPECT_EQ(second->league_id, league);
        EXPECT_TRUE(second->start_date == CALENDAR_DATE(2, 4, 2021));
        EXPECT_STREQ(second->name.c_str(), "First-Year Player Draft");
        EXPECT_EQ(second->event_over, 1);
        EXPECT_EQ(second->needs_human_action, 1);
    }

    // A count beyond what the bytes can hold fails before anything is made; so does a cut record.
    for (size_t cut : {size_t(4), bytes.size() - 1}) {
        std::string damaged = bytes.substr(0, cut);
        if (cut == 4) damaged[0] = 100;
        MEMORY_DEVICE input(damaged.data(), int32_t(damaged.size()));
        WORLD read(nullptr);
        FIELD_WALK reader(input, true, 82);
        EXPECT_FALSE(read.walk_league_events(reader)) << cut;
        EXPECT_EQ(input.failure, 1);
    }
}

namespace {

// A league of two clubs, the second run by a human manager, in a loaded game.
struct HumanEvents : ::testing::Test {
    DATABASE database{"humans.lg"};
    WORLD* world = nullptr;
    HUMAN_MANAGER* manager = nullptr;
    TEAM* human = nullptr;
    void SetUp() override {
        world = database.world = new WORLD(&database);
        for (int32_t i = 0; i < 2; ++i) {
            auto* team = new TEAM;
            team->league_id = league;
            database.teams.add(team);
            human = team;
        }
        manager = new HUMAN_MANAGER;
        database.human_managers.add(manager);
        human->human_team = 1;
        human->human_id = 1;
        // A club's task control finds its human manager through the game it belongs to.
        previous = current_database;
        current_database = &database;
    }
    void TearDown() override { current_database = previous; }
    DATABASE* previous = nullptr;
};

} // namespace

TEST_F(HumanEvents, a_draft_waits_for_a_human_club_unless_its_manager_is_away) {
    struct ROW {
        const char* situation;
        int32_t type;
        uint8_t manager_away;
        bool current_is_him;
        bool waits;
    };
    const ROW rows[] = {
        {"a human club drafts", EVENT_AMATEUR_DRAFT, 0, false, true},
        {"the expansion protection lists", EVENT_PROTECTION_LISTS_DEADLINE, 0, false, true},
        {"a trading deadline needs no one", EVENT_TRADING_DEADLINE, 0, false, false},
        {"his manager does not want to be disturbed", EVENT_AMATEUR_DRAFT, 1, false, false},
        {"a custom event waits for him even then", EVENT_CUSTOM, 1, false, true},
        {"the current manager is away: nothing waits", EVENT_CUSTOM, 1, true, false},
    };
    for (const ROW& row : rows) {
        manager->away = row.manager_away;
        database.current_human_manager = row.current_is_him ? manager : nullptr;
        EXPECT_EQ(world->event_waits_for_human(league, row.type), row.waits) << row.situation;
    }
    database.current_human_manager = nullptr;
    manager->away = 0;
    EXPECT_FALSE(world->event_waits_for_human(league + 1, EVENT_AMATEUR_DRAFT)) << "another league";
    human->human_id = 5; // a manager the game does not have
    EXPECT_FALSE(world->event_waits_for_human(league, EVENT_CUSTOM));
}
