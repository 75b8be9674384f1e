// The day advance must never lose a day or run half of one: a refused day leaves the date and
// runs nothing after the check, the turn of the year runs its steps around the date change in
// their order, and a day a human club must act on stops with the text and page that send the
// user there. The text logs of a crashed run are cut back whole, by a rename.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "data_file.h"
#include "database.h"
#include "day_game_engine.h"
#include "folder.h"
#include "human_manager.h"
#include "league.h"
#include "league_event.h"
#include "player.h"
#include "processing_status.h"
#include "qelm_string.h"
#include "scheduled_game.h"
#include "team.h"
#include "team_tasks.h"
#include "test_support.h"
#include "world.h"
#include "world_day.h"

namespace {

constexpr int32_t league_id = 3;

// A league of two clubs, a settings folder for the marker, and an engine that plays every game
// except those the test marks as impossible.
struct DayWorld : ::testing::Test {
    DATABASE database{"day.lg"};
    WORLD* world = nullptr;
    LEAGUE* league = nullptr;
    TEAM* home = nullptr;
    TEAM* away = nullptr;
    std::string path;
    DATABASE* previous = nullptr;
    DAY_GAME_ENGINE previous_engine = {};
    static inline int32_t impossible_game = 0;

    void SetUp() override {
        path = zb_test::make_temp_folder("day");
        auto* settings = new FOLDER;
        ASSERT_TRUE(settings->set_existing_path(path.c_str()));
        database.folders[DB_FOLDER_SETTINGS] = settings;
        world = database.world = new WORLD(&database);
        league = new LEAGUE;
        league->league_id = league_id;
        league->name.assign("Day League");
        world->leagues.add(league);
        for (TEAM** team : {&home, &away}) {
            *team = new TEAM;
            (*team)->team_id = database.teams.get_length() + 1;
            (*team)->league_id = league_id;
            (*team)->name.assign(team == &home ? "Harbor" : "Valley");
            (*team)->nickname.assign(team == &home ? "Gulls" : "Elks");
            database.teams.add(*team);
        }
        world->current_date = CALENDAR_DATE(30, 12, 2015);
        previous = current_database;
        current_database = &database;
        previous_engine = day_game_engine;
        impossible_game = 0;
        day_game_engine.play_game = [](SCHEDULED_GAME& game) {
            if (game.game_id != impossible_game) game.played = 1;
        };
        day_game_engine.setup_failure = [](SCHEDULED_GAME&) -> const char* {
            return "the Valley have no starting pitcher";
        };
        set_processing_status(false, 0, nullptr, 0);
    }
    void TearDown() override {
        set_processing_status(false, 0, nullptr, 0);
        day_game_engine = previous_engine;
        current_database = previous;
        gs_step_profiling = false;
        std::filesystem::remove_all(path);
    }
    SCHEDULED_GAME* add_game(const CALENDAR_DATE& date) {
        auto* game = new SCHEDULED_GAME;
        game->league_id = league_id;
        game->home_team = home->team_id;
        game->away_team = away->team_id;
        game->set_date(date);
        world->add_scheduled_game(game);
        return game;
    }
    CALENDAR_DATE marker() {
        CALENDAR_DATE date;
        DATA_FILE* file = database.folders[DB_FOLDER_SETTINGS]->open_data_file("last_date_simulated.dat", 0);
        if (!file) return date;
        date.get_from_data_device(*file);
        close_data_file(&file);
        return date;
    }
};

} // namespace

