// The schedule generator through WORLD::make_fictional_schedule: every club its number of games
// (also in sub-leagues of odd size), home games balanced, one game a day, free days after long
// runs and round the all-star game, one seed one schedule, and a refusal that changes nothing.
#include <gtest/gtest.h>

#include <tuple>

#include "random.h"
#include "schedule_generator.h"
#include "schedule_test_support.h"
#include "test_support.h"

using schedule_test::BARE_GAME;

namespace {

bool generate(BARE_GAME& bare, int32_t games, int32_t series, uint32_t seed, uint8_t check = 1) {
    qelm_srand(seed);
    bare.league.rules_schedule_games_per_team = int16_t(games);
    return bare.world().make_fictional_schedule(bare.league, games, bare.league.start_date, series, 1, 0,
                                                GT_REGULAR, check, nullptr);
}

// Runs of meetings of two clubs on following days, by length, for one club.
std::map<int32_t, int32_t> series_lengths(std::vector<SCHEDULED_GAME*> games, int32_t club) {
    std::vector<SCHEDULED_GAME*> own;
    for (SCHEDULED_GAME* g : games)
        if (g->home_team == club || g->away_team == club) own.push_back(g);
    std::sort(own.begin(), own.end(), [](const SCHEDULED_GAME* a, const SCHEDULED_GAME* b) {
        return compare_game_start(*a, *b) < 0;
    });
    std::map<int32_t, int32_t> lengths;
    int32_t run = 0;
    for (size_t i = 0; i < own.size(); ++i) {
        const bool continues =
            i > 0 && own[i]->home_team + own[i]->away_team == own[i - 1]->home_team + own[i - 1]->away_team &&
            own[i]->get_date().days_since(own[i - 1]->get_date()) == 1;
        if (!continues && run) ++lengths[run];
        run = continues ? run + 1 : 1;
    }
    if (run) ++lengths[run];
    return lengths;
}

} // namespace

TEST(ScheduleGenerator, every_club_gets_its_games_half_at_home_and_one_a_day) {
    struct CASE {
        int32_t sub_leagues, divisions, teams, games, series;
    };
    const CASE cases[] = {
        {2, 3, 5, 162, 3}, // fifteen clubs a sub-league: one sits out every round
        {1, 1, 5, 162, 3}, {1, 1, 3, 100, 4}, {1, 1, 7, 140, 2}, {2, 2, 4, 160, 3},
        {1, 2, 3, 50, 5},  {1, 1, 2, 20, 3},  {1, 1, 9, 161, 3}, // an odd number becomes 162
    };
    for (const CASE& c : cases) {
        BARE_GAME bare(c.sub_leagues, c.divisions, c.teams);
        ASSERT_TRUE(generate(bare, c.games, c.series, 5));
        const int32_t games = c.games + c.games % 2;
        const auto clubs = schedule_test::count_clubs(bare.games());
        ASSERT_EQ(int32_t(clubs.size()), c.sub_leagues * c.divisions * c.teams);
        for (const auto& [id, club] : clubs) {
            EXPECT_EQ(club.games, games) << c.teams << " " << c.games << " club " << id;
            EXPECT_LE(std::abs(club.home - games / 2), 1) << c.teams << " " << c.games << " club " << id;
            for (const auto& [day, count] : club.per_day)
                EXPECT_EQ(count, 1) << c.teams << " club " << id << " day " << day;
        }
    }
}

TEST(ScheduleGenerator, free_days_follow_twelve_game_days_and_surround_the_all_star_game) {
    BARE_GAME bare(2, 3, 5);
    bare.league.allstar_game = 1;
    ASSERT_TRUE(generate(bare, 162, 3, 21));
    const CALENDAR_DATE allstar = bare.league.allstar_date;
    ASSERT_TRUE(allstar.is_valid());
    std::set<int64_t> league_days;
    for (const SCHEDULED_GAME* game : bare.games()) {
        const int32_t from_break = game->get_date().days_since(allstar);
        EXPECT_TRUE(from_break < -1 || from_break > 1) << game->get_date().format(14);
        int64_t day = 0;
        game->get_date().day_number(day);
        league_days.insert(day);
    }
    int32_t run = 0;
    int64_t last = 0;
    for (int64_t day : league_days) {
        run = day == last + 1 ? run + 1 : 1;
        EXPECT_LE(run, 12);
        last = day;
    }
}

