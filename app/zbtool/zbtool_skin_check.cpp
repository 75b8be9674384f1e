// zbtool skin-check: loads a skin and lists every registered skin name (style set, constant,
// image, colour, font) that it lacks, then the count on a line of its own.
#include <cstdio>
#include <cstring>

#include "skin_names.h"
#include "skin_records.h"
#include "zbtool.h"

namespace {

void print_missing(const SKIN_NAME& name, void*) {
    std::printf("missing %s: %s\n", skin_name_kind_text(name.kind), name.name);
}

int run_skin_check(int argc, char** argv) {
    const char* skin = zbtool_option(argc, argv, "--skin");
    if (!skin) skin = "zant default";
    bool rebuild = false;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--rebuild") == 0) rebuild = true;
    WM_PAGE_TOOL_MANAGER& manager = page_tool_manager();
    if (!manager.load_skin(skin, 0, rebuild, nullptr, nullptr)) {
        std::fprintf(stderr, "skin-check: cannot load the skin \"%s\"\n", skin);
        return 2;
    }
    int32_t missing = check_skin_names(*manager.app_info, print_missing, nullptr);
    std::printf("%d\n", missing);
    return missing == 0 ? 0 : 1;
}

const bool registered = zbtool_register(
    {"skin-check", "[--skin NAME] [--rebuild]: list the registered skin names a skin lacks, then the count",
     run_skin_check});

} // namespace
