#include <gtest/gtest.h>

#include <utility>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "coach.h"
#include "current_game_fixture.h"
#include "database.h"
#include "database_lookups.h"
#include "human_manager.h"
#include "injury_catalogue.h"
#include "league.h"
#include "names_database.h"
#include "person_face.h"
#include "player.h"
#include "progress_dialog.h"
#include "scheduled_game.h"
#include "team.h"
#include "world.h"

namespace {

struct DatabaseLookups : ::testing::Test {
    zb_test::CURRENT_GAME game{CALENDAR_DATE(1, 1, 2015), "lookups.lg"};
    DATABASE& database = game.database;

    void TearDown() override { game_names_database().clear_names(); }
    TEAM& add_team(const char* name, const char* abbr, const char* nickname) {
        auto* team = new TEAM(name, abbr, nickname);
        database.teams.add(team);
        team->team_id = database.teams.get_length();
        return *team;
    }
    LEAGUE& add_league(int32_t id, const char* name, int32_t level, double rating) {
        LEAGUE& league = game.add_league(id);
        league.name.assign(name);
        league.league_level = level;
        league.avg_rating_overall = rating;
        return league;
    }
    PLAYER& add_player() {
        auto* player = new PLAYER;
        database.players.add(player);
        player->id = database.players.get_length();
        return *player;
    }
};

TEST_F(DatabaseLookups, name_texts_give_their_fallbacks_for_missing_records_and_texts) {
    add_team("Springfield", "SPR", "Owls");
    add_team("Shelbyville", "", "");
    LEAGUE& league = add_league(100, "Central League", 1, 50);
    league.abbr.assign("CL");
    struct CASE {
        std::string got, want;
    };
    const CASE cases[] = {
        {database.get_team_name(1, true).c_str(), "Springfield Owls"},
        {database.get_team_name(1, false).c_str(), "Springfield"},
        {database.get_team_name(2, true).c_str(), "Shelbyville"},
        {database.get_team_name(0, true).c_str(), " "},
        {database.get_team_name(3, false).c_str(), " "},
        {database.get_team_abbreviation(1).c_str(), "SPR"},
        {database.get_team_abbreviation(2).c_str(), "-"},
        {database.get_team_abbreviation(0).c_str(), "-"},
        {database.get_league_name(100).c_str(), "Central League"},
        {database.get_league_abbreviation(100).c_str(), "CL"},
        {database.get_league_name(101).c_str(), " "},
        {database.get_league_abbreviation(0).c_str(), " "},
        {database.get_player_name(5, false).c_str(), " "},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(c.got, c.want);
    EXPECT_EQ(database.get_league_level(100), 1);
    EXPECT_EQ(database.get_league_level(7), 0);
}

TEST_F(DatabaseLookups, fourth_team_name_overwrites_the_first) {
    add_team("Alpha", "A", "");
    add_team("Bravo", "B", "");
    add_team("Charlie", "C", "");
    add_team("Delta", "D", "");
    const QELM_STRING& first = database.get_team_name(1, false);
    const QELM_STRING& second = database.get_team_name(2, false);
    const QELM_STRING& third = database.get_team_name(3, false);
    EXPECT_NE(&first, &second);
    EXPECT_NE(&second, &third);
    EXPECT_NE(&first, &third);
    EXPECT_STREQ(first.c_str(), "Alpha");
    const QELM_STRING& fourth = database.get_team_name(4, false);
    EXPECT_EQ(&fourth, &first);
    EXPECT_STREQ(first.c_str(), "Delta");
    EXPECT_STREQ(second.c_str(), "Bravo");
}

TEST_F(DatabaseLookups, main_league_prefers_active_top_level_and_the_best_rating) {
    WORLD* kept = std::exchange(database.world, nullptr);
    EXPECT_EQ(database.get_main_league(), nullptr); // no world
    database.world = kept;
    EXPECT_EQ(database.get_main_league(), nullptr); // no league
    add_league(100, "Low", 1, 55);
    add_league(101, "High", 1, 60);
    add_league(102, "Minor", 2, 80);
    add_league(103, "Twin", 1, 60);
    EXPECT_EQ(database.get_main_league()->league_id, 101);
    (*database.world->leagues.get_as<LEAGUE>(1)).inactive = 1;
    EXPECT_EQ(database.get_main_league()->league_id, 103);
    for (LEAGUE& league : each_record<LEAGUE>(database.world->leagues))
        if (league.league_level == 1) league.inactive = 1;
    // Without an active top-level league any active league counts.
    EXPECT_EQ(database.get_main_league()->league_id, 102);
}

TEST_F(DatabaseLookups, saved_game_description_names_the_main_league_and_the_date) {
    database.world->current_date = CALENDAR_DATE(9, 11, 2026);
    QELM_STRING text;
    database.make_saved_game_description(text);
    EXPECT_STREQ(text.c_str(), ", 11/09/2026");
    add_league(100, "Central League", 1, 50);
    database.make_saved_game_description(text);
    EXPECT_STREQ(text.c_str(), "Central League, 11/09/2026");
}

TEST_F(DatabaseLookups, injury_name_comes_from_the_catalogue_else_the_own_text) {
    INJURY_CATALOGUE catalogue;
    auto* sprain = new INJURY;
    sprain->id = 1;
    sprain->name.assign("sprained ankle");
    catalogue.injuries.add(sprain);
    database.injury_catalogue = &catalogue;
    PLAYER& player = add_player();
    EXPECT_STREQ(database.get_player_injury_name(&player).c_str(), " ");
    player.injury_diagnosis.assign("sore back");
    EXPECT_STREQ(database.get_player_injury_name(&player).c_str(), "sore back");
    player.injury_id = 1;
    EXPECT_STREQ(database.get_player_injury_name(&player).c_str(), "sprained ankle");
    sprain->second_text.assign("ankle");
    DATABASE* previous = current_database;
    current_database = &database;
    EXPECT_STREQ(get_player_injury_text(&player).c_str(), "ankle");
    current_database = previous;
    player.injury_id = 9;
    EXPECT_STREQ(database.get_player_injury_name(&player).c_str(), "sore back");
    EXPECT_STREQ(database.get_player_injury_name(nullptr).c_str(), " ");
    database.injury_catalogue = nullptr;
}

TEST_F(DatabaseLookups, teams_in_a_nation_leave_out_deleted_and_all_star_teams) {
    add_team("A", "A", "").nation_id = 5;
    TEAM& deleted = add_team("B", "B", "");
    deleted.nation_id = 5;
    deleted.deleted = 1;
    TEAM& stars = add_team("C", "C", "");
    stars.nation_id = 5;
    stars.allstar_team = 1;
    TEAM& other_league = add_team("D", "D", "");
    other_league.nation_id = 5;
    other_league.league_id = 100;
    add_team("E", "E", "").nation_id = 6;
    EXPECT_EQ(database.count_teams_in_nation(5, 0), 2);
    EXPECT_EQ(database.count_teams_in_nation(5, 100), 1);
    EXPECT_EQ(database.count_teams_in_nation(7, 0), 0);
}

TEST_F(DatabaseLookups, club_texts_by_id_and_season) {
    TEAM& owls = add_team("Springfield", "SPR", "Owls");
    add_team("Shelbyville", "SHB", "");
    auto entry = std::make_unique<TEAM_HISTORY>();
    entry->year = 1990;
    entry->abbr.assign("SPO");
    owls.history.push_back(std::move(entry));
    EXPECT_STREQ(get_team_full_name(&owls).c_str(), "Springfield Owls");
    EXPECT_STREQ(get_team_full_name(nullptr).c_str(), " ");
    EXPECT_STREQ(get_team_nickname_or_name(1).c_str(), "Owls");
    EXPECT_STREQ(get_team_nickname_or_name(2).c_str(), "Shelbyville");
    EXPECT_STREQ(get_team_nickname_or_name(9).c_str(), " ");
    EXPECT_STREQ(get_team_abbreviation_in_year(1, 1990).c_str(), "SPO");
    EXPECT_STREQ(get_team_abbreviation_in_year(1, 1991).c_str(), "SPR");
    EXPECT_STREQ(get_team_abbreviation_in_year(0, 1991).c_str(), "-");
    EXPECT_STREQ(get_team_name_in_year(0, 1991).c_str(), "-");
}

TEST_F(DatabaseLookups, leagues_by_club_season_and_free_agent_rules) {
    database.world->current_date = CALENDAR_DATE(1, 4, 2031);
    EXPECT_EQ(get_season_year(5), 2031); // no league at all: the world's year
    TEAM& club = add_team("A", "A", "");
    club.league_id = 100;
    LEAGUE& main = add_league(100, "Main", 1, 60);
    main.season_year = 2030;
    main.sub_leagues.resize(2);
    main.sub_leagues[1].divisions.resize(1);
    main.sub_leagues[1].divisions[0].team_ids = {0, club.team_id};
    EXPECT_EQ(get_team_league_id(club.team_id), 100);
    EXPECT_EQ(get_team_sub_league_index(club.team_id), 1);
    EXPECT_EQ(get_team_sub_league_index(42), 0);
    EXPECT_EQ(get_season_year(5), 2030); // the main league's
    EXPECT_EQ(get_free_league_id(*database.world), 101);

    LEAGUE& rich = add_league(101, "Rich", 1, 40);
    // Both start with the level's salaries; this one pays more.
    for (int32_t step : {1, 4, 7})
        rich.rules_player_salary[step] = main.rules_player_salary[step] + 300;
    // A new league has its financial rules and free agents from other leagues on; these start off.
    for (LEAGUE* league : {&main, &rich}) {
        league->rules_financials = 0;
        league->rules_free_agents_from_other_leagues = 0;
    }
    // The first candidate needs no financial rules; a later one does.
    EXPECT_EQ(get_richest_league()->league_id, 100);
    (*database.world->leagues.get_as<LEAGUE>(1)).rules_financials = 1;
    EXPECT_EQ(get_richest_league()->league_id, 101);
    (*database.world->leagues.get_as<LEAGUE>(1)).inactive = 1;
    EXPECT_EQ(get_richest_league()->league_id, 100);
    (*database.world->leagues.get_as<LEAGUE>(1)).inactive = 0;

    EXPECT_FALSE(other_league_takes_free_agents(100));
    LEAGUE& taker = (*database.world->leagues.get_as<LEAGUE>(1));
    taker.rules_financials = 1;
    taker.rules_free_agents_from_other_leagues = 1;
    taker.league_state = 2;
    EXPECT_TRUE(other_league_takes_free_agents(100));
    EXPECT_FALSE(other_league_takes_free_agents_now(100));
    EXPECT_FALSE(other_league_takes_free_agents(101)); // not for itself
    (*database.world->leagues.get_as<LEAGUE>(1)).league_state = 4;
    EXPECT_TRUE(other_league_takes_free_agents_now(100));
    EXPECT_EQ(get_person_by_kind(0, 1), nullptr);
}

struct MoneyTexts : ::testing::Test {
    DATABASE database{"money.lg"};
    void SetUp() override { database.world = new WORLD(&database); }
    void set(int32_t currency, double factor) {
        database.world->currency = currency;
        database.world->financial_coefficient = factor;
    }
};

TEST_F(MoneyTexts, formats_long_and_short_forms) {
    struct CASE {
        int32_t currency;
        double factor;
        int64_t amount;
        bool short_form;
        const char* want;
    };
    const CASE cases[] = {
        {0, 1, 1234567, false, "$1,234,567"},
        {0, 1, 1234567, true, "$1.2m"},
        {0, 1, 999, false, "$999"},
        {0, 1, 999, true, "$999"},
        {0, 1, 1500, true, "$2k"},
        {0, 1, 100, false, "$100"},
        {0, 1, 123456, false, "$123,456"},
        {0, 1, -2500, false, "$-2,500"},
        {0, 1, -2500, true, "$-3k"},
        {0, 1.5, 3, false, "$5"},
        {0, 1.5, -3, false, "$-5"},
        {0, 1, 0, false, "$0"},
        {4, 1, 0, false, "W0"},
        {9, 1, 0, false, " 0"},
        {2, 1, 1000, false,
         "\xA3"
         "1,000"},
        {3, 1, 1000, false,
         "\xA5"
         "1,000"},
        {1, 1, 7, true, "E7"},
        {5, 1, 7, true, "P7"},
    };
    for (const CASE& c : cases) {
        set(c.currency, c.factor);
        EXPECT_STREQ(database.format_money(c.amount, c.short_form).c_str(), c.want) << c.amount;
    }
}

TEST_F(MoneyTexts, decimal_form_groups_before_the_decimals) {
    set(0, 1);
    EXPECT_STREQ(database.format_money_decimal(1234.5).c_str(), "$1,234.50");
    EXPECT_STREQ(database.format_money_decimal(-1234567.891).c_str(), "$-1,234,567.89");
    EXPECT_STREQ(database.format_money_decimal(0.5).c_str(), "$0.50");
    EXPECT_STREQ(database.format_money_decimal(1e200).c_str(), "#ERROR");
}

TEST_F(MoneyTexts, parses_typed_amounts_back_to_base_amounts) {
    set(0, 1);
    struct CASE {
        const char* text;
        int32_t want;
    };
    const CASE cases[] = {
        {"$1,234", 1234}, {"1.234.567", 1234567}, {"12.50", 1250}, {"2.5m", 25},
        {"", 0},          {"-$300", -300},        {"$-300", -300},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(database.parse_money(c.text), c.want) << c.text;
    EXPECT_EQ(database.parse_money(nullptr), 0);
    EXPECT_EQ(database.parse_money("99999999999999999999999"), INT32_MAX);
    EXPECT_EQ(database.parse_money("-99999999999"), INT32_MIN);
    EXPECT_DOUBLE_EQ(database.parse_money_decimal("$1,234.56"), 1234.56);
    set(0, 1.5);
    EXPECT_EQ(database.parse_money("$5"), 3);
    EXPECT_EQ(database.parse_money("$-5"), -3);
    EXPECT_DOUBLE_EQ(database.parse_money_decimal("$4.5"), 3.0);
}

TEST_F(MoneyTexts, each_form_keeps_three_results) {
    set(0, 1);
    const QELM_STRING& first = database.format_money(1, false);
    database.format_money(2, false);
    database.format_money(3, false);
    EXPECT_STREQ(first.c_str(), "$1");
    database.format_money(4, false);
    EXPECT_STREQ(first.c_str(), "$4");
}

TEST_F(DatabaseLookups, scheduled_games_by_id_and_a_clubs_last_played_game) {
    auto game = [this](int32_t home, int32_t away, int32_t day, int32_t hour, uint8_t played,
                       uint8_t deleted) {
        auto* g = new SCHEDULED_GAME;
        g->home_team = home;
        g->away_team = away;
        g->set_date(CALENDAR_DATE(day, 6, 2020));
        g->time = uint16_t(hour * 100 + 5);
        g->played = played;
        database.world->schedule.add(g);
        g->game_id = database.world->schedule.length;
        g->deleted = deleted;
        return g;
    };
    game(1, 2, 5, 13, 1, 0);
    SCHEDULED_GAME* evening = game(3, 1, 5, 19, 1, 0);
    game(1, 2, 9, 13, 1, 1); // deleted
    game(1, 2, 9, 13, 0, 0); // not played yet
    game(2, 3, 9, 13, 1, 0); // another club's
    WORLD* kept = std::exchange(database.world, nullptr);
    EXPECT_EQ(database.get_scheduled_game(1), nullptr) << "without a world";
    EXPECT_EQ(database.get_last_played_game(1), nullptr);

    database.world = kept;
    EXPECT_EQ(database.get_scheduled_game(2), evening);
    EXPECT_EQ(database.get_scheduled_game(0), nullptr);
    EXPECT_EQ(database.get_scheduled_game(6), nullptr);
    EXPECT_EQ(database.get_last_played_game(1), evening);
    SCHEDULED_GAME* same_time = game(1, 4, 5, 19, 1, 0);
    EXPECT_EQ(database.get_last_played_game(1), same_time) << "of equal times the later in the list";
    EXPECT_EQ(database.get_last_played_game(7), nullptr);
}

TEST_F(DatabaseLookups, people_by_kind_and_a_managers_league) {
    DATABASE* previous = current_database;
    current_database = &database;
    PLAYER& player = add_player();
    auto* coach = new COACH;
    database.add_coach(coach);
    auto* manager = new HUMAN_MANAGER;
    database.add_human_manager(manager);
    EXPECT_EQ(get_person_by_kind(0, player.id), &player);
    EXPECT_EQ(get_person_by_kind(1, coach->id), coach);
    EXPECT_EQ(get_person_by_kind(2, manager->id), manager);
    EXPECT_EQ(get_person_by_kind(1, 2), nullptr);
    EXPECT_EQ(get_person_by_kind(3, 1), nullptr);

    add_league(100, "Major", 1, 0);
    add_league(101, "Minor", 2, 0).parent_league_id = 100;
    add_league(102, "Other", 1, 0);
    manager->league_id = 101;
    EXPECT_FALSE(database.is_manager_in_league(nullptr, 101));
    EXPECT_TRUE(database.is_manager_in_league(manager, 101));
    EXPECT_TRUE(database.is_manager_in_league(manager, 100));
    EXPECT_FALSE(database.is_manager_in_league(manager, 102));
    (*database.world->leagues.get_as<LEAGUE>(1)).inactive = 1;
    EXPECT_FALSE(database.is_manager_in_league(manager, 100)) << "an inactive league belongs to no parent";
    EXPECT_TRUE(database.is_manager_in_league(manager, 101));

    TEAM& club = add_team("Springfield", "SPR", "Owls");
    for (PERSON* person : {static_cast<PERSON*>(coach), static_cast<PERSON*>(manager)}) {
        person->team_id = club.team_id;
        person->face = new PERSON_FACE;
        person->face->profile_needs_update = 0;
    }
    EXPECT_TRUE(database.mark_team_faces_changed(&club));
    EXPECT_EQ(coach->face->profile_needs_update, 1);
    EXPECT_EQ(manager->face->profile_needs_update, 1);
    current_database = previous;
}

// The players whose picture marks the generation has reset (0), the others keep theirs (1).
std::vector<int32_t> picture_marks(DATABASE& database) {
    std::vector<int32_t> marks;
    for (int32_t i = 0; i < database.players.get_length(); ++i)
        marks.push_back(database.players.get_as<PLAYER>(i)->picture_locked);
    return marks;
}

void lock_pictures(DATABASE& database) {
    for (int32_t i = 0; i < database.players.get_length(); ++i)
        database.players.get_as<PLAYER>(i)->picture_locked = 1;
}

TEST_F(DatabaseLookups, picture_caches_are_freed_and_fictional_pictures_follow_options_and_stop_on_escape) {
    TEAM& club = add_team("Springfield", "SPR", "Owls");
    club.cached_pictures[0] = std::make_unique<IMAGE>();
    club.cached_pictures[3] = std::make_unique<IMAGE>();
    database.free_team_picture_caches();
    for (const auto& picture : club.cached_pictures)
        EXPECT_EQ(picture, nullptr);

    add_league(100, "Major", 1, 0);
    add_league(101, "Minor", 2, 0);
    for (int32_t league_id : {100, 100, 101, 0, 100})
        add_player().league_id = league_id;
    lock_pictures(database);
    database.world->settings.player_pictures = 0;
    database.generate_fictional_pictures();
    EXPECT_EQ(picture_marks(database), (std::vector<int32_t>{1, 1, 1, 1, 1}))
        << "the world makes no fictional pictures";

    database.world->settings.player_pictures = 1; // major league players only
    database.generate_fictional_pictures();
    EXPECT_EQ(picture_marks(database), (std::vector<int32_t>{0, 0, 1, 1, 0})) << "top-level players only";
    EXPECT_FALSE(progress_dialog_is_open());

    static const PROGRESS_FRONT_END escape{nullptr, nullptr, nullptr, nullptr, [] { return true; }};
    set_progress_front_end(&escape);
    lock_pictures(database);
    database.world->settings.player_pictures = 2;
    database.generate_fictional_pictures();
    set_progress_front_end(nullptr);
    EXPECT_EQ(picture_marks(database), (std::vector<int32_t>{0, 1, 1, 1, 1}))
        << "ESC stops after the current player";
}

} // namespace
