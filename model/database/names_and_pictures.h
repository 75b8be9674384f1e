#pragma once
// The names-and-pictures dump: a diagnostic table of every active team's names and which logo,
// jersey and cap pictures exist, as "names_and_pictures.txt" (tab-separated) and ".html" in
// "$MYCUSTDATA/debug", with copies of the pictures found in its "logos" sub-folder.
#include <cstdint>

class QELM_STRING;

void write_debug_info_for_names_and_pictures(bool new_files, bool with_jerseys_and_caps);
// The team's name and nickname joined by "_", without ".", blanks as "_", a valid file name,
// lower case ("st_louis_blues").
void default_logo_name(QELM_STRING& out, const char* team_name, const char* nickname);
