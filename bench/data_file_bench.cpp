// The data file against plain buffered stdio on the same field sequence: 200,000 records of a
// byte, a short, an int, an int64 and a short string, written and read back. The run ends with the
// time ratio of each pair (above 1 means the data file is slower).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

#include "data_file.h"

namespace {

constexpr int record_count = 200000;

struct RECORD {
    uint8_t b;
    int16_t s;
    int32_t i;
    int64_t l;
    std::string text;
};

const std::vector<RECORD>& records() {
    static std::vector<RECORD> all = [] {
        std::vector<RECORD> made;
        made.reserve(record_count);
        for (int n = 0; n < record_count; ++n)
            made.push_back(RECORD{uint8_t(n), int16_t(n * 3), n * 7, int64_t(n) << 20,
                                  "name" + std::to_string(n % 997)});
        return made;
    }();
    return all;
}

const std::string& folder() {
    static std::string path = [] {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/zanthe-bench-XXXXXX";
        if (!mkdtemp(pattern.data())) std::abort();
        return pattern;
    }();
    return path;
}

std::string data_path() {
    return folder() + "/records.dat";
}
std::string stdio_path() {
    return folder() + "/records.stdio";
}

void write_data_file() {
    DATA_FILE* file = DATA_FILE::open(data_path().c_str(), DATA_FILE_WRITE, DATA_FILE_ORDER_HEADER, false);
    if (!file) std::abort();
    for (const RECORD& r : records()) {
        file->write_byte(r.b);
        file->write_short(r.s);
        file->write_int(r.i);
        file->write_int64(r.l);
        file->write_c_string(r.text.c_str());
    }
    if (!close_data_file(&file)) std::abort();
}

void write_stdio() {
    FILE* out = std::fopen(stdio_path().c_str(), "wb");
    if (!out) std::abort();
    std::fputc(0, out);
    for (const RECORD& r : records()) {
        int32_t length = int32_t(r.text.size());
        std::fwrite(&r.b, 1, 1, out);
        std::fwrite(&r.s, 2, 1, out);
        std::fwrite(&r.i, 4, 1, out);
        std::fwrite(&r.l, 8, 1, out);
        std::fwrite(&length, 4, 1, out);
        std::fwrite(r.text.data(), 1, size_t(length), out);
    }
    if (std::fclose(out) != 0) std::abort();
}

void BM_data_file_write(benchmark::State& state) {
    for (auto _ : state)
        write_data_file();
    state.SetItemsProcessed(state.iterations() * record_count);
}

void BM_stdio_write(benchmark::State& state) {
    for (auto _ : state)
        write_stdio();
    state.SetItemsProcessed(state.iterations() * record_count);
}

void BM_data_file_read(benchmark::State& state) {
    write_data_file();
    int64_t sum = 0;
    for (auto _ : state) {
        DATA_FILE* file = DATA_FILE::open(data_path().c_str(), DATA_FILE_READ, DATA_FILE_ORDER_HEADER, false);
        if (!file) std::abort();
        for (int n = 0; n < record_count; ++n) {
            uint8_t b;
            int16_t s;
            int32_t i;
            int64_t l;
            char* text = nullptr;
            file->read_byte(b);
            file->read_short(s);
            file->read_int(i);
            file->read_int64(l);
            file->read_c_string(&text);
            sum += b + s + i + l + (text ? text[0] : 0);
            delete[] text;
        }
        if (file->failure) std::abort();
        close_data_file(&file);
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * record_count);
}

void BM_stdio_read(benchmark::State& state) {
    write_stdio();
    int64_t sum = 0;
    for (auto _ : state) {
        FILE* in = std::fopen(stdio_path().c_str(), "rb");
        if (!in) std::abort();
        std::fgetc(in);
        bool ok = true;
        for (int n = 0; n < record_count; ++n) {
            uint8_t b;
            int16_t s;
            int32_t i;
            int64_t l;
            int32_t length = 0;
            ok &= std::fread(&b, 1, 1, in) == 1;
            ok &= std::fread(&s, 2, 1, in) == 1;
            ok &= std::fread(&i, 4, 1, in) == 1;
            ok &= std::fread(&l, 8, 1, in) == 1;
            ok &= std::fread(&length, 4, 1, in) == 1 && length >= 0 && length < 4096;
            if (!ok) break;
            char* text = new char[size_t(length) + 1];
            ok &= std::fread(text, 1, size_t(length), in) == size_t(length);
            text[length] = 0;
            sum += b + s + i + l + text[0];
            delete[] text;
        }
        if (!ok) std::abort();
        std::fclose(in);
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * record_count);
}

BENCHMARK(BM_data_file_write)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_stdio_write)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_data_file_read)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_stdio_read)->Unit(benchmark::kMillisecond);

// Remembers each run's time per iteration so the ratios can be printed after the table.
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
    data_file_cache_pool_init(10);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RATIO_REPORTER reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    for (const char* kind : {"write", "read"}) {
        auto ours = reporter.times.find(std::string("BM_data_file_") + kind);
        auto theirs = reporter.times.find(std::string("BM_stdio_") + kind);
        if (ours != reporter.times.end() && theirs != reporter.times.end() && theirs->second > 0)
            std::printf("data file / stdio %s time: %.2f\n", kind, ours->second / theirs->second);
    }
    unlink(data_path().c_str());
    unlink(stdio_path().c_str());
    rmdir(folder().c_str());
    return 0;
}
