// The computer's pitching staff: the rotation's size and mode, which pitchers start, the rotation
// places filled from the starters and, failing them, the most durable arms, and the bullpen's
// roles: the closer (or a stopper where closers are rare), setup men, a left-handed specialist,
// middle and long relievers, and the emergency starters among them.
#include "team.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "database_records.h"
#include "league.h"
#include "number_text.h"
#include "player.h"

namespace {

using VALUE = int16_t VALUE_BLOCK::*;

// Highest value first, ties by the higher player id.
void sort_by(std::vector<PLAYER*>& pitchers, VALUE value) {
    std::stable_sort(pitchers.begin(), pitchers.end(), [value](const PLAYER* a, const PLAYER* b) {
        if (a->staff_values().*value != b->staff_values().*value)
            return a->staff_values().*value > b->staff_values().*value;
        return a->id > b->id;
    });
}

void scale(int16_t& value, double factor) {
    value = int16_t(round_to_int(value * factor));
}

// His regular-season pitching line of the season in hand (the coming one in the offseason).
const PITCHING_STATS& season_pitching(PLAYER& p, const LEAGUE& league) {
    const int32_t year = league.season_year + (league.league_state == LEAGUE_STATE_OFFSEASON ? 1 : 0);
    p.collect_pitching_stats(year, league.league_id, 0, 1, -1, 0);
    return p.work_pitching();
}

// The values the staff ranks by: relief material counts for less as a starter, last season's
// work (or this season's starts and saves) for more.
void scale_staff_values(std::vector<PLAYER*>& pitchers, const LEAGUE* league, bool history) {
    for (PLAYER* p : pitchers) {
        VALUE_BLOCK& v = p->staff_values();
        const int32_t c = p->get_pitcher_role_class(0, false);
        if (c < 4) {
            scale(v.overall_value, 1 - 0.1 * (4 - c));
            scale(v.talent_value, 1 - 0.1 * (4 - c));
        }
        if (history && league) {
            const PITCHING_STATS& line = season_pitching(*p, *league);
            if (line.g == 0) continue;
            if (c > 2) {
                scale(v.overall_value, 0.6 + 0.02 * line.gs);
                scale(v.talent_value, 0.6 + 0.02 * line.gs);
            } else {
                const double factor = 1 + 0.008 * (line.gf + 2 * line.s);
                for (VALUE value : {&VALUE_BLOCK::pitching_value, &VALUE_BLOCK::pitching_value_talent,
                                    &VALUE_BLOCK::value_extra_1, &VALUE_BLOCK::value_extra_2})
                    scale(v.*value, factor);
            }
        } else if (p->role == 11) {
            scale(v.pitching_value, 1.01);
            scale(v.pitching_value_talent, 1.01);
        } else if (p->role == 13 && league) {
            // A closer who converts his chances keeps the job.
            p->get_current_pitching_stats(league->league_id, 0, 0, 1, -1);
            const PITCHING_STATS& line = p->work_pitching();
            if (line.s >= 3 && line.s / 2 >= line.bs)
                for (VALUE value : {&VALUE_BLOCK::pitching_value, &VALUE_BLOCK::pitching_value_talent,
                                    &VALUE_BLOCK::value_extra_1, &VALUE_BLOCK::value_extra_2})
                    scale(v.*value, 1.02);
        }
    }
}

// The mean value against left-handed batters of the league's active pitchers; 0 without any.
double league_average_vsl(int32_t league_id) {
    const PTRARRAY& teams = database_teams();
    int64_t total = 0;
    int32_t count = 0;
    for (int32_t t = 0; t < teams.get_length(); ++t) {
        const auto* team = teams.get_as<TEAM>(t);
        if (!team || team->deleted || team->league_id != league_id) continue;
        for (int32_t id : team->active_roster) {
            const PLAYER* p = id > 0 ? database_find_player(id) : nullptr;
            if (!p || p->position != 1) continue;
            total += p->values.pitching_value_vsl;
            ++count;
        }
    }
    return count ? double(total) / count : 0;
}

} // namespace

