// Before the first pitch: the game roster each side plays with, its starting pitcher (the
// seven-day plan or the rotation, kept or replaced when tired or hurt), the best available
// player for a position, and the batting order from the seven-day plan or the club's stored
// line-up for the opposing starter's hand.
#include <algorithm>

#include "database.h"
#include "game.h"
#include "league.h"
#include "player.h"
#include "ptrarray.h"
#include "scheduled_game.h"
#include "team.h"
#include "world.h"

namespace {

// The club's seven-day plan settings, in the order the team record keeps them.
struct WEEKDAY_PLAN {
    bool use = false, allow_alternative = false, allow_depth_chart = false, sit_tired_starter = false;
};

WEEKDAY_PLAN weekday_plan(const TEAM& team) {
    WEEKDAY_PLAN plan;
    plan.use = team.daily_lineup_options[0] != 0;
    plan.allow_alternative = team.daily_lineup_options[1] != 0;
    plan.allow_depth_chart = team.daily_lineup_options[2] != 0;
    plan.sit_tired_starter = team.daily_lineup_options[3] != 0;
    return plan;
}

// Today's weekday, 0 Sunday .. 6 Saturday.
int32_t weekday_index() {
    if (!current_database || !current_database->world) return 0;
    return std::clamp(current_database->world->current_date.day_of_week() - 1, 0, 6);
}

PLAYER* player_by_id(int32_t id) {
    return id > 0 && current_database ? current_database->get_player(id) : nullptr;
}

bool in_lineup(const TEAM& team, int32_t id) {
    for (const TEAM_GAME_LINEUP_SLOT& slot : team.game.game_lineup)
        if (slot.player_id == id && id > 0) return true;
    return false;
}

bool tired(const PLAYER& player) {
    FATIGUE_STATE state;
    return player.get_fatigue(state, false).is_tired != 0;
}

double readiness(const PLAYER& player) {
    FATIGUE_STATE state;
    return player.get_fatigue(state, true).readiness;
}

} // namespace

void GAME::build_game_roster(int32_t side) {
    TEAM* team = teams[side];
    if (!team) return;
    PTRARRAY list;
    team->build_active_roster_list(list, true);
    team->game.game_roster.clear();
    for (int32_t i = 0; i < list.get_length(); ++i)
        if (auto* player = static_cast<PLAYER*>(list.get(i))) team->game.game_roster.push_back(player);
}

int32_t GAME::lineup_context(int32_t side) const {
    const PLAYER* opposing = teams[1 - side] ? teams[1 - side]->game.game_fielders[1] : nullptr;
    return (opposing && opposing->throws == 2 ? 1 : 0) + (dh_rule[side] ? 2 : 0);
}

void GAME::pick_starting_pitcher(int32_t side) {
    TEAM* team = teams[side];
    if (!team) return;
    team->game.game_fielders[1] = nullptr;
    const WEEKDAY_PLAN plan = weekday_plan(*team);
    const int32_t d = weekday_index();
    PLAYER* starter = nullptr;
    if (plan.use && team->daily_starters[d] != 0) {
        PLAYER* planned = player_by_id(team->daily_starters[d]);
        if (planned && planned->is_available(plan.sit_tired_starter)) starter = planned;
    } else {
        if (team->next_starter == 0 || team->next_starter > team->rotation_size) team->next_starter = 1;
        PLAYER* next = player_by_id(team->rotation[std::clamp<int32_t>(team->next_starter, 1, 6) - 1]);
        if (next && next->is_available(false)) starter = next;
    }
    if (!starter) return;
    team->game.game_fielders[1] = starter;
    team->game.starting_pitcher_id = starter->id;
}

void GAME::confirm_starting_pitcher(int32_t side) {
    TEAM* team = teams[side];
    if (!team) return;
    PLAYER* starter = team->game.game_fielders[1];
    bool replace = starter == nullptr;
    if (starter) {
        const WEEKDAY_PLAN plan = weekday_plan(*team);
        const int32_t d = weekday_index();
        if (plan.use && team->daily_starters[d] == starter->id && !plan.sit_tired_starter &&
            starter->is_available(false))
            return;
        bool doubtful = false;
        if (starter->injury_is_injured && !starter->injury_dtd_injury)
            replace = true;
        else if (starter->injury_is_injured || tired(*starter))
            doubtful = true;
        if (doubtful) {
            const bool keep =
                (options && options->human_side[side]) || (team->rotation_mode == 1 && importance[side] < 2);
            replace = !keep;
        }
    }
    if (!replace) return;
    const int32_t id = find_player_for_position(side, 1);
    PLAYER* chosen = player_by_id(id);
    if (!chosen) {
        const std::string text =
            std::string(team->name.c_str()) + ": No starting pitcher found! Roster is empty";
        report_fault(text.c_str());
        return;
    }
    team->game.game_fielders[1] = chosen;
}

