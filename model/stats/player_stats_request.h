#pragma once
// A request for one player's statistics as a page or the command-line tool words it (the current
// season, a year, his career or a full-season projection, in one stored split), and the text of
// the working records that the request leaves.
#include <cstdint>

#include "qelm_string.h"

class PLAYER;

struct PLAYER_STATS_REQUEST {
    int32_t split = 1; // a stored split: 1 regular season, 2 versus left, 3 versus right, 21 postseason
    int32_t year = 0;  // 0: the current season of his league
    bool career = false;
    bool projected = false; // the regular season pro-rated to a full schedule; the split is not asked
};

// The splits the season records keep.
bool is_stored_split(int32_t split);
// Fills the player's batting, pitching and fielding working records for the request, in his
// league (every league for the career).
void select_player_stats(PLAYER& player, const PLAYER_STATS_REQUEST& request);
// Three lines, "batting", "pitching" and "fielding", each followed by its values as name and
// value pairs: every statistic category of batting and pitching, the counters of fielding; with
// the career the years it spans first.
QELM_STRING working_lines_text(const PLAYER& player, bool with_years);
