#pragma once
// The team record stream at a chosen layout version. The program writes only the newest
// layout; older layouts are written here solely to build fixtures for the reader's gates.
#include <cstdint>

class DATA_DEVICE;
class TEAM;

bool team_stream_walk(TEAM& team, DATA_DEVICE& device, bool reading, int32_t version, int32_t league_version);