int32_t GAME::find_player_for_position(int32_t side, int32_t position) {
    TEAM* team = teams[side];
    if (!team) return -1;
    std::vector<PLAYER*>& roster = team->game.game_roster;
    if (position != 1) {
        const DEPTH_CHART_ENTRY& row = team->depth_charts[lineup_context(side)][std::clamp(position, 0, 12)];
        for (int32_t entry = 0; entry < 3; ++entry) {
            PLAYER* player = player_by_id(row.subs[entry].player_id);
            if (player && !in_lineup(*team, player->id) && player->position != 1 &&
                player->is_available(true))
                return player->id;
        }
        for (int32_t pass = 1; pass <= 8; ++pass) {
            std::vector<PLAYER*> candidates;
            for (PLAYER* player : roster) {
                if (in_lineup(*team, player->id)) continue;
                if (pass <= 6 && player->position == 1) continue;
                const bool tired_check = pass == 1 || pass == 2 || pass == 5;
                if (pass <= 7 && !player->is_available(tired_check)) continue;
                // (The player record has no mark yet for players limited to exhibition games.)
                if ((pass == 1 || pass == 3) && player->get_position_rating(position, true, false) <= 0)
                    continue;
                if ((pass == 2 || pass == 4) && player->get_position_rating(position, false, false) <= 0)
                    continue;
                candidates.push_back(player);
            }
            if (candidates.empty()) continue;
            std::stable_sort(candidates.begin(), candidates.end(), [](const PLAYER* a, const PLAYER* b) {
                return a->values.overall_value > b->values.overall_value;
            });
            return candidates.front()->id;
        }
        // Nobody at all: a new player is made and signed, so a position can always be filled.
        PLAYER* made = current_database ? current_database->create_fictional_player(league, position, 0, 0, 3,
                                                                                    0, true, false, 0)
                                        : nullptr;
        if (!made) return -1;
        current_database->add_player(made);
        team->receive_signed_free_agent(*made, nullptr, league ? league->season_year : 0, true, true, true,
                                        true);
        roster.push_back(made);
        return made->id;
    }

    // A starting pitcher.
    const WEEKDAY_PLAN plan = weekday_plan(*team);
    const bool planned_today = plan.use && team->daily_starters[weekday_index()] != 0;
    if (team->rotation_mode != 1 && !planned_today)
        for (int32_t slot = 0; slot < 6; ++slot)
            if (PLAYER* player = player_by_id(team->rotation[slot]);
                player && readiness(*player) > 80 && player->is_available(false))
                return player->id;
    for (int32_t pass = 1; pass <= 5; ++pass) {
        std::vector<std::pair<double, PLAYER*>> candidates;
        for (PLAYER* player : roster) {
            const double ready = readiness(*player);
            const double stamina = player->true_pitching_ratings_misc.stamina;
            const int32_t value = player->values.pitching_value;
            bool take = false;
            double key = value;
            if (pass <= 3) {
                const PLAYER_STRATEGY* settings = player->get_strategy(team->team_id);
                const bool emergency = settings && settings->role == 2;
                take = emergency && (pass == 1 ? ready >= 100 : ready > 80) && player->is_available(false);
            } else {
                const bool ranked = player->position == 1 && player->role != 13 && ready > 90;
                take = ranked &&
                       (pass == 4 ? player->get_pitcher_role_class(league ? league->league_id : 0, false) > 2
                                  : stamina > 50);
                key = value * stamina;
            }
            if (take) candidates.emplace_back(key, player);
        }
        if (candidates.empty()) continue;
        std::stable_sort(candidates.begin(), candidates.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
        for (const auto& [key, player] : candidates)
            if (player->is_available(true)) return player->id;
        break;
    }
    std::vector<PLAYER*> by_stamina = roster;
    std::stable_sort(by_stamina.begin(), by_stamina.end(), [](const PLAYER* a, const PLAYER* b) {
        return a->true_pitching_ratings_misc.stamina > b->true_pitching_ratings_misc.stamina;
    });
    for (PLAYER* player : by_stamina)
        if (player->position == 1 && player->role != 13 && player->is_available(true)) return player->id;
    for (int32_t tired_check : {1, 0, -1})
        for (PLAYER* player : roster)
            if (player->position == 1 && (tired_check < 0 || player->is_available(tired_check == 1)))
                return player->id;
    return roster.empty() ? -1 : roster.front()->id;
}

int32_t GAME::first_uncovered_position(int32_t side) const {
    const TEAM* team = teams[side];
    if (!team) return 0;
    bool marked[11] = {};
    for (const TEAM_GAME_LINEUP_SLOT& slot : team->game.game_lineup)
        if (slot.position >= 2 && slot.position <= 10) marked[slot.position] = true;
    // Up the middle first: the holes that hurt most are filled first.
    for (int32_t position : {6, 2, 8, 4, 5, 9, 7, 3})
        if (!marked[position]) return position;
    return dh_rule[side] && !marked[10] ? 10 : 0;
}

bool GAME::apply_weekday_lineup(int32_t side) {
    TEAM* team = teams[side];
    const WEEKDAY_PLAN plan = weekday_plan(*team);
    if (!plan.use) return false;
    const int32_t d = weekday_index();
    const PLAYER* opposing = teams[1 - side] ? teams[1 - side]->game.game_fielders[1] : nullptr;
    if (plan.allow_alternative && !(opposing && (opposing->throws == 1) == (team->daily_lineup_days[d] != 0)))
        return false;
    const LINEUP_SLOT* today = team->daily_lineups[d];
    int32_t empty = 0;
    for (int32_t slot = 0; slot < 9; ++slot) {
        if (!dh_rule[side] && today[slot].position == 10) return false;
        empty += today[slot].player_id == 0;
    }
    if (empty > 3) return false;
    for (int32_t slot = 0; slot < 9; ++slot) {
        team->game.game_lineup[slot].player_id = today[slot].player_id;
        team->game.game_lineup[slot].position = today[slot].position;
        if (!dh_rule[side] && today[slot].player_id == 0) pitcher_slot[side] = int16_t(slot);
    }
    weekday_lineup_used[side] = 1;
    return true;
}

void GAME::set_up_lineup(int32_t side) {
    TEAM* team = teams[side];
    if (!team) return;
    for (int32_t position = 2; position <= 10; ++position)
        team->game.game_fielders[position] = nullptr;
    for (TEAM_GAME_LINEUP_SLOT& slot : team->game.game_lineup)
        slot = TEAM_GAME_LINEUP_SLOT();
    if (!apply_weekday_lineup(side)) {
        // The stored line-up for the opposing starter: anyone not throwing right counts as a
        // left-hander here.
        const PLAYER* opposing = teams[1 - side] ? teams[1 - side]->game.game_fielders[1] : nullptr;
        const int32_t k = (opposing && opposing->throws != 1 ? 1 : 0) + (dh_rule[side] ? 2 : 0);
        for (int32_t slot = 0; slot < 9; ++slot) {
            const LINEUP_SLOT& stored = team->lineups[k][slot];
            const bool empty =
                stored.position == 1 || stored.position == 0 || (stored.position >= 10 && !dh_rule[side]);
            TEAM_GAME_LINEUP_SLOT& game_slot = team->game.game_lineup[slot];
            game_slot.player_id = empty ? 0 : stored.player_id;
            game_slot.position = empty ? 0 : stored.position;
            if (empty && !dh_rule[side]) pitcher_slot[side] = int16_t(slot);
        }
    }
    if (const PLAYER* starter = team->game.game_fielders[1])
        for (int32_t slot = 0; slot < 9; ++slot)
            if (slot != pitcher_slot[side] && team->game.game_lineup[slot].player_id == starter->id)
                team->game.game_lineup[slot] = TEAM_GAME_LINEUP_SLOT();
    if (!dh_rule[side] && pitcher_slot[side] == -1)
        for (int32_t slot = 8; slot >= 0; --slot)
            if (team->game.game_lineup[slot].position == 0) {
                team->game.game_lineup[slot] = TEAM_GAME_LINEUP_SLOT();
                pitcher_slot[side] = int16_t(slot);
                break;
            }
}
