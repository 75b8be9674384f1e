#pragma once
// Developer timing: named performance timers with their HTML report, and step profiles (time
// marks along one run of a long operation). Times are microseconds of the monotonic clock.
#include <cstdint>

#include "qelm_string.h"

class FOLDER;

// Microseconds of the monotonic clock since an arbitrary start.
double get_performance_counter_us();

// ---- Named performance timers --------------------------------------------------------------

struct PERFORMANCE_TIMER {
    char name[128];
    double total_us = 0;
    int64_t count = 0;
    double started_us = 0;
    bool running = false;
};

class PERFORMANCE_TIMER_LIST {
public:
    PERFORMANCE_TIMER_LIST();
    ~PERFORMANCE_TIMER_LIST();
    PERFORMANCE_TIMER_LIST(const PERFORMANCE_TIMER_LIST&) = delete;
    PERFORMANCE_TIMER_LIST& operator=(const PERFORMANCE_TIMER_LIST&) = delete;

    // Adds a timer (the existing one when the name is taken); null for a null or empty name.
    PERFORMANCE_TIMER* add_timer(const char* name);
    // Letter case is ignored; null when there is none.
    PERFORMANCE_TIMER* find_timer(const char* name);
    int32_t get_length() const;
    PERFORMANCE_TIMER* get(int32_t index);
    void clear();
    // One line per timer: name, count, seconds and average milliseconds, tab-separated.
    QELM_STRING get_report_text();

private:
    struct STATE;
    STATE* state;
};

// The program's timer list; null until the first timer starts.
extern PERFORMANCE_TIMER_LIST* performance_timer_list;

// Starts the named timer, creating the list and the timer when needed.
void start_performance_timer(const char* name);
// Adds the time since the start and the runs (taken as a whole number) to the timer's totals;
// nothing when no running timer has that name.
void stop_performance_timer(const char* name, double runs = 1.0);

// The profiler switched on by the "performance_profiler" setting: 1 writes its report into
// the debug folder at shutdown, 2 also opens it.
class PERFORMANCE_PROFILER {
public:
    int32_t mode;
    explicit PERFORMANCE_PROFILER(int32_t mode = 1);
    ~PERFORMANCE_PROFILER();
    // Writes "performance_data.html" (ID, notes, count, seconds) of every timer into the folder.
    bool write_report(const FOLDER& folder);
    // Free the timers, then the list itself, before the profiler is deleted.
    void release_timers();
    void release_timer_list();

    static constexpr const char* report_file_name = "performance_data.html";
};

// Null unless the profiler setting is 1 or 2.
extern PERFORMANCE_PROFILER* performance_profiler;

// ---- Step profiles ---------------------------------------------------------------------------

struct STEP_PROFILE;

// Creates the named profile when missing (else starts it over) and takes its first mark.
STEP_PROFILE* start_step_profile(const char* name);
STEP_PROFILE* find_step_profile(const char* name);
void add_step_profile_mark(STEP_PROFILE* profile);
// Removes and frees the profile.
void end_step_profile(const char* name);
// Microseconds from the first to the last mark; 0 with fewer than two marks.
double get_step_profile_total(const STEP_PROFILE* profile);
// prefix, the microseconds between successive marks ("%.1f", tab-separated), suffix.
QELM_STRING format_step_profile(const STEP_PROFILE* profile, const char* prefix, const char* suffix);
