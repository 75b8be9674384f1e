// zbtool make-game: makes a new game folder: with the default geography and, for tests and
// benchmarks, generated players; or with a playable world (the major league, or a fictional
// league and its lower levels) built and finished as a new game is. One seed always makes the
// same game.
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "coach.h"
#include "database.h"
#include "game_create.h"
#include "game_new_world.h"
#include "geography.h"
#include "league.h"
#include "league_event.h"
#include "park.h"
#include "player.h"
#include "qelm_string.h"
#include "scheduled_game.h"
#include "team.h"
#include "world.h"
#include "zbtool.h"
#include "zbtool_new_world.h"

namespace {

int run_make_game(int argc, char** argv);

// Registered by hand: the command's name has a hyphen, which an identifier cannot carry.
const bool registered = zbtool_register(
    {"make-game",
     "GAME.lg [--players N] [--teams T] [--seed S]: make a new game folder with the default geography, "
     "N generated players (default 0) and T teams with their parks (default one for every 40 players) "
     "from seed S (default 1); or GAME.lg (--major-league | --fictional SxDxT [--levels 2,3,4,5,6]) "
     "[--year Y] [--seed S] [--fantasy-draft]: a new game with the major league, or a fictional league "
     "of S sub-leagues of D divisions of T clubs with lower levels under it, started in year Y "
     "(default 2015), its players signed unless --fantasy-draft",
     run_make_game});

std::string colour_text(uint32_t argb) {
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", argb & 0xFFFFFFu);
    return text;
}

void print_league(WORLD& world, const LEAGUE& league) {
    std::string structure;
    for (const SUB_LEAGUE& sub : league.sub_leagues) {
        structure += structure.empty() ? "" : " / ";
        for (size_t d = 0; d < sub.divisions.size(); ++d)
            structure += (d ? "," : "") + std::to_string(sub.divisions[d].team_ids.size());
    }
    int32_t scheduled = 0, clubs = league.count_teams(-1);
    for (const SCHEDULED_GAME* game : records_of<SCHEDULED_GAME>(world.schedule))
        if (!game->deleted && game->league_id == league.league_id && game->game_type == GT_REGULAR)
            ++scheduled;
    std::string playoffs;
    for (int32_t round = 0; round < league.max_round && round < LEAGUE_PLAYOFF_ROUNDS; ++round)
        playoffs += (round ? "," : "") + std::to_string(league.best_of[round]);
    std::printf("league %d \"%s\" (%s) level %d parent %d structure %s dh %s games %d scheduled per club %d "
                "schedule %s reputation %d draft rounds %d pool rounds %d attendance %u fantasy draft %d "
                "playoffs mode %d rounds %d [%s] wild cards %d custom %d\n",
                league.league_id, league.name.c_str(), league.abbr.c_str(), league.league_level,
                league.parent_league_id, structure.c_str(),
                league.sub_leagues.empty()                     ? "-"
                : league.sub_leagues.front().designated_hitter ? "yes"
                                                               : "no",
                league.rules_schedule_games_per_team, clubs ? 2 * scheduled / clubs : 0,
                league.schedule_file_1.is_empty() ? "generated" : league.schedule_file_1.c_str(),
                league.league_reputation, league.rules_amateur_draft_rounds, league.generate_draft_rounds,
                league.rules_average_attendance, league.start_fantasy_draft, league.play_off_mode,
                league.max_round, playoffs.c_str(), league.num_wild_cards, league.custom_playoffs);
    for (const SUB_LEAGUE& sub : league.sub_leagues)
        for (const DIVISION& division : sub.divisions)
            std::printf("  division %s / %s: %zu clubs\n", sub.name.c_str(), division.name.c_str(),
                        division.team_ids.size());
}

void print_club(const DATABASE& database, TEAM& team, int32_t reserve) {
    WORLD& world = *database.world;
    const CITY* city = world.geography ? world.geography->find_city(team.city_id) : nullptr;
    const PARK* park = database.get_park(team.park_id);
    int32_t staff = 0;
    for (int32_t post : {team.manager, team.bench_coach, team.general_manager, team.doctor, team.head_scout,
                         team.hitting_coach, team.pitching_coach})
        if (post) ++staff;
    std::printf("club %d \"%s\" (%s) league %d parent %d nation \"%s\" city %d \"%s\" park %d \"%s\" colours",
                team.team_id, team.full_name().c_str(), team.abbr.c_str(), team.league_id,
                team.parent_team_id, world.get_nation_name(team.nation_id).c_str(), team.city_id,
                city ? city->name.c_str() : "", team.park_id, park ? park->name.c_str() : "");
    for (uint32_t colour :
         {team.background_color, team.second_color, team.text_color, team.ballcaps_main_color,
          team.ballcaps_visor_color, team.jersey_main_color, team.jersey_secondary_color,
          team.jersey_pin_stripes_color, team.jersey_away_color})
        std::printf(" %s", colour_text(colour).c_str());
    std::printf(" signed %d reserve %d staff %d owner %s\n", team.count_roster(), reserve, staff,
                team.owner ? "yes" : "no");
}

void print_world(const DATABASE& database, const std::vector<int32_t>& reserves) {
    WORLD& world = *database.world;
    for (LEAGUE* league : records_of<LEAGUE>(world.leagues))
        print_league(world, *league);
    for (TEAM* team : records_of<TEAM>(database.teams))
        print_club(database, *team,
                   size_t(team->team_id) < reserves.size() ? reserves[size_t(team->team_id)] : 0);
    for (const PARK* park : records_of<PARK>(database.parks)) {
        std::printf("park %d \"%s\" capacity %d type %d walls", park->park_id, park->name.c_str(),
                    park->capacity, park->type);
        for (int16_t wall : park->wall_heights)
            std::printf(" %d", wall);
        std::printf(" hits %.3f home runs %.3f\n", park->avg, park->hr);
    }
    for (const LEAGUE_EVENT* event : records_of<LEAGUE_EVENT>(world.league_events))
        if (!event->deleted && event->start_date.is_same_day(world.current_date))
            std::printf("event today: type %d league %d \"%s\"\n", event->type, event->league_id,
                        event->name.c_str());
    int32_t players = 0, eligible = 0, coaches = 0, hired = 0, owners = 0;
    for (const PLAYER* player : records_of<PLAYER>(database.players)) {
        ++players;
        if (player->draft_eligible) ++eligible;
    }
    for (const COACH* coach : records_of<COACH>(database.coaches)) {
        ++coaches;
        if (coach->occupation == STAFF_ROLE_TEAM_OWNER)
            ++owners;
        else if (coach->team_id != 0)
            ++hired;
    }
    std::printf("players %d draft-eligible %d; coaches %d: hired %d unemployed %d owners %d\n", players,
                eligible, coaches, hired, coaches - hired - owners, owners);
}

int make_world(const char* path, const ZBTOOL_ARGUMENTS& arguments) {
    NEW_WORLD_REQUEST request;
    if (!zbtool_new_world_request(arguments, "make-game", request)) return 2;
    request.fantasy_draft = arguments.has("--fantasy-draft");
    QELM_STRING error;
    NEW_WORLD_HOOKS hooks;
    hooks.before_save = print_world;
    bool ok;
    {
        ZBTOOL_GAME_SESSION session("make-game");
        ok = make_new_world_game(path, request, error, hooks);
    }
    if (!ok) {
        std::fprintf(stderr, "zbtool make-game: %s\n", error.c_str());
        return 1;
    }
    std::printf("made %s\n", path);
    return 0;
}

int run_make_game(int argc, char** argv) {
    ZBTOOL_ARGUMENTS arguments;
    if (!zbtool_parse(argc, argv,
                      {{"--players", true},
                       {"--teams", true},
                       {"--seed", true},
                       {"--major-league", false},
                       {"--fictional", true},
                       {"--levels", true},
                       {"--year", true},
                       {"--fantasy-draft", false}},
                      1, 1, arguments))
        return 2;
    const char* path = arguments.words[0];
    const bool world = arguments.has("--major-league") || arguments.has("--fictional");
    if (arguments.has("--major-league") && arguments.has("--fictional")) {
        std::fprintf(stderr, "zbtool make-game: --major-league and --fictional exclude each other\n");
        return 2;
    }
    if (world && (arguments.has("--players") || arguments.has("--teams"))) {
        std::fprintf(stderr,
                     "zbtool make-game: --players and --teams make a game without leagues; they do not "
                     "go with --major-league or --fictional\n");
        return 2;
    }
    if (!world &&
        (arguments.has("--levels") || arguments.has("--year") || arguments.has("--fantasy-draft"))) {
        std::fprintf(stderr, "zbtool make-game: --levels, --year and --fantasy-draft need --major-league or "
                             "--fictional\n");
        return 2;
    }
    if (arguments.has("--levels") && !arguments.has("--fictional")) {
        std::fprintf(stderr, "zbtool make-game: --levels needs --fictional\n");
        return 2;
    }
    if (world) return make_world(path, arguments);

    struct OPTION {
        const char* name;
        long long low, high;
        long long value;
    };
    OPTION options[] = {
        {"--players", 0, 1000000, 0}, {"--teams", 0, 10000, -1}, {"--seed", 0, UINT32_MAX, 1}};
    for (OPTION& option : options) {
        const char* text = arguments.value(option.name);
        if (text && !zbtool_number(text, option.low, option.high, option.value)) {
            std::fprintf(stderr, "zbtool make-game: %s needs a number from %lld to %lld\n", option.name,
                         option.low, option.high);
            return 2;
        }
    }
    GAME_GENERATION generation;
    generation.players = int32_t(options[0].value);
    generation.teams = int32_t(options[1].value);
    generation.seed = uint32_t(options[2].value);
    QELM_STRING error;
    GAME_MADE made;
    bool ok;
    {
        ZBTOOL_GAME_SESSION session("make-game");
        ok = make_new_game(path, generation, error, &made);
    }
    if (!ok) {
        std::fprintf(stderr, "zbtool make-game: %s\n", error.c_str());
        return 1;
    }
    // Generated players include retired ones, which a roster count of the game leaves out.
    std::printf("made %s with %d players and %d teams; %d of the players are retired\n", path,
                generation.players, generated_team_count(generation), made.retired_players);
    return 0;
}

} // namespace
