#include "engine_reports.h"

#include "message_boxes.h"
#include "trace_log.h"

namespace {
int64_t fault_count = 0;
}

void report_engine_fault(const char* text, bool watched) {
    if (watched) {
        error_msgbox(text);
        return;
    }
    trace_log(text, "engine");
    ++fault_count;
}

int64_t engine_fault_count() {
    return fault_count;
}

void reset_engine_fault_count() {
    fault_count = 0;
}
