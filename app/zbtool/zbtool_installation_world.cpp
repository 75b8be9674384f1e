// The world the generator commands make people in: the installation's geography and names on a
// fresh database.
#include "database.h"
#include "folder.h"
#include "geography.h"
#include "names_database.h"
#include "world.h"
#include "zbtool.h"

bool zbtool_installation_world(DATABASE& database, const char* command) {
    current_database = &database;
    database.world = new WORLD(&database);
    database.world->current_date = CALENDAR_DATE(1, 4, 2015);
    auto* geography = new GEOGRAPHY;
    database.world->geography = geography;
    FOLDER folder;
    if (!folder.set("$MYAPPDATA") || !folder.enter("database") ||
        !geography->import_from_xml_file(folder, "world_default.xml")) {
        std::fprintf(stderr, "%s: the installation's geography does not load\n", command);
        return false;
    }
    if (!game_names_database().load_name_files(nullptr))
        std::fprintf(stderr, "%s: the name files do not load; names fall back to placeholders\n", command);
    return true;
}
