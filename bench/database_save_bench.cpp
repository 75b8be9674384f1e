// Saving and opening a game against "cp -r" of the same record files. The game is the test game
// "zbtool make-game --players N --seed 1" makes: the world with the default geography, the names
// file and, with an argument N above 0, N generated players (about one in ten retired). A save
// flushes every file and folder to the disk (the auto-save mode); "cp -r" does not, but it starts
// a process of its own each time. The ratios are printed after the table, with that of the opening
// of a game whose players file is damaged to the sound opening.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>

#include "data_file.h"
#include "data_versions.h"
#include "database.h"
#include "folder.h"
#include "game_create.h"
#include "game_place.h"
#include "message_boxes.h"
#include "player.h"
#include "player_records.h"
#include "qelm_string.h"
#include "saved_games.h"
#include "stats_versions.h"

namespace {

std::string root() {
    static std::string path = [] {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/zanthe-bench-XXXXXX";
        if (!mkdtemp(pattern.data())) std::abort();
        return pattern;
    }();
    return path;
}

std::string game_name(int64_t players) {
    return "bench_" + std::to_string(players) + ".lg";
}

std::string game_path(int64_t players) {
    return root() + "/data/saved_games/" + game_name(players);
}

std::string read_whole(const std::string& path) {
    std::string bytes;
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) std::abort();
    char buffer[65536];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        bytes.append(buffer, n);
    std::fclose(file);
    return bytes;
}

void write_whole(const std::string& path, const std::string& bytes) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file || std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) std::abort();
    std::fclose(file);
}

std::string bytes_of(PLAYER& player) {
    MEMORY_DEVICE device;
    if (!player.put_to_data_device(device)) std::abort();
    return std::string(reinterpret_cast<const char*>(device.data()), size_t(device.get_size()));
}

// Makes the game once per size.
void make_game(int64_t players) {
    static std::map<int64_t, bool> made;
    if (made[players]) return;
    made[players] = true;
    GAME_GENERATION generation;
    generation.players = int32_t(players);
    generation.seed = 1;
    QELM_STRING error;
    std::filesystem::create_directories(root() + "/data/saved_games");
    if (!make_new_game(game_path(players).c_str(), generation, error)) {
        std::fprintf(stderr, "make-game failed: %s\n", error.c_str());
        std::abort();
    }
}

void BM_save_game(benchmark::State& state) {
    make_game(state.range(0));
    DATABASE database(game_name(state.range(0)).c_str());
    if (!database.open_game(1)) std::abort();
    for (auto _ : state)
        if (!database.save_database(0)) state.SkipWithError("save failed");
    database.loaded = 0;
}

void BM_open_game(benchmark::State& state) {
    make_game(state.range(0));
    for (auto _ : state) {
        DATABASE database(game_name(state.range(0)).c_str());
        if (!database.open_game(1)) state.SkipWithError("open failed");
        database.loaded = 0;
    }
}

// The same game with one player record damaged the way a flipped byte damages it: the count of
// his awards reads near 2^31 and 100,000 entries follow. The opening must refuse the record at
// its count and restore the game from "auto-save", in a time of the order of a sound opening; a
// reader that believed the count would take a time that grows with the file. The damage is made
// again before each opening, since the opening repairs it.
std::string damaged_players_file(int64_t players) {
    const std::string sound = read_whole(game_path(players) + "/players.dat");
    constexpr size_t records_at = 1 + 172; // the order byte and the header
    if (sound.size() <= records_at) std::abort();
    player_data_version = CURRENT_PLAYER_VERSION;
    stats_data_versions.set_current();
    MEMORY_DEVICE device(sound.data() + records_at, int32_t(sound.size() - records_at));
    PLAYER first;
    if (!first.get_from_data_device(device)) std::abort();
    const size_t first_length = size_t(device.tell());
    const std::string without = bytes_of(first);
    first.awards.add(new PLAYER_AWARD());
    const std::string with = bytes_of(first);
    size_t count_at = 0;
    while (count_at < without.size() && without[count_at] == with[count_at])
        ++count_at;
    const std::string award = with.substr(count_at + 4, with.size() - without.size());
    std::string damaged = sound.substr(0, records_at) + without.substr(0, count_at);
    damaged += std::string("\xf0\xff\xff\x7f", 4);
    for (int32_t i = 0; i < 100000; ++i)
        damaged += award;
    damaged += without.substr(count_at + 4) + sound.substr(records_at + first_length);
    return damaged;
}

void BM_open_damaged_game(benchmark::State& state) {
    make_game(state.range(0));
    const std::string damaged = damaged_players_file(state.range(0));
    const std::string path = game_path(state.range(0)) + "/players.dat";
    for (auto _ : state) {
        state.PauseTiming();
        write_whole(path, damaged);
        state.ResumeTiming();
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

BENCHMARK(BM_save_game)->Arg(0)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_open_game)->Arg(0)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_open_damaged_game)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_cp_record_files)->Arg(0)->Arg(5000)->Unit(benchmark::kMillisecond);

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
    install_game_tool_hooks();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RATIO_REPORTER reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    for (const char* size : {"0", "5000"}) {
        auto copy = reporter.times.find(std::string("BM_cp_record_files/") + size);
        if (copy == reporter.times.end() || copy->second <= 0) continue;
        for (const char* kind : {"save", "open"}) {
            auto ours = reporter.times.find(std::string("BM_") + kind + "_game/" + size);
            if (ours != reporter.times.end())
                std::printf("%s / cp -r time, %s players: %.2f\n", kind, size, ours->second / copy->second);
        }
    }
    auto sound = reporter.times.find("BM_open_game/5000");
    auto damaged = reporter.times.find("BM_open_damaged_game/5000");
    if (sound != reporter.times.end() && damaged != reporter.times.end() && sound->second > 0)
        std::printf("open of a damaged players file / sound open, 5000 players: %.2f\n",
                    damaged->second / sound->second);
    delete_saved_games_list();
    std::system(("rm -rf '" + root() + "'").c_str());
    return 0;
}
