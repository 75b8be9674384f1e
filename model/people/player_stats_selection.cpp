// A player's statistics selection: the accessors that pick his season and game records by
// year, league, level, team and split and total them into his working records, the projections
// to a full season, the lists of his own season records and the lookup of this season's record.
#include <cmath>
#include <cstring>

#include "database.h"
#include "database_lookups.h"
#include "database_records.h"
#include "league.h"
#include "number_text.h"
#include "player.h"
#include "rating_rates.h"
#include "scheduled_game.h"
#include "sort_comparators.h"
#include "team.h"

namespace {

// A filter of 0 matches every value.
bool matches(int64_t filter, int64_t value) {
    return filter == 0 || filter == value;
}

// Split 0 belongs to saves from before the splits and counts as the regular season.
bool split_or_old(int32_t split, int32_t value) {
    return value == split || value == 0;
}

// The team's present sub-league; a team that does not exist fails any sub-league but -1.
bool in_sub_league_now(int32_t sub_league, int32_t team_id) {
    if (sub_league < 0) return true;
    const TEAM* team = database_find_team(team_id);
    return team && team->sub_league_id == sub_league;
}

bool in_sub_league_in_year(int32_t sub_league, int32_t team_id, int32_t year) {
    if (sub_league < 0) return true;
    const TEAM* team = database_find_team(team_id);
    return team && team->get_sub_league_in_year(year) == sub_league;
}

// Position 1..10 must match; 0 or a code above 10 admits every position. The designated hitter
// fields nothing, so his lines never count.
bool fielding_position_counts(int32_t wanted, int32_t position) {
    if (position == 10) return false;
    return wanted < 1 || wanted > 10 || wanted == position;
}

template <typename LINE>
const LINE* line_at(const PTRARRAY& list, int32_t index) {
    return static_cast<const LINE*>(list.get(index));
}

// The day of a game as year, month, day in one number; a part out of range counts as 0.
int64_t game_day_key(const SCHEDULED_GAME& game) {
    const int32_t year = game.year < 0 ? 0 : game.year;
    const int32_t month = game.month >= 1 && game.month <= 12 ? game.month : 0;
    int32_t day = game.day;
    if (month == 0 || day < 1 || day > days_in_month(month, year)) day = 0;
    return int64_t(year) * 10000 + month * 100 + day;
}

int64_t date_key(const CALENDAR_DATE& date) {
    return int64_t(date.year) * 10000 + date.month * 100 + date.day;
}

SCHEDULED_GAME* find_game(int32_t game_id) {
    return current_database ? current_database->get_scheduled_game(game_id) : nullptr;
}

// The player's age on 1 June of a year; 0 for an incomplete birth date.
int32_t age_on_first_of_june(const PLAYER& player, int32_t year) {
    return player.date_of_birth.years_until(CALENDAR_DATE(1, 6, year < 0 ? 0 : year));
}

// Appends the records of a list that pass the test, newest first, then sorts them oldest first
// when a season-record order is given.
template <typename LINE, typename TEST>
void list_records(const PTRARRAY& source, PTRARRAY& list, SORT_COMPARATOR order, TEST test) {
    list.forget_items();
    for (int32_t i = source.get_length() - 1; i >= 0; --i)
        if (const LINE* line = line_at<LINE>(source, i); line && test(*line))
            list.add(const_cast<LINE*>(line));
    if (order) list.sort(order, 1);
}

template <typename LINE>
void append_team_names(const PTRARRAY& source, QELM_STRING& text, int32_t year, int32_t league) {
    text = "";
    for (int32_t i = source.get_length() - 1; i >= 0; --i) {
        const LINE* line = line_at<LINE>(source, i);
        if (!line || !matches(year, line->year) || !matches(league, line->league_id)) continue;
        const TEAM* team = database_find_team(line->team_id);
        if (!team || std::strstr(text.c_str(), team->name.c_str())) continue;
        if (!text.is_empty()) text.append(", ");
        text.append(team->name.c_str());
    }
}

// The factor that pro-rates this season's line of a player in the league to its full schedule;
// 0 when his team is not of the league or has not played yet.
double season_factor(const PLAYER& player, int32_t league_id, const TEAM** team_out) {
    const LEAGUE* league = database_find_league(league_id);
    const TEAM* team = database_find_team(player.team_id);
    if (!league || !team || team->league_id != league_id || team->record.g <= 0) return 0;
    *team_out = team;
    return double(league->rules_schedule_games_per_team) / team->record.g;
}

int32_t scaled(int32_t value, double factor) {
    return round_to_int(value * factor);
}

// Sums this season's lines of a league, level, club and sub-league that also pass `keep` into
// the working record, newest first. The season does not change during the walk: one lookup
// serves every line.
template <typename LINE, typename WORK, typename KEEP>
void sum_current_season(const PTRARRAY& list, WORK& work, int32_t league, int32_t level, int32_t team,
                        int32_t sub_league, KEEP keep) {
    work.clear();
    const int32_t season = get_season_year(league);
    for (int32_t i = list.get_length() - 1; i >= 0; --i) {
        const LINE* line = line_at<LINE>(list, i);
        if (!line || line->year != season) continue;
        if (!matches(league, line->league_id) || !matches(level, line->level_id) ||
            !matches(team, line->team_id))
            continue;
        if (!keep(*line) || !in_sub_league_now(sub_league, line->team_id)) continue;
        work.add_basic(*line);
    }
}

} // namespace

