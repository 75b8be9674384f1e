#pragma once
// The fictional league generator: a league of invented clubs in the shape a structure record
// asks for, either a new top-level league or a lower level (or college or high-school feeder)
// of an existing league whose clubs become affiliates of the parent's clubs. The new league
// gets its default settings, calendar, playoff format, player origins, roster composition, and
// its clubs home cities and nicknames; players come later.
#include <cstdint>

class DATABASE;
class LEAGUE;
class QELM_STRING;

// Entry 0 the sub-leagues; entries 1 and 2 the divisions of sub-leagues 0 and 1; entry
// 3 + 50s + d the clubs of division d of sub-league s.
constexpr int32_t STRUCTURE_RECORD_SIZE = 103;
struct LEAGUE_STRUCTURE_RECORD {
    int32_t values[STRUCTURE_RECORD_SIZE] = {};
    int32_t sub_leagues() const { return values[0]; }
    int32_t divisions(int32_t sub_league) const { return values[1 + sub_league]; }
    int32_t clubs(int32_t sub_league, int32_t division) const {
        return values[3 + 50 * sub_league + division];
    }
    // The same number of divisions in each sub-league and of clubs in each division (the screens'
    // default: 2 sub-leagues of 2 divisions of 4 clubs).
    static LEAGUE_STRUCTURE_RECORD uniform(int32_t sub_leagues, int32_t divisions, int32_t clubs);
};

// The new league's id (from 100 up, the first free), or 0 when refused with the reason in
// `message`: a parent id that names no league of the database, or a structure outside the
// record's room (1 or 2 sub-leagues, 1 to 50 divisions, 1 to 50 clubs per division).
int32_t create_fictional_league(DATABASE& database, const LEAGUE_STRUCTURE_RECORD& structure,
                                int32_t parent_league_id, int32_t league_level, int32_t nation_id,
                                QELM_STRING& message);

// Everything the rules group holds is set to 0 but the attendance baseline and the preferred
// start weekday, as for a league whose rules follow its parent's.
void reset_rules_group(LEAGUE& league);
