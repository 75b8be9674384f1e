// zbtool schedule: makes, imports and exports a schedule for a bare league of a given structure
// and prints what every club got, to check the generator and schedule files by eye and in tests.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "database.h"
#include "folder.h"
#include "random.h"
#include "schedule_file.h"
#include "schedule_league.h"
#include "scheduled_game.h"
#include "team.h"
#include "world.h"
#include "zbtool.h"

namespace {

constexpr const char* usage_text =
    "generate|import F.lsdl|export --structure SxDxT --games G --start YYYY-MM-DD [--series N] [--seed S] "
    "[--balanced 0|1] [--interleague 0|1] [--allstar 0|1] [--out F.lsdl] [--schedules DIR]: a schedule for a "
    "bare league of that structure, made (a fitting default file, else generated), read from a file or "
    "written "
    "to one, with what every club got";

struct OPTIONS {
    long sub_leagues = 0, divisions = 0, teams = 0;
    long long games = 0, series = 3, seed = 1;
    long long balanced = 1, interleague = 0, allstar = 1;
    CALENDAR_DATE start;
    const char* out = nullptr;
    const char* schedules = nullptr;
};

// The verb and, for import, the file, in `words`; false for values that do not fit. Arguments
// the shared parser refuses are reported by it, and `parsed` stays false.
bool read_options(int argc, char** argv, OPTIONS& o, std::vector<const char*>& words, bool& parsed) {
    ZBTOOL_ARGUMENTS a;
    parsed = false;
    if (!zbtool_parse(argc, argv,
                      {{"--structure", true},
                       {"--games", true},
                       {"--series", true},
                       {"--start", true},
                       {"--seed", true},
                       {"--balanced", true},
                       {"--interleague", true},
                       {"--allstar", true},
                       {"--out", true},
                       {"--schedules", true}},
                      1, 2, a))
        return false;
    parsed = true;
    words = a.words;
    const char* structure = a.value("--structure");
    if (!structure || std::sscanf(structure, "%ldx%ldx%ld", &o.sub_leagues, &o.divisions, &o.teams) != 3 ||
        o.sub_leagues < 1 || o.sub_leagues > 4 || o.divisions < 1 || o.divisions > 10 || o.teams < 1 ||
        o.teams > 40)
        return false;
    if (!zbtool_number(a.value("--games"), 1, 400, o.games)) return false;
    if (a.has("--series") && !zbtool_number(a.value("--series"), 1, 5, o.series)) return false;
    if (!parse_date_text(a.value("--start"), o.start)) return false;
    if (a.has("--seed") && !zbtool_number(a.value("--seed"), 0, 2147483647, o.seed)) return false;
    for (auto [name, value] :
         {std::pair{"--balanced", &o.balanced}, std::pair{"--interleague", &o.interleague},
          std::pair{"--allstar", &o.allstar}})
        if (a.has(name) && !zbtool_number(a.value(name), 0, 1, *value)) return false;
    o.out = a.value("--out");
    o.schedules = a.value("--schedules");
    return true;
}

// A game database of one league and its clubs, current while it lives. Within a division the
// clubs' names run against their ids, so that a schedule file that numbered clubs by id would
// show.
class BARE_LEAGUE {
public:
    DATABASE database{"schedule"};
    SCHEDULE_LEAGUE league;
    DATABASE* previous = current_database;

