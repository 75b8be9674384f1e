// The folder form of font registration; the file is read through FOLDER so that its case-blind
// look-up applies to font names too.
#include "data_file.h"
#include "folder.h"
#include "font.h"
#include "image_file_source.h"

uint8_t load_font(const char* file_name, const char* name, uint8_t wanted_id, const FOLDER& folder) {
    if (!file_name || !*file_name) return FONT_NONE;
    DATA_FILE* file = folder.open_data_file(file_name, DATA_FILE_READ);
    if (!file) return FONT_NONE;
    std::vector<uint8_t> bytes;
    bool read = read_rest_of_device(*file, bytes, int64_t(256) << 20);
    close_data_file(&file);
    return read ? load_font_bytes(std::move(bytes), name, wanted_id) : FONT_NONE;
}
