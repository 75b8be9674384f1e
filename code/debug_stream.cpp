#include "debug_stream.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "config_file.h"
#include "folder.h"
#include "text_file.h"
#include "trace_log.h"

namespace {

// The registry is plain data so that it is usable before and after every constructor and
// destructor of the global channels.
std::mutex registry_lock;
DEBUG_STREAM** registry = nullptr;
int16_t registry_count = 0;

struct SETTING_FLAG {
    const char* key;
    int32_t flag;
};
const SETTING_FLAG setting_flags[] = {
    {"write_to_console", DEBUG_TO_CONSOLE},
    {"write_to_popup_dialog", DEBUG_TO_POPUP},
    {"write_to_file", DEBUG_TO_FILE},
    {"truncate_file_on_first_write", DEBUG_TRUNCATE_ON_FIRST_WRITE},
    {"keep_file_open", DEBUG_KEEP_FILE_OPEN},
    {"write_file_header", DEBUG_FILE_HEADER},
    {"write_stream_name", DEBUG_STREAM_NAME},
    {"write_code_location", DEBUG_CODE_LOCATION},
    {"file_rolling_backup", DEBUG_ROLLING_BACKUP},
};

// Names come from the program and file names from a settings file: either may hold a path
// separator, which must not lead the file out of the debug folder.
std::string safe_file_name(const std::string& name) {
    std::string safe = name;
    for (char& c : safe)
        if (c == '/' || c == '\\') c = '_';
    if (safe.empty() || safe == "." || safe == "..") return {};
    return safe;
}

std::string rolled_file_name(const std::string& name) {
    size_t dot = name.find_last_of('.');
    if (dot == std::string::npos || dot == 0) return name + "_old";
    return name.substr(0, dot) + "_old" + name.substr(dot);
}

// Nested writes (a popup box whose handler traces to the same channel) are dropped.
thread_local int write_depth = 0;

} // namespace

// The channels that exist from program start, in the order they are made. They live here so
// that every program using the registry has them.

DEBUG_STREAM debug_default_path_trace("Default Path Trace");
DEBUG_STREAM debug_image_class("Image Class Debug");
DEBUG_STREAM debug_http_request_trace("HTTP Request Trace");
DEBUG_STREAM debug_translation("Translation Debug");
DEBUG_STREAM debug_qelm_platform("QELM Platform");
DEBUG_STREAM debug_qelm_modules("QELM Modules");
DEBUG_STREAM debug_wav_loading("WAV file loading debug");
DEBUG_STREAM debug_sound_manager("Sound Manager Debug");
DEBUG_STREAM debug_http_protocol("Shows HTTP protocol debug");

DEBUG_STREAM::DEBUG_STREAM(const char* stream_name, int32_t, int32_t) {
    {
        std::lock_guard<std::mutex> guard(registry_lock);
        void* grown = realloc(registry, sizeof(DEBUG_STREAM*) * size_t(registry_count + 1));
        if (grown && registry_count < INT16_MAX) {
            registry = static_cast<DEBUG_STREAM**>(grown);
            registry[registry_count++] = this;
        } else if (grown) {
            registry = static_cast<DEBUG_STREAM**>(grown);
        }
    }
    if (stream_name && stream_name[0])
        snprintf(name, sizeof name, "%s", stream_name);
    else
        snprintf(name, sizeof name, "Debug Stream %p", static_cast<void*>(this));
    file_name = safe_file_name(std::string(name) + ".txt");
}

DEBUG_STREAM::~DEBUG_STREAM() {
    if (settings_loaded && (flags & DEBUG_SAVE_ON_CLOSE)) save_settings();
    {
        std::lock_guard<std::mutex> guard(registry_lock);
        for (int16_t i = 0; i < registry_count; ++i) {
            if (registry[i] != this) continue;
            memmove(registry + i, registry + i + 1, sizeof(DEBUG_STREAM*) * size_t(registry_count - i - 1));
            --registry_count;
            break;
        }
        if (registry_count == 0) {
            free(registry);
            registry = nullptr;
        }
    }
    close_file();
}

