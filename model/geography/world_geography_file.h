#pragma once
// The geography block of "world.dat": continents, nations, states, cities and regions, each
// list as its record version, a count and the records. Installed as the world's geography hooks.

// Installs the hooks (program start-up and the command-line tools call it once).
void install_world_geography_hooks();

class WORLD;
class DATA_DEVICE;
// The block itself, as the hooks write and read it. The reader gives the world a new geography
// (partly filled when it fails).
bool write_world_geography_block(WORLD& world, DATA_DEVICE& device);
bool read_world_geography_block(WORLD& world, DATA_DEVICE& device);
