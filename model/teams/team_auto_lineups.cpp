// The computer's depth chart for one line-up type: starters placed by value (fixed positions and
// a kept batting order first), improved by exchanges of two or three starters, backups with their
// usage codes, the late-inning defensive replacement, pinch hitters and pinch runners.
#include "team.h"

#include <algorithm>
#include <vector>

#include "coach.h"
#include "database.h"
#include "database_records.h"
#include "database_stores.h"
#include "league.h"
#include "number_text.h"
#include "player.h"

namespace {

constexpr double backup_factor[11] = {0, 0, 1.4, 0.3, 1.0, 0.9, 1.3, 0.65, 1.3, 0.8, 0};
constexpr int32_t MAX_EXCHANGES = 14;

int32_t value_at(const PLAYER* player, int32_t position) {
    return player && position >= 1 && position <= 10 ? player->lineup_values[position - 1] : 0;
}

bool held_at(const PLAYER* player, int32_t position) {
    return player && player->lineup_locked_position == position;
}

// The usage code of a backup whose value is `ratio` of the starter's.
int32_t usage_code(double ratio, bool first_backup) {
    struct ROW {
        double above;
        int32_t code;
        bool first_only;
    };
    constexpr ROW rows[] = {{1, 2, true},      {0.99, 3, true},   {0.98, 4, true},
                            {0.96, 5, false},  {0.93, 6, false},  {0.91, 7, false},
                            {0.89, 10, false}, {0.88, 15, false}, {0.87, 20, false}};
    for (const ROW& row : rows)
        if (ratio > row.above && (first_backup || !row.first_only)) return row.code;
    return first_backup ? 1 : 0;
}

// Free agents the club has an open, unanswered offer out to.
void add_offered_free_agents(const TEAM& team, std::vector<PLAYER*>& candidates) {
    DATABASE* database = game_database();
    if (!database) return;
    for (int32_t i = 0; i < database->contract_offers.get_length(); ++i) {
        auto* offer = database->contract_offers.get_as<CONTRACT_OFFER>(i);
        if (!offer || offer_deleted(*offer) || !offer_visible(*offer) || offer->tentative ||
            offer->extension_offer || offer->contract_team_id != team.team_id)
            continue;
        PLAYER* player = database->get_player(offer->player_id);
        if (player && player->free_agent && player->position != 1 &&
            std::find(candidates.begin(), candidates.end(), player) == candidates.end())
            candidates.push_back(player);
    }
}

void scale_by(int16_t& value, double factor) {
    value = int16_t(round_to_int(value * factor));
}

} // namespace

void TEAM::auto_set_lineups(int32_t type, int32_t coach_id) {
    auto_set_lineups(type, false, nullptr, nullptr, coach_id);
}

