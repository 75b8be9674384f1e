#pragma once
// Faults the engine meets inside a game (a batter missing from the order, no pitcher on the
// mound). A game someone watches shows the box; a game nobody watches writes the fault to the
// trace log, counts it and goes on, so that a season simulated unattended is never held up.
#include <cstdint>

// Reports one engine fault: the error box when `watched`, else the trace log and the count.
void report_engine_fault(const char* text, bool watched);
// Faults counted since the program started (or since the last reset).
int64_t engine_fault_count();
void reset_engine_fault_count();
