#pragma once
// The common 172-byte header at the start of every binary record file of a game and of the
// saved-games list: the file's own name, the program version, the game date, the time of
// writing, the file kind's data version and the number of records that follow.
#include <cstdint>

class DATA_DEVICE;
class CALENDAR_DATE;
class FOLDER;

constexpr int32_t DAT_FILE_HEADER_SIZE = 172;
constexpr int32_t DAT_FILE_NAME_FIELD = 50; // the name, zero-padded; at most 49 characters
constexpr int32_t DAT_FILE_RESERVED_BYTES = 47;
constexpr int32_t DAT_FILE_END_MARKER = 1234;

// The version of this program as the header and the world identifier carry it.
constexpr int32_t PROGRAM_MAJOR_VERSION = 16;
constexpr int32_t PROGRAM_MINOR_VERSION = 7;
constexpr int32_t PROGRAM_BUILD = 36;

// Every field of a header as stored, for tools that show them; nothing is checked.
struct DAT_FILE_HEADER_FIELDS {
    char magic[5];
    int32_t major_version;
    int32_t minor_version;
    int32_t build;
    int32_t fixed_60;
    int32_t fixed_1;
    char file_name[DAT_FILE_NAME_FIELD + 1];
    int32_t game_day, game_month, game_year;
    int32_t write_day, write_month, write_year;
    int32_t write_hour, write_minute, write_second;
    int32_t data_version;
    int32_t record_count;
    uint8_t format_byte;
    uint8_t format_letters[2];
    uint8_t reserved[DAT_FILE_RESERVED_BYTES];
    int32_t end_marker;
};

// Reads the 172 bytes field by field; false at the first read that fails (the fields read so far
// are kept, the rest zero).
bool read_dat_file_header_fields(DATA_DEVICE& device, DAT_FILE_HEADER_FIELDS& fields);

// Writes the header. A null game date, or one that is not valid, gives zeros. False for a missing
// device or name, a name longer than 49 characters, and at the first write that fails.
bool write_dat_file_header(DATA_DEVICE* device, const char* file_name, int32_t data_version,
                           int32_t record_count, const CALENDAR_DATE* game_date);

// Reads and checks a header: the stored name must equal `expected_name` byte for byte and the end
// marker must be 1234; the magic and program versions are not checked. The data version and record
// count are -1 until read. An empty device at its start is accepted with data version -1 and
// record count 0 (callers test for an empty file themselves). The format code is 0 for a format
// byte of 1, 1 for 2, -1 otherwise.
bool read_dat_file_header(DATA_DEVICE* device, const char* expected_name, int32_t* data_version,
                          int32_t* record_count, int16_t* format_code);

// A header whose data version is newer than the one this program writes (`current`) holds fields
// this program does not know: reading it as the current layout would make up records. False for
// such a version, after tracing UNREADABLE_DATA_VERSION_TEXT under `label`.
constexpr const char* UNREADABLE_DATA_VERSION_TEXT = "data version %d is not one this program reads";
bool data_version_is_readable(int32_t data_version, int32_t current, const char* label,
                              const char* file_name);

// The program major version stored in "world.dat" of the folder without reading the rest; -1 when
// the file is missing, empty, cut short or does not start with the magic.
int32_t get_world_file_version(const FOLDER& folder);
