#pragma once
// The program entry: finds the data appended to the program file, gathers the arguments (the
// command line and "qelm_args.txt" beside the program), handles the platform's own options,
// chooses the window backend, hands the arguments to the application, runs the frame loop and
// shuts down in order.
//
// Appended data: a package may be appended to the program file. The file then ends with
//   payload bytes | trailer (24 bytes)
// and the trailer is
//   magic "ZBAPPEND" (8 bytes) | format version uint32 (1) | CRC-32 of the payload uint32 |
//   payload length uint64
// all little-endian. A file without that trailer, or whose trailer does not fit the file, has
// no appended data.
#include <cstdint>
#include <string>
#include <vector>

constexpr char APPENDED_DATA_MAGIC[9] = "ZBAPPEND";
constexpr uint32_t APPENDED_DATA_VERSION = 1;
constexpr int32_t APPENDED_DATA_TRAILER_SIZE = 24;

struct APPENDED_DATA {
    bool present = false;
    int64_t offset = 0; // of the payload in the file
    int64_t length = 0;
    uint32_t crc = 0;
};

// Looks for appended data at the end of a file; false (and `data.present` false) when none.
bool find_appended_data(const char* path, APPENDED_DATA& data);
// Reads the payload and checks its CRC; false when there is none or it does not match.
bool read_appended_data(const char* path, std::vector<uint8_t>& payload);
// The trailer for a payload (appending it after the payload makes a package).
std::vector<uint8_t> make_appended_data_trailer(const uint8_t* payload, size_t length);
// The program file's appended data, found by program_entry.
const APPENDED_DATA& program_appended_data();

// The program file's path (/proc/self/exe) and the folder that holds it.
std::string program_file_path();
std::string program_folder_path();

// The file of extra arguments beside the program, one argument a line.
constexpr const char* QELM_ARGS_FILE = "qelm_args.txt";
// The arguments the application sees: the program path, then the lines of `args_file_path`
// (blank lines skipped, line ends and surrounding blanks cut), then the command line's
// arguments; each turned from UTF-8 into program text. At most 32,767 in all.
std::vector<std::string> gather_program_arguments(int argc, char** argv, const char* args_file_path);

// The platform's own options, taken out of the arguments before the application sees them.
struct PLATFORM_OPTIONS {
    bool headless = false;
    int32_t headless_width = 0; // 0: the default size
    int32_t headless_height = 0;
    std::string script_path;
    std::string sound_capture_path;
    int64_t exit_after_frames = 0;       // --exit-after=N: the loop ends after N turns
    int32_t http_port = -1;              // --http-port=N: the remote view's port (0 any free one)
    std::string snap_at_exit_path;       // --snap-at-exit FILE: what the window shows, read back
    bool show_version = false;           // --version, --qelm-version(-continue)
    bool show_info = false;              // --qelm-info(-continue)
    bool show_sizes = false;             // --qelm-varsz(-continue)
    bool list_debug = false;             // --qelm-listdebug
    bool show_help = false;              // --help, -h, --qelm
    bool continue_after = true;          // false when an option that only reports was given
    std::vector<std::string> show_debug; // --qelm-showdebug=NAME
    std::string error;                   // a malformed platform option
};
// Removes the platform options from `arguments` (the first, the program path, stays) into
// `options`; false with options.error set for a malformed one or for any other argument that
// starts with a dash (the application's words have none).
bool take_platform_options(std::vector<std::string>& arguments, PLATFORM_OPTIONS& options);

// What the application gives the entry.
struct PLATFORM_APPLICATION {
    // Called once with the arguments; it registers its monitor (frame_loop.h) and callbacks.
    void (*entry)(int16_t argc, char** argv) = nullptr;
    // Called once after the frame loop (save, release), before the window closes.
    void (*shutdown)() = nullptr;
};

// Called from the application's entry: the run ends once the entry returns, without the frame
// loop and without the application's shutdown, with this exit code (a second copy that handed
// over to the first).
void end_run_before_frames(int exit_code);

// The whole run; the process's exit code.
int program_entry(int argc, char** argv, const PLATFORM_APPLICATION& application);

// The platform's version line (--qelm-version).
const char* platform_version_text();
