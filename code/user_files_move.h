#pragma once
// Moves what earlier versions kept in the user data folder to where it belongs now: "app.cfg"
// to the preferences folder and the compiled skins out of the data folder (they are a cache,
// made again on the next load). Run once at start-up, before anything reads those files; a
// file already in its new place is never overwritten.
#include <string>

// False with the reason when a file could not be moved; what could be moved is moved.
bool move_user_files_to_current_places(std::string& problem);
