#pragma once
// How many people come to a game, the money the game brings the two clubs, and how loud the crowd
// starts. The game driver hands in what the game knows (its teams, league, park capacity, type,
// weather, the day and the starters) and keeps the answers in its own fields.
#include <cstdint>

#include "calendar_date.h"

class LEAGUE;
class PLAYER;
class TEAM;
class WORLD;

struct GAME_ATTENDANCE_INPUT {
    TEAM* home = nullptr;
    TEAM* visitors = nullptr;
    const LEAGUE* league = nullptr;
    const WORLD* world = nullptr; // cities and the schedule for distance and recent form; may be null
    int32_t capacity = 0;         // the park's seats
    int32_t game_type = 0;        // GAME_TYPE
    int32_t weather = 0;          // 4: rain or snow
    CALENDAR_DATE today;
    const PLAYER* home_starter = nullptr;
    const PLAYER* visitors_starter = nullptr;
};

struct GAME_ATTENDANCE {
    int32_t attendance = 0;
    int32_t attendance_class = 0; // 0..4: how full the park is
};

// The crowd of the game: all-star games fill the park, playoff games nearly so, other games by
// the home club's fans, its race, recent form, the opponent, the day and the weather. Draws from
// the program's generator.
GAME_ATTENDANCE compute_game_attendance(const GAME_ATTENDANCE_INPUT& in);

struct GAME_REVENUE_INPUT {
    TEAM* host = nullptr; // the home team, or the visitors when the game moved to their park
    TEAM* guest = nullptr;
    const LEAGUE* league = nullptr;
    int32_t game_type = 0;
    int32_t attendance = 0;
    // The world's two switches that put the staff's salaries on the clubs game by game.
    bool staff_costs[2] = {};
};

// Books the game's gate, playoff money, merchandising and the per-game share of the payroll and
// staff salaries into the clubs' finances, and the attendance into the host's season count.
void credit_game_revenue(const GAME_REVENUE_INPUT& in);

// The crowd level (35..95) a game starts with: the attendance, the game's kind and the home
// club's season, and the home side's importance of the game (0..3).
int32_t compute_crowd_level(const TEAM& home, const LEAGUE& league, int32_t game_type, int32_t attendance,
                            int32_t home_importance);

// The share of a season amount `x` spread over games that falls on game `g` (counted from 0):
// whole units each game, the fraction (in 128ths) added on the games where it has built up to a
// unit, so that a season's games add up to the amount.
int32_t spread_per_game(int32_t g, double x);
