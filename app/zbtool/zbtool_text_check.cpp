// zbtool text-check: loads a text catalogue with the program's own reader and holds it to the
// category registry; prints the totals, the counts per area and every finding, and exits 1 on
// any finding but a category the registry does not know.
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "folder.h"
#include "message_boxes.h"
#include "text_catalogue_check.h"
#include "text_engine.h"
#include "text_file.h"
#include "zbtool.h"
#include "zbtool_text_game.h"

namespace {

int run_text_check(int argc, char** argv);

// Registered by hand: the command's name has a hyphen, which an identifier cannot carry.
const bool registered = zbtool_register(
    {"text-check",
     "[--catalogue FILE]: load the text catalogue (the installed one, or FILE) and check it against the "
     "category registry: missing categories, too few texts, tokens that cannot be filled, conditions "
     "without a test, and the loader's problems",
     run_text_check});

// The loader's boxes go to the report, not to the terminal a second time.
int32_t quiet_box(const char*, const char*, int32_t kind, const char*, const char*) {
    return msgbox_default_answer(kind);
}

bool folder_and_name(const std::string& path, FOLDER& folder, std::string& name) {
    const size_t slash = path.rfind('/');
    const std::string directory = slash == std::string::npos ? "." : path.substr(0, slash);
    name = slash == std::string::npos ? path : path.substr(slash + 1);
    char resolved[4096];
    if (!realpath(directory.c_str(), resolved)) return false;
    return folder.set_existing_path(resolved) && folder.file_exists(name.c_str());
}

int run_text_check(int argc, char** argv) {
    ZBTOOL_ARGUMENTS arguments;
    if (!zbtool_parse(argc, argv, {{"--catalogue", true}}, 0, 0, arguments)) return 2;
    set_msgbox_handler(quiet_box);
    TEXT_ENGINE engine;
    bool loaded;
    if (const char* path = arguments.value("--catalogue")) {
        FOLDER folder;
        std::string name;
        if (!folder_and_name(path, folder, name)) {
            std::fprintf(stderr, "zbtool text-check: no catalogue at %s\n", path);
            return 2;
        }
        loaded = engine.load_file(folder, name.c_str());
    } else {
        loaded = engine.my_load_text_file(nullptr);
    }
    set_msgbox_handler(nullptr);
    const TEXT_CHECK_REPORT report = check_text_catalogue(engine);
    std::printf("%s\n", report.summary_line().c_str());
    for (const TEXT_CHECK_AREA& area : report.areas)
        std::printf("area %s categories %d texts %d\n", area.area.c_str(), int(area.categories),
                    int(area.texts));
    for (const TEXT_CHECK_FINDING& f : report.findings) {
        std::printf("%s category %d text %d", f.kind.c_str(), int(f.category_id), int(f.text_id));
        if (f.line > 0) std::printf(" line %d", int(f.line));
        std::printf(": %s\n", text_to_utf8(f.detail.c_str()).c_str());
    }
    if (!loaded && engine.problems.empty()) std::printf("load: the catalogue could not be read\n");
    zbtool_print_text_counters();
    return !loaded || report.has_faults() ? 1 : 0;
}

} // namespace
