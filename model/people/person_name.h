#pragma once
// The ethnicity mix of one origin that decides which ethnicity a generated person gets.
#include <cstdint>

#include "data_device.h"
#include "names_database.h"
#include "qelm_string.h"

constexpr int32_t PERSON_ETHNICITY_COUNT = 5;
constexpr int32_t PERSON_ETHNICITY_CLASSES = PERSON_ETHNICITY_COUNT;

enum PERSON_ETHNICITY_CODE : int32_t {
    ETHNICITY_NOT_SET = 0,
    ETHNICITY_AFRICAN = 1,
    ETHNICITY_ASIAN = 2,
    ETHNICITY_EAST_INDIAN = 3,
    ETHNICITY_CAUCASIAN = 4,
    ETHNICITY_HISPANIC = 5,
};

class PERSON_ETHNICITY : public DATA_DEVICE_CLIENT {
public:
    int32_t origin_id = 0;
    int16_t shares[PERSON_ETHNICITY_COUNT] = {}; // per mille, ethnicities 1..5

    // Draws an ethnicity 1..5 by the shares; 4 when the draw lies above their sum.
    int32_t choose_ethnicity() const;
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
};
