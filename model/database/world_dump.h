#pragma once
// The listing of "world.dat" for testers: the world's fields one per line, its version table,
// then a CSV table each of its leagues, games, league events and associations.
#include <string>

class DATA_DEVICE;

// Reads the world record from `device` (positioned after the file header) and appends the
// listing; false, with the reason in `problems`, when the record does not read whole. The
// program-wide record versions are the same afterwards as before.
bool dump_world_record(DATA_DEVICE& device, std::string& out, std::string& problems);