TEST_F(DayWorld, a_game_that_cannot_be_played_refuses_the_day_naming_game_reason_and_schedule) {
    SCHEDULED_GAME* game = add_game(world->current_date);
    SCHEDULED_GAME* other = add_game(world->current_date);
    impossible_game = game->game_id;
    // Tomorrow's event must not start, and the marker must not be written.
    world->add_league_event(CALENDAR_DATE(31, 12, 2015), EVENT_PRESEASON_BEGINS, league_id,
                            "Preseason begins");
    league->league_state = LEAGUE_STATE_OFFSEASON;

    EXPECT_FALSE(world->advance_world(1));
    EXPECT_TRUE(world->current_date.is_same_day(CALENDAR_DATE(30, 12, 2015)));
    EXPECT_TRUE(other->played) << "today's other games are played all the same";
    const PROCESSING_STATUS status = get_processing_status();
    EXPECT_EQ(status.code, 38) << "the schedule page";
    EXPECT_EQ(status.data, league_id);
    EXPECT_NE(status.text.find("Valley Elks at Harbor Gulls"), std::string::npos) << status.text;
    EXPECT_NE(status.text.find("12/30/2015"), std::string::npos) << status.text;
    EXPECT_NE(status.text.find("the Valley have no starting pitcher"), std::string::npos) << status.text;
    EXPECT_EQ(marker().day, 0) << "nothing after the check ran";
    EXPECT_EQ(league->league_state, LEAGUE_STATE_OFFSEASON);

    // While the message stands the day stays refused; once the game is played it moves on.
    EXPECT_FALSE(world->advance_world(1));
    set_processing_status(false, 0, nullptr, 0);
    impossible_game = 0;
    EXPECT_TRUE(world->advance_world(1));
    EXPECT_TRUE(game->played);
    EXPECT_TRUE(world->current_date.is_same_day(CALENDAR_DATE(31, 12, 2015)));
    EXPECT_TRUE(marker().is_same_day(CALENDAR_DATE(30, 12, 2015))) << "the marker holds the day finished";
}

TEST_F(DayWorld, a_human_club_with_a_draft_today_refuses_the_day_with_the_draft_page) {
    auto* manager = new HUMAN_MANAGER;
    database.human_managers.add(manager);
    home->human_team = 1;
    home->human_id = 1;
    world->add_league_event(world->current_date, EVENT_AMATEUR_DRAFT, league_id, "First-Year Player Draft");

    EXPECT_FALSE(world->advance_world(1));
    const PROCESSING_STATUS status = get_processing_status();
    EXPECT_EQ(status.code, 28);
    EXPECT_EQ(status.data, 0);
    EXPECT_EQ(status.text,
              "The following event has not been finished yet: \nFirst-Year Player Draft\nYou are now "
              "taken to the draft screen. Please use the \"Continue Draft\"-button in order to switch "
              "to the main draft screen where you can draft players. Good luck!");
    EXPECT_EQ(current_league_id, league_id);
    EXPECT_TRUE(world->current_date.is_same_day(CALENDAR_DATE(30, 12, 2015)));

    // "Do not disturb!" hands the draft to the computer: the day passes.
    set_processing_status(false, 0, nullptr, 0);
    database.current_human_manager = manager;
    manager->away = 1;
    EXPECT_TRUE(world->advance_world(1));
    database.current_human_manager = nullptr;
}

TEST_F(DayWorld, the_turn_of_the_year_marks_the_old_day_then_starts_the_new_years_events) {
    world->current_date = CALENDAR_DATE(31, 12, 2015);
    league->league_state = LEAGUE_STATE_OFFSEASON;
    world->add_league_event(CALENDAR_DATE(1, 1, 2016), EVENT_PRESEASON_BEGINS, league_id, "Preseason begins");
    gs_step_profiling = true;

    EXPECT_TRUE(world->advance_world(0));
    EXPECT_TRUE(world->current_date.is_same_day(CALENDAR_DATE(1, 1, 2016)));
    EXPECT_TRUE(marker().is_same_day(CALENDAR_DATE(31, 12, 2015))) << "the last simulated day is the old one";
    EXPECT_TRUE(world->furthest_date.is_same_day(CALENDAR_DATE(1, 1, 2016)));
    EXPECT_EQ(league->league_state, LEAGUE_STATE_PRESEASON) << "1 January's events ran after the date change";
    EXPECT_EQ(league->season_year, 2016);

    // The profile: the new date, the 19 step times of a whole day, and the total.
    const std::string line = last_day_profile_line().c_str();
    EXPECT_EQ(line.rfind("01/01/2016\t", 0), 0u) << line;
    size_t tabs = 0;
    for (char c : line)
        tabs += c == '\t';
    EXPECT_EQ(tabs, 20u) << line;
    EXPECT_NE(line.find("\tTotal: "), std::string::npos);
}

