#pragma once
// Puts the game engine into the day advance's hooks: the program and the headless tools call
// this once at start-up, before the first day is advanced.
void install_day_game_engine();
