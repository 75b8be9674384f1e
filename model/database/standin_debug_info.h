#pragma once
// Stand-in for the platform's program-wide debug-information switch: when on, the geography
// writes its extra diagnostic trace lines (automatic regions, region lists, invalid ids).
extern bool program_debug_information;