void TEAM::clear_pitching_roles() {
    std::fill(std::begin(rotation), std::end(rotation), 0);
    std::fill(std::begin(bullpen_1), std::end(bullpen_1), 0);
    std::fill(std::begin(bullpen_2), std::end(bullpen_2), 0);
    std::fill(std::begin(bullpen_3), std::end(bullpen_3), 0);
    std::fill(std::begin(bullpen_4), std::end(bullpen_4), 0);
    bullpen_5 = 0;
    for (LINEUP_SLOT& pair : pitcher_pairs)
        pair = LINEUP_SLOT{};
    PTRARRAY active;
    build_active_roster_list(active, false);
    for (int32_t i = 0; i < active.get_length(); ++i)
        if (auto* player = active.get_as<PLAYER>(i)) {
            PLAYER_STRATEGY* settings = player->get_strategy(team_id);
            settings->primary_role() = settings->secondary_role() = settings->usage_option() = 0;
        }
}

void TEAM::set_pitching_staff(int32_t manager_id) {
    clear_pitching_roles();
    PTRARRAY active;
    build_active_roster_list(active, false);
    std::vector<PLAYER*> pitchers;
    for (int32_t i = 0; i < active.get_length(); ++i) {
        auto* player = active.get_as<PLAYER>(i);
        if (!player || player->position != 1) continue;
        if (manager_id == 0) player->staff_values() = player->values;
        pitchers.push_back(player);
    }
    const LEAGUE* league = database_find_league(league_id);
    const bool honoured = honours_fixed_pitching_roles();
    auto fixed = [&](PLAYER* p) { return honoured ? p->get_strategy(team_id)->fixed_assignment(true) : 0; };
    scale_staff_values(pitchers, league, rates_by_history());

    const int32_t state = league ? league->league_state : LEAGUE_STATE_PRESEASON;
    bool resized = false;
    if (!human_team) {
        int32_t size = league ? league->rotation_size : 5;
        if (league && state == LEAGUE_STATE_PLAYOFFS && is_in_playoffs(true)) {
            const int32_t round = std::clamp<int32_t>(league->round, 0, LEAGUE_PLAYOFF_ROUNDS - 1);
            const int32_t games = league->best_of[round];
            if (games <= 5) {
                size = 3;
                resized = true;
            } else if (games <= 7) {
                size = 4;
                resized = true;
            }
        } else if (state == LEAGUE_STATE_SPRING_TRAINING && size < 6) {
            ++size;
            rotation_mode = 1;
            resized = true;
        }
        rotation_size = uint8_t(size <= 0 || size > 6 ? 5 : size);
    }
    if (rotation_size == 0 || rotation_size > 6) rotation_size = 5;
    if (next_starter == 0) next_starter = 1;

    const bool talent = ranks_by_talent();
    const VALUE pitching = talent ? &VALUE_BLOCK::pitching_value_talent : &VALUE_BLOCK::pitching_value;
    const VALUE overall = talent ? &VALUE_BLOCK::talent_value : &VALUE_BLOCK::overall_value;
    const VALUE relief = talent ? &VALUE_BLOCK::value_extra_2 : &VALUE_BLOCK::value_extra_1;
    sort_by(pitchers, pitching);
    if (!human_team && !keep_manual_settings && !prevent_any_moves) {
        if (state == LEAGUE_STATE_SPRING_TRAINING)
            rotation_mode = 1;
        else if (league && league->rotation_mode > 0)
            rotation_mode = uint8_t(league->rotation_mode - 1);
        else
            rotation_mode = rotation_size < 5 ? 1 : (league && league->season_year < 2005 ? 0 : 2);
    }

    // Roles: the best starters by overall value, then the closer and the relievers by relief
    // value. A pitcher the organisation fixed in the bullpen is never named a starter here, as
    // he never takes a rotation place below.
    const int32_t use_of_closers = league ? league->use_of_closers : 0;
    if (!keep_manual_settings) {
        sort_by(pitchers, overall);
        int32_t starters = 0;
        for (PLAYER* p : pitchers) {
            p->role = 0;
            const int32_t f = fixed(p);
            if (f == 11 ||
                (f != 12 && f != 13 && starters < rotation_size && p->get_pitcher_role_class(0, false) > 2)) {
                p->role = 11;
                ++starters;
            }
        }
        sort_by(pitchers, relief);
        bool closer_named = use_of_closers < 0;
        for (PLAYER* p : pitchers) {
            if (p->role != 0) continue;
            p->role = closer_named ? 12 : 13;
            closer_named = true;
            if (fixed(p) > 10) p->role = uint8_t(fixed(p));
        }
    }
    const PLAYER* closer_role = nullptr;
    for (const PLAYER* p : pitchers)
        if (!closer_role && p->role == 13) closer_role = p;

    // Rotation: fixed starters, then starter material by pitching value, then the most durable
    // arms round by round.
    auto in_rotation = [this](const PLAYER* p) {
        return std::find(rotation, rotation + 6, p->id) != rotation + 6;
    };
    auto place_in_rotation = [&](PLAYER* p) {
        for (int32_t place = 0; place < rotation_size; ++place)
            if (rotation[place] == 0) {
                rotation[place] = p->id;
                return true;
            }
        return false;
    };
    auto fixed_in_bullpen = [&](PLAYER* p) { return fixed(p) == 12 || fixed(p) == 13; };
    sort_by(pitchers, pitching);
    for (PLAYER* p : pitchers)
        if (fixed(p) == 11 && !in_rotation(p) && !place_in_rotation(p)) break;
    for (PLAYER* p : pitchers)
        if (!in_rotation(p) && !fixed_in_bullpen(p) && p->get_pitcher_role_class(0, false) > 2 &&
            !place_in_rotation(p))
            break;
    sort_by(pitchers, overall);
    // An affiliate that may play short-handed leaves the places of missing starters empty.
    const LEAGUE* rules =
        league && league->parent_league_id ? database_find_league(league->parent_league_id) : league;
    const bool short_handed = parent_team_id != 0 && rules && rules->allow_ghost_players;
    for (int32_t round = 0; round < 100 && !short_handed; ++round) {
        if (std::count(rotation, rotation + rotation_size, 0) == 0) break;
        if (round == 1) continue;
        const int32_t minimum = round == 0 ? 80 : 90 - 10 * round;
        for (PLAYER* p : pitchers)
            if (!in_rotation(p) && !fixed_in_bullpen(p) && (p != closer_role || round >= 11) &&
                p->true_pitching_ratings_misc.stamina > minimum) {
                place_in_rotation(p);
                break;
            }
    }
    if (resized) {
        if (state != LEAGUE_STATE_SPRING_TRAINING) rotation_mode = 0;
        choose_starting_pitcher(-1);
    }
    assign_bullpen_roles(pitchers, league);
}

