#include "app_entry.h"

#include <strings.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "core_startup.h"
#include "debug_stream.h"
#include "folder.h"
#include "frame_loop.h"
#include "http_server.h"
#include "memory_info.h"
#include "platform_window.h"
#include "qelm_string.h"
#include "sound_output.h"
#include "system_integration.h"
#include "text_file.h"
#include "text_helpers.h"

namespace {

APPENDED_DATA program_data;
int early_exit_code = -1; // set by end_run_before_frames

uint32_t read_u32(const uint8_t* bytes) {
    return uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24;
}

uint64_t read_u64(const uint8_t* bytes) {
    return uint64_t(read_u32(bytes)) | uint64_t(read_u32(bytes + 4)) << 32;
}

void put_u32(std::vector<uint8_t>& out, uint32_t value) {
    for (int32_t i = 0; i < 4; ++i)
        out.push_back(uint8_t(value >> (8 * i)));
}

void put_u64(std::vector<uint8_t>& out, uint64_t value) {
    put_u32(out, uint32_t(value));
    put_u32(out, uint32_t(value >> 32));
}

uint32_t payload_crc(const uint8_t* bytes, size_t length) {
    uLong crc = crc32(0L, Z_NULL, 0);
    while (length > 0) {
        uInt piece = length > 0x40000000u ? 0x40000000u : uInt(length);
        crc = crc32(crc, bytes, piece);
        bytes += piece;
        length -= piece;
    }
    return uint32_t(crc);
}

std::string trim_line(const std::string& line) {
    size_t start = line.find_first_not_of(" \t\r\n");
    if (start == std::string::npos) return "";
    size_t end = line.find_last_not_of(" \t\r\n");
    return line.substr(start, end - start + 1);
}

bool begins_with(const std::string& text, const char* prefix) {
    return strncasecmp(text.c_str(), prefix, strlen(prefix)) == 0;
}

bool parse_size(const char* text, int32_t& width, int32_t& height) {
    int w = 0;
    int h = 0;
    char tail = 0;
    if (sscanf(text, "%dx%d%c", &w, &h, &tail) != 2 || w < 1 || h < 1 || w > 16384 || h > 16384) return false;
    width = w;
    height = h;
    return true;
}

void print_sizes() {
    printf("int8 %zu, int16 %zu, int32 %zu, int64 %zu, long %zu, pointer %zu, float %zu, double %zu\n",
           sizeof(int8_t), sizeof(int16_t), sizeof(int32_t), sizeof(int64_t), sizeof(long), sizeof(void*),
           sizeof(float), sizeof(double));
    printf("QELM_STRING %zu, FOLDER %zu, IMAGE %zu\n", sizeof(QELM_STRING), sizeof(FOLDER), sizeof(IMAGE));
}

void print_usage() {
    printf("usage: zanthe [OPTION]... [web_server_mode] [do_not_use_opengl]\n"
           "%s\n\n"
           "Options:\n"
           "  -h, --help               show this help and exit\n"
           "  --version                show the version and exit\n"
           "  --headless[=WxH]         run without a display (default 1280x800)\n"
           "  --script FILE            headless input script; the run ends one idle second after it\n"
           "  --exit-after=N           end after N frames\n"
           "  --snap-at-exit FILE      write what the window shows at the end as a PNG\n"
           "  --http-port=N            the remote view's port (0: any free one)\n"
           "  --sound-capture FILE     headless sound into a WAV file\n"
           "  --qelm-version[-continue] --qelm-info[-continue] --qelm-varsz[-continue]\n"
           "  --qelm-listdebug         list the debug channels\n"
           "  --qelm-showdebug=NAME    a debug channel also to the console\n"
           "Words:\n"
           "  web_server_mode          serve the screen on http://127.0.0.1:%u/ (the remote view)\n"
           "  do_not_use_opengl        present frames without OpenGL\n"
           "Extra arguments may be put one a line into %s beside the program.\n",
           platform_version_text(), unsigned(HTTP_DEFAULT_PORT), QELM_ARGS_FILE);
}

// The options that name a file, as "--option FILE" or "--option=FILE".
std::string* file_option(const std::string& argument, PLATFORM_OPTIONS& options) {
    struct OPTION {
        const char* name;
        std::string PLATFORM_OPTIONS::*field;
    };
    static const OPTION file_options[] = {
        {"--script", &PLATFORM_OPTIONS::script_path},
        {"--sound-capture", &PLATFORM_OPTIONS::sound_capture_path},
        {"--snap-at-exit", &PLATFORM_OPTIONS::snap_at_exit_path},
    };
    for (const OPTION& option : file_options) {
        size_t length = strlen(option.name);
        if (strncasecmp(argument.c_str(), option.name, length) == 0 &&
            (argument.size() == length || argument[length] == '='))
            return &(options.*option.field);
    }
    return nullptr;
}

void mix_captured_sound(int32_t ms) {
    sound_mix_frames(ms);
}

} // namespace

