// zbtool trade: builds a trade between two clubs of a saved game, prints whether it may be made,
// each club's trade values and its verdict with the full report, and with --execute carries it
// out, prints what it wrote and saves the game. Bad input changes nothing.
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "database.h"
#include "database_records.h"
#include "date_helpers.h"
#include "game_place.h"
#include "player.h"
#include "ptrarray.h"
#include "team.h"
#include "text_file.h"
#include "trade.h"
#include "trade_log.h"
#include "txt_file_cache.h"
#include "world.h"
#include "zbtool.h"

namespace {

int fail(const char* text) {
    std::fprintf(stderr, "zbtool trade: %s\n", text);
    return 1;
}

// "1,2,3" into numbers within low..high; false on anything else.
bool read_list(const char* text, long long low, long long high, std::vector<int32_t>& out) {
    if (!text) return true;
    std::string rest = text;
    while (true) {
        const size_t comma = rest.find(',');
        long long value = 0;
        if (!zbtool_number(rest.substr(0, comma).c_str(), low, high, value)) return false;
        out.push_back(int32_t(value));
        if (comma == std::string::npos) return true;
        rest.erase(0, comma + 1);
    }
}

void print_values(TEAM& club) {
    PTRARRAY list;
    club.build_organization_player_list(list, false);
    const int32_t current = club.get_trade_value(list, 0);
    const int32_t future = club.get_trade_value(list, 1);
    const int32_t prospects = club.get_trade_value(list, 2);
    std::printf("%s (team %d) trade values: current %d, future %d, prospects %d\n",
                text_to_utf8(club.name.c_str()).c_str(), club.team_id, current, future, prospects);
}

void print_log(const TRADE_LOG& log) {
    std::printf("history entry: %s\n  date %s, message %d\n", text_to_utf8(log.summary.c_str()).c_str(),
                format_calendar_date(log.date, 2).c_str(), log.message_id);
    for (int32_t side = 0; side < 2; ++side) {
        std::printf("  side %d: team %d, cash %d, players", side, log.team_ids[side], log.cash[side]);
        for (int32_t id : log.player_ids[side])
            if (id) std::printf(" %d", id);
        std::printf(", rounds");
        for (int32_t round : log.draft_rounds[side])
            if (round) std::printf(" %d", round);
        std::printf("\n");
    }
}

ZBTOOL_COMMAND(trade, "GAME.lg --team A --with B [--give IDS] [--get IDS] [--give-rounds R,...] "
                      "[--get-rounds R,...] [--give-cash N] [--get-cash N] [--difficulty -2..2] "
                      "[--preference -2..2] [--execute]: build a trade, print its checks, both clubs' "
                      "trade values and verdicts, and with --execute carry it out and save the game") {
    ZBTOOL_ARGUMENTS a;
    if (!zbtool_parse(argc, argv,
                      {{"--team", true},
                       {"--with", true},
                       {"--give", true},
                       {"--get", true},
                       {"--give-rounds", true},
                       {"--get-rounds", true},
                       {"--give-cash", true},
                       {"--get-cash", true},
                       {"--difficulty", true},
                       {"--preference", true},
                       {"--execute", false}},
                      1, 1, a))
        return 1;
    long long team_a = 0, team_b = 0, give_cash = 0, get_cash = 0, difficulty = 0, preference = 0;
    if (!a.value("--team") || !zbtool_number(a.value("--team"), 1, INT_MAX, team_a))
        return fail("--team needs a team id from 1 on");
    if (!a.value("--with") || !zbtool_number(a.value("--with"), 1, INT_MAX, team_b))
        return fail("--with needs a team id from 1 on");
    if (team_a == team_b) return fail("a club cannot trade with itself");
    if (!zbtool_number_option(a, "trade", "--give-cash", 0, INT_MAX, give_cash) ||
        !zbtool_number_option(a, "trade", "--get-cash", 0, INT_MAX, get_cash) ||
        !zbtool_number_option(a, "trade", "--difficulty", -2, 2, difficulty) ||
        !zbtool_number_option(a, "trade", "--preference", -2, 2, preference))
        return 1;
    std::vector<int32_t> give, get, give_rounds, get_rounds;
    if (!read_list(a.value("--give"), 1, INT_MAX, give) || !read_list(a.value("--get"), 1, INT_MAX, get))
        return fail("--give and --get take player ids from 1 on, separated by commas");
    if (!read_list(a.value("--give-rounds"), 1, 100, give_rounds) ||
        !read_list(a.value("--get-rounds"), 1, 100, get_rounds))
        return fail("--give-rounds and --get-rounds take draft rounds from 1 on, separated by commas");
    if (give.size() > 5 || get.size() > 5 || give_rounds.size() > 5 || get_rounds.size() > 5)
        return fail("a side gives at most five players and five draft picks");

    std::string parent, name;
    if (!split_game_path(a.words[0], parent, name)) return fail("game folder names must end in \".lg\"");
    if (!game_folder_holds_game(parent, name)) return fail("no game at that path");
    install_game_tool_hooks();
    ZBTOOL_GAME_SESSION session("trade");
    SAVED_GAMES_PLACE saved_games;
    if (!saved_games.point_at(parent, false)) return fail("the game's folder does not exist");
    DATABASE database(name.c_str());
    if (!database.open_game(1)) return fail("the game did not open");
    TXT_FILE_CACHE* previous_cache = txt_file_cache;
    TXT_FILE_CACHE cache;
    txt_file_cache = &cache;
    struct RESTORE {
        TXT_FILE_CACHE* previous;
        DATABASE& database;
        bool saved = false;
        ~RESTORE() {
            txt_file_cache = previous;
            if (!saved) database.loaded = 0;
        }
    } restore{previous_cache, database};

    TEAM* clubs[2] = {database_find_team(int32_t(team_a)), database_find_team(int32_t(team_b))};
    for (TEAM* club : clubs)
        if (!club || club->deleted || club->parent_team_id != 0)
            return fail("both clubs must exist and be the top club of their organisation");
    if (!database.world) return fail("the game has no world");
    WORLD_SETTINGS& settings = database.world->settings;
    const int32_t kept_difficulty = settings.trading_difficulty,
                  kept_preference = settings.trading_preference;
    if (a.has("--difficulty")) settings.trading_difficulty = int32_t(difficulty);
    if (a.has("--preference")) settings.trading_preference = int32_t(preference);

    TRADE* trade = database.get_or_create_trade(clubs[0]->team_id, clubs[1]->team_id);
    if (!trade) return fail("no trade could be made");
    trade->clear_items();
    for (int32_t side = 0; side < 2; ++side)
        for (int32_t id : side == 0 ? give : get) {
            const PLAYER* p = database_find_player(id);
            // A player is given by the club of his organisation only: asked on the wrong side he
            // would silently change sides.
            const bool on_side = p && p->organization_id == clubs[side]->team_id;
            if (!on_side || !trade->add_player_by_id(id)) {
                std::string why = "player " + std::to_string(id) +
                                  (!p ? " does not exist"
                                   : p->organization_id != clubs[side]->team_id
                                       ? " is not of that club's organisation"
                                       : " cannot be traded now (listed twice, in another trade or barred)");
                return fail(why.c_str());
            }
        }
    for (size_t i = 0; i < give_rounds.size(); ++i)
        trade->draft_rounds[0][i] = give_rounds[i];
    for (size_t i = 0; i < get_rounds.size(); ++i)
        trade->draft_rounds[1][i] = get_rounds[i];
    trade->cash[0] = int32_t(give_cash);
    trade->cash[1] = int32_t(get_cash);

    const char* failure = nullptr;
    const bool valid = trade->is_valid(true, &failure);
    if (valid)
        std::printf("valid\n");
    else
        std::printf("not valid: %s\n", failure ? failure : "?");
    for (TEAM* club : clubs)
        print_values(*club);
    int32_t scores[2];
    for (int32_t side = 0; side < 2; ++side) {
        QELM_STRING report;
        scores[side] = trade->evaluate(side, &report);
        std::printf("--- %s's verdict\n%s", text_to_utf8(clubs[side]->name.c_str()).c_str(),
                    text_to_utf8(report.c_str()).c_str());
        std::printf("score %d\n", scores[side]);
    }
    if (!a.has("--execute")) return 0;
    if (!valid) return fail("the trade is not valid and was not carried out");
    settings.trading_difficulty = kept_difficulty;
    settings.trading_preference = kept_preference;
    trade->proposed = trade->answered = trade->accepted = 1;
    const int32_t logs_before = database.trade_logs.get_length();
    if (!trade->execute()) return fail("the trade could not be carried out (a club has no room)");
    if (trade->waiver_trade) std::printf("waiting for waivers\n");
    for (int32_t i = 0; i < cache.get_length(); ++i) {
        const TXT_FILE_CACHE_ITEM* item = cache.get(i);
        std::printf("file %d/%d: %s", item->kind, item->id, text_to_utf8(item->line.c_str()).c_str());
    }
    for (int32_t i = logs_before; i < database.trade_logs.get_length(); ++i)
        print_log(*database.trade_logs.get_as<TRADE_LOG>(i));
    if (!cache.flush_txt_file_cache()) return fail("the log files could not be written");
    if (!database.save_database(1)) return fail("the game did not save");
    restore.saved = true;
    return 0;
}

} // namespace
