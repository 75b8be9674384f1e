// zbtool calendar: builds the season calendar of a bare league of a given structure, whose
// schedule is generated from the derived start date, and prints the start date and every event
// in date order, to check the calendar rules by eye and in tests.
#include <algorithm>
#include <cstdio>
#include <vector>

#include "database.h"
#include "league.h"
#include "league_event.h"
#include "random.h"
#include "scheduled_game.h"
#include "team.h"
#include "world.h"
#include "zbtool.h"

namespace {

constexpr const char* usage_text =
    "--structure SxDxT --start YYYY-MM-DD [--games G] [--spring-weeks W] [--force-day D]: the season "
    "events of a bare league whose preferred start date is the given one (forced onto weekday D, 1 Sunday "
    "to 7 Saturday, when given), with spring training of W weeks (0: the default five)";

constexpr const char* weekdays[] = {"---", "Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

struct OPTIONS {
    long sub_leagues = 0, divisions = 0, teams = 0;
    long long games = 162, spring_weeks = 0, force_day = -1;
    CALENDAR_DATE start;
};

bool read_options(int argc, char** argv, OPTIONS& o) {
    ZBTOOL_ARGUMENTS a;
    if (!zbtool_parse(argc, argv,
                      {{"--structure", true},
                       {"--start", true},
                       {"--games", true},
                       {"--spring-weeks", true},
                       {"--force-day", true}},
                      0, 0, a))
        return false;
    const char* structure = a.value("--structure");
    if (!structure || std::sscanf(structure, "%ldx%ldx%ld", &o.sub_leagues, &o.divisions, &o.teams) != 3 ||
        o.sub_leagues < 1 || o.sub_leagues > 4 || o.divisions < 1 || o.divisions > 10 || o.teams < 1 ||
        o.teams > 40)
        return false;
    if (!parse_date_text(a.value("--start"), o.start)) return false;
    if (a.has("--games") && !zbtool_number(a.value("--games"), 1, 400, o.games)) return false;
    if (a.has("--spring-weeks") && !zbtool_number(a.value("--spring-weeks"), 0, 6, o.spring_weeks))
        return false;
    // Any stored weekday may be tried: one outside 1..7 forces none.
    if (a.has("--force-day") && !zbtool_number(a.value("--force-day"), 0, 255, o.force_day)) return false;
    return true;
}

const char* weekday(const CALENDAR_DATE& date) {
    return weekdays[date.day_of_week()];
}

// One league in a game of its own, current while it lives, in the world's list.
class CALENDAR_GAME {
public:
    DATABASE database{"calendar"};
    LEAGUE* league = new LEAGUE;
    DATABASE* previous = current_database;

    explicit CALENDAR_GAME(const OPTIONS& o) {
        current_database = &database;
        database.world = new WORLD(&database);
        database.world->leagues.add(league);
        league->league_id = 1;
        league->name.assign("Calendar League");
        league->set_default_season_dates(int16_t(o.start.year));
        league->preferred_start_date = o.start;
        league->rules_spring_training = 1;
        league->spring_training_weeks = int16_t(o.spring_weeks);
        league->rules_schedule_force_start_day = o.force_day >= 0 ? 1 : 0;
        if (o.force_day >= 0) league->rules_schedule_preferred_start_day = int16_t(o.force_day);
        // The calendar is built at new year, before the season.
        database.world->current_date.set_date(1, 1, o.start.year);
        league->reset_season_start_date(*database.world);
        league->season_year = league->start_date.year;
        league->rules_schedule_games_per_team = int32_t(o.games);
        league->rules_schedule_typical_series = 3;
        league->rules_schedule_balanced = 1;
        int32_t id = 0;
        for (long s = 0; s < o.sub_leagues; ++s) {
            SUB_LEAGUE& sub = league->sub_leagues.emplace_back();
            for (long d = 0; d < o.divisions; ++d) {
                DIVISION& division = sub.divisions.emplace_back();
                for (long t = 0; t < o.teams; ++t) {
                    auto* team = new TEAM("Club");
                    team->team_id = ++id;
                    team->league_id = league->league_id;
                    database.teams.add(team);
                    division.team_ids.push_back(id);
                }
            }
        }
    }
    ~CALENDAR_GAME() { current_database = previous; }
    CALENDAR_GAME(const CALENDAR_GAME&) = delete;
    CALENDAR_GAME& operator=(const CALENDAR_GAME&) = delete;
};

} // namespace

ZBTOOL_COMMAND(calendar, usage_text) {
    OPTIONS o;
    if (!read_options(argc, argv, o)) {
        std::fprintf(stderr, "usage: zbtool calendar %s\n", usage_text);
        return 2;
    }
    qelm_srand(1);
    CALENDAR_GAME game(o);
    WORLD& world = *game.database.world;
    LEAGUE& league = *game.league;
    if (!world.make_fictional_schedule(league.league_id, int32_t(o.games), league.start_date, 3, 1, 0,
                                       GT_REGULAR, 1, nullptr)) {
        std::fprintf(stderr, "zbtool calendar: no schedule was made\n");
        return 1;
    }
    league.create_season_events(world, 0);
    std::printf("start_date %s %s\n", league.start_date.format(14), weekday(league.start_date));
    std::vector<const LEAGUE_EVENT*> events;
    for (int32_t i = 0; i < world.league_events.length; ++i)
        if (const auto* event = world.league_events.get_as<LEAGUE_EVENT>(i); event && !event->deleted)
            events.push_back(event);
    std::stable_sort(events.begin(), events.end(), [](const LEAGUE_EVENT* a, const LEAGUE_EVENT* b) {
        return a->start_date.compare_day(b->start_date) < 0;
    });
    for (const LEAGUE_EVENT* event : events)
        std::printf("%s %s %2d %s\n", event->start_date.format(14), weekday(event->start_date), event->type,
                    event->name.c_str());
    return 0;
}
