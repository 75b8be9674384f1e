#include "person_name.h"

#include "random.h"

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
    for (int16_t& share : shares)
        if (!device.read_short(share)) return false;
    return true;
}

bool PERSON_ETHNICITY::put_to_data_device(DATA_DEVICE& device) {
    if (!device.write_int(origin_id)) return false;
    for (int16_t share : shares)
        if (!device.write_short(share)) return false;
    return true;
}
