#pragma once
// Shared name records of the names database (persons refer to them by id) and the ethnicity
// mix of one origin that decides which ethnicity a generated person gets.
#include <cstdint>

#include "data_device.h"
#include "qelm_string.h"

class PERSON_NAME : public DATA_DEVICE_CLIENT {
public:
    QELM_STRING text;
    int32_t ethnicity = 0; // names of 0..39 go into the generator's pools
    int32_t id = 0;        // position in the database's list of all names, from 1
    uint16_t weight = 1;
    uint8_t is_first_name = 0;
    uint8_t is_nick_name = 0;
    uint8_t spare = 0;
    uint8_t excluded = 0;

    // The text, or the shared empty text.
    const char* get_text() const { return text.c_str(); }
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
};

constexpr int32_t PERSON_ETHNICITY_COUNT = 5;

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
    uint16_t shares[PERSON_ETHNICITY_COUNT] = {}; // per mille, ethnicities 1..5

    // Draws an ethnicity 1..5 by the shares; 4 when the draw lies above their sum.
    int32_t choose_ethnicity() const;
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
};
