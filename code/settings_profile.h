#pragma once
// SETTINGS_PROFILE is a named list of settings that can each be switched on or off, kept as a
// small text file: three header lines "-" + text (the first is the table name prefix), then
// one line per setting: id, tab, state, tab, name. Export and report-set profiles use it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "folder.h"
#include "qelm_string.h"

class SETTINGS_PROFILE_ENTRY {
public:
    int32_t id = 0;
    QELM_STRING name;
    int16_t state = 0;                // 1 on, 0 off
    int32_t linked[3] = {-1, -1, -1}; // settings switched off when this one is switched on
    uint8_t visible = 0;              // set once the program has registered the setting

    QELM_STRING get_name() const { return name; }
};

constexpr int32_t SETTINGS_PROFILE_HEADERS = 3;

class SETTINGS_PROFILE {
public:
    QELM_STRING header[SETTINGS_PROFILE_HEADERS];

    SETTINGS_PROFILE();
    ~SETTINGS_PROFILE();
    SETTINGS_PROFILE(const SETTINGS_PROFILE&) = delete;
    SETTINGS_PROFILE& operator=(const SETTINGS_PROFILE&) = delete;

    // Points the profile at a file of a folder; true when the file exists.
    bool set_file(const FOLDER& folder, const char* name);
    // Empties the profile and reads its file; false (the profile unchanged) when the file cannot
    // be opened. Entries read are not visible until the program registers them.
    bool load();
    // Writes the profile file whole; false when it cannot be written (the old file is kept).
    bool save();

    // Adds a setting at the end, or keeps the name and state of one with that id; either way
    // its links become (link1, link2, -1) and it becomes visible.
    void add_setting(int32_t id, const char* name, int16_t state, int32_t link1 = -1, int32_t link2 = -1);
    void add_option(int32_t id, const char* name, int16_t state, int32_t link1 = -1, int32_t link2 = -1) {
        add_setting(id, name, state, link1, link2);
    }
    // The state of the first setting with that id; 0 when there is none.
    int16_t get_state(int32_t id) const;
    // The state of the first visible setting with that id; 0 when there is none.
    int32_t get_option(int32_t id) const;
    // Switching a setting on (state 1) switches its linked settings off, unless `no_links`.
    void set_state(int32_t id, int16_t state, bool no_links = false);

    int32_t get_count() const { return int32_t(entries.size()); }
    SETTINGS_PROFILE_ENTRY* get_entry(int32_t index) const;
    SETTINGS_PROFILE_ENTRY* find(int32_t id) const;
    void clear();

private:
    FOLDER folder;
    std::string file_name;
    std::vector<std::unique_ptr<SETTINGS_PROFILE_ENTRY>> entries;
};
