#include "league_trans.h"

#include "data_versions.h"

bool LEAGUE_TRANS::get_from_data_device(DATA_DEVICE& device) {
    // Before any world was read the newest layout is meant.
    const int32_t version = world_data_version < 0 ? CURRENT_WORLD_DATA_VERSION : world_data_version;
    if (!device.read_int(player_id) || !device.read_int(team_id) || !device.read_byte(kind) ||
        !date.get_from_data_device(device))
        return false;
    if (version >= 49 && (!device.read_int(other_team_id) || !text.get_from_data_device(device)))
        return false;
    if (version >= 50 && !device.read_byte(other_side)) return false;
    return true;
}

bool LEAGUE_TRANS::put_to_data_device(DATA_DEVICE& device) {
    return device.write_int(player_id) && device.write_int(team_id) && device.write_byte(kind) &&
           date.put_to_data_device(device) && device.write_int(other_team_id) &&
           text.put_to_data_device(device) && device.write_byte(other_side);
}
