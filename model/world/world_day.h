#pragma once
// What the day advance shares with the programs that run it: the step-profiling switch, the
// last profile line, and the auto-save and dump setting values it keys on.
#include <cstdint>

class QELM_STRING;

// The start-up option that profiles each day's steps; the day then writes its profile line.
extern bool gs_step_profiling;
// The start-up options "debug_names_and_pictures" and "debug_names_and_all_pictures": the day
// advance writes the names-and-pictures dump once a season, in May.
extern bool gs_debug_names_and_pictures;
extern bool gs_debug_names_and_all_pictures;
// The profile line of the last profiled day: its date, the microseconds between the marks, and
// "Total: " with the whole day.
const QELM_STRING& last_day_profile_line();

// The world's auto-save setting: the one step of the day that saves.
enum WORLD_AUTO_SAVE : uint8_t {
    WORLD_AUTO_SAVE_YEARLY = 1,
    WORLD_AUTO_SAVE_MONTHLY = 2,
    WORLD_AUTO_SAVE_WEEKLY = 3,
    WORLD_AUTO_SAVE_DAILY = 4,
};
// The data-dump switch of the yearly report archive (the last of the world's dump settings).
constexpr int32_t WORLD_DUMP_ARCHIVE_REPORTS = 6;
