#pragma once
// Opening a game and saving it into another folder, as the command-line tool's "resave" does:
// the record files are written anew by this program, so a game of the current layout comes out
// identical apart from the fields a save changes.
class QELM_STRING;

// `source` and `target` are paths of game folders whose names end in ".lg"; the target's parent is
// created when missing and the target must not hold a game yet. The saved-games folder of the
// program is pointed at each parent in turn and pointed back afterwards. False with a reason in
// `error` when the game does not open or does not save. The world's geography hooks are the
// caller's (install_game_tool_hooks); the names file joins the chains unless it has routines.
// With `finish` the finishing steps of a new world run on the opened game before the save;
// they make only what is missing.
bool resave_game(const char* source, const char* target, QELM_STRING& error, bool finish = false);
