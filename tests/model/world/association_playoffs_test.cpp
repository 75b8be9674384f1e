// Associations made from leagues and dissolved, and the association's own championship.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "association.h"
#include "draft.h"
#include "league_event.h"
#include "rule5_draft.h"
#include "standings_fixture.h"

using zb_test::CURRENT_GAME;

TEST(AssociationMaking, settings_come_from_the_strongest_league_and_dissolving_detaches_all) {
    CURRENT_GAME game;
    LEAGUE& weak = game.add_league(1);
    weak.name.assign("A Weak League");
    weak.ml_equivalencies_avg = weak.ml_equivalencies_hr = weak.ml_equivalencies_bb = 0.5;
    weak.rules_active_roster_limit = 22;
    weak.draft_date = CALENDAR_DATE(1, 6, 2015);
    LEAGUE& strong = game.add_league(2);
    strong.name.assign("Z Strong League");
    strong.rules_active_roster_limit = 26;
    strong.draft_date = CALENDAR_DATE(5, 6, 2015);
    // Two associations exist already, one of them deleted: the new one is the third.
    game.world().associations.add(new ASSOCIATION);
    game.world().associations.add(new ASSOCIATION);
    game.world().associations.get_as<ASSOCIATION>(1)->deleted = 1;

    PTRARRAY chosen; // weakest first
    chosen.add(&weak);
    chosen.add(&strong);
    const int32_t id = game.world().create_association(chosen);
    ASSERT_EQ(id, 3);
    const ASSOCIATION& made = *game.world().associations.get_as<ASSOCIATION>(2);
    EXPECT_STREQ(made.name.c_str(), "Pro Baseball Association");
    EXPECT_STREQ(made.abbr.c_str(), "PBA");
    EXPECT_EQ(made.member_league_ids, (std::vector<int32_t>{2, 1}));
    EXPECT_EQ(made.rules_active_roster_limit, 26);
    EXPECT_EQ(made.amateur_draft_date.compare_day(strong.draft_date), 0);
    for (const LEAGUE* league : {&weak, &strong}) {
        EXPECT_EQ(league->association_id, 3);
        EXPECT_EQ(league->amateur_draft->association_id, 3);
        EXPECT_EQ(league->rule5_draft->association_id, 3);
    }

    game.world().dissolve_association(id);
    EXPECT_EQ(made.deleted, 1);
    for (const LEAGUE* league : {&weak, &strong}) {
        EXPECT_EQ(league->association_id, 0);
        EXPECT_EQ(league->amateur_draft->association_id, 0);
        EXPECT_EQ(league->inaugural_draft->association_id, 0);
        EXPECT_EQ(league->free_agent_draft->association_id, 0);
        EXPECT_EQ(league->rule5_draft->association_id, 0);
    }
    game.world().dissolve_association(9); // names none
}

namespace {

// Three member leagues of two clubs each, every league with its champion (its first club),
// and an association whose entries name each league's champion.
struct ASSOCIATION_SEASON {
    CURRENT_GAME game{CALENDAR_DATE(1, 10, 2015)};
    std::vector<std::unique_ptr<TEAM>> clubs;
    ASSOCIATION* association = new ASSOCIATION;

    explicit ASSOCIATION_SEASON(int32_t leagues) {
        association->association_id = 1;
        association->playoffs_disabled = 0;
        game.world().associations.add(association);
        for (int32_t l = 1; l <= leagues; ++l) {
            LEAGUE& league = game.add_league(l);
            league.playoffs_disabled = 1;
            league.league_state = LEAGUE_STATE_PLAYOFFS;
            league.sub_leagues.emplace_back().divisions.emplace_back();
            for (int32_t c = 0; c < 2; ++c) {
                const int32_t id = int32_t(clubs.size()) + 1;
                auto club = std::make_unique<TEAM>("Club", "C");
                club->team_id = id;
                club->league_id = l;
                club->record.w = int16_t(90 - 2 * id);
                club->record.l = int16_t(72 + 2 * id);
                club->record.g = 162;
                club->record.pct = club->record.w / 162.0;
                league.sub_leagues[0].divisions[0].team_ids.push_back(id);
                game.lend_team(*club);
                clubs.push_back(std::move(club));
            }
            league.winner = int32_t(clubs.size()) - 1;
            association->add_member_league(l);
            ASSOCIATION_PLAYOFF_ENTRY entry;
            entry.league_id = l;
            entry.source_c = 1;
            association->playoff_entries.push_back(entry);
        }
    }
    std::vector<std::string> games() {
        std::vector<std::string> out;
        for (const SCHEDULED_GAME* g : records_of<SCHEDULED_GAME>(game.world().schedule))
            if (g && !g->deleted)
                out.push_back(std::to_string(g->away_team) + "@" + std::to_string(g->home_team) + "+" +
                              std::to_string(g->get_date().days_since(game.world().current_date)));
        return out;
    }
};

} // namespace

TEST(AssociationPlayoffs, switched_off_playoffs_set_up_nothing) {
    ASSOCIATION_SEASON season(2);
    season.association->playoffs_disabled = 1;
    EXPECT_FALSE(season.association->setup_playoff_field());
    EXPECT_TRUE(season.association->playoff_series.empty());
    EXPECT_EQ(season.association->playoffs_running, 0);
}

