#include <cstdio>
#include <cstring>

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

static void print_usage() {
    std::fprintf(stderr, "usage: zbtool COMMAND [ARGS]\n\ncommands:\n");
    for (const auto& entry : zbtool_commands())
        std::fprintf(stderr, "  %-10s %s\n", entry.name, entry.usage);
}

int main(int argc, char** argv) {
    if (argc < 2 || !std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "help")) {
        print_usage();
        return argc < 2 ? 2 : 0;
    }
    for (const auto& entry : zbtool_commands())
        if (std::strcmp(entry.name, argv[1]) == 0) {
            platform_core_startup();
            return entry.run(argc - 1, argv + 1);
        }
    std::fprintf(stderr, "zbtool: unknown command '%s'\n", argv[1]);
    print_usage();
    return 2;
}