// ---- Current season ----

void PLAYER::get_current_batting_stats(int32_t league, int32_t level, int32_t team, int32_t split,
                                       int32_t sub_league) {
    if (league == 0 && team != 0)
        if (const TEAM* found = database_find_team(team)) league = found->league_id;
    sum_current_season<BASIC_BATTING_STATS>(
        career_batting, work_batting(), league, level, team, sub_league,
        [&](const BASIC_BATTING_STATS& line) { return line.split_id == split; });
}

void PLAYER::get_current_pitching_stats(int32_t league, int32_t level, int32_t team, int32_t split,
                                        int32_t sub_league) {
    if (league == 0 && team != 0)
        if (const TEAM* found = database_find_team(team)) league = found->league_id;
    sum_current_season<BASIC_PITCHING_STATS>(
        career_pitching, work_pitching(), league, level, team, sub_league,
        [&](const BASIC_PITCHING_STATS& line) { return split_or_old(split, line.split_id); });
}

void PLAYER::get_current_fielding_stats(int32_t league, int32_t level, int32_t team, int32_t at_position,
                                        int32_t sub_league) {
    sum_current_season<BASIC_FIELDING_STATS>(career_fielding, work_fielding(), league, level, team,
                                             sub_league, [&](const BASIC_FIELDING_STATS& line) {
                                                 return fielding_position_counts(at_position, line.position);
                                             });
}

// ---- One year ----

void PLAYER::collect_batting_stats(int32_t year, int32_t league, int32_t team, int32_t split,
                                   int32_t sub_league, int32_t level) {
    work_batting().clear();
    for (int32_t i = career_batting.get_length() - 1; i >= 0; --i) {
        const auto* line = line_at<BASIC_BATTING_STATS>(career_batting, i);
        if (!line || line->year != year) continue;
        if (!matches(league, line->league_id) || !matches(team, line->team_id) ||
            !matches(level, line->level_id))
            continue;
        if (!split_or_old(split, line->split_id) || !in_sub_league_in_year(sub_league, line->team_id, year))
            continue;
        work_batting().add_basic(*line);
    }
    work_batting().compute_derived_stats();
}

void PLAYER::collect_pitching_stats(int32_t year, int32_t league, int32_t team, int32_t split,
                                    int32_t sub_league, int32_t level) {
    work_pitching().clear();
    for (int32_t i = career_pitching.get_length() - 1; i >= 0; --i) {
        const auto* line = line_at<BASIC_PITCHING_STATS>(career_pitching, i);
        if (!line || line->year != year) continue;
        if (!matches(league, line->league_id) || !matches(team, line->team_id) ||
            !matches(level, line->level_id))
            continue;
        if (!split_or_old(split, line->split_id) || !in_sub_league_in_year(sub_league, line->team_id, year))
            continue;
        PITCHING_STATS season;
        season.add_basic(*line);
        work_pitching().add(season);
    }
}

