// zbtool leaders: prints a league's leader list of a statistic (the season's, the best single
// seasons, the best careers or the clubs' ranking) as the game builds it, and with --check
// builds the same list again by brute force from the raw season records to compare.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "database.h"
#include "game_place.h"
#include "league.h"
#include "league_leaders.h"
#include "number_text.h"
#include "player.h"
#include "player_records.h"
#include "player_sort_keys.h"
#include "stat_categories.h"
#include "team.h"
#include "text_file.h"
#include "text_helpers.h"
#include "world.h"
#include "zbtool.h"

namespace {

int run_leaders(int argc, char** argv);

const bool registered = zbtool_register(
    {"leaders",
     "GAME.lg --code C [--sub-league S] [--year Y] [--kind K] [--position P] [--scope N] [--projected] "
     "[--single-season | --career] [--split 21] [--teams] [--top N] [--check]: print the first league's "
     "leader list of statistic C (places with \"t-\" on ties, ids, name, club, value); --check builds it "
     "again from the raw season records and prints \"check ok\" or the first difference",
     run_leaders});

struct REQUEST {
    int32_t code = 0, sub_league = -1, year = 0, kind = 0, position = 0, scope = 1, split = 1, top = 0;
    bool projected = false, single_season = false, career = false, teams = false;
};

// One entry of a list as printed and compared: who, which season, the value.
struct ENTRY {
    int32_t id = 0;
    int32_t year = 0;
    double value = 0;
};

bool smallest_first(const REQUEST& r) {
    return r.teams ? team_ranking_smallest_first(r.code) : leader_smallest_first(r.code);
}

QELM_STRING value_text(int32_t code, double value) {
    if (code >= 601 && code <= 674) return format_stat_value(value, pitching_stat_category(code).format);
    if (code >= 501 && code <= 546) return format_stat_value(value, batting_stat_category(code).format);
    return format_decimal_string(value, 3);
}

// Places 1, 2, 2, 4 ...: an entry that equals the one before takes its place.
std::vector<std::string> places(const std::vector<ENTRY>& list) {
    std::vector<std::string> out;
    int32_t place = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        const bool same_as_before = i > 0 && list[i - 1].value == list[i].value;
        const bool same_as_next = i + 1 < list.size() && list[i + 1].value == list[i].value;
        if (!same_as_before) place = int32_t(i) + 1;
        out.push_back((same_as_before || same_as_next ? "t-" : "") + std::to_string(place));
    }
    return out;
}

// ---- The brute force: raw season records summed, qualified and ordered without the game's
// accessors, leader operations or comparators. ----

