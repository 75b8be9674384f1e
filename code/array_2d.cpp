#include "array_2d.h"

#include "trace_log.h"

void report_array_index_fault(const char* class_name, char axis) {
    error_msgbox_printf("%s::is_index_ok - invalid element_%c", class_name, axis);
}
