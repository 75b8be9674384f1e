#include "standin_progress.h"

void open_progress_dialog(const char*, const char*, int32_t, bool, int32_t) {}
void step_progress_dialog() {}
void close_progress_dialog() {}
