#pragma once
// Stand-in for the program-wide progress dialog until the interface toolkit provides it; the
// one state lives with the message-box stand-in, this adds the loaders' longer open call.
#include <cstdint>

#include "standin_msgbox.h"

void open_progress_dialog(const char* title, const char* second_text, int32_t maximum, bool cancel_allowed,
                          int32_t position);
