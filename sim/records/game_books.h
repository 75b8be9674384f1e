#pragma once
// What the end-of-game books share: which games count for records, the winning side, the
// pitchers a side used, today's date and world, and the filling of text templates.
#include <cstdint>
#include <string>
#include <vector>

#include "calendar_date.h"
#include "game.h"

class PLAYER;
class WORLD;
class BASIC_PITCHING_STATS;
class BASIC_BATTING_STATS;

namespace game_books {

// Regular-season and playoff games enter the players' season records and the record books.
bool is_record_game(const GAME& game);
// The side with more runs; equal runs count for the home side.
int32_t winning_side(const GAME& game);
// The pitchers a side used, in order of appearance (the starter first).
std::vector<PLAYER*> pitchers_of(const GAME& game, int32_t side);
WORLD* world();
CALENDAR_DATE today();
// The live scoreboard is collecting the day's notes.
bool ticker_on();
// This game's lines of a player; null when he has none.
BASIC_BATTING_STATS* batting_of(PLAYER& player);
BASIC_PITCHING_STATS* pitching_of(PLAYER& player);
// A complete game with no hit, batter reached or error: three batters faced per inning of the
// game, no walk or hit batsman, and the winning side committed no error.
bool is_perfect(const GAME& game, const BASIC_PITCHING_STATS& line);
// Adds to a 16-bit morale part kept as a signed value.
void add_morale(PLAYER& player, int32_t change);
// The multiple of `step` a career total reached in a game: when the game's `count` carried
// `total` to or past a multiple, from the league's `setting` on; 0 when none was reached.
int32_t milestone_reached(int32_t total, int32_t count, int32_t setting, int32_t step);
// Career home runs are announced every 50 while the league's setting is below 150, else every 100.
int32_t home_run_milestone_step(int32_t setting);
// Replaces the first occurrence of the placeholder.
void fill(std::string& text, const char* placeholder, const std::string& value);

} // namespace game_books