    explicit BARE_LEAGUE(const OPTIONS& o) {
        current_database = &database;
        database.world = new WORLD(&database);
        CALENDAR_DATE today = o.start;
        today.add_days(-30);
        database.world->current_date = today;
        league.league_id = 1;
        league.name.assign("Bare League");
        league.start_date = league.preferred_start_date = o.start;
        league.season_year = o.start.year;
        league.allstar_game = uint8_t(o.allstar);
        league.rules_schedule_games_per_team = int16_t(o.games);
        league.rules_schedule_typical_series = int16_t(o.series);
        league.rules_schedule_balanced = uint8_t(o.balanced);
        league.rules_schedule_inter_league = uint8_t(o.interleague);
        int32_t id = 0;
        for (long s = 0; s < o.sub_leagues; ++s) {
            SCHEDULE_SUB_LEAGUE& sub = league.sub_leagues.emplace_back();
            for (long d = 0; d < o.divisions; ++d) {
                SCHEDULE_DIVISION& division = sub.divisions.emplace_back();
                for (long t = 0; t < o.teams; ++t) {
                    char name[32];
                    std::snprintf(name, sizeof name, "Club %c%c", char('A' + s * o.divisions + d),
                                  char('Z' - t));
                    auto* team = new TEAM(name);
                    team->team_id = ++id;
                    team->league_id = league.league_id;
                    team->sub_league_id = int32_t(s);
                    database.teams.add(team);
                    division.team_ids.push_back(id);
                }
            }
        }
    }
    ~BARE_LEAGUE() { current_database = previous; }
    BARE_LEAGUE(const BARE_LEAGUE&) = delete;
    BARE_LEAGUE& operator=(const BARE_LEAGUE&) = delete;
};

// The folder of a path given on the command line (relative to the working folder).
bool folder_of(const char* path, bool is_folder, FOLDER& folder, std::string& name) {
    const std::filesystem::path full = std::filesystem::absolute(path);
    name = is_folder ? std::string() : full.filename().string();
    return folder.set_existing_path((is_folder ? full : full.parent_path()).string().c_str());
}

bool schedule_folder(const OPTIONS& o, FOLDER& folder) {
    std::string unused;
    if (o.schedules) return folder_of(o.schedules, true, folder, unused);
    if (folder.set("$MYCUSTDATA") && folder.enter("schedules")) return true;
    return folder.set("$APP") && folder.enter("schedules");
}

struct CLUB_SUMMARY {
    int32_t games = 0, home = 0, away = 0;
    std::map<int32_t, int32_t> series_by_length;
    std::map<int32_t, int32_t> games_by_opponent;
    int32_t longest_run = 0;
    int32_t free_days = 0;
};

void print_schedule(const BARE_LEAGUE& bare, bool per_opponent) {
    const SCHEDULE_LEAGUE& league = bare.league;
    std::printf("type %s | %s | %s | %s\n", league.get_schedule_type_code(-1, false, false).c_str(),
                league.get_schedule_type_code(-1, true, false).c_str(),
                league.get_schedule_type_code(-1, false, true).c_str(),
                league.get_schedule_type_code(-1, true, true).c_str());
    std::vector<const SCHEDULED_GAME*> games;
    const PTRARRAY& list = bare.database.world->schedule;
    for (int32_t i = 0; i < list.length; ++i)
        if (const SCHEDULED_GAME* g = list.get_as<SCHEDULED_GAME>(i);
            g && !g->deleted && g->game_type == GT_REGULAR)
            games.push_back(g);
    std::printf("start %s, games %zu, all-star %s\n", league.start_date.format(14), games.size(),
                league.allstar_game ? league.allstar_date.format(14) : "none");
    if (league.allstar_game && league.allstar_date.is_valid()) {
        int32_t around = 0;
        for (const SCHEDULED_GAME* g : games) {
            const int32_t d = g->get_date().days_since(league.allstar_date);
            if (d >= -1 && d <= 1) ++around;
        }
        std::printf("games from the day before to the day after the all-star game: %d\n", around);
    }
    const int32_t clubs = bare.database.teams.length;
    for (int32_t id = 1; id <= clubs; ++id) {
        std::vector<const SCHEDULED_GAME*> own;
        for (const SCHEDULED_GAME* g : games)
            if (g->home_team == id || g->away_team == id) own.push_back(g);
        std::stable_sort(own.begin(), own.end(), [](const SCHEDULED_GAME* a, const SCHEDULED_GAME* b) {
            return compare_game_start(*a, *b) < 0;
        });
        CLUB_SUMMARY c;
        std::set<int64_t> days;
        int32_t twice = 0;
        const SCHEDULED_GAME* previous = nullptr;
        int32_t series = 0;
        for (const SCHEDULED_GAME* g : own) {
            ++c.games;
            (g->home_team == id ? c.home : c.away) += 1;
            c.games_by_opponent[g->home_team == id ? g->away_team : g->home_team] += 1;
            int64_t day = 0;
            g->get_date().day_number(day);
            if (!days.insert(day).second) ++twice;
            // A series is a run of meetings with one opponent on following days, whichever
            // side is at home (single games change sides when home games are balanced).
            const bool continues =
                previous && previous->home_team + previous->away_team == g->home_team + g->away_team &&
                (previous->home_team == g->home_team || previous->home_team == g->away_team) &&
                g->get_date().days_since(previous->get_date()) <= 1;
            if (!continues && series > 0) c.series_by_length[series] += 1;
            series = continues ? series + 1 : 1;
            previous = g;
        }
        if (series > 0) c.series_by_length[series] += 1;
        int32_t run = 0;
        int64_t last = 0;
        for (int64_t day : days) {
            run = (run > 0 && day == last + 1) ? run + 1 : 1;
            if (run > c.longest_run) c.longest_run = run;
            if (last != 0 && day > last + 1) c.free_days += int32_t(day - last - 1);
            last = day;
        }
        const TEAM* team = bare.database.get_team(id);
        std::printf("club %d %s: games %d home %d away %d series", id, team ? team->name.c_str() : "?",
                    c.games, c.home, c.away);
        for (const auto& [length, count] : c.series_by_length)
            std::printf(" %dx%d", count, length);
        std::printf(" longest run %d free days %d", c.longest_run, c.free_days);
        if (twice) std::printf(" TWICE ON A DATE %d", twice);
        std::printf("\n");
        if (per_opponent) {
            std::printf("  opponents:");
            for (const auto& [opponent, count] : c.games_by_opponent)
                std::printf(" %d:%d", opponent, count);
            std::printf("\n");
        }
    }
}

bool write_out(const BARE_LEAGUE& bare, const char* out) {
    if (!out) return true;
    FOLDER folder;
    std::string name;
    if (!folder_of(out, false, folder, name)) return false;
    return export_schedule(*bare.database.world, &bare.league, &folder, name.c_str());
}

int run_generate(const OPTIONS& o, bool export_only) {
    qelm_srand(uint32_t(o.seed));
    BARE_LEAGUE bare(o);
    FOLDER folder;
    const bool have_folder = schedule_folder(o, folder);
    if (!bare.database.world->make_fictional_schedule(
            bare.league, int32_t(o.games), o.start, int32_t(o.series), uint8_t(o.balanced),
            uint8_t(o.interleague), GT_REGULAR, 1, have_folder ? &folder : nullptr)) {
        std::fprintf(stderr, "zbtool schedule: no schedule was made\n");
        return 1;
    }
    const char* file = bare.league.schedule_file_1.c_str();
    std::printf("%s\n", *file ? file : "generated");
    if (!export_only) print_schedule(bare, false);
    if (!write_out(bare, o.out)) {
        std::fprintf(stderr, "zbtool schedule: could not write %s\n", o.out);
        return 1;
    }
    return 0;
}

int run_import(const OPTIONS& o, const char* path) {
    BARE_LEAGUE bare(o);
    FOLDER folder;
    std::string name;
    if (!folder_of(path, false, folder, name)) {
        std::fprintf(stderr, "zbtool schedule: no folder for %s\n", path);
        return 1;
    }
    SCHEDULE_IMPORTER importer(*bare.database.world, &bare.league, -1, folder, name.c_str());
    if (!importer.import()) {
        std::printf("%s\n", importer.get_error_text().c_str());
        return 1;
    }
    std::printf("%s\n", name.c_str());
    print_schedule(bare, true);
    return write_out(bare, o.out) ? 0 : 1;
}

} // namespace

ZBTOOL_COMMAND(schedule, usage_text) {
    OPTIONS o;
    std::vector<const char*> words;
    bool parsed = false;
    if (!read_options(argc, argv, o, words, parsed)) {
        if (parsed) std::fprintf(stderr, "usage: zbtool schedule %s\n", usage_text);
        return 2;
    }
    const std::string verb = words[0];
    const bool import = verb == "import";
    if ((import && words.size() != 2) || (!import && words.size() != 1) ||
        (!import && verb != "generate" && verb != "export") || (verb == "export" && !o.out)) {
        std::fprintf(stderr, "usage: zbtool schedule %s\n", usage_text);
        return 2;
    }
    if (import) return run_import(o, words[1]);
    return run_generate(o, verb == "export");
}
