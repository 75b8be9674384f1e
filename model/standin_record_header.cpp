#include "standin_record_header.h"

#include <cstring>
#include <ctime>

#include "calendar_date.h"
#include "data_device.h"

namespace {

constexpr int32_t NAME_FIELD = 50;
constexpr int32_t RESERVED = 47;
constexpr int32_t END_MARKER = 1234;

} // namespace

bool write_dat_file_header(DATA_DEVICE* device, const char* file_name, int32_t data_version,
                           int32_t record_count, const CALENDAR_DATE* game_date) {
    if (!device || !file_name) return false;
    char name[NAME_FIELD] = {};
    std::strncpy(name, file_name, NAME_FIELD - 1);
    int32_t day = 0, month = 0, year = 0;
    if (game_date && game_date->day > 0 && game_date->month > 0 && game_date->year > 0) {
        day = game_date->day;
        month = game_date->month;
        year = game_date->year;
    }
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const int32_t head[] = {16, 7, 36, 60, 1};
    const int32_t times[] = {
        day,           month,        year,        local.tm_mday, local.tm_mon + 1, local.tm_year + 1900,
        local.tm_hour, local.tm_min, local.tm_sec};
    if (!device->write_block("ZANT", 4)) return false;
    for (int32_t value : head)
        if (!device->write_int(value)) return false;
    if (!device->write_block(name, NAME_FIELD)) return false;
    for (int32_t value : times)
        if (!device->write_int(value)) return false;
    if (!device->write_int(data_version) || !device->write_int(record_count)) return false;
    const uint8_t format[3] = {1, 0x30, 0x31};
    const uint8_t reserved[RESERVED] = {};
    if (!device->write_block(format, 3) || !device->write_block(reserved, RESERVED)) return false;
    return device->write_int(END_MARKER);
}

bool read_dat_file_header(DATA_DEVICE* device, const char* file_name, int32_t* data_version,
                          int32_t* record_count, int16_t* format_code) {
    if (!device || !file_name) return false;
    if (data_version) *data_version = -1;
    if (record_count) *record_count = -1;
    if (device->remaining() == 0) {
        if (record_count) *record_count = 0;
        return true;
    }
    uint8_t magic[4];
    int32_t value = 0;
    if (!device->read_block(magic, 4)) return false;
    for (int i = 0; i < 5; ++i)
        if (!device->read_int(value)) return false;
    char name[NAME_FIELD + 1] = {};
    if (!device->read_block(name, NAME_FIELD)) return false;
    if (std::strcmp(name, file_name) != 0) return false;
    for (int i = 0; i < 9; ++i)
        if (!device->read_int(value)) return false;
    int32_t version = 0, count = 0;
    if (!device->read_int(version) || !device->read_int(count)) return false;
    if (data_version) *data_version = version;
    if (record_count) *record_count = count;
    uint8_t format[3];
    uint8_t reserved[RESERVED];
    if (!device->read_block(format, 3) || !device->read_block(reserved, RESERVED)) return false;
    if (format_code) *format_code = format[0] == 1 ? 0 : format[0] == 2 ? 1 : -1;
    return device->read_int(value) && value == END_MARKER;
}
