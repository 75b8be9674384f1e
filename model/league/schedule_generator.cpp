#include "schedule_generator.h"

#include <algorithm>
#include <string>

#include "database.h"
#include "random.h"
#include "schedule_league.h"
#include "scheduled_game.h"
#include "trace_log.h"
#include "world.h"

namespace {

constexpr const char* generator_label = "Schedule Generator";
constexpr int32_t max_balance_passes = 500;
constexpr int32_t max_fruitless_passes = 5;
constexpr int32_t days_before_free_day = 12;

void log_league(const SCHEDULE_LEAGUE& league, const std::string& text) {
    std::string line = "League = ";
    line += league.name.c_str();
    line += text;
    trace_log(line.c_str(), generator_label);
}

bool percent_at_least_half() {
    return random_percent() >= 50;
}

} // namespace

SCHEDULE_GENERATOR2::SCHEDULE_GENERATOR2(WORLD& world_value, SCHEDULE_LEAGUE& league_value,
                                         int32_t games_per_team, const CALENDAR_DATE& start,
                                         int32_t typical_series, int32_t type)
    : world(world_value), league(league_value), games(games_per_team + (games_per_team % 2 != 0 ? 1 : 0)),
      typical(std::max(1, typical_series)), game_type(type), start_date(start) {}

std::vector<int32_t> SCHEDULE_GENERATOR2::slot_lengths(int32_t games, int32_t typical, int32_t slots) {
    int32_t odd_count = 0;
    int32_t odd_length = typical;
    if (games % typical != 0) {
        for (int32_t n : {2, 4, 6}) {
            if ((games - (typical + 1) * n) % typical == 0) {
                odd_count = n;
                odd_length = typical + 1;
                break;
            }
            if ((games - (typical - 1) * n) % typical == 0) {
                odd_count = n;
                odd_length = typical - 1;
                break;
            }
        }
    }
    std::vector<int32_t> lengths;
    bool after_odd = false;
    for (int32_t s = 0; s < slots; ++s) {
        if (odd_count == 0) {
            lengths.push_back(typical);
        } else if (after_odd) {
            lengths.push_back(typical);
            after_odd = false;
        } else {
            lengths.push_back(odd_length);
            --odd_count;
            after_odd = true;
        }
    }
    return lengths;
}

bool SCHEDULE_GENERATOR2::generate() {
    log_league(league, " - generate schedule");
    if (game_type == GT_REGULAR)
        log_league(league, " - game type = GT_REGULAR");
    else if (game_type == GT_SPRING)
        log_league(league, " - game type = GT_SPRING");
    else
        log_league(league, " - game type = " + std::to_string(game_type));
    release_work();
    if (league.count_teams(-1) == 0) {
        log_league(league, " - No teams! Didn't generate a schedule");
        return true;
    }
    for (size_t i = 0; i < league.sub_leagues.size(); ++i) {
        if (league.count_teams(int32_t(i)) != 0) continue;
        log_league(league, ", sub league " + std::to_string(i) + " - No teams! Didn't generate a schedule");
        return true;
    }
    const bool built = build_schedule();
    log_league(league, built ? " - SUCCESSFULLY generated a schedule" : " - FAILED to generate a schedule");
    return built;
}

int32_t SCHEDULE_GENERATOR2::position_of(int32_t team_id) const {
    for (size_t p = 0; p < items.size(); ++p)
        if (items[p].team_id == team_id) return int32_t(p);
    return -1;
}

void SCHEDULE_GENERATOR2::release_work() {
    items.clear();
    home_games.clear();
    away_games.clear();
    plan.clear();
}

void SCHEDULE_GENERATOR2::collect_teams(int32_t sub_league) {
    const SCHEDULE_SUB_LEAGUE& sub = league.sub_leagues[size_t(sub_league)];
    for (size_t d = 0; d < sub.divisions.size(); ++d)
        for (int32_t id : sub.divisions[d].team_ids)
            if (current_database && current_database->get_team(id))
                items.push_back({id, int32_t(d), sub_league});
    // Fisher-Yates with the game's own generator, so one seed gives one order.
    for (int32_t k = int32_t(items.size()) - 1; k > 0; --k)
        std::swap(items[size_t(k)], items[size_t(random_in_range(0, k))]);
    home_games.assign(items.size(), 0);
    away_games.assign(items.size(), 0);
}