// Entries 0 and 1 meet with the second entry's club first; best of 7 without custom playoffs
// stores format 3: H H A A A H H on days 1, 2, 4, 5, 6, 8, 9 after today.
TEST(AssociationPlayoffs, the_field_pairs_entries_and_schedules_the_series) {
    ASSOCIATION_SEASON season(2);
    season.association->best_of[0] = 7;
    ASSERT_TRUE(season.association->setup_playoff_field());
    EXPECT_EQ(season.association->playoffs_running, 1);
    ASSERT_EQ(season.association->playoff_series.size(), 1u);
    const PLAYOFF_SERIES& series = season.association->playoff_series[0];
    EXPECT_EQ(series.team_id0, 3);
    EXPECT_EQ(series.team_id1, 1);
    EXPECT_EQ(season.association->home_away_format[0], 3);
    EXPECT_EQ(season.games(),
              (std::vector<std::string>{"3@1+1", "3@1+2", "1@3+4", "1@3+5", "1@3+6", "3@1+8", "3@1+9"}));
}

TEST(AssociationPlayoffs, a_series_decided_early_drops_its_games_left) {
    ASSOCIATION_SEASON season(2);
    season.association->best_of[0] = 7;
    ASSERT_TRUE(season.association->setup_playoff_field());
    PLAYOFF_SERIES& series = season.association->playoff_series[0];
    series.result0 = 3;
    EXPECT_FALSE(season.association->decide_playoff_series(series));
    int32_t marked = 0;
    for (SCHEDULED_GAME* game : records_of<SCHEDULED_GAME>(season.game.world().schedule))
        if (marked < 5) {
            game->played = 1;
            ++marked;
        }
    series.result1 = 4;
    series.result0 = 1;
    EXPECT_TRUE(season.association->decide_playoff_series(series));
    EXPECT_EQ(series.winner, 1);
    EXPECT_EQ(season.games().size(), 5u) << "the two games left are gone";
}

// The final crowns the champion, records the final with its year and starts every member's
// offseason.
TEST(AssociationPlayoffs, rounds_run_to_a_champion_and_the_offseason) {
    ASSOCIATION_SEASON season(2);
    season.association->best_of[0] = 1;
    ASSERT_TRUE(season.association->setup_playoff_field());
    EXPECT_FALSE(season.association->record_champion_history()) << "the series is open";
    PLAYOFF_SERIES& series = season.association->playoff_series[0];
    series.result1 = 1;
    ASSERT_TRUE(season.association->decide_playoff_series(series));
    ASSERT_TRUE(season.association->record_champion_history());
    EXPECT_EQ(season.association->winner, 1);
    ASSERT_EQ(season.association->champions.size(), 1u);
    EXPECT_EQ(season.association->champions[0].winner, 2015);
    EXPECT_EQ(season.association->playoffs_running, 0);
    for (int32_t league = 1; league <= 2; ++league)
        EXPECT_NE(season.game.world().find_last_event(EVENT_OFFSEASON_STARTS, league, true), nullptr);
}

// The fault: a round of three winners left one club unpaired, dropping out of the playoffs. It
// now gets a bye and meets the winner of the other series in the next round.
TEST(AssociationPlayoffs, an_odd_round_gives_the_club_left_over_a_bye) {
    ASSOCIATION_SEASON season(3);
    ASSOCIATION& association = *season.association;
    association.best_of[0] = association.best_of[1] = association.best_of[2] = 1;
    // Four entries: the fourth is skipped, so the third club has a bye in round 0.
    association.playoff_entries.emplace_back().slot_flag = 1;
    ASSERT_TRUE(association.setup_playoff_field());
    ASSERT_EQ(association.playoff_series.size(), 2u);
    EXPECT_EQ(association.playoff_series[1].winner, 5) << "bye";
    association.playoff_series[0].result0 = 1;
    ASSERT_TRUE(association.decide_playoff_series(association.playoff_series[0]));
    ASSERT_TRUE(association.record_champion_history());
    EXPECT_EQ(association.round, 1);
    ASSERT_EQ(association.playoff_series.size(), 3u);
    EXPECT_TRUE(association.playoff_series[2].is_between(3, 5));
}

TEST(AssociationPlayoffs, mark_playoff_teams_follows_the_association_entries) {
    ASSOCIATION_SEASON season(2);
    LEAGUE& league = *season.game.world().get_league_by_id(1);
    league.association_id = 1;
    league.mark_playoff_teams(false, false);
    EXPECT_EQ(season.clubs[0]->playoff_mark, 1);
    EXPECT_EQ(season.clubs[1]->playoff_mark, 0);
}

// Matchups that name seeds: each entry's association seed is marked, whichever league it is in.
TEST(AssociationPlayoffs, seeded_matchups_mark_the_association_seeds) {
    ASSOCIATION_SEASON season(2);
    season.association->round_matchup_mode[0] = 1;
    season.association->playoff_entries[0].team_slot = 1;
    season.association->playoff_entries[1].team_slot = 2;
    season.game.world().get_league_by_id(1)->mark_playoff_teams(false, false);
    EXPECT_EQ(season.clubs[0]->playoff_mark, 1) << "league 1's champion, the better record";
    EXPECT_EQ(season.clubs[2]->playoff_mark, 1) << "league 2's champion";
    EXPECT_EQ(season.clubs[1]->playoff_mark, 0);
}
