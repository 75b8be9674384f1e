#include "qelm_string.h"

#include <climits>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <string>
#include <utility>

#include "clipboard.h"

int32_t qelm_string_min_allocation = 50;
bool qelm_string_c_case_mapping = false;

namespace {

// Formatted texts are cut at this many bytes, as every formatting buffer of the program is.
constexpr int printf_limit = 1023;

// True when `value` points into the buffer, so a copy must be taken before it moves.
bool points_into(const QELM_STRING& s, const char* value) {
    return value && s.text && value >= s.text && value < s.text + s.allocated;
}

} // namespace

char latin1_to_upper(char c) {
    auto u = static_cast<unsigned char>(c);
    if (u >= 'a' && u <= 'z') return char(u - 32);
    if (!qelm_string_c_case_mapping && u >= 0xE0 && u <= 0xFE && u != 0xF7) return char(u - 32);
    return c;
}

char latin1_to_lower(char c) {
    auto u = static_cast<unsigned char>(c);
    if (u >= 'A' && u <= 'Z') return char(u + 32);
    if (!qelm_string_c_case_mapping && u >= 0xC0 && u <= 0xDE && u != 0xD7) return char(u + 32);
    return c;
}

QELM_STRING::QELM_STRING() : min_allocation(qelm_string_min_allocation) {}

QELM_STRING::QELM_STRING(const char* initial) : min_allocation(qelm_string_min_allocation) {
    assign(initial);
}

QELM_STRING::QELM_STRING(QELM_STRING_CAPACITY capacity) : min_allocation(qelm_string_min_allocation) {
    if (capacity.characters >= 0) reserve(capacity.characters);
}

QELM_STRING::QELM_STRING(const QELM_STRING& other) : min_allocation(qelm_string_min_allocation) {
    if (other.text) assign(other.text);
}

QELM_STRING::QELM_STRING(QELM_STRING&& other) noexcept
    : text(other.text), allocated(other.allocated), min_allocation(other.min_allocation) {
    other.text = nullptr;
    other.allocated = 0;
}

QELM_STRING& QELM_STRING::operator=(const QELM_STRING& other) {
    if (this != &other) assign(other.text);
    return *this;
}

QELM_STRING& QELM_STRING::operator=(QELM_STRING&& other) noexcept {
    if (this != &other) {
        std::free(text);
        text = other.text;
        allocated = other.allocated;
        other.text = nullptr;
        other.allocated = 0;
    }
    return *this;
}

QELM_STRING& QELM_STRING::operator=(const char* other) {
    assign(other);
    return *this;
}

QELM_STRING::~QELM_STRING() {
    std::free(text);
}

int32_t QELM_STRING::length() const {
    return text ? int32_t(std::strlen(text)) : 0;
}

void QELM_STRING::free_text() {
    std::free(text);
    text = nullptr;
    allocated = 0;
}

bool QELM_STRING::reserve(int32_t count) {
    if (count < 0 || count >= INT32_MAX) return false;
    int32_t needed = count + 1;
    if (text && allocated >= needed) return true;
    int64_t size = needed;
    if (size < min_allocation) size = min_allocation;
    // Appending one piece at a time must not copy the whole text each time.
    if (text && size < int64_t(allocated) + allocated / 2) size = int64_t(allocated) + allocated / 2;
    if (size > INT32_MAX) size = INT32_MAX;
    char* bigger = static_cast<char*>(std::realloc(text, size_t(size)));
    if (!bigger) return false;
    if (!text) bigger[0] = 0;
    text = bigger;
    allocated = int32_t(size);
    return true;
}

void QELM_STRING::assign(const char* value) {
    if (!value) {
        if (min_allocation == 0)
            free_text();
        else if (text)
            text[0] = 0;
        return;
    }
    assign(value, int32_t(std::strlen(value)));
}

void QELM_STRING::assign(const char* value, int32_t count) {
    if (!value || count <= 0) {
        if (text) text[0] = 0;
        if (!value && min_allocation == 0) free_text();
        return;
    }
    if (points_into(*this, value)) {
        // A part of our own text: move it to the front; the buffer is already big enough.
        std::memmove(text, value, size_t(count));
        text[count] = 0;
        return;
    }
    if (!reserve(count)) return;
    std::memcpy(text, value, size_t(count));
    text[count] = 0;
}

void QELM_STRING::append(const char* value) {
    if (!value || !value[0]) return;
    int32_t old_length = length();
    int32_t count = int32_t(std::strlen(value));
    if (count > INT32_MAX - 1 - old_length) return;
    std::ptrdiff_t inside = points_into(*this, value) ? value - text : -1;
    if (!reserve(old_length + count)) return;
    if (inside >= 0) value = text + inside;
    std::memmove(text + old_length, value, size_t(count));
    text[old_length + count] = 0;
}

