#include "park.h"

#include <cstdio>
#include <string>

#include "geo_versions.h"
#include "message_boxes.h"
#include "standin_sql_table.h"

namespace {

bool read_layout_head(DATA_DEVICE& device, PARK_LAYOUT& layout) {
    if (!device.read_short(layout.dimensions_x) || !device.read_short(layout.dimensions_y) ||
        !device.read_short(layout.batter_left_x) || !device.read_short(layout.batter_left_y) ||
        !device.read_short(layout.batter_right_x) || !device.read_short(layout.batter_right_y))
        return false;
    for (int i = 0; i < 3; ++i)
        if (!device.read_short(layout.bases_x[i]) || !device.read_short(layout.bases_y[i])) return false;
    for (int i = 0; i < 10; ++i)
        if (!device.read_short(layout.positions_x[i]) || !device.read_short(layout.positions_y[i]))
            return false;
    return true;
}

bool write_layout_head(DATA_DEVICE& device, const PARK_LAYOUT& layout) {
    if (!device.write_short(layout.dimensions_x) || !device.write_short(layout.dimensions_y) ||
        !device.write_short(layout.batter_left_x) || !device.write_short(layout.batter_left_y) ||
        !device.write_short(layout.batter_right_x) || !device.write_short(layout.batter_right_y))
        return false;
    for (int i = 0; i < 3; ++i)
        if (!device.write_short(layout.bases_x[i]) || !device.write_short(layout.bases_y[i])) return false;
    for (int i = 0; i < 10; ++i)
        if (!device.write_short(layout.positions_x[i]) || !device.write_short(layout.positions_y[i]))
            return false;
    return true;
}

bool read_ball_locations(DATA_DEVICE& device, PARK_LAYOUT& layout) {
    for (int i = 0; i < 100; ++i)
        if (!device.read_short(layout.ball_locations_x[i]) || !device.read_short(layout.ball_locations_y[i]))
            return false;
    if (layout.ball_locations_x[86] == 0) {
        layout.ball_locations_x[86] = PARK_BEHIND_PLATE_X;
        layout.ball_locations_y[86] = PARK_BEHIND_PLATE_Y;
    }
    return true;
}

bool write_ball_locations(DATA_DEVICE& device, const PARK_LAYOUT& layout) {
    for (int i = 0; i < 100; ++i)
        if (!device.write_short(layout.ball_locations_x[i]) ||
            !device.write_short(layout.ball_locations_y[i]))
            return false;
    return true;
}

bool read_layout(DATA_DEVICE& device, PARK_LAYOUT& layout) {
    return read_layout_head(device, layout) && read_ball_locations(device, layout);
}

bool write_layout(DATA_DEVICE& device, const PARK_LAYOUT& layout) {
    return write_layout_head(device, layout) && write_ball_locations(device, layout);
}

} // namespace

bool PARK::get_from_data_device(DATA_DEVICE& device) {
    if (!device.read_int(park_id) || !device.read_byte(excluded) || !device.read_int(gender) ||
        !read_layout_head(device, day_layout))
        return false;
    double* factors[] = {&avg, &avg_l, &avg_r, &d, &t, &hr, &hr_r, &hr_l};
    for (double* factor : factors)
        if (!device.read_double(*factor)) return false;
    for (int month = 0; month < 12; ++month)
        if (!device.read_short(temperature[month]) || !device.read_short(rain[month])) return false;
    if (!device.read_short(wind) || !device.read_short(wind_direction)) return false;
    for (int i = 0; i < 7; ++i)
        if (!device.read_short(distances[i]) || !device.read_short(wall_heights[i])) return false;
    if (!device.read_client(name) || !device.read_client(picture) || !device.read_client(picture_night) ||
        !device.read_int(nation_id) || !device.read_int(capacity))
        return false;
    if (capacity <= 0) capacity = 250;
    if (!device.read_short(type) || !device.read_short(foul_ground) || !device.read_byte(turf)) return false;
    if (park_data_version >= 3) {
        if (!read_ball_locations(device, day_layout)) return false;
    } else {
        set_default_coordinates(true);
    }
    uint8_t spare[92];
    if (!device.read_int(reserved[0]) || !device.read_int(reserved[1]) || !device.read_block(spare, 92))
        return false;
    if (park_data_version >= 4) {
        if (!read_layout(device, night_layout)) return false;
    } else {
        night_layout = day_layout;
    }
    if (park_data_version >= 5 && (!device.read_double(latitude) || !device.read_double(longitude)))
        return false;
    if (park_data_version >= 6) {
        if (!device.read_client(picture_diagram) || !read_layout(device, diagram_layout)) return false;
    } else {
        picture_diagram.assign("default_diagram.png");
        set_default_diagram_coordinates();
    }
    if (park_data_version >= 7 &&
        (!device.read_client(relative_path_3d_model) || !device.read_client(file_name_3d_model)))
        return false;
    if (park_data_version >= 8 && !device.read_byte(home_team_dugout_is_at_first_base)) return false;
    return true;
}

