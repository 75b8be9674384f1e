#include "memory_info.h"

#include <sys/resource.h>
#include <sys/statvfs.h>
#include <sys/sysinfo.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "folder.h"
#include "trace_log.h"

MEMORY_INFO_TRACKER* memory_info_tracker = nullptr;
bool memory_trace_enabled = false;

namespace {

struct COUNTER_FIELD {
    const char* name;
    int64_t MEMORY_COUNTERS::*field;
};

// The nine counters in their fixed order.
const COUNTER_FIELD counter_fields[MEMORY_COUNTERS::count] = {
    {"PageFaults", &MEMORY_COUNTERS::page_faults},
    {"WorkingSet", &MEMORY_COUNTERS::working_set},
    {"PeakWorkingSet", &MEMORY_COUNTERS::peak_working_set},
    {"PagedPool", &MEMORY_COUNTERS::paged_pool},
    {"PeakPagedPool", &MEMORY_COUNTERS::peak_paged_pool},
    {"NonPagedPool", &MEMORY_COUNTERS::non_paged_pool},
    {"PeakNonPagedPool", &MEMORY_COUNTERS::peak_non_paged_pool},
    {"PageFile", &MEMORY_COUNTERS::page_file},
    {"PeakPageFile", &MEMORY_COUNTERS::peak_page_file},
};

// A "Key:   123 kB" line of /proc/self/status in bytes; 0 when absent.
int64_t status_value(const std::string& status, const char* key) {
    std::string needle = std::string("\n") + key + ":";
    size_t at = status.find(needle);
    if (at == std::string::npos) return 0;
    long long kb = 0;
    std::sscanf(status.c_str() + at + needle.size(), "%lld", &kb);
    return int64_t(kb) * 1024;
}

std::string read_small_file(const char* path) {
    std::string text = "\n";
    FILE* file = std::fopen(path, "r");
    if (!file) return text;
    char block[4096];
    size_t got;
    while ((got = std::fread(block, 1, sizeof block, file)) > 0)
        text.append(block, got);
    std::fclose(file);
    return text;
}

} // namespace

int64_t& MEMORY_COUNTERS::at(int32_t index) {
    return this->*counter_fields[index].field;
}

int64_t MEMORY_COUNTERS::at(int32_t index) const {
    return this->*counter_fields[index].field;
}

const char* MEMORY_COUNTERS::name(int32_t index) {
    return index >= 0 && index < count ? counter_fields[index].name : "";
}

bool read_memory_counters(MEMORY_COUNTERS& counters) {
    static int64_t peak_paged = 0;
    static int64_t peak_non_paged = 0;
    counters = MEMORY_COUNTERS();
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) == 0)
        counters.page_faults = int64_t(usage.ru_minflt) + int64_t(usage.ru_majflt);
    std::string status = read_small_file("/proc/self/status");
    if (status.size() <= 1) return false;
    counters.working_set = status_value(status, "VmRSS");
    counters.peak_working_set = status_value(status, "VmHWM");
    counters.paged_pool = status_value(status, "VmSwap");
    counters.non_paged_pool = status_value(status, "VmPTE");
    counters.page_file = status_value(status, "VmSize");
    counters.peak_page_file = status_value(status, "VmPeak");
    if (counters.paged_pool > peak_paged) peak_paged = counters.paged_pool;
    if (counters.non_paged_pool > peak_non_paged) peak_non_paged = counters.non_paged_pool;
    counters.peak_paged_pool = peak_paged;
    counters.peak_non_paged_pool = peak_non_paged;
    return true;
}

// ---- Tracker -------------------------------------------------------------------------------

struct MEMORY_INFO_TRACKER::STATE {
    struct ENTRY {
        std::string label;
        MEMORY_COUNTERS sums;
    };
    std::vector<ENTRY> entries;
    MEMORY_COUNTERS start, end, previous;
};

MEMORY_INFO_TRACKER::MEMORY_INFO_TRACKER() : state(new STATE) {
    read_memory_counters(state->previous);
}

MEMORY_INFO_TRACKER::~MEMORY_INFO_TRACKER() {
    if (memory_info_tracker == this) memory_info_tracker = nullptr;
    delete state;
}

void MEMORY_INFO_TRACKER::mark(const char* label, bool take_start, bool take_end) {
    if (!label) return;
    MEMORY_COUNTERS now;
    read_memory_counters(now);
    if (take_start || take_end) {
        if (take_start) state->start = now;
        if (take_end) state->end = now;
        state->previous = now;
        return;
    }
    STATE::ENTRY* entry = nullptr;
    for (STATE::ENTRY& e : state->entries)
        if (e.label == label) entry = &e;
    if (!entry) {
        state->entries.push_back(STATE::ENTRY{label, MEMORY_COUNTERS()});
        entry = &state->entries.back();
    }
    for (int32_t i = 0; i < MEMORY_COUNTERS::count; i++)
        entry->sums.at(i) += now.at(i) - state->previous.at(i);
    state->previous = now;
}

const MEMORY_COUNTERS* MEMORY_INFO_TRACKER::find(const char* label) const {
    if (!label) return nullptr;
    for (const STATE::ENTRY& e : state->entries)
        if (e.label == label) return &e.sums;
    return nullptr;
}

const MEMORY_COUNTERS& MEMORY_INFO_TRACKER::get_start() const {
    return state->start;
}

const MEMORY_COUNTERS& MEMORY_INFO_TRACKER::get_end() const {
    return state->end;
}

