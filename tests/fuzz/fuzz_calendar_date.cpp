// Feeds raw bytes to the date record reader and the date text parser, then runs every date
// operation and style on what came out: stored dates may hold any byte values.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "calendar_date.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 4096) return 0;
    MEMORY_DEVICE device(data, int32_t(size));
    device.swap = size > 0 ? data[0] & 1 : 0;
    CALENDAR_DATE stored;
    device.read_client(stored);

    int32_t count = 0;
    if (size >= 11) std::memcpy(&count, data + 7, sizeof count);

    std::string text(reinterpret_cast<const char*>(data), size);
    CALENDAR_DATE parsed;
    parse_date_text(text.c_str(), parsed);

    char buffer[DATE_TEXT_RING::buffer_size];
    for (CALENDAR_DATE* date : {&stored, &parsed}) {
        for (int style = 0; style < 20; ++style) {
            size_t length = date->format_into(buffer, sizeof buffer, style);
            if (length != std::strlen(buffer)) __builtin_trap();
        }
        date_time_stamp(*date);
        get_weekday_name(*date, true);
        date->day_of_week();
        date->get_week_of_year();
        date->years_until(stored);
        date->days_since(parsed);
        CALENDAR_DATE moved = *date;
        moved.add_days(count);
        moved.subtract_days(count);
        moved.set_year(count);
        moved.set_month_and_year(count, count >> 8);
    }
    return 0;
}
