#pragma once
// How records reach the game's lists from their own operations: the lists and the look-ups by
// 1-based id of game_database(), the loaded game or the one being built.
#include <cstdint>

class TEAM;
class PLAYER;
class PTRARRAY;
class FOLDER;
class LEAGUE;

// The record with that id, or null for 0, an id beyond the collection, a missing record or no game.
TEAM* database_find_team(int32_t team_id);
LEAGUE* database_find_league(int32_t league_id);
PLAYER* database_find_player(int32_t player_id);
// The game's team and player lists (the record with id N at index N-1); empty without a game.
const PTRARRAY& database_teams();
const PTRARRAY& database_players();
// The game world's leagues; empty without a game or a world.
const PTRARRAY& database_leagues();
// The game's team-logo folder; null without a game or before its folder tree is made.
const FOLDER* game_team_logo_folder();
// A folder of the game's tree (a DATABASE_FOLDER); null without a game or before the tree is made.
FOLDER* game_database_folder(int32_t which);
// The game is loaded (opened, or built and marked loaded).
bool game_database_loaded();
// The league whose rules a league's contracts follow: its parent when it has one, else itself;
// null when the game has no league with that id.
const LEAGUE* database_contract_league(int32_t league_id);
