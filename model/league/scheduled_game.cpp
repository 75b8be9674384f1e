#include "scheduled_game.h"

#include <cstdio>

#include "data_versions.h"
#include "database.h"
#include "field_walk.h"
#include "geo_places.h"
#include "geography.h"
#include "id_translation.h"
#include "nation.h"
#include "random.h"
#include "standin_sql_table.h"
#include "team.h"
#include "trace_log.h"
#include "world.h"

namespace {

// The stored game type is unsigned 16-bit; in memory it is signed.
bool game_type_field(FIELD_WALK& s, int16_t& type) {
    uint16_t stored = uint16_t(type);
    if (!s.u16(stored)) return false;
    type = int16_t(stored);
    return true;
}

bool side_fields(FIELD_WALK& s, SCHEDULED_GAME& g, int32_t side) {
    return s.i32(g.starters[side]) &&
           s.each_byte(g.runs[side], g.hits[side], g.errors[side], g.side_extra_a[side],
                       g.side_extra_b[side]) &&
           s.bytes(g.inning_runs[side], SCHEDULED_GAME_INNING_SLOTS);
}

// One walk over the stored fields serves the reader and the writer. `player_of_the_game` joined the
// record in layout 79; the writer always writes the newest layout.
bool walk_game(SCHEDULED_GAME& g, FIELD_WALK& s) {
    return s.each_int(g.game_id, g.attendance, g.league_id, g.away_team, g.home_team) &&
           s.each_byte(g.day, g.month) && s.i16(g.year) && s.u16(g.time) &&
           s.each_int(g.winning_pitcher, g.losing_pitcher, g.save_pitcher) &&
           game_type_field(s, g.game_type) &&
           s.each_byte(g.innings, g.option_a, g.option_b, g.played, g.dh, g.deleted, g.postseason_game) &&
           side_fields(s, g, 0) && side_fields(s, g, 1) && s.client(g.recap) &&
           s.each_byte(g.engine_flag, g.in_progress, g.played_at_away_park) && s.zeros(3) &&
           (!s.has(79) || s.i32(g.player_of_the_game));
}

constexpr int32_t newest_world_version = 82;

} // namespace

bool SCHEDULED_GAME::get_from_data_device(DATA_DEVICE& device) {
    FIELD_WALK walk(device, true, world_data_version);
    if (!walk_game(*this, walk)) return false;
    // A game without one of its teams cannot be played; it keeps its slot as a deleted game.
    if (home_team == 0 || away_team == 0) deleted = 1;
    return true;
}

bool SCHEDULED_GAME::put_to_data_device(DATA_DEVICE& device) {
    FIELD_WALK walk(device, false, newest_world_version);
    return walk_game(*this, walk);
}

bool SCHEDULED_GAME::sqldb_copy_values_into_table_object(SQL_TABLE* table, int32_t table_type) const {
    constexpr const char* label = "SCHEDULED_GAME::sqldb_copy_values_into_table_object - ";
    if (!table) {
        error_msgbox_printf("%sempty table object", label);
        return false;
    }
    char text[32];
    auto put = [&](const char* column, const char* format, auto value) {
        std::snprintf(text, sizeof text, format, value);
        table->set_value(column, text);
    };
    put("game_id", "%d", int(game_id));
    if (table_type != 0) {
        error_msgbox_printf("%sunknown table type", label);
        return false;
    }
    put("league_id", "%d", int(league_id));
    put("home_team", "%d", int(home_team));
    put("away_team", "%d", int(away_team));
    put("attendance", "%d", int(attendance));
    table->set_value("date", get_date().format(12));
    put("time", "%hu", (unsigned short)time);
    put("game_type", "%hd", short(game_type));
    const struct {
        const char* column;
        uint8_t value;
    } small[] = {{"played", played},    {"dh", dh},         {"innings", innings}, {"runs0", runs[0]},
                 {"runs1", runs[1]},    {"hits0", hits[0]}, {"hits1", hits[1]},   {"errors0", errors[0]},
                 {"errors1", errors[1]}};
    for (const auto& cell : small)
        put(cell.column, "%hu", (unsigned short)cell.value);
    put("winning_pitcher", "%d", int(winning_pitcher));
    put("losing_pitcher", "%d", int(losing_pitcher));
    put("save_pitcher", "%d", int(save_pitcher));
    put("starter0", "%d", int(starters[0]));
    put("starter1", "%d", int(starters[1]));
    return true;
}