// ---- Appended data ----

bool find_appended_data(const char* path, APPENDED_DATA& data) {
    data = APPENDED_DATA();
    FILE* file = path ? fopen(path, "rb") : nullptr;
    if (!file) return false;
    bool found = false;
    if (fseeko(file, 0, SEEK_END) == 0) {
        int64_t size = int64_t(ftello(file));
        uint8_t trailer[APPENDED_DATA_TRAILER_SIZE];
        if (size >= APPENDED_DATA_TRAILER_SIZE &&
            fseeko(file, off_t(size - APPENDED_DATA_TRAILER_SIZE), SEEK_SET) == 0 &&
            fread(trailer, 1, sizeof(trailer), file) == sizeof(trailer) &&
            memcmp(trailer, APPENDED_DATA_MAGIC, 8) == 0 && read_u32(trailer + 8) == APPENDED_DATA_VERSION) {
            uint64_t length = read_u64(trailer + 16);
            if (length <= uint64_t(size - APPENDED_DATA_TRAILER_SIZE)) {
                data.present = true;
                data.length = int64_t(length);
                data.offset = size - APPENDED_DATA_TRAILER_SIZE - data.length;
                data.crc = read_u32(trailer + 12);
                found = true;
            }
        }
    }
    fclose(file);
    return found;
}

bool read_appended_data(const char* path, std::vector<uint8_t>& payload) {
    payload.clear();
    APPENDED_DATA data;
    if (!find_appended_data(path, data)) return false;
    FILE* file = fopen(path, "rb");
    if (!file) return false;
    bool ok = false;
    if (fseeko(file, off_t(data.offset), SEEK_SET) == 0) {
        payload.resize(size_t(data.length));
        ok = fread(payload.data(), 1, payload.size(), file) == payload.size() &&
             payload_crc(payload.data(), payload.size()) == data.crc;
    }
    fclose(file);
    if (!ok) payload.clear();
    return ok;
}

std::vector<uint8_t> make_appended_data_trailer(const uint8_t* payload, size_t length) {
    std::vector<uint8_t> trailer(APPENDED_DATA_MAGIC, APPENDED_DATA_MAGIC + 8);
    put_u32(trailer, APPENDED_DATA_VERSION);
    put_u32(trailer, payload_crc(payload, length));
    put_u64(trailer, uint64_t(length));
    return trailer;
}

const APPENDED_DATA& program_appended_data() {
    return program_data;
}

std::string program_file_path() {
    char buffer[4096];
    ssize_t length = readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
    if (length <= 0) return "";
    buffer[length] = 0;
    return buffer;
}

std::string program_folder_path() {
    std::string path = program_file_path();
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash == 0 ? 1 : slash);
}

// ---- Arguments ----

std::vector<std::string> gather_program_arguments(int argc, char** argv, const char* args_file_path) {
    constexpr size_t limit = 32767;
    std::vector<std::string> arguments;
    auto add = [&](const std::string& utf8) {
        if (arguments.size() < limit) arguments.push_back(utf8_to_text(utf8.c_str(), utf8.size()));
    };
    add(argc > 0 && argv[0] ? argv[0] : "");
    if (args_file_path) {
        std::ifstream in(args_file_path);
        std::string line;
        while (std::getline(in, line)) {
            std::string argument = trim_line(line);
            if (!argument.empty()) add(argument);
        }
    }
    for (int i = 1; i < argc; ++i)
        if (argv[i]) add(argv[i]);
    return arguments;
}