void SCHEDULE_GENERATOR2::plan_one(int32_t slot, int32_t home, int32_t visitor, int32_t length) {
    plan[size_t(slot)][size_t(home)] = {int16_t(visitor), int16_t(length), 1};
    plan[size_t(slot)][size_t(visitor)] = {int16_t(home), int16_t(length), 0};
}

// Rounds of the circle method until every team has its games. With an odd team count each
// round gives one team a bye, and teams reach their number at different rounds; a series is cut
// to what both teams still need, and rounds go on until all are full.
void SCHEDULE_GENERATOR2::plan_series() {
    const int32_t n = int32_t(items.size());
    std::vector<int32_t> remaining(size_t(n), games);
    std::vector<int32_t> rotation(size_t(n) + 1);
    for (int32_t k = 1; k <= n; ++k)
        rotation[size_t(k)] = k - 1;
    const int32_t last = n % 2 != 0 ? n : n - 1;
    const int32_t pairs = (n - 1) / 2;
    int32_t orientation = percent_at_least_half() ? 1 : 2;
    // A whole cycle meets every pair once, so a cycle without a game means no two teams that
    // still need games are left.
    int32_t fruitless_rounds = 0;
    std::vector<int32_t> lengths;
    for (int32_t round = 1; fruitless_rounds <= n; ++round) {
        if (std::none_of(remaining.begin(), remaining.end(), [](int32_t r) { return r > 0; })) break;
        if (lengths.size() < size_t(round)) lengths = slot_lengths(games, typical, round * 2);
        const int32_t slot_length = lengths[size_t(round - 1)];
        plan.emplace_back(size_t(n));
        const int32_t slot = int32_t(plan.size()) - 1;
        bool played = false;
        auto meet = [&](int32_t home, int32_t visitor) {
            const int32_t length =
                std::min({slot_length, remaining[size_t(home)], remaining[size_t(visitor)]});
            if (length <= 0) return;
            plan_one(slot, home, visitor, length);
            remaining[size_t(home)] -= length;
            remaining[size_t(visitor)] -= length;
            played = true;
        };
        for (int32_t q = 1; q <= pairs; ++q) {
            const int32_t first = rotation[size_t(q)];
            const int32_t second = rotation[size_t(last - q)];
            if (orientation == 1)
                meet(second, first);
            else
                meet(first, second);
        }
        if (n % 2 == 0) {
            if (round % 2 == 0)
                meet(rotation[size_t(last)], rotation[size_t(n)]);
            else
                meet(rotation[size_t(n)], rotation[size_t(last)]);
        }
        std::rotate(rotation.begin() + 1, rotation.begin() + last, rotation.begin() + last + 1);
        orientation = 3 - orientation;
        fruitless_rounds = played ? 0 : fruitless_rounds + 1;
    }
    while (!plan.empty() &&
           std::all_of(plan.back().begin(), plan.back().end(), [](const SERIES& s) { return s.length <= 0; }))
        plan.pop_back();
    for (int32_t t = 0; t < n; ++t)
        if (remaining[size_t(t)] > 0) fill_lone_team(t, remaining);
}

// One team still short while every other is full: games are taken from a late series between
// two others and given to the short team against each of them, in two added slots, so that
// those two keep their number.
void SCHEDULE_GENERATOR2::fill_lone_team(int32_t team, std::vector<int32_t>& remaining) {
    const int32_t n = int32_t(items.size());
    while (remaining[size_t(team)] >= 2) {
        int32_t found_slot = -1;
        int32_t first = -1;
        for (int32_t s = int32_t(plan.size()) - 1; s >= 0 && found_slot < 0; --s)
            for (int32_t t = 0; t < n; ++t) {
                const SERIES& series = plan[size_t(s)][size_t(t)];
                if (t == team || series.length <= 0 || series.opponent == team) continue;
                found_slot = s;
                first = t;
                break;
            }
        if (found_slot < 0) return;
        SERIES& cut = plan[size_t(found_slot)][size_t(first)];
        const int32_t second = cut.opponent;
        const int32_t moved = std::min<int32_t>(cut.length, remaining[size_t(team)] / 2);
        for (int32_t t : {first, second}) {
            SERIES& series = plan[size_t(found_slot)][size_t(t)];
            series.length = int16_t(series.length - moved);
            if (series.length <= 0) series = SERIES();
        }
        plan.emplace_back(size_t(n));
        plan_one(int32_t(plan.size()) - 1, team, first, moved);
        plan.emplace_back(size_t(n));
        plan_one(int32_t(plan.size()) - 1, second, team, moved);
        remaining[size_t(team)] -= 2 * moved;
    }
}

