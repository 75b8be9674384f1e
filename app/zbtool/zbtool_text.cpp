// zbtool text: asks the text engine for one category of a game's catalogue many times with the
// given subjects and prints each distinct text with how often it came, the category's
// relaxations and failures and the engine's run counters: to see a category's balance and its
// filled tokens by eye and in tests.
#include <algorithm>
#include <climits>
#include <cstdio>
#include <string>
#include <vector>

#include "database.h"
#include "database_records.h"
#include "league.h"
#include "player.h"
#include "random.h"
#include "standin_debug_info.h"
#include "statistics_lines.h"
#include "team.h"
#include "text_category_registry.h"
#include "text_engine.h"
#include "text_file.h"
#include "zbtool.h"
#include "zbtool_text_game.h"

namespace {

int refuse(const char* reason) {
    std::fprintf(stderr, "zbtool text: %s\n", reason);
    return 2;
}

struct SUBJECTS {
    PLAYER* player = nullptr;
    TEAM* team = nullptr;
    LEAGUE* league = nullptr;
    const SUB_LEAGUE* sub_league = nullptr;
};

// Fills in what the ids leave open: a player's team, a team's league and sub-league.
bool find_subjects(DATABASE& game, long long player_id, long long team_id, long long league_id, SUBJECTS& s) {
    if (player_id && !(s.player = game.get_player(int32_t(player_id)))) return false;
    if (team_id && !(s.team = game.get_team(int32_t(team_id)))) return false;
    if (!s.team && s.player && s.player->team_id > 0) s.team = game.get_team(s.player->team_id);
    if (league_id && !(s.league = database_find_league(int32_t(league_id)))) return false;
    if (!s.league && s.team) s.league = database_find_league(s.team->league_id);
    if (!s.league && s.player) s.league = database_find_league(s.player->league_id);
    if (s.team && s.league && s.team->sub_league_id >= 0 &&
        size_t(s.team->sub_league_id) < s.league->sub_leagues.size())
        s.sub_league = &s.league->sub_leagues[size_t(s.team->sub_league_id)];
    return true;
}

int run_text(int argc, char** argv) {
    ZBTOOL_ARGUMENTS arguments;
    if (!zbtool_parse(argc, argv,
                      {{"--category", true},
                       {"--player", true},
                       {"--team", true},
                       {"--league", true},
                       {"--index", true},
                       {"--times", true},
                       {"--seed", true},
                       {"--debug-ids", false},
                       {"--trace", false}},
                      1, 1, arguments))
        return 2;
    long long category = 0, player_id = 0, team_id = 0, league_id = 0, index = -1, times = 1000, seed = 1;
    if (!arguments.has("--category") || !zbtool_number(arguments.value("--category"), 0, INT32_MAX, category))
        return refuse("--category needs a category id");
    if (!zbtool_number_option(arguments, "text", "--player", 1, INT32_MAX, player_id) ||
        !zbtool_number_option(arguments, "text", "--team", 1, INT32_MAX, team_id) ||
        !zbtool_number_option(arguments, "text", "--league", 1, INT32_MAX, league_id) ||
        !zbtool_number_option(arguments, "text", "--index", INT32_MIN, INT32_MAX, index) ||
        !zbtool_number_option(arguments, "text", "--times", 1, 10000000, times) ||
        !zbtool_number_option(arguments, "text", "--seed", 0, UINT32_MAX, seed))
        return 2;
    int exit_code = 0;
    std::unique_ptr<DATABASE> game = zbtool_open_game_for_texts("text", arguments.words[0], exit_code);
    if (!game) return exit_code;
    SUBJECTS s;
    if (!find_subjects(*game, player_id, team_id, league_id, s)) {
        zbtool_close_game_for_texts(game);
        return refuse("no player, team or league with that id");
    }
    const int32_t id = int32_t(category);
    const bool season_line = id >= TEXT_HITTER_SEASON_LINE && id <= TEXT_CLOSER_SEASON_LINE;
    const bool career_line = id >= TEXT_HITTER_CAREER_LINE && id <= TEXT_RELIEVER_CAREER_LINE;
    if (s.player && s.league && (season_line || career_line))
        fill_statistics_line_records(*s.player, *s.league, career_line);
    add_debug_info_to_in_game_commentary = arguments.has("--debug-ids");
    // In trace mode the engine writes its usage report when it is deleted on the way out.
    storyline_trace_mode = arguments.has("--trace");
    qelm_srand(uint32_t(seed));
    TEXT_ENGINE& engine = *text_engine;
    engine.prepare_categories();
    std::vector<std::pair<std::string, int64_t>> seen;
    for (long long k = 0; k < times; ++k) {
        const std::string text =
            engine
                .get_category_text(id, s.league, s.league ? SUBJECT_LEAGUE : SUBJECT_NONE, s.player,
                                   s.player ? SUBJECT_PERSON : SUBJECT_NONE, s.team,
                                   s.team ? SUBJECT_TEAM : SUBJECT_NONE, s.sub_league,
                                   s.sub_league ? SUBJECT_SUB_LEAGUE : SUBJECT_NONE, nullptr, SUBJECT_NONE,
                                   nullptr, SUBJECT_NONE, int32_t(index))
                .c_str();
        auto at =
            std::find_if(seen.begin(), seen.end(), [&](const auto& entry) { return entry.first == text; });
        if (at == seen.end())
            seen.emplace_back(text, 1);
        else
            ++at->second;
    }
    std::printf("category %d asked %lld texts %d\n", int(id), times, int(seen.size()));
    for (const auto& [text, count] : seen)
        std::printf("%lld\t%s\n", (long long)count, text_to_utf8(text.c_str()).c_str());
    const TEXT_CATEGORY* found = engine.find_category(id);
    std::printf("relaxations %d failures %d\n", found ? int(found->relaxations) : 0,
                found ? int(found->failures) : 0);
    zbtool_print_text_counters();
    add_debug_info_to_in_game_commentary = false;
    zbtool_close_game_for_texts(game);
    return 0;
}

// Registered by hand, as the other text commands are.
const bool registered = zbtool_register(
    {"text",
     "GAME.lg --category C [--player ID] [--team ID] [--league ID] [--index I] [--times K] [--seed S] "
     "[--debug-ids] [--trace]: ask the text engine K times (1000) for category C with the player, his team, "
     "its "
     "league and sub-league as subjects, and print each distinct text with its count, the relaxations and "
     "failures and the engine's counters; --trace writes the engine's usage report into the user's \"debug\" "
     "folder",
     run_text});

} // namespace
