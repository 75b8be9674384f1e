// The surface's hot paths against plain loops over the same pixels: a screen-sized blit (copy and
// blend), the bilinear scaler and the Blackman resampler. After the table it prints the time
// ratio of each pair (above 1 means the surface is slower than the plain loop).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "image.h"
#include "resampler.h"

namespace {

constexpr int32_t screen_w = 1024, screen_h = 768;
constexpr int32_t small_w = 640, small_h = 480;

IMAGE make_picture(int32_t w, int32_t h) {
    IMAGE image(w, h);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x)
            image.row(y)[x] = (uint32_t((x ^ y) & 0xFF) << 24) | uint32_t(x * 7 + y * 3) * 0x010203u;
    return image;
}

const IMAGE& sprite() {
    static const IMAGE image = make_picture(screen_w, screen_h);
    return image;
}

void BM_image_blit_copy(benchmark::State& state) {
    IMAGE target(screen_w, screen_h);
    for (auto _ : state) {
        target.blit(sprite(), 0, 0, 0, 0, screen_w, screen_h, BLIT_COPY);
        benchmark::DoNotOptimize(target.pixels);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * screen_w * screen_h);
}

void BM_plain_copy(benchmark::State& state) {
    std::vector<uint32_t> target(size_t(screen_w) * screen_h);
    const uint32_t* source = sprite().pixels;
    for (auto _ : state) {
        for (size_t i = 0; i < target.size(); ++i)
            target[i] = source[i];
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * screen_w * screen_h);
}

void BM_image_blit_blend(benchmark::State& state) {
    IMAGE target = make_picture(screen_w, screen_h);
    for (auto _ : state) {
        target.blit(sprite(), 0, 0, 0, 0, screen_w, screen_h, BLIT_BLEND);
        benchmark::DoNotOptimize(target.pixels);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * screen_w * screen_h);
}

// The same blend written as a bare loop over two arrays.
void BM_plain_blend(benchmark::State& state) {
    std::vector<uint32_t> target(sprite().pixels, sprite().pixels + size_t(screen_w) * screen_h);
    const uint32_t* source = sprite().pixels;
    for (auto _ : state) {
        for (size_t i = 0; i < target.size(); ++i)
            target[i] = blend_pixel(target[i], source[i]);
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * screen_w * screen_h);
}

void BM_image_resize_bilinear(benchmark::State& state) {
    for (auto _ : state) {
        IMAGE copy = sprite();
        copy.resize(small_w, small_h, true);
        benchmark::DoNotOptimize(copy.pixels);
    }
    state.SetItemsProcessed(state.iterations() * screen_w * screen_h);
}

void BM_resampler_blackman(benchmark::State& state) {
    IMAGE target;
    for (auto _ : state) {
        resample_image(sprite(), target, small_w, small_h);
        benchmark::DoNotOptimize(target.pixels);
    }
    state.SetItemsProcessed(state.iterations() * screen_w * screen_h);
}

// A bare loop that reads every source pixel once and writes the smaller picture: the floor any
// scaler of this size pays. It also copies the source first, as the in-place resize does.
void BM_plain_scale(benchmark::State& state) {
    std::vector<uint32_t> target(size_t(small_w) * small_h);
    for (auto _ : state) {
        IMAGE copy = sprite();
        for (int32_t y = 0; y < small_h; ++y) {
            const uint32_t* in = copy.row(y * screen_h / small_h);
            uint32_t* out = target.data() + size_t(y) * small_w;
            for (int32_t x = 0; x < small_w; ++x)
                out[x] = ((in[x * screen_w / small_w] >> 1) & 0x7F7F7F7Fu) +
                         ((in[(x * screen_w / small_w) | 1] >> 1) & 0x7F7F7F7Fu);
        }
        benchmark::DoNotOptimize(target.data());
    }
    state.SetItemsProcessed(state.iterations() * screen_w * screen_h);
}

BENCHMARK(BM_image_blit_copy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_plain_copy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_image_blit_blend)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_plain_blend)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_image_resize_bilinear)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_resampler_blackman)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_plain_scale)->Unit(benchmark::kMillisecond);

class RATIO_REPORTER : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> times;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                times[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RATIO_REPORTER reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const char* pairs[][3] = {
        {"BM_image_blit_copy", "BM_plain_copy", "blit copy / plain copy"},
        {"BM_image_blit_blend", "BM_plain_blend", "blit blend / plain blend loop"},
        {"BM_image_resize_bilinear", "BM_plain_scale", "bilinear resize / plain scale loop"},
        {"BM_resampler_blackman", "BM_plain_scale", "Blackman resampler / plain scale loop"},
    };
    for (const auto& pair : pairs) {
        auto ours = reporter.times.find(pair[0]);
        auto plain = reporter.times.find(pair[1]);
        if (ours != reporter.times.end() && plain != reporter.times.end() && plain->second > 0)
            std::printf("%s time: %.2f\n", pair[2], ours->second / plain->second);
    }
    return 0;
}
