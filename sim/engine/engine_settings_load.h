#pragma once
// Start-up's one way to fill the engine's tuning values and win-probability table, shared by the
// program and every tool that plays games, so that a tool measures the engine the program runs.
#include <string>

class ENGINE;
class FOLDER;

// "engine.cfg" is taken from `installation` when it holds one (the file the game ships), else
// from `preferences`, where the defaults are written first when it is missing. The file's values
// go into `engine`. False, with the message start-up stops on, when the file cannot be created.
bool load_engine_settings_from(const FOLDER& installation, const FOLDER& preferences, ENGINE& engine,
                               std::string& failure);

// The same for the program-wide `engine_tuning` with the installation ($APP) and the user's
// configuration folder ($MYPREFDATA), then the win-probability table.
bool load_engine_settings(std::string& failure);
