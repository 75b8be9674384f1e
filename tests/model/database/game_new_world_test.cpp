// New game folders with a playable world: the same seed makes the same files, the finishing
// steps run again leave them as they are, and the world holds what the start-game order makes.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "coach.h"
#include "database.h"
#include "folder.h"
#include "game_fixture.h"
#include "game_new_world.h"
#include "game_resave.h"
#include "league.h"
#include "league_event.h"
#include "new_game_fixture.h"
#include "park.h"
#include "player.h"
#include "qelm_string.h"
#include "team.h"
#include "world.h"

namespace {

class NewWorldGame : public NEW_GAME_TEST {
protected:
    bool make(const char* name, const NEW_WORLD_REQUEST& request, const NEW_WORLD_HOOKS& hooks = {}) {
        QELM_STRING error;
        const bool ok = make_new_world_game(game(name).c_str(), request, error, hooks);
        EXPECT_TRUE(ok) << error.c_str();
        return ok;
    }
    std::map<std::string, std::string> files(const char* name) const {
        FOLDER folder;
        EXPECT_TRUE(goto_absolute_path(game(name).c_str(), folder, false));
        auto bytes = game_fixture::dat_files(folder);
        for (auto& file : bytes)
            file.second = game_fixture::without_write_time(file.second);
        bytes["world.dat"] = game_fixture::without_world_id(bytes["world.dat"]);
        return bytes;
    }
    static void expect_same(const std::map<std::string, std::string>& a,
                            const std::map<std::string, std::string>& b) {
        ASSERT_EQ(a.size(), b.size());
        for (const auto& file : a) {
            SCOPED_TRACE(file.first);
            ASSERT_EQ(b.count(file.first), 1u);
            EXPECT_TRUE(file.second == b.at(file.first));
        }
    }
};

NEW_WORLD_REQUEST major_league(uint32_t seed, bool fantasy_draft = false) {
    NEW_WORLD_REQUEST request;
    request.major_league = true;
    request.seed = seed;
    request.fantasy_draft = fantasy_draft;
    return request;
}

} // namespace

TEST_F(NewWorldGame, one_seed_makes_the_same_world_and_the_finishing_steps_change_nothing_after) {
    game_fixture::SCRIPTED_BOXES boxes;
    ASSERT_TRUE(make("first.lg", major_league(3)));
    ASSERT_TRUE(make("again.lg", major_league(3)));
    ASSERT_TRUE(make("other.lg", major_league(4)));
    const auto first = files("first.lg");
    expect_same(first, files("again.lg"));
    EXPECT_FALSE(first.at("players.dat") == files("other.lg").at("players.dat"));

    QELM_STRING error;
    ASSERT_TRUE(resave_game(game("first.lg").c_str(), game("finished.lg").c_str(), error, true))
        << error.c_str();
    expect_same(first, files("finished.lg"));
}

TEST_F(NewWorldGame, the_major_league_world_has_its_parks_owners_staff_and_free_coaches) {
    game_fixture::SCRIPTED_BOXES boxes;
    NEW_WORLD_HOOKS hooks;
    bool inspected = false;
    hooks.before_save = [&](const DATABASE& database, const std::vector<int32_t>& reserves) {
        inspected = true;
        EXPECT_EQ(database.parks.length, 31);
        EXPECT_STREQ(database.get_park(31)->name.c_str(), "Spring Ballpark");
        int32_t posts[7] = {}, owners = 0, free_coaches = 0;
        for (const TEAM* team : records_of<TEAM>(database.teams)) {
            EXPECT_EQ(reserves[size_t(team->team_id)], 22);
            const int32_t filled[7] = {team->head_scout,      team->manager, team->bench_coach,
                                       team->general_manager, team->doctor,  team->hitting_coach,
                                       team->pitching_coach};
            for (int i = 0; i < 7; ++i)
                posts[i] += filled[i] != 0;
            EXPECT_NE(team->owner, 0);
        }
        // The scouting director is always hired; each other post is left open one time in five.
        EXPECT_EQ(posts[0], 30);
        for (int i = 1; i < 7; ++i) {
            EXPECT_GE(posts[i], 17);
            EXPECT_LE(posts[i], 30);
        }
        for (const COACH* coach : records_of<COACH>(database.coaches)) {
            if (coach->occupation == STAFF_ROLE_TEAM_OWNER)
                ++owners;
            else if (coach->team_id == 0)
                ++free_coaches;
        }
        EXPECT_EQ(owners, 30);
        // Eight batches of seven, and the coaches made for posts left open.
        EXPECT_GE(free_coaches, 8 * 7);
    };
    ASSERT_TRUE(make("major.lg", major_league(9), hooks));
    EXPECT_TRUE(inspected);
}

