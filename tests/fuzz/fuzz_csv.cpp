// Runs every CSV reader over arbitrary lines.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "csv_reader.h"
#include "ptrarray.h"
#include "qelm_string.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 16384) return 0;
    std::string line(reinterpret_cast<const char*>(data), size);
    line = line.c_str(); // the readers take NUL-ended lines
    std::string copy = line;

    PTRARRAY row(15, 10);
    split_csv_line(row, copy.data());
    for (int32_t i = -1; i <= row.get_length(); i++)
        (void)get_string_field(row, i).length();
    clear_string_array(row);

    char field[16];
    for (const char* from = line.c_str(); read_csv_field(from, field, sizeof field); from = nullptr)
        (void)std::strlen(field);

    QELM_STRING target;
    for (int32_t n = 0; n < 4; n++) {
        get_delimited_field(n, line.c_str(), target, n == 2 ? nullptr : ";");
        (void)get_delimited_int_field(n, line.c_str(), "|");
        (void)get_csv_long_field(n, line.c_str());
        (void)get_csv_double_field(n, line.c_str());
        (void)get_csv_field(n, QELM_STRING(line.c_str())).length();
    }
    (void)std::strlen(csv_safe_text(line.c_str()));
    return 0;
}
