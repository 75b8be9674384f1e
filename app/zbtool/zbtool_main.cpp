#include <cstdio>
#include <cstring>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "core_startup.h"
#include "zbtool.h"

namespace {

constexpr size_t HELP_WIDTH = 79;

std::vector<ZBTOOL_COMMAND_ENTRY>& command_table() {
    static std::vector<ZBTOOL_COMMAND_ENTRY> table;
    return table;
}

const ZBTOOL_COMMAND_ENTRY* find_command(const char* name) {
    for (const auto& entry : zbtool_commands())
        if (std::strcmp(entry.name, name) == 0) return &entry;
    return nullptr;
}

bool asks_for_help(const char* argument) {
    return !std::strcmp(argument, "help") || !std::strcmp(argument, "--help") || !std::strcmp(argument, "-h");
}

// Words of `text` filled into lines of HELP_WIDTH, each line starting with `indent` spaces.
void print_wrapped(FILE* stream, const std::string& text, size_t indent) {
    std::string line;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        std::string word = text.substr(start, end - start);
        start = end + 1;
        if (word.empty()) continue;
        if (!line.empty() && indent + line.size() + 1 + word.size() > HELP_WIDTH) {
            std::fprintf(stream, "%*s%s\n", int(indent), "", line.c_str());
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    if (!line.empty()) std::fprintf(stream, "%*s%s\n", int(indent), "", line.c_str());
}

// A command's arguments on their line, what it does wrapped below them.
void print_command(const ZBTOOL_COMMAND_ENTRY& entry, FILE* stream) {
    const char* colon = std::strstr(entry.usage, ": ");
    std::string arguments = colon ? std::string(entry.usage, size_t(colon - entry.usage)) : entry.usage;
    print_wrapped(stream, std::string(entry.name) + " " + arguments, 2);
    if (colon) print_wrapped(stream, colon + 2, 6);
}

#ifndef ZBTOOL_SCREEN
// The commands that draw are in zbtool_screen beside this program: it links the window and sound
// libraries, which this one starts without. Runs it with these arguments: in place of this
// process, or waiting for it with its output on `stream`. False when it is not there or did not
// run.
bool run_screen_tool(char** argv, FILE* wait_stream) {
    char self[4096];
    ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0) return false;
    self[length] = 0;
    std::string tool = self;
    tool = tool.substr(0, tool.rfind('/') + 1) + "zbtool_screen";
    if (access(tool.c_str(), X_OK) != 0) return false;
    argv[0] = tool.data();
    if (!wait_stream) {
        execv(tool.c_str(), argv);
        return false;
    }
    std::fflush(wait_stream);
    pid_t child = fork();
    if (child == 0) {
        if (wait_stream != stdout) dup2(fileno(wait_stream), 1);
        execv(tool.c_str(), argv);
        _exit(127);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
#endif

void print_usage(FILE* stream) {
    std::fprintf(stream, "usage: zbtool COMMAND [ARGS]\n"
                         "       zbtool help [COMMAND]\n\n"
                         "commands:\n");
    for (const auto& entry : zbtool_commands())
        print_command(entry, stream);
#ifndef ZBTOOL_SCREEN
    char list[] = "--commands";
    char* screen_argv[] = {nullptr, list, nullptr};
    run_screen_tool(screen_argv, stream);
#endif
}

} // namespace

bool zbtool_register(const ZBTOOL_COMMAND_ENTRY& entry) {
    command_table().push_back(entry);
    return true;
}

const std::vector<ZBTOOL_COMMAND_ENTRY>& zbtool_commands() {
    return command_table();
}

int main(int argc, char** argv) {
#ifdef ZBTOOL_SCREEN
    // zbtool's help lists these commands after its own.
    if (argc == 2 && !std::strcmp(argv[1], "--commands")) {
        for (const auto& entry : zbtool_commands())
            print_command(entry, stdout);
        return 0;
    }
#endif
    if (argc < 2) {
        print_usage(stderr);
        return 2;
    }
    // "help", "help COMMAND" and "COMMAND --help" answer on standard output: asked for, not a
    // mistake.
    const char* asked = asks_for_help(argv[1]) ? (argc > 2 ? argv[2] : nullptr)
                                               : (argc == 3 && asks_for_help(argv[2]) ? argv[1] : "");
    if (!asked) {
        print_usage(stdout);
        return 0;
    }
    if (*asked) {
        if (argc > 3 && asks_for_help(argv[1])) {
            std::fprintf(stderr, "zbtool help: unexpected word '%s'\n", argv[3]);
            return 2;
        }
        const ZBTOOL_COMMAND_ENTRY* entry = find_command(asked);
#ifndef ZBTOOL_SCREEN
        if (!entry) run_screen_tool(argv, nullptr);
#endif
        if (!entry) {
            std::fprintf(stderr, "zbtool: unknown command '%s'\n", asked);
            return 2;
        }
        print_command(*entry, stdout);
        return 0;
    }
    if (const ZBTOOL_COMMAND_ENTRY* entry = find_command(argv[1])) {
        platform_core_startup();
        return entry->run(argc - 1, argv + 1);
    }
#ifndef ZBTOOL_SCREEN
    run_screen_tool(argv, nullptr);
#endif
    std::fprintf(stderr, "zbtool: unknown command '%s'\n", argv[1]);
    print_usage(stderr);
    return 2;
}