void DEBUG_STREAM::ensure_settings() {
    std::lock_guard<std::recursive_mutex> guard(lock);
    if (settings_loaded) return;
    settings_loaded = true;
    load_settings();
}

int32_t DEBUG_STREAM::get_flags() {
    ensure_settings();
    return flags;
}

void DEBUG_STREAM::set_flags(int32_t new_flags) {
    ensure_settings();
    std::lock_guard<std::recursive_mutex> guard(lock);
    flags = new_flags;
    if (!(flags & DEBUG_TO_FILE) || !(flags & DEBUG_KEEP_FILE_OPEN)) close_file();
}

std::string DEBUG_STREAM::get_file_name() {
    ensure_settings();
    std::lock_guard<std::recursive_mutex> guard(lock);
    return file_name;
}

void DEBUG_STREAM::set_file_name(const char* new_name) {
    ensure_settings();
    std::lock_guard<std::recursive_mutex> guard(lock);
    std::string safe = safe_file_name(new_name ? new_name : "");
    if (safe.empty()) return;
    close_file();
    file_name = safe;
    first_write_pending = true;
}

int32_t DEBUG_STREAM::get_rolling_limit() {
    ensure_settings();
    return rolling_limit;
}

void DEBUG_STREAM::set_rolling_limit(int32_t limit) {
    ensure_settings();
    rolling_limit = limit > 0 ? limit : DEBUG_ROLLING_LIMIT_DEFAULT;
}

std::string DEBUG_STREAM::settings_file_name() const {
    return safe_file_name(std::string(name) + "_release.cfg");
}

bool DEBUG_STREAM::debug_folder_path(std::string& path, bool create) {
    FOLDER folder;
    if (!folder.set("$USERPREFS") || !folder.enter("debug", create)) return false;
    path = folder.file_path();
    return true;
}

bool DEBUG_STREAM::load_settings() {
    std::lock_guard<std::recursive_mutex> guard(lock);
    settings_loaded = true;
    FOLDER folder;
    if (!folder.set("$USERPREFS") || !folder.enter("debug", false)) return false;
    std::string settings_name = settings_file_name();
    if (!folder.file_exists(settings_name.c_str())) return false;
    config_file settings(&folder, settings_name.c_str(), true);
    char value[CONFIG_VALUE_SIZE];
    if (settings.read("filename", value)) {
        std::string safe = safe_file_name(value);
        if (!safe.empty()) file_name = safe;
    }
    bool on = false;
    if (settings.read_bool("disabled", on) && on) return true;
    for (const SETTING_FLAG& setting : setting_flags)
        if (settings.read_bool(setting.key, on) && on) flags |= setting.flag;
    int32_t limit = 0;
    if (settings.read_int("file_rolling_limit", limit) && limit > 0) rolling_limit = limit;
    return true;
}

bool DEBUG_STREAM::save_settings() {
    std::lock_guard<std::recursive_mutex> guard(lock);
    FOLDER folder;
    if (!folder.set("$USERPREFS") || !folder.enter("debug", true)) return false;
    config_file settings(&folder, settings_file_name().c_str(), false);
    bool ok = settings.write("filename", file_name.c_str());
    ok = settings.write_int("disabled", 0) && ok;
    for (const SETTING_FLAG& setting : setting_flags)
        ok = settings.write_int(setting.key, (flags & setting.flag) ? 1 : 0) && ok;
    ok = settings.write_int("file_rolling_limit", rolling_limit) && ok;
    return ok;
}

void DEBUG_STREAM::close_file() {
    std::lock_guard<std::recursive_mutex> guard(lock);
    close_text_file(file);
}

