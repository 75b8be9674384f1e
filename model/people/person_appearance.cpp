// A person's face draws and appearance edits: the rules that depend on who the person is
// (gender, ethnicity, age, team, build and work ethic).
#include "person.h"

#include <cmath>

#include "database.h"
#include "random.h"
#include "standin_face_kit.h"
#include "world.h"

namespace {

// The world's share of persons without a beard; 30 without a world.
int32_t no_beard_share() {
    const WORLD* world = game_world();
    return world ? world->no_beard_share : 30;
}

int32_t next_color_in_cycle(int32_t current) {
    return (current >= HAIR_BLACK && current < HAIR_GRAY) ? current + 1 : HAIR_BLACK;
}

} // namespace

bool PERSON::set_eye_color(int32_t value) {
    if (!face) return false;
    face->set_update_marks();
    face->eye_color = value;
    return true;
}

bool PERSON::set_hair_color(int32_t value) {
    if (!face) return false;
    face->set_update_marks();
    face->hair_color = value == 0 ? next_color_in_cycle(face->hair_color) : value;
    return true;
}

bool PERSON::set_beard_color(int32_t value) {
    if (!face) return false;
    face->set_update_marks();
    face->beard_color = value == 0 ? next_color_in_cycle(face->beard_color) : value;
    return true;
}

bool PERSON::set_beard_style(int32_t value) {
    if (!face) return false;
    face->set_update_marks();
    int32_t count = int32_t(beard_style_list().size());
    if (value >= 0 && value < count) {
        face->beard = uint16_t(value);
    } else {
        int32_t next = face->beard + 1;
        face->beard = uint16_t(next >= count ? 0 : next);
    }
    return true;
}

int32_t PERSON::draw_hair_color(int32_t gray_age) const {
    if (age > (gray_age < 1 ? 35 : gray_age)) return HAIR_GRAY;
    if (ethnicity == 1 || ethnicity == 2 || ethnicity == 3 || ethnicity == 5) return HAIR_BLACK;
    int32_t r = random_in_range(1, 100);
    if (r < 40) return HAIR_BLACK;
    if (r < 55) return HAIR_BLOND;
    if (r < 60) return HAIR_RED;
    return HAIR_BROWN;
}

int32_t PERSON::draw_beard_style() const {
    if (gender == 1 || team_forbids_beards()) return 0;
    int32_t share = no_beard_share();
    if (share > 99) return 0;
    int32_t total = 0;
    for (const BEARD_STYLE& style : beard_style_list())
        total += style.frequency;
    if (total < 1) return 0;
    int32_t none = share * total / (100 - share);
    int32_t all = total + none;
    int32_t d = int32_t(double(qelm_rand()) / 32767.0 * (all + 1));
    d = d < 0 ? 0 : (d > all ? all : d);
    if (d < none) return 0;
    int32_t sum = none;
    for (const BEARD_STYLE& style : beard_style_list()) {
        sum += style.frequency;
        if (d < sum) return style.id;
    }
    return 0;
}

int32_t PERSON::age_beard_style(int32_t current) const {
    if (gender == 1 || team_forbids_beards()) return 0;
    if (no_beard_share() > 99) return 0;
    if (random_percent() < 10) return draw_beard_style();
    return current;
}

int32_t PERSON::draw_eye_color() const {
    int32_t a = random_1_to_n(100);
    if (a < 1) a = 1;
    int32_t brown = 86, blue = 88, grey = 94;
    if (ethnicity == 1 || ethnicity == 2)
        brown = 92, blue = 96, grey = 98;
    else if (ethnicity == 3 || ethnicity == 5)
        brown = 90, blue = 96, grey = 98;
    if (a < brown) return 0;
    if (a < blue) return 1;
    if (a < grey) return 3;
    return 2;
}

float PERSON::get_bmi_factor() {
    float factor = 1.0f;
    if (get_bmi() > 25.0f) {
        int32_t r = random_in_range(1, 100);
        factor = r < 60 ? 0.85f : (r < 95 ? 0.9f : 0.95f);
    }
    if (personality_work_ethic != 0)
        for (int32_t limit : {80, 60, 40, 20})
            if (personality_work_ethic < limit) factor += 0.05f;
    return factor;
}

float PERSON::get_bmi_equivalent(float factor) {
    float a = get_bmi() * factor;
    if (a < 15.0f) return 5.0f;
    int32_t k = int32_t(std::floor((a - 15.0f) / 0.5f)) + 1;
    if (k > 38) k = 38;
    return 5.0f - 0.243f * float(k);
}
