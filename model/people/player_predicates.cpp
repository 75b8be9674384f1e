// The small questions about a player's statistical history: first and last seasons, seasons
// with a team, league and level, rookie standing, age in a season, the 10-and-5 no-trade right and
// service time estimated from his seasons.
#include "database.h"
#include "database_lookups.h"
#include "database_records.h"
#include "league.h"
#include "number_text.h"
#include "player.h"
#include "scheduled_game.h"
#include "team.h"
#include "world.h"

namespace {

bool matches(int64_t filter, int64_t value) {
    return filter == 0 || filter == value;
}

// True when a batting or a pitching season record passes the test.
template <typename TEST>
bool any_season_record(const PLAYER& player, TEST test) {
    for (const BASIC_BATTING_STATS* line : records_of<BASIC_BATTING_STATS>(player.career_batting))
        if (test(line->year, line->team_id, line->league_id, line->level_id)) return true;
    for (const BASIC_PITCHING_STATS* line : records_of<BASIC_PITCHING_STATS>(player.career_pitching))
        if (test(line->year, line->team_id, line->league_id, line->level_id)) return true;
    return false;
}

// The list that describes his seasons: pitching for a pitcher, batting for everyone else.
bool is_pitcher(const PLAYER& player) {
    return player.position == 1;
}

// Year and team of a season record of either kind.
struct SEASON_KEYS {
    int32_t year, team, league, level, split;
};

template <typename LINE>
SEASON_KEYS keys_of(const LINE& line) {
    return {line.year, line.team_id, line.league_id, line.level_id, line.split_id};
}

// The season records of his own kind as keys, in list order.
template <typename VISIT>
void for_own_records(const PLAYER& player, VISIT visit) {
    if (is_pitcher(player)) {
        for (const BASIC_PITCHING_STATS* line : records_of<BASIC_PITCHING_STATS>(player.career_pitching))
            if (!visit(keys_of(*line))) return;
    } else {
        for (const BASIC_BATTING_STATS* line : records_of<BASIC_BATTING_STATS>(player.career_batting))
            if (!visit(keys_of(*line))) return;
    }
}

const SCHEDULED_GAME* find_game(int32_t game_id) {
    return current_database ? current_database->get_scheduled_game(game_id) : nullptr;
}

// His league for the 10-and-5 rule: his league, or its parent.
const LEAGUE* rights_league(const PLAYER& player) {
    const LEAGUE* league = database_find_league(player.league_id);
    if (league && league->parent_league_id > 0) league = database_find_league(league->parent_league_id);
    return league;
}

// Five straight seasons with the club, counted back from last season; a second record of a
// season does not match the lowered year, and a gap ends the count.
template <typename LINE>
bool five_straight_seasons(const PTRARRAY& list, int32_t team, int32_t season_year) {
    int32_t expected = season_year - 1, counted = 0;
    for (int32_t i = list.get_length() - 1; i >= 0; --i) {
        const auto* line = static_cast<const LINE*>(list.get(i));
        if (!line || line->team_id != team || line->year != expected) continue;
        --expected;
        if (++counted >= 5) return true;
    }
    return false;
}

bool no_trade_prerequisites(const PLAYER& player, const LEAGUE*& league) {
    if (player.organization_id == 0 || player.retired) return false;
    league = rights_league(player);
    return league && league->veteran_trade_veto != 0;
}

bool five_seasons_with_club(const PLAYER& player, const LEAGUE& league) {
    return five_straight_seasons<BASIC_BATTING_STATS>(player.career_batting, player.organization_id,
                                                      league.season_year) ||
           five_straight_seasons<BASIC_PITCHING_STATS>(player.career_pitching, player.team_id,
                                                       league.season_year);
}

} // namespace

int32_t PLAYER::get_first_stats_year(int32_t league, int32_t team) const {
    int32_t year = 0;
    for_own_records(*this, [&](const SEASON_KEYS& k) {
        if (!matches(league, k.league) || !matches(team, k.team)) return true;
        year = k.year;
        return false;
    });
    return year;
}

