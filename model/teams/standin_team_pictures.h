#pragma once
// Stand-in for the picture look-ups of the team pictures subsystem that the names-and-pictures
// dump calls: whether a picture file exists in the picture folders.
#include <cstdint>

class FOLDER;

// True when "<name><suffix>.png" exists in the picture folders; `found` receives its folder.
bool find_picture_file(const char* name, const char* suffix, int32_t flags, FOLDER* found = nullptr);
