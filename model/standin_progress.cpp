#include "standin_progress.h"

void open_progress_dialog(const char* title, const char* second_text, int32_t maximum, bool, int32_t) {
    open_progress_dialog(title, second_text, maximum);
}