void SCHEDULED_GAME::clear_result() {
    recap.assign(nullptr);
    innings = played = option_a = option_b = 0;
    winning_pitcher = losing_pitcher = save_pitcher = 0;
    player_of_the_game = 0;
    played_at_away_park = 0;
    length_minutes = 0;
    for (int32_t s = 0; s < 2; ++s) {
        starters[s] = 0;
        runs[s] = hits[s] = errors[s] = side_extra_a[s] = side_extra_b[s] = 0;
        for (uint8_t& r : inning_runs[s])
            r = 0;
    }
}

void SCHEDULED_GAME::set_random_start_time() {
    CALENDAR_DATE date;
    date.set_date(day, month, year);
    const int weekday = date.day_of_week();
    if (weekday == 7) {
        if (random_in_range(1, 4) != 1) {
            time = 1305;
            return;
        }
        if (random_percent() < 50) {
            time = uint16_t(1305 + 100 * random_in_range(1, 3));
            return;
        }
    } else if (weekday == 1) {
        if (random_percent() < 50) {
            time = uint16_t(1205 + 100 * random_in_range(1, 3));
            return;
        }
    }
    if (random_in_range(1, 7) == 1)
        time = uint16_t(1205 + 100 * random_in_range(1, 2));
    else
        time = 1905;
}

int32_t SCHEDULED_GAME::get_start_time_in_zone(float zone_hours) const {
    const int32_t minutes = (time / 100) * 60 + time % 100;
    const TEAM* team = current_database ? current_database->get_team(home_team) : nullptr;
    GEOGRAPHY* geography =
        current_database && current_database->world ? current_database->world->geography : nullptr;
    if (!team || !geography) return time;
    float offset = 0;
    if (const CITY* city = geography->find_city_in_nation(team->city_id, team->nation_id)) {
        offset = city->get_time_zone();
    } else {
        const NATION* nation = geography->find_nation(team->nation_id);
        if (!nation) return time;
        offset = nation->has_valid_time_zone() ? nation->time_zone : 0;
    }
    int32_t r = int32_t(zone_hours * 60 + float(int32_t(float(minutes) - offset * 60)));
    // A time of day: a late game shifted eastwards wraps past midnight instead of reading 2400
    // or more.
    r %= 1440;
    if (r < 0) r += 1440;
    return r + 40 * (r / 60);
}

CALENDAR_DATE SCHEDULED_GAME::get_date() const {
    CALENDAR_DATE date;
    if (day != 0 && month != 0 && year != 0) date.set_date(day, month, year);
    return date;
}

void SCHEDULED_GAME::set_date(const CALENDAR_DATE& date) {
    day = date.day;
    month = date.month;
    year = date.year;
}

void SCHEDULED_GAME::translate_ids(const ID_TRANSLATION& translation) {
    game_id = translation.translate_id(game_id, ID_KIND_SCHEDULED_GAME);
    league_id = translation.translate_id(league_id, ID_KIND_LEAGUE);
    home_team = translation.translate_id(home_team, ID_KIND_TEAM);
    away_team = translation.translate_id(away_team, ID_KIND_TEAM);
    for (int32_t* player : {&winning_pitcher, &losing_pitcher, &save_pitcher, &starters[0], &starters[1]})
        *player = translation.translate_id(*player, ID_KIND_PLAYER);
}

bool is_same_day_or_before(const CALENDAR_DATE& date, const CALENDAR_DATE& other) {
    return date.is_before(other) ||
           (date.day == other.day && date.month == other.month && date.year == other.year);
}

namespace {

CALENDAR_DATE game_day(const SCHEDULED_GAME& game) {
    CALENDAR_DATE date;
    date.set_date(game.day, game.month, game.year);
    return date;
}

int32_t sign(int32_t value) {
    return value < 0 ? -1 : value > 0 ? 1 : 0;
}

} // namespace

int32_t compare_game_start(const SCHEDULED_GAME& a, const SCHEDULED_GAME& b) {
    const int32_t by_day = game_day(a).compare_day(game_day(b));
    return sign(by_day != 0 ? by_day : int32_t(a.time) - int32_t(b.time));
}

int32_t compare_games_by_date(const void* first, const void* second, int32_t descending) {
    const auto& a = *static_cast<const SCHEDULED_GAME*>(first);
    const auto& b = *static_cast<const SCHEDULED_GAME*>(second);
    int32_t result = compare_game_start(a, b);
    if (result == 0) result = sign(a.game_id - b.game_id);
    return descending ? -result : result;
}

int32_t compare_games_by_date_and_league(const void* first, const void* second, int32_t direction) {
    const auto& a = *static_cast<const SCHEDULED_GAME*>(first);
    const auto& b = *static_cast<const SCHEDULED_GAME*>(second);
    int32_t result = compare_game_start(a, b);
    if (result == 0) result = sign(a.league_id - b.league_id);
    if (result == 0) result = sign(a.game_id - b.game_id);
    return direction == 1 ? result : -result;
}
