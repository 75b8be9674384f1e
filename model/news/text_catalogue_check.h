#pragma once
// Holds a loaded catalogue to the category registry: every registered category present with its
// minimum of wordings, every token's field known to its resolver and its subject among the kinds
// the caller passes (or their fallbacks), every condition code tested, and the loader's own
// problems (unknown attributes and tags, exclusions naming no earlier wording, XML errors).
#include <cstdint>
#include <string>
#include <vector>

class TEXT_ENGINE;

struct TEXT_CHECK_FINDING {
    std::string kind; // "missing", "below-minimum", "bad-token", "bad-condition", "load", "unregistered"
    int32_t category_id = 0;
    int32_t text_id = 0;
    int32_t line = 0; // for load problems
    std::string detail;
};

struct TEXT_CHECK_AREA {
    std::string area;
    int32_t categories = 0;
    int32_t texts = 0;
};

struct TEXT_CHECK_REPORT {
    int32_t categories = 0, texts = 0, registered = 0;
    int32_t missing = 0, below_minimum = 0, bad_tokens = 0, bad_conditions = 0, load_problems = 0;
    std::vector<TEXT_CHECK_AREA> areas;
    std::vector<TEXT_CHECK_FINDING> findings;
    // Any finding but an unregistered category.
    bool has_faults() const;
    // "categories N texts M registered R missing 0 below-minimum 0 bad-tokens 0 bad-conditions 0".
    std::string summary_line() const;
};

// The tokens of a text ("[%...]" inner texts as written), in order.
std::vector<std::string> find_text_tokens(const std::string& text);
// Why a token cannot be filled for a category passing `kinds` (0-ended, null: kinds unknown, so
// only the field is checked); empty when it can.
std::string check_text_token(const std::string& token, const int32_t* kinds);
TEXT_CHECK_REPORT check_text_catalogue(const TEXT_ENGINE& engine);