bool PARK::put_to_data_device(DATA_DEVICE& device) {
    if (!device.write_int(park_id) || !device.write_byte(excluded) || !device.write_int(gender) ||
        !write_layout_head(device, day_layout))
        return false;
    const double factors[] = {avg, avg_l, avg_r, d, t, hr, hr_r, hr_l};
    for (double factor : factors)
        if (!device.write_double(factor)) return false;
    for (int month = 0; month < 12; ++month)
        if (!device.write_short(temperature[month]) || !device.write_short(rain[month])) return false;
    if (!device.write_short(wind) || !device.write_short(wind_direction)) return false;
    for (int i = 0; i < 7; ++i)
        if (!device.write_short(distances[i]) || !device.write_short(wall_heights[i])) return false;
    if (!device.write_client(name) || !device.write_client(picture) || !device.write_client(picture_night) ||
        !device.write_int(nation_id) || !device.write_int(capacity) || !device.write_short(type) ||
        !device.write_short(foul_ground) || !device.write_byte(turf) ||
        !write_ball_locations(device, day_layout))
        return false;
    const uint8_t spare[92] = {};
    if (!device.write_int(reserved[0]) || !device.write_int(reserved[1]) || !device.write_block(spare, 92) ||
        !write_layout(device, night_layout) || !device.write_double(latitude) ||
        !device.write_double(longitude) || !device.write_client(picture_diagram) ||
        !write_layout(device, diagram_layout) || !device.write_client(relative_path_3d_model) ||
        !device.write_client(file_name_3d_model) || !device.write_byte(home_team_dugout_is_at_first_base))
        return false;
    return true;
}

bool PARK::sqldb_copy_values_into_table_object(SQL_TABLE* table) const {
    if (!table) {
        error_msgbox("PARK::sqldb_copy_values_into_table_object - empty table object");
        return false;
    }
    char value[64];
    auto put = [&](const std::string& column, const char* format, auto number) {
        std::snprintf(value, sizeof value, format, number);
        table->set_value(column.c_str(), value);
    };
    auto indexed = [](const char* base, int index) { return std::string(base) + std::to_string(index); };
    const PARK_LAYOUT& layout = day_layout;
    put("park_id", "%d", park_id);
    put("dimensions_x", "%hd", layout.dimensions_x);
    put("dimensions_y", "%hd", layout.dimensions_y);
    put("batter_left_x", "%hd", layout.batter_left_x);
    put("batter_left_y", "%hd", layout.batter_left_y);
    put("batter_right_x", "%hd", layout.batter_right_x);
    put("batter_right_y", "%hd", layout.batter_right_y);
    for (int i = 0; i < 3; ++i) {
        put(indexed("bases_x", i), "%hd", layout.bases_x[i]);
        put(indexed("bases_y", i), "%hd", layout.bases_y[i]);
    }
    for (int i = 0; i < 10; ++i) {
        put(indexed("positions_x", i), "%hd", layout.positions_x[i]);
        put(indexed("positions_y", i), "%hd", layout.positions_y[i]);
    }
    const char* factor_names[] = {"avg", "avg_l", "avg_r", "d", "t", "hr", "hr_r", "hr_l"};
    const double factors[] = {avg, avg_l, avg_r, d, t, hr, hr_r, hr_l};
    for (int i = 0; i < 8; ++i)
        put(factor_names[i], "%.4f", factors[i]);
    for (int i = 0; i < 12; ++i) {
        put(indexed("temperature", i), "%hd", temperature[i]);
        put(indexed("rain", i), "%hd", rain[i]);
    }
    put("wind", "%hd", wind);
    put("wind_direction", "%hd", wind_direction);
    for (int i = 0; i < 7; ++i) {
        put(indexed("distances", i), "%hd", distances[i]);
        put(indexed("wall_heights", i), "%hd", wall_heights[i]);
    }
    table->set_text_value("name", name.c_str());
    table->set_text_value("picture", picture.c_str());
    table->set_text_value("picture_night", picture_night.c_str());
    put("nation_id", "%d", nation_id);
    put("capacity", "%d", capacity);
    put("type", "%hd", type);
    put("foul_ground", "%hd", foul_ground);
    put("turf", "%hu", uint16_t(turf));
    put("gender", "%d", gender);
    table->set_text_value("relative_path_3d_model", relative_path_3d_model.c_str());
    table->set_text_value("file_name_3d_model", file_name_3d_model.c_str());
    put("home_team_dugout_is_at_first_base", "%hu", uint16_t(home_team_dugout_is_at_first_base));
    return true;
}
