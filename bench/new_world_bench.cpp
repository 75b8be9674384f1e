// Building a new world: the major league, and a fictional league of two sub-leagues of three
// divisions of five clubs with its five lower levels. Each step of the start-game order is
// timed and printed as a ratio to saving the same world in the same run, so that a step that
// grows out of proportion to the world it works on shows against the cost of writing that world.
// Each world is built `repeats` times from the same seed; the table gives medians. The save is
// the first save with the settling opening and save that every new game gets.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "database.h"
#include "folder.h"
#include "game_new_world.h"
#include "game_place.h"
#include "message_boxes.h"
#include "qelm_string.h"
#include "saved_games.h"

namespace {

constexpr int32_t repeats = 3;
using CLOCK = std::chrono::steady_clock;

int32_t answer_quietly(const char*, const char*, int32_t kind, const char*, const char*) {
    return msgbox_default_answer(kind);
}

std::string make_root() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/zanthe-world-bench-XXXXXX";
    if (!mkdtemp(pattern.data())) std::abort();
    return pattern;
}

// Seconds of each step, the save last.
std::vector<double> build_once(const std::string& folder, const NEW_WORLD_REQUEST& request,
                               const std::string& name) {
    std::vector<double> seconds(NEW_WORLD_STEP_COUNT + 1, 0);
    int32_t current = -1;
    CLOCK::time_point started = CLOCK::now();
    NEW_WORLD_HOOKS hooks;
    hooks.on_step = [&](int32_t step) {
        const CLOCK::time_point now = CLOCK::now();
        if (current >= 0) seconds[size_t(current)] += std::chrono::duration<double>(now - started).count();
        current = step;
        started = now;
    };
    QELM_STRING error;
    const std::string path = folder + "/" + name + ".lg";
    if (!make_new_world_game(path.c_str(), request, error, hooks)) {
        std::fprintf(stderr, "new_world_bench: %s\n", error.c_str());
        std::exit(1);
    }
    seconds[NEW_WORLD_STEP_COUNT] += std::chrono::duration<double>(CLOCK::now() - started).count();
    return seconds;
}

void measure(const char* title, const char* name, const std::string& folder,
             const NEW_WORLD_REQUEST& request) {
    std::vector<std::vector<double>> runs;
    for (int32_t run = 0; run < repeats; ++run)
        runs.push_back(build_once(folder, request, name + std::to_string(run)));
    std::printf("\n%s (median of %d)\n%-22s %10s %10s\n", title, int(repeats), "step", "ms", "/ save");
    std::vector<double> medians;
    for (int32_t step = 0; step <= NEW_WORLD_STEP_COUNT; ++step) {
        std::vector<double> values;
        for (const auto& run : runs)
            values.push_back(run[size_t(step)]);
        std::sort(values.begin(), values.end());
        medians.push_back(values[values.size() / 2]);
    }
    const double save = medians.back() > 0 ? medians.back() : 1e-9;
    for (int32_t step = 0; step <= NEW_WORLD_STEP_COUNT; ++step)
        std::printf("%-22s %10.1f %10.2f\n", new_world_step_name(step), medians[size_t(step)] * 1e3,
                    medians[size_t(step)] / save);
}

} // namespace

int main() {
    const std::string root = make_root();
    setenv("ZANTHE_ROOT", root.c_str(), 1);
    reset_folder_macros();
    set_msgbox_handler(answer_quietly);
    create_saved_games_list();
    install_game_tool_hooks();
    const std::string folder = root + "/games";
    FOLDER made;
    if (!goto_absolute_path(folder.c_str(), made, true)) return 1;

    NEW_WORLD_REQUEST major;
    major.major_league = true;
    measure("major league", "major", folder, major);

    NEW_WORLD_REQUEST fictional;
    fictional.sub_leagues = 2, fictional.divisions = 3, fictional.clubs = 5;
    fictional.levels = {2, 3, 4, 5, 6};
    measure("fictional 2x3x5 with five lower levels", "fictional", folder, fictional);

    delete_saved_games_list();
    std::system(("rm -rf '" + root + "'").c_str());
    return 0;
}