void TEAM::auto_set_lineups(int32_t type, bool keep_batting_order, DEPTH_CHART_ENTRY* target,
                            PLAYER* candidate, int32_t coach_id) {
    if (type < 0 || type > 3) return;
    const bool own = target == nullptr;
    DEPTH_CHART_ENTRY* chart = own ? depth_charts[type] : target;
    for (int32_t p = 0; p < 13; ++p)
        chart[p] = DEPTH_CHART_ENTRY{};
    const int32_t last = type < 2 ? 9 : 10;
    const bool versus_right = type % 2 == 0;
    const TEAM* parent = database_find_team(parent_team_id);
    const bool scouted = human_team || (parent && parent->human_team);
    const DATABASE* database = game_database();
    const COACH* coach = database ? database->get_coach(coach_id) : nullptr;
    const LEAGUE* league = database_find_league(league_id);
    const int32_t main_type = uses_dh() ? 2 : 0;
    const bool computer = !human_team && !(parent && parent->human_team) && !prevent_any_moves;
    const bool honoured = honours_fixed_positions(coach);
    const bool history = league && rates_by_history();

    PTRARRAY active;
    build_active_roster_list(active, false);
    std::vector<PLAYER*> candidates;
    for (int32_t i = 0; i < active.get_length(); ++i) {
        auto* player = active.get_as<PLAYER>(i);
        if (player && player->position != 1) candidates.push_back(player);
    }
    if (candidate) {
        if (std::find(candidates.begin(), candidates.end(), candidate) == candidates.end())
            candidates.push_back(candidate);
        add_offered_free_agents(*this, candidates);
    }
    for (PLAYER* player : candidates) {
        if (!coach) player->staff_values() = player->values;
        const bool ours = player->team_id == team_id;
        const int32_t fixed = honoured && ours ? player->get_strategy(team_id)->fixed_assignment(false) : 0;
        player->lineup_locked_position = int16_t(fixed >= 2 && fixed <= 10 ? fixed : 0);
        if (player->lineup_locked_position && player != candidate) {
            player->lineup_position = player->lineup_locked_position;
        } else if (human_team) {
            player->lineup_position = player->position;
        } else if (history) {
            // Where he played this season, his values weighed by how much he played.
            const int32_t year =
                league->season_year + (league->league_state == LEAGUE_STATE_OFFSEASON ? 1 : 0);
            player->lineup_position = int16_t(player->get_main_position_in_year(year, league_id, 0));
            player->collect_batting_stats(year, league_id, 0, 1, -1, 0);
            const double factor = std::min(1.2, 0.5 + 0.00125 * player->work_batting().pa);
            VALUE_BLOCK& v = player->staff_values();
            for (int16_t* value :
                 {&v.overall_value, &v.overall_value_vsl, &v.overall_value_vsr, &v.offensive_value,
                  &v.offensive_value_vsl, &v.offensive_value_vsr, &v.talent_value})
                scale_by(*value, factor);
        } else {
            player->lineup_position = int16_t(player->get_best_position(false));
        }
        for (int32_t p = 1; p <= 10; ++p) {
            // An affiliate judges only where a player has fielded. Every batter may hit: the
            // experience list has no designated-hitter entry, so the value at 10 is his bat's.
            const bool unplayed = parent_team_id != 0 && p <= 9 && player->fielding_experience[p] == 0;
            player->lineup_values[p - 1] =
                int16_t(unplayed ? 0
                                 : player->get_position_value(p, parent_team_id == 0, scouted, versus_right,
                                                              player->staff_values(), coach));
        }
        if (computer && type == main_type && player->get_position_rating(player->position, false, false) <= 1)
            player->position = uint8_t(player->get_best_position(false));
    }
    const bool by_talent = ranks_by_talent();
    std::stable_sort(candidates.begin(), candidates.end(), [&](const PLAYER* a, const PLAYER* b) {
        const int32_t va = by_talent ? a->staff_values().talent_value
                                     : (versus_right ? a->staff_values().overall_value_vsr
                                                     : a->staff_values().overall_value_vsl);
        const int32_t vb = by_talent ? b->staff_values().talent_value
                                     : (versus_right ? b->staff_values().overall_value_vsr
                                                     : b->staff_values().overall_value_vsl);
        return va != vb ? va > vb : a->id > b->id;
    });
    auto rating_at = [&](const PLAYER* p, int32_t position) {
        return scouted ? p->get_scouted_position_rating(position, false)
                       : p->get_position_rating(position, false, false);
    };

    PLAYER* occupants[13] = {};
    auto is_starter = [&](const PLAYER* p) {
        return std::find(occupants + 1, occupants + 11, p) != occupants + 11;
    };
    auto put = [&](PLAYER* p, int32_t position) {
        chart[position].starter = p ? p->id : 0;
        occupants[position] = p;
    };
    PLAYER* reserve_catcher = nullptr;
    if (keep_batting_order) {
        for (const LINEUP_SLOT& slot : lineups[type]) {
            PLAYER* p = database_find_player(slot.player_id);
            if (p && slot.position >= 1 && slot.position <= 10 && !is_starter(p)) put(p, slot.position);
        }
    } else {
        if (honoured)
            for (PLAYER* p : candidates) {
                const int32_t f = p->lineup_locked_position;
                if (f < 1 || f > last || is_starter(p)) continue;
                if (!occupants[f] || value_at(occupants[f], f) <= value_at(p, f)) put(p, f);
            }
        // With two able catchers the lower-ranked one is kept back as the reserve.
        int32_t catchers = 0;
        for (PLAYER* p : candidates)
            if (rating_at(p, 2) > 25) {
                ++catchers;
                reserve_catcher = p;
            }
        if (catchers < 2) reserve_catcher = nullptr;
        for (PLAYER* p : candidates)
            if (p != reserve_catcher) place_fielder(p, chart, occupants, int16_t(last), false);
        bool gap = false;
        for (int32_t p = 2; p < last; ++p)
            gap = gap || chart[p].starter == 0;
        if (gap)
            for (PLAYER* p : candidates)
                place_fielder(p, chart, occupants, int16_t(last), true);
    }

    // Exchanges between pairs of starters while they pay; a starter who fits nowhere near his
    // place tries a round of three.
    int32_t exchanges = 0;
    for (bool changed = own; changed && exchanges < MAX_EXCHANGES;) {
        changed = false;
        for (int32_t c = 3; c < last; ++c) {
            for (int32_t d = c + 1; d <= last && exchanges < MAX_EXCHANGES; ++d) {
                PLAYER* j = occupants[c];
                PLAYER* k = occupants[d];
                if (!j || !k || held_at(j, c) || held_at(k, d) || value_at(j, d) <= 0 || value_at(k, c) <= 0)
                    continue;
                double old_sum = value_at(j, c) + value_at(k, d), new_sum = value_at(j, d) + value_at(k, c);
                if (d == 10) {
                    old_sum = rating_at(j, c);
                    new_sum = rating_at(k, c);
                }
                const int32_t j_own = j->lineup_position ? j->lineup_position : j->position;
                const int32_t k_own = k->lineup_position ? k->lineup_position : k->position;
                const bool suits = (j_own == d && k_own != d) || (k_own == c && j_own != c);
                if (new_sum > 1.02 * old_sum || (new_sum > old_sum && suits)) {
                    put(k, c);
                    put(j, d);
                    ++exchanges;
                    changed = true;
                }
            }
            PLAYER* j = occupants[c];
            if (!j || held_at(j, c) || value_at(j, c) > 0 || changed) continue;
            bool moved = false;
            for (int32_t d = c + 1; d <= last && !moved && exchanges < MAX_EXCHANGES; ++d)
                for (int32_t e = d + 1; e <= last && !moved; ++e) {
                    PLAYER* dp = occupants[d];
                    PLAYER* ep = occupants[e];
                    if (!dp || !ep || held_at(dp, d) || held_at(ep, e) || value_at(j, d) <= 0 ||
                        value_at(dp, e) <= 0 || value_at(ep, c) <= 0)
                        continue;
                    if (value_at(j, d) + value_at(dp, e) + value_at(ep, c) <=
                        value_at(dp, d) + value_at(j, c) + value_at(ep, e))
                        continue;
                    put(j, d);
                    put(dp, e);
                    put(ep, c);
                    moved = true;
                    ++exchanges;
                    changed = true;
                }
        }
    }
    if (computer && !keep_manual_settings && own && type == main_type)
        for (int32_t p = 2; p <= 9; ++p)
            if (occupants[p]) occupants[p]->position = uint8_t(p);

    // Backups from the bench.
    std::vector<PLAYER*> bench;
    for (PLAYER* p : candidates)
        if (!is_starter(p)) bench.push_back(p);
    for (int32_t j = 2; j <= last && own; ++j) {
        PLAYER* backups[2] = {};
        for (PLAYER* p : bench) {
            const int32_t v = value_at(p, j);
            if (v <= 0 || (j < 10 && rating_at(p, j) <= 50 * backup_factor[j])) continue;
            if (!backups[0] || v > value_at(backups[0], j)) {
                backups[1] = backups[0];
                backups[0] = p;
            } else if (!backups[1] || v > value_at(backups[1], j)) {
                backups[1] = p;
            }
        }
        if (!backups[0])
            for (PLAYER* p : bench)
                if (value_at(p, j) > 0) {
                    backups[0] = p;
                    break;
                }
        const PLAYER* starter = occupants[j];
        for (int32_t b = 0; b < 2; ++b) {
            PLAYER* backup = backups[b];
            if (!backup) continue;
            int32_t code = b == 0 ? 1 : 0;
            const int32_t sv = value_at(starter, j);
            const double ratio = !starter              ? 0
                                 : parent_team_id == 0 ? (sv > 0 ? double(value_at(backup, j)) / sv : 0)
                                                       : (starter->staff_values().talent_value > 0
                                                              ? double(backup->staff_values().talent_value) /
                                                                    starter->staff_values().talent_value
                                                              : 0);
            if (held_at(starter, j))
                code = 1;
            else if (starter && ratio > 0)
                code = depth_charts[type ^ 1][j].starter == backup->id ? 1 : usage_code(ratio, b == 0);
            if (backup == reserve_catcher && j != 2) code = 1;
            chart[j].subs[b] = {backup->id, int16_t(code), 0};
        }
        // A late-inning glove behind a weak fielder.
        if (j <= 9 && starter && rating_at(starter, j) < 100) {
            const PLAYER* best = nullptr;
            for (const PLAYER* p : bench)
                if (rating_at(p, j) > 1.2 * rating_at(starter, j) &&
                    (!best || rating_at(p, j) > rating_at(best, j)))
                    best = p;
            if (best) chart[j].subs[2] = {best->id, 0, 0};
        }
    }

    // Pinch hitters by the bat against the hand faced, pinch runners by speed.
    std::vector<PLAYER*> hitters = bench;
    std::stable_sort(hitters.begin(), hitters.end(), [&](const PLAYER* a, const PLAYER* b) {
        const int32_t va = by_talent ? a->staff_values().offensive_value_talent
                                     : (versus_right ? a->staff_values().offensive_value_vsr
                                                     : a->staff_values().offensive_value_vsl);
        const int32_t vb = by_talent ? b->staff_values().offensive_value_talent
                                     : (versus_right ? b->staff_values().offensive_value_vsr
                                                     : b->staff_values().offensive_value_vsl);
        return va > vb;
    });
    for (size_t i = 0; i < hitters.size() && i < 4; ++i)
        chart[11].subs[i] = {hitters[i]->id, 0, 0};
    std::vector<PLAYER*> runners = bench;
    std::stable_sort(runners.begin(), runners.end(), [](const PLAYER* a, const PLAYER* b) {
        return a->staff_values().running_value > b->staff_values().running_value;
    });
    int32_t taken = 0;
    for (const PLAYER* p : runners)
        if (taken < 4 && p->staff_values().running_value > 99) chart[12].subs[taken++] = {p->id, 0, 0};
}
