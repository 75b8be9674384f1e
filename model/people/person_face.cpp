#include "person_face.h"

#include "random.h"
#include "standin_face_kit.h"

namespace {

bool read_short_as_int(DATA_DEVICE& device, int32_t& value) {
    int16_t stored = 0;
    if (!device.read_short(stored)) return false;
    value = stored;
    return true;
}

} // namespace

PERSON_FACE::PERSON_FACE(int32_t owner_id_value, uint8_t owner_type_value)
    : owner_type(owner_type_value), owner_id(owner_id_value) {}

void PERSON_FACE::copy_to(PERSON_FACE& other) const {
    uint8_t keep_type = other.owner_type;
    int32_t keep_id = other.owner_id;
    uint16_t keep_group = other.age_template_group;
    uint16_t keep_index = other.age_template_index;
    other = *this;
    other.owner_type = keep_type;
    other.owner_id = keep_id;
    other.age_template_group = keep_group;
    other.age_template_index = keep_index;
}

bool PERSON_FACE::get_from_data_device(DATA_DEVICE& device) {
    const int32_t v = face_data_version;
    if (v < 4) {
        int32_t dropped = 0;
        if (!device.read_int(dropped)) return false;
    }
    if (!device.read_byte(owner_type) || !device.read_int(owner_id) || !device.read_ushort(face_age) ||
        !device.read_int(face_team_id))
        return false;
    if (v < 3) {
        float narrow = 0;
        if (!device.read_float(narrow)) return false;
        bmi_factor = narrow;
    } else if (!device.read_double(bmi_factor)) {
        return false;
    }
    if (!device.read_ushort(face_weight) || !device.read_byte(ears_out) ||
        !read_short_as_int(device, hair_color) || !device.read_ushort(hair_style) ||
        !device.read_ushort(beard))
        return false;
    if (v >= 6 && (!device.read_ushort(profile_age) || !device.read_int(profile_team_id) ||
                   !device.read_ushort(profile_weight) || !device.read_ushort(profile_beard)))
        return false;
    if (v >= 7 && (!device.read_ushort(photo_age) || !device.read_int(photo_team_id) ||
                   !device.read_ushort(photo_weight) || !device.read_ushort(photo_beard)))
        return false;
    if (v >= 8 && (!device.read_ushort(age_template_group) || !device.read_ushort(age_template_index)))
        return false;
    if (v >= 3) {
        if (!device.read_byte(byte_order)) return false;
    } else {
        byte_order = 255;
        uint8_t dropped[50];
        if (!device.read_block(dropped, 50)) return false;
    }
    int32_t size = 0;
    if (!device.read_int(size)) return false;
    if (size < 0 || !device.length_fits(size)) {
        device.failure = 1;
        return false;
    }
    model_data.assign(size_t(size), 0);
    if (size > 0 && !device.read_block(model_data.data(), size)) return false;
    if (v >= 4 && !device.read_byte(custom)) return false;
    if (v >= 9 && !device.read_byte(home_photo_needs_update)) return false;
    if (v >= 10) {
        if (!device.read_byte(away_photo_needs_update)) return false;
    } else if (v >= 9) {
        away_photo_needs_update = home_photo_needs_update;
    }
    if (v >= 9 && !device.read_byte(profile_needs_update)) return false;
    if (v >= 11) {
        if (!read_short_as_int(device, eye_color)) return false;
        if (eye_color > 3) eye_color = 0;
    }
    if (v >= 12 && !device.read_ushort(squint)) return false;
    if (v >= 13) {
        uint8_t stored = 0;
        if (!device.read_byte(stored)) return false;
        gray_age = int8_t(stored);
    }
    if (v >= 14) {
        if (!read_short_as_int(device, beard_color)) return false;
        if (beard_color > 5) beard_color = 0;
    } else {
        beard_color = hair_color;
    }
    return true;
}

bool PERSON_FACE::put_to_data_device(DATA_DEVICE& device) {
    return device.write_byte(owner_type) && device.write_int(owner_id) && device.write_ushort(face_age) &&
           device.write_int(face_team_id) && device.write_double(bmi_factor) &&
           device.write_ushort(face_weight) && device.write_byte(ears_out) &&
           device.write_short(int16_t(hair_color)) && device.write_ushort(hair_style) &&
           device.write_ushort(beard) && device.write_ushort(profile_age) &&
           device.write_int(profile_team_id) && device.write_ushort(profile_weight) &&
           device.write_ushort(profile_beard) && device.write_ushort(photo_age) &&
           device.write_int(photo_team_id) && device.write_ushort(photo_weight) &&
           device.write_ushort(photo_beard) && device.write_ushort(age_template_group) &&
           device.write_ushort(age_template_index) && device.write_byte(byte_order) &&
           device.write_int(int32_t(model_data.size())) &&
           (model_data.empty() || device.write_block(model_data.data(), int32_t(model_data.size()))) &&
           device.write_byte(custom) && device.write_byte(home_photo_needs_update) &&
           device.write_byte(away_photo_needs_update) && device.write_byte(profile_needs_update) &&
           device.write_short(int16_t(eye_color)) && device.write_ushort(squint) &&
           device.write_byte(uint8_t(gray_age)) && device.write_short(int16_t(beard_color));
}

void get_eye_color_name(int32_t code, QELM_STRING& out) {
    static const char* const names[] = {"Brown", "Blue", "Green", "Grey"};
    out = (code >= 0 && code <= 3) ? names[code] : "";
}

void get_hair_color_name(int32_t code, QELM_STRING& out) {
    static const char* const names[] = {"", "Black", "Brown", "Red", "Blond", "Gray"};
    out = (code >= 1 && code <= 5) ? names[code] : "";
}

int32_t draw_gray_age() {
    int32_t a = random_1_to_n(100);
    if (a < 70) return 55 + random_1_to_n(40);
    if (a < 95) return 45 + random_1_to_n(20);
    return 35 + random_1_to_n(10);
}

int32_t draw_beard_color(int32_t hair_color) {
    if (hair_color >= 6 || hair_color == HAIR_BLACK) return HAIR_BLACK;
    if (hair_color == HAIR_GRAY) return HAIR_GRAY;
    if (hair_color == HAIR_RED) return random_percent_check(30) ? HAIR_BLACK : HAIR_RED;
    return random_percent_check(60) ? HAIR_BLACK : hair_color;
}

int32_t draw_squint() {
    if (random_percent() >= 50) return random_in_range(0, 100);
    return random_in_range(20, 80);
}

int32_t age_hair_style(int32_t current) {
    if (random_percent() < 5) return random_in_range(1, hair_style_count());
    return current;
}