bool take_platform_options(std::vector<std::string>& arguments, PLATFORM_OPTIONS& options) {
    std::vector<std::string> kept;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Words without a dash (web_server_mode) are the application's.
        if (i == 0 || argument.size() < 2 || argument[0] != '-') {
            kept.push_back(argument);
            continue;
        }
        const char* text = argument.c_str();
        if (strcasecmp(text, "--headless") == 0) {
            options.headless = true;
        } else if (begins_with(argument, "--headless=")) {
            options.headless = true;
            if (!parse_size(text + 11, options.headless_width, options.headless_height)) {
                options.error = "--headless=WxH needs a size such as 1280x800";
                return false;
            }
        } else if (std::string* file = file_option(argument, options)) {
            size_t equals = argument.find('=');
            if (equals != std::string::npos) {
                *file = argument.substr(equals + 1);
            } else if (i + 1 < arguments.size()) {
                *file = arguments[++i];
            }
            if (file->empty()) {
                options.error = argument.substr(0, equals) + " needs a file name";
                return false;
            }
        } else if (begins_with(argument, "--http-port=")) {
            char* end = nullptr;
            long port = strtol(text + 12, &end, 10);
            if (end == text + 12 || *end != 0 || port < 0 || port > 65535) {
                options.error = "--http-port=N needs a port number";
                return false;
            }
            options.http_port = int32_t(port);
        } else if (begins_with(argument, "--exit-after=")) {
            char* end = nullptr;
            long long frames = strtoll(text + 13, &end, 10);
            if (end == text + 13 || *end != 0 || frames < 1) {
                options.error = "--exit-after=N needs a number of frames";
                return false;
            }
            options.exit_after_frames = frames;
        } else if (strcasecmp(text, "--qelm") == 0 || strcmp(text, "--help") == 0 ||
                   strcmp(text, "-h") == 0) {
            options.show_help = true;
            options.continue_after = false;
        } else if (strcmp(text, "--version") == 0) {
            options.show_version = true;
            options.continue_after = false;
        } else if (strcasecmp(text, "--qelm-version") == 0 ||
                   strcasecmp(text, "--qelm-version-continue") == 0) {
            options.show_version = true;
            if (strcasecmp(text, "--qelm-version") == 0) options.continue_after = false;
        } else if (strcasecmp(text, "--qelm-info") == 0 || strcasecmp(text, "--qelm-info-continue") == 0) {
            options.show_info = true;
            if (strcasecmp(text, "--qelm-info") == 0) options.continue_after = false;
        } else if (strcasecmp(text, "--qelm-varsz") == 0 || strcasecmp(text, "--qelm-varsz-continue") == 0) {
            options.show_sizes = true;
            if (strcasecmp(text, "--qelm-varsz") == 0) options.continue_after = false;
        } else if (strcasecmp(text, "--qelm-listdebug") == 0) {
            options.list_debug = true;
            options.continue_after = false;
        } else if (begins_with(argument, "--qelm-showdebug=")) {
            options.show_debug.push_back(argument.substr(17));
        } else {
            // A typo such as "--headles" would otherwise start a run the user did not ask for.
            options.error = "unknown option '" + argument + "' (zanthe --help lists the options)";
            return false;
        }
    }
    arguments.swap(kept);
    return true;
}

const char* platform_version_text() {
    return "Zanthe Baseball 16 - QELM platform 1.0 (Linux, 64-bit)";
}

// ---- The run ----

void end_run_before_frames(int exit_code) {
    early_exit_code = exit_code < 0 ? 0 : exit_code;
}

