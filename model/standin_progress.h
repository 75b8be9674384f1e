#pragma once
// Stand-in for the program-wide progress dialog until the skin layer provides it: the loaders
// call these exactly as they will call the real dialog, and nothing is shown.
#include <cstdint>

void open_progress_dialog(const char* title, const char* second_text, int32_t maximum, bool cancel_allowed,
                          int32_t position);
void step_progress_dialog();
void close_progress_dialog();