void QELM_STRING::append(const QELM_STRING& value) {
    append(value.text);
}

void QELM_STRING::append_char(char c) {
    if (!c) return;
    char pair[2] = {c, 0};
    append(pair);
}

void QELM_STRING::append_int(int32_t value) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%d", value);
    append(digits);
}

void QELM_STRING::printf(const char* format, ...) {
    va_list args;
    va_start(args, format);
    vprintf(format, args);
    va_end(args);
}

void QELM_STRING::append_printf(const char* format, ...) {
    if (!format) return;
    char buffer[printf_limit + 1];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    append(buffer);
}

void QELM_STRING::vprintf(const char* format, va_list args) {
    if (!format) {
        assign(nullptr);
        return;
    }
    char buffer[printf_limit + 1];
    std::vsnprintf(buffer, sizeof buffer, format, args);
    assign(buffer);
}

int QELM_STRING::compare(const char* other) const {
    return compare_text(other, false);
}

int QELM_STRING::compare_text(const char* other, bool ignore_case) const {
    const auto* mine = reinterpret_cast<const unsigned char*>(c_str());
    const auto* theirs = reinterpret_cast<const unsigned char*>(other ? other : "");
    for (;; ++mine, ++theirs) {
        unsigned a = *mine;
        unsigned b = *theirs;
        if (ignore_case) {
            a = static_cast<unsigned char>(latin1_to_lower(char(a)));
            b = static_cast<unsigned char>(latin1_to_lower(char(b)));
        }
        if (a != b) return a < b ? -1 : 1;
        if (!a) return 0;
    }
}

int QELM_STRING::compare(const QELM_STRING& other, bool ignore_case) const {
    return compare_text(other.text, ignore_case);
}

bool QELM_STRING::equals(const char* other) const {
    return std::strcmp(c_str(), other ? other : "") == 0;
}

bool QELM_STRING::operator==(const QELM_STRING& other) const {
    return equals(other.text);
}

QELM_STRING QELM_STRING::operator+(const char* other) const {
    QELM_STRING result(text);
    result.append(other);
    return result;
}

QELM_STRING QELM_STRING::operator+(const QELM_STRING& other) const {
    return *this + other.text;
}

bool QELM_STRING::get_from_data_device(DATA_DEVICE& device) {
    int32_t count = 0;
    if (!device.read_int(count)) return false;
    // The length comes from a file: check it before allocating for it.
    if (!device.length_fits(count)) {
        device.failure = 1;
        assign(nullptr);
        return false;
    }
    if (count == 0) {
        assign(nullptr);
        return true;
    }
    if (!reserve(count)) {
        device.failure = 1;
        return false;
    }
    if (!device.read_block(text, count)) {
        text[0] = 0;
        return false;
    }
    text[count] = 0;
    return true;
}

bool QELM_STRING::put_to_data_device(DATA_DEVICE& device) {
    int32_t count = length();
    if (!device.write_int(count)) return false;
    return count == 0 || device.write_block(text, count);
}

bool QELM_STRING::splice(int32_t position, int32_t remove, const char* value, int32_t count) {
    int32_t old_length = length();
    if (position < 0 || position > old_length || remove < 0 || remove > old_length - position) return false;
    if (!value || count < 0) count = 0;
    int64_t new_length = int64_t(old_length) - remove + count;
    if (new_length >= INT32_MAX) return false;
    char* copy = nullptr;
    if (count > 0 && points_into(*this, value)) {
        copy = static_cast<char*>(std::malloc(size_t(count)));
        if (!copy) return false;
        std::memcpy(copy, value, size_t(count));
        value = copy;
    }
    bool ok = reserve(int32_t(new_length));
    if (ok) {
        std::memmove(text + position + count, text + position + remove,
                     size_t(old_length - position - remove) + 1);
        if (count > 0) std::memcpy(text + position, value, size_t(count));
    }
    std::free(copy);
    return ok;
}

void QELM_STRING::set_int(int32_t value) {
    printf("%d", value);
}

void QELM_STRING::set_short(int16_t value) {
    printf("%hd", value);
}

int32_t QELM_STRING::find(const char* pattern, int32_t start, bool case_sensitive) const {
    if (!pattern || !pattern[0] || !text) return -1;
    int32_t own_length = length();
    if (start < 0 || start >= own_length) return -1;
    if (case_sensitive) {
        const char* hit = std::strstr(text + start, pattern);
        return hit ? int32_t(hit - text) : -1;
    }
    int32_t pattern_length = int32_t(std::strlen(pattern));
    for (int32_t i = start; i + pattern_length <= own_length; ++i) {
        int32_t j = 0;
        while (j < pattern_length && latin1_to_lower(text[i + j]) == latin1_to_lower(pattern[j]))
            ++j;
        if (j == pattern_length) return i;
    }
    return -1;
}

