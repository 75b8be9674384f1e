// The schools and the weather table of a new game, read from the comma-separated reference
// files of the custom database folder or of "$MYCUSTDATA/database".
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "csv_reader.h"
#include "database.h"
#include "database_data_folder.h"
#include "folder.h"
#include "geography.h"
#include "school_weather.h"
#include "text_file.h"
#include "world.h"

namespace {

constexpr int32_t REFERENCE_LINE_SIZE = 1024;
constexpr int32_t SCHOOL_FIELDS = 12;
constexpr int32_t WEATHER_FIELDS = 28;

bool open_reference_file(const DATABASE& database, const char* name, TEXT_FILE& file) {
    FOLDER folder;
    return find_database_data_file(database.custom_database_folder, name, folder) &&
           folder.open_text_file_into(name, TEXT_FILE_READ, file);
}

// The fields of one line; the first loses every double quote, the others are read as comma
// fields (one enclosing pair of quotes dropped).
std::vector<std::string> split_reference_line(const char* line) {
    std::vector<std::string> fields;
    char field[CSV_FIELD_SIZE];
    bool more = read_csv_field(line, field, sizeof field);
    while (more) {
        fields.emplace_back(field);
        more = read_csv_field(nullptr, field, sizeof field);
    }
    if (!fields.empty()) {
        // The first field is taken raw up to its comma, without any double quote.
        const char* comma = std::strchr(line, ',');
        std::string first(line, comma ? size_t(comma - line) : std::strlen(line));
        std::string plain;
        for (char c : first)
            if (c != '"') plain.push_back(c);
        fields[0] = plain;
    }
    return fields;
}

int32_t to_int(const std::string& text) {
    return int32_t(std::strtol(text.c_str(), nullptr, 10));
}

double to_real(const std::string& text) {
    return std::strtod(text.c_str(), nullptr);
}

SCHOOL* make_school(const std::vector<std::string>& f, int32_t id) {
    auto* school = new SCHOOL;
    school->high_school = to_int(f[0]) == 1 ? 0 : 1;
    school->name.assign(f[1].c_str());
    school->city.assign(f[2].c_str());
    school->state.assign(f[3].c_str());
    school->nation_id = to_int(f[4]);
    school->latitude = to_real(f[5]);
    school->longitude = to_real(f[6]);
    school->competition_level = uint8_t(to_int(f[7]));
    school->selection_weight = uint8_t(to_int(f[8]));
    school->tenth_text.assign(f[9].c_str());
    school->eleventh_text.assign(f[10].c_str());
    school->fourth_text.assign(f[11].c_str());
    school->id = id;
    return school;
}

WEATHER* make_weather(std::vector<std::string>& f) {
    for (std::string& field : f) {
        size_t tab = field.find('\t');
        if (tab != std::string::npos) field.erase(tab, 1);
    }
    auto* weather = new WEATHER;
    weather->nation_id = to_int(f[0]);
    weather->city_name.assign(f[1].c_str());
    weather->state_name.assign(f[2].c_str());
    weather->wind = int16_t(to_int(f[3]));
    for (int32_t month = 0; month < 12; ++month) {
        weather->temperature[month] = int16_t(to_int(f[size_t(4 + month)]));
        weather->rain[month] = int16_t(to_int(f[size_t(16 + month)]));
    }
    return weather;
}

} // namespace

bool DATABASE::load_schools() {
    TEXT_FILE file;
    if (!open_reference_file(*this, "schools.txt", file)) return false;
    file.line_limit = REFERENCE_LINE_SIZE;
    if (world && !world->geography) world->geography = new GEOGRAPHY;
    GEOGRAPHY* geography = world ? world->geography : nullptr;
    char line[REFERENCE_LINE_SIZE];
    bool header = true;
    int32_t number = 0;
    while (file.read_line(line, sizeof line)) {
        if (header) {
            header = false;
            continue;
        }
        ++number;
        std::vector<std::string> fields = split_reference_line(line);
        if (int32_t(fields.size()) < SCHOOL_FIELDS || !geography) continue;
        SCHOOL* school = make_school(fields, number);
        if (!geography->add_school(school)) delete school;
    }
    file.close();
    return true;
}

bool DATABASE::load_weather_text() {
    TEXT_FILE file;
    if (!open_reference_file(*this, "weather.txt", file)) return false;
    file.line_limit = REFERENCE_LINE_SIZE;
    PTRARRAY& list = weather;
    mark_weather_replaceable(list);
    char line[REFERENCE_LINE_SIZE];
    while (file.read_line(line, sizeof line)) {
        std::vector<std::string> fields = split_reference_line(line);
        if (fields.empty() || fields[0].empty() || fields[0][0] == '/') continue;
        if (int32_t(fields.size()) < WEATHER_FIELDS) continue;
        place_weather_record(list, make_weather(fields));
    }
    file.close();
    return true;
}

bool DATABASE::load_default_geography() {
    constexpr const char* file_name = "world_default.xml";
    FOLDER folder;
    if (!world || !find_database_data_file(custom_database_folder, file_name, folder)) return false;
    if (!world->geography) world->geography = new GEOGRAPHY;
    // The nation flags are read from beside the file for the length of the load.
    const bool lent_folder = !custom_database_folder;
    if (lent_folder) custom_database_folder = new FOLDER(folder);
    const bool ok = world->geography->import_from_xml_file(folder, file_name);
    if (lent_folder) {
        delete custom_database_folder;
        custom_database_folder = nullptr;
    }
    return ok;
}
