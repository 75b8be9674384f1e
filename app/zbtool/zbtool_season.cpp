// zbtool season: simulates days of a world headless, as a user who only presses "continue"
// would: a new world made as make-game makes it (or a saved game), then the day advance with
// the several-days flag until the asked end. What it prints is the same for the same command,
// so seeded runs can be compared line by line; timings go to standard error only.
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "data_device.h"
#include "database.h"
#include "day_game_engine.h"
#include "day_game_engine_install.h"
#include "engine_tallies.h"
#include "game_new_world.h"
#include "game_place.h"
#include "human_manager.h"
#include "league.h"
#include "league_block.h"
#include "league_event.h"
#include "processing_status.h"
#include "qelm_string.h"
#include "random.h"
#include "scheduled_game.h"
#include "secret_text.h"
#include "team.h"
#include "world.h"
#include "world_day.h"
#include "zbtool.h"
#include "zbtool_new_world.h"
#include "zbtool_season_audit.h"

namespace {

constexpr int32_t most_days_to_champion = 730;

struct SEASON_RUN {
    const ZBTOOL_ARGUMENTS* arguments = nullptr;
    long long seed = 1, days = 0, seasons = 0;
    bool to_champion = false;
    bool events = false;
    bool profile = false;
    bool live = false;
    int32_t reports = 0;
};

// The headless frame loop's clock: each frame is a little over the monitor's one second.
uint32_t virtual_ticks = 0;
uint32_t virtual_tick_count() {
    return virtual_ticks;
}
constexpr uint32_t frame_ms = 1001;
// Game seconds per real second: ten game minutes per frame.
constexpr int32_t live_speed = 600;
// A day's games end within a day of game time; more frames than that would mean a game that
// never ends, and the day's games then finish it.
constexpr int32_t most_frames_per_day = 86400 / live_speed + 200;

int32_t count_played(const WORLD& world) {
    int32_t played = 0;
    for (const SCHEDULED_GAME* game : records_of<SCHEDULED_GAME>(world.schedule))
        played += game->played != 0;
    return played;
}

// Games the live simulation played in the run (told on standard error).
int32_t games_played_live = 0;

// Today's games played in the live simulation, frame by frame, until all are over.
void play_day_live(WORLD& world) {
    const int32_t played_before = count_played(world);
    world.live.end_date = world.current_date; // the loop, not the monitor, moves to the next day
    world.live.speed = live_speed;
    if (world.start_live_simulation(nullptr))
        for (int32_t frame = 0; world.live.running && frame < most_frames_per_day; ++frame) {
            virtual_ticks += frame_ms;
            world.monitor_live_simulation();
        }
    world.finish_live_games();
    games_played_live += count_played(world) - played_before;
}

// "ABBR[:ROLE]": the club gets the game's human manager in that role, with every area handed to
// the computer and "Do not disturb!" on, so that nothing waits for him.
bool place_human(DATABASE& database, const char* text) {
    std::string abbr = text;
    long long role = 2;
    if (const size_t colon = abbr.find(':'); colon != std::string::npos) {
        if (!zbtool_number(abbr.substr(colon + 1).c_str(), 0, 2, role)) return false;
        abbr.resize(colon);
    }
    TEAM* club = nullptr;
    for (TEAM* team : records_of<TEAM>(database.teams))
        if (!team->deleted && abbr == team->abbr.c_str()) club = team;
    if (!club) return false;
    HUMAN_MANAGER* manager = database.current_human_manager ? database.current_human_manager
                                                            : database.make_default_human_manager();
    int32_t position = 0;
    while (database.human_managers.get(position) != manager)
        ++position;
    manager->team_id = club->team_id;
    manager->job_role = uint8_t(role);
    manager->away = 1;
    for (uint8_t& area : manager->team_control)
        area = 1;
    manager->mail_scope = 5;
    for (uint8_t& type : manager->receive)
        type = 1;
    club->human_team = 1;
    club->human_id = position + 1;
    return true;
}

bool is_top_league(const LEAGUE& league) {
    return !league.inactive && league.parent_league_id == 0;
}

// The league's last round is decided, and its winner is the league's champion.
bool has_champion(const LEAGUE& league) {
    if (!league.winner) return false;
    for (const PLAYOFF_SERIES& series : league.playoff_series)
        if (series.round + 1 == league.max_round && series.finished && series.winner == league.winner)
            return true;
    return false;
}

// Every active top-level league has its champion and its offseason has begun since.
struct CHAMPION_WATCH {
    std::vector<int32_t> crowned; // league ids whose champion was seen
    std::vector<int32_t> done;    // ... and whose offseason started after it
    int32_t main_champions = 0;

