// zbtool skin-check: loads a skin and lists every registered skin name (style set, constant,
// image, colour, font) that it lacks, then the count on a line of its own.
#include <cstdio>

#include "skin_names.h"
#include "skin_records.h"
#include "zbtool.h"

namespace {

void print_missing(const SKIN_NAME& name, void*) {
    std::printf("missing %s: %s\n", skin_name_kind_text(name.kind), name.name);
}

int run_skin_check(int argc, char** argv) {
    ZBTOOL_ARGUMENTS arguments;
    if (!zbtool_parse(argc, argv, {{"--skin", true}, {"--rebuild", false}}, 0, 0, arguments)) return 2;
    const char* skin = arguments.value("--skin");
    if (!skin) skin = "zant default";
    bool rebuild = arguments.has("--rebuild");
    WM_PAGE_TOOL_MANAGER& manager = page_tool_manager();
    if (!manager.load_skin(skin, 0, rebuild, nullptr, nullptr)) {
        std::fprintf(stderr, "skin-check: cannot load the skin \"%s\"\n", skin);
        return 2;
    }
    int32_t missing = check_skin_names(*manager.app_info, print_missing, nullptr);
    // A summary a reader understands, then the count alone for scripts.
    if (missing == 0)
        std::printf("%s: no skin names missing\n", skin);
    else
        std::printf("%s: %d skin name%s missing\n", skin, int(missing), missing == 1 ? "" : "s");
    std::printf("%d\n", missing);
    return missing == 0 ? 0 : 1;
}

const bool registered = zbtool_register(
    {"skin-check", "[--skin NAME] [--rebuild]: list the registered skin names a skin lacks, then the count",
     run_skin_check});

} // namespace
