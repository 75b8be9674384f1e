// The line-up checks before play: a computer side's line-up is repaired (players who cannot
// play replaced, duplicates removed, holes filled) and its regulars rested in favour of the
// depth chart's alternates on their due days; a human side gets only the light check.
#include <algorithm>
#include <cmath>
#include <string>

#include "database.h"
#include "game.h"
#include "player.h"
#include "random.h"
#include "scheduled_game.h"
#include "team.h"
#include "world.h"

namespace {

PLAYER* player_by_id(int32_t id) {
    return id > 0 && current_database ? current_database->get_player(id) : nullptr;
}

// An injury that is not day-to-day keeps a player out (the record has no bench-day or
// exhibition-only marks yet).
bool cannot_play(const PLAYER* player) {
    return !player || (player->injury_is_injured && !player->injury_dtd_injury);
}

CALENDAR_DATE today() {
    return current_database && current_database->world ? current_database->world->current_date
                                                       : CALENDAR_DATE();
}

bool in_lineup(const TEAM& team, int32_t id) {
    for (const TEAM_GAME_LINEUP_SLOT& slot : team.game.game_lineup)
        if (id > 0 && slot.player_id == id) return true;
    return false;
}

// A replacement bats seventh: the slots after him move up.
void move_replacement_down(TEAM_GAME_LINEUP_SLOT* slots, int32_t i, int32_t pitcher_slot,
                           bool keep_pitcher_slot) {
    if (i <= 1) {
        if (!keep_pitcher_slot || pitcher_slot != 6) std::swap(slots[i], slots[6]);
        return;
    }
    for (int32_t j = i; j <= 5; ++j)
        if (!keep_pitcher_slot || j != pitcher_slot) std::swap(slots[j], slots[j + 1]);
}

} // namespace

void GAME::fill_game_days(int32_t side) {
    const TEAM* team = teams[side];
    if (!team) return;
    for (const auto& result : team->results) {
        if (!result || result->month >= 13 || result->day >= 32) continue;
        game_days[side][result->day][result->month] = 1;
    }
    result_count[side] += int32_t(team->results.size());
}

bool GAME::alternate_due(int32_t side, const PLAYER& alternate, int32_t position, int32_t code) {
    const TEAM* team = teams[side];
    const bool human = team && team->human_team;
    if (!human && importance[side] > 1) return false;
    if (scheduled_game->game_type == GT_REGULAR && team && team->results.empty()) return false;
    if (!human && scheduled_game->game_type == GT_SPRING)
        code = 3;
    else if (code < 2)
        return false;
    if (stats_detail_level == 0) {
        const int32_t r = std::min(100, 1 + int32_t(double(qelm_rand()) * 100 / QELM_RAND_MAX));
        return r >= int32_t(std::lround(100.0 / code));
    }
    if (scheduled_game->game_type == GT_EXHIBITION) return code - 1 == 0; // no exhibition count kept yet
    // His last start at the position, then the team's game days since.
    for (int32_t i = alternate.game_batting.get_length() - 1; i >= 0; --i) {
        const auto* line = alternate.game_batting.get_as<BASIC_BATTING_STATS>(i);
        if (!line || line->position != position || line->gs < 1) continue;
        const SCHEDULED_GAME* last =
            current_database && current_database->world
                ? static_cast<const SCHEDULED_GAME*>(current_database->world->schedule.get(line->game_id - 1))
                : nullptr;
        if (!last) break;
        CALENDAR_DATE day = last->get_date();
        day.add_days(1);
        const CALENDAR_DATE now = today();
        if (day.is_same_day_or_after(now)) return false;
        int32_t count = 0;
        for (; !day.is_same_day(now); day.add_days(1)) {
            if (game_days[side][day.day][day.month]) ++count;
            if (count >= code - 1) return true;
        }
        return false;
    }
    return result_count[side] >= 1 && result_count[side] >= code - 1;
}

PLAYER* GAME::due_alternate(int32_t side, const PLAYER& regular, int32_t position, bool regular_tired) {
    TEAM* team = teams[side];
    const DEPTH_CHART_ENTRY& row = team->depth_charts[lineup_context(side)][std::clamp(position, 0, 12)];
    for (int32_t entry = 0; entry < 2; ++entry) {
        const DEPTH_CHART_SUB& sub = row.subs[entry];
        const int32_t code = sub.value_a;
        PLAYER* alternate = player_by_id(sub.player_id);
        if (sub.player_id <= 0 || code <= 0 || !alternate || in_lineup(*team, alternate->id) ||
            !alternate->is_available(true))
            continue;
        if (regular_tired || alternate_due(side, *alternate, position, code)) return alternate;
    }
    (void)regular;
    return nullptr;
}

