// The scouting pass and its 1 January step, the yearly retirements of players and coaches, and
// the season's transactions of one club.
#include <gtest/gtest.h>

#include <string>

#include "coach.h"
#include "current_game_fixture.h"
#include "league_event.h"
#include "league_trans.h"
#include "random.h"
#include "scouting_report.h"

using zb_test::CURRENT_GAME;

namespace {

PLAYER& add_player(CURRENT_GAME& game, int32_t age) {
    auto* player = new PLAYER;
    player->age = uint16_t(age);
    player->date_of_birth = CALENDAR_DATE(1, 1, game.world().current_date.year - age);
    player->experience = 5;
    game.database.add_player(player);
    player->id = game.database.players.get_length();
    return *player;
}

} // namespace

// An unforced world-wide pass runs every 14 days while a league plays; with the complete
// scouting system off it makes the service's reports.
TEST(ScoutingPass, runs_every_fourteen_days_while_a_league_plays) {
    CURRENT_GAME game(CALENDAR_DATE(1, 5, 2015));
    game.world().use_scouts = 0;
    LEAGUE& league = game.add_league(1);
    league.league_state = LEAGUE_STATE_REGULAR_SEASON;
    PLAYER& player = add_player(game, 25);
    game.world().last_scouting_date = CALENDAR_DATE(18, 4, 2015); // 13 days ago
    game.world().run_scouting(0, false);
    EXPECT_EQ(game.database.find_scouting_report(player.id, -1), nullptr);
    game.world().last_scouting_date = CALENDAR_DATE(17, 4, 2015); // 14 days ago
    game.world().run_scouting(0, false);
    EXPECT_NE(game.database.find_scouting_report(player.id, -1), nullptr);
    EXPECT_EQ(game.world().last_scouting_date.compare_day(game.world().current_date), 0);

    league.league_state = LEAGUE_STATE_OFFSEASON;
    game.world().last_scouting_date = CALENDAR_DATE(1, 1, 2015);
    game.world().run_scouting(0, false);
    EXPECT_EQ(game.world().last_scouting_date.compare_day(CALENDAR_DATE(1, 1, 2015)), 0) << "nobody plays";
}

// 1 January: service years and experience count on; a hidden player gains experience only.
TEST(ScoutingPass, the_first_of_january_counts_service_and_experience) {
    CURRENT_GAME game(CALENDAR_DATE(1, 1, 2016));
    game.world().settings.scouting_accuracy = 3;
    game.add_league(1);
    PLAYER& served = add_player(game, 25);
    served.pro_service_days_this_year = 120;
    served.pro_service_years = 2;
    PLAYER& idle = add_player(game, 25);
    idle.pro_service_years = 2;
    PLAYER& hidden = add_player(game, 17);
    hidden.hidden = 1;
    hidden.experience = 0;
    game.world().yearly_scouting_update();
    EXPECT_EQ(served.pro_service_years, 3);
    EXPECT_EQ(served.pro_service_days_this_year, 0);
    EXPECT_EQ(served.experience, 6);
    EXPECT_EQ(idle.pro_service_years, 2);
    EXPECT_EQ(hidden.experience, 1);
    EXPECT_NE(game.database.find_scouting_report(served.id, -1), nullptr) << "the forced pass ran";
}

// Hidden amateurs: at 18 never, at 19 about half are deleted in a January pass.
TEST(Retirement, hidden_amateurs_go_from_nineteen_on_about_half_the_time) {
    CURRENT_GAME game(CALENDAR_DATE(1, 1, 2016));
    qelm_srand(3);
    std::vector<PLAYER*> eighteen, nineteen;
    for (int32_t i = 0; i < 100; ++i) {
        PLAYER& young = add_player(game, 18);
        young.hidden = 1;
        eighteen.push_back(&young);
        PLAYER& older = add_player(game, 19);
        older.hidden = 1;
        nineteen.push_back(&older);
    }
    game.world().retire_players(0);
    int32_t gone = 0;
    for (PLAYER* player : eighteen)
        EXPECT_EQ(player->deleted, 0);
    for (PLAYER* player : nineteen)
        gone += player->deleted;
    EXPECT_GT(gone, 30);
    EXPECT_LT(gone, 70);
}

