// zbtool stat-lines: opens a game and checks that every player's game lines of regular-season
// games add up to his regular-season records, club by club, and that his records against
// left- and right-handers share out the season's plate appearances (batters faced). The one
// check of the statistics crediting over a whole simulated stretch.
#include <cstdio>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "database.h"
#include "game_place.h"
#include "player.h"
#include "scheduled_game.h"
#include "text_file.h"
#include "world.h"
#include "zbtool.h"

namespace {

int run_stat_lines(int argc, char** argv);

const bool registered = zbtool_register(
    {"stat-lines",
     "GAME.lg: check that each player's regular-season game lines sum to his regular-season record "
     "with each club and that his records against left- and right-handers sum to it; prints "
     "\"lines ok\" or the first difference (exit 1)",
     run_stat_lines});

int refuse(const char* reason) {
    std::fprintf(stderr, "zbtool stat-lines: %s\n", reason);
    return 2;
}

constexpr int32_t SPLIT_REGULAR = 1, SPLIT_VS_LEFT = 2, SPLIT_VS_RIGHT = 3;

bool regular_season_game(const DATABASE& game, int32_t game_id) {
    const SCHEDULED_GAME* scheduled = game.get_scheduled_game(game_id);
    return scheduled && scheduled->game_type == GT_REGULAR;
}

bool counted_per_game(const char* field) {
    for (const char* name : {"g", "gs", "ra"})
        if (std::strcmp(field, name) == 0) return true;
    return false;
}

// Totals of one kind for one club: the game lines, and the season records of each split.
template <class TOTALS>
struct CLUB_SUMS {
    int32_t team_id = 0;
    TOTALS lines, regular, left, right;
};

template <class TOTALS, class LINE>
CLUB_SUMS<TOTALS>& sums_of(std::vector<CLUB_SUMS<TOTALS>>& clubs, int32_t team_id) {
    for (CLUB_SUMS<TOTALS>& club : clubs)
        if (club.team_id == team_id) return club;
    clubs.emplace_back().team_id = team_id;
    return clubs.back();
}

// The first counter that differs between the game lines and the regular-season record, or
// between the regular-season record and the two handedness records for the counter `shared`;
// empty when all agree.
template <class TOTALS, class LINE>
std::string first_difference(const DATABASE& game, const PLAYER& player, const PTRARRAY& game_lines,
                             const PTRARRAY& season_records, int32_t season, int32_t TOTALS::*shared,
                             const char* shared_name, std::span<const STAT_FIELD<TOTALS, LINE>> fields) {
    std::vector<CLUB_SUMS<TOTALS>> clubs;
    for (const LINE* line : records_of<LINE>(game_lines))
        if (regular_season_game(game, line->game_id))
            sums_of<TOTALS, LINE>(clubs, line->team_id).lines.add_basic(*line);
    for (const LINE* record : records_of<LINE>(season_records)) {
        if (record->year != season) continue;
        CLUB_SUMS<TOTALS>& club = sums_of<TOTALS, LINE>(clubs, record->team_id);
        if (record->split_id == SPLIT_REGULAR) club.regular.add_basic(*record);
        if (record->split_id == SPLIT_VS_LEFT) club.left.add_basic(*record);
        if (record->split_id == SPLIT_VS_RIGHT) club.right.add_basic(*record);
    }
    char text[256];
    for (const CLUB_SUMS<TOTALS>& club : clubs) {
        for (const auto& field : fields) {
            // Counters the game lines carry; games, starts and relief appearances are counted by
            // the record alone, once per game.
            if (!field.name || !field.count || (!field.line_wide && !field.line_narrow) ||
                counted_per_game(field.name))
                continue;
            const int32_t lines = club.lines.*field.count, record = club.regular.*field.count;
            if (lines == record) continue;
            std::snprintf(text, sizeof text, "player %d club %d: %s game lines %d season %d", int(player.id),
                          int(club.team_id), field.name, int(lines), int(record));
            return text;
        }
        const int32_t split = club.left.*shared + club.right.*shared, whole = club.regular.*shared;
        if (split != whole) {
            std::snprintf(text, sizeof text, "player %d club %d: %s versus left and right %d season %d",
                          int(player.id), int(club.team_id), shared_name, int(split), int(whole));
            return text;
        }
    }
    return std::string();
}

int run_stat_lines(int argc, char** argv) {
    ZBTOOL_ARGUMENTS arguments;
    if (!zbtool_parse(argc, argv, {}, 1, 1, arguments)) return 2;
    std::string parent, name;
    if (!split_game_path(arguments.words[0], parent, name))
        return refuse("the game folder's name must end in \".lg\"");
    if (!game_folder_holds_game(parent, name)) return refuse("no game there");
    install_game_tool_hooks();
    ZBTOOL_GAME_SESSION session("stat-lines");
    SAVED_GAMES_PLACE saved_games;
    if (!saved_games.point_at(parent, false)) return refuse("the game's folder does not exist");
    DATABASE game(name.c_str());
    if (!game.open_game(1)) return refuse("the game did not open");
    const int32_t season = world_current_date().year;
    int32_t players = 0, with_lines = 0;
    int64_t plate_appearances = 0;
    std::string difference;
    for (const PLAYER* player : records_of<PLAYER>(game.players)) {
        if (player->is_deleted()) continue;
        ++players;
        if (player->game_batting.get_length() > 0 || player->game_pitching.get_length() > 0) ++with_lines;
        for (const BASIC_BATTING_STATS* line : records_of<BASIC_BATTING_STATS>(player->game_batting))
            if (regular_season_game(game, line->game_id)) plate_appearances += line->pa;
        difference = first_difference<BATTING_STATS, BASIC_BATTING_STATS>(
            game, *player, player->game_batting, player->career_batting, season, &BATTING_STATS::pa, "PA",
            batting_fields());
        if (difference.empty())
            difference = first_difference<PITCHING_STATS, BASIC_PITCHING_STATS>(
                game, *player, player->game_pitching, player->career_pitching, season, &PITCHING_STATS::bf,
                "BF", pitching_fields());
        if (!difference.empty()) break;
    }
    // The command only reads: the game is not saved on the way out.
    game.loaded = 0;
    if (!difference.empty()) {
        std::printf("%s\n", difference.c_str());
        return 1;
    }
    std::printf("players %d with game lines %d regular-season plate appearances %lld\nlines ok\n",
                int(players), int(with_lines), static_cast<long long>(plate_appearances));
    return 0;
}

} // namespace