TEST_F(NewWorldGame, with_a_fantasy_draft_nobody_is_signed_and_the_draft_is_today) {
    game_fixture::SCRIPTED_BOXES boxes;
    NEW_WORLD_HOOKS hooks;
    hooks.before_save = [&](const DATABASE& database, const std::vector<int32_t>&) {
        for (const TEAM* team : records_of<TEAM>(database.teams))
            EXPECT_EQ(team->count_roster(), 0);
        for (const PLAYER* player : records_of<PLAYER>(database.players)) {
            EXPECT_EQ(player->draft_eligible, 1);
            EXPECT_EQ(player->draft_league_id, 1);
        }
        const LEAGUE& league = *database.get_league(1);
        EXPECT_EQ(league.next_draft_type, 1);
        EXPECT_EQ(league.inaugural_draft->rounds, 27);
        int32_t today = 0;
        for (const LEAGUE_EVENT* event : records_of<LEAGUE_EVENT>(database.world->league_events))
            if (!event->deleted && event->type == EVENT_INAUGURAL_DRAFT &&
                event->start_date.is_same_day(database.world->current_date)) {
                ++today;
                EXPECT_STREQ(event->name.c_str(), "MLB Inaugural Draft");
            }
        EXPECT_EQ(today, 1);
    };
    ASSERT_TRUE(make("draft.lg", major_league(2, true), hooks));
}

// Every club's park takes the climate of the club's city: a summer warmer than its winter and
// some rain in it, a dome 75 degrees and dry; and the cities (few in the fixture geography) do
// not all share one climate. A
// game's sky is rain at twice the month's value in per cent and a third of those games are
// rained out: over April to September that must come to the major leagues' one to three games
// in a hundred.
TEST_F(NewWorldGame, the_parks_of_a_new_world_take_their_clubs_climates) {
    game_fixture::SCRIPTED_BOXES boxes;
    NEW_WORLD_HOOKS hooks;
    bool inspected = false;
    hooks.before_save = [&](const DATABASE& database, const std::vector<int32_t>&) {
        inspected = true;
        std::set<std::vector<int16_t>> climates;
        double rain_out_share = 0;
        int32_t open_parks = 0;
        for (const TEAM* team : records_of<TEAM>(database.teams)) {
            const PARK* park = database.get_park(team->park_id);
            ASSERT_NE(park, nullptr) << team->name.c_str();
            if (park->type == PARK_DOME) {
                for (int month = 0; month < 12; ++month) {
                    EXPECT_EQ(park->temperature[month], 75);
                    EXPECT_EQ(park->rain[month], 0);
                }
                continue;
            }
            EXPECT_GT(park->temperature[6], park->temperature[0]) << park->name.c_str();
            EXPECT_GT(*std::max_element(std::begin(park->rain), std::end(park->rain)), 0)
                << park->name.c_str();
            EXPECT_GT(park->wind, 0) << park->name.c_str();
            climates.insert(std::vector<int16_t>(std::begin(park->temperature), std::end(park->temperature)));
            if (park->type != PARK_OPEN) continue;
            ++open_parks;
            for (int month = 3; month <= 8; ++month)
                rain_out_share += 2.0 * park->rain[month] / 100 / 3 / 6;
        }
        EXPECT_GE(climates.size(), 2u);
        ASSERT_GT(open_parks, 0);
        EXPECT_GE(rain_out_share / open_parks, 0.01);
        EXPECT_LE(rain_out_share / open_parks, 0.03);
    };
    ASSERT_TRUE(make("climate.lg", major_league(2), hooks));
    EXPECT_TRUE(inspected);
}
