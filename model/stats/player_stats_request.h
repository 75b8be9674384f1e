#pragma once
// A request for one player's statistics as a page or the command-line tool words it (the current
// season, a year, his career or a full-season projection, in one stored split), and the text of
// the working records that the request leaves.
#include <cstdint>

#include "qelm_string.h"

class PLAYER;

struct PLAYER_STATS_REQUEST {
    int32_t split = 1; // a stored split: 1 regular season, 2 versus left, 3 versus right, 21 postseason
    // A display scope that is no stored split (4 "This Week" .. 74 "Batting 9th"), or a second
    // scope above 1 to combine with the first: the line is then made from his game lines and
    // plate appearances in his league (the split above is the first scope).
    int32_t display_scope = 0;
    int32_t second_scope = 0;
    int32_t year = 0; // 0: the current season of his league
    bool career = false;
    bool projected = false; // the regular season pro-rated to a full schedule; the split is not asked
};

// The splits the season records keep.
bool is_stored_split(int32_t split);
// The display scopes 1 to 74.
bool is_display_scope(int32_t scope);
// Fills the player's batting, pitching and fielding working records for the request, in his
// league (every league for the career).
void select_player_stats(PLAYER& player, const PLAYER_STATS_REQUEST& request);
// Three lines, "batting", "pitching" and "fielding", each followed by its values as name and
// value pairs: every statistic category of batting and pitching, the counters of fielding; with
// the career the years it spans first.
QELM_STRING working_lines_text(const PLAYER& player, bool with_years);
