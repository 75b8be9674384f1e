#include "collection_file.h"

#include "data_file.h"
#include "data_versions.h"
#include "database.h"
#include "ptrarray.h"
#include "record_file.h"
#include "trace_log.h"

bool load_collection_file(DATABASE& database, const COLLECTION_FILE& kind, PTRARRAY& list) {
    list.free_all();
    trace_log(kind.loading_text, kind.label);
    if (!database.game_folder) return false;
    if (kind.missing_is_success && !database.game_folder->file_exists(kind.file_name)) return true;
    DATA_FILE* file =
        database.game_folder->open_data_file(kind.file_name, DATA_FILE_READ, DATA_FILE_ORDER_HEADER);
    if (!file) return false;
    if (file->length() == 0) {
        trace_log("Could not load file. It exists but does not contain any data (file size = 0 bytes).",
                  kind.label);
        close_data_file(&file);
        return false;
    }
    int32_t count = 0;
    bool ok;
    if (world_data_version <= LAST_HEADERLESS_WORLD_VERSION) {
        ok = file->read_int(count);
    } else {
        int32_t version = -1;
        ok = read_dat_file_header(file, kind.file_name, &version, &count, &database.header_format) &&
             data_version_is_readable(version, kind.current_version, kind.label, kind.file_name);
        if (ok && kind.version) *kind.version = version;
    }
    // Every record takes at least one byte: a larger count is damage, not a reason to allocate.
    if (ok && (count < 0 || count > file->remaining())) ok = false;
    if (ok) list.reserve(count);
    for (int32_t i = 0; ok && i < count; ++i) {
        DATA_DEVICE_CLIENT* record = kind.create_record();
        if (!record) {
            ok = false;
            break;
        }
        if (!record->get_from_data_device(*file)) {
            file->failure = 1;
            trace_log("Could not load record!", kind.label);
            delete record;
            ok = false;
            break;
        }
        if (!list.add(record)) {
            delete record;
            ok = false;
        }
    }
    if (!ok) trace_log("Could not load file!", kind.label, kind.file_name);
    close_data_file(&file);
    return ok;
}

bool save_collection_file(DATABASE& database, const COLLECTION_FILE& kind, const PTRARRAY& list) {
    DATA_FILE* file = database.open_record_file_for_writing(kind.file_name);
    if (!file) return false;
    if (kind.version) *kind.version = kind.current_version;
    bool ok =
        database.write_record_file_header(*file, kind.file_name, kind.current_version, list.get_length());
    for (int32_t i = 0; ok && i < list.get_length(); ++i) {
        auto* record = static_cast<DATA_DEVICE_CLIENT*>(list.get(i));
        ok = record && record->put_to_data_device(*file);
    }
    if (!ok) file->failure = 1;
    return database.finish_record_file(&file) && ok;
}
