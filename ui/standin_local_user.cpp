#include "standin_local_user.h"

LOCAL_USER local_user;

namespace {

const int32_t default_dashboard[LOCAL_USER_DASHBOARD_BOXES] = {1, 2,  0,  4,  16, 15, 6, 3,  17, 7,  8,
                                                               9, 10, 11, 12, 13, 14, 5, 18, 19, 20, 0};

bool read_shorts(DATA_DEVICE& device, int16_t* values, int32_t count) {
    for (int32_t i = 0; i < count; ++i)
        if (!device.read_short(values[i])) return false;
    return true;
}

bool write_shorts(DATA_DEVICE& device, const int16_t* values, int32_t count) {
    for (int32_t i = 0; i < count; ++i)
        if (!device.write_short(values[i])) return false;
    return true;
}

} // namespace

LOCAL_USER::LOCAL_USER() {
    for (int32_t i = 0; i < LOCAL_USER_FINANCE_PANELS; ++i) {
        summary_finance_panels[i] = i;
        owner_finance_panels[i] = i < 4 ? 4 + i : i;
    }
    for (int32_t i = 0; i < LOCAL_USER_DASHBOARD_BOXES; ++i)
        dashboard_box_types[i] = default_dashboard[i];
    widget_size[2] = 1;
}

bool LOCAL_USER::get_from_data_device(DATA_DEVICE& device) {
    int32_t version = 0;
    if (!device.read_int(version) || version < 1) return false;
    if (!first_name.get_from_data_device(device) || !last_name.get_from_data_device(device)) return false;
    if (!device.read_int(nation_id) || !birth_date.get_from_data_device(device)) return false;
    if (!device.read_int(current_league_id) || !device.read_int(list_panel_setting)) return false;
    for (int32_t i = 0; i < LOCAL_USER_FINANCE_PANELS; ++i)
        if (!device.read_int(summary_finance_panels[i]) || !device.read_int(owner_finance_panels[i]))
            return false;
    for (int32_t& box : dashboard_box_types)
        if (!device.read_int(box)) return false;
    if (!read_shorts(device, widget_size, LOCAL_USER_LAYOUT_SLOTS) ||
        !read_shorts(device, widget_x, LOCAL_USER_LAYOUT_SLOTS) ||
        !read_shorts(device, widget_y, LOCAL_USER_LAYOUT_SLOTS))
        return false;
    // The controls size chooses a layout; an unknown one would leave the game screen unusable.
    if (widget_size[2] < 1 || widget_size[2] > 4) widget_size[2] = 1;
    if (!device.read_short(field_alignment) || !device.read_byte(auto_setup_game_screen) ||
        !device.read_byte(fullscreen_if_possible) || !device.read_byte(hide_scores))
        return false;
    return device.read_int(summary_view_mode) && device.read_byte(show_popularity_and_morale);
}

bool LOCAL_USER::put_to_data_device(DATA_DEVICE& device) {
    if (!device.write_int(LOCAL_USER_RECORD_VERSION)) return false;
    if (!first_name.put_to_data_device(device) || !last_name.put_to_data_device(device)) return false;
    if (!device.write_int(nation_id) || !birth_date.put_to_data_device(device)) return false;
    if (!device.write_int(current_league_id) || !device.write_int(list_panel_setting)) return false;
    for (int32_t i = 0; i < LOCAL_USER_FINANCE_PANELS; ++i)
        if (!device.write_int(summary_finance_panels[i]) || !device.write_int(owner_finance_panels[i]))
            return false;
    for (int32_t box : dashboard_box_types)
        if (!device.write_int(box)) return false;
    if (!write_shorts(device, widget_size, LOCAL_USER_LAYOUT_SLOTS) ||
        !write_shorts(device, widget_x, LOCAL_USER_LAYOUT_SLOTS) ||
        !write_shorts(device, widget_y, LOCAL_USER_LAYOUT_SLOTS))
        return false;
    if (!device.write_short(field_alignment) || !device.write_byte(auto_setup_game_screen) ||
        !device.write_byte(fullscreen_if_possible) || !device.write_byte(hide_scores))
        return false;
    return device.write_int(summary_view_mode) && device.write_byte(show_popularity_and_morale);
}

void LOCAL_USER::reset_cached_indices() {
    cached_league_index = -1;
    cached_team_index = -1;
    ++cached_index_resets;
}