// A free agent of 45 whose own number leaves a remainder of 5 or less by 17 always retires and
// leaves the active players; one of 30 with an organisation behind him stays.
TEST(Retirement, an_old_free_agent_retires_and_a_younger_one_stays) {
    CURRENT_GAME game(CALENDAR_DATE(1, 1, 2016));
    game.add_league(1);
    TEAM club("Club", "C");
    club.team_id = 1;
    club.league_id = 1;
    game.lend_team(club);
    PLAYER& veteran = add_player(game, 45);
    veteran.free_agent = 1;
    veteran.last_organization_id = 1;
    veteran.random_seed_1 = 17 * 100 + 5;
    PLAYER& young = add_player(game, 30);
    young.free_agent = 1;
    young.last_organization_id = 1;
    game.world().retire_players(0);
    EXPECT_EQ(veteran.retired, 1);
    EXPECT_EQ(veteran.retirement_year, 2016);
    EXPECT_EQ(young.retired, 0);
    for (const PLAYER* active : records_of<PLAYER>(game.database.active_players))
        EXPECT_NE(active, &veteran) << "no longer active";
}

// A coach of 76 always retires and a new coach of the same kind takes his place; an owner is
// never retired by a league's pass.
TEST(Retirement, old_coaches_retire_and_are_replaced) {
    CURRENT_GAME game(CALENDAR_DATE(1, 1, 2016));
    game.add_league(1);
    auto* old = new COACH;
    old->age = 76;
    old->free_agent = 1;
    old->position = 2;
    old->occupation = STAFF_ROLE_MANAGER;
    game.database.add_coach(old);
    auto* owner = new COACH;
    owner->age = 80;
    owner->league_id = 1;
    owner->occupation = STAFF_ROLE_TEAM_OWNER;
    game.database.add_coach(owner);
    const int32_t before = game.database.coaches.get_length();
    game.world().retire_coaches(0);
    EXPECT_EQ(old->retired, 1);
    EXPECT_EQ(game.database.coaches.get_length(), before + 1);
    const COACH* replacement = game.database.coaches.get_as<COACH>(before);
    ASSERT_NE(replacement, nullptr);
    EXPECT_EQ(replacement->position, 2);
    game.world().retire_coaches(1);
    EXPECT_EQ(owner->retired, 0);
    EXPECT_TRUE(game.world().coach_candidates.get_length() == 0);
}

// From the day of the league's last "Offseason starts" on, whatever the time of day, in every
// league, as either of the two clubs.
TEST(TeamTransactions, the_season_since_the_offseason_lists_both_sides) {
    CURRENT_GAME game(CALENDAR_DATE(1, 3, 2016));
    LEAGUE& home = game.add_league(1);
    LEAGUE& other = game.add_league(2);
    TEAM club("Club", "C");
    club.team_id = 1;
    club.league_id = 1;
    game.lend_team(club);
    game.world().add_league_event(CALENDAR_DATE(10, 10, 2015, 12, 0), EVENT_OFFSEASON_STARTS, 1,
                                  "Offseason starts");
    auto add = [](LEAGUE& league, CALENDAR_DATE date, int32_t team, int32_t other_team) {
        auto transaction = std::make_unique<LEAGUE_TRANS>();
        transaction->date = date;
        transaction->team_id = team;
        transaction->other_team_id = other_team;
        league.transactions.push_back(std::move(transaction));
    };
    add(home, CALENDAR_DATE(9, 10, 2015), 1, 0);        // before
    add(home, CALENDAR_DATE(10, 10, 2015, 8, 0), 1, 0); // the day itself, earlier hour
    add(other, CALENDAR_DATE(1, 2, 2016), 5, 1);        // a trade seen from the other league
    add(other, CALENDAR_DATE(1, 2, 2016), 5, 6);        // not this club
    PTRARRAY list;
    list.add(&club); // emptied first
    game.world().get_team_transactions_since_offseason(list, 1);
    EXPECT_EQ(list.get_length(), 2);
    PTRARRAY untouched;
    untouched.add(&club);
    game.world().get_team_transactions_since_offseason(untouched, 9);
    EXPECT_EQ(untouched.get_length(), 1) << "an unknown club leaves the list alone";
}
