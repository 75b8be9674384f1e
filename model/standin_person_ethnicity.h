#pragma once
// Stand-in for the person records' ethnicity share record until the person subsystem provides
// it: the language id and the per-mille shares of the five appearance classes (African, Asian,
// East Indian, Caucasian, Hispanic).
#include <cstdint>

#include "data_device.h"

constexpr int32_t PERSON_ETHNICITY_CLASSES = 5;

class PERSON_ETHNICITY : public DATA_DEVICE_CLIENT {
public:
    int32_t id = 0;
    int16_t shares[PERSON_ETHNICITY_CLASSES] = {0, 0, 0, 0, 0};

    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
};
