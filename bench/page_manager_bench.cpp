// Frame time of the page manager over a screen of a few hundred objects, idle and all dirty.
#include <benchmark/benchmark.h>

#include "input_state.h"
#include "platform_window.h"
#include "wm_grid.h"
#include "wm_page_manager.h"

namespace {

void build_screen(WM_PAGE_MANAGER& manager, int32_t count) {
    WM_MANAGER& area = manager.area(AREA_CONTENT).manager;
    for (int32_t i = 0; i < count; ++i) {
        int32_t x = (i % 20) * 60;
        int32_t y = (i / 20) * 30;
        if (i % 2)
            area.add_object(
                new WM_BUTTON(x, y, x + 55, y + 25, nullptr, "Button", nullptr, nullptr, 0, nullptr), false);
        else
            area.add_object(new WM_SCRIPT(x, y, x + 55, y + 25, nullptr, "Label"), false);
    }
}

void run_frames(benchmark::State& state, bool all_dirty) {
    use_virtual_clock(0);
    screen_image.setup(1280, 800);
    {
        WM_PAGE_MANAGER manager;
        build_screen(manager, int32_t(state.range(0)));
        manager.monitor();
        for (auto _ : state) {
            if (all_dirty) wm_invalidate_screen();
            benchmark::DoNotOptimize(manager.monitor());
        }
    }
    screen_image.setup(0, 0);
}

void frame_idle(benchmark::State& state) {
    run_frames(state, false);
}
void frame_all_dirty(benchmark::State& state) {
    run_frames(state, true);
}

} // namespace

BENCHMARK(frame_idle)->Arg(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(frame_all_dirty)->Arg(300)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
