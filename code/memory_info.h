#pragma once
// Process memory counters (a per-label tracker and labelled reports for the trace log) and the
// system description that support texts carry.
#include <cstdint>

#include "qelm_string.h"

// ---- Memory counters -------------------------------------------------------------------------

// The nine process memory counters, in bytes except the fault count. On Linux: faults from
// getrusage; working set VmRSS and its peak VmHWM; the paged pool is swapped-out memory
// (VmSwap), the non-paged pool page tables (VmPTE), the page file the mapped size (VmSize,
// peak VmPeak); the pool peaks are the highest values this process has seen.
struct MEMORY_COUNTERS {
    int64_t page_faults = 0;
    int64_t working_set = 0;
    int64_t peak_working_set = 0;
    int64_t paged_pool = 0;
    int64_t peak_paged_pool = 0;
    int64_t non_paged_pool = 0;
    int64_t peak_non_paged_pool = 0;
    int64_t page_file = 0;
    int64_t peak_page_file = 0;

    static constexpr int32_t count = 9;
    int64_t& at(int32_t index);
    int64_t at(int32_t index) const;
    static const char* name(int32_t index);
};

bool read_memory_counters(MEMORY_COUNTERS& counters);

// Sums, per label, of the counters' changes between marks.
class MEMORY_INFO_TRACKER {
public:
    MEMORY_INFO_TRACKER();
    ~MEMORY_INFO_TRACKER();
    MEMORY_INFO_TRACKER(const MEMORY_INFO_TRACKER&) = delete;
    MEMORY_INFO_TRACKER& operator=(const MEMORY_INFO_TRACKER&) = delete;

    // With take_start or take_end only stores the current counters as that snapshot; else adds
    // the change since the previous mark to the label's entry. A null label does nothing.
    void mark(const char* label, bool take_start = false, bool take_end = false);
    // Null when the label has no entry.
    const MEMORY_COUNTERS* find(const char* label) const;
    const MEMORY_COUNTERS& get_start() const;
    const MEMORY_COUNTERS& get_end() const;
    // One line per label: the label and its nine sums.
    QELM_STRING get_report_text() const;

private:
    struct STATE;
    STATE* state;
};

// Null unless memory tracking is on.
extern MEMORY_INFO_TRACKER* memory_info_tracker;
// Makes the loaders keep a MEMORY_INFO_REPORT.
extern bool memory_trace_enabled;

// Labelled snapshots of one run ("On Start" at construction, "On End" when written), traced as
// a table titled "Memory info".
class MEMORY_INFO_REPORT {
public:
    explicit MEMORY_INFO_REPORT(const char* name);
    ~MEMORY_INFO_REPORT();
    MEMORY_INFO_REPORT(const MEMORY_INFO_REPORT&) = delete;
    MEMORY_INFO_REPORT& operator=(const MEMORY_INFO_REPORT&) = delete;

    void add_snapshot(const char* label);
    int32_t get_snapshot_count() const;
    // Takes "On End" and writes the table to the trace log under the report's name.
    void write_to_trace();
    // The table: a header line of the counter names, then one line per snapshot in KB.
    QELM_STRING get_table_text() const;

private:
    struct STATE;
    STATE* state;
};

// ---- System description ----------------------------------------------------------------------

// Seven lines: "Operating System: ", "CPU: ", "Free disk space: " (of "$MYCUSTDATA"),
// "Physical memory: ", "Free physical memory: ", "Virtual memory: ", "Free virtual memory: ".
QELM_STRING get_system_info_text();
