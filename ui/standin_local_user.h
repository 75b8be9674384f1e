#pragma once
// Stand-in for the application framework's profile of the person at this computer until that
// framework exists: the fields the profile file keeps, their start values and the record form.
// The framework will own LOCAL_USER and grow it; the stored fields keep this order.
#include <cstdint>

#include "calendar_date.h"
#include "data_device.h"
#include "qelm_string.h"

constexpr int32_t LOCAL_USER_RECORD_VERSION = 1;
constexpr int32_t LOCAL_USER_FINANCE_PANELS = 19;
constexpr int32_t LOCAL_USER_DASHBOARD_BOXES = 22;
constexpr int32_t LOCAL_USER_LAYOUT_SLOTS = 13;

class LOCAL_USER : public DATA_DEVICE_CLIENT {
public:
    QELM_STRING first_name;
    QELM_STRING last_name;
    int32_t nation_id = 0;
    CALENDAR_DATE birth_date;
    int32_t current_league_id = 1;
    int32_t list_panel_setting = 1;
    int32_t summary_finance_panels[LOCAL_USER_FINANCE_PANELS] = {};
    int32_t owner_finance_panels[LOCAL_USER_FINANCE_PANELS] = {};
    int32_t dashboard_box_types[LOCAL_USER_DASHBOARD_BOXES] = {};
    int16_t widget_size[LOCAL_USER_LAYOUT_SLOTS] = {};
    int16_t widget_x[LOCAL_USER_LAYOUT_SLOTS] = {};
    int16_t widget_y[LOCAL_USER_LAYOUT_SLOTS] = {};
    int16_t field_alignment = 0;
    uint8_t auto_setup_game_screen = 1;
    uint8_t fullscreen_if_possible = 1;
    uint8_t hide_scores = 0;
    int32_t summary_view_mode = 0;
    uint8_t show_popularity_and_morale = 1;

    // Looked-up positions the screens keep between frames; not stored, and stale after a read.
    int32_t cached_league_index = -1;
    int32_t cached_team_index = -1;
    int32_t cached_index_resets = 0;

    LOCAL_USER();

    // Stops at the first field that fails, leaving the fields read so far.
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
    void reset_cached_indices();
};

extern LOCAL_USER local_user;