int32_t QELM_STRING::find_last(const char* pattern) const {
    if (!pattern || !pattern[0] || !text) return -1;
    int32_t last = -1;
    for (const char* hit = std::strstr(text, pattern); hit; hit = std::strstr(hit + 1, pattern))
        last = int32_t(hit - text);
    return last;
}

const char* QELM_STRING::tail(int32_t index) const {
    if (index < 0 || index > length()) return "";
    return c_str() + index;
}

bool QELM_STRING::substring(QELM_STRING& out, int32_t start, int32_t end) const {
    int32_t own_length = length();
    if (end == -1) end = own_length - 1;
    if (start < 0 || start >= own_length || end < start || end >= own_length) {
        out.assign(nullptr);
        return false;
    }
    out.assign(text + start, end - start + 1);
    return true;
}

QELM_STRING QELM_STRING::substring(int32_t start, int32_t end) const {
    QELM_STRING part;
    substring(part, start, end);
    return part;
}

bool QELM_STRING::erase(int32_t start, int32_t end) {
    int32_t own_length = length();
    if (end == -1) end = own_length - 1;
    if (start < 0 || start >= own_length || end < start || end >= own_length) return false;
    return splice(start, end - start + 1, nullptr, 0);
}

bool QELM_STRING::insert(const char* value, int32_t position) {
    if (position < 0 || position > length()) return false;
    if (!value || !value[0]) return true;
    return splice(position, 0, value, int32_t(std::strlen(value)));
}

bool QELM_STRING::replace_next(const char* find_text, const char* replacement, int32_t& offset) {
    if (!find_text || !find_text[0] || !text) return false;
    if (offset < 0 || offset > length()) return false;
    const char* hit = std::strstr(text + offset, find_text);
    if (!hit) return false;
    auto position = int32_t(hit - text);
    int32_t count = replacement ? int32_t(std::strlen(replacement)) : 0;
    if (!splice(position, int32_t(std::strlen(find_text)), replacement, count)) return false;
    offset = position + count;
    return true;
}

bool QELM_STRING::replace_next(const char* find_text, const char* replacement, int32_t* offset) {
    int32_t from = 0;
    if (!offset) offset = &from;
    return replace_next(find_text, replacement, *offset);
}

bool QELM_STRING::replace_text(const char* find_text, const char* replacement, int32_t start) {
    return replace_next(find_text, replacement, start);
}

bool QELM_STRING::replace_all_text(const char* find_text, const char* replacement, int32_t start) {
    if (!find_text || !find_text[0] || !text) return false;
    int32_t own_length = length();
    if (start < 0 || start > own_length) return false;
    size_t find_length = std::strlen(find_text);
    size_t replacement_length = replacement ? std::strlen(replacement) : 0;
    // One pass into a new buffer: a text with many hits must not be moved once per hit.
    std::string built(text, size_t(start));
    const char* from = text + start;
    bool found = false;
    for (const char* hit = std::strstr(from, find_text); hit; hit = std::strstr(from, find_text)) {
        built.append(from, size_t(hit - from));
        built.append(replacement ? replacement : "", replacement_length);
        from = hit + find_length;
        found = true;
    }
    if (!found) return false;
    built.append(from);
    if (built.size() >= size_t(INT32_MAX)) return false;
    assign(built.c_str(), int32_t(built.size()));
    return true;
}

namespace {

bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

} // namespace

void QELM_STRING::trim_left() {
    if (!text) return;
    int32_t count = 0;
    while (is_blank(text[count]))
        ++count;
    if (count > 0) splice(0, count, nullptr, 0);
}

void QELM_STRING::trim_right() {
    if (!text) return;
    int32_t end = length();
    while (end > 0 && is_blank(text[end - 1]))
        --end;
    text[end] = 0;
}

void QELM_STRING::trim() {
    trim_right();
    trim_left();
}

void QELM_STRING::to_upper() {
    for (char* p = text; p && *p; ++p)
        *p = latin1_to_upper(*p);
}

void QELM_STRING::to_lower() {
    for (char* p = text; p && *p; ++p)
        *p = latin1_to_lower(*p);
}

namespace {

bool is_latin1_letter(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c != 0xD7 && c != 0xF7);
}

} // namespace

void QELM_STRING::capitalise_words() {
    bool in_word = false;
    for (char* p = text; p && *p; ++p) {
        auto c = static_cast<unsigned char>(*p);
        bool word_char = is_latin1_letter(c) || (c >= '0' && c <= '9') || c == '\'';
        if (word_char && !in_word) *p = latin1_to_upper(*p);
        in_word = word_char;
    }
}