void PLAYER::collect_fielding_stats(int32_t year, int32_t league, int32_t team, int32_t at_position,
                                    int32_t sub_league) {
    work_fielding().clear();
    for (const BASIC_FIELDING_STATS* line : records_of<BASIC_FIELDING_STATS>(career_fielding)) {
        if (line->year != year || !matches(league, line->league_id) || !matches(team, line->team_id))
            continue;
        if (!fielding_position_counts(at_position, line->position) ||
            !in_sub_league_now(sub_league, line->team_id))
            continue;
        work_fielding().add_basic(*line);
    }
}

void PLAYER::total_real_batting_stats_for_year(int32_t league, int32_t year) {
    work_batting().clear();
    if (year == 0) year = get_season_year(league);
    for (int32_t i = real_career_batting.get_length() - 1; i >= 0; --i) {
        const auto* line = line_at<BASIC_BATTING_STATS>(real_career_batting, i);
        if (line && line->year == year && matches(league, line->league_id) && split_or_old(1, line->split_id))
            work_batting().add_basic(*line);
    }
    work_batting().compute_derived_stats();
    work_batting().calculate_derived();
}

void PLAYER::total_real_pitching_stats_for_year(int32_t league, int32_t year) {
    work_pitching().clear();
    if (year == 0) year = get_season_year(league);
    for (int32_t i = real_career_pitching.get_length() - 1; i >= 0; --i) {
        const auto* line = line_at<BASIC_PITCHING_STATS>(real_career_pitching, i);
        if (!line || line->year != year || !matches(league, line->league_id) ||
            !split_or_old(1, line->split_id))
            continue;
        PITCHING_STATS season;
        season.add_basic(*line);
        season.calculate_derived();
        work_pitching().add(season);
    }
}

// ---- Career ----

namespace {

// The first counted season sets both years, later ones raise the last.
void note_year(PLAYER& player, int32_t year, bool first) {
    if (first) {
        player.stats_first_year = player.stats_last_year = year;
    } else if (year > player.stats_last_year) {
        player.stats_last_year = year;
    }
}

bool within_age(const PLAYER& player, int32_t year, int32_t max_age) {
    return max_age == 0 || age_on_first_of_june(player, year) <= max_age;
}

} // namespace

void PLAYER::get_career_batting_stats(int32_t league, int32_t split, int32_t at_position, int32_t level,
                                      int32_t max_age) {
    work_batting().clear();
    stats_first_year = stats_last_year = 0;
    bool first = true;
    for (const BASIC_BATTING_STATS* line : records_of<BASIC_BATTING_STATS>(career_batting)) {
        if (!matches(league, line->league_id) || !matches(level, line->level_id)) continue;
        if (!split_or_old(split, line->split_id) || !within_age(*this, line->year, max_age)) continue;
        if (at_position != 0 && get_main_position_in_year(line->year, 0, 0) != at_position) continue;
        note_year(*this, line->year, first);
        first = false;
        BATTING_STATS season;
        season.add_basic(*line);
        season.calculate_derived();
        work_batting().add(season);
    }
}

void PLAYER::get_career_pitching_stats(int32_t league, int32_t split, int32_t level, int32_t max_age) {
    work_pitching().clear();
    stats_first_year = stats_last_year = 0;
    bool first = true;
    for (const BASIC_PITCHING_STATS* line : records_of<BASIC_PITCHING_STATS>(career_pitching)) {
        if (!matches(league, line->league_id) || !matches(level, line->level_id)) continue;
        if (!split_or_old(split, line->split_id) || !within_age(*this, line->year, max_age)) continue;
        note_year(*this, line->year, first);
        first = false;
        PITCHING_STATS season;
        season.add_basic(*line);
        season.calculate_derived();
        work_pitching().add(season);
    }
}

void PLAYER::get_career_fielding_stats(int32_t league, int32_t at_position, int32_t max_age) {
    work_fielding().clear();
    stats_first_year = stats_last_year = 0;
    if (at_position > 10) at_position = 0;
    bool first = true;
    // Every record counts, the last one too.
    for (const BASIC_FIELDING_STATS* line : records_of<BASIC_FIELDING_STATS>(career_fielding)) {
        if (!matches(league, line->league_id) || !matches(at_position, line->position)) continue;
        if (!within_age(*this, line->year, max_age)) continue;
        note_year(*this, line->year, first);
        first = false;
        work_fielding().add_basic(*line);
    }
}

