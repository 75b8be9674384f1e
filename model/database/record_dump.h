#pragma once
// A listing of a record file for testers: the header fields one per line ("name: value"), an
// empty line, then a CSV table (a row naming the columns, then one row per record) of the
// players files, the teams, coaches, names, parks and weather files, the human managers (their
// password only by the form it is kept in) and the scouting sets, one row per report; for
// "world.dat" the world's fields, its version table and a table each of leagues, games, events
// and associations. Texts are converted from the program's Latin-1 to UTF-8 and quoted as CSV
// asks. With a game, every id column is followed by a column
// holding the name it resolves to in that game (empty when it names nothing there).
#include <string>

class DATABASE;

// Appends the listing to `out` and any problem met (a file cut short, a record that does not
// read) to `problems`, one line each; 0 when the file read whole, 1 when it did not, 2 when it
// could not be opened. `game` may be null.
int dump_record_file(const char* path, DATABASE* game, std::string& out, std::string& problems);

// The same with the game folder at `game_path` opened as the program opens it (the dump itself
// saves nothing) to resolve the ids; 2 with a reason in `problems` when it does not open. A null
// `game_path` resolves none.
int dump_record_file_with_game(const char* path, const char* game_path, std::string& out,
                               std::string& problems);

// One CSV field: quoted when it holds a comma, a quote, a line break or an outer space, its
// quotes doubled.
std::string csv_field(const std::string& text);