void QELM_STRING::html_escape() {
    if (!text || !std::strpbrk(text, "\"%&'<>")) return;
    std::string escaped;
    for (const char* p = text; *p; ++p) {
        switch (*p) {
        case '"':
            escaped += "&quot;";
            break;
        case '%':
            escaped += "&#37;";
            break;
        case '&':
            escaped += "&amp;";
            break;
        case '\'':
            escaped += "&#39;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        default:
            escaped += *p;
        }
    }
    if (escaped.size() < size_t(INT32_MAX)) assign(escaped.c_str(), int32_t(escaped.size()));
}

namespace {

const char base64_digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int base64_value(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

} // namespace

void QELM_STRING::base64_encode_text() {
    if (is_empty()) return;
    const auto* in = reinterpret_cast<const unsigned char*>(text);
    size_t count = std::strlen(text);
    std::string out;
    out.reserve((count + 2) / 3 * 4);
    for (size_t i = 0; i < count; i += 3) {
        uint32_t block = uint32_t(in[i]) << 16;
        if (i + 1 < count) block |= uint32_t(in[i + 1]) << 8;
        if (i + 2 < count) block |= in[i + 2];
        out += base64_digits[(block >> 18) & 63];
        out += base64_digits[(block >> 12) & 63];
        out += i + 1 < count ? base64_digits[(block >> 6) & 63] : '=';
        out += i + 2 < count ? base64_digits[block & 63] : '=';
    }
    if (out.size() < size_t(INT32_MAX)) assign(out.c_str(), int32_t(out.size()));
}

bool QELM_STRING::base64_decode_text() {
    if (is_empty()) return true;
    std::string out;
    uint32_t block = 0;
    int bits = 0;
    bool padding = false;
    for (const char* p = text; *p; ++p) {
        auto c = static_cast<unsigned char>(*p);
        if (is_blank(char(c))) continue;
        if (c == '=') {
            padding = true;
            continue;
        }
        int value = base64_value(c);
        if (value < 0 || padding) return false; // not Base64, or data after the padding
        block = (block << 6) | uint32_t(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += char((block >> bits) & 0xFF);
        }
    }
    if (bits >= 6) return false; // a lone digit cannot stand for a byte
    // Decoded bytes are text: they end at the first NUL.
    assign(out.c_str());
    return true;
}

namespace {

struct REPORT_LINK_KIND {
    const char* prefix;
    const char* markup;
};

// The anchors the report writer puts into history texts, and the markup each becomes.
const REPORT_LINK_KIND report_link_kinds[] = {
    {"<a href=\"../players/player_", ":player#"},
    {"<a href=\"../teams/team_", ":team#"},
    {"<a href=\"../coaches/coach_", ":coach#"},
    {"<a href=\"../../../../../help/help_", ":help#"},
};

// A link target must stay inside its tag.
bool plain_link_target(const char* from, const char* to) {
    for (; from < to; ++from)
        if (*from == '"' || *from == '<' || *from == '>') return false;
    return true;
}

} // namespace

void QELM_STRING::convert_report_links() {
    if (!text || !std::strstr(text, "<a href=\"")) return;
    static const char target_end[] = ".html\">";
    static const char anchor_end[] = "</a>";
    std::string out;
    const char* p = text;
    while (*p) {
        bool converted = false;
        if (*p == '<') {
            for (const REPORT_LINK_KIND& kind : report_link_kinds) {
                size_t prefix_length = std::strlen(kind.prefix);
                if (std::strncmp(p, kind.prefix, prefix_length) != 0) continue;
                const char* id = p + prefix_length;
                const char* id_end = std::strstr(id, target_end);
                if (!id_end || id_end == id || !plain_link_target(id, id_end)) break;
                const char* name = id_end + sizeof target_end - 1;
                const char* name_end = std::strstr(name, anchor_end);
                if (!name_end || std::memchr(name, '<', size_t(name_end - name))) break;
                out += '<';
                out.append(name, size_t(name_end - name));
                out += kind.markup;
                out.append(id, size_t(id_end - id));
                out += '>';
                p = name_end + sizeof anchor_end - 1;
                converted = true;
                break;
            }
        }
        if (!converted) out += *p++;
    }
    if (out.size() < size_t(INT32_MAX)) assign(out.c_str(), int32_t(out.size()));
}

bool QELM_STRING::paste_from_clipboard() {
    QELM_STRING pasted;
    if (!get_clipboard_text(pasted) || pasted.is_empty()) return false;
    assign(pasted.text);
    return true;
}
