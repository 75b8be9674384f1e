#pragma once
// Stand-in for the common header of the game's record files until the database core provides
// it: the 172-byte header ("ZANT", program version, file name, game date, write time, data
// version, record count, format byte, end marker 1234).
#include <cstdint>

class DATA_DEVICE;
class CALENDAR_DATE;

// Writes the header; false at the first write that fails, or for a missing device or name.
bool write_dat_file_header(DATA_DEVICE* device, const char* file_name, int32_t data_version,
                           int32_t record_count, const CALENDAR_DATE* game_date);
// Reads and checks the header (file name and end marker); data version and count are -1 first.
// An empty device is accepted with version -1 and count 0.
bool read_dat_file_header(DATA_DEVICE* device, const char* file_name, int32_t* data_version,
                          int32_t* record_count, int16_t* format_code);
