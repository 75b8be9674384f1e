#pragma once
// The beard frequency file: how often generated faces get each beard style, as a text file the
// user can export, edit and import, with a default file per year in the database folder.
#include <cstdint>

class FOLDER;

// The world's two beard values.
struct BEARD_SETTINGS {
    int16_t no_beard_frequency = 30;
    uint8_t beards_enabled = 1;
};

// Writes the file into "$MYCUSTDATA/database"; false for a null or empty name or when the file
// cannot be created.
bool export_beard_frequency(const BEARD_SETTINGS& settings, const char* file_name);
// False for an empty name, a missing file or one that cannot be opened.
bool import_beard_frequency(BEARD_SETTINGS& settings, const FOLDER& folder, const char* file_name);
// "beard_frequency.txt" for the year (year-versioned variants first), else
// "beard_frequency_default.txt", both in "$MYCUSTDATA/database".
bool load_beard_frequency(BEARD_SETTINGS& settings, int32_t year);
