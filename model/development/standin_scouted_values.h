#pragma once
// Stand-in for the scouting code's view of a player through a scout's report until scouting
// keeps one: the player's team-view values become his true values.
class COACH;
class PLAYER;

void apply_scouted_ratings(PLAYER& player, const COACH* scout);