namespace {

// The bookkeeping of the team-career accessors: years and distinct, increasing seasons.
void note_team_season(PLAYER& player, int32_t year, bool first) {
    if (first) {
        player.stats_first_year = player.stats_last_year = year;
        player.stats_count = 1;
    } else if (year > player.stats_last_year) {
        player.stats_last_year = year;
        ++player.stats_count;
    }
}

} // namespace

void PLAYER::get_team_career_batting_stats(int32_t team) {
    work_batting().clear();
    stats_first_year = stats_last_year = stats_count = 0;
    bool first = true;
    for (const BASIC_BATTING_STATS* line : records_of<BASIC_BATTING_STATS>(career_batting)) {
        if (line->team_id != team || !split_or_old(1, line->split_id)) continue;
        note_team_season(*this, line->year, first);
        first = false;
        BATTING_STATS season;
        season.add_basic(*line);
        if (season.pa > 0) season.calculate_derived();
        work_batting().add(season);
    }
}

void PLAYER::get_team_career_pitching_stats(int32_t team) {
    work_pitching().clear();
    stats_first_year = stats_last_year = stats_count = 0;
    bool first = true;
    for (const BASIC_PITCHING_STATS* line : records_of<BASIC_PITCHING_STATS>(career_pitching)) {
        if (line->team_id != team || !split_or_old(1, line->split_id)) continue;
        note_team_season(*this, line->year, first);
        first = false;
        PITCHING_STATS season;
        season.add_basic(*line);
        season.calculate_derived();
        work_pitching().add(season);
    }
}

void PLAYER::get_team_fielding_stats(int32_t team) {
    work_fielding().clear();
    for (int32_t i = career_fielding.get_length() - 1; i >= 0; --i)
        if (const auto* line = line_at<BASIC_FIELDING_STATS>(career_fielding, i);
            line && line->team_id == team)
            work_fielding().add_basic(*line);
}

void PLAYER::get_minor_league_batting_stats() {
    work_batting().clear();
    for (const BASIC_BATTING_STATS* line : records_of<BASIC_BATTING_STATS>(career_batting))
        if (line->level_id >= 2 && line->level_id <= 6 && line->split_id == 1)
            work_batting().add_basic(*line);
}

void PLAYER::get_minor_league_pitching_stats() {
    work_pitching().clear();
    for (const BASIC_PITCHING_STATS* line : records_of<BASIC_PITCHING_STATS>(career_pitching))
        if (line->level_id >= 2 && line->level_id <= 6 && line->split_id == 1)
            work_pitching().add_basic(*line);
}

// ---- Projection to a full season ----

void PLAYER::project_batting_stats(int32_t league) {
    get_current_batting_stats(league, 0, 0, 1, -1);
    if (work_batting().g == 0) return;
    const TEAM* team = nullptr;
    const double factor = season_factor(*this, league, &team);
    if (factor <= 0) return;
    work_batting().calculate_derived();
    BATTING_STATS& b = work_batting();
    for (int32_t* counter :
         {&b.pa, &b.ab, &b.h,   &b.k,  &b.tb, &b.s,  &b.d,  &b.t,   &b.hr, &b.sb, &b.cs,  &b.rbi,
          &b.r,  &b.bb, &b.ibb, &b.hp, &b.sh, &b.sf, &b.ci, &b.gdp, &b.g,  &b.gs, &b.ebh, &b.pitches_seen})
        *counter = scaled(*counter, factor);
    b.rc *= factor;
    b.war *= factor;
    b.compute_derived_stats();
    b.calculate_derived();
}

