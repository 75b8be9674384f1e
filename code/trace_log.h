#pragma once
// The program's trace log ("zant_trace.txt" in the debug folder), the error boxes of the platform
// layer and the fatal exit. Boxes go through a handler that the window front end replaces; the
// default handler (headless runs, tools, tests) writes to standard error and the trace log and
// takes the box's default answer.
#include <cstdint>

// Trace mode: when off, trace_log writes nothing.
extern bool trace_mode;

// One time-stamped line "label: text t1 t2 t3 t4" (null texts left out); lines written before
// the trace stream opens are kept and written when it does.
void trace_log(const char* text, const char* label = nullptr, const char* t1 = nullptr,
               const char* t2 = nullptr, const char* t3 = nullptr, const char* t4 = nullptr);

// Formats into 4096 bytes, closes the window and ends the program; the text also goes to
// standard error. Never returns.
[[noreturn]] void fatal_exit_printf(const char* format, ...) __attribute__((format(printf, 1, 2)));

// A blocking system box titled "Error" or "Info" (4096-byte text).
void error_msgbox_printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
void info_msgbox_printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The text to the trace log under "ERROR", then (visible only) an error box.
void visible_error_msg(const char* text);
void silent_error_msg(const char* text);

enum SYSTEM_BOX_KIND : int32_t { SYSTEM_BOX_ERROR = 0, SYSTEM_BOX_INFO = 1, SYSTEM_BOX_FATAL = 2 };
using SYSTEM_BOX_HANDLER = void (*)(SYSTEM_BOX_KIND kind, const char* title, const char* text);
// Replaces the handler that shows system boxes; null restores the default.
void set_system_box_handler(SYSTEM_BOX_HANDLER handler);