int32_t folded_names(const PLAYER& a, const PLAYER& b) {
    int32_t order = compare_text_folded(a.get_last_name(), b.get_last_name(), true);
    if (order == 0) order = compare_text_folded(a.get_first_name(), b.get_first_name(), true);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

// The season a raw record belongs to: the year, the split, the sub-league of its club then.
bool record_counts(int32_t year, int32_t team_id, int32_t split_id, int32_t league_id, const LEAGUE& league,
                   const REQUEST& r, int32_t wanted_year) {
    if (league_id != league.league_id) return false;
    if (wanted_year != 0 && year != wanted_year) return false;
    if (!(split_id == r.split || (r.split == 1 && split_id == 0))) return false;
    if (r.sub_league < 0) return true;
    const TEAM* team = game_database()->get_team(team_id);
    return team && team->get_sub_league_in_year(year) == r.sub_league;
}

struct TOTAL {
    PITCHING_STATS pitching;
    BATTING_STATS batting;
    bool any = false;
};

TOTAL raw_total(const PLAYER& player, const LEAGUE& league, const REQUEST& r, int32_t year) {
    TOTAL total;
    for (const BASIC_PITCHING_STATS* line : records_of<BASIC_PITCHING_STATS>(player.career_pitching))
        if (record_counts(line->year, line->team_id, line->split_id, line->league_id, league, r, year)) {
            total.pitching.add_basic(*line);
            total.any = true;
        }
    for (const BASIC_BATTING_STATS* line : records_of<BASIC_BATTING_STATS>(player.career_batting))
        if (record_counts(line->year, line->team_id, line->split_id, line->league_id, league, r, year)) {
            total.batting.add_basic(*line);
            total.any = true;
        }
    return total;
}

bool pitching_rate(int32_t code) {
    return code == 605 || code == 634 || (code >= 637 && code <= 648) || code == 656 || code == 658 ||
           code == 666 || code == 670 || code == 674;
}

// The season's qualification of a pitching list in scope 1: innings against a whole inning per
// game of his club (his last club of the season in the sub-league asked).
bool season_qualifies(const PLAYER& player, const LEAGUE& league, const REQUEST& r, const PITCHING_STATS& p) {
    if (!pitching_rate(r.code) || r.kind == 3) return true;
    int32_t games = league.rules_schedule_games_per_team;
    int32_t last_year = -1, team_id = 0;
    for (const BASIC_PITCHING_STATS* line : records_of<BASIC_PITCHING_STATS>(player.career_pitching))
        if (record_counts(line->year, line->team_id, line->split_id, line->league_id, league, r,
                          league.season_year) &&
            line->year >= last_year) {
            last_year = line->year;
            team_id = line->team_id;
        }
    if (r.sub_league < 0) team_id = player.organization_id;
    if (const TEAM* team = game_database()->get_team(team_id); team && team->league_id == league.league_id)
        games = team->record.g;
    return p.ip >= int32_t(std::lround(games * 1.0));
}

double raw_value(const TOTAL& total, int32_t code) {
    if (!player_stat_comparator(code)) return 0;
    if (code == 635 || code == 636) return total.pitching.era;
    if (code >= 601 && code <= 674) {
        PITCHING_STATS p = total.pitching;
        if (code == 670 || code == 671 || code == 673 || code == 674) p.calculate_derived();
        if (code == 612) return p.ip + p.ipf / 10.0;
        return pitching_stat_category(code).value(p);
    }
    return batting_stat_category(code).value(total.batting);
}

void order_brute_force(std::vector<ENTRY>& list, const REQUEST& r) {
    // A statistic without a field leaves the players in the order they were found.
    if (!player_stat_comparator(r.code)) return;
    DATABASE& game = *game_database();
    const bool small = smallest_first(r);
    std::stable_sort(list.begin(), list.end(), [&](const ENTRY& a, const ENTRY& b) {
        if (a.value != b.value) return small ? a.value < b.value : a.value > b.value;
        if (r.single_season) return false;
        const PLAYER* pa = game.get_player(a.id);
        const PLAYER* pb = game.get_player(b.id);
        const int32_t names = folded_names(*pa, *pb);
        if (names != 0) return small ? names > 0 : names < 0;
        return a.id > b.id;
    });
}

std::vector<ENTRY> brute_force(const LEAGUE& league, const REQUEST& r) {
    std::vector<ENTRY> list;
    DATABASE& game = *game_database();
    if (r.teams) {
        PTRARRAY teams;
        league.get_sub_league_teams(teams, int16_t(r.sub_league));
        for (TEAM* team : records_of<TEAM>(teams)) {
            const PITCHING_STATS& p = team->stats.pitching;
            double value = 0;
            if (r.code >= 601 && r.code <= 674)
                value = r.code == 634 ? (p.ip + p.ipf / 3.0 > 0 ? 9.0 * p.er / (p.ip + p.ipf / 3.0) : 0)
                                      : pitching_stat_category(r.code).value(p);
            else
                value = batting_stat_category(r.code).value(team->stats.batting);
            list.push_back({team->team_id, 0, value});
        }
        const bool small = smallest_first(r);
        std::stable_sort(list.begin(), list.end(), [&](const ENTRY& a, const ENTRY& b) {
            if (a.value != b.value) return small ? a.value < b.value : a.value > b.value;
            const int32_t names =
                std::string(game.get_team(a.id)->name.c_str()).compare(game.get_team(b.id)->name.c_str());
            if (names != 0) return small ? names < 0 : names > 0;
            return small ? a.id < b.id : a.id > b.id;
        });
        return list;
    }
    const int32_t g = league.rules_schedule_games_per_team;
    for (PLAYER* player : records_of<PLAYER>(game.players)) {
        if (player->is_deleted()) continue;
        if (r.single_season) {
            std::vector<int32_t> years;
            for (const BASIC_PITCHING_STATS* line : records_of<BASIC_PITCHING_STATS>(player->career_pitching))
                years.push_back(line->year);
            for (const BASIC_BATTING_STATS* line : records_of<BASIC_BATTING_STATS>(player->career_batting))
                years.push_back(line->year);
            std::sort(years.begin(), years.end());
            years.erase(std::unique(years.begin(), years.end()), years.end());
            for (int32_t year : years) {
                const TOTAL t = raw_total(*player, league, r, year);
                if (!t.any) continue;
                if (r.code < 600) {
                    if (t.batting.pa == 0 || (r.split == 1 && t.batting.pa <= std::lround(g * 2.0))) continue;
                } else {
                    if (t.pitching.ip == 0) continue;
                    const bool rate =
                        pitching_rate(r.code) && r.code != 656 && r.code != 658 && r.code != 666;
                    if (rate ? (r.split == 1 ? t.pitching.ip < g : t.pitching.ip <= 14)
                             : (r.split == 1 && t.pitching.ip <= std::lround(g * 0.25)))
                        continue;
                }
                list.push_back({player->id, year, raw_value(t, r.code)});
            }
            continue;
        }
        const TOTAL t = raw_total(*player, league, r, r.career ? 0 : league.season_year);
        if (!t.any) continue;
        if (r.code < 600) {
            if (t.batting.g <= 0 && t.batting.pa <= 0) continue;
        } else {
            if (t.pitching.g <= 0 && t.pitching.bf <= 0) continue;
            if (!r.career && !season_qualifies(*player, league, r, t.pitching)) continue;
            if (r.career && pitching_rate(r.code)) continue; // the careers checked are counting lists
        }
        list.push_back({player->id, 0, raw_value(t, r.code)});
    }
    order_brute_force(list, r);
    return list;
}

// ---- The game's own list ----

std::vector<ENTRY> game_list(LEAGUE& league, const REQUEST& r, int32_t& qualified) {
    std::vector<ENTRY> list;
    PTRARRAY out;
    if (r.teams) {
        league.sort_teams_by_category(&out, r.code, r.sub_league);
        for (TEAM* team : records_of<TEAM>(out))
            list.push_back({team->team_id, 0, team->sort_value});
    } else if (r.single_season) {
        league.build_single_season_leader_list(&out, r.code, r.position, r.split);
        for (const PLAYER_LEAGUE_LEADER* row : records_of<PLAYER_LEAGUE_LEADER>(out))
            list.push_back({row->player_id, row->year, row->amount});
    } else {
        if (r.career)
            league.build_career_leader_list(&out, r.code, r.position, false, r.split);
        else
            league.build_leader_list(&out, r.code, r.sub_league, r.position, r.kind, r.year, r.projected,
                                     r.scope);
        for (PLAYER* player : records_of<PLAYER>(out))
            list.push_back({player->id, 0, player_stat_value(*player, r.code)});
    }
    qualified = int32_t(list.size());
    return list;
}

// The club of a player's last record of a season.
int32_t season_club(const PLAYER& player, int32_t year) {
    int32_t club = 0;
    for (const BASIC_BATTING_STATS* line : records_of<BASIC_BATTING_STATS>(player.career_batting))
        if (line->year == year) club = line->team_id;
    for (const BASIC_PITCHING_STATS* line : records_of<BASIC_PITCHING_STATS>(player.career_pitching))
        if (line->year == year) club = line->team_id;
    return club;
}

void print_list(const std::vector<ENTRY>& list, const REQUEST& r, const LEAGUE& league) {
    DATABASE& game = *game_database();
    const std::vector<std::string> place = places(list);
    const size_t shown = r.top > 0 ? std::min(list.size(), size_t(r.top)) : list.size();
    for (size_t i = 0; i < shown; ++i) {
        const ENTRY& e = list[i];
        const QELM_STRING value = value_text(r.code, e.value);
        if (r.teams) {
            const TEAM* team = game.get_team(e.id);
            std::printf("%s\t%d\t%s\t%s\t%s\n", place[i].c_str(), int(e.id),
                        text_to_utf8(team->abbr.c_str()).c_str(), text_to_utf8(team->name.c_str()).c_str(),
                        value.c_str());
            continue;
        }
        const PLAYER* player = game.get_player(e.id);
        const int32_t year = e.year != 0 ? e.year : (r.year != 0 ? r.year : league.season_year);
        const TEAM* club =
            game.get_team(e.year != 0 ? season_club(*player, e.year)
                                      : player->get_last_team_in_league(league.league_id, r.sub_league));
        std::printf("%s\t%d\t%s\t%s\t%s", place[i].c_str(), int(e.id),
                    text_to_utf8(player->historical_id.c_str()).c_str(),
                    text_to_utf8(player->get_name()).c_str(),
                    club ? text_to_utf8(club->abbr.c_str()).c_str() : "-");
        if (r.single_season) std::printf("\t%d", int(year));
        std::printf("\t%s\n", value.c_str());
    }
}

// "check ok", or where the game's list and the brute force's first differ (within the top
// entries when a top is asked).
std::string check_text(const std::vector<ENTRY>& list, const std::vector<ENTRY>& expected, const REQUEST& r) {
    const size_t longer = std::max(list.size(), expected.size());
    const size_t compared = r.top > 0 ? std::min<size_t>(size_t(r.top), longer) : longer;
    for (size_t i = 0; i < compared; ++i) {
        if (i >= list.size() || i >= expected.size())
            return "check differs at lengths " + std::to_string(list.size()) + " and " +
                   std::to_string(expected.size());
        if (list[i].id != expected[i].id || list[i].year != expected[i].year ||
            std::fabs(list[i].value - expected[i].value) > 1e-9)
            return "check differs at entry " + std::to_string(i + 1) + ": " + std::to_string(list[i].id) +
                   " " + std::to_string(list[i].value) + " against " + std::to_string(expected[i].id) + " " +
                   std::to_string(expected[i].value);
    }
    return "check ok";
}

int refuse(const char* reason) {
    std::fprintf(stderr, "zbtool leaders: %s\n", reason);
    return 2;
}

bool known_code(int32_t code) {
    return (code >= 501 && code <= 546) || (code >= 601 && code <= 674) || (code >= 701 && code <= 720) ||
           (code >= 800 && code <= 809);
}

int run_leaders(int argc, char** argv) {
    ZBTOOL_ARGUMENTS a;
    if (!zbtool_parse(argc, argv,
                      {{"--code", true},
                       {"--sub-league", true},
                       {"--year", true},
                       {"--kind", true},
                       {"--position", true},
                       {"--scope", true},
                       {"--projected", false},
                       {"--single-season", false},
                       {"--career", false},
                       {"--split", true},
                       {"--teams", false},
                       {"--top", true},
                       {"--check", false}},
                      1, 1, a))
        return 2;
    REQUEST r;
    long long code = 0, sub_league = -1, year = 0, kind = 0, position = 0, scope = 1, split = 1, top = 0;
    // A range of codes (--code 601-674) checks each list without printing it.
    long long last_code = 0;
    const char* code_text = a.value("--code");
    const std::string code_words = code_text ? code_text : "";
    const size_t dash = code_words.find('-');
    if (dash != std::string::npos) {
        if (!a.has("--check") || !zbtool_number(code_words.substr(0, dash).c_str(), 1, 999, code) ||
            !zbtool_number(code_words.substr(dash + 1).c_str(), code, 999, last_code))
            return refuse("a range of codes (C0-C1) goes with --check");
    } else if (!code_text || !zbtool_number(code_text, 1, 999, code)) {
        return refuse("unknown statistic code");
    } else {
        last_code = code;
    }
    for (long long each = code; each <= last_code; ++each)
        if (!known_code(int32_t(each))) return refuse("unknown statistic code");
    if (!zbtool_number_option(a, "leaders", "--sub-league", -1, 1, sub_league) ||
        !zbtool_number_option(a, "leaders", "--year", 0, 9999, year) ||
        !zbtool_number_option(a, "leaders", "--kind", 0, 3, kind) ||
        !zbtool_number_option(a, "leaders", "--position", 0, 10, position) ||
        !zbtool_number_option(a, "leaders", "--split", 1, 21, split) ||
        !zbtool_number_option(a, "leaders", "--top", 0, INT32_MAX, top))
        return 2;
    if (a.has("--scope") && !zbtool_number(a.value("--scope"), 1, 74, scope))
        return refuse("unknown scope (1 to 74)");
    r.code = int32_t(code);
    r.sub_league = int32_t(sub_league);
    r.year = int32_t(year);
    r.kind = int32_t(kind);
    r.position = int32_t(position);
    r.scope = int32_t(scope);
    r.split = int32_t(split);
    r.top = int32_t(top);
    r.projected = a.has("--projected");
    r.single_season = a.has("--single-season");
    r.career = a.has("--career");
    r.teams = a.has("--teams");
    if (r.single_season && r.career) return refuse("--single-season and --career exclude each other");
    if (r.split != 1 && r.split != 21) return refuse("--split is 1 or 21");

    std::string parent, name;
    if (!split_game_path(a.words[0], parent, name))
        return refuse("the game folder's name must end in \".lg\"");
    if (!game_folder_holds_game(parent, name)) return refuse("no game there");
    install_game_tool_hooks();
    ZBTOOL_GAME_SESSION session("leaders");
    SAVED_GAMES_PLACE saved_games;
    if (!saved_games.point_at(parent, false)) return refuse("the game's folder does not exist");
    DATABASE game(name.c_str());
    if (!game.open_game(1)) return refuse("the game did not open");
    LEAGUE* league = nullptr;
    for (LEAGUE* each : records_of<LEAGUE>(game.world->leagues))
        if (!league) league = each;
    int result = 0;
    if (!league) {
        result = refuse("the game has no league");
    } else {
        const bool quiet = last_code != code;
        for (long long each = code; each <= last_code; ++each) {
            r.code = int32_t(each);
            int32_t qualified = 0;
            const std::vector<ENTRY> list = game_list(*league, r, qualified);
            if (quiet) {
                std::printf("code %d qualified %d ", int(each), int(qualified));
            } else {
                std::printf("qualified %d\n", int(qualified));
                print_list(list, r, *league);
            }
            if (a.has("--check")) std::printf("%s\n", check_text(list, brute_force(*league, r), r).c_str());
        }
    }
    game.loaded = 0;
    return result;
}

} // namespace
