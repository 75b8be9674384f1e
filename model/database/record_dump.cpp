#include "record_dump.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

#include "batting_stats.h"
#include "coach.h"
#include "data_file.h"
#include "data_versions.h"
#include "database.h"
#include "database_records.h"
#include "game_place.h"
#include "geo_places.h"
#include "geography.h"
#include "human_manager.h"
#include "league.h"
#include "names_database.h"
#include "nation.h"
#include "park.h"
#include "password_hash.h"
#include "pitching_stats.h"
#include "player.h"
#include "qelm_string.h"
#include "record_file.h"
#include "school_weather.h"
#include "scouting_report.h"
#include "stats_versions.h"
#include "team.h"
#include "text_file.h"
#include "world.h"
#include "world_dump.h"

namespace {

void print(std::string& out, const char* format, ...) __attribute__((format(printf, 2, 3)));
void print(std::string& out, const char* format, ...) {
    char line[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    out += line;
}

void print_header(const DAT_FILE_HEADER_FIELDS& h, std::string& out) {
    char magic[5];
    for (int i = 0; i < 4; ++i)
        magic[i] = h.magic[i] >= 0x20 && h.magic[i] < 0x7F ? h.magic[i] : '?';
    magic[4] = 0;
    print(out, "magic: %s\n", magic);
    print(out, "program version: %d.%d build %d\n", int(h.major_version), int(h.minor_version), int(h.build));
    print(out, "fixed numbers: %d %d\n", int(h.fixed_60), int(h.fixed_1));
    print(out, "file name: %s\n", text_to_utf8(h.file_name).c_str());
    print(out, "game date: %04d-%02d-%02d\n", int(h.game_year), int(h.game_month), int(h.game_day));
    print(out, "written at: %04d-%02d-%02d %02d:%02d:%02d\n", int(h.write_year), int(h.write_month),
          int(h.write_day), int(h.write_hour), int(h.write_minute), int(h.write_second));
    print(out, "data version: %d\nrecord count: %d\n", int(h.data_version), int(h.record_count));
    print(out, "format: %d '%c%c'\n", int(h.format_byte),
          h.format_letters[0] >= 0x20 && h.format_letters[0] < 0x7F ? h.format_letters[0] : '?',
          h.format_letters[1] >= 0x20 && h.format_letters[1] < 0x7F ? h.format_letters[1] : '?');
    bool reserved_clear = true;
    for (uint8_t byte : h.reserved)
        reserved_clear = reserved_clear && byte == 0;
    print(out, "reserved bytes: %s\n", reserved_clear ? "all zero" : "not zero");
    print(out, "end marker: %d%s\n", int(h.end_marker),
          h.end_marker == DAT_FILE_END_MARKER ? "" : " (not 1234)");
}

// The names the ids of a game resolve to; every look-up gives "" without a game or a match.
class NAMES {
public:
    explicit NAMES(DATABASE* game) : game(game) {}
    bool resolving() const { return game != nullptr; }

    std::string person_name(int32_t name_id) const {
        const PERSON_NAME* name = game ? game_names_database().get_name(name_id) : nullptr;
        return name ? name->get_text() : "";
    }
    std::string first_name(int32_t id) const { return person_name(id); }
    std::string last_name(int32_t id) const { return person_name(id); }
    std::string player(int32_t id) const {
        const PLAYER* p = game && id > 0 ? game->get_player(id) : nullptr;
        if (!p) return "";
        std::string first = person_name(p->first_name_id), last = person_name(p->last_name_id);
        return first.empty() ? last : (last.empty() ? first : first + " " + last);
    }
    std::string team(int32_t id) const {
        const TEAM* t = game && id > 0 ? game->get_team(id) : nullptr;
        if (!t) return "";
        std::string name = t->name.c_str();
        if (!t->nickname.is_empty()) name += std::string(name.empty() ? "" : " ") + t->nickname.c_str();
        return name;
    }
    std::string league(int32_t id) const {
        const LEAGUE* l = game && id > 0 ? game->get_league(id) : nullptr;
        return l ? l->name.c_str() : "";
    }
    std::string nation(int32_t id) const {
        GEOGRAPHY* g = geography();
        const NATION* n = g && id > 0 ? g->find_nation(id) : nullptr;
        return n ? n->name.c_str() : "";
    }
    std::string city(int32_t id) const {
        GEOGRAPHY* g = geography();
        const CITY* c = g && id > 0 ? g->find_city(id) : nullptr;
        return c ? c->name.c_str() : "";
    }
    std::string park(int32_t id) const {
        const PARK* p = game && id > 0 ? game->get_park(id) : nullptr;
        return p ? p->name.c_str() : "";
    }

private:
    DATABASE* game;
    GEOGRAPHY* geography() const { return game && game->world ? game->world->geography : nullptr; }
};

// One CSV row being built: numbers as they are, texts converted and quoted, and after an id its
// resolved name when a game is given.
class ROW {
public:
    explicit ROW(const NAMES& names) : names(names) {}
    ROW& number(long long value) {
        add(std::to_string(value));
        return *this;
    }
    ROW& decimal(double value) {
        char field[64];
        std::snprintf(field, sizeof field, "%.6g", value);
        add(field);
        return *this;
    }
    ROW& text(const char* value) {
        add(csv_field(text_to_utf8(value ? value : "")));
        return *this;
    }
    // A text only a game gives: a column of its own with a game, nothing without one.
    ROW& game_text(const char* value) {
        if (names.resolving()) text(value);
        return *this;
    }
    // An id column, and with a game the name it resolves to.
    template <typename LOOKUP>
    ROW& id(int32_t value, LOOKUP lookup) {
        number(value);
        if (names.resolving()) text((names.*lookup)(value).c_str());
        return *this;
    }
    void end(std::string& out) {
        out += line;
        out += '\n';
    }

private:
    const NAMES& names;
    std::string line;
    bool first = true;
    void add(const std::string& field) {
        if (!first) line += ',';
        line += field;
        first = false;
    }
};

// The column row: an id column named "x_id" gains "x_name" (or the given name) with a game.
struct COLUMN {
    const char* name;     // null: a column only a game gives, named by `resolved`
    const char* resolved; // null: not an id that resolves
};

void print_columns(const std::vector<COLUMN>& columns, const NAMES& names, std::string& out) {
    std::string line;
    for (const COLUMN& column : columns) {
        if (column.name) {
            if (!line.empty()) line += ',';
            line += column.name;
        }
        if (column.resolved && names.resolving())
            line += std::string(line.empty() ? "" : ",") + column.resolved;
    }
    out += line + '\n';
}

const std::vector<COLUMN> player_columns = {
    {"id", nullptr},
    {"first_name_id", "first_name"},
    {"last_name_id", "last_name"},
    {"date_of_birth", nullptr},
    {"age", nullptr},
    {"nation_id", "nation"},
    {"city_of_birth_id", "city_of_birth"},
    {nullptr, "birthplace"},
    {"bats", nullptr},
    {"throws", nullptr},
    {"position", nullptr},
    {"role", nullptr},
    {"team_id", "team"},
    {"league_id", "league"},
    {"retired", nullptr},
    {"contract_team_id", "contract_team"},
    {"contract_years", nullptr},
    {"first_salary", nullptr},
    {"contact", nullptr},
    {"gap", nullptr},
    {"power", nullptr},
    {"eye", nullptr},
    {"strikeouts", nullptr},
    {"stuff", nullptr},
    {"movement", nullptr},
    {"control", nullptr},
    {"batting_lines", nullptr},
    {"pitching_lines", nullptr},
    {"fielding_lines", nullptr},
    {"historical_id", nullptr},
};

void print_player(const PLAYER& p, const NAMES& names, std::string& out) {
    char birth[16];
    std::snprintf(birth, sizeof birth, "%04d-%02d-%02d", int(p.date_of_birth.year),
                  int(p.date_of_birth.month), int(p.date_of_birth.day));
    ROW row(names);
    row.number(p.id)
        .id(p.first_name_id, &NAMES::person_name)
        .id(p.last_name_id, &NAMES::person_name)
        .text(birth)
        .number(p.age)
        .id(p.nation_id, &NAMES::nation)
        .id(p.city_of_birth_id, &NAMES::city)
        // The player's own account of where he was born, read from the loaded game's places.
        .game_text(names.resolving() ? p.get_birthplace() : nullptr)
        .number(p.bats)
        .number(p.throws)
        .number(p.position)
        .number(p.role)
        .id(p.team_id, &NAMES::team)
        .id(p.league_id, &NAMES::league)
        .number(p.retired)
        .id(p.contract.contract_team_id, &NAMES::team)
        .number(p.contract.years)
        .number(p.contract.salary[0])
        .number(p.true_batting_ratings_overall.contact)
        .number(p.true_batting_ratings_overall.gap)
        .number(p.true_batting_ratings_overall.power)
        .number(p.true_batting_ratings_overall.eye)
        .number(p.true_batting_ratings_overall.strikeouts)
        .number(p.true_pitching_ratings_overall.stuff)
        .number(p.true_pitching_ratings_overall.movement)
        .number(p.true_pitching_ratings_overall.control)
        .number(p.career_batting.get_length())
        .number(p.career_pitching.get_length())
        .number(p.career_fielding.get_length())
        .text(p.historical_id.c_str())
        .end(out);
}

const std::vector<COLUMN> team_columns = {
    {"team_id", nullptr},    {"name", nullptr},
    {"nickname", nullptr},   {"abbreviation", nullptr},
    {"league_id", "league"}, {"sub_league_id", nullptr},
    {"level", nullptr},      {"parent_team_id", "parent_team"},
    {"city_id", "city"},     {"nation_id", "nation"},
    {"park_id", "park"},     {"wins", nullptr},
    {"losses", nullptr},     {"history_seasons", nullptr},
    {"deleted", nullptr},
};

void print_team(const TEAM& t, const NAMES& names, std::string& out) {
    ROW(names)
        .number(t.team_id)
        .text(t.name.c_str())
        .text(t.nickname.c_str())
        .text(t.abbr.c_str())
        .id(t.league_id, &NAMES::league)
        .number(t.sub_league_id)
        .number(t.level)
        .id(t.parent_team_id, &NAMES::team)
        .id(t.city_id, &NAMES::city)
        .id(t.nation_id, &NAMES::nation)
        .id(t.park_id, &NAMES::park)
        .number(t.record.w)
        .number(t.record.l)
        .number(static_cast<long long>(t.history.size()))
        .number(t.deleted)
        .end(out);
}

const std::vector<COLUMN> name_columns = {
    {"id", nullptr},    {"text", nullptr}, {"ethnicity", nullptr}, {"weight", nullptr},
    {"first", nullptr}, {"nick", nullptr}, {"unlisted", nullptr},
};

void print_name(const PERSON_NAME& n, const NAMES& names, std::string& out) {
    ROW(names)
        .number(n.id)
        .text(n.get_text())
        .number(n.ethnicity)
        .number(n.weight)
        .number(n.is_first_name)
        .number(n.is_nick_name)
        .number(n.unlisted)
        .end(out);
}

const std::vector<COLUMN> park_columns = {
    {"park_id", nullptr},    {"name", nullptr},     {"nation_id", "nation"}, {"capacity", nullptr},
    {"type", nullptr},       {"turf", nullptr},     {"left_line", nullptr},  {"center_field", nullptr},
    {"right_line", nullptr}, {"avg", nullptr},      {"hr", nullptr},         {"latitude", nullptr},
    {"longitude", nullptr},  {"excluded", nullptr},
};

void print_park(const PARK& p, const NAMES& names, std::string& out) {
    ROW(names)
        .number(p.park_id)
        .text(p.name.c_str())
        .id(p.nation_id, &NAMES::nation)
        .number(p.capacity)
        .number(p.type)
        .number(p.turf)
        .number(p.distances[0])
        .number(p.distances[3])
        .number(p.distances[6])
        .decimal(p.avg)
        .decimal(p.hr)
        .decimal(p.latitude)
        .decimal(p.longitude)
        .number(p.excluded)
        .end(out);
}

const std::vector<COLUMN> coach_columns = {
    {"id", nullptr},
    {"first_name_id", "first_name"},
    {"last_name_id", "last_name"},
    {"age", nullptr},
    {"position", nullptr},
    {"occupation", nullptr},
    {"team_id", "team"},
    {"league_id", "league"},
    {"free_agent", nullptr},
    {"experience", nullptr},
    {"reputation", nullptr},
    {"contract_salary", nullptr},
    {"contract_years", nullptr},
    {"tasks", nullptr},
    {"career_seasons", nullptr},
    {"offers", nullptr},
    {"owner_goals", nullptr},
    {"owner_goal_mood", nullptr},
    {"historical_id", nullptr},
};

void print_coach(const COACH& c, const NAMES& names, std::string& out) {
    ROW(names)
        .number(c.id)
        .id(c.first_name_id, &NAMES::person_name)
        .id(c.last_name_id, &NAMES::person_name)
        .number(c.age)
        .number(c.position)
        .number(c.occupation)
        .id(c.team_id, &NAMES::team)
        .id(c.league_id, &NAMES::league)
        .number(c.free_agent)
        .number(c.experience)
        .number(c.reputation)
        .number(c.contract_salary)
        .number(c.contract_years)
        .number(static_cast<long long>(c.task_queue.size()))
        .number(static_cast<long long>(c.career.size()))
        .number(static_cast<long long>(c.contract_offers.size()))
        .number(static_cast<long long>(c.owner_goals.size()))
        .number(c.owner_goal_mood)
        .text(c.historical_id.c_str())
        .end(out);
}

// The twelve months' temperatures, then their chances of rain.
std::vector<COLUMN> make_weather_columns() {
    static const char* const months[12] = {"jan", "feb", "mar", "apr", "may", "jun",
                                           "jul", "aug", "sep", "oct", "nov", "dec"};
    static std::string labels[24];
    std::vector<COLUMN> columns = {{"id", nullptr},         {"city", nullptr}, {"state", nullptr},
                                   {"nation_id", "nation"}, {"wind", nullptr}, {"replaceable", nullptr}};
    for (int i = 0; i < 24; ++i) {
        labels[i] = std::string(i < 12 ? "temperature_" : "rain_") + months[i % 12];
        columns.push_back({labels[i].c_str(), nullptr});
    }
    return columns;
}
const std::vector<COLUMN> weather_columns = make_weather_columns();

void print_weather(const WEATHER& w, const NAMES& names, std::string& out) {
    ROW row(names);
    row.number(w.id)
        .text(w.city_name.c_str())
        .text(w.state_name.c_str())
        .id(w.nation_id, &NAMES::nation)
        .number(w.wind)
        .number(w.replaceable);
    for (int16_t value : w.temperature)
        row.number(value);
    for (int16_t value : w.rain)
        row.number(value);
    row.end(out);
}

const std::vector<COLUMN> manager_columns = {
    {"id", nullptr},
    {"first_name_id", "first_name"},
    {"last_name_id", "last_name"},
    {"team_id", "team"},
    {"league_id", "league"},
    {"job_role", nullptr},
    {"use_password", nullptr},
    {"password", nullptr},
    {"commissioner", nullptr},
    {"contract_salary", nullptr},
    {"contract_years", nullptr},
    {"manager_experience", nullptr},
    {"mail_scope", nullptr},
    {"time_zone", nullptr},
    {"watch_list", nullptr},
    {"career_seasons", nullptr},
    {"notes", nullptr},
    {"achievements", nullptr},
};

// The password itself is never printed, only the form it is kept in.
const char* password_form(const QELM_STRING& stored) {
    if (stored.is_empty()) return "none";
    return is_password_hash(stored.c_str()) ? "hashed" : "scrambled";
}

void print_manager(const HUMAN_MANAGER& m, const NAMES& names, std::string& out) {
    ROW ids(names);
    ids.number(m.id).id(m.first_name_id, &NAMES::first_name).id(m.last_name_id, &NAMES::last_name);
    ids.id(m.team_id, &NAMES::team)
        .id(m.league_id, &NAMES::league)
        .number(m.job_role)
        .number(m.use_password)
        .text(password_form(m.password))
        .text(m.is_commissioner() ? "yes" : "no")
        .number(m.contract_salary)
        .number(m.contract_years)
        .number(m.manager_experience)
        .number(m.mail_scope)
        .decimal(m.time_zone)
        .number(int64_t(m.watch_list.size()))
        .number(int64_t(m.career.size()))
        .number(int64_t(m.notes.size()))
        .number(int64_t(m.achievements.size()));
    ids.end(out);
}

const std::vector<COLUMN> scouting_columns = {
    {"author_id", nullptr},     {"player_id", "player"},     {"scout_id", nullptr},
    {"team_id", "team"},        {"league_id", "league"},     {"date", nullptr},
    {"position", nullptr},      {"overall_rating", nullptr}, {"potential_rating", nullptr},
    {"quick_scouted", nullptr}, {"update_count", nullptr},   {"contact", nullptr},
    {"gap", nullptr},           {"power", nullptr},          {"eye", nullptr},
    {"strikeouts", nullptr},    {"stuff", nullptr},          {"movement", nullptr},
    {"control", nullptr},       {"stamina", nullptr},        {"velocity", nullptr},
    {"speed", nullptr},
};

// One row per report of the set.
void print_scouting_set(const SCOUTING_SET& set, const NAMES& names, std::string& out) {
    for (int32_t i = 0; i < set.reports.get_length(); ++i) {
        const auto* r = set.reports.get_as<SCOUTING_REPORT>(i);
        if (!r) continue;
        char date[16];
        std::snprintf(date, sizeof date, "%04d-%02d-%02d", int(r->date.year), int(r->date.month),
                      int(r->date.day));
        ROW row(names);
        row.number(set.author_id)
            .id(r->player_id, &NAMES::player)
            .number(r->scout_id)
            .id(r->team_id, &NAMES::team)
            .id(r->league_id, &NAMES::league)
            .text(date)
            .number(r->position)
            .number(r->overall_rating)
            .number(r->potential_rating)
            .number(r->quick_scouted)
            .number(r->update_count)
            .number(r->batting_overall.contact)
            .number(r->batting_overall.gap)
            .number(r->batting_overall.power)
            .number(r->batting_overall.eye)
            .number(r->batting_overall.strikeouts)
            .number(r->pitching_overall.stuff)
            .number(r->pitching_overall.movement)
            .number(r->pitching_overall.control)
            .number(r->stamina)
            .number(r->velocity)
            .number(r->speed);
        row.end(out);
    }
}

// Reads one record of the kind and prints it; false when it does not read.
template <typename RECORD, void (*print_one)(const RECORD&, const NAMES&, std::string&)>
bool dump_one(DATA_FILE& file, const NAMES& names, std::string& out) {
    RECORD record;
    if (!record.get_from_data_device(file) || file.failure) return false;
    print_one(record, names, out);
    return true;
}

// The record files the dump can print record by record.
struct RECORD_KIND {
    const char* file_name;
    const std::vector<COLUMN>* columns;
    bool (*dump)(DATA_FILE& file, const NAMES& names, std::string& out);
};

const RECORD_KIND record_kinds[] = {
    {"players.dat", &player_columns, dump_one<PLAYER, print_player>},
    {"retired.dat", &player_columns, dump_one<PLAYER, print_player>},
    {"teams.dat", &team_columns, dump_one<TEAM, print_team>},
    {"coaches.dat", &coach_columns, dump_one<COACH, print_coach>},
    {"names.dat", &name_columns, dump_one<PERSON_NAME, print_name>},
    {"parks.dat", &park_columns, dump_one<PARK, print_park>},
    {"weather.dat", &weather_columns, dump_one<WEATHER, print_weather>},
    {"human_managers.dat", &manager_columns, dump_one<HUMAN_MANAGER, print_manager>},
    {"scouting.dat", &scouting_columns, dump_one<SCOUTING_SET, print_scouting_set>},
};

const RECORD_KIND* records_of(const char* file_name) {
    for (const RECORD_KIND& kind : record_kinds)
        if (std::strcmp(file_name, kind.file_name) == 0) return &kind;
    return nullptr;
}

} // namespace

std::string csv_field(const std::string& text) {
    bool quote = !text.empty() && (text.front() == ' ' || text.back() == ' ');
    for (char c : text)
        quote = quote || c == ',' || c == '"' || c == '\n' || c == '\r';
    if (!quote) return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

int dump_record_file(const char* path, DATABASE* game, std::string& out, std::string& problems) {
    DATA_FILE* file = path ? DATA_FILE::open(path, DATA_FILE_READ, DATA_FILE_ORDER_HEADER, false) : nullptr;
    if (!file) {
        print(problems, "cannot open %s\n", path ? path : "(none)");
        return 2;
    }
    const int32_t length = file->length();
    DAT_FILE_HEADER_FIELDS h;
    const bool whole = read_dat_file_header_fields(*file, h);
    print(out, "file: %s\nbytes after the order byte: %d\n", path, int(length));
    // Whatever the file is, nothing after a wrong magic means anything: no header fields, no
    // records made of its bytes.
    const int32_t magic_bytes = length < 4 ? (length < 0 ? 0 : length) : 4;
    if (magic_bytes < 4 || std::memcmp(h.magic, "ZANT", 4) != 0) {
        // Shown from the file's first byte (the byte-order byte, then where the magic goes), as
        // a reader of the file sees it.
        unsigned char first[5] = {};
        size_t first_length = 0;
        if (FILE* raw = std::fopen(path, "rb")) {
            first_length = std::fread(first, 1, sizeof first, raw);
            std::fclose(raw);
        }
        std::string start;
        for (size_t i = 0; i < first_length; ++i) {
            const unsigned char c = first[i];
            if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') {
                start += char(c);
            } else {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\x%02X", unsigned(c));
                start += escaped;
            }
        }
        print(problems, "not a record file: starts with \"%s\", expected ZANT\n", start.c_str());
        close_data_file(&file);
        return 1;
    }
    if (!whole) {
        print(problems, "header: cut short or unreadable (%d of %d bytes)\n", int(length),
              int(DAT_FILE_HEADER_SIZE));
        close_data_file(&file);
        return 1;
    }
    print_header(h, out);
    if (h.end_marker != DAT_FILE_END_MARKER) {
        print(problems, "header: the end marker is %d, not %d\n", int(h.end_marker),
              int(DAT_FILE_END_MARKER));
        close_data_file(&file);
        return 1;
    }
    if (std::strcmp(h.file_name, "world.dat") == 0) {
        const bool whole_world = dump_world_record(*file, out, problems);
        close_data_file(&file);
        return whole_world ? 0 : 1;
    }
    const RECORD_KIND* kind = records_of(h.file_name);
    if (!kind) {
        close_data_file(&file);
        return 0;
    }
    const RECORD_FILE_KIND* version_kind = find_record_file_kind(h.file_name);
    int result = 0;
    if (h.data_version < 1 || (version_kind && h.data_version > version_kind->current)) {
        problems += "records: ";
        print(problems, UNREADABLE_DATA_VERSION_TEXT, int(h.data_version));
        problems += '\n';
        close_data_file(&file);
        return 1;
    }
    const int32_t kept_version = version_kind ? *version_kind->version : 0;
    stats_data_versions.set_current();
    if (version_kind) *version_kind->version = h.data_version;
    const NAMES names(game);
    out += '\n';
    print_columns(*kind->columns, names, out);
    for (int32_t i = 0; i < h.record_count; ++i) {
        // A count larger than the bytes left fails at the first record that is not there.
        if (file->remaining() <= 0) {
            print(problems, "records: %d of %d present\n", int(i), int(h.record_count));
            result = 1;
            break;
        }
        if (!kind->dump(*file, names, out)) {
            print(problems, "record %d: does not read\n", int(i + 1));
            result = 1;
            break;
        }
    }
    if (result == 0 && file->remaining() > 0)
        print(problems, "bytes after the last record: %lld\n", static_cast<long long>(file->remaining()));
    if (version_kind) *version_kind->version = kept_version;
    close_data_file(&file);
    return result;
}

int dump_record_file_with_game(const char* path, const char* game_path, std::string& out,
                               std::string& problems) {
    if (!game_path) return dump_record_file(path, nullptr, out, problems);
    std::string parent, name;
    if (!split_game_path(game_path, parent, name)) {
        problems += "the game folder's name must end in \".lg\"\n";
        return 2;
    }
    // Opening makes the folder tree of a game: a path without a game must stay as it was.
    if (!game_folder_holds_game(parent, name)) {
        print(problems, "no game at %s\n", game_path);
        return 2;
    }
    install_game_tool_hooks();
    SAVED_GAMES_PLACE saved_games;
    if (!saved_games.point_at(parent, false)) {
        problems += "the game's folder does not exist\n";
        return 2;
    }
    DATABASE game(name.c_str());
    if (!game.open_game(1)) {
        print(problems, "the game did not open (load result code %d)\n", int(load_result_code));
        return 2;
    }
    // The dump only reads the player file: the game's own collections stay as they were loaded.
    int result = dump_record_file(path, &game, out, problems);
    game.loaded = 0;
    return result;
}
