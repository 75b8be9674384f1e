#include "trace_log.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <mutex>
#include <string>
#include <vector>

#include <unistd.h>

#include "debug_stream.h"
#include "text_file.h"

bool trace_mode = false;
bool gs_sl_trace_mode = false;
bool debug_print_server_mode = false;
DEBUG_STREAM* gs_trace_stream = nullptr;
DEBUG_STREAM* gs_ftp_trace_stream = nullptr;
DEBUG_STREAM* gs_sl_trace_stream = nullptr;

namespace {

constexpr int32_t BOX_TEXT_SIZE = 4096;

// Recursive: a stream's popup output may come back here through the box handler.
std::recursive_mutex trace_lock;
std::vector<std::string> pending_trace;
std::vector<std::string> pending_storyline;

std::atomic<SYSTEM_BOX_HANDLER> box_handler{nullptr};
std::atomic<FATAL_EXIT_HOOK> fatal_exit_hook{nullptr};

void keep_or_write(DEBUG_STREAM* stream, std::vector<std::string>& pending, const std::string& line) {
    if (stream) {
        stream->write(line.c_str());
    } else if (pending.size() < size_t(TRACE_PENDING_LIMIT)) {
        pending.push_back(line);
    }
}

void format_text(char* text, size_t size, const char* format, va_list args) {
    if (!format) {
        text[0] = 0;
        return;
    }
    vsnprintf(text, size, format, args);
}

void default_box_handler(SYSTEM_BOX_KIND, const char* title, const char* text) {
    fprintf(stderr, "%s: %s\n", title ? title : "", text_to_utf8(text).c_str());
    fflush(stderr);
}

} // namespace

void trace_log(const char* text, const char* label, const char* t1, const char* t2, const char* t3,
               const char* t4) {
    if (!trace_mode) return;
    time_t now = time(nullptr);
    struct tm local {};
    localtime_r(&now, &local);
    char stamp[80];
    snprintf(stamp, sizeof stamp, "%04d-%02d-%02d %02d:%02d:%02d ", local.tm_year + 1900, local.tm_mon + 1,
             local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    std::string line = stamp;
    if (label) {
        line += label;
        line += ": ";
    }
    if (text) line += text;
    for (const char* more : {t1, t2, t3, t4}) {
        if (!more) continue;
        line += ' ';
        line += more;
    }
    std::lock_guard<std::recursive_mutex> guard(trace_lock);
    keep_or_write(gs_trace_stream, pending_trace, line);
}

void debug_print(const char* text) {
    if (!text) return;
    if (trace_mode) {
        std::lock_guard<std::recursive_mutex> guard(trace_lock);
        keep_or_write(gs_trace_stream, pending_trace, text);
    }
    if (debug_print_server_mode) {
        fputs(text_to_utf8(text).c_str(), stdout);
        fflush(stdout);
    }
}

void sl_trace(const char* date_text, const char* label, const char* text) {
    if (!gs_sl_trace_mode) return;
    std::string line;
    if (date_text) {
        line += date_text;
        line += ' ';
    }
    line += label ? label : "";
    line += " - ";
    line += text ? text : "";
    std::lock_guard<std::recursive_mutex> guard(trace_lock);
    keep_or_write(gs_sl_trace_stream, pending_storyline, line);
}

void set_trace_stream(DEBUG_STREAM* stream) {
    std::lock_guard<std::recursive_mutex> guard(trace_lock);
    gs_trace_stream = stream;
    if (!stream) return;
    std::vector<std::string> lines;
    lines.swap(pending_trace);
    for (const std::string& line : lines)
        stream->write(line.c_str());
}

void set_sl_trace_stream(DEBUG_STREAM* stream) {
    std::lock_guard<std::recursive_mutex> guard(trace_lock);
    gs_sl_trace_stream = stream;
    if (!stream) return;
    std::vector<std::string> lines;
    lines.swap(pending_storyline);
    for (const std::string& line : lines)
        stream->write(line.c_str());
}

void start_trace_streams(const char* server_id) {
    auto stream_name = [&](const char* base) {
        std::string name = base;
        if (server_id && server_id[0]) {
            name += '_';
            name += server_id;
        }
        return name;
    };
    std::lock_guard<std::recursive_mutex> guard(trace_lock);
    stop_trace_streams();
    DEBUG_STREAM* main_stream = new DEBUG_STREAM(stream_name("zant_trace").c_str());
    gs_ftp_trace_stream = new DEBUG_STREAM(stream_name("ftp_trace").c_str());
    DEBUG_STREAM* storyline_stream = new DEBUG_STREAM(stream_name("storyline_trace").c_str());
    set_debug_stream_level(main_stream, trace_mode);
    set_debug_stream_level(gs_ftp_trace_stream, trace_mode);
    set_debug_stream_level(storyline_stream, gs_sl_trace_mode);
    set_trace_stream(main_stream);
    set_sl_trace_stream(storyline_stream);
}

void stop_trace_streams() {
    std::lock_guard<std::recursive_mutex> guard(trace_lock);
    for (DEBUG_STREAM** stream : {&gs_trace_stream, &gs_ftp_trace_stream, &gs_sl_trace_stream}) {
        delete *stream;
        *stream = nullptr;
    }
}

void set_system_box_handler(SYSTEM_BOX_HANDLER handler) {
    box_handler = handler;
}

void set_fatal_exit_hook(FATAL_EXIT_HOOK hook) {
    fatal_exit_hook = hook;
}

void show_system_box(SYSTEM_BOX_KIND kind, const char* title, const char* text) {
    SYSTEM_BOX_HANDLER handler = box_handler.load();
    (handler ? handler : default_box_handler)(kind, title, text ? text : "");
}

void error_msgbox_printf(const char* format, ...) {
    char text[BOX_TEXT_SIZE];
    va_list args;
    va_start(args, format);
    format_text(text, sizeof text, format, args);
    va_end(args);
    trace_log(text, "error_msgbox");
    show_system_box(SYSTEM_BOX_ERROR, "Error", text);
}

void info_msgbox_printf(const char* format, ...) {
    char text[BOX_TEXT_SIZE];
    va_list args;
    va_start(args, format);
    format_text(text, sizeof text, format, args);
    va_end(args);
    trace_log(text, "info_msgbox");
    show_system_box(SYSTEM_BOX_INFO, "Info", text);
}

void visible_error_msg(const char* text) {
    trace_log(text, "ERROR");
    error_msgbox_printf("%s", text ? text : "");
}

void silent_error_msg(const char* text) {
    trace_log(text, "ERROR");
}

void silent_error_msg(const char* text, const char* second_text) {
    trace_log(text, "ERROR", second_text);
}

void fatal_exit_printf(const char* format, ...) {
    static std::atomic<bool> exiting{false};
    if (exiting.exchange(true)) _exit(1); // a second failure while ending: no more output
    char text[BOX_TEXT_SIZE];
    va_list args;
    va_start(args, format);
    format_text(text, sizeof text, format, args);
    va_end(args);
    // Standard error first: whatever the window layer does next, the reason is out.
    fprintf(stderr, "Fatal error: %s\n", text_to_utf8(text).c_str());
    fflush(stderr);
    trace_log(text, "fatal_exit");
    if (FATAL_EXIT_HOOK hook = fatal_exit_hook.load()) hook();
    if (SYSTEM_BOX_HANDLER handler = box_handler.load()) handler(SYSTEM_BOX_FATAL, "Fatal Error", text);
    close_all_debug_stream_files();
    fflush(nullptr);
    // Global destructors are skipped on purpose: the program is in an unknown state.
    _exit(1);
}
