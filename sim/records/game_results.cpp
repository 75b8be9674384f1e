// What a finished game means outside itself: the players' morale events and the position
// players' fatigue, the clubs' recent results, the standings record and streak (or the
// exhibition record), the all-star result, and the playoff series with its most valuable player
// and the human managers' achievements of a series.
#include <algorithm>
#include <cmath>
#include <memory>

#include "database.h"
#include "game_books.h"
#include "human_manager.h"
#include "league.h"
#include "pitching_stats.h"
#include "player.h"
#include "ptrarray.h"
#include "scheduled_game.h"
#include "team.h"
#include "world.h"

using namespace game_books;

namespace {

constexpr int32_t EVENT_REGULAR_WIN = 12, EVENT_REGULAR_LOSS = 13, EVENT_PLAYOFF_WIN = 14,
                  EVENT_PLAYOFF_LOSS = 15;

// The human manager running the club, when the game's league is a top league.
HUMAN_MANAGER* top_league_manager(const GAME& game, const TEAM& team) {
    if (!current_database || !game.league || game.league->parent_league_id != 0 || team.human_id <= 0)
        return nullptr;
    return current_database->get_human_manager(team.human_id);
}

// The fatigue a position player's game adds: his innings in the field weighted by how hard the
// position is, or a flat amount for a designated hitter or pinch hitter who batted twice.
int32_t position_player_fatigue(PLAYER& player, int32_t setting) {
    const PLAYER_GAME_STATE& state = player.game_state();
    if (const BASIC_FIELDING_STATS* line = state.game_fielding_line.get()) {
        const int32_t p = player.game_position;
        const double weight = p == 2 ? 2.0 : p == 3 ? 0.66 : p == 10 ? 0.4 : 1.0;
        return int32_t(std::lround(setting * weight * (line->ip + 0.333 * line->ipf)));
    }
    if (state.game_batting_line && state.game_batting_line->pa >= 2) return 4 * setting;
    return 0;
}

// A player's score for the series MVP from his playoff games against the other club: a
// batter's hitting (four at bats at least), a starting pitcher's starts; others score nothing.
double series_score(PLAYER& player, int32_t opponent_id) {
    const auto against_opponent = [&](int32_t game_id) {
        const SCHEDULED_GAME* game =
            current_database ? current_database->get_scheduled_game(game_id) : nullptr;
        return game && game->game_type == GT_PLAYOFF &&
               (game->home_team == opponent_id || game->away_team == opponent_id);
    };
    if (player.position != 1) {
        BATTING_STATS batting;
        for (int32_t i = 0; i < player.game_batting.get_length(); ++i) {
            const auto* line = player.game_batting.get_as<BASIC_BATTING_STATS>(i);
            if (line && against_opponent(line->game_id)) batting.add_basic(*line);
        }
        if (batting.ab < 4) return 0;
        batting.calculate_derived();
        return (batting.rbi / 2 + 2 * batting.h + batting.hr) * (batting.ops + 0.3) + 2 * batting.wpa;
    }
    if (player.role != 11) return 0;
    PITCHING_STATS pitching;
    for (int32_t i = 0; i < player.game_pitching.get_length(); ++i) {
        const auto* line = player.game_pitching.get_as<BASIC_PITCHING_STATS>(i);
        if (line && against_opponent(line->game_id)) pitching.add_basic(*line);
    }
    return 7 * pitching.sho + 18 * pitching.w - 4 * pitching.er + 2 * pitching.wpa;
}

void count_result(TEAM_STANDING& record, bool won) {
    ++record.g;
    ++(won ? record.w : record.l);
    record.pct = double(record.w) / record.g;
    if (won)
        record.streak = int16_t(record.streak > 0 ? record.streak + 1 : 1);
    else
        record.streak = int16_t(record.streak < 0 ? record.streak - 1 : -1);
}

} // namespace

void GAME::record_game_results() {
    if (!teams[0] || !teams[1]) return;
    book_morale_and_fatigue();
    book_recent_results();
    const int32_t winners = winning_side(*this);
    switch (scheduled_game->game_type) {
    case GT_REGULAR:
        book_standings();
        break;
    case GT_EXHIBITION:
        count_result(teams[1 - winners]->exhibition_record, false);
        count_result(teams[winners]->exhibition_record, true);
        break;
    case GT_ALLSTAR:
        if (league) league->allstar_winner = teams[winners]->sub_league_id;
        break;
    case GT_PLAYOFF:
        book_playoff_game();
        break;
    default:
        break;
    }
}

