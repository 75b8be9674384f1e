#pragma once
// The measuring tools' way into a saved game: it is opened, never saved, and its league with the
// most clubs plays the games.
#include <functional>
#include <vector>

class DATABASE;
class LEAGUE;
class TEAM;

using ZBTOOL_WORLD_BODY = std::function<int(DATABASE& game, LEAGUE& league, std::vector<TEAM*> clubs)>;

// Opens the game at `path` (a folder ending in ".lg") and runs `body` on the clubs of its league
// with the most clubs (the first on a tie); 2, with a line naming `command` on standard error,
// when the game cannot be opened or has no league of two clubs or more.
int zbtool_with_world_clubs(const char* command, const char* path, const ZBTOOL_WORLD_BODY& body);
