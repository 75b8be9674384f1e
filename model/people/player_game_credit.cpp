// The player's side of crediting a game: the season records and game lines a game writes to,
// found or made as he enters it, every batting and pitching event added to them, the
// batter-versus-pitcher totals and the plate-appearance rows.
#include <algorithm>

#include "database.h"
#include "league.h"
#include "player.h"
#include "random.h"
#include "scheduled_game.h"
#include "team.h"

namespace {

constexpr int32_t SPLIT_REGULAR = 1, SPLIT_VS_LEFT = 2, SPLIT_VS_RIGHT = 3, SPLIT_PLAYOFFS = 21;

// The split of a game's season record; 0 for games that keep none.
int32_t season_split(const SCHEDULED_GAME& game) {
    if (game.game_type == GT_PLAYOFF) return SPLIT_PLAYOFFS;
    if (game.game_type == GT_REGULAR) return SPLIT_REGULAR;
    return 0;
}

const LEAGUE* game_league(const SCHEDULED_GAME& game) {
    return current_database ? current_database->get_league(game.league_id) : nullptr;
}

int32_t league_level(const LEAGUE* league) {
    return league ? league->league_level : 0;
}

int32_t league_year(const LEAGUE* league) {
    return league ? league->season_year : 0;
}

// The season record of that split for the game's league and the player's team, made when
// missing. `made` says whether the call had to look it up.
template <typename LINE>
void fill_season_keys(LINE& line, const LEAGUE* league, int32_t league_id, int32_t team, int32_t split,
                      int32_t stint) {
    line.league_id = league_id;
    line.level_id = uint8_t(league_level(league));
    line.team_id = team;
    line.split_id = uint8_t(split);
    line.year = int16_t(league_year(league));
    line.stint = uint8_t(stint);
}

} // namespace

PLAYER_GAME_STATE& PLAYER::game_state() {
    if (!game_block) game_block = std::make_unique<PLAYER_GAME_STATE>();
    return *game_block;
}

PLAYER_GAME_STATE::~PLAYER_GAME_STATE() {
    for (SHORT_BATTING_STATS* row : own_pa_rows)
        delete row;
}

int32_t PLAYER::get_next_stint(int32_t league, int32_t year, int32_t split) const {
    int32_t highest = -1;
    const PTRARRAY& list = position == 1 ? static_cast<const PTRARRAY&>(career_pitching)
                                         : static_cast<const PTRARRAY&>(career_batting);
    for (int32_t i = 0; i < list.get_length(); ++i) {
        int32_t line_year, line_split, line_league, stint;
        if (position == 1) {
            const auto* line = static_cast<const BASIC_PITCHING_STATS*>(list.items[i]);
            if (!line) continue;
            line_year = line->year, line_split = line->split_id, line_league = line->league_id,
            stint = line->stint;
        } else {
            const auto* line = static_cast<const BASIC_BATTING_STATS*>(list.items[i]);
            if (!line) continue;
            line_year = line->year, line_split = line->split_id, line_league = line->league_id,
            stint = line->stint;
        }
        if (line_year != year || line_split != split || (league != 0 && line_league != league)) continue;
        highest = std::max(highest, stint);
    }
    return highest + 1;
}

namespace {

// A player's season record of one kind for the game's league, club and split; when there is
// none and `create` asks, one is made with the next stint and added to his career list.
template <typename LINE, typename LIST>
LINE* season_record(PLAYER& player, const SCHEDULED_GAME& game, int32_t split, bool create,
                    LINE* (PLAYER::*find)(int32_t, int32_t, int32_t, int32_t), LIST& career) {
    const LEAGUE* league = game_league(game);
    if (LINE* line = (player.*find)(game.league_id, league_level(league), player.team_id, split)) return line;
    if (!create) return nullptr;
    auto* line = new LINE;
    fill_season_keys(*line, league, game.league_id, player.team_id, split,
                     player.get_next_stint(game.league_id, league_year(league), split));
    career.add(line);
    return line;
}

BASIC_BATTING_STATS* batting_season_record(PLAYER& player, const SCHEDULED_GAME& game, int32_t split,
                                           bool create) {
    return season_record(player, game, split, create, &PLAYER::find_batting_season_record,
                         player.career_batting);
}

BASIC_PITCHING_STATS* pitching_season_record(PLAYER& player, const SCHEDULED_GAME& game, int32_t split,
                                             bool create) {
    return season_record(player, game, split, create, &PLAYER::find_pitching_season_record,
                         player.career_pitching);
}

} // namespace

