#pragma once
// The arithmetic of an owner's goals, apart from the records it reads: how far a goal has come,
// what one judged goal adds to the owner's goal mood, the deadline words of a goal's text and
// the developer trace line. The review and the update driver call these; tests call them with
// the numbers a season produced.
#include <cstdint>
#include <string>

#include "qelm_string.h"

// Kind 1: a season at result level `g` against the expectation `extra`. The mid-season manner
// judges the season so far, so a level above the expectation counts as reaching it. Values
// above 100 (120, 127) are left for the end step to clamp.
int32_t owner_goal_record_progress(double g, int32_t extra, bool mid_season);
// Kinds 2, 3 and 12: a rank now against the rank when the goal was set; the best fifth of the
// league completes it. `bounded` keeps a partial result within 10..90 (kinds 2 and 12).
int32_t owner_goal_rank_progress(int32_t rank, int32_t base_value, int32_t fifth, bool bounded);
// Kind 5, a power hitter: how far a player's power rating stands above the league's mean, in
// units of its spread (or of a quarter of the mean without a spread), less 50. With neither a
// spread nor a mean of 4 or more there is no unit to measure in: 0, less 50.
int32_t owner_goal_power_score(int32_t power, int32_t mean, int32_t spread);
// Kind 7: payroll now against the payroll at set-up and the target.
int32_t owner_goal_payroll_progress(int64_t payroll, int64_t base_value, int64_t target);
// Kind 10: the manager's reputation against the old manager's; 255 without a gain.
int32_t owner_goal_manager_progress(int32_t reputation, int32_t base_value);
// Kind 13: regular draftees and their WAR against the numbers wanted. A wanted number of 0
// leaves its term out rather than divide by it.
int32_t owner_goal_draft_progress(int32_t count, double war, int32_t extra, int32_t base_value);
// Kind 14, `extra` 1, at the deadline without a playoff place (g < 4): the share of the way.
int32_t owner_goal_playoff_progress(double g, int32_t time_share);
// Kind 14, `extra` 4, at the deadline with one title: 50, +20 for playoffs every season, +10
// for a title run of more than one title in fewer than twice its seasons.
int32_t owner_goal_dynasty_one_title_progress(int32_t playoffs, int32_t seasons, int32_t run_seasons,
                                              int32_t run_titles);
// The end of every evaluation: a goal not yet due (N < 0) shows nothing unless complete;
// otherwise the progress is clamped to 1..100. 255 stays.
int32_t owner_goal_final_progress(int32_t progress, double elapsed);
// Elapsed seasons N and the time share T of an evaluation.
double owner_goal_elapsed(int32_t league_year, int32_t effective_issue_year, int32_t seasons,
                          bool mid_season);
int32_t owner_goal_time_share(double elapsed, int32_t seasons);
// What one judged goal adds to the goal mood's sum (before the mid-season halving).
int32_t owner_goal_mood_delta(int32_t progress, int32_t time_share, bool final_goal, uint32_t kind);

// " by YEAR" for a deadline already past, " this season" for this season's, nothing later.
QELM_STRING owner_goal_deadline_words(int32_t deadline_year, int32_t league_year);

// One line of the developer trace "coach.txt"; progress prints as a signed byte.
struct OWNER_GOAL_TRACE {
    int32_t team_id = 0;
    std::string team_name;
    int32_t world_year = 0;
    bool mid_season = false;
    uint32_t kind = 0;
    int32_t extra = 0, base_value = 0, effective_issue_year = 0, seasons = 0;
    uint8_t progress = 0;
    int32_t time_share = 0;
    std::string comment;
};
std::string owner_goal_trace_line(const OWNER_GOAL_TRACE& trace);
// Appends the line to "coach.txt" in `folder_path`; a file that cannot be opened is noted in the
// trace log and the run goes on. False then.
bool append_owner_goal_trace(const std::string& folder_path, const std::string& line);
