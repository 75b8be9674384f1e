// Saving and opening a game against the floor of its bytes. The games are the test games
// "zbtool make-game --players N --seed 1" makes (1,000, 8,000 and 20,000 players, plus one without
// players whose opening measures the names database and the geography alone).
//
// Each measure runs in a fresh process of this program, so that nothing of the game is already in
// its memory, and is repeated; the table gives medians.
//   save:       the opened game saved in the auto-save mode (every file and folder flushed).
//   save floor: the same record files written with one write and one fsync each, then one fsync
//               of their folder.
//   open:       the game opened.
//   open floor: the same record files read whole into memory.
// The peak memory of the opened game is the process's high-water mark; per player it is counted
// beyond the game without players.
//
// The warm in-process timings (Google Benchmark) come first, with the opening of a game whose
// players file is damaged against the sound opening; "--quick" skips them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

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

constexpr const char* root_variable = "ZANTHE_BENCH_ROOT";
constexpr int32_t sizes[] = {0, 1000, 8000, 20000};
constexpr int32_t repeats = 5;

std::string root() {
    static std::string path = [] {
        if (const char* given = std::getenv(root_variable)) return std::string(given);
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
    if (access((game_path(players) + "/world.dat").c_str(), F_OK) == 0) return;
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

double seconds_since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The process's peak resident memory in bytes, from /proc.
int64_t peak_resident_bytes() {
    FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) return -1;
    char line[256];
    int64_t kilobytes = -1;
    while (std::fgets(line, sizeof line, status))
        if (std::strncmp(line, "VmHWM:", 6) == 0) kilobytes = std::atoll(line + 6);
    std::fclose(status);
    return kilobytes * 1024;
}

// The game's record files, by name.
std::vector<std::string> record_files(int64_t players) {
    FOLDER folder;
    std::vector<std::string> names;
    if (!folder.set(game_path(players).c_str())) return names;
    FOLDER_ENTRY* entries = nullptr;
    int32_t count = 0;
    if (folder.list_entries(false, false, false, &entries, &count, ".dat", FOLDER_FILTER_ENDS_NOCASE))
        for (int32_t i = 0; i < count; ++i)
            names.emplace_back(entries[i].name);
    std::free(entries);
    std::sort(names.begin(), names.end());
    return names;
}

bool read_whole(const std::string& path, std::vector<char>& bytes) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    off_t size = lseek(fd, 0, SEEK_END);
    bytes.resize(size_t(size > 0 ? size : 0));
    bool ok = size >= 0 && pread(fd, bytes.data(), bytes.size(), 0) == ssize_t(bytes.size());
    ::close(fd);
    return ok;
}

