#pragma once
// SCHEDULE_GENERATOR2 makes a fictional schedule for one league and one game type when no
// schedule file fits: per sub-league, every team meets every other in series rotated round by
// round (the circle method), series lengths chosen so that every team plays the league's number
// of games, home and away balanced, an all-star break mid-season and a free day after long runs.
// Created, run once and deleted by WORLD::make_fictional_schedule.
#include <cstdint>
#include <vector>

#include "calendar_date.h"

class WORLD;
struct SCHEDULE_LEAGUE;

class SCHEDULE_GENERATOR2 {
public:
    // An odd number of games per team is raised by one.
    SCHEDULE_GENERATOR2(WORLD& world, SCHEDULE_LEAGUE& league, int32_t games_per_team,
                        const CALENDAR_DATE& start_date, int32_t typical_series, int32_t game_type);

    // Builds and stores the schedule; true also when there was nothing to build.
    bool generate();

    // The series lengths of the plan's slots, in slot order, for the typical length S: the n
    // odd-length series (S + 1 or S - 1) come first, every second slot, so that G games fit.
    // Filled up to `slots` entries.
    static std::vector<int32_t> slot_lengths(int32_t games, int32_t typical, int32_t slots);

private:
    struct TEAM_ITEM {
        int32_t team_id = 0;
        int32_t division = 0;
        int32_t sub_league = 0;
    };
    // One team's series in one slot; opponent -2 means none.
    struct SERIES {
        int16_t opponent = -2;
        int16_t length = -1;
        uint8_t home = 0;
    };

    WORLD& world;
    SCHEDULE_LEAGUE& league;
    int32_t games = 0;
    int32_t typical = 0;
    int32_t game_type = 0;
    CALENDAR_DATE start_date;
    std::vector<TEAM_ITEM> items;
    std::vector<int32_t> home_games;
    std::vector<int32_t> away_games;
    std::vector<std::vector<SERIES>> plan; // [slot][team position]

    bool build_schedule();
    void collect_teams(int32_t sub_league);
    void plan_series();
    void plan_one(int32_t slot, int32_t home, int32_t visitor, int32_t length);
    void fill_lone_team(int32_t team, std::vector<int32_t>& remaining);
    int32_t count_home_games(int32_t team);
    int32_t count_away_games(int32_t team);
    void count_all();
    void balance_series();
    bool create_games();
    void balance_by_swapping_sides();
    void balance_by_swapping_opponents();
    int32_t position_of(int32_t team_id) const;
    void release_work();
};