int32_t SCHEDULE_GENERATOR2::count_home_games(int32_t team) {
    int32_t total = 0;
    for (const std::vector<SERIES>& slot : plan)
        if (slot[size_t(team)].length > 0 && slot[size_t(team)].home) total += slot[size_t(team)].length;
    home_games[size_t(team)] = total;
    return total;
}

int32_t SCHEDULE_GENERATOR2::count_away_games(int32_t team) {
    int32_t total = 0;
    for (const std::vector<SERIES>& slot : plan)
        if (slot[size_t(team)].length > 0 && !slot[size_t(team)].home) total += slot[size_t(team)].length;
    away_games[size_t(team)] = total;
    return total;
}

void SCHEDULE_GENERATOR2::count_all() {
    for (int32_t t = 0; t < int32_t(items.size()); ++t) {
        count_home_games(t);
        count_away_games(t);
    }
}

bool SCHEDULE_GENERATOR2::build_schedule() {
    bool result = true;
    for (int32_t i = 0; i < int32_t(league.sub_leagues.size()); ++i) {
        release_work();
        collect_teams(i);
        if (items.size() < 2) {
            log_league(league, ", sub league " + std::to_string(i) + " - fewer than two teams, no schedule");
            continue;
        }
        plan_series();
        count_all();
        if (game_type == GT_REGULAR) league.delete_regular_season_games(world, i);
        balance_series();
        count_all();
        result = create_games();
        balance_by_swapping_sides();
        balance_by_swapping_opponents();
    }
    release_work();
    return result;
}

void SCHEDULE_GENERATOR2::balance_series() {
    const int32_t target = games / 2;
    const int32_t n = int32_t(items.size());
    for (int32_t pass = 0; pass < max_balance_passes; ++pass) {
        bool short_team = false;
        bool flipped = false;
        for (int32_t j = 0; j < n; ++j) {
            if (home_games[size_t(j)] >= target) continue;
            short_team = true;
            int32_t deficit = target - home_games[size_t(j)];
            for (int32_t k = 0; k < n && deficit > 0; ++k) {
                if (k == j || home_games[size_t(k)] <= target) continue;
                for (std::vector<SERIES>& slot : plan) {
                    SERIES& own = slot[size_t(j)];
                    if (own.opponent != k || own.home || own.length <= 0 || own.length > deficit) continue;
                    own.home = 1;
                    slot[size_t(k)].home = 0;
                    count_home_games(j);
                    count_away_games(j);
                    count_home_games(k);
                    count_away_games(k);
                    deficit -= own.length;
                    flipped = true;
                    break;
                }
            }
        }
        if (!short_team || !flipped) break;
    }
    count_all();
}

bool SCHEDULE_GENERATOR2::create_games() {
    CALENDAR_DATE cursor = start_date;
    if (cursor.compare_day(world.current_date) < 0) cursor = world.current_date;
    cursor.hour = cursor.minute = cursor.second = 0;
    bool break_pending = game_type == GT_REGULAR && league.allstar_game;
    CALENDAR_DATE target = cursor;
    target.add_days(games / 2 - 1);
    int32_t run = 0;
    for (const std::vector<SERIES>& slot : plan) {
        int32_t days = 0;
        for (size_t t = 0; t < slot.size(); ++t) {
            const SERIES& series = slot[t];
            if (!series.home || series.length <= 0) continue;
            CALENDAR_DATE day = cursor;
            for (int32_t g = 0; g < series.length; ++g, day.add_days(1)) {
                auto* game = new SCHEDULED_GAME;
                game->league_id = league.league_id;
                game->home_team = items[t].team_id;
                game->away_team = items[size_t(series.opponent)].team_id;
                game->game_type = int16_t(game_type);
                game->set_date(day);
                game->set_random_start_time();
                world.add_scheduled_game(game);
            }
            days = std::max<int32_t>(days, series.length);
        }
        cursor.add_days(days);
        if (break_pending && target.is_valid() && target.compare_day(cursor) <= 0) {
            league.allstar_date = cursor;
            league.allstar_date.add_days(1);
            break_pending = false;
            run = 0;
            cursor.add_days(3);
            continue;
        }
        run += days;
        if (run >= days_before_free_day) {
            cursor.add_days(1);
            run = 0;
        }
    }
    return true;
}

