#include "settings_profile.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "text_file.h"

namespace {

constexpr size_t PROFILE_LINE_LIMIT = 1023;

// "id<TAB>state<TAB>name"; false for a line of another form.
bool parse_entry_line(const std::string& line, int32_t& id, int16_t& state, std::string& name) {
    const char* text = line.c_str();
    char* end = nullptr;
    errno = 0;
    long id_value = strtol(text, &end, 10);
    if (end == text || *end != '\t' || errno == ERANGE || id_value < INT32_MIN || id_value > INT32_MAX)
        return false;
    const char* state_text = end + 1;
    long state_value = strtol(state_text, &end, 10);
    if (end == state_text || *end != '\t' || state_value < INT16_MIN || state_value > INT16_MAX) return false;
    id = int32_t(id_value);
    state = int16_t(state_value);
    name = end + 1;
    return true;
}

} // namespace

SETTINGS_PROFILE::SETTINGS_PROFILE() = default;
SETTINGS_PROFILE::~SETTINGS_PROFILE() = default;

bool SETTINGS_PROFILE::set_file(const FOLDER& in_folder, const char* name) {
    memcpy(folder.path, in_folder.path, sizeof folder.path);
    file_name = name ? name : "";
    return !file_name.empty() && folder.file_exists(file_name.c_str());
}

void SETTINGS_PROFILE::clear() {
    entries.clear();
}

bool SETTINGS_PROFILE::load() {
    if (file_name.empty()) return false;
    TEXT_FILE* file = TEXT_FILE::open(folder.file_path(file_name.c_str()), TEXT_FILE_READ);
    if (!file) return false;
    clear();
    for (QELM_STRING& text : header)
        text.assign(nullptr);
    std::string line;
    int32_t line_number = 0;
    while (file->read_whole_line(line)) {
        if (line.size() > PROFILE_LINE_LIMIT) line.resize(PROFILE_LINE_LIMIT);
        int32_t index = line_number++;
        if (line.empty()) continue;
        if (line[0] == '-') {
            if (index < SETTINGS_PROFILE_HEADERS) header[index].assign(line.c_str() + 1);
            continue;
        }
        auto entry = std::make_unique<SETTINGS_PROFILE_ENTRY>();
        std::string name;
        if (!parse_entry_line(line, entry->id, entry->state, name)) continue;
        entry->name.assign(name.c_str());
        entries.push_back(std::move(entry));
    }
    close_text_file(file);
    return true;
}

bool SETTINGS_PROFILE::save() {
    if (file_name.empty()) return false;
    std::string text;
    for (const QELM_STRING& line : header) {
        text += '-';
        text += line.c_str();
        text += '\n';
    }
    char numbers[40];
    for (const auto& entry : entries) {
        snprintf(numbers, sizeof numbers, "%d\t%hd\t", entry->id, entry->state);
        text += numbers;
        text += entry->name.c_str();
        text += '\n';
    }
    return TEXT_FILE::replace_whole(folder.file_path(file_name.c_str()), text.c_str());
}

SETTINGS_PROFILE_ENTRY* SETTINGS_PROFILE::get_entry(int32_t index) const {
    if (index < 0 || index >= get_count()) return nullptr;
    return entries[size_t(index)].get();
}

SETTINGS_PROFILE_ENTRY* SETTINGS_PROFILE::find(int32_t id) const {
    for (const auto& entry : entries)
        if (entry->id == id) return entry.get();
    return nullptr;
}

void SETTINGS_PROFILE::add_setting(int32_t id, const char* name, int16_t state, int32_t link1,
                                   int32_t link2) {
    SETTINGS_PROFILE_ENTRY* entry = find(id);
    if (!entry) {
        entries.push_back(std::make_unique<SETTINGS_PROFILE_ENTRY>());
        entry = entries.back().get();
        entry->id = id;
        entry->name.assign(name);
        entry->state = state;
    }
    entry->linked[0] = link1;
    entry->linked[1] = link2;
    entry->linked[2] = -1;
    entry->visible = 1;
}

int16_t SETTINGS_PROFILE::get_state(int32_t id) const {
    const SETTINGS_PROFILE_ENTRY* entry = find(id);
    return entry ? entry->state : 0;
}

int32_t SETTINGS_PROFILE::get_option(int32_t id) const {
    for (const auto& entry : entries)
        if (entry->id == id && entry->visible) return entry->state;
    return 0;
}

void SETTINGS_PROFILE::set_state(int32_t id, int16_t state, bool no_links) {
    SETTINGS_PROFILE_ENTRY* entry = find(id);
    if (!entry) return;
    entry->state = state;
    if (state != 1 || no_links) return;
    for (int32_t link : entry->linked) {
        if (link == -1 || link == id) continue;
        if (SETTINGS_PROFILE_ENTRY* other = find(link)) other->state = 0;
    }
}
