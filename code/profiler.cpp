#include "profiler.h"

#include <strings.h>
#include <time.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "folder.h"
#include "trace_log.h"

PERFORMANCE_TIMER_LIST* performance_timer_list = nullptr;
PERFORMANCE_PROFILER* performance_profiler = nullptr;

double get_performance_counter_us() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) * 1e6 + double(now.tv_nsec) / 1e3;
}

// ---- Named performance timers --------------------------------------------------------------

struct PERFORMANCE_TIMER_LIST::STATE {
    // Pointers, so a timer handed out stays where it is while others are added.
    std::vector<PERFORMANCE_TIMER*> timers;
};

PERFORMANCE_TIMER_LIST::PERFORMANCE_TIMER_LIST() : state(new STATE) {}

PERFORMANCE_TIMER_LIST::~PERFORMANCE_TIMER_LIST() {
    clear();
    delete state;
}

PERFORMANCE_TIMER* PERFORMANCE_TIMER_LIST::find_timer(const char* name) {
    if (!name) return nullptr;
    for (PERFORMANCE_TIMER* timer : state->timers)
        if (strcasecmp(timer->name, name) == 0) return timer;
    return nullptr;
}

PERFORMANCE_TIMER* PERFORMANCE_TIMER_LIST::add_timer(const char* name) {
    if (!name || !name[0]) return nullptr;
    if (PERFORMANCE_TIMER* existing = find_timer(name)) return existing;
    PERFORMANCE_TIMER* timer = new PERFORMANCE_TIMER;
    std::snprintf(timer->name, sizeof timer->name, "%s", name);
    state->timers.push_back(timer);
    return timer;
}

int32_t PERFORMANCE_TIMER_LIST::get_length() const {
    return int32_t(state->timers.size());
}

PERFORMANCE_TIMER* PERFORMANCE_TIMER_LIST::get(int32_t index) {
    if (index < 0 || index >= get_length()) return nullptr;
    return state->timers[size_t(index)];
}

void PERFORMANCE_TIMER_LIST::clear() {
    for (PERFORMANCE_TIMER* timer : state->timers)
        delete timer;
    state->timers.clear();
}

QELM_STRING PERFORMANCE_TIMER_LIST::get_report_text() {
    QELM_STRING text;
    for (PERFORMANCE_TIMER* timer : state->timers) {
        double seconds = timer->total_us / 1e6;
        double average_ms = timer->count > 0 ? timer->total_us / 1e3 / double(timer->count) : 0.0;
        text.append_printf("%s\tcount %lld\t%.3f s\taverage %.3f ms\n", timer->name, (long long)timer->count,
                           seconds, average_ms);
    }
    return text;
}

void start_performance_timer(const char* name) {
    if (!name || !name[0]) return;
    if (!performance_timer_list) performance_timer_list = new PERFORMANCE_TIMER_LIST;
    PERFORMANCE_TIMER* timer = performance_timer_list->add_timer(name);
    timer->started_us = get_performance_counter_us();
    timer->running = true;
}

void stop_performance_timer(const char* name, double runs) {
    if (!performance_timer_list) return;
    PERFORMANCE_TIMER* timer = performance_timer_list->find_timer(name);
    if (!timer || !timer->running) return;
    timer->total_us += get_performance_counter_us() - timer->started_us;
    timer->count += int64_t(runs);
    timer->running = false;
    if (trace_mode && performance_profiler) {
        char line[256];
        std::snprintf(line, sizeof line, "%s: count %lld, %.3f s", timer->name, (long long)timer->count,
                      timer->total_us / 1e6);
        trace_log(line, "stop_performance_timer");
    }
}

PERFORMANCE_PROFILER::PERFORMANCE_PROFILER(int32_t mode) : mode(mode) {
    if (!performance_timer_list) performance_timer_list = new PERFORMANCE_TIMER_LIST;
}

