#pragma once
// How a person looks for the generated pictures: the face generator's model data, colours and
// styles, and the state the person was in when each picture was last rendered, so that pictures
// are made again once he has aged, moved, changed weight or changed beard.
#include <cstdint>
#include <vector>

#include "data_device.h"
#include "qelm_string.h"

constexpr int32_t CURRENT_FACE_VERSION = 14;
// The face record version the reader works to; set from the world file's table of versions. Defined with the
// other versions in data_versions.cpp.
extern int32_t face_data_version;

class PERSON_FACE : public DATA_DEVICE_CLIENT {
public:
    uint8_t owner_type = 0;
    int32_t owner_id = 0;
    std::vector<uint8_t> model_data;
    uint8_t byte_order = 0;
    uint16_t face_age = 0xFFFF;
    uint16_t photo_age = 0xFFFF;
    uint16_t profile_age = 0xFFFF;
    int32_t face_team_id = -1;
    int32_t photo_team_id = -1;
    int32_t profile_team_id = -1;
    double bmi_factor = 1.0;
    uint8_t ears_out = 0;
    uint16_t face_weight = 0;
    uint16_t photo_weight = 0;
    uint16_t profile_weight = 0;
    uint8_t custom = 0;
    int32_t hair_color = 0;
    int32_t beard_color = 0;
    int8_t gray_age = 0;
    int32_t eye_color = 0;
    uint16_t squint = 0;
    uint16_t hair_style = 1;
    uint16_t beard = 0;
    uint16_t photo_beard = 0;
    uint16_t profile_beard = 0;
    uint16_t age_template_group = 0xFFFF;
    uint16_t age_template_index = 0xFFFF;
    uint8_t home_photo_needs_update = 1;
    uint8_t away_photo_needs_update = 1;
    uint8_t profile_needs_update = 1;

    PERSON_FACE(int32_t owner_id_value = 0, uint8_t owner_type_value = 0);

    void set_update_marks() { home_photo_needs_update = away_photo_needs_update = profile_needs_update = 1; }
    // Everything except the owner and the age template.
    void copy_to(PERSON_FACE& other) const;
    // The grey age, with the default of 35 for an unset one.
    int32_t effective_gray_age() const { return gray_age < 1 ? 35 : gray_age; }

    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
};

enum HAIR_COLOR : int32_t {
    HAIR_UNSET = 0,
    HAIR_BLACK = 1,
    HAIR_BROWN = 2,
    HAIR_RED = 3,
    HAIR_BLOND = 4,
    HAIR_GRAY = 5
};

// Colour names; other codes give the empty text.
void get_eye_color_name(int32_t code, QELM_STRING& out);
void get_hair_color_name(int32_t code, QELM_STRING& out);

// Draws of the face generator that need no person.
int32_t draw_gray_age();
int32_t draw_beard_color(int32_t hair_color);
int32_t draw_squint();
int32_t age_hair_style(int32_t current);
