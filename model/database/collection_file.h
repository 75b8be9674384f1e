#pragma once
// The common shape of a collection's record file in the game folder: the order byte, the record
// file header with the kind's data version and the record count, then the records one after the
// other. Collections whose files need nothing more load and save through these two functions; the
// others build on the same steps.
#include <cstdint>

class DATABASE;
class DATA_DEVICE_CLIENT;
class PTRARRAY;

struct COLLECTION_FILE {
    const char* file_name;    // "teams.dat"
    const char* label;        // trace label of the loader, "load_teams"
    const char* loading_text; // its loading line, "Loading teams"
    int32_t* version;         // the kind's program-wide data version
    int32_t current_version;  // written by this program
    bool missing_is_success;  // a missing file loads as an empty collection
    DATA_DEVICE_CLIENT* (*create_record)();
};

// Empties the list (it must own its records through a free callback) and reads the file into it.
// False for a missing file (unless that counts as success), an empty file, a header that does not
// read, or a record that does not read whole: a damaged file never loads as a shorter collection.
bool load_collection_file(DATABASE& database, const COLLECTION_FILE& kind, PTRARRAY& list);
// Writes the list in order; false when the file cannot be opened, a slot is empty, or any write,
// the flush or the close fails.
bool save_collection_file(DATABASE& database, const COLLECTION_FILE& kind, const PTRARRAY& list);