void PLAYER::prepare_game_records(const SCHEDULED_GAME& game) {
    PLAYER_GAME_STATE& state = game_state();
    const int32_t split = season_split(game);
    state.season_batting = split ? batting_season_record(*this, game, split, false) : nullptr;
    state.season_pitching = split ? pitching_season_record(*this, game, split, false) : nullptr;
    state.game_batting_line = nullptr;
    state.game_pitching_line = nullptr;
    // Only a game that was begun and saved has lines and rows of its own already; a fresh game
    // need not walk a long career's lists for them.
    const bool resumed = game.in_progress != 0;
    for (int32_t i = resumed ? game_batting.get_length() - 1 : -1; i >= 0 && !state.game_batting_line; --i)
        if (auto* line = static_cast<BASIC_BATTING_STATS*>(game_batting.view().items[i]);
            line && line->game_id == game.game_id)
            state.game_batting_line = line;
    for (int32_t i = resumed ? game_pitching.get_length() - 1 : -1; i >= 0 && !state.game_pitching_line; --i)
        if (auto* line = static_cast<BASIC_PITCHING_STATS*>(game_pitching.view().items[i]);
            line && line->game_id == game.game_id)
            state.game_pitching_line = line;
    if (state.game_pitching_line) build_game_repertoire();
    for (int32_t i = 0; resumed && i < at_bat_batting.get_length(); ++i)
        if (auto* row = static_cast<SHORT_BATTING_STATS*>(at_bat_batting.view().items[i]);
            row && row->game_id == game.game_id)
            state.plate_appearances.push_back(row);
    if (game.game_type == GT_REGULAR) {
        const LEAGUE* league = game_league(game);
        state.season_fielding =
            find_fielding_season_record(game.league_id, league_level(league), team_id, game_position);
    }
}

void PLAYER::start_batting_game(const SCHEDULED_GAME& game, bool started) {
    PLAYER_GAME_STATE& state = game_state();
    state.has_played = 1;
    if (const int32_t split = season_split(game)) {
        state.season_batting = batting_season_record(*this, game, split, true);
        state.season_batting->g++;
        if (started) state.season_batting->gs++;
    }
    if (state.game_batting_line) return;
    const LEAGUE* league = game_league(game);
    auto* line = new BASIC_BATTING_STATS;
    line->league_id = game.league_id;
    line->level_id = uint8_t(league_level(league));
    line->team_id = team_id;
    if (game.game_type == GT_ALLSTAR) {
        const TEAM* home = current_database ? current_database->get_team(game.home_team) : nullptr;
        line->team_id = home && home->is_on_active_roster(id) ? game.home_team : game.away_team;
    }
    line->game_id = game.game_id;
    line->year = int16_t(league_year(league));
    if (game_position <= 10) line->position = game_position;
    line->g = 1;
    if (started) line->gs = 1;
    game_batting.add(line);
    state.game_batting_line = line;
}

void PLAYER::start_pitching_game(const SCHEDULED_GAME& game, bool started) {
    PLAYER_GAME_STATE& state = game_state();
    state.has_played = 1;
    build_game_repertoire();
    auto count = [started](BASIC_PITCHING_STATS& line) {
        line.g++;
        if (started)
            line.gs++;
        else
            line.ra++;
    };
    if (const int32_t split = season_split(game)) {
        state.season_pitching = pitching_season_record(*this, game, split, true);
        count(*state.season_pitching);
    }
    if (state.game_pitching_line) return;
    const LEAGUE* league = game_league(game);
    auto* line = new BASIC_PITCHING_STATS;
    line->league_id = game.league_id;
    line->level_id = uint8_t(league_level(league));
    line->team_id = team_id;
    line->game_id = game.game_id;
    line->year = int16_t(league_year(league));
    count(*line);
    game_pitching.add(line);
    state.game_pitching_line = line;
}

void PLAYER::set_game_position(int32_t position_code) {
    game_position = uint8_t(position_code);
    uint8_t* history = game_state().position_history;
    for (int32_t i = 0; i < 10; ++i) {
        if (history[i] != 0) continue;
        if (i == 0 || history[i - 1] != position_code) history[i] = uint8_t(position_code);
        return;
    }
}

void PLAYER::start_fielding_game(const SCHEDULED_GAME& game, bool started) {
    PLAYER_GAME_STATE& state = game_state();
    state.has_played = 1;
    const int32_t p = game_position;
    if (p >= 10 || p < 1) return;
    const int32_t n = int32_t(std::count(state.position_history, state.position_history + 10, uint8_t(p)));
    const LEAGUE* league = game_league(game);
    if (game.game_type == GT_REGULAR) {
        BASIC_FIELDING_STATS* line =
            find_fielding_season_record(game.league_id, league_level(league), team_id, p);
        if (!line) {
            line = new BASIC_FIELDING_STATS;
            line->league_id = game.league_id;
            line->level_id = uint8_t(league_level(league));
            line->team_id = team_id;
            line->position = int16_t(p);
            line->year = int16_t(league_year(league));
            career_fielding.add(line);
        }
        state.season_fielding = line;
        if (n < 2 && !state.fielded[p]) {
            line->g++;
            state.fielded[p] = 1;
            if (started) {
                line->gs++;
                state.fielded_started[p] = 1;
            }
        }
    }
    // Experience grows with games played at the position, but not in exhibitions, not for a
    // position player on the mound, and not where a historical league rebuilds it from stats.
    if (fielding_experience[p] >= 200 || game.game_type == GT_EXHIBITION || (p == 1 && position != 1)) return;
    if (league && league->historical_league && league->recalc_ratings_from_stats &&
        league->rookie_fielding_base == 2 && league->season_year <= 2014)
        return;
    const int32_t age_now = get_age_in_year(league_year(league), false);
    const int32_t roll = age_now <= 18 ? (20 - age_now) * 600 : 600;
    if (p == 2) {
        if (get_position_rating(2, false, false) < 10) return;
        if (int32_t(double(qelm_rand()) / QELM_RAND_MAX * 3) != 0) return;
    }
    const int32_t bound = personality_work_ethic + personality_intelligence + 200;
    if (fielding_experience[p] < 50 || random_1_to_n(roll) < bound) fielding_experience[p]++;
    if (game.game_type == GT_SPRING && random_1_to_n(roll) < bound)
        fielding_experience[p] = uint8_t(std::min(255, fielding_experience[p] + 2));
}

