#include "config_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>
#include <unistd.h>

#include "qelm_string.h"
#include "text_file.h"

namespace {

bool is_key_line(const std::string& line) {
    return !line.empty() && line[0] != '#' && line[0] != '\t';
}

bool key_is_storable(const char* key) {
    if (!key || !key[0] || key[0] == '#' || key[0] == '\t') return false;
    return strpbrk(key, "\r\n") == nullptr;
}

bool parse_long(const char* text, long& value) {
    errno = 0;
    char* end = nullptr;
    value = strtol(text, &end, 10);
    if (end == text || errno == ERANGE) return false;
    while (*end == ' ' || *end == '\t')
        ++end;
    return *end == 0;
}

bool entry_less(const config_file::ENTRY& a, const config_file::ENTRY& b) {
    return a.key < b.key;
}

} // namespace

config_file::config_file(const FOLDER* folder_in, const char* name, bool cached_in) {
    set_folder(folder_in);
    set_file(name, cached_in);
}

config_file::~config_file() = default;

void config_file::set_folder(const FOLDER* folder_in) {
    has_folder = folder_in != nullptr;
    if (folder_in) memcpy(folder.path, folder_in->path, sizeof folder.path);
    cache.clear();
    cache_loaded = false;
}

void config_file::set_file(const char* name, bool cached_in) {
    file_name = name && name[0] ? name : "settings";
    cached = cached_in;
    cache.clear();
    cache_loaded = false;
}

std::string config_file::full_path(const FOLDER* in_folder) const {
    if (!in_folder) {
        if (!has_folder) return {};
        in_folder = &folder;
    }
    return in_folder->file_path(file_name.c_str());
}

std::vector<config_file::ENTRY> config_file::parse(const std::vector<std::string>& lines) {
    std::vector<ENTRY> entries;
    bool pending = false;
    std::string key;
    for (const std::string& line : lines) {
        if (line.empty() || line[0] == '#') continue;
        if (line[0] == '\t') {
            if (pending) entries.push_back({key, line.substr(1)});
            pending = false;
            continue;
        }
        // A key line straight after another key line: the first key has an empty value.
        if (pending) entries.push_back({key, std::string()});
        key = line;
        pending = true;
    }
    if (pending) entries.push_back({key, std::string()});
    return entries;
}

bool config_file::load_lines(const std::string& path, std::vector<std::string>& lines) {
    lines.clear();
    if (path.empty()) return false;
    TEXT_FILE* file = TEXT_FILE::open(path.c_str(), TEXT_FILE_READ);
    if (!file) return false;
    std::string line;
    while (file->read_whole_line(line))
        lines.push_back(line);
    close_text_file(file);
    return true;
}

bool config_file::load_entries(const FOLDER* in_folder, std::vector<ENTRY>& entries) {
    std::vector<std::string> lines;
    if (!load_lines(full_path(in_folder), lines)) {
        last_error = CONFIG_ERROR_NO_FILE;
        return false;
    }
    entries = parse(lines);
    return true;
}

const config_file::ENTRY* config_file::find_cached(const char* key) const {
    ENTRY probe{key, {}};
    auto it = std::lower_bound(cache.begin(), cache.end(), probe, entry_less);
    if (it == cache.end() || it->key != key) return nullptr;
    return &*it;
}

bool config_file::read(const char* key, char* value, int32_t size) {
    return read(nullptr, key, value, size);
}

bool config_file::read(const FOLDER* in_folder, const char* key, char* value, int32_t size) {
    if (value && size > 0) value[0] = 0;
    if (!key || !value || size <= 0) return false;
    std::string found;
    bool have = false;
    if (cached && !in_folder) {
        if (!cache_loaded) {
            if (!load_entries(nullptr, cache)) return false;
            std::stable_sort(cache.begin(), cache.end(), entry_less);
            cache_loaded = true;
        }
        if (const ENTRY* entry = find_cached(key)) {
            found = entry->value;
            have = true;
        }
    } else {
        std::vector<ENTRY> entries;
        if (!load_entries(in_folder, entries)) return false;
        for (const ENTRY& entry : entries) {
            if (entry.key == key) {
                found = entry.value;
                have = true;
                break;
            }
        }
    }
    if (!have) {
        last_error = CONFIG_ERROR_NO_KEY;
        return false;
    }
    size_t count = std::min(found.size(), size_t(size - 1));
    memcpy(value, found.data(), count);
    value[count] = 0;
    last_error = CONFIG_ERROR_NONE;
    return true;
}

bool config_file::read_int(const char* key, int32_t& value) {
    char text[CONFIG_VALUE_SIZE];
    long number = 0;
    if (!read(key, text) || !parse_long(text, number) || number < INT32_MIN || number > INT32_MAX)
        return false;
    value = int32_t(number);
    return true;
}