void PLAYER::project_pitching_stats(int32_t league) {
    get_current_pitching_stats(league, 0, 0, 1, -1);
    if (work_pitching().g == 0) return;
    const TEAM* team = nullptr;
    double factor = season_factor(*this, league, &team);
    if (factor <= 0) return;
    PITCHING_STATS& p = work_pitching();
    p.calculate_derived();
    // A starter cannot start more than his turn in the rotation gives him.
    const LEAGUE* found = database_find_league(league);
    const int32_t games = found->rules_schedule_games_per_team;
    const int32_t rotation = team->rotation_size > 0 ? team->rotation_size : found->rotation_size;
    if (rotation > 0 && p.gs > 0) {
        const double cap = games / (rotation - 0.5);
        if (scaled(p.gs, factor) > round_to_int(cap)) factor = cap / p.gs;
    }
    const double w = (p.ipf * 0.3333 + p.ip) * factor;
    p.ip = int32_t(w);
    p.ipf = round_to_int((w - p.ip) * 3);
    if (p.ipf == 3) {
        ++p.ip;
        p.ipf = 0;
    }
    for (int32_t* counter :
         {&p.ab, &p.bf, &p.tb, &p.ha, &p.k,  &p.rs,  &p.bb, &p.r,  &p.er, &p.gb,  &p.fb, &p.pi, &p.g,
          &p.gs, &p.w,  &p.l,  &p.s,  &p.sa, &p.da,  &p.sh, &p.sf, &p.ta, &p.hra, &p.bk, &p.ci, &p.iw,
          &p.wp, &p.hp, &p.gf, &p.dp, &p.qs, &p.svo, &p.bs, &p.ra, &p.cg, &p.sho, &p.sb, &p.cs, &p.hld})
        *counter = scaled(*counter, factor);
    p.ws *= factor;
    p.war *= factor;
    p.compute_derived_stats();
    p.calculate_derived();
}

namespace {

// Per rating (weight_vsr x versus right + versus left) / (weight_vsr + 1), whole numbers truncated.
BATTING_RATINGS blend_ratings(const BATTING_RATINGS& vsr, const BATTING_RATINGS& vsl, int32_t weight_vsr) {
    const int32_t sum = weight_vsr + 1;
    auto mix = [&](int32_t r, int32_t l) { return (weight_vsr * r + l) / sum; };
    BATTING_RATINGS out;
    out.contact = uint8_t(mix(vsr.contact, vsl.contact));
    out.gap = uint8_t(mix(vsr.gap, vsl.gap));
    out.eye = uint8_t(mix(vsr.eye, vsl.eye));
    out.strikeouts = uint8_t(mix(vsr.strikeouts, vsl.strikeouts));
    out.hp = uint8_t(mix(vsr.hp, vsl.hp));
    out.babip = uint8_t(mix(vsr.babip, vsl.babip));
    out.power = int16_t(mix(vsr.power, vsl.power));
    return out;
}

} // namespace

void PLAYER::project_batting_line_from_ratings(int32_t rating_set, bool blend) {
    work_batting().clear();
    work_pitching().clear();
    BATTING_RATINGS ratings;
    switch (rating_set) {
    case 0:
        ratings = true_batting_ratings_overall;
        break;
    case 1:
        ratings = blend ? blend_ratings(true_batting_ratings_vsr, true_batting_ratings_vsl, 3)
                        : true_batting_ratings_vsr;
        break;
    case 2:
        ratings = blend ? blend_ratings(true_batting_ratings_vsr, true_batting_ratings_vsl, 1)
                        : true_batting_ratings_vsl;
        break;
    case 3:
        ratings = true_batting_ratings_talent;
        break;
    default:
        return;
    }
    BATTING_RATES rates;
    batting_rates_from_ratings(get_rate_conversion_view(), rates, ratings, RATE_AT_BATS, false);
    work_batting().add_projected_line(rates);
}

// ---- Game lines ----