// ---- The text logs of a run that crashed before it saved ----

namespace {

std::string read_all(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void write_all(const std::string& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

} // namespace

TEST_F(DayWorld, a_log_is_cut_at_its_first_later_line_keeping_long_lines_whole) {
    FOLDER& folder = *database.folders[DB_FOLDER_SETTINGS];
    const std::string long_line = "20160401\t" + std::string(9000, 'x');
    const std::string kept = "an undated heading\r\n" + long_line + "\r\n20160231\tno real date stays\r\n" +
                             "20160415\tthe database date itself stays\n" +
                             "123456789 digits without a tab\r\n";
    const std::string cut =
        "20160416\tthe first later line\r\n20160101\tearlier but after the cut\r\nundated\r\n";
    write_all(path + "/log.txt", kept + cut);
    WORLD::delete_inconsistent_data(CALENDAR_DATE(15, 4, 2016), folder, "log.txt");
    EXPECT_EQ(read_all(path + "/log.txt"), kept);
    EXPECT_FALSE(std::filesystem::exists(path + "/log.txt.tmp"));

    // A log without a later line keeps its bytes, line ends and all.
    const std::string untouched = "20160301\tearly\n20160302\tearly too";
    write_all(path + "/quiet.txt", untouched);
    WORLD::delete_inconsistent_data(CALENDAR_DATE(15, 4, 2016), folder, "quiet.txt");
    EXPECT_EQ(read_all(path + "/quiet.txt"), untouched);
    // A missing log is no fault.
    WORLD::delete_inconsistent_data(CALENDAR_DATE(15, 4, 2016), folder, "missing.txt");
    EXPECT_FALSE(std::filesystem::exists(path + "/missing.txt"));
}

TEST_F(DayWorld, a_load_trims_the_logs_only_when_the_marker_lies_beyond_the_saved_date) {
    const std::string logs = path + "/logs";
    std::filesystem::create_directories(logs);
    auto* team_logs = new FOLDER;
    ASSERT_TRUE(team_logs->set_existing_path(logs.c_str()));
    database.folders[DB_FOLDER_TEAM_TEXT_NEWS] = team_logs;
    const std::string name = logs + "/team_" + std::to_string(home->team_id) + "_news.txt";
    write_all(name, "20151230\tsaved day\r\n20160105\tafter the save\r\n");

    struct ROW {
        const char* situation;
        CALENDAR_DATE marker;
        bool trims;
    };
    const ROW rows[] = {
        {"no marker day", CALENDAR_DATE(0, 1, 2016), false},
        {"marker on the saved date", CALENDAR_DATE(30, 12, 2015), false},
        {"marker ten days on", CALENDAR_DATE(9, 1, 2016), true},
    };
    for (const ROW& row : rows) {
        world->current_date = row.marker;
        world->write_last_date_simulated();
        world->current_date = CALENDAR_DATE(30, 12, 2015);
        world->check_date_simulated(world->current_date);
        EXPECT_EQ(read_all(name) == "20151230\tsaved day\r\n", row.trims) << row.situation;
    }
    EXPECT_TRUE(marker().is_same_day(CALENDAR_DATE(30, 12, 2015)))
        << "after a clean-up the marker holds the date";
}

// ---- The league event dispatcher ----

TEST_F(DayWorld, each_season_event_moves_the_league_to_its_state_and_sets_its_flags) {
    struct ROW {
        const char* event;
        int32_t type;
        int32_t state_before, state_after;
    };
    const ROW rows[] = {
        {"spring training begins", EVENT_SPRING_TRAINING, LEAGUE_STATE_PRESEASON,
         LEAGUE_STATE_SPRING_TRAINING},
        {"opening day", EVENT_OPENING_DAY, LEAGUE_STATE_SPRING_TRAINING, LEAGUE_STATE_REGULAR_SEASON},
        {"a playoff start leaves the state to the playoff driver", EVENT_PLAYOFFS_BEGIN,
         LEAGUE_STATE_REGULAR_SEASON, LEAGUE_STATE_REGULAR_SEASON},
        {"offseason starts", EVENT_OFFSEASON_STARTS, LEAGUE_STATE_PLAYOFFS, LEAGUE_STATE_OFFSEASON},
    };
    league->trading_deadline = 1;
    for (const ROW& row : rows) {
        league->league_state = row.state_before;
        LEAGUE_EVENT* event = world->add_league_event(world->current_date, row.type, league_id, row.event);
        world->pre_handle_events();
        EXPECT_EQ(league->league_state, row.state_after) << row.event;
        event->deleted = 1;
    }
    EXPECT_EQ(league->trading_deadline, 0) << "the offseason clears the deadline";
    EXPECT_EQ(league->season_year, 2015);
}

TEST_F(DayWorld, the_end_of_the_day_passes_the_deadline_and_ends_the_winter_meetings) {
    auto* waived = new PLAYER;
    waived->id = 1;
    waived->team_id = home->team_id;
    waived->is_on_waivers = 1;
    database.players.add(waived);
    auto* claimed = new PLAYER;
    claimed->id = 2;
    claimed->team_id = home->team_id;
    claimed->is_on_waivers = 1;
    claimed->claimed_team_id = away->team_id;
    database.players.add(claimed);
    league->winter_meetings = 1;
    world->add_league_event(world->current_date, EVENT_TRADING_DEADLINE, league_id, "Trading Deadline");
    world->add_league_event(world->current_date, EVENT_WINTER_MEETINGS_END, league_id, "Winter Meetings end");
    // An event of tomorrow and one already over are left alone.
    world->add_league_event(CALENDAR_DATE(31, 12, 2015), EVENT_ARBITRATION_HEARINGS, league_id, "x");

    world->run_today_event_actions();
    EXPECT_EQ(league->trading_deadline, 1);
    EXPECT_EQ(league->winter_meetings, 0);
    EXPECT_EQ(waived->is_on_waivers, 0) << "no claim: he clears waivers";
    EXPECT_EQ(claimed->is_on_waivers, 1) << "a claimed player stays on waivers";
}

// ---- The periodic steps ----

TEST_F(DayWorld, the_daily_development_drops_placeholders_and_keeps_the_retired_in_the_list) {
    PLAYER* players[5];
    for (int32_t i = 0; i < 5; ++i) {
        players[i] = new PLAYER;
        players[i]->id = i + 1;
        database.players.add(players[i]);
        database.active_players.add(players[i]);
    }
    players[1]->no_history = 1; // a placeholder: the last entry takes its place
    players[3]->retired = 1;    // skipped, but stays
    world->develop_players();
    ASSERT_EQ(database.active_players.get_length(), 4);
    EXPECT_EQ(database.active_players.get(0), players[0]);
    EXPECT_EQ(database.active_players.get(1), players[4]);
    EXPECT_EQ(database.active_players.get(2), players[2]);
    EXPECT_EQ(database.active_players.get(3), players[3]);
}

TEST_F(DayWorld, the_daily_development_rests_the_players_who_did_not_play) {
    auto* rested = new PLAYER;
    rested->id = 1;
    rested->position = 6;
    rested->fatigue_points = 400;
    auto* played = new PLAYER;
    played->id = 2;
    played->position = 6;
    played->fatigue_points = 400;
    played->fatigue_played_today = 1;
    for (PLAYER* player : {rested, played}) {
        database.players.add(player);
        database.active_players.add(player);
    }
    world->develop_players();
    EXPECT_EQ(rested->fatigue_points, 250) << "a day off takes 150 points away";
    EXPECT_EQ(played->fatigue_points, 400) << "a day he played keeps them";
    EXPECT_EQ(played->fatigue_played_today, 0);
}
