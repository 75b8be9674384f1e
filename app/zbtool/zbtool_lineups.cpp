// zbtool lineups: builds fixture clubs of generated players (or opens a game) and runs the
// computer's pitching staff and line-ups on every club, then prints each club's rotation, bullpen
// roles, the starters of the coming week, and each depth chart and batting order with the
// position ratings, to check the staff and line-up building by eye and in tests.
#include <climits>
#include <cstdio>
#include <string>

#include "database.h"
#include "database_records.h"
#include "game_place.h"
#include "geography.h"
#include "league.h"
#include "player.h"
#include "random.h"
#include "team.h"
#include "team_fixture_clubs.h"
#include "text_file.h"
#include "world.h"
#include "zbtool.h"

namespace {

int run_lineups(int argc, char** argv);

const bool registered = zbtool_register(
    {"lineups",
     "(--fixture [--clubs N] | --world GAME.lg) [--seed S]: build N fixture clubs of generated players "
     "(default 30) or open a game, set every club's pitching staff, depth charts and batting orders, and "
     "print the rotation, bullpen roles, the next seven days' starters, each depth chart and batting order",
     run_lineups});

constexpr const char* position_names[13] = {"-",  "P",  "C",  "1B", "2B", "3B", "SS",
                                            "LF", "CF", "RF", "DH", "PH", "PR"};
constexpr const char* role_names[9] = {"-",          "Starting Rotation", "Emergency SP",
                                       "Specialist", "Long Relief",       "Middle Relief",
                                       "Setup",      "Stopper",           "Closer"};
constexpr const char* type_names[4] = {"Lineup vs RHP", "Lineup vs LHP", "Lineup vs RHP+DH",
                                       "Lineup vs LHP+DH"};

int refuse(const char* reason) {
    std::fprintf(stderr, "zbtool lineups: %s\n", reason);
    return 2;
}

std::string name_of(const PLAYER* player) {
    return player ? text_to_utf8(player->get_name()) : std::string("-");
}

int32_t rating_at(const PLAYER* player, int32_t position) {
    return player && position >= 2 && position <= 9 ? player->get_position_rating(position, false, false) : 0;
}

void print_staff(TEAM& team) {
    std::printf("  rotation: size %d, mode %d, next starter %d\n", team.rotation_size, team.rotation_mode,
                team.next_starter);
    for (int32_t place = 0; place < 6; ++place) {
        const PLAYER* p = database_find_player(team.rotation[place]);
        if (!p) continue;
        FATIGUE_STATE state;
        std::printf("    %d. %d %s, role class %d, readiness %.0f\n", place + 1, p->id, name_of(p).c_str(),
                    p->get_pitcher_role_class(0, false), p->get_fatigue(state, false).readiness);
    }
    std::printf("  bullpen:\n");
    PTRARRAY active;
    team.build_active_roster_list(active, false);
    for (int32_t i = 0; i < active.get_length(); ++i) {
        auto* p = active.get_as<PLAYER>(i);
        if (!p || p->position != 1 || team.get_pitcher_role_rank(p->id) == 1) continue;
        PLAYER_STRATEGY* s = p->get_strategy(team.team_id);
        const int32_t primary = s->primary_role() <= 8 ? s->primary_role() : 0;
        const int32_t secondary = s->secondary_role() <= 8 ? s->secondary_role() : 0;
        std::printf("    %d %s: %s (usage %d), second role %s, role class %d\n", p->id, name_of(p).c_str(),
                    role_names[primary], s->usage_option(), role_names[secondary],
                    p->get_pitcher_role_class(0, false));
    }
    std::printf("  starters, next seven days:");
    for (int32_t day = 0; day < 7; ++day)
        std::printf(" %d", team.get_starter_in_days(day));
    std::printf("\n");
}

void print_lineups(TEAM& team) {
    for (int32_t type = 0; type < 4; ++type) {
        std::printf("  %s\n", type_names[type]);
        const int32_t last = type < 2 ? 9 : 10;
        for (int32_t position = 2; position <= 12; ++position) {
            if (position > last && position < 11) continue;
            const DEPTH_CHART_ENTRY& entry = team.depth_charts[type][position];
            const PLAYER* starter = database_find_player(entry.starter);
            std::printf("    %-2s", position_names[position]);
            if (position <= last)
                std::printf(" %d %s (%d)", entry.starter, name_of(starter).c_str(),
                            rating_at(starter, position));
            for (int32_t n = 0; n < 4; ++n) {
                const DEPTH_CHART_SUB& sub = entry.subs[n];
                if (!sub.player_id) continue;
                const PLAYER* p = database_find_player(sub.player_id);
                if (position > 10)
                    std::printf(" %d. %d %s", n + 1, sub.player_id, name_of(p).c_str());
                else if (n == 2)
                    std::printf("; late glove %d %s (%d)", sub.player_id, name_of(p).c_str(),
                                rating_at(p, position));
                else
                    std::printf("; backup %d: %d %s (%d) usage %d", n + 1, sub.player_id, name_of(p).c_str(),
                                rating_at(p, position), sub.value_a);
            }
            std::printf("\n");
        }
        std::printf("    order:");
        for (const LINEUP_SLOT& slot : team.lineups[type]) {
            const PLAYER* p = database_find_player(slot.player_id);
            if (p)
                std::printf(" %d %s %s (%d);", p->id, name_of(p).c_str(), position_names[slot.position % 13],
                            rating_at(p, slot.position));
            else
                std::printf(" -;");
        }
        std::printf("\n");
    }
}

// The computer's staff and line-ups for the club, for the four situations.
void set_club(TEAM& team) {
    team.set_pitching_staff(0);
    for (int32_t type = 0; type < 4; ++type)
        team.auto_set_lineups(type, 0);
    team.auto_set_batting_orders(team.manager, false);
}

void run_clubs(DATABASE& database) {
    for (int32_t i = 0; i < database.teams.get_length(); ++i) {
        TEAM* team = database.teams.get_as<TEAM>(i);
        if (!team || team->deleted || team->count_active() == 0) continue;
        set_club(*team);
        std::printf("club %d %s (league %d)\n", team->team_id,
                    text_to_utf8(team->full_name().c_str()).c_str(), team->league_id);
        print_staff(*team);
        print_lineups(*team);
    }
}

int run_lineups(int argc, char** argv) {
    ZBTOOL_ARGUMENTS a;
    if (!zbtool_parse(argc, argv,
                      {{"--fixture", false}, {"--clubs", true}, {"--world", true}, {"--seed", true}}, 0, 0,
                      a))
        return 2;
    long long clubs = 30, seed = 1;
    if (a.has("--fixture") == a.has("--world")) return refuse("give either --fixture or --world GAME.lg");
    if (a.has("--clubs") && !a.has("--fixture")) return refuse("--clubs goes with --fixture");
    if (!zbtool_number_option(a, "lineups", "--clubs", 1, 1000, clubs) ||
        !zbtool_number_option(a, "lineups", "--seed", 0, 4294967295LL, seed))
        return 2;
    qelm_srand(uint32_t(seed));

    if (a.has("--fixture")) {
        ZBTOOL_GAME_SESSION session("lineups", false);
        DATABASE database("lineups");
        DATABASE* previous = current_database;
        int result = zbtool_installation_world(database, "lineups") ? 0 : 1;
        if (result == 0) {
            auto* league = new LEAGUE;
            league->league_id = 1;
            league->nation_id = database.world->geography->get_usa_nation_id();
            league->league_state = LEAGUE_STATE_REGULAR_SEASON;
            database.world->leagues.add(league);
            league->set_default_financials();
            league->set_default_roster_composition();
            league->set_default_league_totals();
            league->set_level_modifiers(database);
            league->set_default_player_origins(true, false);
            qelm_srand(uint32_t(seed));
            if (!build_fixture_clubs(database, *league, int32_t(clubs))) {
                std::fprintf(stderr, "zbtool lineups: the fixture clubs could not be made\n");
                result = 1;
            } else {
                run_clubs(database);
            }
        }
        current_database = previous;
        return result;
    }

    std::string parent, name;
    if (!split_game_path(a.value("--world"), parent, name))
        return refuse("the game folder's name must end in \".lg\"");
    if (!game_folder_holds_game(parent, name)) return refuse("no game there");
    install_game_tool_hooks();
    ZBTOOL_GAME_SESSION session("lineups");
    SAVED_GAMES_PLACE saved_games;
    if (!saved_games.point_at(parent, false)) return refuse("the game's folder does not exist");
    DATABASE game(name.c_str());
    if (!game.open_game(1)) return refuse("the game did not open");
    run_clubs(game);
    // The command only shows what the computer would set: the game is not saved.
    game.loaded = 0;
    return 0;
}

} // namespace
