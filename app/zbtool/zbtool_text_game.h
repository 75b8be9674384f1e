#pragma once
// What the text commands share: opening a game only to read it, with the catalogue its load
// chose, and the engine's run counters line.
#include <memory>

class DATABASE;

// Opens GAME.lg read-only; null, with a line on standard error naming `command`, when it does
// not open. `exit_code` is 2 then, or when no catalogue could be loaded (the game's own damaged
// catalogue falls back to the installation's; a damaged installation catalogue ends the command).
std::unique_ptr<DATABASE> zbtool_open_game_for_texts(const char* command, const char* path, int& exit_code);
// Marks the game as not loaded so nothing is saved on the way out, and frees it.
void zbtool_close_game_for_texts(std::unique_ptr<DATABASE>& game);
// "counters unknown-fields N missing-subjects N ..." on standard output.
void zbtool_print_text_counters();