TEST(ScheduleGenerator, series_lengths_make_up_the_games) {
    struct CASE {
        int32_t games, series, teams;
        std::map<int32_t, int32_t> lengths; // per club
    };
    const CASE cases[] = {
        {160, 3, 8, {{2, 2}, {3, 52}}},
        {164, 3, 8, {{4, 2}, {3, 52}}},
        {12, 3, 4, {{3, 4}}},
    };
    for (const CASE& c : cases) {
        // Clubs are shuffled, so sides flip single games: lengths are counted per meeting run.
        BARE_GAME bare(1, 1, c.teams);
        ASSERT_TRUE(generate(bare, c.games, c.series, 8));
        for (int32_t club = 1; club <= c.teams; ++club)
            EXPECT_EQ(series_lengths(bare.games(), club), c.lengths) << c.games << " club " << club;
    }
    EXPECT_EQ(SCHEDULE_GENERATOR2::slot_lengths(160, 3, 5), (std::vector<int32_t>{2, 3, 2, 3, 3}));
    EXPECT_EQ(SCHEDULE_GENERATOR2::slot_lengths(164, 3, 4), (std::vector<int32_t>{4, 3, 4, 3}));
}

TEST(ScheduleGenerator, one_seed_gives_one_schedule) {
    auto run = [](uint32_t seed) {
        BARE_GAME bare(2, 3, 5);
        bare.league.allstar_game = 1;
        generate(bare, 162, 3, seed);
        std::vector<std::tuple<int32_t, int32_t, int32_t, int32_t, int32_t, int32_t>> list;
        for (const SCHEDULED_GAME* g : bare.games())
            list.emplace_back(g->game_id, g->home_team, g->away_team, g->day, g->month, g->time);
        return list;
    };
    EXPECT_EQ(run(4), run(4));
    EXPECT_NE(run(4), run(5));
}

TEST(ScheduleGenerator, games_start_no_earlier_than_today_and_spring_training_keeps_other_games) {
    BARE_GAME bare(1, 1, 4);
    bare.world().current_date = CALENDAR_DATE(10, 4, 2015);
    ASSERT_TRUE(generate(bare, 12, 3, 2));
    CALENDAR_DATE first = bare.games().front()->get_date();
    for (const SCHEDULED_GAME* g : bare.games())
        if (g->get_date().is_before(first)) first = g->get_date();
    EXPECT_EQ(first, CALENDAR_DATE(10, 4, 2015));
    const size_t regular = bare.games().size();
    ASSERT_TRUE(bare.world().make_fictional_schedule(bare.league, 12, CALENDAR_DATE(1, 3, 2015), 3, 1, 0,
                                                     GT_SPRING, 1, nullptr));
    EXPECT_EQ(bare.games().size(), regular);
    EXPECT_EQ(bare.games(GT_SPRING).size(), 24u);
}

TEST(ScheduleGenerator, a_refused_schedule_changes_nothing) {
    BARE_GAME bare(1, 1, 4);
    SCHEDULED_GAME* old = bare.add_game(1, 2, CALENDAR_DATE(7, 4, 2015));
    bare.add_game(3, 4, CALENDAR_DATE(7, 4, 2015), GT_EXHIBITION);
    auto* note = new RESCHEDULED_GAME;
    note->league_id = bare.league.league_id;
    bare.world().rescheduled_games.add(note);
    schedule_test::SILENT_BOXES boxes;
    EXPECT_FALSE(bare.world().make_fictional_schedule(bare.league, 12, bare.league.start_date, 3, 0, 0,
                                                      GT_REGULAR, 1, nullptr));
    EXPECT_EQ(boxes.shown, 1);
    EXPECT_EQ(bare.games().size(), 1u);
    EXPECT_EQ(bare.games().front(), old);
    EXPECT_EQ(bare.games(GT_EXHIBITION).size(), 1u);
    EXPECT_EQ(bare.world().rescheduled_games.length, 1);
    // Without the check the same league is generated, and the old games go.
    EXPECT_TRUE(bare.world().make_fictional_schedule(bare.league, 12, bare.league.start_date, 3, 0, 0,
                                                     GT_REGULAR, 0, nullptr));
    EXPECT_EQ(bare.games().size(), 24u);
    EXPECT_EQ(bare.games(GT_EXHIBITION).size(), 0u);
    EXPECT_EQ(bare.world().rescheduled_games.length, 0);
}