namespace {

template <typename LINE, typename ADD>
void add_lines_since(const PTRARRAY& lines, const CALENDAR_DATE& date, int32_t league, ADD add) {
    const int64_t from = date_key(date);
    for (int32_t i = lines.get_length() - 1; i >= 0; --i) {
        const LINE* line = line_at<LINE>(lines, i);
        if (!line) continue;
        const SCHEDULED_GAME* game = find_game(line->game_id);
        if (!game) continue;
        // The lines run in game order: the first older game ends the walk.
        if (game_day_key(*game) < from) break;
        if (matches(league, line->league_id)) add(*line);
    }
}

template <typename LINE, typename ADD>
void add_lines_through_game(const PTRARRAY& lines, const SCHEDULED_GAME& until, int32_t league,
                            int32_t opponent_team, ADD add) {
    // League 0 matches every line but names no league, so nothing counts.
    if (!database_find_league(league)) return;
    const int64_t last_day = int64_t(until.year) * 10000 + until.month * 100 + until.day;
    for (int32_t i = lines.get_length() - 1; i >= 0; --i) {
        const LINE* line = line_at<LINE>(lines, i);
        if (!line || line->league_id != league || !split_or_old(1, line->split_id)) continue;
        const SCHEDULED_GAME* game = find_game(line->game_id);
        if (!game || game->game_type != until.game_type) continue;
        if (int64_t(game->year) * 10000 + game->month * 100 + game->day > last_day) continue;
        if (opponent_team != 0) {
            const bool met = (game->home_team == opponent_team && game->away_team == line->team_id) ||
                             (game->away_team == opponent_team && game->home_team == line->team_id);
            if (!met) continue;
        }
        add(*line);
    }
}

} // namespace

void PLAYER::get_batting_stats_since(const CALENDAR_DATE& date, int32_t league) {
    work_batting().clear();
    add_lines_since<BASIC_BATTING_STATS>(
        game_batting, date, league, [&](const BASIC_BATTING_STATS& line) { work_batting().add_basic(line); });
}

void PLAYER::get_pitching_stats_since(const CALENDAR_DATE& date, int32_t league) {
    work_pitching().clear();
    add_lines_since<BASIC_PITCHING_STATS>(game_pitching, date, league, [&](const BASIC_PITCHING_STATS& line) {
        work_pitching().add_basic(line);
    });
}

void PLAYER::get_batting_stats_through_game(const SCHEDULED_GAME* game, int32_t league,
                                            int32_t opponent_team) {
    if (!game) return;
    work_batting().clear();
    add_lines_through_game<BASIC_BATTING_STATS>(
        game_batting, *game, league, opponent_team,
        [&](const BASIC_BATTING_STATS& line) { work_batting().add_basic(line); });
}

void PLAYER::get_pitching_stats_through_game(const SCHEDULED_GAME* game, int32_t league,
                                             int32_t opponent_team) {
    if (!game) return;
    work_pitching().clear();
    add_lines_through_game<BASIC_PITCHING_STATS>(
        game_pitching, *game, league, opponent_team,
        [&](const BASIC_PITCHING_STATS& line) { work_pitching().add_basic(line); });
}

// ---- Record lists ----

void PLAYER::list_batting_season_records(PTRARRAY& list, int32_t year, int32_t level, int32_t split) const {
    list_records<BASIC_BATTING_STATS>(
        career_batting, list, compare_batting_season_records, [&](const auto& line) {
            return matches(year, line.year) && matches(level, line.level_id) && line.split_id == split;
        });
}

void PLAYER::list_pitching_season_records(PTRARRAY& list, int32_t year, int32_t level, int32_t split) const {
    list_records<BASIC_PITCHING_STATS>(
        career_pitching, list, compare_pitching_season_records, [&](const auto& line) {
            return matches(year, line.year) && matches(level, line.level_id) && line.split_id == split;
        });
}

namespace {

bool major_level(int32_t level) {
    return level == 1 || level == 8;
}

} // namespace

void PLAYER::list_major_batting_records(PTRARRAY& list) const {
    list_records<BASIC_BATTING_STATS>(
        career_batting, list, compare_batting_season_records,
        [](const auto& line) { return major_level(line.level_id) && line.split_id == 1; });
}

void PLAYER::list_major_pitching_records(PTRARRAY& list) const {
    list_records<BASIC_PITCHING_STATS>(
        career_pitching, list, compare_pitching_season_records,
        [](const auto& line) { return major_level(line.level_id) && line.split_id == 1; });
}

void PLAYER::list_minor_batting_records(PTRARRAY& list) const {
    list_records<BASIC_BATTING_STATS>(
        career_batting, list, compare_batting_season_records,
        [](const auto& line) { return !major_level(line.level_id) && line.split_id == 1; });
}

void PLAYER::list_minor_pitching_records(PTRARRAY& list) const {
    list_records<BASIC_PITCHING_STATS>(
        career_pitching, list, compare_pitching_season_records,
        [](const auto& line) { return !major_level(line.level_id) && line.split_id == 1; });
}

