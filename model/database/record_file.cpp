#include "record_file.h"

#include <cstdio>
#include <cstring>

#include "calendar_date.h"
#include "data_device.h"
#include "data_file.h"
#include "folder.h"
#include "trace_log.h"

namespace {

constexpr char header_magic[4] = {'Z', 'A', 'N', 'T'};

bool write_ints(DATA_DEVICE& device, const int32_t* values, int count) {
    for (int i = 0; i < count; ++i)
        if (!device.write_int(values[i])) return false;
    return true;
}

} // namespace

bool write_dat_file_header(DATA_DEVICE* device, const char* file_name, int32_t data_version,
                           int32_t record_count, const CALENDAR_DATE* game_date) {
    if (!device || !file_name) return false;
    size_t name_length = std::strlen(file_name);
    if (name_length >= size_t(DAT_FILE_NAME_FIELD)) return false;

    if (!device->write_block(header_magic, 4)) return false;
    const int32_t versions[5] = {PROGRAM_MAJOR_VERSION, PROGRAM_MINOR_VERSION, PROGRAM_BUILD, 60, 1};
    if (!write_ints(*device, versions, 5)) return false;

    char name[DAT_FILE_NAME_FIELD] = {};
    std::memcpy(name, file_name, name_length);
    if (!device->write_block(name, DAT_FILE_NAME_FIELD)) return false;

    int32_t game[3] = {0, 0, 0};
    if (game_date && game_date->is_valid()) {
        game[0] = game_date->day;
        game[1] = game_date->month;
        game[2] = game_date->year;
    }
    if (!write_ints(*device, game, 3)) return false;

    CALENDAR_DATE now;
    now.set_now();
    const int32_t written[6] = {now.day, now.month, now.year, now.hour, now.minute, now.second};
    if (!write_ints(*device, written, 6)) return false;

    if (!device->write_int(data_version) || !device->write_int(record_count)) return false;
    const uint8_t format[3] = {1, 0x30, 0x31};
    if (!device->write_block(format, 3)) return false;
    const uint8_t reserved[DAT_FILE_RESERVED_BYTES] = {};
    if (!device->write_block(reserved, DAT_FILE_RESERVED_BYTES)) return false;
    return device->write_int(DAT_FILE_END_MARKER);
}

bool read_dat_file_header_fields(DATA_DEVICE& device, DAT_FILE_HEADER_FIELDS& fields) {
    std::memset(&fields, 0, sizeof fields);
    if (!device.read_block(fields.magic, 4)) return false;
    int32_t* versions[5] = {&fields.major_version, &fields.minor_version, &fields.build, &fields.fixed_60,
                            &fields.fixed_1};
    for (int32_t* value : versions)
        if (!device.read_int(*value)) return false;
    if (!device.read_block(fields.file_name, DAT_FILE_NAME_FIELD)) return false;
    int32_t* numbers[11] = {&fields.game_day,     &fields.game_month,   &fields.game_year,
                            &fields.write_day,    &fields.write_month,  &fields.write_year,
                            &fields.write_hour,   &fields.write_minute, &fields.write_second,
                            &fields.data_version, &fields.record_count};
    for (int32_t* value : numbers)
        if (!device.read_int(*value)) return false;
    if (!device.read_byte(fields.format_byte)) return false;
    if (!device.read_block(fields.format_letters, 2)) return false;
    if (!device.read_block(fields.reserved, DAT_FILE_RESERVED_BYTES)) return false;
    return device.read_int(fields.end_marker);
}

bool read_dat_file_header(DATA_DEVICE* device, const char* expected_name, int32_t* data_version,
                          int32_t* record_count, int16_t* format_code) {
    if (data_version) *data_version = -1;
    if (record_count) *record_count = -1;
    if (!device || !expected_name) return false;
    if (device->tell() == 0 && device->remaining() == 0) {
        if (record_count) *record_count = 0;
        return true;
    }
    DAT_FILE_HEADER_FIELDS fields;
    if (!read_dat_file_header_fields(*device, fields)) return false;
    // The name field is compared up to its first zero; the extra byte of the buffer ends a field
    // that has none.
    if (std::strcmp(fields.file_name, expected_name) != 0) return false;
    if (fields.end_marker != DAT_FILE_END_MARKER) return false;
    if (data_version) *data_version = fields.data_version;
    if (record_count) *record_count = fields.record_count;
    if (format_code) *format_code = fields.format_byte == 1 ? 0 : fields.format_byte == 2 ? 1 : -1;
    return true;
}

bool data_version_is_readable(int32_t data_version, int32_t current, const char* label,
                              const char* file_name) {
    if (data_version <= current) return true;
    char text[96];
    std::snprintf(text, sizeof text, UNREADABLE_DATA_VERSION_TEXT, int(data_version));
    trace_log(text, label, file_name);
    return false;
}

int32_t get_world_file_version(const FOLDER& folder) {
    DATA_FILE* file = folder.open_data_file("world.dat", DATA_FILE_READ, DATA_FILE_ORDER_HEADER);
    if (!file) return -1;
    int32_t result = -1;
    char magic[4];
    int32_t numbers[4];
    if (file->length() > 0 && file->read_block(magic, 1) && file->read_block(magic + 1, 3) &&
        std::memcmp(magic, header_magic, 4) == 0) {
        bool read_all = true;
        for (int32_t& value : numbers)
            read_all = read_all && file->read_int(value);
        if (read_all) result = numbers[0];
    }
    close_data_file(&file);
    return result;
}
