#pragma once
// Stand-in for the picture look-ups of the team pictures subsystem that the names-and-pictures
// dump calls: whether a picture file exists in the picture folders, and a team's cached logo.
#include <cstdint>

class FOLDER;
class IMAGE;

// True when "<name><suffix>.png" exists in the picture folders; `found` receives its folder.
bool find_picture_file(const char* name, const char* suffix, int32_t flags, FOLDER* found = nullptr);
// The team's logo from the logo cache (the small 50 x 50 one when asked); null when none.
IMAGE* cached_team_logo(int32_t team_id, bool small);
