#pragma once
// What the steps of the computer's roster pass share: the weighting of a player's team-view
// values, the players' scratch marks of one pass, and the hand-over from the selection of the
// top team's active roster to its cuts and level assignment.
#include <cstdint>
#include <vector>

#include "standin_recent_acquisition.h"

class LEAGUE;
class PLAYER;
class TEAM;

// Team-view overall, offensive and pitching values (with `talent` the talent values too, with
// `vs_left` the pitching value against left-handers) each become v + round(w × v).
void weight_team_view_values(PLAYER& player, double w, bool talent, bool vs_left);

// The weight a pass gives an out-of-options player kept for his youth and promise: 1.0 for a
// ranked prospect of 25 or younger, 0.25 for a young regular of at least 2.5 stars, else 0.
double out_of_options_weight(const PLAYER& player, const LEAGUE& league);
// Used all his options, none this year, and not on waivers, in a league with options.
bool out_of_options(const PLAYER& player, const LEAGUE& league);

// The top team's pass after the new active roster is chosen: keepers, writing the roster, cuts,
// the 40-man roster, the level assignment and, in the playoffs, the playoff roster.
void finish_roster_pass(TEAM& team, std::vector<PLAYER*>& organisation, std::vector<PLAYER*>& candidates,
                        bool full_run);

// The expanded roster a top club fills: the expanded limit (within the 40-man list, less the short
// disabled list); in spring camp the camp limit, 10 fewer from 14 days before Opening Day and 10
// fewer again from 7 days before, never below the 40-man list less the short disabled list.
// `days_to_opening_day` below 0: none ahead.
int32_t expanded_roster_target(const LEAGUE& league, int32_t days_to_opening_day, int32_t short_dl);

// The weight the level assignment gives a player: the level he plays at, years since his draft
// and his age (to the day).
double level_assignment_weight(const PLAYER& player, int32_t team_level, bool regular_season,
                               int32_t days_since_birthday, int32_t season_year);

// The keep mark a human sets on a player of his organisation's club.
bool has_keep_mark(PLAYER& player, int32_t organisation_id);
