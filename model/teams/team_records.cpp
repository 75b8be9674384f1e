#include "team_records.h"

bool TEAM_STANDING::get_from_data_device(DATA_DEVICE& device) {
    return device.read_short(g) && device.read_short(w) && device.read_short(l) && device.read_short(pos) &&
           device.read_double(pct) && device.read_double(gb) && device.read_short(streak) &&
           device.read_short(magic_number);
}

bool TEAM_STANDING::put_to_data_device(DATA_DEVICE& device) {
    return device.write_short(g) && device.write_short(w) && device.write_short(l) &&
           device.write_short(pos) && device.write_double(pct) && device.write_double(gb) &&
           device.write_short(streak) && device.write_short(magic_number);
}

bool GAME_RESULT::get_from_data_device(DATA_DEVICE& device) {
    return device.read_byte(day) && device.read_byte(month) && device.read_int(opponent_id) &&
           device.read_byte(runs) && device.read_byte(opponent_runs) && device.read_byte(home);
}

bool GAME_RESULT::put_to_data_device(DATA_DEVICE& device) {
    return device.write_byte(day) && device.write_byte(month) && device.write_int(opponent_id) &&
           device.write_byte(runs) && device.write_byte(opponent_runs) && device.write_byte(home);
}

bool DRAFT_LIST::get_from_data_device(DATA_DEVICE& device) {
    return device.read_int(player_id) && device.read_int(list_number) && device.read_int(rank) &&
           device.read_byte(flag);
}

bool DRAFT_LIST::put_to_data_device(DATA_DEVICE& device) {
    return device.write_int(player_id) && device.write_int(list_number) && device.write_int(rank) &&
           device.write_byte(flag);
}

bool RETIRED_NUMBER::get_from_data_device(DATA_DEVICE& device) {
    return device.read_int(number) && honoree.get_from_data_device(device);
}

bool RETIRED_NUMBER::put_to_data_device(DATA_DEVICE& device) {
    return device.write_int(number) && honoree.put_to_data_device(device);
}

bool CUSTOM_LINEUP::get_from_data_device(DATA_DEVICE& device) {
    if (!name.get_from_data_device(device)) return false;
    for (auto& slot : slots)
        if (!device.read_int(slot.player_id) || !device.read_byte(slot.position)) return false;
    return true;
}

bool CUSTOM_LINEUP::put_to_data_device(DATA_DEVICE& device) {
    if (!name.put_to_data_device(device)) return false;
    for (auto& slot : slots)
        if (!device.write_int(slot.player_id) || !device.write_byte(slot.position)) return false;
    return true;
}
