// The injury catalogues of the loaded game: read from the reference files (the game's own copy
// first) whenever a game is opened, and emptied with the game.
#include "database.h"
#include "injury_catalogue.h"
#include "trace_log.h"

namespace {

INJURY_CATALOGUE& catalogue_of(DATABASE& database) {
    if (!database.injury_catalogue) {
        if (!database.owned_injury_catalogue)
            database.owned_injury_catalogue = std::make_unique<INJURY_CATALOGUE>();
        database.injury_catalogue = database.owned_injury_catalogue.get();
    }
    return *database.injury_catalogue;
}

INJURY_FILE_PLACES places_of(const DATABASE& database) {
    INJURY_FILE_PLACES places;
    places.game_folder = database.game_folder;
    return places;
}

} // namespace

bool DATABASE::load_injuries() {
    trace_log("Loading injuries", "load_injuries");
    INJURY_CATALOGUE& catalogue = catalogue_of(*this);
    catalogue.clear_injuries();
    return catalogue.load_injuries(places_of(*this));
}

void DATABASE::clear_injuries() {
    trace_log("Closing injury objects", "clear_injuries");
    if (injury_catalogue) injury_catalogue->clear_injuries();
}

bool DATABASE::load_off_field_injuries() {
    INJURY_CATALOGUE& catalogue = catalogue_of(*this);
    catalogue.clear_off_field_injuries();
    return catalogue.load_off_field_injuries(places_of(*this));
}

void DATABASE::clear_off_field_injuries() {
    trace_log("Closing off-field injury objects", "clear_off_field_injuries");
    if (injury_catalogue) injury_catalogue->clear_off_field_injuries();
}
