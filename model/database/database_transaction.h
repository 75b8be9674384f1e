#pragma once
// File steps shared by the save transaction and the restore at opening: durable flushes of files
// and folders, the listing of record files and the copy back from the "auto-save" folder.
#include <string>
#include <vector>

class FOLDER;

// fsync of a folder's entries and of one file; both pass the file layer's fault hook.
bool sync_folder(const FOLDER& folder);
bool sync_file(const FOLDER& folder, const char* name);

// The plain files of the folder whose names end in ".dat" (letter case ignored).
std::vector<std::string> list_dat_files(const FOLDER& folder);

// True when the flag file of an interrupted save says that every previous record file had been
// moved into "auto-save" before new ones were written.
bool flag_file_says_moves_done(const FOLDER& settings);

// The trace texts of one kind of restore.
struct RESTORE_TEXTS {
    const char* label;
    const char* deleted;
    const char* restored;
    const char* failed;
};
// Copies every ".dat" file of `auto_save` over the game folder's, flushing each to the disk.
// With `remove_newer_files` the game folder's ".dat" files that "auto-save" lacks are deleted
// first (they were written by a save that did not finish). True when every step worked.
bool restore_dat_files(const FOLDER& game, const FOLDER& auto_save, bool remove_newer_files,
                       const RESTORE_TEXTS& texts);
