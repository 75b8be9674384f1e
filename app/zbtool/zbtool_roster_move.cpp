// zbtool roster-move: runs one roster move of a club on a saved game, prints every line it
// wrote (log files, league transactions, mail texts) and the club's lists before and after,
// and saves the game. A move that cannot be made leaves the game folder as it was.
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "database.h"
#include "database_records.h"
#include "game_place.h"
#include "league.h"
#include "player.h"
#include "qelm_string.h"
#include "team.h"
#include "txt_file_cache.h"
#include "zbtool.h"

namespace {

int run_roster_move(int argc, char** argv);

// Registered by hand: the command's name has a hyphen, which an identifier cannot carry.
const bool registered = zbtool_register(
    {"roster-move",
     "GAME.lg --team ID --player ID (--release | --designate | --waivers [--irrevocable] | --claim | "
     "--dl 15|60 | --transfer-60 | --activate | --rehab | --place-active | --place-40 | --promote ID | "
     "--demote ID | --from-complex): run one roster move of the club, print what it wrote and the club's "
     "lists before and after, and save the game",
     run_roster_move});

const char* const MOVES[] = {"--release",     "--designate", "--waivers",     "--claim",        "--dl",
                             "--transfer-60", "--activate",  "--rehab",       "--place-active", "--place-40",
                             "--promote",     "--demote",    "--from-complex"};

int fail(const char* text) {
    std::fprintf(stderr, "zbtool roster-move: %s\n", text);
    return 1;
}

void print_list(const char* name, const int32_t* list) {
    std::printf("  %s:", name);
    for (int32_t slot = 0; slot < TEAM_ID_SLOTS; ++slot)
        if (list[slot] > 0) std::printf(" %d", list[slot]);
    std::printf("\n");
}

void print_lists(const char* when, const TEAM& team) {
    std::printf("%s, %s (team %d):\n", when, team.name.c_str(), team.team_id);
    print_list("roster", team.roster);
    print_list("active", team.active_roster);
    print_list("40-man", team.secondary_roster);
    print_list("disabled", team.disabled_list);
    print_list("playoff", team.playoff_roster);
    print_list("complex", team.international_complex);
}

int32_t organisation_id(const TEAM& team) {
    return team.parent_team_id > 0 ? team.parent_team_id : team.team_id;
}

bool in_organisation(const TEAM& team, const PLAYER& player) {
    const TEAM* top = team.parent_team_id > 0 ? database_find_team(team.parent_team_id) : &team;
    return top && (top->is_in_organization(player.id) || top->is_in_international_complex(player.id) ||
                   player.organization_id == organisation_id(team));
}

// Why the move may not be made, or null.
const char* refusal(const char* move, const TEAM& team, const PLAYER& player, const TEAM* target) {
    const bool mine = in_organisation(team, player);
    if (std::strcmp(move, "--claim") == 0) {
        if (mine) return "a club cannot claim its own player";
        if (!player.is_on_waivers) return "the player is not on waivers";
        return nullptr;
    }
    if (!mine) return "the player belongs to another organisation";
    const bool disabled = team.is_on_dl60_list(player.id, false);
    if (std::strcmp(move, "--dl") == 0 && disabled) return "the player is on a disabled list already";
    if (std::strcmp(move, "--dl") == 0 && !player.injury_is_injured) return "the player is not injured";
    if ((std::strcmp(move, "--activate") == 0 || std::strcmp(move, "--rehab") == 0) && !disabled)
        return "the player is not on a disabled list";
    if (std::strcmp(move, "--transfer-60") == 0 && (!disabled || player.is_on_dl60))
        return "the player is not on the short disabled list";
    if (std::strcmp(move, "--waivers") == 0 && player.is_on_waivers)
        return "the player is on waivers already";
    if (std::strcmp(move, "--from-complex") == 0 && !team.is_in_international_complex(player.id))
        return "the player is not in the club's international complex";
    if ((std::strcmp(move, "--promote") == 0 || std::strcmp(move, "--demote") == 0)) {
        if (!target) return "the target team does not exist";
        if (organisation_id(*target) != organisation_id(team))
            return "the target team is of another organisation";
        if (target->team_id == player.team_id) return "the player plays for the target team already";
    }
    return nullptr;
}

// Runs the move; false when the club refused it.
bool run_move(const char* move, const char* value, TEAM& team, PLAYER& player, TEAM* target,
              bool irrevocable) {
    if (std::strcmp(move, "--release") == 0) {
        team.release_player(player, true, false);
        return true;
    }
    if (std::strcmp(move, "--designate") == 0) return team.designate_for_assignment(player);
    if (std::strcmp(move, "--waivers") == 0) {
        team.place_on_waivers(player, irrevocable);
        return true;
    }
    if (std::strcmp(move, "--claim") == 0) return team.claim_off_waivers(player);
    if (std::strcmp(move, "--dl") == 0)
        return team.place_on_disabled_list(player, std::strcmp(value, "60") == 0);
    if (std::strcmp(move, "--transfer-60") == 0) return team.transfer_to_60_day_dl(player);
    if (std::strcmp(move, "--activate") == 0) return team.activate_from_dl(player, true);
    if (std::strcmp(move, "--rehab") == 0) return team.send_on_rehab(player);
    if (std::strcmp(move, "--place-active") == 0) return team.place_on_active_roster(player);
    if (std::strcmp(move, "--place-40") == 0) return team.place_on_secondary_roster(player);
    if (std::strcmp(move, "--promote") == 0) return team.promote_to_team(player, target->team_id);
    if (std::strcmp(move, "--demote") == 0) return team.demote_to_team(player, target->team_id);
    return team.promote_from_international_complex(player, nullptr);
}

int run_roster_move(int argc, char** argv) {
    ZBTOOL_ARGUMENTS arguments;
    if (!zbtool_parse(argc, argv,
                      {{"--team", true},
                       {"--player", true},
                       {"--release", false},
                       {"--designate", false},
                       {"--waivers", false},
                       {"--irrevocable", false},
                       {"--claim", false},
                       {"--dl", true},
                       {"--transfer-60", false},
                       {"--activate", false},
                       {"--rehab", false},
                       {"--place-active", false},
                       {"--place-40", false},
                       {"--promote", true},
                       {"--demote", true},
                       {"--from-complex", false}},
                      1, 1, arguments))
        return 2;
    const char* move = nullptr;
    for (const char* name : MOVES)
        if (arguments.has(name)) {
            if (move) return fail("name one move only");
            move = name;
        }
    long long team_id = 0, player_id = 0, target_id = 0;
    if (!arguments.value("--team") || !zbtool_number(arguments.value("--team"), 1, INT_MAX, team_id))
        return fail("--team needs a team id from 1 on");
    if (!arguments.value("--player") || !zbtool_number(arguments.value("--player"), 1, INT_MAX, player_id))
        return fail("--player needs a player id from 1 on");
    if (!move) return fail("name a move");
    if (arguments.has("--irrevocable") && std::strcmp(move, "--waivers") != 0)
        return fail("--irrevocable goes with --waivers only");
    const char* value = arguments.value(move);
    if (std::strcmp(move, "--dl") == 0 && std::strcmp(value, "15") != 0 && std::strcmp(value, "60") != 0)
        return fail("--dl takes 15 or 60");
    if ((std::strcmp(move, "--promote") == 0 || std::strcmp(move, "--demote") == 0) &&
        !zbtool_number(value, 1, INT_MAX, target_id))
        return fail("--promote and --demote need a team id from 1 on");

    std::string parent, name;
    if (!split_game_path(arguments.words[0], parent, name))
        return fail("game folder names must end in \".lg\"");
    if (!game_folder_holds_game(parent, name)) return fail("no game at that path");
    install_game_tool_hooks();
    ZBTOOL_GAME_SESSION session("roster-move");
    SAVED_GAMES_PLACE saved_games;
    if (!saved_games.point_at(parent, false)) return fail("the game's folder does not exist");
    DATABASE database(name.c_str());
    if (!database.open_game(1)) return fail("the game did not open");
    TXT_FILE_CACHE* previous_cache = txt_file_cache;
    TXT_FILE_CACHE cache;
    txt_file_cache = &cache;
    // Until the game is saved the database must not count as a loaded game, whose closing
    // could write to its folder.
    struct RESTORE {
        TXT_FILE_CACHE* previous;
        DATABASE& database;
        bool saved = false;
        ~RESTORE() {
            txt_file_cache = previous;
            if (!saved) database.loaded = 0;
        }
    } restore{previous_cache, database};

    TEAM* team = database_find_team(int32_t(team_id));
    PLAYER* player = database_find_player(int32_t(player_id));
    TEAM* target = target_id ? database_find_team(int32_t(target_id)) : nullptr;
    if (!team || team->deleted) return fail("no team with that id");
    if (!player || player->deleted) return fail("no player with that id");
    if (const char* why = refusal(move, *team, *player, target)) return fail(why);

    print_lists("before", *team);
    std::vector<size_t> transactions_before;
    for (int32_t i = 0; i < database_leagues().get_length(); ++i)
        transactions_before.push_back(database_leagues().get_as<LEAGUE>(i)->transactions.size());
    if (!run_move(move, value, *team, *player, target, arguments.has("--irrevocable"))) {
        // The move changed nothing; the game is not saved, so its folder stays as it was.
        cache.drop_player_history(-1);
        return fail("the club cannot make that move (a full list or a rule stops it)");
    }
    for (int32_t i = 0; i < cache.get_length(); ++i) {
        const TXT_FILE_CACHE_ITEM* item = cache.get(i);
        std::printf("file %d/%d: %s", item->kind, item->id, item->line.c_str());
    }
    for (int32_t i = 0; i < database_leagues().get_length(); ++i) {
        const LEAGUE* league = database_leagues().get_as<LEAGUE>(i);
        for (size_t n = transactions_before[size_t(i)]; n < league->transactions.size(); ++n) {
            const LEAGUE_TRANS& entry = *league->transactions[n];
            std::printf("league %d transaction: kind %d, player %d, team %d, other team %d, \"%s\"\n",
                        league->league_id, entry.kind, entry.player_id, entry.team_id, entry.other_team_id,
                        entry.text.c_str());
        }
    }
    for (TEAM* club : {team, target})
        if (club) {
            if (!club->players_received_text.is_empty())
                std::printf("mail of team %d, received: %s", club->team_id,
                            club->players_received_text.c_str());
            if (!club->players_lost_text.is_empty())
                std::printf("mail of team %d, lost: %s", club->team_id, club->players_lost_text.c_str());
        }
    print_lists("after", *team);
    if (!cache.flush_txt_file_cache()) return fail("the log files could not be written");
    if (!database.save_database(1)) return fail("the game did not save");
    restore.saved = true;
    return 0;
}

} // namespace