int32_t PLAYER::get_last_stats_year(int32_t league) const {
    int32_t year = 0;
    for_own_records(*this, [&](const SEASON_KEYS& k) {
        if (matches(league, k.league)) year = k.year;
        return true;
    });
    return year;
}

int32_t PLAYER::get_last_real_stats_year() const {
    if (is_pitcher(*this)) {
        const auto* line =
            real_career_pitching.get_as<BASIC_PITCHING_STATS>(real_career_pitching.get_length() - 1);
        return line ? line->year : 0;
    }
    const auto* line = real_career_batting.get_as<BASIC_BATTING_STATS>(real_career_batting.get_length() - 1);
    return line ? line->year : 0;
}

bool PLAYER::has_season_with_team(int32_t team, int32_t year) const {
    if (year == 0) {
        const TEAM* found = database_find_team(team);
        if (!found) return false;
        year = get_season_year(found->league_id);
        for (const BASIC_BATTING_STATS* line : records_of<BASIC_BATTING_STATS>(game_batting))
            if (line->team_id == team) return true;
        for (const BASIC_PITCHING_STATS* line : records_of<BASIC_PITCHING_STATS>(game_pitching))
            if (line->team_id == team) return true;
    }
    return any_season_record(*this,
                             [&](int32_t y, int32_t t, int32_t, int32_t) { return y == year && t == team; });
}

bool PLAYER::played_in_year(int32_t league, int32_t year, int32_t sub_league) const {
    if (retired && retirement_year > 0 && retirement_year < year) return false;
    return any_season_record(*this, [&](int32_t y, int32_t t, int32_t l, int32_t) {
        if (y != year || l != league) return false;
        if (sub_league == -1) return true;
        const TEAM* found = database_find_team(t);
        return found &&
               (found->get_sub_league_in_year(year) == sub_league || found->sub_league_id == sub_league);
    });
}

bool PLAYER::played_for_team_in_year(int32_t team, int32_t year, bool include_affiliates) const {
    return any_season_record(*this, [&](int32_t y, int32_t t, int32_t, int32_t) {
        if (y != year) return false;
        if (t == team) return true;
        const TEAM* found = include_affiliates ? database_find_team(t) : nullptr;
        return found && found->parent_team_id == team;
    });
}

int32_t PLAYER::count_seasons_with_team(int32_t team) const {
    int32_t count = 0;
    for_own_records(*this, [&](const SEASON_KEYS& k) {
        if (k.split == 1 && k.team == team) ++count;
        return true;
    });
    return count;
}

bool PLAYER::played_in_league_this_year(int32_t league, bool include_child_leagues) const {
    const int32_t year = get_season_year(league);
    return any_season_record(*this, [&](int32_t y, int32_t, int32_t l, int32_t) {
        if (y != year) return false;
        if (l == league) return true;
        const LEAGUE* found = include_child_leagues ? database_find_league(l) : nullptr;
        return found && found->parent_league_id == league;
    });
}

bool PLAYER::has_season_record_at_level(int32_t level, int32_t year) const {
    return any_season_record(
        *this, [&](int32_t y, int32_t, int32_t, int32_t v) { return matches(year, y) && v == level; });
}

bool PLAYER::has_other_level_record(int32_t year) const {
    return any_season_record(
        *this, [&](int32_t y, int32_t, int32_t, int32_t v) { return matches(year, y) && v != 1 && v != 8; });
}

