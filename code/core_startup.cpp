#include "core_startup.h"

#include "data_file.h"
#include "ptrarray.h"
#include "qelm_string.h"
#include "random.h"

void platform_core_startup() {
    ptrarray_startup();
    data_file_cache_pool_init(10);
    qelm_string_min_allocation = 50;
    // The program's own Latin-1 mapping, not the C library's, decides upper and lower case.
    qelm_string_c_case_mapping = false;
    qelm_srand_from_time();
}
