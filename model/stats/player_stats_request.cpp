#include "player_stats_request.h"

#include "player.h"
#include "stat_categories.h"

bool is_stored_split(int32_t split) {
    return split == 1 || split == 2 || split == 3 || split == 21;
}

bool is_display_scope(int32_t scope) {
    return scope >= 1 && scope <= 74;
}

void select_player_stats(PLAYER& player, const PLAYER_STATS_REQUEST& request) {
    const int32_t league = player.league_id;
    if (request.display_scope != 0 || request.second_scope > 1) {
        const int32_t scope = request.display_scope != 0 ? request.display_scope : request.split;
        player.get_batting_stats_for_scope(scope, league, 0, 0, request.second_scope);
        player.get_pitching_stats_for_scope(scope, league, 0, 0, request.second_scope);
        player.get_current_fielding_stats(league, 0, 0, 0, -1);
    } else if (request.projected) {
        player.project_batting_stats(league);
        player.project_pitching_stats(league);
        player.get_current_fielding_stats(league, 0, 0, 0, -1);
    } else if (request.career) {
        player.get_career_fielding_stats(0, 0, 0);
        player.get_career_pitching_stats(0, request.split, 0, 0);
        // Batting last, so that the years are those of the batting career.
        player.get_career_batting_stats(0, request.split, 0, 0, 0);
    } else if (request.year != 0) {
        player.collect_batting_stats(request.year, league, 0, request.split, -1, 0);
        player.collect_pitching_stats(request.year, league, 0, request.split, -1, 0);
        player.collect_fielding_stats(request.year, league, 0, 0, -1);
    } else {
        player.get_current_batting_stats(league, 0, 0, request.split, -1);
        player.get_current_pitching_stats(league, 0, 0, request.split, -1);
        player.get_current_fielding_stats(league, 0, 0, 0, -1);
    }
}

namespace {

template <typename RECORD, typename CATEGORIES>
void append_categories(QELM_STRING& text, const char* title, const RECORD& record, CATEGORIES categories) {
    text.append(title);
    for (const auto& category : categories) {
        text.append_printf(" %s ", category.name);
        text.append(format_stat_value(category.value(record), category.format).c_str());
    }
    text.append("\n");
}

} // namespace

QELM_STRING working_lines_text(const PLAYER& player, bool with_years) {
    QELM_STRING text;
    if (with_years) text.printf("years %d-%d\n", int(player.stats_first_year), int(player.stats_last_year));
    append_categories(text, "batting", player.work_batting(), batting_stat_categories());
    append_categories(text, "pitching", player.work_pitching(), pitching_stat_categories());
    const FIELDING_STATS& f = player.work_fielding();
    text.append_printf("fielding g %d gs %d tc %d po %d a %d e %d dp %d ip %d.%d pct %.3f\n", int(f.g),
                       int(f.gs), int(f.tc), int(f.po), int(f.a), int(f.e), int(f.dp), int(f.ip), int(f.ipf),
                       f.pct);
    return text;
}
