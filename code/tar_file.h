#pragma once
// tar_file writes and unpacks ustar archives: report bundles for upload, game data patches
// and add-ons. Unpacking never leaves the target folder: absolute names, ".." parts, links and
// devices are refused, and no file is written through a symbolic link.
#include <cstdint>

#include "folder.h"
#include "qelm_string.h"

class DATA_FILE;

// Called with the number of files unpacked so far.
using TAR_PROGRESS_CALLBACK = void (*)(int32_t files_copied);

// The installer's progress callback: shows "Installing game data. N files copied, please
// wait..." through the progress handler; `pump` is set at most every 300 ms.
void tar_progress_callback(int32_t files_copied);
using TAR_PROGRESS_HANDLER = void (*)(const char* message, bool pump);
// Set by the front end (progress dialog, message pump, loading animation); null shows nothing.
extern TAR_PROGRESS_HANDLER tar_progress_handler;

class tar_file {
public:
    static constexpr int32_t block_size = 512;

    QELM_STRING file_name;
    FOLDER folder;
    // Why the last operation failed; empty after success.
    QELM_STRING error_text;
    // Before a member is unpacked, delete every file of its destination folder whose name
    // begins, exact case, with the member's name without extension followed by "_".
    bool replace_variants = false;
    // Files written by the last unpack_all or extract.
    int32_t files_unpacked = 0;

    tar_file(); // empty names, folder "$APP", no open file
    ~tar_file();
    tar_file(const tar_file&) = delete;
    tar_file& operator=(const tar_file&) = delete;

    // Creates the archive for writing (an existing file is deleted and the creation tried
    // once more when the first attempt fails).
    bool create(const char* name, const FOLDER& folder);
    // Opens an existing archive for reading.
    bool open(const char* name, const FOLDER& folder);
    // Appends the file of the source folder as the member "member_folder/file_name" (the bare
    // file name when the member folder is empty), mode "000644".
    bool add_file(const char* file_name, const char* member_folder, const FOLDER& source_folder);
    // Writes the two zero end blocks.
    bool finish();
    // Flushes and closes the archive; false when its bytes did not reach the disk.
    bool close();

    // Extracts each member whose name contains `text` into the target under the member's
    // folder part, stopping after the first when `exact` is set. False only when the last
    // matching member could not be written; no match is true with count 0.
    bool extract(const FOLDER& target, const char* text, bool exact, int32_t* count);
    // Unpacks every member below the target. The archive is checked whole first: a member that
    // would be refused fails the unpacking before anything is written.
    bool unpack_all(const FOLDER& target);

    // The progress callback runs after a file is written once `every_files` files or
    // `every_ms` milliseconds have passed since its last call.
    void set_progress_callback(TAR_PROGRESS_CALLBACK callback, int32_t every_files, int32_t every_ms);

private:
    struct MEMBER;
    DATA_FILE* file = nullptr;
    bool writing = false;
    TAR_PROGRESS_CALLBACK progress_callback = nullptr;
    int32_t progress_every_files = 50;
    int32_t progress_every_ms = 1000;
    int32_t progress_last_files = 0;
    double progress_last_ms = 0;

    bool fail(const char* text, const char* detail = nullptr);
    bool next_member(MEMBER& member);
    bool skip_data(const MEMBER& member);
    bool check_member(const MEMBER& member);
    bool write_member(const FOLDER& target, const MEMBER& member);
    void report_progress(bool force);
};
