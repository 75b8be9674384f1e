#include "processing_status.h"

#include <atomic>
#include <mutex>

namespace {
std::mutex status_lock;
PROCESSING_STATUS status;
std::atomic<bool> status_flag{false};
} // namespace

void set_processing_status(bool flag, int32_t code, const char* text, int32_t data) {
    std::lock_guard<std::mutex> guard(status_lock);
    if (flag == status.flag) return;
    status.flag = flag;
    status.code = code;
    status.text = text ? text : "";
    status.data = flag ? data : 0;
    status_flag = flag;
}

bool processing_status_set() {
    return status_flag.load();
}

PROCESSING_STATUS get_processing_status() {
    std::lock_guard<std::mutex> guard(status_lock);
    return status;
}