int32_t PLAYER::get_main_level_in_year(int32_t year) const {
    int32_t level = 0;
    double best = 0;
    bool found = false;
    if (!is_pitcher(*this)) {
        for (int32_t i = career_batting.get_length() - 1; i >= 0; --i) {
            const auto* line = career_batting.get_as<BASIC_BATTING_STATS>(i);
            if (!line || line->year != year || line->split_id != 1) continue;
            if (!found || line->ab > best) {
                best = line->ab;
                level = line->level_id;
                found = true;
            }
        }
    } else {
        for (int32_t i = career_pitching.get_length() - 1; i >= 0; --i) {
            const auto* line = career_pitching.get_as<BASIC_PITCHING_STATS>(i);
            if (!line || line->year != year || line->split_id != 1) continue;
            const double innings = line->ip + line->ipf / 3.0;
            if (!found || innings > best) {
                best = innings;
                level = line->level_id;
                found = true;
            }
        }
    }
    if (found) return level;
    if (const LEAGUE* league = league_id > 0 ? database_find_league(league_id) : nullptr)
        return league->league_level;
    return 6;
}

bool PLAYER::played_in_season(int32_t year) const {
    for (int32_t i = career_batting.get_length() - 1; i >= 0; --i) {
        const auto* line = career_batting.get_as<BASIC_BATTING_STATS>(i);
        if (!line) continue;
        if (line->year < year) break;
        if (line->year == year && line->split_id == 1) return true;
    }
    if (!is_pitcher(*this)) return false;
    for (int32_t i = career_pitching.get_length() - 1; i >= 0; --i) {
        const auto* line = career_pitching.get_as<BASIC_PITCHING_STATS>(i);
        if (!line) continue;
        if (line->year < year) break;
        if (line->year == year && line->split_id == 1) return true;
    }
    return false;
}

bool PLAYER::ever_played_in_league(int32_t league, bool include_parent) const {
    return any_season_record(*this, [&](int32_t, int32_t, int32_t l, int32_t) {
        if (l == league) return true;
        const LEAGUE* found = include_parent ? database_find_league(l) : nullptr;
        return found && found->parent_league_id > 0 && found->parent_league_id == league;
    });
}

bool PLAYER::belongs_to_league_history(int32_t league) const {
    return database_find_league(league) && ever_played_in_league(league, false);
}

namespace {

// Adds a pointer to the id unless the list already points at an equal id.
void add_id_once(PTRARRAY& list, const int32_t* id) {
    for (int32_t i = 0; i < list.get_length(); ++i)
        if (const auto* held = static_cast<const int32_t*>(list.get(i)); held && *held == *id) return;
    list.add(const_cast<int32_t*>(id));
}

template <typename LINE>
void add_teams_played_for(const PTRARRAY& lines, PTRARRAY& list, int32_t league) {
    for (const LINE* line : records_of<LINE>(lines))
        if (line->team_id > 0 && line->league_id > 0 && matches(league, line->league_id))
            add_id_once(list, &line->team_id);
}

template <typename LINE>
void add_opponents(const PTRARRAY& lines, PTRARRAY& list) {
    for (const LINE* line : records_of<LINE>(lines)) {
        const SCHEDULED_GAME* game = find_game(line->game_id);
        if (!game) continue;
        const int32_t* opponent = game->home_team == line->team_id ? &game->away_team : &game->home_team;
        const TEAM* team = database_find_team(*opponent);
        if (team && get_season_year(team->league_id) == line->year) add_id_once(list, opponent);
    }
}

} // namespace

void PLAYER::list_teams_played_for(PTRARRAY& list, int32_t league) const {
    list.forget_items();
    add_teams_played_for<BASIC_BATTING_STATS>(career_batting, list, league);
    add_teams_played_for<BASIC_PITCHING_STATS>(career_pitching, list, league);
}

void PLAYER::list_opponents_this_season(PTRARRAY& list) const {
    list.forget_items();
    add_opponents<BASIC_BATTING_STATS>(game_batting, list);
    add_opponents<BASIC_PITCHING_STATS>(game_pitching, list);
}

namespace {

template <typename TEST>
bool any_real_record(const PLAYER& player, TEST test) {
    for (const BASIC_BATTING_STATS* line : records_of<BASIC_BATTING_STATS>(player.real_career_batting))
        if (test(line->year)) return true;
    for (const BASIC_PITCHING_STATS* line : records_of<BASIC_PITCHING_STATS>(player.real_career_pitching))
        if (test(line->year)) return true;
    return false;
}

} // namespace

