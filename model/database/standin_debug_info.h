#pragma once
// Stand-in for the program-wide debug switches that the application framework will read from its
// settings and command line; all off until set (zbtool's options set them).
// program_debug_information: the geography writes its extra diagnostic trace lines (automatic
// regions, region lists, invalid ids).
extern bool program_debug_information;
// Every chosen catalogue text starts with "[category-id] ".
extern bool add_debug_info_to_in_game_commentary;
// Every game prepares the text categories, as a game with play-by-play does.
extern bool dump_in_game_commentary_to_file;
// The storyline trace is written, and the text engine's usage report at shutdown.
extern bool storyline_trace_mode;
