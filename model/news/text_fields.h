#pragma once
// The token resolvers as tables: each resolver is a leading word, the subject kind it reads, the
// slot markers it accepts and its table of field names with the function that writes each. The
// token scanner routes by these tables and the catalogue checker reads them to know every field.
#include <cstdint>
#include <string>

class TEXT_CATEGORY;
class PERSON;
class PLAYER;

struct TEXT_FIELD;
// Writes one field's value for the selected subject (null for resolvers that choose none).
using TEXT_FIELD_FUNCTION = void (*)(const TEXT_CATEGORY& category, const void* subject,
                                     const TEXT_FIELD& field, std::string& out);

struct TEXT_FIELD {
    const char* name;
    TEXT_FIELD_FUNCTION produce;
    // For the resolver of other fields: the subject kind the field reads (0 none).
    int32_t needs_kind;
    // For table-driven families: the row of their own table the field stands for.
    int32_t row = -1;
};

// What an unknown field writes.
enum TEXT_UNKNOWN_FIELD : int32_t {
    UNKNOWN_GIVES_TOKEN = 0,     // the token text as received, marker included
    UNKNOWN_GIVES_WORK_TEXT = 1, // the token without its marker
    UNKNOWN_GIVES_NOTHING = 2,   // the token becomes a blank
};

struct TEXT_RESOLVER {
    const char* word;
    int32_t kind;    // the subject kind it selects; 0 for none
    int32_t markers; // highest "#n" it reads, 0 for none
    const TEXT_FIELD* fields;
    int32_t field_count;
    TEXT_UNKNOWN_FIELD unknown;
};

// The number of rows of a field table.
template <int32_t N>
constexpr int32_t count_of(const TEXT_FIELD (&)[N]) {
    return N;
}

// The resolvers in the scanner's order of leading words; the last one (word "") takes every token
// that starts with none of the others.
const TEXT_RESOLVER* const* text_resolvers(int32_t& count);
// The resolver a lower-case token goes to.
const TEXT_RESOLVER& find_text_resolver(const std::string& token);
// The field of a resolver named exactly `name`; null when none.
const TEXT_FIELD* find_text_field(const TEXT_RESOLVER& resolver, const std::string& name);
// Removes the first slot marker "#1".."#<markers>" standing after the first character; its
// number, or 0 when there is none.
int32_t take_slot_marker(std::string& work, int32_t markers);
// Resolves one lower-case token into `out` (left empty when it gives nothing).
void resolve_text_token(const TEXT_CATEGORY& category, const std::string& token, std::string& out);

// The resolver tables of each family (text_fields_*.cpp).
extern const TEXT_RESOLVER person_resolver, player_resolver, teamplayer_resolver, coach_resolver,
    human_resolver, team_resolver, league_resolver, subleague_resolver, game_resolver, batting_resolver,
    fielding_resolver, pitching_resolver, injury_resolver, help_resolver, ownergoal_resolver, other_resolver;

// Helpers the families share.
const PLAYER* person_as_player(const void* person);
void random_person_name(const PERSON* person, std::string& out);
void add_person_descriptor(std::string& out, const PERSON* person, int32_t mode);
// The first character made upper case by the program's Latin-1 rule.
void capitalise_first(std::string& text);
std::string lower_text(const char* text);
// The word of a position code: singular, lower case ("first baseman").
std::string position_word(int32_t code);
// The 8-bit one-half sign.
constexpr char HALF_SIGN = char(189);
std::string append_half_sign(const std::string& text);
std::string single_char_text(unsigned char value);
