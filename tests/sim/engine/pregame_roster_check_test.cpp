// The pre-game roster check: which rosters may play which games, and the exact notice a roster
// that may not play leaves for the user. The roster management the check asks for changes
// nothing here, so every repair leaves the roster as the case built it.
#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "../../model/current_game_fixture.h"
#include "human_manager.h"
#include "names_database.h"
#include "player_generation.h"
#include "pregame_roster_check.h"
#include "processing_status.h"
#include "random.h"
#include "scheduled_game.h"

namespace {

struct CASE {
    const char* name;
    int32_t game_type;
    int32_t players;  // on the active roster, the first `pitchers` of them pitchers
    int32_t pitchers; // with stamina
    int16_t active_limit;
    bool human_without_help; // a human club that makes its roster moves itself
    bool with_affiliate;     // the league has an affiliated minor league
    bool quiet;
    int32_t reserve_players; // on the roster but not active
    int16_t reserve_limit;
    bool plays;
    const char* notice; // after the club's name; "" none
};

const CASE cases[] = {
    {"exhibition with 30 players", GT_EXHIBITION, 30, 10, 25, false, false, false, 0, 0, true, ""},
    {"limits below 20 are not enforced", GT_REGULAR, 30, 10, 12, false, false, false, 0, 0, true, ""},
    {"over the limit, a human club", GT_REGULAR, 27, 10, 25, true, false, false, 0, 0, false,
     " has an illegal number of players on the active roster! (27)"},
    {"over the limit, the computer's roster management repairs it", GT_REGULAR, 27, 10, 25, false, false,
     false, 0, 0, true, ""},
    {"eight players after the repairs", GT_REGULAR, 8, 4, 12, false, false, false, 0, 0, false,
     " has an illegal number of players on the active roster! (8)"},
    {"eight players, quiet world", GT_REGULAR, 8, 4, 25, false, false, true, 0, 0, false, ""},
    {"spring training limit 0 allows any number", GT_SPRING, 70, 20, 25, false, false, false, 0, 0, true, ""},
    {"all-star team with players, no other test", GT_ALLSTAR, 3, 0, 25, false, false, false, 0, 0, true, ""},
    {"all-star team without players", GT_ALLSTAR, 0, 0, 25, false, false, false, 0, 0, false, ""},
    {"no pitcher", GT_REGULAR, 25, 0, 25, false, false, false, 0, 0, false,
     " has no pitchers on the active roster!(25)"},
    {"no pitcher, quiet world", GT_REGULAR, 25, 0, 25, false, false, true, 0, 0, false,
     " has no pitchers on the active roster!(25)"},
    {"human club with an invitee", GT_REGULAR, 25, 10, 25, true, true, false, 0, 0, false,
     " still has a spring training invitee (Joe Player1) on the active roster! "},
    {"invitee in an exhibition", GT_EXHIBITION, 25, 10, 25, true, true, false, 0, 0, true, ""},
    {"reserve roster over its limit", GT_REGULAR, 25, 10, 25, false, false, false, 4, 3, false,
     " has an illegal number of players on the reserve roster! (4)"},
    {"reserve roster within its limit", GT_REGULAR, 25, 10, 25, false, false, false, 3, 3, true, ""},
    {"reserve limit ignored with an affiliate", GT_REGULAR, 25, 10, 25, false, true, false, 4, 3, true, ""},
};

// A club of league 1 in a current game; the processing status is clear while it lives.
struct CLUB_FIXTURE {
    zb_test::CURRENT_GAME game{CALENDAR_DATE(10, 6, 2015)};
    TEAM club{"Harbour", "HAR", "Gulls"};
    std::deque<PLAYER> players;
    LEAGUE* league = nullptr;

    CLUB_FIXTURE() {
        set_processing_status(false, 0, "", 0);
        league = &game.add_league(1);
        league->league_state = LEAGUE_STATE_REGULAR_SEASON;
        league->spring_training_roster_size = 0;
        club.team_id = 1;
        club.league_id = 1;
        game.lend_team(club);
    }
    ~CLUB_FIXTURE() { set_processing_status(false, 0, "", 0); }

    PLAYER& add_player(bool pitcher, bool active) {
        PLAYER& player = players.emplace_back();
        player.id = int32_t(players.size());
        player.position = pitcher ? 1 : uint8_t(2 + player.id % 8);
        if (pitcher) player.true_pitching_ratings_misc.stamina = 50;
        player.set_first_name("Joe");
        player.set_last_name(("Player" + std::to_string(player.id)).c_str());
        player.team_id = 1;
        player.league_id = 1;
        game.lend_player(player);
        for (int32_t* list : {club.roster, active ? club.active_roster : nullptr})
            if (list) list[players.size() - 1] = player.id;
        return player;
    }

