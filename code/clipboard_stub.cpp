// Stand-in until the window layer owns the clipboard: headless runs have none.
#include "clipboard.h"

bool get_clipboard_text(QELM_STRING&) {
    return false;
}