bool PLAYER::has_real_stats_after(int32_t year) const {
    return any_real_record(*this, [&](int32_t y) { return y > year; });
}

bool PLAYER::has_real_stats_in(int32_t year) const {
    return any_real_record(*this, [&](int32_t y) { return y == year; });
}

int32_t PLAYER::get_real_team_in_year(int32_t year) const {
    for (const BASIC_BATTING_STATS* line : records_of<BASIC_BATTING_STATS>(real_career_batting))
        if (line->year == year) return line->team_id;
    for (const BASIC_PITCHING_STATS* line : records_of<BASIC_PITCHING_STATS>(real_career_pitching))
        if (line->year == year) return line->team_id;
    return 0;
}

bool PLAYER::has_major_league_record() const {
    return any_season_record(*this, [](int32_t, int32_t, int32_t, int32_t v) { return v == 1 || v == 8; });
}

bool PLAYER::has_only_amateur_records() const {
    return !any_season_record(*this, [](int32_t, int32_t, int32_t, int32_t v) { return v != 10 && v != 11; });
}

bool PLAYER::played_spring_training_game(int32_t league) const {
    auto spring = [&](int32_t game_id, int32_t line_league) {
        const SCHEDULED_GAME* game = line_league == league ? find_game(game_id) : nullptr;
        return game && game->game_type == 2;
    };
    for (const BASIC_BATTING_STATS* line : records_of<BASIC_BATTING_STATS>(game_batting))
        if (spring(line->game_id, line->league_id)) return true;
    for (const BASIC_PITCHING_STATS* line : records_of<BASIC_PITCHING_STATS>(game_pitching))
        if (spring(line->game_id, line->league_id)) return true;
    return false;
}

int32_t PLAYER::get_last_season_year(int32_t at_position) const {
    if (at_position != 0) {
        for (int32_t i = career_fielding.get_length() - 1; i >= 0; --i)
            if (const auto* line = career_fielding.get_as<BASIC_FIELDING_STATS>(i);
                line && line->position == at_position)
                return line->year;
        return 0;
    }
    return get_last_stats_year(0);
}

bool PLAYER::ever_played_for_team(int32_t team) const {
    return any_season_record(*this, [&](int32_t, int32_t t, int32_t, int32_t) { return t == team; });
}

bool PLAYER::is_first_season_in_league(int32_t year, int32_t league) const {
    for (const BASIC_BATTING_STATS* line : records_of<BASIC_BATTING_STATS>(career_batting))
        if (matches(league, line->league_id)) return line->year == year;
    for (const BASIC_PITCHING_STATS* line : records_of<BASIC_PITCHING_STATS>(career_pitching))
        if (matches(league, line->league_id)) return line->year == year;
    return false;
}

int32_t PLAYER::count_season_records(int32_t league, int32_t year) const {
    int32_t count = 0;
    for_own_records(*this, [&](const SEASON_KEYS& k) {
        if (k.split == 1 && k.year == year && k.league == league) ++count;
        return true;
    });
    return count;
}

int32_t PLAYER::get_last_team_in_league(int32_t league, int32_t sub_league) const {
    auto fits = [&](int32_t team_id) {
        const TEAM* team = database_find_team(team_id);
        return team && matches(league, team->league_id) &&
               (sub_league < 0 || team->sub_league_id == sub_league);
    };
    if (!is_pitcher(*this))
        for (int32_t i = career_batting.get_length() - 1; i >= 0; --i)
            if (const auto* line = career_batting.get_as<BASIC_BATTING_STATS>(i); line && fits(line->team_id))
                return line->team_id;
    for (int32_t i = career_pitching.get_length() - 1; i >= 0; --i)
        if (const auto* line = career_pitching.get_as<BASIC_PITCHING_STATS>(i); line && fits(line->team_id))
            return line->team_id;
    return 0;
}