void SCHEDULE_GENERATOR2::balance_by_swapping_sides() {
    const int32_t target = games / 2;
    const int32_t n = int32_t(items.size());
    for (int32_t i = 0; i < n; ++i) {
        int32_t need = target - home_games[size_t(i)];
        for (int32_t j = 0; j < n && need != 0; ++j) {
            if (j == i) continue;
            if (!((need > 0 && home_games[size_t(j)] > target) ||
                  (need < 0 && home_games[size_t(j)] < target)))
                continue;
            const int32_t a = need > 0 ? i : j;
            const int32_t b = need > 0 ? j : i;
            const int32_t count = world.schedule.length;
            if (count == 0) continue;
            const int32_t start = random_in_range(0, count - 1);
            int32_t position = start;
            int32_t fruitless = 0;
            while (need != 0 && fruitless < max_fruitless_passes) {
                SCHEDULED_GAME* game = world.schedule.get_as<SCHEDULED_GAME>(position);
                if (game && !game->deleted && !game->played && game->game_type == game_type &&
                    game->away_team == items[size_t(a)].team_id &&
                    game->home_team == items[size_t(b)].team_id && home_games[size_t(a)] < target &&
                    home_games[size_t(b)] > target) {
                    std::swap(game->home_team, game->away_team);
                    ++home_games[size_t(a)];
                    --away_games[size_t(a)];
                    --home_games[size_t(b)];
                    ++away_games[size_t(b)];
                    need += need > 0 ? -1 : 1;
                    fruitless = 0;
                }
                position = (position + 1) % count;
                if (position == start) ++fruitless;
            }
        }
    }
}

void SCHEDULE_GENERATOR2::balance_by_swapping_opponents() {
    const int32_t target = games / 2;
    const int32_t n = int32_t(items.size());
    PTRARRAY& list = world.schedule;
    auto open_game = [&](const SCHEDULED_GAME* game) {
        return game && !game->deleted && !game->played && game->game_type == game_type;
    };
    for (int32_t i = 0; i < n; ++i) {
        int32_t need = target - home_games[size_t(i)];
        for (int32_t j = 0; j < n && need != 0; ++j) {
            if (j == i) continue;
            if (!((need > 0 && home_games[size_t(j)] > target) ||
                  (need < 0 && home_games[size_t(j)] < target)))
                continue;
            const int32_t a = need > 0 ? i : j;
            const int32_t b = need > 0 ? j : i;
            const int32_t a_id = items[size_t(a)].team_id;
            const int32_t b_id = items[size_t(b)].team_id;
            for (int32_t p = 0; p < list.length && need != 0; ++p) {
                if (home_games[size_t(a)] >= target || home_games[size_t(b)] <= target) break;
                SCHEDULED_GAME* first = list.get_as<SCHEDULED_GAME>(p);
                if (!open_game(first) || first->home_team != b_id || first->away_team == a_id) continue;
                for (int32_t r = 0; r < list.length; ++r) {
                    SCHEDULED_GAME* other = list.get_as<SCHEDULED_GAME>(r);
                    if (!open_game(other) || other->away_team != a_id || other->home_team == b_id ||
                        other->home_team == first->away_team)
                        continue;
                    if (other->day != first->day || other->month != first->month ||
                        other->year != first->year)
                        continue;
                    const int32_t former_visitor = first->away_team;
                    first->home_team = a_id;
                    first->away_team = b_id;
                    other->away_team = former_visitor;
                    ++home_games[size_t(a)];
                    --away_games[size_t(a)];
                    --home_games[size_t(b)];
                    ++away_games[size_t(b)];
                    need += need > 0 ? -1 : 1;
                    break;
                }
            }
        }
    }
}
