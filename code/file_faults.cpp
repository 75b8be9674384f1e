#include "file_faults.h"

#include <atomic>

#include <signal.h>

namespace {

// The count always runs so a test can measure a clean save before arming; the armed target is
// checked with one relaxed load, which keeps the disarmed path to an increment and a compare.
std::atomic<int64_t> g_operations{0};
std::atomic<int64_t> g_target{0}; // 0 = disarmed
std::atomic<int32_t> g_kind{FILE_FAULT_NONE};

} // namespace

void file_fault_arm(int64_t operation, FILE_FAULT_KIND kind) {
    if (operation < 1 || kind == FILE_FAULT_NONE) {
        file_fault_disarm();
        return;
    }
    g_kind.store(kind, std::memory_order_relaxed);
    g_target.store(g_operations.load(std::memory_order_relaxed) + operation, std::memory_order_release);
}

void file_fault_disarm() {
    g_target.store(0, std::memory_order_release);
}

int64_t file_fault_operations() {
    return g_operations.load(std::memory_order_relaxed);
}

void file_fault_reset_count() {
    // An armed fault keeps its place relative to the operations still to come.
    int64_t counted = g_operations.exchange(0, std::memory_order_relaxed);
    int64_t target = g_target.load(std::memory_order_relaxed);
    if (target != 0) g_target.store(target > counted ? target - counted : 0, std::memory_order_release);
}

FILE_FAULT_KIND file_fault_check() {
    int64_t number = g_operations.fetch_add(1, std::memory_order_relaxed) + 1;
    int64_t target = g_target.load(std::memory_order_relaxed);
    if (target == 0 || number != target) return FILE_FAULT_NONE;
    // One shot: only the thread that clears the target reports the fault.
    if (!g_target.compare_exchange_strong(target, 0, std::memory_order_acq_rel)) return FILE_FAULT_NONE;
    const auto kind = FILE_FAULT_KIND(g_kind.load(std::memory_order_relaxed));
    if (kind == FILE_FAULT_STOP) raise(SIGKILL);
    return kind;
}
