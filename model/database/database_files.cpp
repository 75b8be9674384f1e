#include "database_files.h"

namespace {
DATABASE_COLLECTION_HANDLERS g_handlers[DBC_COUNT] = {};
const DATABASE_COLLECTION_HANDLERS no_handlers{};
} // namespace

const DATABASE_SAVE_STEP database_save_steps[DATABASE_SAVE_STEP_COUNT] = {
    {DBC_NAMES, "Saving names...", "Saving names", "DATABASE::save_database - could not save names file"},
    {DBC_PLAYERS, "Saving players...", "Saving players",
     "DATABASE::save_database - could not save players file"},
    {DBC_COACHES, "Saving coaches...", "Saving coaches",
     "DATABASE::save_database - could not save coaches file"},
    {DBC_TEAMS, "Saving teams...", "Saving teams", "DATABASE::save_database - could not save teams file"},
    {DBC_WEATHER, "Saving weather...", "Saving weather",
     "DATABASE::save_database - could not save weather file"},
    {DBC_PARKS, "Saving ballparks...", "Saving ballparks",
     "DATABASE::save_database - could not save ballparks file"},
    {DBC_WORLD, "Saving world...", "Saving leagues", "DATABASE::save_database - could not save leagues file"},
    {DBC_SCOUTING, "Saving scouting sets...", "Saving scouting sets",
     "DATABASE::save_database - could not save scouting file"},
    {DBC_OFFERS, "Saving contract offers...", "Saving contract offers",
     "DATABASE::save_database - could not save offers file"},
    {DBC_TRADES, "Saving trades...", "Saving trades", "DATABASE::save_database - could not save trades file"},
    {DBC_MESSAGES, "Saving messages...", "Saving messages",
     "DATABASE::save_database - could not save messages file"},
    {DBC_HUMAN_MANAGERS, "Saving human managers...", "Saving managers",
     "DATABASE::save_database - could not save managers file"},
    {DBC_FACES, "Saving faces...", "Saving faces", "DATABASE::save_database - could not save faces file"},
    {DBC_STORYLINES, "Saving storylines...", "Saving storylines",
     "DATABASE::save_database - could not save storylines file"},
};

const DATABASE_CLEAR_STEP database_clear_steps[DATABASE_CLEAR_STEP_COUNT] = {
    {"Closing faces...", DBC_FACES},
    {"Closing players...", DBC_PLAYERS},
    {"Closing teams...", DBC_TEAMS},
    {"Closing coaches...", DBC_COACHES},
    {"Closing human managers...", DBC_HUMAN_MANAGERS},
    {"Closing contract offers...", DBC_OFFERS},
    {"Closing trades...", DBC_TRADES},
    {"Closing names...", DBC_NAMES},
    {"Closing parks...", DBC_PARKS},
    {"Closing park models...", DBC_PARK_MODELS},
    {"Closing weather...", DBC_WEATHER},
    {"Closing injuries...", DBC_INJURIES},
    {"Closing off field injuries...", DBC_OFF_FIELD_INJURIES},
    {"Closing scouting sets...", DBC_SCOUTING},
    {"Closing messages...", DBC_MESSAGES},
    {"Closing storylines...", DBC_STORYLINES},
};

void install_collection_handlers(DATABASE_COLLECTION collection,
                                 const DATABASE_COLLECTION_HANDLERS* handlers) {
    if (collection < 0 || collection >= DBC_COUNT || collection == DBC_WORLD) return;
    g_handlers[collection] = handlers ? *handlers : DATABASE_COLLECTION_HANDLERS{};
}

const DATABASE_COLLECTION_HANDLERS& collection_handlers(DATABASE_COLLECTION collection) {
    if (collection < 0 || collection >= DBC_COUNT) return no_handlers;
    return g_handlers[collection];
}
