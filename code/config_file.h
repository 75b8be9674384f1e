#pragma once
// config_file is a settings file of the program: each entry is a key line followed by a value
// line indented with a tab; lines beginning with "#" are comments. In cached mode the entries
// are read once into a sorted list, otherwise every read looks in the file. Every write
// rewrites the whole file through name + ".tmp", so a failed write leaves the old file whole.
#include <cstdint>
#include <string>
#include <vector>

#include "folder.h"

class QELM_STRING;

constexpr int32_t CONFIG_VALUE_SIZE = 1024; // value buffers: 1023 characters and the zero
constexpr int32_t CONFIG_ERROR_NONE = 0;
constexpr int32_t CONFIG_ERROR_NO_FILE = 2;
constexpr int32_t CONFIG_ERROR_WRITE = 5;
constexpr int32_t CONFIG_ERROR_NO_KEY = 256;

using CONFIG_ENTRY_CALLBACK = void (*)(const char* key, const char* value, void* user);

class config_file {
public:
    // Last failure of a read or write (CONFIG_ERROR_...).
    int32_t last_error = CONFIG_ERROR_NONE;

    // A null folder leaves the object without a folder of its own: reads then need one passed.
    explicit config_file(const FOLDER* folder = nullptr, const char* name = "settings", bool cached = false);
    ~config_file();
    config_file(const config_file&) = delete;
    config_file& operator=(const config_file&) = delete;

    void set_folder(const FOLDER* folder);
    // Sets the file name (null gives "settings") and the mode, and drops the cached entries.
    void set_file(const char* name, bool cached = false);
    void set_file_name(const char* name, bool cached = false) { set_file(name, cached); }
    const char* get_file_name() const { return file_name.c_str(); }
    // The file's full path in `folder` (null: the object's own), empty without a folder.
    std::string full_path(const FOLDER* folder = nullptr) const;

    // The value of `key` into `value` (at most size - 1 characters, 1023 by default); false when
    // the file or the key is missing, `value` then empty.
    bool read(const char* key, char* value, int32_t size = CONFIG_VALUE_SIZE);
    bool read(const FOLDER* folder, const char* key, char* value, int32_t size = CONFIG_VALUE_SIZE);
    // Decimal values; false, the output unchanged, when the key is missing or not a number.
    bool read_int(const char* key, int32_t& value);
    bool read_int_ptr(const char* key, int32_t* value);
    bool read_short(const char* key, int16_t& value);
    bool read_byte(const char* key, uint8_t& value);
    // "1", "true", "yes", "on" (any case) and non-zero numbers read as true.
    bool read_bool(const char* key, bool& value);
    bool read_string(const char* key, QELM_STRING& value);

    // Sets the key's value (a new key is appended) and rewrites the file; false when the file
    // cannot be written or the key cannot be stored (empty, or starting with "#" or a tab).
    bool write(const char* key, const char* value);
    bool write(const FOLDER* folder, const char* key, const char* value);
    bool write_int(const char* key, int32_t value);
    bool write_short(const char* key, int16_t value);
    bool write_byte(const char* key, uint8_t value);
    bool write_string(const char* key, const QELM_STRING& value);

    // Calls `callback` for every entry (file order; sorted order in cached mode).
    bool for_each_entry(CONFIG_ENTRY_CALLBACK callback, void* user);
    bool for_each_entry(const FOLDER* folder, CONFIG_ENTRY_CALLBACK callback, void* user);

    // Parses the text of a settings file into entries in file order.
    struct ENTRY {
        std::string key;
        std::string value;
    };
    static std::vector<ENTRY> parse(const std::vector<std::string>& lines);

private:
    FOLDER folder;
    bool has_folder = false;
    std::string file_name;
    bool cached = false;
    bool cache_loaded = false;
    std::vector<ENTRY> cache; // sorted by key, first file occurrence first

    bool load_lines(const std::string& path, std::vector<std::string>& lines);
    bool load_entries(const FOLDER* folder, std::vector<ENTRY>& entries);
    const ENTRY* find_cached(const char* key) const;
};
