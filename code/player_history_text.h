#pragma once
// A player's career history file, "player_<id>_history.txt" in the game's player text folder:
// one event per line, "YYYYMMDD", a tab, an optional "[A]" "[W]" "[I]" "[S]" "[G]" tag and the
// text. The lines arrive through the text-file cache (kind 14); these read and replace it.
#include <cstdint>

#include "qelm_string.h"

// History tabs: 0 everything, then the categories a line belongs to.
enum PLAYER_HISTORY_CATEGORY : int32_t {
    PLAYER_HISTORY_ALL = 0,
    PLAYER_HISTORY_GENERAL = 1,
    PLAYER_HISTORY_ACCOMPLISHMENTS = 2,
    PLAYER_HISTORY_AWARDS = 3,
    PLAYER_HISTORY_INJURIES = 4,
    PLAYER_HISTORY_SCOUTING = 5,
};

// The category of one history line's text (tag letter, else key words); 0 when the tag letter
// is unknown.
int32_t player_history_category(const char* text_after_date);

// The history of one tab: each kept line as the date (style 2), ": " and its text, lines of the
// same date joined with " ... "; "No history data found" when nothing is kept.
QELM_STRING get_player_history_text(int32_t player_id, int32_t category);

// The whole file, each line with its first tab made a blank and followed by "\n"; empty when
// the file cannot be read.
QELM_STRING load_player_history_file(int32_t player_id);
QELM_STRING read_player_history_text(int32_t player_id);

// Replaces the file with the text; nothing for a null or empty text. False when it could not
// be written.
bool save_player_history_file(int32_t player_id, const char* text);
bool write_player_history_text(int32_t player_id, const char* text);
bool save_player_history_text(int32_t player_id, const char* text);
// Appends the text to the file (created when missing); nothing for a null or empty text.
bool append_player_history_text(int32_t player_id, const char* text);