bool config_file::read_int_ptr(const char* key, int32_t* value) {
    return value && read_int(key, *value);
}

bool config_file::read_short(const char* key, int16_t& value) {
    int32_t number = 0;
    if (!read_int(key, number) || number < INT16_MIN || number > INT16_MAX) return false;
    value = int16_t(number);
    return true;
}

bool config_file::read_byte(const char* key, uint8_t& value) {
    int32_t number = 0;
    if (!read_int(key, number) || number < 0 || number > 255) return false;
    value = uint8_t(number);
    return true;
}

bool config_file::read_bool(const char* key, bool& value) {
    char text[CONFIG_VALUE_SIZE];
    if (!read(key, text)) return false;
    long number = 0;
    if (parse_long(text, number))
        value = number != 0;
    else
        value = !strcasecmp(text, "true") || !strcasecmp(text, "yes") || !strcasecmp(text, "on");
    return true;
}

bool config_file::read_string(const char* key, QELM_STRING& value) {
    char text[CONFIG_VALUE_SIZE];
    if (!read(key, text)) return false;
    value.assign(text);
    return true;
}

bool config_file::write(const char* key, const char* value) {
    return write(nullptr, key, value);
}

bool config_file::write(const FOLDER* in_folder, const char* key, const char* value) {
    std::string path = full_path(in_folder);
    if (path.empty() || !key_is_storable(key)) {
        last_error = CONFIG_ERROR_WRITE;
        return false;
    }
    // A line break inside a value would start a new entry when the file is read back.
    std::string clean_value = value ? value : "";
    for (char& c : clean_value)
        if (c == '\r' || c == '\n') c = ' ';

    std::vector<std::string> lines;
    // A missing file starts empty; one that is there but cannot be read must not be replaced
    // by a file holding only this key.
    if (!load_lines(path, lines) && access(path.c_str(), F_OK) == 0) {
        last_error = CONFIG_ERROR_WRITE;
        return false;
    }
    bool replaced = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!is_key_line(lines[i])) continue;
        if (lines[i] != key) {
            // Skip this key's value line so that it is never taken for a key.
            if (i + 1 < lines.size() && !lines[i + 1].empty() && lines[i + 1][0] == '\t') ++i;
            continue;
        }
        std::string value_line = "\t" + clean_value;
        if (i + 1 < lines.size() && !lines[i + 1].empty() && lines[i + 1][0] == '\t')
            lines[i + 1] = value_line;
        else
            lines.insert(lines.begin() + long(i) + 1, value_line);
        replaced = true;
        break;
    }
    if (!replaced) {
        lines.push_back(key);
        lines.push_back("\t" + clean_value);
    }
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += '\n';
    }
    if (!TEXT_FILE::replace_whole(path.c_str(), text.c_str())) {
        last_error = CONFIG_ERROR_WRITE;
        return false;
    }
    last_error = CONFIG_ERROR_NONE;
    if (cached && cache_loaded && (!in_folder || path == full_path(nullptr))) {
        ENTRY probe{key, clean_value};
        auto it = std::lower_bound(cache.begin(), cache.end(), probe, entry_less);
        if (it != cache.end() && it->key == key)
            it->value = clean_value;
        else
            cache.insert(it, probe);
    }
    return true;
}

bool config_file::write_int(const char* key, int32_t value) {
    char text[16];
    snprintf(text, sizeof text, "%d", value);
    return write(key, text);
}

bool config_file::write_short(const char* key, int16_t value) {
    return write_int(key, value);
}

bool config_file::write_byte(const char* key, uint8_t value) {
    return write_int(key, value);
}

bool config_file::write_string(const char* key, const QELM_STRING& value) {
    return write(key, value.c_str());
}

bool config_file::for_each_entry(CONFIG_ENTRY_CALLBACK callback, void* user) {
    return for_each_entry(nullptr, callback, user);
}

bool config_file::for_each_entry(const FOLDER* in_folder, CONFIG_ENTRY_CALLBACK callback, void* user) {
    if (!callback) return false;
    if (cached && !in_folder) {
        if (!cache_loaded) {
            if (!load_entries(nullptr, cache)) return false;
            std::stable_sort(cache.begin(), cache.end(), entry_less);
            cache_loaded = true;
        }
        // A callback may write to this file, so walk a copy.
        std::vector<ENTRY> entries = cache;
        for (const ENTRY& entry : entries)
            callback(entry.key.c_str(), entry.value.c_str(), user);
        return true;
    }
    std::vector<ENTRY> entries;
    if (!load_entries(in_folder, entries)) return false;
    for (const ENTRY& entry : entries)
        callback(entry.key.c_str(), entry.value.c_str(), user);
    return true;
}
