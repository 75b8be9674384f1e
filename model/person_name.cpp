#include "person_name.h"

#include "random.h"

bool PERSON_NAME::get_from_data_device(DATA_DEVICE& device) {
    if (!text.get_from_data_device(device) || !device.read_int(id) || !device.read_int(ethnicity) ||
        !device.read_ushort(weight) || !device.read_byte(is_nick_name) || !device.read_byte(excluded) ||
        !device.read_byte(is_first_name))
        return false;
    // A person must never show an empty name.
    if (text.is_empty()) text = is_first_name ? "Jim" : "Smith";
    return true;
}

bool PERSON_NAME::put_to_data_device(DATA_DEVICE& device) {
    if (text.is_empty()) text = is_first_name ? "Jim" : "Smith";
    return text.put_to_data_device(device) && device.write_int(id) && device.write_int(ethnicity) &&
           device.write_ushort(weight) && device.write_byte(is_nick_name) && device.write_byte(excluded) &&
           device.write_byte(is_first_name);
}

int32_t PERSON_ETHNICITY::choose_ethnicity() const {
    int32_t draw = random_1_to_n(1000);
    int32_t sum = 0;
    for (int32_t i = 0; i < PERSON_ETHNICITY_COUNT; ++i) {
        sum += shares[i];
        if (sum >= draw) return i + 1;
    }
    return ETHNICITY_CAUCASIAN;
}

bool PERSON_ETHNICITY::get_from_data_device(DATA_DEVICE& device) {
    if (!device.read_int(origin_id)) return false;
    for (uint16_t& share : shares)
        if (!device.read_ushort(share)) return false;
    return true;
}

bool PERSON_ETHNICITY::put_to_data_device(DATA_DEVICE& device) {
    if (!device.write_int(origin_id)) return false;
    for (uint16_t share : shares)
        if (!device.write_ushort(share)) return false;
    return true;
}