QELM_STRING MEMORY_INFO_TRACKER::get_report_text() const {
    QELM_STRING text;
    for (const STATE::ENTRY& e : state->entries) {
        text.append(e.label.c_str());
        for (int32_t i = 0; i < MEMORY_COUNTERS::count; i++)
            text.append_printf("\t%lld", (long long)e.sums.at(i));
        text.append("\n");
    }
    return text;
}

// ---- Report --------------------------------------------------------------------------------

struct MEMORY_INFO_REPORT::STATE {
    std::string name;
    std::vector<std::pair<std::string, MEMORY_COUNTERS>> snapshots;
};

MEMORY_INFO_REPORT::MEMORY_INFO_REPORT(const char* name) : state(new STATE) {
    state->name = name ? name : "";
    add_snapshot("On Start");
}

MEMORY_INFO_REPORT::~MEMORY_INFO_REPORT() {
    delete state;
}

void MEMORY_INFO_REPORT::add_snapshot(const char* label) {
    MEMORY_COUNTERS now;
    read_memory_counters(now);
    state->snapshots.emplace_back(label ? label : "", now);
}

int32_t MEMORY_INFO_REPORT::get_snapshot_count() const {
    return int32_t(state->snapshots.size());
}

QELM_STRING MEMORY_INFO_REPORT::get_table_text() const {
    QELM_STRING text("Label");
    for (int32_t i = 0; i < MEMORY_COUNTERS::count; i++)
        text.append_printf("\t%s", MEMORY_COUNTERS::name(i));
    text.append("\n");
    for (const auto& [label, counters] : state->snapshots) {
        text.append(label.c_str());
        // The fault count is a count; the others are shown in KB.
        text.append_printf("\t%lld", (long long)counters.page_faults);
        for (int32_t i = 1; i < MEMORY_COUNTERS::count; i++)
            text.append_printf("\t%lld", (long long)(counters.at(i) / 1024));
        text.append("\n");
    }
    return text;
}

void MEMORY_INFO_REPORT::write_to_trace() {
    add_snapshot("On End");
    QELM_STRING table = get_table_text();
    trace_log("Memory info", state->name.c_str());
    trace_log(table.c_str(), state->name.c_str());
}

// ---- System description ----------------------------------------------------------------------

namespace {

// "PRETTY_NAME" of /etc/os-release, without its quotes.
std::string distribution_name() {
    std::string release = read_small_file("/etc/os-release");
    size_t at = release.find("\nPRETTY_NAME=");
    if (at == std::string::npos) return "";
    at += std::strlen("\nPRETTY_NAME=");
    size_t end = release.find('\n', at);
    std::string value = release.substr(at, end == std::string::npos ? std::string::npos : end - at);
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    return value;
}

// The first value of a /proc/cpuinfo key, or "".
std::string cpuinfo_value(const std::string& cpuinfo, const char* key) {
    size_t at = cpuinfo.find(std::string("\n") + key);
    if (at == std::string::npos) return "";
    size_t colon = cpuinfo.find(':', at);
    size_t end = cpuinfo.find('\n', at + 1);
    if (colon == std::string::npos || (end != std::string::npos && colon > end)) return "";
    size_t from = colon + 1;
    while (from < cpuinfo.size() && cpuinfo[from] == ' ')
        from++;
    return cpuinfo.substr(from, end == std::string::npos ? std::string::npos : end - from);
}

long long to_mb(unsigned long long units, unsigned long long unit_size) {
    return (long long)(units * unit_size / (1024ull * 1024ull));
}

} // namespace

QELM_STRING get_system_info_text() {
    QELM_STRING text;
    utsname names{};
    std::string os = "unknown";
    if (uname(&names) == 0) os = std::string(names.sysname) + " " + names.release + " " + names.machine;
    std::string distribution = distribution_name();
    if (!distribution.empty()) os += " (" + distribution + ")";
    text.append_printf("Operating System: %s\n", os.c_str());

    std::string cpuinfo = read_small_file("/proc/cpuinfo");
    std::string maker = cpuinfo_value(cpuinfo, "vendor_id");
    if (maker.empty()) maker = cpuinfo_value(cpuinfo, "CPU implementer");
    if (maker.empty()) maker = "unknown";
    std::string mhz = cpuinfo_value(cpuinfo, "cpu MHz");
    long processors = sysconf(_SC_NPROCESSORS_ONLN);
    text.append_printf("CPU: %s, %ld processors, %d MHz\n", maker.c_str(), processors,
                       mhz.empty() ? 0 : int(std::atof(mhz.c_str()) + 0.5));

    FOLDER data("$MYCUSTDATA");
    struct statvfs disk {};
    long long free_mb = 0;
    if (statvfs(data.file_path(), &disk) == 0) free_mb = to_mb(disk.f_bavail, disk.f_frsize);
    text.append_printf("Free disk space: %lld MB\n", free_mb);

    struct sysinfo memory {};
    if (sysinfo(&memory) != 0) memory = {};
    unsigned long long unit = memory.mem_unit ? memory.mem_unit : 1;
    text.append_printf("Physical memory: %lld MB\n", to_mb(memory.totalram, unit));
    text.append_printf("Free physical memory: %lld MB\n", to_mb(memory.freeram + memory.bufferram, unit));
    text.append_printf("Virtual memory: %lld MB\n", to_mb(memory.totalram + memory.totalswap, unit));
    text.append_printf("Free virtual memory: %lld MB\n",
                       to_mb(memory.freeram + memory.bufferram + memory.freeswap, unit));
    return text;
}