void PLAYER::credit_batting_line(const BASIC_BATTING_STATS& event, const SCHEDULED_GAME& game) {
    PLAYER_GAME_STATE& state = game_state();
    auto credit = [&](BASIC_BATTING_STATS*& record, int32_t split) {
        const bool looked_up = record == nullptr;
        if (looked_up) record = batting_season_record(*this, game, split, true);
        record->add(event);
        if (looked_up) {
            record->g++;
            if (state.game_started) record->gs++;
        }
    };
    if (game.game_type == GT_PLAYOFF) credit(state.season_batting, SPLIT_PLAYOFFS);
    if (game.game_type == GT_REGULAR) {
        credit(state.season_batting, SPLIT_REGULAR);
        if (const PLAYER* pitcher = state.opposing_pitcher) {
            if (pitcher->throws == 2) credit(state.vs_left_batting, SPLIT_VS_LEFT);
            if (pitcher->throws == 1) credit(state.vs_right_batting, SPLIT_VS_RIGHT);
        }
    }
    if (state.game_batting_line) state.game_batting_line->add(event);
}

void PLAYER::credit_pitching_line(const BASIC_PITCHING_STATS& event, const SCHEDULED_GAME& game,
                                  bool versus_left) {
    PLAYER_GAME_STATE& state = game_state();
    auto credit = [&](BASIC_PITCHING_STATS*& record, int32_t split) {
        const bool looked_up = record == nullptr;
        if (looked_up) record = pitching_season_record(*this, game, split, true);
        record->add(event);
        if (looked_up) {
            record->g++;
            if (state.game_started)
                record->gs++;
            else
                record->ra++;
        }
    };
    if (game.game_type == GT_PLAYOFF) credit(state.season_pitching, SPLIT_PLAYOFFS);
    if (game.game_type == GT_REGULAR) {
        credit(state.season_pitching, SPLIT_REGULAR);
        if (versus_left)
            credit(state.vs_left_pitching, SPLIT_VS_LEFT);
        else
            credit(state.vs_right_pitching, SPLIT_VS_RIGHT);
    }
    if (state.game_pitching_line) state.game_pitching_line->add(event);
}

void PLAYER::credit_individual_batting(int32_t pitcher_id, int32_t result, bool sacrifice) {
    PLAYER_GAME_STATE& state = game_state();
    INDIVIDUAL_BATTING_STATS* record = state.last_individual_record;
    if (!record || record->opponent_id != pitcher_id) {
        record = nullptr;
        for (int32_t i = individual_career_batting.get_length() - 1; i >= 0 && !record; --i)
            if (auto* r = static_cast<INDIVIDUAL_BATTING_STATS*>(individual_career_batting.view().items[i]);
                r && r->opponent_id == pitcher_id)
                record = r;
        if (!record) {
            record = new INDIVIDUAL_BATTING_STATS;
            record->opponent_id = pitcher_id;
            individual_career_batting.add(record);
        }
    }
    state.last_individual_record = record;
    // The stored counts are bytes: a long rivalry stops at 255 rather than starting over at 0.
    auto raise = [](uint8_t& count) {
        if (count < 255) ++count;
    };
    const bool out =
        result == PA_STRIKEOUT || result == PA_OUT_IN_PLAY || result == PA_GROUND_OUT || result == PA_FLY_OUT;
    if (out && !sacrifice) raise(record->ab);
    if (result >= PA_SINGLE && result <= PA_HOME_RUN) {
        raise(record->ab);
        raise(record->h);
        if (result == PA_HOME_RUN) raise(record->hr);
    }
}

SHORT_BATTING_STATS* PLAYER::add_plate_appearance_record(const SHORT_BATTING_STATS& row, bool keep) {
    auto* record = new SHORT_BATTING_STATS(row);
    record->opponent_player_id = row.opponent_player_id;
    if (game_position == 11) record->pinch = 1;
    PLAYER_GAME_STATE& state = game_state();
    if (keep)
        at_bat_batting.add(record);
    else
        state.own_pa_rows.push_back(record);
    state.plate_appearances.push_back(record);
    return record;
}
