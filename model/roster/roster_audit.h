#pragma once
// The measurements of a run of the computer's roster management: list sizes per level, the
// league's roster checks, the invariants every list must keep, the moves made (by transaction
// kind and by the sentence they begin with) and the strength of the active rosters per level.
// A day loop calls it after every day; the block it prints is the same wherever it runs.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class DATABASE;
class TEAM;

class ROSTER_AUDIT {
public:
    // Reads the day's move lines out of every club's log buffers (which it then empties), the
    // league transactions added since the last call, and checks the lists.
    void after_day(DATABASE& database);
    // The printed block: per level sizes and strength, the counts and the first failures.
    std::string report(DATABASE& database, const char* title);
    // One line per level of the per-level sizes, for the CSV file.
    std::vector<std::string> csv_lines(DATABASE& database) const;

    int64_t check_failures = 0;
    int64_t invariant_failures = 0;
    // Injured (not day-to-day) top-club players left active past half the short list's days.
    int64_t hurt_left_active = 0;
    int32_t reports = 0;
    std::vector<std::string> first_check_failures, first_invariant_failures;
    std::map<std::string, int64_t> heads;
    std::map<int32_t, int64_t> kinds;

private:
    void fail(int64_t& counter, std::vector<std::string>& first, const std::string& text);
    void check_invariants(DATABASE& database);
    std::map<int32_t, size_t> transactions_seen_;
};