void GAME::book_morale_and_fatigue() {
    const int32_t winners = winning_side(*this);
    const int32_t type = scheduled_game->game_type;
    const WORLD* w = world();
    const int32_t setting = w ? w->settings.fatigue : 0;
    for (int32_t side = 0; side < 2; ++side) {
        const bool won = side == winners;
        const int32_t streak = teams[side]->record.streak;
        for (PLAYER* player : teams[side]->game.game_roster) {
            if (!player || !player->has_game_state()) continue;
            if (type == GT_REGULAR) {
                player->add_event(won ? EVENT_REGULAR_WIN : EVENT_REGULAR_LOSS);
                if (won ? streak > 6 : streak < -4)
                    player->add_event(won ? EVENT_REGULAR_WIN : EVENT_REGULAR_LOSS);
            } else if (type == GT_PLAYOFF) {
                player->add_event(won ? EVENT_PLAYOFF_WIN : EVENT_PLAYOFF_LOSS);
            }
            if (player->game_position < 2 || player->game_position > 10) continue;
            const int32_t added = position_player_fatigue(*player, setting);
            // The points are kept in a signed 16-bit field: they stop at its top.
            if (player->fatigue_points < 32767)
                player->fatigue_points = int16_t(std::min<int32_t>(32767, player->fatigue_points + added));
            player->fatigue_played_today = 1;
        }
    }
}

void GAME::book_recent_results() {
    const int32_t type = scheduled_game->game_type;
    if (type == GT_PLAYOFF || type == GT_EXHIBITION) return;
    const CALENDAR_DATE date = today();
    for (int32_t side = 0; side < 2; ++side) {
        auto result = std::make_unique<GAME_RESULT>();
        result->day = uint8_t(date.day);
        result->month = uint8_t(date.month);
        result->opponent_id = teams[1 - side]->team_id;
        result->runs = scheduled_game->runs[side];
        result->opponent_runs = scheduled_game->runs[1 - side];
        result->home = uint8_t(side == 1);
        teams[side]->results.push_back(std::move(result));
    }
}

void GAME::book_standings() {
    const int32_t winners = winning_side(*this);
    TEAM& loser = *teams[1 - winners];
    // A winning streak of five or more that ends earns the loser's manager its achievement.
    const int32_t ended = loser.record.streak;
    if (ended >= 5)
        if (HUMAN_MANAGER* manager = top_league_manager(*this, loser)) {
            const int32_t id = ended >= 15 ? 50 : ended >= 10 ? 49 : 48;
            manager->add_achievement(id, ("Winning streak of " + std::to_string(ended)).c_str());
        }
    count_result(loser.record, false);
    count_result(teams[winners]->record, true);
    loser.record_staff_game_result(false);
    teams[winners]->record_staff_game_result(true);
}

void GAME::book_playoff_game() {
    if (!league) return;
    const int32_t winners = winning_side(*this);
    TEAM& winner = *teams[winners];
    TEAM& loser = *teams[1 - winners];
    PLAYOFF_SERIES* series = league->find_series_between(winner.team_id, loser.team_id);
    if (!series) return;
    ++series->played;
    const bool winner_first = series->team_id0 == winner.team_id;
    ++(winner_first ? series->result0 : series->result1);
    series_sweep = uint8_t((winner_first ? series->result1 : series->result0) == 0);
    WORLD* w = world();
    if (!w || !league->decide_playoff_series(*w, *series)) return;
    const int32_t round = league->round, rounds = league->max_round;
    // The series MVP: the best score above 0, the winners' counting half again; on equal scores
    // the later player of the two rosters.
    PLAYER* mvp = nullptr;
    double best = 0;
    for (int32_t side = 0; side < 2; ++side)
        for (PLAYER* player : teams[side]->game.game_roster) {
            if (!player || player->team_id <= 0) continue;
            double score = series_score(*player, teams[1 - side]->team_id);
            if (side == winners) score *= 1.5;
            if (score > 0 && score >= best) best = score, mvp = player;
        }
    if (mvp && series->best_of >= 3)
        if (const TEAM* club = current_database->get_team(mvp->team_id))
            mvp->add_award(league->league_id, uint8_t(club->sub_league_id), 15,
                           uint8_t(std::max(0, rounds - round - 1)), 1);
    HUMAN_MANAGER* manager = top_league_manager(*this, winner);
    if (!manager) return;
    const std::string versus = std::string(" Versus ") + loser.get_link_markup(true, false).c_str();
    if (round == rounds - 1) {
        manager->add_achievement(series_sweep ? 55 : 54, versus.c_str());
        // Winning it all on a payroll in the league's lowest third.
        PTRARRAY clubs;
        league->get_teams(clubs, true);
        std::vector<TEAM*> by_payroll;
        for (int32_t i = 0; i < clubs.get_length(); ++i)
            if (auto* club = clubs.get_as<TEAM>(i)) by_payroll.push_back(club);
        std::stable_sort(by_payroll.begin(), by_payroll.end(), [](const TEAM* a, const TEAM* b) {
            return a->get_payroll(false, false) > b->get_payroll(false, false);
        });
        const auto at = std::find(by_payroll.begin(), by_payroll.end(), &winner) - by_payroll.begin();
        const auto n = int64_t(by_payroll.size());
        if (at < n && at >= 2 * (n / 3)) manager->add_achievement(56, versus.c_str());
    } else if (round < rounds - 1 && series_sweep &&
               league->best_of[std::clamp(round, 0, LEAGUE_PLAYOFF_ROUNDS - 1)] > 1) {
        manager->add_achievement(52, versus.c_str());
    }
    if (round == rounds - 2) manager->add_achievement(53, " ");
}
