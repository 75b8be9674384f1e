#pragma once
// The system clipboard's plain text, from the window layer; false when it holds no text.
#include "qelm_string.h"

bool get_clipboard_text(QELM_STRING& out);