void DEBUG_STREAM::write_to_file(const std::string& line) {
    FOLDER folder;
    if (!folder.set("$USERPREFS") || !folder.enter("debug", true)) return;
    std::string path = folder.file_path(file_name.c_str());
    bool first = first_write_pending;
    if (!file) {
        int32_t mode = first && (flags & DEBUG_TRUNCATE_ON_FIRST_WRITE) ? TEXT_FILE_WRITE : TEXT_FILE_APPEND;
        file = TEXT_FILE::open(path.c_str(), mode);
        if (!file) return;
    }
    first_write_pending = false;
    if (first && (flags & DEBUG_FILE_HEADER)) {
        time_t now = time(nullptr);
        struct tm local {};
        localtime_r(&now, &local);
        char header[DEBUG_STREAM_NAME_SIZE + 64];
        snprintf(header, sizeof header, "---- %s %04d-%02d-%02d %02d:%02d:%02d ----\n", name,
                 local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                 local.tm_sec);
        file->write_text(header);
    }
    file->write_text(line.c_str());
    ++write_count;
    if ((flags & DEBUG_ROLLING_BACKUP) && write_count >= rolling_limit) {
        // The full file becomes the backup and the channel starts a new one.
        close_text_file(file);
        std::string backup = folder.file_path(rolled_file_name(file_name).c_str());
        rename(path.c_str(), backup.c_str());
        write_count = 0;
        return;
    }
    if (flags & DEBUG_KEEP_FILE_OPEN)
        file->flush();
    else
        close_text_file(file);
}

void DEBUG_STREAM::write(const char* text, const char* source_file, int32_t source_line) {
    if (!text) return;
    ensure_settings();
    std::lock_guard<std::recursive_mutex> guard(lock);
    if (flags == 0 || write_depth > 0) return;
    ++write_depth;
    std::string line;
    if (flags & DEBUG_STREAM_NAME) {
        line += '[';
        line += name;
        line += "] ";
    }
    if ((flags & DEBUG_CODE_LOCATION) && source_file) {
        char location[64];
        snprintf(location, sizeof location, "(%d): ", source_line);
        line += source_file;
        line += location;
    }
    line += text;
    if (line.empty() || line.back() != '\n') line += '\n';
    if (flags & DEBUG_TO_CONSOLE) {
        fputs(text_to_utf8(line.c_str()).c_str(), stderr);
        fflush(stderr);
    }
    if (flags & DEBUG_TO_FILE) write_to_file(line);
    if (flags & DEBUG_TO_POPUP) show_system_box(SYSTEM_BOX_INFO, name, line.c_str());
    --write_depth;
}

int32_t debug_stream_count() {
    std::lock_guard<std::mutex> guard(registry_lock);
    return registry_count;
}

DEBUG_STREAM* debug_stream_at(int32_t index) {
    std::lock_guard<std::mutex> guard(registry_lock);
    if (index < 0 || index >= registry_count) return nullptr;
    return registry[index];
}

DEBUG_STREAM* find_debug_stream(const char* stream_name) {
    if (!stream_name) return nullptr;
    std::lock_guard<std::mutex> guard(registry_lock);
    for (int16_t i = 0; i < registry_count; ++i)
        if (!strcmp(registry[i]->get_name(), stream_name)) return registry[i];
    return nullptr;
}

void close_all_debug_stream_files() {
    std::lock_guard<std::mutex> guard(registry_lock);
    for (int16_t i = 0; i < registry_count; ++i)
        registry[i]->close_file();
}

void debug_stream_printf(DEBUG_STREAM* stream, const char* format, ...) {
    if (!stream || !format) return;
    char text[DEBUG_PRINTF_SIZE];
    va_list args;
    va_start(args, format);
    vsnprintf(text, sizeof text, format, args);
    va_end(args);
    stream->write(text);
}

bool set_debug_stream_level(DEBUG_STREAM* stream, bool on) {
    if (!stream) return false;
    stream->set_flags(on ? DEBUG_STREAM_ON : 0);
    return true;
}

void ERROR_DEBUG_STREAM::printf(const char* format, ...) {
    if (!on || !format) return;
    char text[DEBUG_PRINTF_SIZE];
    va_list args;
    va_start(args, format);
    vsnprintf(text, sizeof text, format, args);
    va_end(args);
    fprintf(stderr, "%s\n", text_to_utf8(text).c_str());
    trace_log(text, "error_debug_stream");
}

ERROR_DEBUG_STREAM error_debug_stream;
