#include <cstdio>
#include <cstring>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "core_startup.h"
#include "zbtool.h"

std::vector<ZBTOOL_COMMAND_ENTRY>& command_table() {
    static std::vector<ZBTOOL_COMMAND_ENTRY> table;
    return table;
}

bool zbtool_register(const ZBTOOL_COMMAND_ENTRY& entry) {
    command_table().push_back(entry);
    return true;
}

const std::vector<ZBTOOL_COMMAND_ENTRY>& zbtool_commands() {
    return command_table();
}

const char* zbtool_option(int argc, char** argv, const char* name) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], name) == 0) return argv[i + 1];
    return nullptr;
}

static void print_commands() {
    for (const auto& entry : zbtool_commands())
        std::fprintf(stderr, "  %-10s %s\n", entry.name, entry.usage);
}

#ifndef ZBTOOL_SCREEN
// The commands that draw are in zbtool_screen beside this program (it links the window and sound
// libraries, which this one starts without). Runs it with these arguments; false when it is not
// there, or, with `wait` off, when it could not replace this process.
static bool run_screen_tool(char** argv, bool wait) {
    char self[4096];
    ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0) return false;
    self[length] = 0;
    std::string tool = self;
    tool = tool.substr(0, tool.rfind('/') + 1) + "zbtool_screen";
    if (access(tool.c_str(), X_OK) != 0) return false;
    argv[0] = tool.data();
    if (!wait) {
        execv(tool.c_str(), argv);
        return false;
    }
    std::fflush(stderr);
    pid_t child = fork();
    if (child == 0) {
        execv(tool.c_str(), argv);
        _exit(127);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child;
}
#endif

static void print_usage() {
    std::fprintf(stderr, "usage: zbtool COMMAND [ARGS]\n\ncommands:\n");
    print_commands();
#ifndef ZBTOOL_SCREEN
    char list[] = "--commands";
    char* screen_argv[] = {nullptr, list, nullptr};
    run_screen_tool(screen_argv, true);
#endif
}

int main(int argc, char** argv) {
#ifdef ZBTOOL_SCREEN
    if (argc == 2 && !std::strcmp(argv[1], "--commands")) {
        print_commands();
        return 0;
    }
#endif
    if (argc < 2 || !std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "help")) {
        print_usage();
        return argc < 2 ? 2 : 0;
    }
    for (const auto& entry : zbtool_commands())
        if (std::strcmp(entry.name, argv[1]) == 0) {
            platform_core_startup();
            return entry.run(argc - 1, argv + 1);
        }
#ifndef ZBTOOL_SCREEN
    run_screen_tool(argv, false);
#endif
    std::fprintf(stderr, "zbtool: unknown command '%s'\n", argv[1]);
    print_usage();
    return 2;
}
