// zbtool history: prints a league's memory as the game keeps it: each season's history record
// (champion, award winners, structure, playoff fixtures, Hall of Fame shares, the season look-ups),
// the career record book's 22 lists and the accomplishments; it can rebuild the record book and
// run the season leaders over every season first, printing the triple crowns that pass finds.
#include <cstdio>
#include <string>

#include "career_record_book.h"
#include "database.h"
#include "game_place.h"
#include "league.h"
#include "player.h"
#include "player_records.h"
#include "team.h"
#include "world.h"
#include "zbtool.h"

namespace {

int run_history(int argc, char** argv);

const bool registered = zbtool_register(
    {"history",
     "GAME.lg [--league ID] [--year Y] [--rebuild-record-book] [--season-leaders [--announce]]: print the "
     "league's history records, its career record book and its accomplishments; --rebuild-record-book "
     "rebuilds the book first; --season-leaders computes every season's leaders in turn (with --announce "
     "as at a season's end) and prints the triple crowns found",
     run_history});

int refuse(const char* reason) {
    std::fprintf(stderr, "zbtool history: %s\n", reason);
    return 2;
}

// A player as his historical id when he has one, else "#id".
std::string player_text(int32_t id) {
    if (id <= 0) return "-";
    const PLAYER* player = game_database()->get_player(id);
    if (player && !player->historical_id.is_empty()) return player->historical_id.c_str();
    return "#" + std::to_string(id);
}

std::string team_text(int32_t id) {
    if (id <= 0) return "-";
    const TEAM* team = game_database()->get_team(id);
    if (team && !team->abbr.is_empty()) return team->abbr.c_str();
    return "#" + std::to_string(id);
}

std::string ids_text(const int32_t* ids, int32_t count) {
    std::string out;
    for (int32_t i = 0; i < count; ++i)
        if (ids[i] > 0) out += " " + std::to_string(i) + ":" + player_text(ids[i]);
    return out.empty() ? " -" : out;
}

void print_history(const LEAGUE& league, const LEAGUE_HISTORY& h) {
    std::printf("season %d champion %s games %d era %.2f\n", int(h.year), team_text(h.winner).c_str(),
                int(league.get_games_per_team(h.year)), league.get_league_era(h.year));
    for (int32_t s = 0; s < int32_t(h.sub_leagues.size()) && s < 2; ++s) {
        std::printf("  sub-league %d %s pennant %s mvp %s pitcher %s rookie %s reliever %s custom %s\n",
                    int(s), h.sub_leagues[size_t(s)].abbr.c_str(),
                    team_text(league.get_pennant_winner(h.year, s)).c_str(),
                    player_text(h.best_hitter_id[s]).c_str(), player_text(h.best_pitcher_id[s]).c_str(),
                    player_text(h.best_rookie_id[s]).c_str(), player_text(h.best_reliever_id[s]).c_str(),
                    player_text(h.custom_award_id[s]).c_str());
        std::printf("    fielders%s\n    hitters%s\n    all-stars%s\n",
                    ids_text(h.best_fielder_id[s], 10).c_str(),
                    ids_text(h.best_hitter_by_position_id[s], 11).c_str(),
                    ids_text(h.all_star_ids[s], HISTORY_ALL_STARS).c_str());
        for (const DIVISION& division : h.sub_leagues[size_t(s)].divisions) {
            std::printf("    division %s:", division.name.c_str());
            for (int32_t id : division.team_ids)
                std::printf(" %s", team_text(id).c_str());
            std::printf("\n");
        }
    }
    for (const PLAYOFF_SERIES& series : h.playoff_series)
        std::printf("  round %d %s-%s %d-%d winner %s\n", int(series.round),
                    team_text(series.team_id0).c_str(), team_text(series.team_id1).c_str(),
                    int(series.result0), int(series.result1), team_text(series.winner).c_str());
    for (const HOF_VOTE& vote : h.hof_votes)
        std::printf("  hall of fame %s %.4f\n", player_text(vote.player_id).c_str(), vote.vote_share);
}

// The sub-league whose wins (or home runs) the crown winner led that season.
std::string crown_sub_league(const LEAGUE_HISTORY& season, int32_t player_id, bool pitching) {
    const PLAYER* player = game_database()->get_player(player_id);
    const int32_t category = pitching ? 29 : 8;
    for (int32_t i = 0; player && i < player->leaders.get_length(); ++i) {
        const auto* entry = player->leaders.get_as<PLAYER_LEAGUE_LEADER>(i);
        if (entry && entry->year == season.year && entry->category == category && entry->place == 1 &&
            entry->sub_league_id < season.sub_leagues.size())
            return season.sub_leagues[entry->sub_league_id].abbr.c_str();
    }
    return "-";
}

void print_record_book(const CAREER_RECORD_BOOK& book) {
    for (int32_t row = 0; row < CAREER_RECORD_BOOK::list_count; ++row) {
        std::printf("record list %d code %d %s\n", int(row), int(CAREER_RECORD_BOOK::list_code(row)),
                    row < CAREER_RECORD_BOOK::season_lists ? "season" : "career");
        int32_t place = 0;
        for (const auto& entry : book.lists[row])
            std::printf("  %d %s %d %04d-%02d-%02d %s\n", int(++place), player_text(entry->player_id).c_str(),
                        int(entry->value), int(entry->date.year), int(entry->date.month),
                        int(entry->date.day), team_text(entry->team_id).c_str());
    }
}

int run_history(int argc, char** argv) {
    ZBTOOL_ARGUMENTS a;
    if (!zbtool_parse(argc, argv,
                      {{"--league", true},
                       {"--year", true},
                       {"--rebuild-record-book", false},
                       {"--season-leaders", false},
                       {"--announce", false}},
                      1, 1, a))
        return 2;
    long long league_id = 0, year = 0;
    if (!zbtool_number_option(a, "history", "--league", 0, INT32_MAX, league_id) ||
        !zbtool_number_option(a, "history", "--year", 0, 9999, year))
        return 2;
    if (a.has("--announce") && !a.has("--season-leaders"))
        return refuse("--announce goes with --season-leaders");

    std::string parent, name;
    if (!split_game_path(a.words[0], parent, name))
        return refuse("the game folder's name must end in \".lg\"");
    if (!game_folder_holds_game(parent, name)) return refuse("no game there");
    install_game_tool_hooks();
    ZBTOOL_GAME_SESSION session("history");
    SAVED_GAMES_PLACE saved_games;
    if (!saved_games.point_at(parent, false)) return refuse("the game's folder does not exist");
    DATABASE game(name.c_str());
    if (!game.open_game(1)) return refuse("the game did not open");
    LEAGUE* league = nullptr;
    for (LEAGUE* each : records_of<LEAGUE>(game.world->leagues))
        if (!league && (league_id == 0 || each->league_id == league_id)) league = each;
    int result = 0;
    if (!league) {
        result = refuse("no such league in the game");
    } else {
        if (a.has("--season-leaders")) {
            const bool announce = a.has("--announce");
            for (const auto& entry : league->history) {
                if (!entry || (year != 0 && entry->year != year)) continue;
                const size_t before = league->accomplishments.size();
                // The league stays in its own season: a past season's lists then qualify by the
                // schedule's length, not by the clubs' records of today.
                league->compute_season_leaders(entry->year, announce);
                for (size_t i = before; i < league->accomplishments.size(); ++i) {
                    const LEAGUE_ACCOMPLISHMENT& feat = league->accomplishments[i];
                    if (feat.kind != 9) continue;
                    const bool pitching = feat.values[0] != 0;
                    std::printf("triple crown %d %s %s %s\n", int(entry->year),
                                crown_sub_league(*entry, feat.player_id, pitching).c_str(),
                                pitching ? "pitching" : "batting", player_text(feat.player_id).c_str());
                }
            }
        }
        if (a.has("--rebuild-record-book")) {
            league->career_record_book.league_id = league->league_id;
            league->career_record_book.rebuild();
        }
        for (const auto& entry : league->history)
            if (entry && (year == 0 || entry->year == year)) print_history(*league, *entry);
        print_record_book(league->career_record_book);
        for (const LEAGUE_ACCOMPLISHMENT& feat : league->accomplishments)
            std::printf("accomplishment kind %d %s %s %d values %d %d %d %d %d\n", int(feat.kind),
                        player_text(feat.player_id).c_str(), team_text(feat.team_id).c_str(), int(feat.year),
                        int(feat.values[0]), int(feat.values[1]), int(feat.values[2]), int(feat.values[3]),
                        int(feat.values[4]));
    }
    game.loaded = 0;
    return result;
}

} // namespace