    void after_day(const WORLD& world) {
        for (const LEAGUE* league : records_of<LEAGUE>(world.leagues)) {
            if (!is_top_league(*league)) continue;
            const bool seen = std::find(crowned.begin(), crowned.end(), league->league_id) != crowned.end();
            if (!seen && league->league_state == LEAGUE_STATE_PLAYOFFS && has_champion(*league))
                crowned.push_back(league->league_id);
            if (seen && league->league_state == LEAGUE_STATE_OFFSEASON &&
                std::find(done.begin(), done.end(), league->league_id) == done.end()) {
                done.push_back(league->league_id);
                if (league == world.leagues.get_as<LEAGUE>(0)) ++main_champions;
            }
        }
    }
    bool all_done(const WORLD& world) const {
        for (const LEAGUE* league : records_of<LEAGUE>(world.leagues))
            if (is_top_league(*league) &&
                std::find(done.begin(), done.end(), league->league_id) == done.end())
                return false;
        return true;
    }
};

void print_events_of_today(const WORLD& world) {
    for (const LEAGUE_EVENT* event : records_of<LEAGUE_EVENT>(world.league_events)) {
        if (event->deleted || !event->start_date.is_same_day(world.current_date)) continue;
        const LEAGUE* league = world.get_league_by_id(event->league_id);
        if (!league || league->inactive) continue;
        std::printf("%s event %s: %s\n", world.current_date.format(14), league->abbr.c_str(),
                    event->name.c_str());
    }
}

void print_state_changes(const WORLD& world, std::vector<int32_t>& states) {
    int32_t i = 0;
    for (const LEAGUE* league : records_of<LEAGUE>(world.leagues)) {
        if (size_t(i) >= states.size()) states.push_back(league->league_state);
        if (states[size_t(i)] != league->league_state)
            std::printf("%s state %s: %d -> %d\n", world.current_date.format(14), league->abbr.c_str(),
                        states[size_t(i)], league->league_state);
        states[size_t(i)] = league->league_state;
        ++i;
    }
}

// The league's block of regular-season figures, after its abbreviation.
void print_league_block(const DATABASE& database, const LEAGUE& league) {
    std::printf("league %s\n%s", league.abbr.c_str(),
                league_block_text(compute_league_block(database, league)).c_str());
}

void print_standings(const DATABASE& database, const LEAGUE& league) {
    for (const SUB_LEAGUE& sub : league.sub_leagues)
        for (const DIVISION& division : sub.divisions) {
            std::printf("division %s / %s\n", sub.name.c_str(), division.name.c_str());
            for (int32_t team_id : division.team_ids) {
                const TEAM* team = database.get_team(team_id);
                if (!team) continue;
                const char* mark = team->playoff_mark == 1   ? "x-"
                                   : team->playoff_mark == 2 ? "z-"
                                   : team->playoff_mark == 3 ? "e-"
                                                             : "";
                const TEAM_STANDING& r = team->record;
                std::printf("  %s%s %d %d %.3f %.1f\n", mark, team->abbr.c_str(), r.w, r.l, r.pct, r.gb);
            }
        }
    for (const PLAYOFF_SERIES& series : league.playoff_series)
        std::printf(
            "series round %d %s %d - %s %d best of %d%s\n", series.round + 1,
            database.get_team(series.team_id0) ? database.get_team(series.team_id0)->abbr.c_str() : "?",
            series.result0,
            database.get_team(series.team_id1) ? database.get_team(series.team_id1)->abbr.c_str() : "?",
            series.result1, series.best_of, series.finished ? " finished" : "");
    if (const TEAM* champion = database.get_team(league.winner))
        std::printf("champion %s: %s\n", champion->abbr.c_str(), champion->full_name().c_str());
}

void print_game_counts(const WORLD& world) {
    int32_t counts[5] = {}, postponed = 0, suspended = 0;
    for (const SCHEDULED_GAME* game : records_of<SCHEDULED_GAME>(world.schedule)) {
        if (game->deleted) continue;
        if (game->in_progress) ++suspended;
        if (!game->played) continue;
        if (game->game_type >= 0 && game->game_type < 5) ++counts[game->game_type];
    }
    postponed = world.rescheduled_games.get_length();
    std::printf("games regular %d playoff %d spring %d postponed %d suspended %d\n", counts[GT_REGULAR],
                counts[GT_PLAYOFF], counts[GT_SPRING], postponed, suspended);
}

// False when the file cannot be written whole: the run then fails, as a missing table would
// otherwise pass unseen in a script.
bool write_csv(const DATABASE& database, const char* path) {
    FILE* file = std::fopen(path, "w");
    if (!file) {
        std::fprintf(stderr, "zbtool season: cannot write %s\n", path);
        return false;
    }
    std::fprintf(file, "team_id,abbr,league_id,w,l,pct,gb,playoff_mark\n");
    for (const TEAM* team : records_of<TEAM>(database.teams))
        if (!team->deleted)
            std::fprintf(file, "%d,%s,%d,%d,%d,%.3f,%.1f,%d\n", team->team_id, team->abbr.c_str(),
                         team->league_id, team->record.w, team->record.l, team->record.pct, team->record.gb,
                         team->playoff_mark);
    const bool written = !std::ferror(file);
    if (std::fclose(file) != 0 || !written) {
        std::fprintf(stderr, "zbtool season: cannot write %s\n", path);
        return false;
    }
    return true;
}

// The world's id carries the moment the world was made, the one field two runs of one seed do
// not share: the digest is taken with it left empty.
std::string world_digest(WORLD& world) {
    const QELM_STRING id = world.world_id;
    world.world_id = "";
    MEMORY_DEVICE device;
    world.put_to_data_device(device);
    world.world_id = id;
    return sha1_hex_text(device.data(), device.get_size());
}

// Runs the days; 0 when the run reached its end, 2 when a day was refused.
int run_days(DATABASE& database, SEASON_RUN& run, int32_t& days) {
    WORLD& world = *database.world;
    CHAMPION_WATCH watch;
    std::vector<int32_t> states;
    print_state_changes(world, states);
    const long long limit = run.days ? run.days : most_days_to_champion * (run.seasons ? run.seasons : 1);
    while (days < limit) {
        if (run.live) play_day_live(world);
        if (!world.advance_world(1)) {
            std::printf("refused %s: %s\n", world.current_date.format(14),
                        get_processing_status().text.c_str());
            return 2;
        }
        ++days;
        // A notice that did not stop the day (a mail arrived, a roster note) is counted and
        // cleared, as a user would close it.
        if (processing_status_set()) {
            ++run.reports;
            std::fprintf(stderr, "zbtool season: %s: %s\n", world.current_date.format(14),
                         get_processing_status().text.c_str());
            set_processing_status(false, 0, nullptr, 0);
        }
        if (run.events) {
            print_events_of_today(world);
            print_state_changes(world, states);
        }
        // Timings go to standard error, so that the printout of a seed stays the same.
        if (run.profile) std::fprintf(stderr, "profile %s\n", last_day_profile_line().c_str());
        watch.after_day(world);
        if (run.to_champion && watch.all_done(world)) break;
        if (run.seasons && watch.main_champions >= run.seasons) break;
    }
    return 0;
}

bool save_as(DATABASE& database, const char* target, QELM_STRING& error) {
    std::string parent, name;
    if (!split_game_path(target, parent, name)) {
        error = "game folder names must end in \".lg\"";
        return false;
    }
    SAVED_GAMES_PLACE saved_games;
    if (!saved_games.point_at(parent, true)) {
        error = "the target's folder cannot be made";
        return false;
    }
    database.set_folder_name(name.c_str());
    if (!prepare_game_folder(database, error)) return false;
    if (!database.save_database(0)) {
        error = "the game did not save";
        return false;
    }
    return true;
}

int run_season(const ZBTOOL_ARGUMENTS& arguments, SEASON_RUN& run) {
    const char* world_path = arguments.value("--world");
    const int sources =
        (world_path != nullptr) + arguments.has("--major-league") + arguments.has("--fictional");
    const int ends = arguments.has("--days") + arguments.has("--to-champion") + arguments.has("--seasons");
    if (sources != 1 || ends != 1 || !arguments.has("--seed")) {
        std::fprintf(stderr,
                     "zbtool season: give one of --world, --major-league, --fictional; --seed; and one "
                     "of --days, --to-champion, --seasons\n");
        return 2;
    }
    NEW_WORLD_REQUEST request;
    if (!zbtool_new_world_request(arguments, "season", request) ||
        !zbtool_number_option(arguments, "season", "--seed", 0, UINT32_MAX, run.seed) ||
        !zbtool_number_option(arguments, "season", "--days", 1, 100000, run.days) ||
        !zbtool_number_option(arguments, "season", "--seasons", 1, 100, run.seasons))
        return 2;
    run.to_champion = arguments.has("--to-champion");
    run.events = arguments.has("--events");
    run.profile = arguments.has("--profile");
    run.live = arguments.has("--live");
    // The audit blocks are checked before the days run, so that a misspelt name costs no season.
    std::vector<const ZBTOOL_SEASON_AUDIT_ENTRY*> audits;
    if (const char* list = arguments.value("--audit")) {
        std::string unknown;
        if (!zbtool_season_audit_list(list, audits, unknown)) {
            std::fprintf(stderr, "zbtool season: no audit block \"%s\"; the blocks are:", unknown.c_str());
            for (const ZBTOOL_SEASON_AUDIT_ENTRY& entry : zbtool_season_audits())
                std::fprintf(stderr, " %s (%s)", entry.name, entry.about);
            std::fprintf(stderr, "\n");
            return 2;
        }
    }

    if (!zbtool_load_engine_settings("season")) return 1;
    install_game_tool_hooks();
    install_day_game_engine();
    day_game_engine.tick_count = virtual_tick_count;
    ZBTOOL_GAME_SESSION session("season");
    // A new world is made in a scratch folder and opened from there, as a saved game would be.
    std::filesystem::path scratch;
    std::string source = world_path ? world_path : "";
    QELM_STRING error;
    if (!world_path) {
        char pattern[] = "/tmp/zbtool-season-XXXXXX";
        if (!mkdtemp(pattern)) {
            std::fprintf(stderr, "zbtool season: no scratch folder\n");
            return 1;
        }
        scratch = pattern;
        source = (scratch / "season.lg").string();
        if (!make_new_world_game(source.c_str(), request, error)) {
            std::fprintf(stderr, "zbtool season: %s\n", error.c_str());
            std::filesystem::remove_all(scratch);
            return 1;
        }
    }
    std::string parent, name;
    if (!split_game_path(source.c_str(), parent, name) || !game_folder_holds_game(parent, name)) {
        std::fprintf(stderr, "zbtool season: no game at %s\n", source.c_str());
        return 1;
    }
    int result = 0;
    {
        SAVED_GAMES_PLACE saved_games;
        saved_games.point_at(parent, false);
        DATABASE database(name.c_str());
        if (!database.open_game(1)) {
            std::fprintf(stderr, "zbtool season: the game did not open\n");
            return 1;
        }
        WORLD& world = *database.world;
        if (const char* human = arguments.value("--human"); human && !place_human(database, human)) {
            std::fprintf(stderr, "zbtool season: --human needs ABBR[:ROLE] of a club, role 0 to 2\n");
            database.loaded = 0;
            return 2;
        }
        qelm_srand(uint32_t(run.seed));
        gs_step_profiling = run.profile;
        const CALENDAR_DATE start = world.current_date;
        int32_t days = 0;
        const auto started = std::chrono::steady_clock::now();
        result = run_days(database, run, days);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        std::fprintf(stderr, "zbtool season: %d days in %.1f s\n", days, seconds);
        if (run.live) std::fprintf(stderr, "zbtool season: %d games played live\n", games_played_live);

        std::printf("seed %lld world %s start %s end %s days %d\n", run.seed, name.c_str(), start.format(14),
                    world.current_date.format(14), days);
        print_game_counts(world);
        std::printf("weather rained out %lld suspended %lld called %lld\n",
                    (long long)engine_tallies.rained_out_games, (long long)engine_tallies.suspended_games,
                    (long long)engine_tallies.called_games);
        // What struck away from the field against what the rates promise over the player-days
        // actually rolled.
        std::printf("off-field illnesses %d expected %.1f\n", database.illness_count,
                    database.off_field_expected_illnesses);
        std::printf("off-field injuries %d expected %.1f\n", database.off_field_injury_count,
                    database.off_field_expected_injuries);
        for (const LEAGUE* league : records_of<LEAGUE>(world.leagues)) {
            if (league->inactive) continue;
            print_league_block(database, *league);
            print_standings(database, *league);
        }
        for (const ZBTOOL_SEASON_AUDIT_ENTRY* audit : audits)
            audit->print(database);
        std::printf("reports %d\n", run.reports);
        if (const char* csv = arguments.value("--csv"); csv && !write_csv(database, csv) && !result)
            result = 1;
        std::printf("digest %s\n", world_digest(world).c_str());
        if (const char* out = arguments.value("--save"); out && !save_as(database, out, error)) {
            std::fprintf(stderr, "zbtool season: %s\n", error.c_str());
            if (!result) result = 1;
        }
        database.loaded = 0;
    }
    if (!scratch.empty()) std::filesystem::remove_all(scratch);
    return result;
}

} // namespace

ZBTOOL_COMMAND(season, "(--world GAME.lg | --major-league | --fictional SxDxT [--levels LIST]) [--year Y] "
                       "--seed S (--days N | --to-champion | --seasons N) [--save OUT.lg] [--csv FILE] "
                       "[--events] [--profile] [--live] [--human ABBR[:ROLE]] [--audit LIST]: simulate days "
                       "of a world headless with the day advance and "
                       "print its games, league blocks, standings, playoff series, champions and a digest of "
                       "the world; exit 2 when a day is refused") {
    ZBTOOL_ARGUMENTS arguments;
    if (!zbtool_parse(argc, argv,
                      {{"--world", true},
                       {"--major-league", false},
                       {"--fictional", true},
                       {"--levels", true},
                       {"--year", true},
                       {"--seed", true},
                       {"--days", true},
                       {"--to-champion", false},
                       {"--seasons", true},
                       {"--save", true},
                       {"--csv", true},
                       {"--events", false},
                       {"--profile", false},
                       {"--live", false},
                       {"--human", true},
                       {"--audit", true}},
                      0, 0, arguments))
        return 2;
    SEASON_RUN run;
    return run_season(arguments, run);
}
