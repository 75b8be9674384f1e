#pragma once
// TEXT_ENGINE is the loaded news text catalogue: its categories in file order, the subject table
// the callers fill, and the one entry point of every composer, get_category_text.
#include <cstdint>
#include <string>
#include <vector>

#include "qelm_string.h"
#include "text_category.h"

class DATABASE;
class FOLDER;

// A problem the catalogue reader met: the loader's message, the category and wording it was in
// (0 when none) and the line of the file.
struct TEXT_LOAD_PROBLEM {
    std::string message;
    int32_t category_id = 0;
    int32_t text_id = 0;
    int32_t line = 0;
};

class TEXT_ENGINE {
public:
    QELM_STRING version;
    std::vector<TEXT_CATEGORY*> categories; // owned, file order
    TEXT_SUBJECT_TABLE subjects;
    uint8_t game_specific = 0;
    uint8_t loaded = 0;
    // What the last load met; each was also shown in the error box.
    std::vector<TEXT_LOAD_PROBLEM> problems;

    TEXT_ENGINE() = default;
    ~TEXT_ENGINE();
    TEXT_ENGINE(const TEXT_ENGINE&) = delete;
    TEXT_ENGINE& operator=(const TEXT_ENGINE&) = delete;

    void delete_categories();
    // Loads "english.xml" of the game's "text" folder when the database's game has one (the
    // game-specific flag set), else of the user's or the installation's "text" folder.
    bool my_load_text_file(const DATABASE* database);
    // Loads one catalogue file; false (both flags cleared) when it is not well-formed.
    bool load_file(const FOLDER& folder, const char* name);
    // Loads catalogue text held in memory (tests, the fuzz harness).
    bool load_text(const char* text, int32_t length);

    // The chosen and filled wording of a category for up to six (subject, kind) pairs; kinds of
    // unused pairs are SUBJECT_NONE. Slots 7 to 10 are emptied first: only the storyline engine,
    // which binds its own table, puts subjects there.
    QELM_STRING get_category_text(int32_t category_id, const void* s1 = nullptr, int32_t k1 = SUBJECT_NONE,
                                  const void* s2 = nullptr, int32_t k2 = SUBJECT_NONE,
                                  const void* s3 = nullptr, int32_t k3 = SUBJECT_NONE,
                                  const void* s4 = nullptr, int32_t k4 = SUBJECT_NONE,
                                  const void* s5 = nullptr, int32_t k5 = SUBJECT_NONE,
                                  const void* s6 = nullptr, int32_t k6 = SUBJECT_NONE, int32_t index = -1);
    TEXT_CATEGORY* find_category(int32_t category_id) const;
    // Every category prepared for a new game and put in its order.
    void prepare_categories();
    void clear_half_inning_marks();
    // The usage report "text_engine.txt" into `folder`; false when it cannot be written.
    bool write_debug_info(const FOLDER& folder);
    // The same report as text.
    std::string build_debug_report();

private:
    bool finish_load(bool parsed);
};

// The program's one engine; null until a game's load or a tool makes it.
extern TEXT_ENGINE* text_engine;
// The engine, made when there is none.
TEXT_ENGINE& get_text_engine();
void delete_text_engine();

// The database load's part: loads the game's own catalogue when it has one, else keeps or loads
// the default one. False when no catalogue could be loaded at all.
bool load_text_engine_for_database(DATABASE& database);
