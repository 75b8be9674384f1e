// Saving and opening a game against "cp -r" of the same record files. The game holds what exists
// of the database so far: the world (date, versions, languages, empty geography), the games in
// progress and the saved-games entry; with an argument N above 0 it also holds a stand-in
// collection of N small records saved through the common collection file, to show how the
// transaction scales with data. A save flushes every file and folder to the disk (the auto-save
// mode); "cp -r" does not, but it starts a process of its own each time, which is most of its
// time for files this small. The ratios are printed after the table.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <unistd.h>

#include "collection_file.h"
#include "data_file.h"
#include "data_versions.h"
#include "database.h"
#include "database_files.h"
#include "folder.h"
#include "ptrarray.h"
#include "saved_games.h"
#include "message_boxes.h"
#include "world.h"

namespace {

struct BENCH_RECORD : DATA_DEVICE_CLIENT {
    int32_t id = 0;
    int32_t value = 0;
    QELM_STRING text;
    bool get_from_data_device(DATA_DEVICE& device) override {
        return device.read_int(id) && device.read_int(value) && text.get_from_data_device(device);
    }
    bool put_to_data_device(DATA_DEVICE& device) override {
        return device.write_int(id) && device.write_int(value) && text.put_to_data_device(device);
    }
};

void delete_record(void* item) {
    delete static_cast<BENCH_RECORD*>(item);
}

PTRARRAY& records() {
    static PTRARRAY list(1000, 1000, delete_record);
    return list;
}

int32_t bench_version = 1;
const COLLECTION_FILE bench_kind = {"names.dat", "load_names", "Loading names", &bench_version, 1, true, [] {
                                        return static_cast<DATA_DEVICE_CLIENT*>(new BENCH_RECORD);
                                    }};

void install_collection(bool on) {
    const DATABASE_COLLECTION_HANDLERS handlers{
        [](DATABASE& db) { return save_collection_file(db, bench_kind, records()); },
        [](DATABASE& db) { return load_collection_file(db, bench_kind, records()); },
        [](DATABASE&) { records().free_all(); }};
    install_collection_handlers(DBC_NAMES, on ? &handlers : nullptr);
}

std::string root() {
    static std::string path = [] {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/zanthe-bench-XXXXXX";
        if (!mkdtemp(pattern.data())) std::abort();
        return pattern;
    }();
    return path;
}

std::string game_name(int64_t records_count) {
    return "bench_" + std::to_string(records_count) + ".lg";
}

// Makes the game once per size, saved twice so that "auto-save" is in use.
void make_game(int64_t records_count) {
    static std::map<int64_t, bool> made;
    if (made[records_count]) return;
    made[records_count] = true;
    install_collection(records_count > 0);
    DATABASE database(game_name(records_count).c_str());
    if (!database.create_folder_tree()) std::abort();
    database.world = new WORLD(&database);
    database.world->current_date = CALENDAR_DATE(1, 4, 2025);
    records().free_all();
    for (int64_t i = 0; i < records_count; ++i) {
        auto* record = new BENCH_RECORD;
        record->id = int32_t(i + 1);
        record->value = int32_t(i * 7);
        record->text = ("record text " + std::to_string(i)).c_str();
        records().add(record);
    }
    database.loaded = 1;
    if (!database.save_database(0) || !database.save_database(0)) std::abort();
    database.loaded = 0;
}

std::string game_path(int64_t records_count) {
    return root() + "/data/saved_games/" + game_name(records_count);
}

void BM_save_game(benchmark::State& state) {
    make_game(state.range(0));
    install_collection(state.range(0) > 0);
    DATABASE database(game_name(state.range(0)).c_str());
    if (!database.open_game(1)) std::abort();
    for (auto _ : state)
        if (!database.save_database(0)) state.SkipWithError("save failed");
    database.loaded = 0;
}

void BM_open_game(benchmark::State& state) {
    make_game(state.range(0));
    install_collection(state.range(0) > 0);
    for (auto _ : state) {
        DATABASE database(game_name(state.range(0)).c_str());
        if (!database.open_game(1)) state.SkipWithError("open failed");
        database.loaded = 0;
    }
}

// "cp -r" of a folder holding exactly the game's record files.
void BM_cp_record_files(benchmark::State& state) {
    make_game(state.range(0));
    std::string source = root() + "/copy_source_" + std::to_string(state.range(0));
    std::string setup = "rm -rf '" + source + "' && mkdir -p '" + source + "' && cp '" +
                        game_path(state.range(0)) + "'/*.dat '" + source + "'";
    if (std::system(setup.c_str()) != 0) std::abort();
    int64_t n = 0;
    for (auto _ : state) {
        std::string target = root() + "/copy_target_" + std::to_string(n++);
        std::string command = "cp -r '" + source + "' '" + target + "'";
        if (std::system(command.c_str()) != 0) state.SkipWithError("cp failed");
        state.PauseTiming();
        std::system(("rm -rf '" + target + "'").c_str());
        state.ResumeTiming();
    }
}

BENCHMARK(BM_save_game)->Arg(0)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_open_game)->Arg(0)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_cp_record_files)->Arg(0)->Arg(50000)->Unit(benchmark::kMillisecond);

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

int32_t answer_quietly(const char*, const char*, int32_t kind, const char*, const char*) {
    return msgbox_default_answer(kind);
}

} // namespace

int main(int argc, char** argv) {
    setenv("ZANTHE_ROOT", root().c_str(), 1);
    reset_folder_macros();
    data_file_cache_pool_init(10);
    set_msgbox_handler(answer_quietly);
    create_saved_games_list();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RATIO_REPORTER reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    for (const char* size : {"0", "50000"}) {
        auto copy = reporter.times.find(std::string("BM_cp_record_files/") + size);
        if (copy == reporter.times.end() || copy->second <= 0) continue;
        for (const char* kind : {"save", "open"}) {
            auto ours = reporter.times.find(std::string("BM_") + kind + "_game/" + size);
            if (ours != reporter.times.end())
                std::printf("%s / cp -r time, %s records: %.2f\n", kind, size, ours->second / copy->second);
        }
    }
    install_collection(false);
    delete_saved_games_list();
    std::system(("rm -rf '" + root() + "'").c_str());
    return 0;
}
