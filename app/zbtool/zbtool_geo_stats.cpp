// zbtool geo-stats: loads a geography XML file at each complexity level and prints what it
// holds, what the reader dropped and why, and the members of the automatic regions.
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "folder.h"
#include "geography.h"
#include "geography_xml.h"
#include "nation.h"
#include "text_file.h"
#include "text_helpers.h"
#include "trace_log.h"
#include "zbtool.h"

namespace {

// A name read from the file, fit for a terminal: UTF-8, with control characters as "?" (a
// damaged file must not send its bytes to the terminal).
std::string printable(const char* text) {
    std::string utf8 = text_to_utf8(text ? text : "");
    for (char& c : utf8)
        if ((unsigned char)c < 0x20 || c == 0x7F) c = '?';
    return utf8;
}

// The first parse error of the file, without the file's text that the message box quotes.
std::string first_parse_error;

void keep_parse_error(SYSTEM_BOX_KIND, const char*, const char* text) {
    if (!first_parse_error.empty() || !text) return;
    std::string message = text;
    size_t quoted = message.find("\n\n");
    if (quoted != std::string::npos) message.resize(quoted);
    size_t heading = message.find('\n'); // "XML parsing error" above the parser's words
    if (heading != std::string::npos) message = message.substr(heading + 1);
    while (!message.empty() && message.back() == ' ')
        message.pop_back();
    first_parse_error = printable(message.c_str());
}

// False when the file did not parse at this level.
bool print_level(int32_t complexity, const FOLDER& folder, const char* name, bool list_dropped) {
    static const char* const level_names[] = {"Complete", "Medium", "Compact"};
    GEOGRAPHY geography;
    GEO_XML_LOAD_REPORT report;
    world_database_complexity = complexity;
    bool parsed = geography.import_from_xml_file(folder, name, &report);
    world_database_complexity = 0;
    std::printf("complexity %d (%s)%s\n", complexity, level_names[complexity],
                parsed ? "" : "  PARSE FAILED");
    std::printf("  continents %d  nations %d  states %d  cities %d  regions %d\n",
                geography.continents.length, geography.nations.length, geography.states.length,
                geography.cities.length, geography.get_region_count());
    int32_t with_capital = 0, without_city = 0, without_flag = 0;
    for (int32_t i = 0; i < geography.nations.length; ++i) {
        const NATION* nation = geography.get_nation_at(i);
        if (!nation) continue;
        if (nation->get_capital()) ++with_capital;
        if (nation->city_count() == 0) ++without_city;
        if (nation->flag.is_empty()) ++without_flag;
    }
    std::printf("  nations with a capital %d  without a city %d  without a flag %d\n", with_capital,
                without_city, without_flag);
    std::printf("  dropped: nations %zu  states %d  cities %d  regions %d\n", report.dropped_nations.size(),
                report.dropped_states, report.dropped_cities, report.dropped_regions);
    std::map<std::string, int> reasons;
    for (const auto& nation : report.dropped_nations)
        reasons[nation.reason]++;
    for (const auto& [reason, count] : reasons)
        std::printf("    %s: %d\n", reason.c_str(), count);
    if (list_dropped)
        for (const auto& nation : report.dropped_nations)
            std::printf("    nation %d %s: %s\n", nation.id, printable(nation.name.c_str()).c_str(),
                        nation.reason.c_str());
    for (int32_t i = 0; i < geography.get_region_count(); ++i) {
        const REGION* region = geography.get_region_at(i);
        if (find_text_nocase(region->name.c_str(), "AUTO-REGION"))
            std::printf("  %-42s nations %d\n", printable(region->name.c_str()).c_str(),
                        region->nation_count());
    }
    return parsed;
}

int run_geo_stats(int argc, char** argv);
// Registered by hand: the command's name has a hyphen.
const bool geo_stats_registered = zbtool_register(
    {"geo-stats", "[--file PATH] [--list]: load a geography XML at each complexity and print its counts",
     run_geo_stats});

int run_geo_stats(int argc, char** argv) {
    ZBTOOL_ARGUMENTS arguments;
    if (!zbtool_parse(argc, argv, {{"--file", true}, {"--list", false}}, 0, 0, arguments)) return 2;
    const char* path = arguments.value("--file");
    bool list_dropped = arguments.has("--list");
    FOLDER folder;
    std::string name = "world_default.xml";
    if (path) {
        std::string full = path;
        size_t slash = full.find_last_of('/');
        std::string directory = slash == std::string::npos ? "." : full.substr(0, slash);
        name = slash == std::string::npos ? full : full.substr(slash + 1);
        char absolute[4096];
        if (!realpath(directory.c_str(), absolute) || !folder.set_existing_path(absolute)) {
            std::fprintf(stderr, "geo-stats: no folder %s\n", directory.c_str());
            return 2;
        }
    } else if (!folder.set("$MYAPPDATA") || !folder.enter("database")) {
        std::fprintf(stderr, "geo-stats: no installation database folder; give --file\n");
        return 2;
    }
    if (!folder.file_exists(name.c_str())) {
        std::fprintf(stderr, "geo-stats: no file %s\n", folder.file_path(name.c_str()));
        return 2;
    }
    bool parsed = true;
    first_parse_error.clear();
    set_system_box_handler(keep_parse_error);
    for (int32_t complexity = 0; complexity <= 2; ++complexity)
        parsed = print_level(complexity, folder, name.c_str(), list_dropped) && parsed;
    set_system_box_handler(nullptr);
    if (!parsed) {
        std::fprintf(stderr, "geo-stats: %s does not parse: %s\n", folder.file_path(name.c_str()),
                     first_parse_error.empty() ? "no geography in it" : first_parse_error.c_str());
        return 1;
    }
    return 0;
}

} // namespace
