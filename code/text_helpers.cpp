#include "text_helpers.h"

#include <array>
#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include "text_ring.h"

namespace {

// Plain forms of 0xC0..0xFF; "?" for bytes that are not accented letters. 0xDD (Y acute) is
// plain "Y": the old table gave "YSS", running on into the sharp s.
const char* const latin1_plain[64] = {
    "A", "A", "A", "A", "A", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I", "I", // C0
    "D", "N", "O", "O", "O", "O", "O",  "?", "O", "U", "U", "U", "U", "Y", "?", "?", // D0
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i", // E0
    "d", "n", "o", "o", "o", "o", "o",  "?", "o", "u", "u", "u", "u", "y", "p", "?", // F0
};

// The plain form of a byte for comparing: accented letters by their plain letters, every
// other byte (signs, symbols) as itself.
const char* plain_form(unsigned char c, char (&own)[2]) {
    if (c >= 0xC0) {
        const char* plain = latin1_plain[c - 0xC0];
        if (plain[0] != '?') return plain;
    }
    own[0] = char(c);
    own[1] = 0;
    return own;
}

// Reads a text as the sequence of its plain forms, byte by byte.
class FOLDED_READER {
public:
    FOLDED_READER(const char* text, bool lower) : next(text ? text : ""), lower(lower) {}
    unsigned char get() {
        while (!*pending) {
            if (!*next) return 0;
            pending = plain_form(static_cast<unsigned char>(*next++), own);
        }
        char c = *pending++;
        return static_cast<unsigned char>(lower ? latin1_to_lower(c) : c);
    }

private:
    const char* next;
    const char* pending = "";
    char own[2] = {0, 0};
    bool lower;
};

constexpr int32_t folded_copy_limit = 511;

void fold_copy(const char* text, char (&copy)[folded_copy_limit + 1]) {
    int32_t i = 0;
    for (; i < folded_copy_limit && text[i]; ++i)
        copy[i] = latin1_to_upper(fold_latin1_char(text[i]));
    copy[i] = 0;
}

struct TRANSLATION_ENTRY {
    std::string key;
    std::string translated;
};

// Sorted by key; searched by bisection.
std::vector<TRANSLATION_ENTRY>& translation_table() {
    static std::vector<TRANSLATION_ENTRY> table;
    return table;
}

size_t translation_lower_bound(const char* key) {
    const auto& table = translation_table();
    size_t low = 0;
    size_t high = table.size();
    while (low < high) {
        size_t middle = (low + high) / 2;
        if (std::strcmp(table[middle].key.c_str(), key) < 0)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

} // namespace

const char* transliterate_char(unsigned char c) {
    // Each ASCII byte stands for itself.
    static const auto ascii = [] {
        std::array<std::array<char, 2>, 128> table{};
        for (int i = 0; i < 128; ++i)
            table[size_t(i)] = {char(i), 0};
        return table;
    }();
    if (c < 0x80) return ascii[c].data();
    if (c < 0xC0) return "?";
    return latin1_plain[c - 0xC0];
}

char fold_latin1_char(char c) {
    auto u = static_cast<unsigned char>(c);
    if (u < 0xC0 || latin1_plain[u - 0xC0][0] == '?') return c;
    return latin1_plain[u - 0xC0][0];
}

int compare_text_folded(const char* a, const char* b, bool ignore_case) {
    FOLDED_READER first(a, ignore_case);
    FOLDED_READER second(b, ignore_case);
    for (;;) {
        unsigned char x = first.get();
        unsigned char y = second.get();
        if (x != y) return x < y ? -1 : 1;
        if (!x) return 0;
    }
}

int16_t find_text_folded(const char* text, const char* pattern) {
    if (!text || !pattern) return -1;
    char folded_text[folded_copy_limit + 1];
    char folded_pattern[folded_copy_limit + 1];
    fold_copy(text, folded_text);
    fold_copy(pattern, folded_pattern);
    const char* hit = std::strstr(folded_text, folded_pattern);
    return hit ? int16_t(hit - folded_text) : int16_t(-1);
}

const char* find_text_nocase(const char* text, const char* pattern) {
    if (!text || !pattern) return nullptr;
    for (const char* start = text;; ++start) {
        size_t i = 0;
        while (pattern[i] && latin1_to_upper(start[i]) == latin1_to_upper(pattern[i]))
            ++i;
        if (!pattern[i]) return start;
        if (!*start) return nullptr;
    }
}

void transliterate_text(const char* source, char* destination, int32_t size) {
    if (!destination || size < 1) return;
    destination[0] = 0;
    if (!source || size < 4) return;
    int32_t written = 0;
    for (const char* p = source; *p && written < size - 3; ++p)
        for (const char* plain = transliterate_char(static_cast<unsigned char>(*p)); *plain; ++plain)
            destination[written++] = *plain;
    destination[written] = 0;
}

void transliterate_scratch_text(char* destination) {
    // The scratch text may fill its whole buffer without a terminator.
    shared_text_buffer[shared_text_buffer_size - 1] = 0;
    transliterate_text(shared_text_buffer, destination, 1024);
}

int32_t text_to_int32(const char* text) {
    if (!text) return 0;
    long long value = std::strtoll(text, nullptr, 10);
    if (value > INT32_MAX) return INT32_MAX;
    if (value < INT32_MIN) return INT32_MIN;
    return int32_t(value);
}

int32_t read_link_numbers(const char* text, int32_t* first, int32_t* second, int32_t* third,
                          int32_t* fourth) {
    int32_t* out[4] = {first, second, third, fourth};
    for (int32_t* number : out)
        if (number) *number = -1;
    if (!text) return 0;
    int stored = 0;
    int32_t i = 0;
    while (text[i] && stored < 4) {
        if (text[i] < '0' || text[i] > '9') {
            ++i;
            continue;
        }
        int32_t run = i;
        while (text[i] >= '0' && text[i] <= '9')
            ++i;
        if (!text[i]) break; // a run that ends the text is not counted
        if (out[stored]) *out[stored] = text_to_int32(text + run);
        ++stored;
    }
    return i;
}

const char* translate_text(const char* text, bool* found) {
    if (found) *found = false;
    if (!text) return text;
    const auto& table = translation_table();
    size_t at = translation_lower_bound(text);
    if (at < table.size() && table[at].key == text) {
        if (found) *found = true;
        return table[at].translated.c_str();
    }
    return text;
}

bool add_translation(const char* key, const char* translated) {
    if (!key || !translated) return false;
    auto& table = translation_table();
    size_t at = translation_lower_bound(key);
    if (at < table.size() && table[at].key == key)
        table[at].translated = translated;
    else
        table.insert(table.begin() + std::ptrdiff_t(at), TRANSLATION_ENTRY{key, translated});
    return true;
}

void clear_translation_table() {
    translation_table().clear();
}

const QELM_STRING& get_html_escaped_copy(const char* text) {
    static thread_local QELM_STRING_RING<3> ring;
    QELM_STRING& copy = ring.take();
    copy.assign(text ? text : "");
    copy.html_escape();
    return copy;
}
