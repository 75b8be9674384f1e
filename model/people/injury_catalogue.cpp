#include "injury_catalogue.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "database_data_folder.h"
#include "folder.h"
#include "memory_info.h"
#include "random.h"
#include "text_file.h"
#include "trace_log.h"

namespace {

// The catalogue files are read in pieces of at most this many characters.
constexpr int32_t INJURY_LINE_PIECE = 1024;

int32_t text_to_int(const char* text) {
    long long value = std::strtoll(text, nullptr, 10);
    if (value > INT32_MAX) return INT32_MAX;
    if (value < INT32_MIN) return INT32_MIN;
    return int32_t(value);
}

// The comma-separated fields of a line, each without one enclosing pair of double quotes and
// without its first tab character.
std::vector<std::string> split_fields(const char* line) {
    std::vector<std::string> fields;
    const char* at = line;
    while (true) {
        const char* comma = std::strchr(at, ',');
        std::string field(at, comma ? size_t(comma - at) : std::strlen(at));
        if (!field.empty() && field.front() == '"') field.erase(0, 1);
        if (!field.empty() && field.back() == '"') field.pop_back();
        size_t tab = field.find('\t');
        if (tab != std::string::npos) field.erase(tab, 1);
        fields.push_back(field);
        if (!comma) break;
        at = comma + 1;
    }
    return fields;
}

bool is_comment(const std::vector<std::string>& fields) {
    return fields.empty() || fields[0].empty() || fields[0][0] == '/';
}

// Every piece the file hands out, as the catalogue readers take them.
template <typename HANDLE>
bool read_pieces(const FOLDER& folder, const char* file_name, HANDLE handle) {
    TEXT_FILE file;
    if (!folder.open_text_file_into(file_name, TEXT_FILE_READ, file)) return false;
    file.line_limit = INJURY_LINE_PIECE;
    char buffer[INJURY_LINE_PIECE];
    int32_t row = 0;
    while (file.read_line(buffer, int32_t(sizeof buffer)))
        handle(buffer, row++);
    file.close();
    return true;
}

void free_injury(void* item) {
    delete static_cast<INJURY*>(item);
}
void free_off_field(void* item) {
    delete static_cast<OFF_FIELD_INJURY*>(item);
}

} // namespace

bool INJURY::get_from_data_device(DATA_DEVICE& device) {
    bool ok = device.read_int(id);
    ok = device.read_int(min_days) && ok;
    ok = device.read_int(max_days) && ok;
    ok = device.read_int(effect) && ok;
    ok = device.read_byte(career_ending) && ok;
    for (uint8_t& flag : kind_flags)
        ok = device.read_byte(flag) && ok;
    ok = device.read_int(body_part) && ok;
    ok = name.get_from_data_device(device) && ok;
    ok = second_text.get_from_data_device(device) && ok;
    ok = device.read_short(weight) && ok;
    for (uint8_t& flag : further_flags)
        ok = device.read_byte(flag) && ok;
    return ok;
}

bool INJURY::put_to_data_device(DATA_DEVICE& device) {
    bool ok = device.write_int(id) && device.write_int(min_days) && device.write_int(max_days) &&
              device.write_int(effect) && device.write_byte(career_ending);
    for (uint8_t flag : kind_flags)
        ok = ok && device.write_byte(flag);
    ok = ok && device.write_int(body_part) && name.put_to_data_device(device) &&
         second_text.put_to_data_device(device) && device.write_short(weight);
    for (uint8_t flag : further_flags)
        ok = ok && device.write_byte(flag);
    return ok;
}

bool find_injury_file(const INJURY_FILE_PLACES& places, const char* file_name, FOLDER& found) {
    if (places.game_folder && places.game_folder->file_exists(file_name)) {
        found = *places.game_folder;
        return true;
    }
    if (places.world_custom_folder && places.world_custom_folder->file_exists(file_name)) {
        found = *places.world_custom_folder;
        return true;
    }
    return find_database_data_file(nullptr, file_name, found);
}

INJURY* parse_injury_line(const char* line) {
    std::vector<std::string> fields = split_fields(line);
    if (is_comment(fields) || int32_t(fields.size()) < INJURY_FILE_COLUMNS) return nullptr;
    INJURY* injury = new INJURY;
    injury->min_days = text_to_int(fields[0].c_str());
    injury->max_days = text_to_int(fields[1].c_str());
    injury->effect = text_to_int(fields[2].c_str());
    injury->career_ending = fields[3] == "1";
    for (int32_t k = 0; k < INJURY_KINDS; ++k)
        injury->kind_flags[k] = fields[size_t(4 + k)] == "1";
    injury->body_part = text_to_int(fields[9].c_str());
    if (injury->body_part == 0) injury->body_part = 4;
    injury->name = fields[10].c_str();
    injury->second_text = fields[11].c_str();
    injury->weight = int16_t(text_to_int(fields[12].c_str()));
    return injury;
}

OFF_FIELD_INJURY* parse_off_field_injury_line(const char* line) {
    std::vector<std::string> fields = split_fields(line);
    if (is_comment(fields) || fields.size() < 4) return nullptr;
    OFF_FIELD_INJURY* story = new OFF_FIELD_INJURY;
    story->type = uint8_t(text_to_int(fields[0].c_str()));
    story->short_only = text_to_int(fields[1].c_str()) == 1;
    story->first_year = int16_t(text_to_int(fields[2].c_str()));
    story->text = fields[3].c_str();
    return story;
}

