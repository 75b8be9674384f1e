#include "standin_person_ethnicity.h"

bool PERSON_ETHNICITY::get_from_data_device(DATA_DEVICE& device) {
    bool ok = device.read_int(id);
    for (int16_t& share : shares)
        ok = device.read_short(share) && ok;
    return ok;
}

bool PERSON_ETHNICITY::put_to_data_device(DATA_DEVICE& device) {
    bool ok = device.write_int(id);
    for (int16_t share : shares)
        ok = device.write_short(share) && ok;
    return ok;
}