bool PLAYER::is_rookie(int32_t league) {
    const LEAGUE* found = database_find_league(league);
    const int32_t season = found ? found->season_year : get_season_year(league);
    if (is_pitcher(*this)) {
        get_career_pitching_stats(league, 1, 0, 0);
        const double career = work_pitching().ip + work_pitching().ipf / 3.0;
        collect_pitching_stats(season, league, 0, 1, -1, 0);
        if (career - (work_pitching().ip + work_pitching().ipf / 3.0) > 25) return false;
    } else {
        get_career_batting_stats(league, 1, 0, 0, 0);
        const int32_t career = work_batting().ab;
        collect_batting_stats(season, league, 0, 1, -1, 0);
        if (career - work_batting().ab > 130) return false;
    }
    const int32_t full_year = found ? found->rules_min_service_days : 172;
    return int32_t(mlb_service_days) - int32_t(mlb_service_days_this_year) < full_year;
}

int32_t PLAYER::get_age_in_year(int32_t year, bool historical) const {
    const CALENDAR_DATE june(1, 6, year < 0 ? 0 : year);
    if (!historical || historical_season == 0) return date_of_birth.years_until(june);
    int32_t base = historical_season;
    if (retired && retirement_year > 0) base += world_current_date().year - retirement_year;
    int32_t birth_year = date_of_birth.day_of_year() > 150 ? base - age - 1 : base - age;
    if (birth_year < 0) birth_year = 0;
    CALENDAR_DATE birth;
    birth.set_date(date_of_birth.day, date_of_birth.month, birth_year);
    return birth.years_until(june);
}

bool PLAYER::has_veteran_no_trade_right() const {
    const LEAGUE* league = nullptr;
    if (!no_trade_prerequisites(*this, league) || mlb_service_years < 10) return false;
    return five_seasons_with_club(*this, *league);
}

bool PLAYER::gains_veteran_no_trade_right_soon() const {
    const LEAGUE* league = nullptr;
    if (!no_trade_prerequisites(*this, league) || mlb_service_years != 9) return false;
    const int32_t full_year = league->rules_min_service_days;
    if (full_year <= 0) return false;
    const int32_t into_year = mlb_service_days % full_year;
    if (mlb_service_days_this_year >= into_year || full_year - into_year > 14) return false;
    return five_seasons_with_club(*this, *league);
}

void PLAYER::estimate_service_time(int32_t league) {
    const LEAGUE* found = database_find_league(league);
    if (found && found->parent_league_id > 0) found = database_find_league(found->parent_league_id);
    if (!found || found->rules_min_service_days == 0) return;
    const int32_t full_year = found->rules_min_service_days;
    const int32_t now = world_current_date().year;
    int32_t days = 0;
    for (int32_t year = now - 30; year <= now; ++year) {
        if (!played_in_year(found->league_id, year, -1)) continue;
        collect_batting_stats(year, found->league_id, 0, 1, -1, 0);
        collect_pitching_stats(year, found->league_id, 0, 1, -1, 0);
        int32_t credited = 0;
        if (is_pitcher(*this) && work_pitching().g > 0) {
            const int32_t starters = found->rotation_size > 0 ? found->rotation_size : 5;
            if (work_pitching().gs < work_pitching().g / 2)
                credited = 3 * work_pitching().g;
            else if (work_pitching().gs <
                     round_to_int(double(found->rules_schedule_games_per_team) / starters * 0.9))
                credited = 5 * work_pitching().g;
            else
                credited = full_year;
        } else if (!is_pitcher(*this)) {
            credited = round_to_int(1.3 * work_batting().g);
        }
        days += credited < full_year ? credited : full_year;
    }
    mlb_service_days = secondary_service_days = uint16_t(days);
    mlb_service_years = secondary_service_years = uint8_t(days / full_year);
}
