#include "standin_services.h"

#include <cstdlib>

#include "folder.h"
#include "text_engine.h"

namespace {

// The text engine is built: the database load drives its catalogue.
DATABASE_SERVICES built_services() {
    DATABASE_SERVICES services{};
    services.load_text_engine = load_text_engine_for_database;
    return services;
}

} // namespace

DATABASE_SERVICES database_services = built_services();
const char* current_report_style = "default";
uint8_t gs_load_real_pictures = 1;
uint8_t gs_load_photofit_files = 1;

bool standin_copy_folder_files(const FOLDER& source, const FOLDER& target, bool all) {
    FOLDER_ENTRY* entries = nullptr;
    int32_t count = 0;
    if (!source.list_entries(false, false, false, &entries, &count, nullptr, FOLDER_FILTER_ENDS)) return true;
    bool ok = true;
    for (int32_t i = 0; i < count; ++i) {
        if (!all && target.file_exists(entries[i].name)) continue;
        if (!source.copy_file_to(entries[i].name, target, entries[i].name)) ok = false;
    }
    std::free(entries);
    return ok;
}