void TEAM::assign_bullpen_roles(std::vector<PLAYER*>& all, const LEAGUE* league) {
    std::vector<PLAYER*> pitchers;
    for (PLAYER* p : all)
        if (get_pitcher_role_rank(p->id) == 0) pitchers.push_back(p);
    if (pitchers.empty()) return;
    const bool honoured = honours_fixed_pitching_roles();
    const int32_t closers = league ? league->use_of_closers : 0;
    const int32_t relievers = league ? league->use_of_relievers : 0;
    const bool history = league && rates_by_history();
    const bool talent = ranks_by_talent();
    const VALUE relief = talent ? &VALUE_BLOCK::value_extra_2 : &VALUE_BLOCK::value_extra_1;
    auto settings = [this](PLAYER* p) { return p->get_strategy(team_id); };
    auto role = [&](PLAYER* p) { return int32_t(settings(p)->primary_role()); };
    auto first_without_role = [&]() -> PLAYER* {
        for (PLAYER* p : pitchers)
            if (role(p) == 0) return p;
        return nullptr;
    };
    // The closer: the one the organisation fixed there, else the best relief arm.
    auto closer_choice = [&]() -> PLAYER* {
        if (honoured)
            for (PLAYER* p : pitchers)
                if (settings(p)->fixed_assignment(true) == 13) return p;
        return pitchers.front();
    };
    // A closer with a long record of games also pitches middle relief.
    auto veteran_rule = [&](PLAYER* p) {
        if (history && p->game_pitching.get_length() > 100) settings(p)->secondary_role() = 5;
    };

    sort_by(pitchers, relief);
    if (closers >= 0) {
        PLAYER* closer = closer_choice();
        settings(closer)->primary_role() = 8;
        settings(closer)->usage_option() = uint8_t(std::min(closers, 2));
        veteran_rule(closer);
    }
    for (PLAYER* p : all)
        p->staff_values().pitching_value = p->values.pitching_value;
    sort_by(pitchers, relief);
    if (closers == -1) {
        PLAYER* stopper = closer_choice();
        const int32_t stamina = stopper->true_pitching_ratings_misc.stamina;
        settings(stopper)->primary_role() = 7;
        settings(stopper)->usage_option() = uint8_t(stamina > 120 ? 0 : stamina > 80 ? 1 : 2);
        veteran_rule(stopper);
    }
    if (closers >= -1) {
        const int32_t setups = relievers >= 1 ? 2 : 1;
        for (int32_t n = 0; n < setups; ++n) {
            PLAYER* p = first_without_role();
            if (!p) break;
            int32_t usage = n == 0 ? 2 : 1;
            if (closers == -1 || closers == 0) usage = std::max(0, usage - 1);
            settings(p)->primary_role() = 6;
            settings(p)->usage_option() = uint8_t(usage);
            if (n == 0 && closers >= 0) settings(p)->secondary_role() = 8;
        }
    }
    bool specialist = false;
    if (relievers > 1) {
        std::vector<PLAYER*> by_left = pitchers;
        sort_by(by_left, &VALUE_BLOCK::pitching_value_vsl);
        for (PLAYER* p : by_left) {
            const VALUE_BLOCK& v = p->staff_values();
            if (role(p) != 0 || p->throws != 2 || v.pitching_value_vsl <= 100 ||
                v.pitching_value_vsl <= round_to_int(1.3 * v.pitching_value_vsr))
                continue;
            settings(p)->primary_role() = 3;
            specialist = true;
            break;
        }
    }
    const double average_vsl = relievers > 1 && !specialist ? league_average_vsl(league_id) : 0;
    std::vector<PLAYER*> middle = pitchers;
    if (history && league->season_year <= 2012) {
        // Old leagues used their busiest arms in the middle innings.
        struct BUSY {
            PLAYER* player;
            int32_t games;
        };
        std::vector<BUSY> busy;
        for (PLAYER* p : middle) {
            p->get_current_pitching_stats(league->league_id, 0, 0, 1, -1);
            busy.push_back({p, p->work_pitching().g});
        }
        std::stable_sort(busy.begin(), busy.end(), [](const BUSY& a, const BUSY& b) {
            if (a.games != b.games) return a.games > b.games;
            return std::strcmp(a.player->get_name(), b.player->get_name()) < 0;
        });
        for (size_t i = 0; i < busy.size(); ++i)
            middle[i] = busy[i].player;
    }
    for (int32_t n = 0; n < 4; ++n) {
        PLAYER* p = nullptr;
        for (PLAYER* candidate : middle)
            if (!p && role(candidate) == 0) p = candidate;
        if (!p) break;
        settings(p)->primary_role() = 5;
        settings(p)->usage_option() = uint8_t(n == 0 ? 2 : 1);
        if (n > 0 && relievers > 1 && !specialist && p->throws == 2 &&
            p->staff_values().pitching_value_vsl > 1.1 * average_vsl) {
            settings(p)->secondary_role() = 3;
            specialist = true;
        }
    }
    for (PLAYER* p : pitchers)
        if (role(p) == 0) settings(p)->primary_role() = 4;
    if (relievers > 1 && !specialist)
        for (PLAYER* p : pitchers)
            if (p->throws == 2 && role(p) < 6 && p->staff_values().pitching_value_vsl > 0.95 * average_vsl) {
                settings(p)->secondary_role() = 3;
                break;
            }
    if (rotation_size > 1) {
        std::vector<PLAYER*> by_value = pitchers;
        sort_by(by_value, talent ? &VALUE_BLOCK::pitching_value_talent : &VALUE_BLOCK::pitching_value);
        for (PLAYER* p : by_value) {
            PLAYER_STRATEGY* s = settings(p);
            if (s->secondary_role() != 0 || s->primary_role() > 5 || s->primary_role() == 3 ||
                p->get_pitcher_role_class(0, false) < 2)
                continue;
            (s->primary_role() ? s->secondary_role() : s->primary_role()) = 2;
        }
    }
}
