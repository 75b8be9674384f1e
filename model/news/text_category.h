#pragma once
// The news text catalogue in memory: a category of interchangeable wordings (TEXT_CATEGORY), each
// wording with its usage rules and conditions (TEXT_OBJECT), and the subject table that tokens and
// conditions read. A category chooses one wording under its rules and fills its tokens.
#include <cstdint>
#include <string>
#include <vector>

// The kinds of the objects a text is about, as callers pass them with each subject.
enum TEXT_SUBJECT_KIND : int32_t {
    SUBJECT_GAME = 1,
    SUBJECT_PLAYER = 2,
    SUBJECT_PERSON = 7,
    SUBJECT_TEAM = 8,
    SUBJECT_TEXT = 9,
    SUBJECT_SUB_LEAGUE = 10,
    SUBJECT_LEAGUE = 11,
    SUBJECT_CONTRACT = 12,
    SUBJECT_COACH = 13,
    SUBJECT_HUMAN_MANAGER = 14,
    SUBJECT_OWNER = 15,
    SUBJECT_OWNER_GOAL = 16,
    SUBJECT_NONE = 17,
};

struct TEXT_SUBJECT {
    const void* pointer = nullptr;
    int32_t kind = SUBJECT_NONE;
    int32_t id = -1;
};

constexpr int32_t TEXT_SUBJECT_SLOTS = 10;
// Slots 1 to 6 (0-based 0..5) take a caller's pairs; 7 to 10 belong to the storyline engine.
constexpr int32_t TEXT_CALLER_SLOTS = 6;

struct TEXT_SUBJECT_TABLE {
    TEXT_SUBJECT slots[TEXT_SUBJECT_SLOTS];
    void clear();
    // Puts (pointer, kind) into slot `index` (0-based); a null pointer is stored as none.
    void set(int32_t index, const void* pointer, int32_t kind);
};

struct TEXT_CONDITION {
    int32_t code = 0;
    double value = 0;
};

class TEXT_OBJECT {
public:
    std::string text;
    bool has_text = false;
    int32_t game_count = 0;
    int32_t total_count = 0;
    int32_t forced_count = 0;
    int32_t id = 0;
    std::vector<TEXT_CONDITION> conditions;
    std::vector<TEXT_OBJECT*> exclusions_1; // not owned; wordings of the same catalogue
    std::vector<TEXT_OBJECT*> exclusions_2;
    bool has_exclusions_1 = false, has_exclusions_2 = false; // a MUTEX element was read
    double usage_chance = -1;                                // percent per game; -1 none
    uint8_t available = 1;
    uint8_t once_per_half_inning = 0, used_this_half_inning = 0;
    uint8_t once_per_game = 0, used_this_game = 0;
    int16_t condition_result = -1;
    int32_t category_id = 0;

    bool is_special() const { return !conditions.empty() || usage_chance > 0; }
    void prepare_for_game();
    // Counts the use and puts the text (with the debug prefix when asked) into `result`.
    void mark_used(std::string& result);
};

class TEXT_CATEGORY {
public:
    int32_t last_text_id = -1;
    TEXT_OBJECT* current_text_object = nullptr;
    TEXT_SUBJECT_TABLE* subjects = nullptr;
    int32_t id = 0;
    uint8_t indexed = 0;
    uint8_t ordered_once = 0;
    int32_t group_id = 0;
    int32_t calls = 0, failures = 0, relaxations = 0;
    int32_t examined = 0;
    uint8_t has_special = 0;
    std::vector<TEXT_OBJECT*> text_objects; // owned
    int32_t position = 0;

    TEXT_CATEGORY() = default;
    ~TEXT_CATEGORY();
    TEXT_CATEGORY(const TEXT_CATEGORY&) = delete;
    TEXT_CATEGORY& operator=(const TEXT_CATEGORY&) = delete;

    void set_id(int32_t category_id);
    // Chooses a wording under the usage rules and fills its tokens into `result`; false (with the
    // "didn't find" text in `result`) when none could be chosen.
    bool get_text(TEXT_SUBJECT_TABLE& table, std::string& result, int32_t index);
    void prepare_for_game();
    void order_texts();
    bool check_conditions(const TEXT_OBJECT& object);

    // Tokens (text_tokens.cpp).
    void replace_tokens(std::string& text);
    // The n-th (from 1) subject of a kind, with the league, sub-league and person fallbacks.
    const TEXT_SUBJECT* get_subject_slot(int32_t kind, int32_t n) const;
    const void* get_subject(int32_t kind, int32_t n) const;
};

// Whether a category id keeps its wordings in a fixed order chosen by the caller's index.
bool is_indexed_category(int32_t id);
// The escapes of catalogue texts: backslash-quote and backslash-apostrophe lose the backslash.
std::string unescape_catalogue_text(const char* text);

// What went wrong while texts were made since the program started: the text commands print them
// and the season audits read them.
struct TEXT_RUN_COUNTERS {
    int64_t unknown_fields = 0;
    int64_t missing_subjects = 0;
    int64_t categories_not_found = 0;
    int64_t give_ups = 0;
    int64_t replacement_caps = 0;
};
extern TEXT_RUN_COUNTERS text_run_counters;
// "unknown-fields N missing-subjects N categories-not-found N give-ups N replacement-caps N".
std::string describe_text_run_counters();

// A text whose replacements keep bringing tokens back stops after this many in one text.
constexpr int32_t MAX_TOKEN_REPLACEMENTS = 500;
// A choice gives up after this many laps over a category.
constexpr int32_t MAX_CHOICE_PASSES = 9999;
