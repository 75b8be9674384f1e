#pragma once
// The record files of a game as the save and load chains see them. Every collection has one row
// in the save chain (written in this order inside the transaction) and one in the load chain; the
// code of a collection installs its saver, loader and clear routine here when it lands. Rows
// without handlers are skipped, so a game saves and loads the collections that exist.
#include <cstdint>

class DATABASE;

enum DATABASE_COLLECTION : int32_t {
    DBC_NAMES = 0,
    DBC_PLAYERS,
    DBC_COACHES,
    DBC_TEAMS,
    DBC_WEATHER,
    DBC_PARKS,
    DBC_WORLD,
    DBC_SCOUTING,
    DBC_OFFERS,
    DBC_TRADES,
    DBC_MESSAGES,
    DBC_HUMAN_MANAGERS,
    DBC_FACES,
    DBC_STORYLINES,
    DBC_INJURIES,
    DBC_OFF_FIELD_INJURIES,
    DBC_ONGOING_STORIES,
    DBC_PARK_MODELS,
    DBC_COUNT
};

struct DATABASE_COLLECTION_HANDLERS {
    bool (*save)(DATABASE& database);  // writes the collection's files; false on any failure
    bool (*load)(DATABASE& database);  // reads them (starting from an empty collection)
    void (*clear)(DATABASE& database); // deletes the collection's records
};

// Installs (or, with null, removes) the handlers of a collection. The world's row is the
// database's own and cannot be replaced.
void install_collection_handlers(DATABASE_COLLECTION collection,
                                 const DATABASE_COLLECTION_HANDLERS* handlers);
const DATABASE_COLLECTION_HANDLERS& collection_handlers(DATABASE_COLLECTION collection);

// One step of the save chain.
struct DATABASE_SAVE_STEP {
    DATABASE_COLLECTION collection;
    const char* log_text;
    const char* progress_text;
    const char* failure_message;
};
constexpr int32_t DATABASE_SAVE_STEP_COUNT = 14;
extern const DATABASE_SAVE_STEP database_save_steps[DATABASE_SAVE_STEP_COUNT];

// One step of the clear chain: its progress text and the collection it clears.
struct DATABASE_CLEAR_STEP {
    const char* progress_text;
    DATABASE_COLLECTION collection;
};
constexpr int32_t DATABASE_CLEAR_STEP_COUNT = 16;
extern const DATABASE_CLEAR_STEP database_clear_steps[DATABASE_CLEAR_STEP_COUNT];