INJURY_CATALOGUE::INJURY_CATALOGUE() : injuries(50, 200, free_injury), off_field(50, 100, free_off_field) {}

INJURY_CATALOGUE::~INJURY_CATALOGUE() = default;

void INJURY_CATALOGUE::clear_injuries() {
    injuries.clear();
}

void INJURY_CATALOGUE::clear_off_field_injuries() {
    off_field.clear();
}

bool INJURY_CATALOGUE::load_injuries(const INJURY_FILE_PLACES& places) {
    trace_log("Loading injuries", "load_injuries");
    FOLDER folder;
    if (!find_injury_file(places, "injuries.txt", folder)) return false;
    return read_injuries_file(folder);
}

bool INJURY_CATALOGUE::read_injuries_file(const FOLDER& folder) {
    clear_injuries();
    bool opened = read_pieces(folder, "injuries.txt", [this](const char* line, int32_t row) {
        if (row == 0) return; // the heading
        INJURY* injury = parse_injury_line(line);
        if (!injury) return;
        if (!injuries.add(injury)) {
            delete injury;
            return;
        }
        injury->id = injuries.length;
    });
    if (opened && memory_trace_enabled) {
        std::string text = "Loaded " + std::to_string(injuries.length) + " injuries from " +
                           folder.file_path("injuries.txt");
        trace_log(text.c_str(), "injuries");
    }
    return opened;
}

bool INJURY_CATALOGUE::load_off_field_injuries(const INJURY_FILE_PLACES& places) {
    FOLDER folder;
    if (!find_injury_file(places, "off_field_injuries.txt", folder)) return false;
    int32_t added = 0;
    bool opened = read_pieces(folder, "off_field_injuries.txt", [this, &added](const char* line, int32_t) {
        OFF_FIELD_INJURY* story = parse_off_field_injury_line(line);
        if (!story) return;
        if (!off_field.add(story)) {
            delete story;
            return;
        }
        ++added;
    });
    if (opened && memory_trace_enabled) {
        std::string text = "Loaded " + std::to_string(added) + " off field injuries from " +
                           folder.file_path("off_field_injuries.txt");
        trace_log(text.c_str(), "off_field_injuries");
    }
    return opened;
}

INJURY* INJURY_CATALOGUE::get_injury(int32_t id) const {
    if (id < 1 || id > injuries.length) return nullptr;
    return injuries.get_as<INJURY>(id - 1);
}

INJURY* INJURY_CATALOGUE::find_injury_by_name(const char* text) const {
    if (!text || !text[0]) return nullptr;
    for (int32_t i = 0; i < injuries.length; ++i) {
        INJURY* injury = injuries.get_as<INJURY>(i);
        if (injury && !injury->name.is_empty() && injury->name == text) return injury;
    }
    return nullptr;
}

INJURY* INJURY_CATALOGUE::pick_random_injury(int32_t kind, int32_t days, bool game_play_only) const {
    if (kind < 1 || kind > INJURY_KINDS) return nullptr;
    std::vector<INJURY*> candidates;
    int64_t total = 0;
    for (int32_t i = 0; i < injuries.length; ++i) {
        INJURY* injury = injuries.get_as<INJURY>(i);
        if (!injury || !injury->kind_flags[kind - 1]) continue;
        bool fits = game_play_only ? injury->career_ending != 0
                                   : injury->min_days <= days && injury->max_days >= days;
        if (!fits) continue;
        candidates.push_back(injury);
        total += injury->weight;
    }
    if (candidates.empty()) return nullptr;
    int64_t target = 0;
    if (total > 0) {
        target = int64_t(double(qelm_rand()) / 32767.0 * double(total)) + 1;
        if (target > total) target = total;
    }
    if (target == 0) return candidates[0];
    int64_t running = 0;
    for (INJURY* injury : candidates) {
        running += injury->weight;
        if (running >= target) return injury;
    }
    int64_t n = int64_t(candidates.size());
    int64_t pick = int64_t(double(qelm_rand()) / 32767.0 * double(n)) + 1;
    if (pick > n) pick = n;
    return candidates[size_t(pick - 1)];
}

OFF_FIELD_INJURY* INJURY_CATALOGUE::pick_random_off_field_injury(bool allow_short,
                                                                 int32_t current_year) const {
    std::vector<OFF_FIELD_INJURY*> candidates;
    for (int32_t i = 0; i < off_field.length; ++i) {
        OFF_FIELD_INJURY* story = off_field.get_as<OFF_FIELD_INJURY>(i);
        if (!story || (story->short_only && !allow_short)) continue;
        if (story->first_year != 0 && story->first_year > current_year) continue;
        candidates.push_back(story);
    }
    if (candidates.empty()) return nullptr;
    int64_t n = int64_t(candidates.size());
    int64_t pick = int64_t(double(qelm_rand()) / 32767.0 * double(n)) + 1;
    if (pick > n) pick = n;
    return candidates[size_t(pick - 1)];
}
