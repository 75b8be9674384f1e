// Opening data files patiently and running other programs.
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "data_file.h"
#include "folder.h"
#include "folder_internal.h"
#include "trace_log.h"

extern char** environ;

int32_t open_data_file_savely_retry_ms = 400;
const char* shell_open_program = "xdg-open";
void (*folder_wait_pump)() = nullptr;

namespace {

void wait_between_tries() {
    if (folder_wait_pump) folder_wait_pump();
    if (open_data_file_savely_retry_ms <= 0) return;
    struct timespec pause = {open_data_file_savely_retry_ms / 1000,
                             long(open_data_file_savely_retry_ms % 1000) * 1000000L};
    while (nanosleep(&pause, &pause) != 0 && errno == EINTR) {
    }
}

// Blanks separate arguments; double quotes group blanks into one and are dropped.
std::vector<std::string> split_command_line(const char* text) {
    std::vector<std::string> arguments;
    std::string current;
    bool quoted = false, started = false;
    for (const char* p = text ? text : ""; *p; ++p) {
        if (*p == '"') {
            quoted = !quoted;
            started = true;
        } else if ((*p == ' ' || *p == '\t') && !quoted) {
            if (started) arguments.push_back(current);
            current.clear();
            started = false;
        } else {
            current += *p;
            started = true;
        }
    }
    if (started) arguments.push_back(current);
    return arguments;
}

// Starts `program` with its arguments (no shell) and waits for it; false when it could not be
// started. `status` gets the wait status.
bool spawn_and_wait(const char* program, std::vector<std::string>& arguments, int& status) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program));
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child;
    int started = std::strchr(program, '/')
                      ? posix_spawn(&child, program, nullptr, nullptr, argv.data(), environ)
                      : posix_spawnp(&child, program, nullptr, nullptr, argv.data(), environ);
    if (started != 0) return false;
    status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return true;
}

} // namespace

DATA_FILE* open_data_file_savely(const FOLDER& folder, const char* name, int32_t mode, bool silent) {
    if (mode == DATA_FILE_READ && (!name || !*name || !folder.file_exists(name))) return nullptr;
    DATA_FILE* file =
        name && *name ? folder.open_data_file(name, mode, DATA_FILE_NO_ORDER_HEADER, false) : nullptr;
    if (!file && name && *name) {
        if (mode == DATA_FILE_WRITE || (mode == DATA_FILE_READ_WRITE && !folder.file_exists(name))) {
            folder.delete_file(name);
            mode = DATA_FILE_WRITE;
        }
        for (int32_t attempt = 0; attempt < 5 && !file; ++attempt) {
            wait_between_tries();
            file = folder.open_data_file(name, mode, DATA_FILE_NO_ORDER_HEADER, false);
        }
    }
    if (file) return file;
    std::string text = std::string("open_data_file_savely - could not open file '") + folder.path + "/" +
                       (name ? name : "") + "'";
    trace_log(text.c_str(), "ERROR");
    if (!silent) error_msgbox_printf("%s", text.c_str());
    return nullptr;
}

int32_t run_program(const char* program, const char* command_line) {
    if (!program || !*program) return -1;
    std::vector<std::string> arguments = split_command_line(command_line);
    int status;
    if (!spawn_and_wait(program, arguments, status)) {
        folder_detail::trace("run_program", "could not start", program);
        return -1;
    }
    return 0;
}

bool open_in_shell(const char* address) {
    if (!address || !*address || !shell_open_program) return false;
    std::string target(address);
    for (char& c : target)
        if (c == '\\') c = '/';
    // The opener must never take the address for one of its options.
    if (target[0] == '-') target = "./" + target;
    std::vector<std::string> arguments{target};
    int status;
    return spawn_and_wait(shell_open_program, arguments, status) && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

bool shell_open_file(const char* path) {
    return open_in_shell(path);
}

bool open_folder_in_shell(const FOLDER& folder) {
    return open_in_shell(folder.path);
}

bool open_web_address(const char* address) {
    if (!address) return false;
    for (const char* scheme : {"http://", "https://", "mailto:"})
        if (name_passes_filter(address, scheme, FOLDER_FILTER_BEGINS_NOCASE)) return open_in_shell(address);
    return false;
}
