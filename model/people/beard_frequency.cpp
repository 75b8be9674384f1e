#include "beard_frequency.h"

#include <cstdio>

#include "csv_reader.h"
#include "database_data_folder.h"
#include "folder.h"
#include "qelm_string.h"
#include "standin_face_kit.h"
#include "text_file.h"

bool export_beard_frequency(const BEARD_SETTINGS& settings, const char* file_name) {
    if (!file_name || !*file_name) return false;
    FOLDER folder;
    if (!folder.set("$MYCUSTDATA") || !folder.enter("database")) return false;
    TEXT_FILE* file = folder.open_text_file(file_name, TEXT_FILE_WRITE);
    if (!file) return false;
    file->write_text(
        "ID, Frequency (first line contains the no-beard frequency with ID = 0, for example: 0,7500)\n");
    char line[64];
    std::snprintf(line, sizeof line, "0,%hd\n", settings.no_beard_frequency);
    file->write_text(line);
    for (const BEARD_STYLE& style : beard_style_list()) {
        std::snprintf(line, sizeof line, "%d,%hd\n", style.id, style.frequency);
        file->write_text(line);
    }
    return close_text_file(file);
}

bool import_beard_frequency(BEARD_SETTINGS& settings, const FOLDER& folder, const char* file_name) {
    if (!file_name || !*file_name || !folder.file_exists(file_name)) return false;
    TEXT_FILE* file = folder.open_text_file(file_name, TEXT_FILE_READ);
    if (!file) return false;
    file->line_limit = 1024;
    settings.beards_enabled = 0;
    char line[1024];
    file->read_line(line, sizeof line);
    for (int32_t number = 1; file->read_line(line, sizeof line); ++number) {
        int32_t id = get_csv_long_field(0, line);
        auto frequency = int16_t(get_csv_long_field(1, line));
        if (id == 0) {
            if (number == 1 && frequency != 0) {
                settings.no_beard_frequency = frequency;
                if (frequency < 99) settings.beards_enabled = 1;
            }
            continue;
        }
        for (BEARD_STYLE& style : beard_style_list())
            if (style.id == id) {
                style.frequency = frequency;
                break;
            }
    }
    close_text_file(file);
    return true;
}

bool load_beard_frequency(BEARD_SETTINGS& settings, int32_t year) {
    // The user's folder when he keeps frequencies of his own, else the installation's.
    FOLDER folder;
    if (!find_database_data_file(nullptr, "beard_frequency_default.txt", folder)) return false;
    QELM_STRING name("beard_frequency");
    if (!find_year_versioned_file(folder, name, "txt", year)) name.assign("beard_frequency_default.txt");
    return import_beard_frequency(settings, folder, name.c_str());
}
