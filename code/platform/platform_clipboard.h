#pragma once
// Connects the program's clipboard (clipboard.h) to the system's while the SDL window is open.
#include <string>

void install_system_clipboard();
void remove_system_clipboard();
// UTF-8 to Latin-1: characters above 255 become "?", stray bytes count as Latin-1.
std::string utf8_to_latin1(const char* text);
