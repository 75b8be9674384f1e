// A real club's colours from the built-in table, by its full name.
#include <cstring>
#include <string>

#include "club_color_table.h"
#include "colour.h"
#include "team.h"

namespace {

// Field `index` of a comma-separated list; empty past its end.
std::string list_field(const char* list, int32_t index) {
    const char* start = list;
    for (int32_t i = 0; i < index; ++i) {
        start = std::strchr(start, ',');
        if (!start) return {};
        ++start;
    }
    const char* end = std::strchr(start, ',');
    return end ? std::string(start, end) : std::string(start);
}

} // namespace

void TEAM::apply_club_colors() {
    const QELM_STRING full = full_name();
    const CLUB_COLORS* entry = nullptr;
    for (const CLUB_COLORS& row : club_color_table())
        if (std::strcmp(row.full_name, full.c_str()) == 0) {
            entry = &row;
            break;
        }
    if (!entry) return;
    uint32_t* fields[8] = {
        &text_color,           &background_color,  &second_color,           &ballcaps_main_color,
        &ballcaps_visor_color, &jersey_main_color, &jersey_secondary_color, &jersey_pin_stripes_color};
    for (int32_t i = 0; i < 8; ++i)
        *fields[i] = parse_colour(list_field(entry->colors, i).c_str());
    // Without a ninth colour the away jersey is the club's alternate: the home jersey, or the
    // background when the home jersey is unset.
    const std::string away = list_field(entry->colors, 8);
    if (!away.empty())
        jersey_away_color = parse_colour(away.c_str());
    else
        jersey_away_color = jersey_main_color ? jersey_main_color : background_color;
}
