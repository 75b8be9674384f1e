#pragma once
// DEBUG_STREAM is a named debug channel. Each one is listed in a program-wide registry and
// configured by "<name>_release.cfg" in "$USERPREFS/debug" (a channel without that file writes
// nowhere); its output goes to the console, a popup box and/or the file "<name>.txt" there.
#include <cstdint>
#include <mutex>
#include <string>

class TEXT_FILE;

enum DEBUG_STREAM_FLAG : int32_t {
    DEBUG_TO_CONSOLE = 1,
    DEBUG_TO_POPUP = 2,
    DEBUG_TO_FILE = 4,
    DEBUG_TRUNCATE_ON_FIRST_WRITE = 8,
    DEBUG_KEEP_FILE_OPEN = 16,
    DEBUG_FILE_HEADER = 32,
    DEBUG_STREAM_NAME = 64,
    DEBUG_CODE_LOCATION = 128,
    DEBUG_ROLLING_BACKUP = 512,
    DEBUG_SAVE_ON_CLOSE = 1024,
};

// The output flags of a channel switched on from the program: a file, emptied on first write.
constexpr int32_t DEBUG_STREAM_ON = DEBUG_TO_FILE | DEBUG_TRUNCATE_ON_FIRST_WRITE;
constexpr int32_t DEBUG_STREAM_NAME_SIZE = 256;
constexpr int32_t DEBUG_ROLLING_LIMIT_DEFAULT = 100;
constexpr int32_t DEBUG_PRINTF_SIZE = 2048;

class DEBUG_STREAM {
public:
    // The two further arguments are accepted for old callers and ignored. An empty or missing
    // name becomes "Debug Stream <address>".
    explicit DEBUG_STREAM(const char* name, int32_t unused_1 = 0, int32_t unused_2 = 0);
    ~DEBUG_STREAM(); // saves its settings when asked to, leaves the registry, closes its file
    DEBUG_STREAM(const DEBUG_STREAM&) = delete;
    DEBUG_STREAM& operator=(const DEBUG_STREAM&) = delete;

    const char* get_name() const { return name; }
    // Settings are read on first use, not in the constructor: channels are global objects
    // built before the program entry, and the folder layer may not be ready yet then.
    int32_t get_flags();
    void set_flags(int32_t flags);
    std::string get_file_name();
    void set_file_name(const char* file_name);
    int32_t get_rolling_limit();
    void set_rolling_limit(int32_t limit);
    // The flags for file output at level 12 (on) or 0 (off).
    bool is_on() { return get_flags() != 0; }

    // Reads "<name>_release.cfg"; false when the folder or the file is missing.
    bool load_settings();
    bool save_settings();
    // The settings file's name for this channel and the folder it lives in.
    std::string settings_file_name() const;
    static bool debug_folder_path(std::string& path, bool create);

    // Writes one text; a line end is added when the text has none.
    void write(const char* text, const char* source_file = nullptr, int32_t source_line = 0);
    // Closes the file (kept open channels); the next write opens it again for appending.
    void close_file();

private:
    char name[DEBUG_STREAM_NAME_SIZE];
    std::string file_name;
    int32_t flags = 0;
    int32_t rolling_limit = DEBUG_ROLLING_LIMIT_DEFAULT;
    bool settings_loaded = false;
    bool first_write_pending = true;
    int32_t write_count = 0;
    TEXT_FILE* file = nullptr;
    std::recursive_mutex lock;

    void ensure_settings();
    void write_to_file(const std::string& line);
};

// The registry of channels, in the order they were made.
int32_t debug_stream_count();
DEBUG_STREAM* debug_stream_at(int32_t index);
DEBUG_STREAM* find_debug_stream(const char* name);
// Closes every channel's file (before the program ends without running destructors).
void close_all_debug_stream_files();

// printf-style text of at most 2,047 characters to a channel; a null channel writes nothing.
void debug_stream_printf(DEBUG_STREAM* stream, const char* format, ...) __attribute__((format(printf, 2, 3)));
// Output flags 12 (on) or 0 (off); false without a channel.
bool set_debug_stream_level(DEBUG_STREAM* stream, bool on);

// The channels that exist from program start.
extern DEBUG_STREAM debug_default_path_trace; // "Default Path Trace": folder resolution
extern DEBUG_STREAM debug_image_class;        // "Image Class Debug"
extern DEBUG_STREAM debug_http_request_trace; // "HTTP Request Trace": listed only
extern DEBUG_STREAM debug_translation;        // "Translation Debug": listed only
extern DEBUG_STREAM debug_qelm_platform;      // "QELM Platform": window, GL, config and data files
extern DEBUG_STREAM debug_qelm_modules;       // "QELM Modules": MySQL wrapper, window manager
extern DEBUG_STREAM debug_wav_loading;        // "WAV file loading debug"
extern DEBUG_STREAM debug_sound_manager;      // "Sound Manager Debug"
extern DEBUG_STREAM debug_http_protocol;      // "Shows HTTP protocol debug"

// A program-wide output for messages built from format strings, written only while `on`: to
// standard error and the trace log under "error_debug_stream".
struct ERROR_DEBUG_STREAM {
    bool on = false;
    void printf(const char* format, ...) __attribute__((format(printf, 2, 3)));
};
extern ERROR_DEBUG_STREAM error_debug_stream;