int program_entry(int argc, char** argv, const PLATFORM_APPLICATION& application) {
    platform_core_startup();
    find_appended_data(program_file_path().c_str(), program_data);

    // Kept for the whole run: the application may hold on to its argument texts.
    static std::vector<std::string> arguments;
    arguments = gather_program_arguments(argc, argv, (program_folder_path() + "/" + QELM_ARGS_FILE).c_str());
    PLATFORM_OPTIONS options;
    if (!take_platform_options(arguments, options)) {
        fprintf(stderr, "%s\n", options.error.c_str());
        return 2;
    }
    if (options.show_help) print_usage();
    if (options.show_version && !options.show_help) printf("%s\n", platform_version_text());
    if (options.show_info) printf("%s\n", text_to_utf8(get_system_info_text().c_str()).c_str());
    if (options.show_sizes) print_sizes();
    if (options.list_debug)
        for (int32_t i = 0; i < debug_stream_count(); ++i)
            printf("%s\n", debug_stream_at(i)->get_name());
    fflush(stdout);
    if (!options.continue_after) return 0;
    for (const std::string& name : options.show_debug)
        for (int32_t i = 0; i < debug_stream_count(); ++i)
            if (strcasecmp(debug_stream_at(i)->get_name(), name.c_str()) == 0)
                debug_stream_at(i)->set_flags(debug_stream_at(i)->get_flags() | DEBUG_TO_CONSOLE);

    // The remote view needs no window: without a display it runs headless.
    bool web_server_mode = false;
    for (const std::string& argument : arguments)
        if (find_text_nocase(argument.c_str(), "web_server_mode")) web_server_mode = true;
    // Sound follows the frames of the virtual clock, so only a headless run can capture it.
    if (!options.sound_capture_path.empty() && !options.headless && !web_server_mode) {
        fprintf(stderr, "Cannot capture sound into %s (it needs --headless)\n",
                options.sound_capture_path.c_str());
        return 2;
    }
    // Without a display SDL falls back to drivers that show nothing: such a run would go on
    // unseen for ever, holding the single-instance lock.
    std::string no_display;
    bool display = !options.headless && platform_display_found(no_display);
    if (options.headless || (web_server_mode && !display)) {
        if (!select_headless_backend(options.headless_width, options.headless_height,
                                     options.script_path.empty() ? nullptr : options.script_path.c_str()))
            return 2;
    } else if (!display) {
        close_platform_window();
        fprintf(stderr, "No display found; use --headless (%s)\n", no_display.c_str());
        return 1;
    } else {
        use_system_message_boxes();
    }
    // Every run writes its working files into a private folder; a shared one would let others
    // read or replace them.
    std::string no_temporary;
    if (!temporary_folder_ready(no_temporary)) {
        close_platform_window();
        fprintf(stderr, "Zanthe Baseball cannot start: %s\n", no_temporary.c_str());
        return 1;
    }
    if (options.http_port >= 0) http_listen_port = uint16_t(options.http_port);
    bool capturing = false;
    if (!options.sound_capture_path.empty()) {
        // Sound follows the frames of the virtual clock, so only a headless run can capture it.
        if (!headless_backend_selected() || !sound_start_capture(options.sound_capture_path.c_str())) {
            fprintf(stderr, "Cannot capture sound into %s (it needs --headless)\n",
                    options.sound_capture_path.c_str());
            return 2;
        }
        set_headless_frame_hook(mix_captured_sound);
        capturing = true;
    }

    std::vector<char*> argument_pointers;
    for (std::string& argument : arguments)
        argument_pointers.push_back(argument.data());
    argument_pointers.push_back(nullptr);
    if (application.entry) application.entry(int16_t(arguments.size()), argument_pointers.data());
    if (early_exit_code >= 0) {
        if (capturing) {
            set_headless_frame_hook(nullptr);
            sound_stop_capture();
        }
        release_single_instance_lock();
        close_platform_window();
        remove_temp_folder();
        return early_exit_code;
    }

    run_frame_loop(options.exit_after_frames);

    if (!options.snap_at_exit_path.empty()) {
        IMAGE shown;
        if (!read_window_pixels(shown) || !shown.save_file(options.snap_at_exit_path.c_str()))
            fprintf(stderr, "Could not write %s\n", options.snap_at_exit_path.c_str());
    }
    if (application.shutdown) application.shutdown();
    if (capturing) {
        set_headless_frame_hook(nullptr);
        sound_stop_capture();
    }
    release_single_instance_lock();
    close_platform_window();
    remove_temp_folder();
    return 0;
}