PERFORMANCE_PROFILER::~PERFORMANCE_PROFILER() {
    if (performance_profiler == this) performance_profiler = nullptr;
}

namespace {

void write_html_escaped(FILE* file, const char* text) {
    for (; *text; text++) {
        switch (*text) {
        case '<':
            std::fputs("&lt;", file);
            break;
        case '>':
            std::fputs("&gt;", file);
            break;
        case '&':
            std::fputs("&amp;", file);
            break;
        case '"':
            std::fputs("&quot;", file);
            break;
        default:
            std::fputc(*text, file);
        }
    }
}

} // namespace

bool PERFORMANCE_PROFILER::write_report(const FOLDER& folder) {
    FILE* file = folder.fopen(report_file_name, "w");
    if (!file) return false;
    std::fputs("<html>\n<head><title>Performance data</title></head>\n<body>\n"
               "<table border=\"1\" cellpadding=\"3\">\n"
               "<tr><th>ID</th><th>Notes</th><th>Count</th><th>Seconds</th></tr>\n",
               file);
    int32_t count = performance_timer_list ? performance_timer_list->get_length() : 0;
    for (int32_t i = 0; i < count; i++) {
        PERFORMANCE_TIMER* timer = performance_timer_list->get(i);
        std::fprintf(file, "<tr><td>%d</td><td>", i + 1);
        write_html_escaped(file, timer->name);
        std::fprintf(file, "</td><td>%lld</td><td>%.6f</td></tr>\n", (long long)timer->count,
                     timer->total_us / 1e6);
    }
    std::fputs("</table>\n</body>\n</html>\n", file);
    bool ok = !std::ferror(file);
    return std::fclose(file) == 0 && ok;
}

void PERFORMANCE_PROFILER::release_timers() {
    if (performance_timer_list) performance_timer_list->clear();
}

void PERFORMANCE_PROFILER::release_timer_list() {
    delete performance_timer_list;
    performance_timer_list = nullptr;
}

// ---- Step profiles ---------------------------------------------------------------------------

struct STEP_PROFILE {
    std::string name;
    std::vector<double> marks;
};

namespace {

std::vector<STEP_PROFILE*>& step_profiles() {
    static std::vector<STEP_PROFILE*> profiles;
    return profiles;
}

} // namespace

STEP_PROFILE* find_step_profile(const char* name) {
    if (!name) return nullptr;
    for (STEP_PROFILE* profile : step_profiles())
        if (profile->name == name) return profile;
    return nullptr;
}

STEP_PROFILE* start_step_profile(const char* name) {
    if (!name) return nullptr;
    STEP_PROFILE* profile = find_step_profile(name);
    if (!profile) {
        profile = new STEP_PROFILE;
        profile->name = name;
        step_profiles().push_back(profile);
    }
    profile->marks.clear();
    add_step_profile_mark(profile);
    return profile;
}

void add_step_profile_mark(STEP_PROFILE* profile) {
    if (profile) profile->marks.push_back(get_performance_counter_us());
}

void end_step_profile(const char* name) {
    std::vector<STEP_PROFILE*>& profiles = step_profiles();
    for (size_t i = 0; i < profiles.size(); i++) {
        if (name && profiles[i]->name == name) {
            delete profiles[i];
            profiles.erase(profiles.begin() + long(i));
            return;
        }
    }
}

double get_step_profile_total(const STEP_PROFILE* profile) {
    if (!profile || profile->marks.size() < 2) return 0.0;
    return profile->marks.back() - profile->marks.front();
}

QELM_STRING format_step_profile(const STEP_PROFILE* profile, const char* prefix, const char* suffix) {
    QELM_STRING text(prefix ? prefix : "");
    if (profile) {
        for (size_t i = 1; i < profile->marks.size(); i++)
            text.append_printf(i > 1 ? "\t%.1f" : "%.1f", profile->marks[i] - profile->marks[i - 1]);
    }
    text.append(suffix ? suffix : "");
    return text;
}
