#pragma once
// The files of a saved game that the online-league file engine copies, packs and checksums, with
// whether each belongs to the league file set and whether a failed copy of it is an error.
#include <cstdint>

#include "qelm_string.h"

class GAME_FILE_ENTRY {
public:
    QELM_STRING name;
    uint8_t is_league_file = 0;
    uint8_t is_critical = 0;
    uint32_t crc32 = 0; // 0 until the file engine computes it

    GAME_FILE_ENTRY(const char* file_name, bool league_file, bool critical);
};

// The program's list, in the fixed order of the table: made on first use, owned here.
int32_t count_game_files();
GAME_FILE_ENTRY& get_game_file(int32_t index);

// The speech engine's pronunciation entries: a word and how it is said.
struct PRONUNCIATION_ENTRY {
    const char* word = nullptr;
    const char* pronunciation = nullptr;
};
// Case-blind by word, -1, 0 or 1; an entry without a word first.
int32_t compare_pronunciation_entries(const PRONUNCIATION_ENTRY& a, const PRONUNCIATION_ENTRY& b);
