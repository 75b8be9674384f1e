#pragma once
// PARK is one ballpark: park factors, outfield distances and walls and monthly weather for the
// game engine; name, pictures, picture coordinates and 3D model for the screens; capacity,
// type, surface and location. Its stored form carries version gates (park data version).
#include <cstdint>

#include "data_device.h"
#include "image.h"
#include "qelm_string.h"

class SQL_TABLE;

// Pixel coordinates of the spots on one park picture (day, night or diagram).
struct PARK_LAYOUT {
    int16_t dimensions_x = 0;
    int16_t dimensions_y = 0;
    int16_t batter_left_x = 0;
    int16_t batter_left_y = 0;
    int16_t batter_right_x = 0;
    int16_t batter_right_y = 0;
    int16_t bases_x[3] = {};
    int16_t bases_y[3] = {};
    int16_t positions_x[10] = {}; // by fielding position 1..9
    int16_t positions_y[10] = {};
    int16_t ball_locations_x[100] = {};
    int16_t ball_locations_y[100] = {};
};

// The ballpark factors the statistics read (1.0 neutral).
struct PARK_FACTORS {
    double avg = 1.0, avg_l = 1.0, avg_r = 1.0;
    double d = 1.0, t = 1.0;
    double hr = 1.0, hr_l = 1.0, hr_r = 1.0;
};

enum PARK_TYPE : int16_t { PARK_OPEN = 0, PARK_DOME = 1, PARK_RETRACTABLE_ROOF = 2 };

class PARK : public DATA_DEVICE_CLIENT {
public:
    // The factors of this park as the statistics read them.
    PARK_FACTORS get_factors() const {
        PARK_FACTORS f;
        f.avg = avg, f.avg_l = avg_l, f.avg_r = avg_r, f.d = d, f.t = t, f.hr = hr, f.hr_l = hr_l,
        f.hr_r = hr_r;
        return f;
    }
    PARK_LAYOUT day_layout;
    PARK_LAYOUT night_layout;
    PARK_LAYOUT diagram_layout;
    double avg = 0, avg_l = 0, avg_r = 0, d = 0, t = 0, hr = 0, hr_r = 0, hr_l = 0;
    int16_t temperature[12] = {};
    int16_t rain[12] = {};
    int16_t wind = 0;
    int16_t wind_direction = 0;
    // Left line, left field, left-center, center field, right-center, right field, right line.
    int16_t distances[7] = {};
    int16_t wall_heights[7] = {};
    QELM_STRING name;
    QELM_STRING picture;
    QELM_STRING picture_night;
    QELM_STRING picture_diagram;
    int32_t nation_id = 0;
    int32_t capacity = 0;
    int16_t type = PARK_OPEN;
    int16_t foul_ground = 0;
    uint8_t turf = 0;
    int32_t gender = 0;
    WEBP_IMAGE picture_image; // the day or night picture, whichever was loaded last
    WEBP_IMAGE diagram_image;
    int32_t reserved[2] = {};
    double latitude = 0;
    double longitude = 0;
    QELM_STRING relative_path_3d_model;
    QELM_STRING file_name_3d_model;
    uint8_t home_team_dugout_is_at_first_base = 1;
    int32_t park_id = 0;
    uint8_t excluded = 0;

    PARK() = default;
    PARK(const PARK&) = delete;
    PARK& operator=(const PARK&) = delete;

    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
    bool sqldb_copy_values_into_table_object(SQL_TABLE* table) const;

    // ---- Set-up ----
    // Levels: capacity p, hitter a, size b, wall w (typically 1..5).
    void init_for_team(int32_t team_id, int32_t capacity_level, int32_t hitter_level, int32_t size_level,
                       int32_t wall_level, bool reset_coordinates);
    void set_defaults(int32_t team_id);
    // A park whose seven wall heights are all 0 has no dimensions yet: it takes an average
    // park's fences and walls. Then the factors follow from the fences and walls, by the
    // relation a generated park's levels have to them.
    void calculate_dimensions_and_factors();
    // False while all seven wall heights are 0.
    bool has_dimensions() const;
    void set_defaults_for_team(int32_t team_id) { set_defaults(team_id); }
    void set_weather();
    void assign_weather() { set_weather(); }
    void set_default_coordinates(bool ball_locations_only);
    void set_default_diagram_coordinates();
    bool load_pictures(bool night);
    void check_3d_park_path();
    // -3 (pitcher's park) to 3 (hitter's park).
    int32_t get_hitter_friendliness() const;
    int32_t get_park_factor_class() const { return get_hitter_friendliness(); }
};

// Default ball locations of a layout: location 86 lies behind the plate.
constexpr int16_t PARK_BEHIND_PLATE_X = 332;
constexpr int16_t PARK_BEHIND_PLATE_Y = 448;
