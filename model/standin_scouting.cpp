#include "standin_scouting.h"

bool SCOUTING_REPORT::get_from_data_device(DATA_DEVICE& device) {
    return device.read_int(player_id) && device.read_int(scout_id) && date.get_from_data_device(device);
}

bool SCOUTING_REPORT::put_to_data_device(DATA_DEVICE& device) {
    return device.write_int(player_id) && device.write_int(scout_id) && date.put_to_data_device(device);
}

bool COMPRESSED_SCOUTING_REPORT::get_from_data_device(DATA_DEVICE& device) {
    return device.read_int(scout_id) && device.read_short(year) && date.get_from_data_device(device);
}

bool COMPRESSED_SCOUTING_REPORT::put_to_data_device(DATA_DEVICE& device) {
    return device.write_int(scout_id) && device.write_short(year) && date.put_to_data_device(device);
}
