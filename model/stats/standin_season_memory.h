#pragma once
// Stand-in for the season-end and league-memory steps that the league events call: the season
// reset, the all-star selection, awards, the Hall of Fame, the winter meetings and the top
// prospects. Each does nothing until the season end and league memory work fills it.
#include <cstdint>

class LEAGUE;

void league_prereset_league(LEAGUE& league);
void league_reset_for_new_season(LEAGUE& league);
void league_clear_team_season_lists(LEAGUE& league);
void league_select_allstar_teams(LEAGUE& league, int32_t mode);
void league_start_winter_meetings(LEAGUE& league);
void league_induct_hall_of_fame(LEAGUE& league);
void league_name_top_prospects(LEAGUE& league);
// The award of the event type (manager, MVP, pitcher, rookie, defense, offense, reliever, and
// the monthly and weekly awards).
void league_give_award(LEAGUE& league, int32_t event_type);