void PLAYER::list_fielding_season_records(PTRARRAY& list, int32_t year, int32_t level) const {
    list_records<BASIC_FIELDING_STATS>(career_fielding, list, nullptr, [&](const auto& line) {
        return matches(year, line.year) && matches(level, line.level_id);
    });
}

namespace {

template <typename LINE>
void list_real(const PTRARRAY& source, PTRARRAY& list, SORT_COMPARATOR order, int32_t level, int32_t split) {
    list_records<LINE>(source, list, order, [&](const LINE& line) {
        return matches(level, line.level_id) && (split < 0 || line.split_id == split);
    });
}

} // namespace

void PLAYER::list_real_batting_records(PTRARRAY& list, int32_t level, int32_t split) const {
    list_real<BASIC_BATTING_STATS>(real_career_batting, list, compare_batting_season_records, level, split);
}

void PLAYER::list_real_pitching_records(PTRARRAY& list, int32_t level, int32_t split) const {
    list_real<BASIC_PITCHING_STATS>(real_career_pitching, list, compare_pitching_season_records, level,
                                    split);
}

void PLAYER::list_real_fielding_records(PTRARRAY& list, int32_t level) const {
    list_real<BASIC_FIELDING_STATS>(real_career_fielding, list, nullptr, level, -1);
}

void PLAYER::list_real_adjusted_batting_records(PTRARRAY& list, int32_t level, int32_t split) const {
    list_real<BASIC_BATTING_STATS>(real_adjusted_career_batting, list, compare_batting_season_records, level,
                                   split);
}

void PLAYER::list_real_adjusted_pitching_records(PTRARRAY& list, int32_t level, int32_t split) const {
    list_real<BASIC_PITCHING_STATS>(real_adjusted_career_pitching, list, compare_pitching_season_records,
                                    level, split);
}

void PLAYER::list_real_adjusted_fielding_records(PTRARRAY& list, int32_t level) const {
    list_real<BASIC_FIELDING_STATS>(real_adjusted_career_fielding, list, nullptr, level, -1);
}

void PLAYER::get_batting_teams_text(QELM_STRING& text, int32_t year, int32_t league) const {
    append_team_names<BASIC_BATTING_STATS>(career_batting, text, year, league);
}

void PLAYER::get_pitching_teams_text(QELM_STRING& text, int32_t year, int32_t league) const {
    append_team_names<BASIC_PITCHING_STATS>(career_pitching, text, year, league);
}

// ---- This season's own record ----

namespace {

template <typename LINE, typename SAME>
LINE* find_season_record(const PTRARRAY& list, int32_t league, SAME same) {
    const int32_t season = get_season_year(league);
    for (int32_t i = list.get_length() - 1; i >= 0; --i) {
        auto* line = static_cast<LINE*>(list.get(i));
        if (line && line->year == season && same(*line)) return line;
    }
    return nullptr;
}

// The season line of one league, level, club and split.
template <typename LINE>
LINE* find_split_record(const PTRARRAY& list, int32_t league, int32_t level, int32_t team, int32_t split) {
    return find_season_record<LINE>(list, league, [&](const LINE& line) {
        return line.league_id == league && line.level_id == level && line.team_id == team &&
               line.split_id == split;
    });
}

} // namespace

BASIC_BATTING_STATS* PLAYER::find_batting_season_record(int32_t league, int32_t level, int32_t team,
                                                        int32_t split) {
    return find_split_record<BASIC_BATTING_STATS>(career_batting, league, level, team, split);
}

BASIC_PITCHING_STATS* PLAYER::find_pitching_season_record(int32_t league, int32_t level, int32_t team,
                                                          int32_t split) {
    return find_split_record<BASIC_PITCHING_STATS>(career_pitching, league, level, team, split);
}

BASIC_FIELDING_STATS* PLAYER::find_fielding_season_record(int32_t league, int32_t level, int32_t team,
                                                          int32_t at_position) {
    return find_season_record<BASIC_FIELDING_STATS>(
        career_fielding, league, [&](const BASIC_FIELDING_STATS& line) {
            return line.league_id == league && line.level_id == level && line.team_id == team &&
                   line.position == at_position;
        });
}
