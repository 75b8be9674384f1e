#pragma once
// The start-up values of the platform core's program-wide state, set once before anything else
// runs: array bounds, the data-file cache pool, the smallest string allocation, the case mapping
// and the random seed.
void platform_core_startup();
