#pragma once
// Helpers shared by the folder code only: path joining, case-blind look-up, the macro table and
// the fault hook.
#include <cstdint>
#include <string>
#include <vector>

#include "folder.h"

namespace folder_detail {

// Copies `text` into `out` with "\" turned into "/"; false (out emptied) when it does not fit.
bool copy_with_slashes(const char* text, char* out, int32_t out_size);
// Appends one path part (already in disk form) to a folder path; false when it does not fit.
bool append_part(std::string& path, const std::string& part);
// Drops the last part of a path ("/" stays "/").
void drop_last_part(std::string& path);
// Splits a path at "/" and "\" into parts, empty parts dropped.
std::vector<std::string> split_parts(const char* text);

// The name of an entry of `dir` that equals `name` (disk form) without regard to case; false
// when there is none.
bool find_case_blind(const std::string& dir, const std::string& name, std::string& found);
// `dir` + "/" + a relative name (disk form, may hold "/"), each part matched case-blind when it
// does not exist as written. The literal join when nothing matches.
std::string resolve_for_reading(const std::string& dir, const char* name);
// The literal join of a folder path and a program name (converted to disk form).
std::string join_name(const char* dir, const char* name);
std::string disk_name(const char* text);

bool is_directory(const std::string& path);
bool entry_exists(const std::string& path);
bool make_directories(const std::string& path);
// The same, the last folder made closed to others (0700) when it is new.
bool make_private_directory(const std::string& path);

// Latin-1 case folding (0xC0-0xDE and 0xE0-0xFE, bar x and /).
unsigned char fold_case(unsigned char c);
bool equal_nocase(const char* a, const char* b);
int compare_nocase(const char* a, const char* b);

// Copies a regular file's bytes and modification time, replacing the target (a link in its
// place is removed, never written through); `follow_source` lets the source be a link.
bool copy_file_contents(const std::string& from, const std::string& to, bool follow_source);

// Calls the fault hook before a rename, delete or copy; true (errno set) when it must fail.
bool injected_fault();

// The resolved folder of a macro (with its "$"); false when unknown.
bool lookup_macro(const char* name, std::string& resolved);
// Every macro that get_macro_path may use, with its folder, longest-match order decided by
// the caller.
void macro_candidates(std::vector<std::string>& names, std::vector<std::string>& paths);

// The installation data folder for a program file: the first "data" folder walking upward,
// or <prefix>/share/zanthe, else the program's own folder.
std::string installation_beside(const char* program);

// Writes the default-path dump when one was asked for (called by FOLDER::set).
void maybe_dump_default_paths();

void trace(const char* label, const char* text, const char* t1 = nullptr, const char* t2 = nullptr);

} // namespace folder_detail