// One measure in this (fresh) process: prints the seconds and the peak memory.
int run_child(const char* kind, int64_t players) {
    double seconds = -1;
    if (std::strcmp(kind, "open") == 0) {
        auto start = std::chrono::steady_clock::now();
        DATABASE database(game_name(players).c_str());
        if (!database.open_game(1)) return 1;
        seconds = seconds_since(start);
        std::printf("%.6f %lld\n", seconds, (long long)peak_resident_bytes());
        database.loaded = 0;
        return 0;
    }
    if (std::strcmp(kind, "save") == 0) {
        DATABASE database(game_name(players).c_str());
        if (!database.open_game(1)) return 1;
        auto start = std::chrono::steady_clock::now();
        if (!database.save_database(0)) return 1;
        seconds = seconds_since(start);
        database.loaded = 0;
    } else if (std::strcmp(kind, "open-floor") == 0) {
        auto start = std::chrono::steady_clock::now();
        std::vector<std::vector<char>> files;
        for (const std::string& name : record_files(players)) {
            files.emplace_back();
            if (!read_whole(game_path(players) + "/" + name, files.back())) return 1;
        }
        seconds = seconds_since(start);
    } else if (std::strcmp(kind, "save-floor") == 0) {
        std::string target = root() + "/floor_" + std::to_string(players);
        mkdir(target.c_str(), 0777);
        std::vector<std::pair<std::string, std::vector<char>>> files;
        for (const std::string& name : record_files(players)) {
            files.emplace_back(name, std::vector<char>());
            if (!read_whole(game_path(players) + "/" + name, files.back().second)) return 1;
        }
        auto start = std::chrono::steady_clock::now();
        for (const auto& [name, bytes] : files) {
            int fd = ::open((target + "/" + name).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
            if (fd < 0 || write(fd, bytes.data(), bytes.size()) != ssize_t(bytes.size()) || fsync(fd) != 0)
                return 1;
            ::close(fd);
        }
        int folder = ::open(target.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folder < 0 || fsync(folder) != 0) return 1;
        ::close(folder);
        seconds = seconds_since(start);
    } else {
        return 2;
    }
    std::printf("%.6f 0\n", seconds);
    return 0;
}

struct MEASURE {
    double seconds = -1;
    int64_t peak = -1;
};

// Runs one measure in a fresh process `repeats` times: the median time and the largest peak.
MEASURE measure(const char* self, const char* kind, int64_t players) {
    std::vector<double> times;
    MEASURE result;
    for (int32_t n = 0; n < repeats; ++n) {
        int pipe_ends[2];
        if (pipe(pipe_ends) != 0) return result;
        pid_t child = fork();
        if (child == 0) {
            dup2(pipe_ends[1], 1);
            ::close(pipe_ends[0]);
            std::string count = std::to_string(players);
            execl(self, self, "--child", kind, count.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        ::close(pipe_ends[1]);
        char text[128] = {};
        ssize_t got = read(pipe_ends[0], text, sizeof text - 1);
        ::close(pipe_ends[0]);
        int status = 0;
        waitpid(child, &status, 0);
        double seconds = 0;
        long long peak = 0;
        if (got <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
            std::sscanf(text, "%lf %lld", &seconds, &peak) != 2) {
            std::fprintf(stderr, "%s of %lld players failed\n", kind, (long long)players);
            return result;
        }
        times.push_back(seconds);
        result.peak = std::max<int64_t>(result.peak, peak);
    }
    std::sort(times.begin(), times.end());
    result.seconds = times[times.size() / 2];
    return result;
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

BENCHMARK(BM_save_game)->Arg(1000)->Arg(8000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_open_game)->Arg(1000)->Arg(8000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_open_damaged_game)->Arg(8000)->Unit(benchmark::kMillisecond);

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

void print_fresh_process_table(const char* self) {
    std::printf(
        "\nfresh process, median of %d (ms)        save   floor  ratio     open   floor  ratio   peak MB\n",
        int(repeats));
    std::map<int64_t, MEASURE> opened;
    for (int32_t players : sizes) {
        MEASURE save = measure(self, "save", players);
        MEASURE save_floor = measure(self, "save-floor", players);
        MEASURE open = measure(self, "open", players);
        MEASURE open_floor = measure(self, "open-floor", players);
        opened[players] = open;
        std::printf("%6d players                        %8.1f %7.1f %6.2f %8.1f %7.1f %6.2f %9.1f\n",
                    int(players), save.seconds * 1e3, save_floor.seconds * 1e3,
                    save.seconds / save_floor.seconds, open.seconds * 1e3, open_floor.seconds * 1e3,
                    open.seconds / open_floor.seconds, double(open.peak) / (1024 * 1024));
    }
    for (int32_t players : sizes) {
        if (players == 0 || opened[players].peak < 0 || opened[0].peak < 0) continue;
        std::printf("peak memory beyond the game without players, %d players: %.0f bytes a player\n",
                    int(players), double(opened[players].peak - opened[0].peak) / players);
    }
}

} // namespace

int main(int argc, char** argv) {
    const bool child = argc == 4 && std::strcmp(argv[1], "--child") == 0;
    const bool quick = argc >= 2 && std::strcmp(argv[argc - 1], "--quick") == 0;
    if (quick) --argc;
    setenv(root_variable, root().c_str(), 1);
    setenv("ZANTHE_ROOT", root().c_str(), 1);
    reset_folder_macros();
    data_file_cache_pool_init(10);
    set_msgbox_handler(answer_quietly);
    create_saved_games_list();
    install_game_tool_hooks();
    if (child) {
        gs_dat_file_mode = ODFM_AUTO_SAVE;
        int result = run_child(argv[2], std::atoll(argv[3]));
        std::fflush(stdout);
        _exit(result); // the measured process ends without tearing the game down
    }
    for (int32_t players : sizes)
        make_game(players);
    if (!quick) {
        benchmark::Initialize(&argc, argv);
        if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
        RATIO_REPORTER reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        benchmark::Shutdown();
        auto sound = reporter.times.find("BM_open_game/8000");
        auto damaged = reporter.times.find("BM_open_damaged_game/8000");
        if (sound != reporter.times.end() && damaged != reporter.times.end() && sound->second > 0)
            std::printf("open of a damaged players file / sound open, 8000 players: %.2f\n",
                        damaged->second / sound->second);
    }
    print_fresh_process_table("/proc/self/exe");
    delete_saved_games_list();
    std::system(("rm -rf '" + root() + "'").c_str());
    return 0;
}
