#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "association.h"
#include "batting_stats.h"
#include "coach.h"
#include "human_manager.h"
#include "id_translation.h"
#include "league.h"
#include "league_trans.h"
#include "player.h"
#include "player_records.h"
#include "record_book.h"
#include "scheduled_game.h"
#include "scouting_report.h"
#include "team.h"
#include "trade_log.h"

namespace {

// Old ids 1x are players, 2x teams, 3x parks, 4x leagues, 6x coaches, 8x nations, 13x cities;
// each pair adds 100 (player 10 becomes 110). Ids ending in 9 have no pair.
struct TRANSLATION_FIXTURE {
    ID_TRANSLATION translation;

    explicit TRANSLATION_FIXTURE(bool deletion_mode) {
        translation.deletion_mode = deletion_mode ? 1 : 0;
        for (int32_t id : {10, 11, 12, 13, 14, 15, 16})
            translation.add_pair(ID_KIND_PLAYER, id + 100, id);
        translation.add_pair(ID_KIND_PLAYER, 0, 18); // a dropped player
        for (int32_t id : {20, 21})
            translation.add_pair(ID_KIND_TEAM, id + 100, id);
        translation.add_pair(ID_KIND_PARK, 130, 30);
        translation.add_pair(ID_KIND_LEAGUE, 140, 40);
        for (int32_t id : {60, 61})
            translation.add_pair(ID_KIND_COACH, id + 100, id);
        translation.add_pair(ID_KIND_NATION, 180, 80);
        translation.add_pair(ID_KIND_CITY, 230, 130);
    }
};

TEST(TeamIdTranslation, maps_each_area_through_its_kind) {
    TRANSLATION_FIXTURE fixture(true);
    TEAM team("Testers");
    team.nation_id = 80;
    team.league_id = 40;
    team.park_id = 30;
    team.city_id = 130;
    team.parent_team_id = 20;
    team.affiliate_ids[0] = 21;
    team.affiliate_ids[1] = 29; // no pair: a team is never dropped
    team.roster[0] = 10;
    team.roster[1] = 19; // no pair: dropped in deletion mode
    team.roster[2] = 18;
    team.international_complex[199] = 11;
    team.depth_charts[3][12].starter = 12;
    team.depth_charts[3][12].subs[3].player_id = 13;
    team.lineups[3][8].player_id = 14;
    team.daily_lineups[6][8].player_id = 15;
    team.daily_starters[6] = 16;
    team.rotation[5] = 10;
    team.bullpen_1[1] = 11;
    team.bullpen_4[1] = 12;
    team.bullpen_5 = 13;
    team.pitcher_pairs[1].player_id = 14;
    team.manager = 60;
    team.scouts[4] = 61;
    team.doctor = 69;
    team.unsigned_draft_picks = {15, 19};
    team.results.push_back(std::make_unique<GAME_RESULT>());
    team.results[0]->opponent_id = 21;
    auto report = std::make_unique<SCOUTING_REPORT>();
    report->scout_id = -1;
    report->player_id = 16;
    report->team_id = 20;
    team.scouting_reports.push_back(std::move(report));
    team.custom_lineups.push_back(std::make_unique<CUSTOM_LINEUP>());
    team.custom_lineups[0]->slots[8].player_id = 10;
    auto entry = std::make_unique<RECORD_BOOK_ENTRY>();
    entry->player_id = 11;
    entry->team_id = 29;
    team.record_book.list(RECORD_HITS, 2).push_back(std::move(entry));
    team.history.push_back(std::make_unique<TEAM_HISTORY>());
    team.history[0]->team_id = 20;
    team.history[0]->best_rookie_id = 12;

    team.translate_ids(fixture.translation);

    EXPECT_EQ(team.nation_id, 180);
    EXPECT_EQ(team.league_id, 140);
    EXPECT_EQ(team.park_id, 130);
    EXPECT_EQ(team.city_id, 230);
    EXPECT_EQ(team.parent_team_id, 120);
    EXPECT_EQ(team.affiliate_ids[0], 121);
    EXPECT_EQ(team.affiliate_ids[1], 29);
    EXPECT_EQ(team.affiliate_ids[2], 0);
    EXPECT_EQ(team.roster[0], 110);
    EXPECT_EQ(team.roster[1], 0);
    EXPECT_EQ(team.roster[2], 0);
    EXPECT_EQ(team.international_complex[199], 111);
    EXPECT_EQ(team.depth_charts[3][12].starter, 112);
    EXPECT_EQ(team.depth_charts[3][12].subs[3].player_id, 113);
    EXPECT_EQ(team.lineups[3][8].player_id, 114);
    EXPECT_EQ(team.daily_lineups[6][8].player_id, 115);
    EXPECT_EQ(team.daily_starters[6], 116);
    EXPECT_EQ(team.rotation[5], 110);
    EXPECT_EQ(team.bullpen_1[1], 111);
    EXPECT_EQ(team.bullpen_4[1], 112);
    EXPECT_EQ(team.bullpen_5, 113);
    EXPECT_EQ(team.pitcher_pairs[1].player_id, 114);
    EXPECT_EQ(team.manager, 160);
    EXPECT_EQ(team.scouts[4], 161);
    EXPECT_EQ(team.doctor, 0); // an unpaired coach is dropped in deletion mode
    EXPECT_EQ(team.unsigned_draft_picks, (std::vector<int32_t>{115, 0}));
    EXPECT_EQ(team.results[0]->opponent_id, 121);
    EXPECT_EQ(team.scouting_reports[0]->scout_id, -1); // the league's service, not a coach
    EXPECT_EQ(team.scouting_reports[0]->player_id, 116);
    EXPECT_EQ(team.scouting_reports[0]->team_id, 120);
    EXPECT_EQ(team.custom_lineups[0]->slots[8].player_id, 110);
    const RECORD_BOOK_ENTRY& book_entry = *team.record_book.list(RECORD_HITS, 2)[0];
    EXPECT_EQ(book_entry.player_id, 111);
    EXPECT_EQ(book_entry.team_id, 29);
    EXPECT_EQ(team.history[0]->team_id, 120);
    EXPECT_EQ(team.history[0]->best_rookie_id, 112);
}

TEST(TeamIdTranslation, unpaired_players_and_coaches_stay_without_deletion_mode) {
    TRANSLATION_FIXTURE fixture(false);
    TEAM team;
    team.roster[0] = 19;
    team.manager = 69;
    team.rotation[0] = 10;
    team.translate_ids(fixture.translation);
    EXPECT_EQ(team.roster[0], 19);
    EXPECT_EQ(team.manager, 69);
    EXPECT_EQ(team.rotation[0], 110);
}

TEST(TeamIdTranslation, a_deleted_team_loses_all_its_staff) {
    TRANSLATION_FIXTURE fixture(false);
    TEAM team;
    team.deleted = 1;
    int32_t* staff[] = {&team.head_scout,     &team.scouts[0],     &team.scouts[1],   &team.scouts[2],
                        &team.scouts[3],      &team.scouts[4],     &team.manager,     &team.general_manager,
                        &team.pitching_coach, &team.hitting_coach, &team.bench_coach, &team.owner,
                        &team.doctor};
    for (int32_t* id : staff)
        *id = 60;
    team.roster[0] = 10;
    team.translate_ids(fixture.translation);
    for (int32_t* id : staff)
        EXPECT_EQ(*id, 0);
    EXPECT_EQ(team.roster[0], 110); // the rest is translated as usual
}

TEST(TeamHistoryIdTranslation, keeps_a_human_managers_id_and_maps_the_rest) {
    TRANSLATION_FIXTURE fixture(true);
    TEAM_HISTORY coached;
    coached.team_id = 21;
    coached.league_id = 40;
    coached.best_hitter_id = 10;
    coached.best_pitcher_id = 19;
    coached.manager_id = 61;
    coached.playoff_series[9].opponent_team_id = 20;
    coached.season_roster = {11, 18, 12};
    TEAM_HISTORY human;
    human.human_manager = 1;
    human.manager_id = 61;
    TEAM_HISTORY unpaired;
    unpaired.manager_id = 69;

    for (TEAM_HISTORY* entry : {&coached, &human, &unpaired})
        entry->translate_ids(fixture.translation);

    EXPECT_EQ(coached.team_id, 121);
    EXPECT_EQ(coached.league_id, 140);
    EXPECT_EQ(coached.best_hitter_id, 110);
    EXPECT_EQ(coached.best_pitcher_id, 0);
    EXPECT_EQ(coached.manager_id, 161);
    EXPECT_EQ(coached.playoff_series[9].opponent_team_id, 120);
    EXPECT_EQ(coached.season_roster, (std::vector<int32_t>{111, 0, 112}));
    EXPECT_EQ(human.manager_id, 61);
    EXPECT_EQ(unpaired.manager_id, 0);
}

TEST(RecordBookIdTranslation, rewrites_every_entry_of_a_list_including_the_last) {
    TRANSLATION_FIXTURE fixture(false);
    RECORD_BOOK book;
    auto& entries = book.list(RECORD_PITCHER_STRIKEOUTS, RECORD_BOOK::game_kind_count - 1);
    for (int32_t player : {10, 11, 12}) {
        auto entry = std::make_unique<RECORD_BOOK_ENTRY>();
        entry->player_id = player;
        entry->team_id = player == 12 ? 0 : 20;
        entries.push_back(std::move(entry));
    }
    book.translate_ids(fixture.translation);
    EXPECT_EQ(entries[0]->player_id, 110);
    EXPECT_EQ(entries[1]->team_id, 120);
    EXPECT_EQ(entries[2]->player_id, 112);
    EXPECT_EQ(entries[2]->team_id, 0);
}

TEST(PlayerIdTranslation, maps_the_contracts_and_the_lists) {
    TRANSLATION_FIXTURE fixture(true);
    PLAYER player;
    player.team_id = 20;
    player.organization_id = 21;
    player.last_team_id = 29;
    player.league_id = 40;
    player.draft_league_id = 49;
    player.nation_id = 80;
    player.city_of_birth_id = 130;
    player.contract.player_id = 10;
    player.contract.contract_team_id = 20;
    player.contract.contract_league_id = 49; // no pair: stays
    player.change_contract_extension().player_id = 19;
    auto* line = new BASIC_BATTING_STATS;
    line->team_id = 21;
    line->league_id = 40;
    player.career_batting.add(line);
    auto* at_bat = new SHORT_BATTING_STATS;
    at_bat->opponent_player_id = 11;
    at_bat->team_id = 20;
    player.at_bat_batting.add(at_bat);
    auto* against = new INDIVIDUAL_BATTING_STATS;
    against->opponent_id = 19;
    player.individual_career_batting.add(against);
    auto* award = new PLAYER_AWARD;
    award->team_id = 21;
    award->league_id = 40;
    player.awards.add(award);
    auto* report = new SCOUTING_REPORT;
    report->scout_id = 60;
    report->player_id = 10;
    player.scouting_reports.add(report);

    player.translate_ids(fixture.translation);

    EXPECT_EQ(player.team_id, 120);
    EXPECT_EQ(player.organization_id, 121);
    EXPECT_EQ(player.last_team_id, 29);
    EXPECT_EQ(player.league_id, 140);
    EXPECT_EQ(player.draft_league_id, 49);
    EXPECT_EQ(player.nation_id, 180);
    EXPECT_EQ(player.city_of_birth_id, 230);
    EXPECT_EQ(player.contract.player_id, 110);
    EXPECT_EQ(player.contract.contract_team_id, 120);
    EXPECT_EQ(player.contract.contract_league_id, 49);
    EXPECT_EQ(player.contract_extension().player_id, 0);
    EXPECT_EQ(line->team_id, 121);
    EXPECT_EQ(line->league_id, 140);
    EXPECT_EQ(at_bat->opponent_player_id, 111);
    EXPECT_EQ(at_bat->team_id, 120);
    EXPECT_EQ(against->opponent_id, 0);
    EXPECT_EQ(award->team_id, 121);
    EXPECT_EQ(award->league_id, 140);
    EXPECT_EQ(report->scout_id, 160);
    EXPECT_EQ(report->player_id, 110);
}

TEST(StaffAndLeagueIdTranslation, coaches_leagues_and_associations_map_their_ids) {
    TRANSLATION_FIXTURE fixture(true);
    COACH coach;
    coach.team_id = 20;
    coach.last_team_id = 29;
    coach.organization_id = 21;
    coach.league_id = 40;
    coach.nation_id = 80;
    coach.city_of_birth_id = 130;
    coach.former_player_id = 19; // no pair: dropped
    auto offer = [&coach](int32_t team_id, int32_t job_team_id, int32_t coach_id) {
        coach.contract_offers.push_back(std::make_unique<COACH_CONTRACT>());
        COACH_CONTRACT& o = *coach.contract_offers.back();
        o.team_id = team_id;
        o.job_team_id = job_team_id;
        o.coach_id = coach_id;
    };
    offer(20, 21, 60);
    offer(29, 0, 62); // an unpaired coach in deletion mode
    // Each task's subject goes through the pairs of the kind it names.
    coach.current_task.type = TASK_SCOUT_NATION;
    coach.current_task.data = 80;
    coach.standing_task.type = TASK_NEXT_OPPONENT;
    coach.standing_task.data = 21;
    for (auto [type, data] : {std::pair{TASK_QUICK_SCOUT_PLAYER, 11}, std::pair{TASK_SCOUT_DRAFT_CLASS, 40},
                              std::pair{TASK_SCOUT_PLAYER, 0}}) {
        coach.task_queue.push_back(std::make_unique<COACH_TASK>());
        coach.task_queue.back()->type = type;
        coach.task_queue.back()->data = data;
    }
    for (auto [kind, extra] : {std::pair{4u, 12}, std::pair{10u, 61}, std::pair{2u, 20}}) {
        coach.owner_goals.push_back(std::make_unique<OWNER_GOAL>());
        coach.owner_goals.back()->kind = kind;
        coach.owner_goals.back()->extra = extra;
    }
    coach.translate_ids(fixture.translation);
    EXPECT_EQ(coach.team_id, 120);
    EXPECT_EQ(coach.last_team_id, 29) << "teams are never dropped";
    EXPECT_EQ(coach.organization_id, 121);
    EXPECT_EQ(coach.league_id, 140);
    EXPECT_EQ(coach.nation_id, 180);
    EXPECT_EQ(coach.city_of_birth_id, 230);
    EXPECT_EQ(coach.former_player_id, 0);
    EXPECT_EQ(coach.contract_offers[0]->team_id, 120);
    EXPECT_EQ(coach.contract_offers[0]->job_team_id, 121);
    EXPECT_EQ(coach.contract_offers[0]->coach_id, 160);
    EXPECT_EQ(coach.contract_offers[1]->team_id, 29);
    EXPECT_EQ(coach.contract_offers[1]->coach_id, 0);
    EXPECT_EQ(coach.current_task.data, 180) << "a nation, not a team";
    EXPECT_EQ(coach.standing_task.data, 121);
    EXPECT_EQ(coach.task_queue[0]->data, 111);
    EXPECT_EQ(coach.task_queue[1]->data, 140);
    EXPECT_EQ(coach.task_queue[2]->data, 0);
    EXPECT_EQ(coach.owner_goals[0]->extra, 112) << "a player to extend";
    EXPECT_EQ(coach.owner_goals[1]->extra, 161) << "the manager to upgrade";
    EXPECT_EQ(coach.owner_goals[2]->extra, 20) << "a position, no id";

    LEAGUE league;
    league.parent_league_id = 40;
    league.second_parent = 40;
    league.nation_id = 80;
    league.sub_leagues.resize(1);
    league.sub_leagues[0].divisions.resize(1);
    league.sub_leagues[0].divisions[0].team_ids = {20, 29, 0};
    league.allstar_team_id1 = 21;
    league.playoff_series.resize(1);
    league.playoff_series[0].team_id0 = 20;
    league.playoff_series[0].team_id1 = 21;
    league.playoff_series[0].winner = 21;
    // The records the league owns name the same teams.
    league.amateur_draft->picks.push_back({1, 1, 20, 0});
    league.history.push_back(std::make_unique<LEAGUE_HISTORY>());
    league.history[0]->winner = 20;
    league.history[0]->sub_leagues = league.sub_leagues;
    league.translate_ids(fixture.translation);
    EXPECT_EQ(league.amateur_draft->picks[0].team_id, 120);
    EXPECT_EQ(league.history[0]->winner, 120);
    EXPECT_EQ(league.history[0]->sub_leagues[0].divisions[0].team_ids, (std::vector<int32_t>{120, 29, 0}));
    EXPECT_EQ(league.parent_league_id, 140);
    EXPECT_EQ(league.second_parent, 140);
    EXPECT_EQ(league.nation_id, 180);
    EXPECT_EQ(league.sub_leagues[0].divisions[0].team_ids, (std::vector<int32_t>{120, 29, 0}));
    EXPECT_EQ(league.allstar_team_id1, 121);
    EXPECT_EQ(league.playoff_series[0].team_id0, 120);
    EXPECT_EQ(league.playoff_series[0].team_id1, 121);
    EXPECT_EQ(league.playoff_series[0].winner, 121);

    // Champions keep their winner: it holds a year, not a team.
    ASSOCIATION association;
    association.member_league_ids = {40, 49};
    association.playoff_entries.push_back({.league_id = 40});
    association.playoff_series.resize(1);
    association.playoff_series[0].team_id0 = 21;
    association.playoff_series[0].team_id1 = 29;
    association.playoff_series[0].winner = 21;
    association.winner = 21;
    association.champions.resize(1);
    association.champions[0].winner = 21;
    association.remap_ids(fixture.translation);
    EXPECT_EQ(association.member_league_ids, (std::vector<int32_t>{140, 49}));
    EXPECT_EQ(association.playoff_entries[0].league_id, 140);
    EXPECT_EQ(association.playoff_series[0].team_id0, 121);
    EXPECT_EQ(association.playoff_series[0].team_id1, 29);
    EXPECT_EQ(association.playoff_series[0].winner, 121);
    EXPECT_EQ(association.winner, 121);
    EXPECT_EQ(association.champions[0].winner, 21);

    ASSERT_TRUE(fixture.translation.add_pair(ID_KIND_SCHEDULED_GAME, 300, 3));
    SCHEDULED_GAME game;
    game.game_id = 3;
    game.league_id = 40;
    game.home_team = 21;
    game.starters[1] = 18;
    game.translate_ids(fixture.translation);
    EXPECT_EQ(game.game_id, 300);
    EXPECT_EQ(game.league_id, 140);
    EXPECT_EQ(game.home_team, 121);
    EXPECT_EQ(game.starters[1], 0);
}

TEST(ManagerIdTranslation, trades_and_managers_drop_the_people_not_taken_over) {
    TRANSLATION_FIXTURE fixture(true);
    TRADE_LOG log;
    log.team_ids[0] = 20;
    log.player_ids[0][0] = 10;
    log.player_ids[1][3] = 18;
    log.batting_snapshots[0][0].team_id = 20;
    log.batting_snapshots[0][0].league_id = 40;
    log.pitching_snapshots[1][4].team_id = 20;
    log.summary.assign("<team 20>");
    log.translate_ids(fixture.translation);
    EXPECT_EQ(log.team_ids[0], 120);
    EXPECT_EQ(log.player_ids[0][0], 110);
    EXPECT_EQ(log.player_ids[1][3], 0);
    EXPECT_EQ(log.batting_snapshots[0][0].team_id, 120) << "the players' lines follow their clubs";
    EXPECT_EQ(log.batting_snapshots[0][0].league_id, 140);
    EXPECT_EQ(log.pitching_snapshots[1][4].team_id, 120);
    EXPECT_STREQ(log.summary.c_str(), "<team 20>") << "the summary's links are not rewritten";

    HUMAN_MANAGER manager;
    manager.team_id = 20;
    manager.league_id = 40;
    manager.all_star_ballot_league = 40;
    manager.watch_list = {10, 18, 19};
    manager.coach_shortlist = {60, 69};
    manager.named_shortlists.resize(1);
    manager.named_shortlists[0].player_ids = {19, 11};
    manager.all_star_ballot[0][2] = 18;
    manager.all_star_ballot[0][3] = 12;
    manager.hall_of_fame_ballot = {{13, 0}, {19, 0}};
    auto note = std::make_unique<MANAGER_NOTE>();
    note->player_id = 14;
    note->coach_id = 61;
    manager.notes.push_back(std::move(note));
    auto move = std::make_unique<LEAGUE_TRANS>();
    move->player_id = 15;
    move->team_id = 21;
    move->other_team_id = 20;
    manager.gm_transactions.push_back(std::move(move));
    manager.job_offer_marks.push_back({CALENDAR_DATE(), 21});

    manager.translate_ids(fixture.translation);
    EXPECT_EQ(manager.team_id, 120);
    EXPECT_EQ(manager.league_id, 140);
    EXPECT_EQ(manager.all_star_ballot_league, 140);
    EXPECT_EQ(manager.watch_list, (std::vector<int32_t>{110}));
    EXPECT_EQ(manager.coach_shortlist, (std::vector<int32_t>{160}));
    EXPECT_EQ(manager.named_shortlists[0].player_ids, (std::vector<int32_t>{111}));
    EXPECT_EQ(manager.all_star_ballot[0][2], 0) << "a ballot place stays, empty";
    EXPECT_EQ(manager.all_star_ballot[0][3], 112);
    ASSERT_EQ(manager.hall_of_fame_ballot.size(), 1u);
    EXPECT_EQ(manager.hall_of_fame_ballot[0].player_id, 113);
    EXPECT_EQ(manager.notes[0]->player_id, 114);
    EXPECT_EQ(manager.notes[0]->coach_id, 161);
    EXPECT_EQ(manager.gm_transactions[0]->player_id, 115);
    EXPECT_EQ(manager.gm_transactions[0]->team_id, 121);
    EXPECT_EQ(manager.gm_transactions[0]->other_team_id, 120);
    EXPECT_EQ(manager.job_offer_marks[0].team_id, 121);
}

} // namespace
