#pragma once
// The scouting records as they are stored: one scout's full report on a player, the set that
// holds the reports of a scout without a team (and of the league-wide service, scout -1), and the
// compact summary kept in a player's history. Generating and applying reports belongs to the
// scouting code.
#include <cstdint>

#include "calendar_date.h"
#include "data_device.h"
#include "ptrarray.h"

// The layout the scouting readers work to: "scouting.dat" and the world's version table set it.
extern int32_t scouting_data_version;
constexpr int32_t CURRENT_SCOUTING_VERSION = 7;
// Set while a world template is read: a report then ends after its running ratings.
extern uint8_t scouting_template_loading;

// What a scout saw of one batting group; babip is not part of the stored record.
struct SCOUTED_BATTING {
    uint8_t contact = 0, gap = 0, eye = 0, strikeouts = 0, hp = 0, babip = 0;
    int16_t power = 0;
};

struct SCOUTED_PITCHING {
    uint8_t stuff = 0, control = 0, movement = 0, balk = 0, hp = 0, wild_pitch = 0;
};

class SCOUTING_REPORT : public DATA_DEVICE_CLIENT {
public:
    int32_t player_id = 0;
    int32_t scout_id = 0; // coach id, -1 for the league-wide service
    int32_t team_id = 0;  // the scout's team when the report was made
    SCOUTED_BATTING batting_overall, batting_vsr, batting_vsl, batting_talent;
    SCOUTED_PITCHING pitching_overall, pitching_vsr, pitching_vsl, pitching_talent;
    uint8_t infield_range = 0, infield_arm = 0, turn_doubleplay = 0, outfield_range = 0, outfield_arm = 0,
            catcher_arm = 0, catcher_ability = 0, infield_error = 0, outfield_error = 0;
    uint8_t speed = 0, stealing = 0, baserunning = 0;
    uint8_t bunt = 0, bunt_for_hit = 0, hitter_type = 0, groundball_pct = 0;
    uint8_t pitches[12] = {};           // fastball .. knucklecurve; 0 = not thrown
    uint8_t pitches_potential[12] = {}; // same order
    int32_t stamina = 0;
    int32_t velocity = 0;
    int32_t ground_fly = 0;
    int32_t reserved_value = 0;
    int32_t position = 0;
    int32_t overall_rating = 0;
    int32_t spare_rating = 0;
    int32_t potential_rating = 0;
    int32_t league_id = 0;
    uint8_t quick_scouted = 0;
    int32_t update_count = 0;
    CALENDAR_DATE date; // world date of the last generation
    // The report is stale: lookups skip it and the next report stored in its list takes its place.
    uint8_t deleted = 0;

    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
};

// The reports of one author without a team.
class SCOUTING_SET : public DATA_DEVICE_CLIENT {
public:
    int32_t author_id = 0;
    PTRARRAY reports{10, 10, ptrarray_delete_item<SCOUTING_REPORT>};
    // Empty and free for another author; free sets are not saved.
    uint8_t vacant = 0;

    SCOUTING_SET() = default;
    explicit SCOUTING_SET(int32_t author) : author_id(author) {}
    void clear() { reports.free_all(); }

    // Reading drops reports without a scout and stale ones; writing leaves stale ones out.
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
};

class COMPRESSED_SCOUTING_REPORT : public DATA_DEVICE_CLIENT {
public:
    int32_t scout_id = 0;
    int32_t team_id = 0;
    int32_t league_id = 0;
    uint8_t level = 0;
    CALENDAR_DATE date;
    uint8_t overall_rating = 0, potential_rating = 0, position = 0, speed = 0, defense = 0;
    uint8_t contact = 0, power = 0, eye = 0;
    uint8_t potential_contact = 0, potential_power = 0, potential_eye = 0;
    uint8_t stuff = 0, movement = 0, control = 0;
    uint8_t potential_stuff = 0, potential_movement = 0, potential_control = 0;
    uint8_t stamina = 0, velocity = 0;
    uint8_t pitch_count = 0, newest_pitch = 0;

    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
};