    void build(const CASE& c) {
        league->rules_active_roster_limit = c.active_limit;
        league->reserve_roster_size = c.reserve_limit;
        for (int32_t i = 0; i < c.players; ++i)
            add_player(i < c.pitchers, true);
        for (int32_t i = 0; i < c.reserve_players; ++i)
            add_player(false, false);
        if (c.with_affiliate) game.add_league(2).parent_league_id = 1;
        if (c.human_without_help) {
            club.human_team = 1;
            game.database.human_managers.add(new HUMAN_MANAGER);
            club.human_id = 1;
        }
    }
};

TEST(RosterCheck, rosters_pass_or_fail_with_their_notice) {
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        CLUB_FIXTURE fixture;
        fixture.build(c);
        ROSTER_CHECK_GAME check{fixture.league, c.game_type, c.quiet};
        EXPECT_EQ(check_roster_for_game(fixture.club, check), c.plays);
        const PROCESSING_STATUS status = get_processing_status();
        if (*c.notice) {
            EXPECT_TRUE(status.flag);
            EXPECT_EQ(status.text, std::string("Harbour") + c.notice);
        } else {
            EXPECT_FALSE(status.flag) << status.text;
        }
    }
}

TEST(RosterCheck, game_without_league_never_plays) {
    CLUB_FIXTURE f;
    for (int32_t i = 0; i < 25; ++i)
        f.add_player(i < 10, true);
    EXPECT_FALSE(check_roster_for_game(f.club, ROSTER_CHECK_GAME{nullptr, GT_REGULAR, false}));
    EXPECT_TRUE(check_roster_for_game(f.club, ROSTER_CHECK_GAME{f.league, GT_REGULAR, false}));
}

// The first notice stays up: a second club's failure does not replace it.
TEST(RosterCheck, first_notice_stays) {
    CLUB_FIXTURE f;
    for (int32_t i = 0; i < 25; ++i)
        f.add_player(false, true);
    EXPECT_FALSE(check_roster_for_game(f.club, ROSTER_CHECK_GAME{f.league, GT_REGULAR, false}));
    f.club.name = "Lakeside";
    EXPECT_FALSE(check_roster_for_game(f.club, ROSTER_CHECK_GAME{f.league, GT_REGULAR, false}));
    EXPECT_EQ(get_processing_status().text, "Harbour has no pitchers on the active roster!(25)");
}

// An affiliate of a parent league that plays its minor leagues with incomplete rosters gets its
// missing players generated and then plays without further tests.
TEST(RosterCheck, affiliate_of_generated_rosters_is_completed_and_plays) {
    CLUB_FIXTURE f;
    NATION* nation = &f.game.add_one_city_nation("Homeland", "Port", 50000);
    LEAGUE& minor = f.game.add_league(2);
    minor.parent_league_id = 1;
    minor.nation_id = nation->id;
    minor.origin_default = {{nation->id, 100}};
    minor.set_default_league_totals();
    minor.league_state = LEAGUE_STATE_REGULAR_SEASON;
    f.league->allow_ghost_players = 1;
    f.club.league_id = 2;
    f.club.level = 2;
    qelm_srand(7);

    EXPECT_TRUE(check_roster_for_game(f.club, ROSTER_CHECK_GAME{&minor, GT_REGULAR, false}));
    PTRARRAY active;
    f.club.build_active_roster_list(active, false);
    int32_t at_position[10] = {}, starters = 0, relievers = 0;
    for (int32_t i = 0; i < active.get_length(); ++i) {
        const PLAYER* player = active.get_as<PLAYER>(i);
        if (player->position == 1)
            ++(player->role == ROLE_STARTER ? starters : relievers);
        else
            ++at_position[player->position];
    }
    EXPECT_EQ(at_position[2], 2);
    for (int32_t position = 3; position <= 9; ++position)
        EXPECT_EQ(at_position[position], 1) << position;
    EXPECT_EQ(starters, 5);
    EXPECT_EQ(relievers, 7);

    // A complete roster gets nobody more.
    const int32_t before = active.get_length();
    EXPECT_TRUE(check_roster_for_game(f.club, ROSTER_CHECK_GAME{&minor, GT_REGULAR, false}));
    f.club.build_active_roster_list(active, false);
    EXPECT_EQ(active.get_length(), before);
    game_names_database().clear_names();
}

} // namespace
