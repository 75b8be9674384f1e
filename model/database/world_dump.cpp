#include "world_dump.h"

#include <cstdio>
#include <string>

#include "association.h"
#include "data_device.h"
#include "data_versions.h"
#include "league.h"
#include "league_event.h"
#include "league_structure.h"
#include "record_dump.h"
#include "scheduled_game.h"
#include "text_file.h"
#include "world.h"
#include "world_geography_file.h"

namespace {

std::string number(int64_t value) {
    return std::to_string(value);
}

std::string text(const QELM_STRING& value) {
    return csv_field(text_to_utf8(value.c_str()));
}

std::string date_text(const CALENDAR_DATE& date) {
    char line[32];
    std::snprintf(line, sizeof line, "%04d-%02d-%02d", int(date.year), int(date.month), int(date.day));
    return line;
}

void line(std::string& out, const char* name, const std::string& value) {
    out += name;
    out += ": ";
    out += value;
    out += '\n';
}

// A table: an empty line, its title, the column row, then the rows.
void table(std::string& out, const char* title, const char* columns) {
    out += '\n';
    out += title;
    out += '\n';
    out += columns;
    out += '\n';
}

void row(std::string& out, std::initializer_list<std::string> fields) {
    bool first = true;
    for (const std::string& field : fields) {
        if (!first) out += ',';
        out += field;
        first = false;
    }
    out += '\n';
}

std::string id_list(const std::vector<int32_t>& ids) {
    std::string list;
    for (int32_t id : ids)
        list += (list.empty() ? "" : " ") + number(id);
    return list;
}

void print_fields(const WORLD& w, std::string& out) {
    line(out, "game date", date_text(w.current_date));
    line(out, "first season year", number(w.start_year));
    line(out, "world id", text(w.world_id));
    line(out, "commissioner password", w.commissioner_password.is_empty() ? "none" : "set");
    line(out, "online league mode", number(w.online_league_mode));
    line(out, "active manager", number(w.current_manager_index));
    line(out, "new game", number(w.new_game));
    line(out, "use scouts", number(w.use_scouts));
    line(out, "evaluation weights",
         number(w.stats_weights[0]) + " " + number(w.stats_weights[1]) + " " + number(w.stats_weights[2]) +
             " " + number(w.stats_weights[3]));
    line(out, "currency", number(w.currency));
    line(out, "batch date", date_text(w.batch_date));
    line(out, "ethnicities", number(w.ethnicities.length));
    line(out, "rescheduled games", number(w.rescheduled_games.length));
}

void print_versions(std::string& out) {
    out += "version table:\n";
    for (const DATA_VERSION_ENTRY& entry : world_version_table) {
        out += "  ";
        line(out, entry.name, number(entry.value ? *entry.value : entry.current));
    }
}

void print_lists(const WORLD& w, std::string& out) {
    table(out, "leagues",
          "league_id,name,abbr,level,parent_league_id,nation_id,season_year,inactive,association_id,teams");
    for (int32_t i = 0; i < w.leagues.length; ++i)
        if (const auto* l = w.leagues.get_as<LEAGUE>(i))
            row(out, {number(l->league_id), text(l->name), text(l->abbr), number(l->league_level),
                      number(l->parent_league_id), number(l->nation_id), number(l->season_year),
                      number(l->inactive), number(l->association_id),
                      id_list(structure_team_ids(l->sub_leagues))});
    table(out, "games",
          "game_id,league_id,date,time,away_team,home_team,game_type,played,deleted,away_runs,home_runs");
    for (int32_t i = 0; i < w.schedule.length; ++i)
        if (const auto* g = w.schedule.get_as<SCHEDULED_GAME>(i)) {
            char day[32];
            std::snprintf(day, sizeof day, "%04d-%02d-%02d", int(g->year), int(g->month), int(g->day));
            row(out, {number(g->game_id), number(g->league_id), day, number(g->time), number(g->away_team),
                      number(g->home_team), number(g->game_type), number(g->played), number(g->deleted),
                      number(g->runs[0]), number(g->runs[1])});
        }
    table(out, "events", "event_id,league_id,date,type,name,over,deleted");
    for (int32_t i = 0; i < w.league_events.length; ++i)
        if (const auto* e = w.league_events.get_as<LEAGUE_EVENT>(i))
            row(out, {number(e->event_id), number(e->league_id), date_text(e->start_date), number(e->type),
                      text(e->name), number(e->event_over), number(e->deleted)});
    table(out, "associations", "association_id,name,abbr,member_league_ids,playoffs_disabled,winner,deleted");
    for (int32_t i = 0; i < w.associations.length; ++i)
        if (const auto* a = w.associations.get_as<ASSOCIATION>(i))
            row(out, {number(a->association_id), text(a->name), text(a->abbr), id_list(a->member_league_ids),
                      number(a->playoffs_disabled), number(a->winner), number(a->deleted)});
}

} // namespace

bool dump_world_record(DATA_DEVICE& device, std::string& out, std::string& problems) {
    int32_t kept[WORLD_VERSION_TABLE_SIZE] = {};
    for (int32_t i = 0; i < WORLD_VERSION_TABLE_SIZE; ++i)
        if (world_version_table[i].value) kept[i] = *world_version_table[i].value;
    const uint8_t conversion = data_conversion_flag;
    install_world_geography_hooks();
    bool ok;
    {
        WORLD world(nullptr);
        ok = world.get_from_data_device(device) && !device.failure;
        out += '\n';
        print_fields(world, out);
        print_versions(out);
        print_lists(world, out);
        if (!ok)
            problems += "world record: does not read whole\n";
        else if (device.remaining() > 0)
            problems += "bytes after the world record: " + number(device.remaining()) + "\n";
    }
    world_being_read = nullptr;
    for (int32_t i = 0; i < WORLD_VERSION_TABLE_SIZE; ++i)
        if (world_version_table[i].value) *world_version_table[i].value = kept[i];
    data_conversion_flag = conversion;
    return ok;
}
