// Skin loading and look-ups: a start reads "skin.bin" instead of hundreds of text files, and the
// widgets' look-ups should cost one name comparison when their call-site hint is right.
#include <benchmark/benchmark.h>

#include "folder.h"
#include "skin_records.h"

namespace {

bool default_skin_loaded() {
    static bool loaded = page_tool_manager().load_skin("zant default", 0, false, nullptr, nullptr);
    return loaded;
}

} // namespace

static void load_default_skin_from_skin_bin(benchmark::State& state) {
    if (!default_skin_loaded()) {
        state.SkipWithError("the default skin does not load (set ZANTHE_DATA)");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(page_tool_manager().load_skin("zant default", 0, false, nullptr, nullptr));
}
BENCHMARK(load_default_skin_from_skin_bin)->Unit(benchmark::kMillisecond);

static void style_set_look_up(benchmark::State& state) {
    if (!default_skin_loaded()) {
        state.SkipWithError("the default skin does not load (set ZANTHE_DATA)");
        return;
    }
    bool hinted = state.range(0) != 0;
    int32_t hint = -1;
    for (auto _ : state) {
        if (!hinted) hint = -1;
        benchmark::DoNotOptimize(&page_tool_manager().get_style_set("LIST_BOX_ITEM", "DIALOG", &hint));
    }
}
BENCHMARK(style_set_look_up)->Arg(0)->Arg(1);

static void constant_look_up(benchmark::State& state) {
    if (!default_skin_loaded()) {
        state.SkipWithError("the default skin does not load (set ZANTHE_DATA)");
        return;
    }
    int16_t hint = -1;
    for (auto _ : state)
        benchmark::DoNotOptimize(page_tool_manager().get_constant("PANEL_FRAME_MAIN_TAB_X_GAP", &hint));
}
BENCHMARK(constant_look_up);
BENCHMARK_MAIN();
