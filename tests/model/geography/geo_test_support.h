#pragma once
// Helpers shared by the geography tests: building small geographies by hand and loading the
// fixture files.
#include <string>

#include "folder.h"
#include "geography.h"
#include "geography_xml.h"
#include "test_support.h"

namespace geo_test {

// "$MYCUSTDATA/database" with an empty "nation_flags" folder, so loads find their flag folder.
inline FOLDER database_folder() {
    FOLDER folder;
    folder.set("$MYCUSTDATA", true);
    folder.enter("database", true);
    FOLDER flags = folder;
    flags.enter("nation_flags", true);
    return folder;
}

inline bool load_fixture(GEOGRAPHY& geography, const char* name, int complexity,
                         GEO_XML_LOAD_REPORT* report = nullptr) {
    database_folder();
    FOLDER folder;
    folder.set_existing_path(zb_test::source_path("tests/fixtures/geography").c_str());
    world_database_complexity = complexity;
    bool ok = geography.import_from_xml_file(folder, name, report);
    world_database_complexity = 0;
    return ok;
}

// Loads XML text through a file of a fresh folder.
inline bool load_text(GEOGRAPHY& geography, const std::string& xml, int complexity = 0,
                      GEO_XML_LOAD_REPORT* report = nullptr) {
    database_folder();
    std::string path = zb_test::make_temp_folder("geo");
    zb_test::write_file_bytes(path + "/world.xml", xml);
    FOLDER folder;
    folder.set_existing_path(path.c_str());
    world_database_complexity = complexity;
    bool ok = geography.import_from_xml_file(folder, "world.xml", report);
    world_database_complexity = 0;
    return ok;
}

// Wraps nation elements into a minimal document with one continent.
inline std::string world_with(const std::string& nations, const std::string& regions = "") {
    return "<?xml version=\"1.0\"?><WORLD><CONTINENTS><CONTINENT id=\"1\" name=\"Testland\"><NATIONS>" +
           nations + "</NATIONS></CONTINENT></CONTINENTS><REGIONS>" + regions + "</REGIONS></WORLD>";
}

} // namespace geo_test