void GAME::check_computer_lineup(int32_t side) {
    TEAM* team = teams[side];
    if (!team) return;
    TEAM_GAME_LINEUP_SLOT* slots = team->game.game_lineup;
    if (scheduled_game->game_type != GT_PLAYOFF) fill_game_days(side);
    for (int32_t i = 0; i < 9; ++i)
        if (i != pitcher_slot[side] && cannot_play(player_by_id(slots[i].player_id)))
            slots[i] = TEAM_GAME_LINEUP_SLOT();
    for (int32_t i = 0; i < 9; ++i)
        if (slots[i].player_id == 0 || slots[i].position == 0 || (!dh_rule[side] && slots[i].position == 10))
            slots[i] = TEAM_GAME_LINEUP_SLOT();
    // Of two slots with the same position or the same player the earlier is emptied.
    for (int32_t a = 0; a < 9; ++a)
        for (int32_t b = 0; b < 9; ++b) {
            if (a == b) continue;
            const bool same_position = slots[a].position != 0 && slots[a].position == slots[b].position;
            const bool same_player = slots[a].player_id > 0 && slots[a].player_id == slots[b].player_id;
            if (same_position || same_player) slots[a] = TEAM_GAME_LINEUP_SLOT();
        }
    for (int32_t position = first_uncovered_position(side); position != 0;
         position = first_uncovered_position(side)) {
        bool placed = false;
        for (int32_t i = 0; i < 9 && !placed; ++i) {
            PLAYER* player = player_by_id(slots[i].player_id);
            if (player && slots[i].position == 0 &&
                player->get_position_rating(position, false, false) > 10) {
                slots[i].position = uint8_t(position);
                placed = true;
            }
        }
        if (placed) continue;
        const int32_t id = find_player_for_position(side, position);
        if (id > 0) {
            for (int32_t i = 0; i < 9 && !placed; ++i) {
                if (slots[i].player_id != 0) continue;
                if (position == 10 && i == pitcher_slot[side]) {
                    dh_rule[side] = 1;
                    pitcher_slot[side] = -1;
                }
                if (i == pitcher_slot[side]) continue;
                slots[i].player_id = id;
                slots[i].position = uint8_t(position);
                placed = true;
            }
        }
        if (!placed) {
            const int32_t again = find_player_for_position(side, position);
            for (int32_t i = 0; i < 9 && !placed; ++i)
                if (slots[i].player_id == 0 || slots[i].position == 0) {
                    slots[i].player_id = again;
                    slots[i].position = uint8_t(position);
                    placed = true;
                }
        }
        if (!placed) {
            // Nine full slots and still a hole, or nobody to put in it: the game goes on short.
            const std::string text = "NO PLAYER FOR POSITION " + std::to_string(position) + "!";
            report_fault(text.c_str());
            break;
        }
    }
    if (historical_lineup) return;
    const bool exhibition_allowed = scheduled_game->game_type != GT_EXHIBITION;
    for (int32_t i = 0; i < 9; ++i) {
        if (i == pitcher_slot[side]) continue;
        PLAYER* regular = player_by_id(slots[i].player_id);
        const int32_t position = slots[i].position;
        if (!regular) continue;
        FATIGUE_STATE fatigue;
        regular->get_fatigue(fatigue, false);
        if (cannot_play(regular) || (fatigue.readiness < 10.0 && importance[side] < 2)) {
            const int32_t id = find_player_for_position(side, position);
            if (id >= 0) {
                slots[i].player_id = id;
                move_replacement_down(slots, i, pitcher_slot[side], true);
            }
            continue;
        }
        if (weekday_lineup_used[side] && !team->daily_lineup_options[2]) continue;
        const bool tired = fatigue.is_tired || (position == 2 && regular->caught_today());
        const bool consider =
            (importance[side] < 2 && exhibition_allowed) || team->human_team || fatigue.readiness == 0;
        if (!consider) continue;
        if (PLAYER* alternate = due_alternate(side, *regular, position, tired)) {
            slots[i].player_id = alternate->id;
            move_replacement_down(slots, i, pitcher_slot[side], true);
        }
    }
}

void GAME::check_user_lineup(int32_t side, bool skip_alternates) {
    TEAM* team = teams[side];
    if (!team) return;
    TEAM_GAME_LINEUP_SLOT* slots = team->game.game_lineup;
    for (int32_t i = 0; i < 9; ++i) {
        if (i != pitcher_slot[side] && cannot_play(player_by_id(slots[i].player_id)))
            slots[i] = TEAM_GAME_LINEUP_SLOT();
        if (!dh_rule[side] && slots[i].position == 10) slots[i] = TEAM_GAME_LINEUP_SLOT();
    }
    if ((weekday_lineup_used[side] && !team->daily_lineup_options[2]) || historical_lineup || skip_alternates)
        return;
    if (scheduled_game->game_type != GT_PLAYOFF && scheduled_game->game_type != GT_EXHIBITION)
        fill_game_days(side);
    for (int32_t i = 0; i < 9; ++i) {
        if (i == pitcher_slot[side]) continue;
        PLAYER* regular = player_by_id(slots[i].player_id);
        if (!regular || slots[i].position == 0) continue;
        FATIGUE_STATE fatigue;
        regular->get_fatigue(fatigue, false);
        if (scheduled_game->game_type == GT_PLAYOFF && !(options && options->human_side[side]) &&
            fatigue.readiness != 0)
            continue;
        if (PLAYER* alternate = due_alternate(side, *regular, slots[i].position, fatigue.is_tired != 0)) {
            slots[i].player_id = alternate->id;
            move_replacement_down(slots, i, pitcher_slot[side], false);
        }
    }
}
