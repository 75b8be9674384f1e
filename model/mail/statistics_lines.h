#pragma once
// The closing sentence on a player's numbers that news items append: his line of this season,
// or early in a season and between seasons his career line, worded by the text catalogue.
// Both fill the player's working statistics records as they go.
#include <cstdint>

#include "qelm_string.h"

class LEAGUE;
class PLAYER;

// Hitters need 100 career games in the league, pitchers 50 whole innings.
constexpr int32_t CAREER_LINE_MIN_GAMES = 100;
constexpr int32_t CAREER_LINE_MIN_INNINGS = 50;
constexpr int32_t SEASON_LINE_MIN_GAMES = 5;

// `league` null takes the player's own; `team_id` 0 counts every club. Empty below the
// threshold or without a league.
QELM_STRING get_player_career_line(PLAYER& player, const LEAGUE* league, int32_t team_id);
// One blank for a player without a team; the career line in the offseason, or with the
// fallback when he has played fewer than 5 games.
QELM_STRING get_player_season_line(PLAYER& player, const LEAGUE* league, bool career_fallback);
// Fills the player's working records as the season (or career) line of a category reads them.
void fill_statistics_line_records(PLAYER& player, const LEAGUE& league, bool career);
// The category the line of a player with this position or role asks for.
int32_t season_line_category(int32_t position_or_role);
int32_t career_line_category(int32_t position_or_role);
