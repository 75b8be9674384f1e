#pragma once
// A readable listing of a record file for testers: the header fields, then for the players files
// every player with his season statistics lines, and for the teams file every team.
#include <string>

// Appends the listing to `out`; 0 when the file read whole, 1 when it did not, 2 when it could not
// be opened.
int dump_record_file(const char* path, std::string& out);
