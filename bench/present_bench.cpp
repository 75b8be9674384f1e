// Presenting the software frame headless: a full frame loop turn (present, then pump one
// frame of the virtual clock) at the default 1280 x 800. The per-frame cost must stay far
// below the 20 ms a frame lasts.
#include <benchmark/benchmark.h>

#include "frame_loop.h"
#include "platform_window.h"

static void headless_present_1280x800(benchmark::State& state) {
    select_headless_backend(1280, 800, nullptr);
    set_headless_idle_exit(false);
    PLATFORM_WINDOW_SETTINGS settings;
    open_platform_window(settings);
    uint32_t colour = 0xFF000000;
    for (auto _ : state) {
        screen_image.pixels[0] = colour++; // a frame that differs from the last
        present_frame(-1);
        pump_messages();
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["frames_per_second"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    close_platform_window();
}
BENCHMARK(headless_present_1280x800)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
