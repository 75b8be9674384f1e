#pragma once
// Stand-in for the storyline engine until it exists: the storylines a game knows with their
// usage figures, and the few operations the storyline list dialog asks of it. The engine will
// own STORYLINE_ENGINE and keep these calls; the bodies here are the least that lets the
// dialog run.
#include <cstdint>

#include "calendar_date.h"
#include "ptrarray.h"
#include "qelm_string.h"

class WORLD;

class STORYLINE {
public:
    QELM_STRING id;
    uint8_t trigger = 0;
    uint8_t deleted = 0;
    CALENDAR_DATE last_used; // not valid: never used
    int32_t required_data_objects = 0;
    int32_t article_count = 0;
    uint32_t times_started = 0; // shown under "#"
    uint32_t injury_count = 0;  // shown under "Inj"
    uint32_t ceiling_count = 0; // shown under "Cei"
};

struct STORYLINE_IMPORT_COUNTS {
    int32_t new_storylines = 0;
    int32_t replaced_storylines = 0;
    int32_t new_articles = 0;
    int32_t replaced_articles = 0;
};

class STORYLINE_ENGINE {
public:
    PTRARRAY storylines;  // owned STORYLINE
    PTRARRAY ongoing_ids; // owned QELM_STRING: the storyline id of each ongoing story
    STORYLINE* forced = nullptr;
    bool forced_ignores_conditions = false;
    bool trace_written = false;

    STORYLINE_ENGINE();
    virtual ~STORYLINE_ENGINE();
    STORYLINE_ENGINE(const STORYLINE_ENGINE&) = delete;
    STORYLINE_ENGINE& operator=(const STORYLINE_ENGINE&) = delete;

    STORYLINE* add_storyline(const char* id);
    int32_t count_ongoing(const char* storyline_id) const;
    void delete_all_storylines();
    // Exactly this storyline is to start next, with or without its conditions.
    void force_storyline(STORYLINE* storyline, bool ignore_conditions);
    void clear_forced_storyline();
    // Tries to start the forced storyline in the world; true when it started.
    virtual bool try_start_forced(WORLD* world, bool ignore_all_conditions);
    // Reads storylines from the clipboard's text; false when there was nothing to read.
    virtual bool import_from_clipboard(STORYLINE_IMPORT_COUNTS& counts);
    // Writes the engine's state to the storyline trace.
    void write_trace();
};

// ---- The storyline engine's share of the day (called by the day advance and its steps) ----
class DATABASE;
class LEAGUE;
class TEAM;
// The league is offered a story of the day.
void trigger_daily_storyline(DATABASE& database, LEAGUE& league);
// Advances one ongoing story due on the date (applying its effects and writing its message);
// false when none was due.
bool continue_due_story(DATABASE& database, const CALENDAR_DATE& today);
// An event of the world (a league event's code, a clinch or elimination) is offered to the
// stories; the team and value are the second data object, when given.
void trigger_storyline_event(DATABASE& database, int32_t code, LEAGUE* league, TEAM* team, int32_t value);
