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

// Shows a box through the current handler (the default writes "title: text" to standard error).
void show_system_box(SYSTEM_BOX_KIND kind, const char* title, const char* text);
// The text to the trace log under "ERROR" with a second text after it.
void silent_error_msg(const char* text, const char* second_text);

// Called by fatal_exit_printf before the program ends; the window layer sets it to close its
// window. Null removes it.
using FATAL_EXIT_HOOK = void (*)();
void set_fatal_exit_hook(FATAL_EXIT_HOOK hook);

class DEBUG_STREAM;
// The program's trace streams: "zant_trace" (the trace log), "ftp_trace" and
// "storyline_trace"; null before start-up and after shutdown.
extern DEBUG_STREAM* gs_trace_stream;
extern DEBUG_STREAM* gs_ftp_trace_stream;
extern DEBUG_STREAM* gs_sl_trace_stream;
// Storyline trace mode: when off, sl_trace writes nothing.
extern bool gs_sl_trace_mode;
// Hosted server mode: debug_print also writes to standard output.
extern bool debug_print_server_mode;

// Makes the three trace streams ("zant_trace" and so on; in server mode each name followed by
// "_" and the server id), each on (file output) when its trace mode is, and writes the lines
// kept so far. stop_trace_streams deletes them.
void start_trace_streams(const char* server_id = nullptr);
void stop_trace_streams();
// Sets the stream trace_log (or sl_trace) writes to and writes the lines kept until then.
void set_trace_stream(DEBUG_STREAM* stream);
void set_sl_trace_stream(DEBUG_STREAM* stream);
// Lines kept before the trace stream exists are capped so a stream that never opens cannot
// take all memory; older lines stay, the newest are dropped.
constexpr int32_t TRACE_PENDING_LIMIT = 10000;

// The text to the trace stream in trace mode (no time stamp) and, in server mode, to standard
// output at once.
void debug_print(const char* text);
// The storyline trace: "<date> <label> - <text>" (the date left out when null) as one line in
// storyline trace mode; kept until the storyline stream exists.
void sl_trace(const char* date_text, const char* label, const char* text);
