#include "link_markup.h"
#include "text_ring.h"

#include <cctype>
#include <cstring>
#include <string>

namespace {

void store(QELM_STRING& target, const std::string& text) {
    target.assign(text.c_str(), int32_t(text.size()));
}

// A parsed tag: the shown text, the kind (between ":" and "#") and the target (after "#").
struct LINK_TAG {
    std::string shown;
    std::string kind;
    std::string target;
    size_t end = 0; // index after the closing ">"
};

// Reads a complete tag at `start` (a "<"): a ":" before the closing ">" and a "#" after it.
bool read_tag(const std::string& text, size_t start, LINK_TAG& tag) {
    size_t close = text.find('>', start + 1);
    if (close == std::string::npos) return false;
    size_t colon = text.find(':', start + 1);
    if (colon == std::string::npos || colon > close) return false;
    size_t hash = text.find('#', colon + 1);
    if (hash == std::string::npos || hash > close) return false;
    tag.shown = text.substr(start + 1, colon - start - 1);
    tag.kind = text.substr(colon + 1, hash - colon - 1);
    tag.target = text.substr(hash + 1, close - hash - 1);
    tag.end = close + 1;
    return true;
}

// Rewrites every complete tag for which `convert` gives true (it appends the replacement).
template <typename CONVERT>
std::string rewrite_tags(const std::string& text, CONVERT convert) {
    std::string out;
    out.reserve(text.size() + 64);
    size_t i = 0;
    while (i < text.size()) {
        LINK_TAG tag;
        if (text[i] == '<' && read_tag(text, i, tag) && convert(tag, out)) {
            i = tag.end;
            continue;
        }
        out += text[i++];
    }
    return out;
}

void replace_all(std::string& text, const char* from, const char* to) {
    size_t from_length = std::strlen(from), to_length = std::strlen(to);
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to_length))
        text.replace(at, from_length, to);
}

const char* folder_of_kind(const std::string& kind) {
    if (kind == "player") return "../players/player_";
    if (kind == "team") return "../teams/team_";
    if (kind == "coach" || kind == "manager") return "../coaches/coach_";
    if (kind == "help") return "../../../../../help/help_";
    return nullptr;
}

// Three rotating per-thread results for copies that may exceed a text slot.
std::string& next_result() {
    thread_local RESULT_RING<std::string, 3> ring;
    std::string& result = ring.take();
    result.clear();
    return result;
}

} // namespace

void remove_link_markup(QELM_STRING& text) {
    std::string s = text.c_str();
    size_t from = 0;
    for (size_t lt = s.find('<', from); lt != std::string::npos; lt = s.find('<', from)) {
        size_t close = s.find('>', lt + 1);
        size_t colon = s.find(':', lt + 1);
        bool has_colon = colon != std::string::npos && (close == std::string::npos || colon < close);
        if (has_colon) s.erase(colon, close == std::string::npos ? std::string::npos : close - colon + 1);
        s.erase(lt, 1);
        from = lt;
    }
    store(text, s);
}

void strip_link_markup(QELM_STRING& text) {
    remove_link_markup(text);
}

void strip_page_links(QELM_STRING& text) {
    std::string out = rewrite_tags(text.c_str(), [](const LINK_TAG& tag, std::string& o) {
        if (tag.kind != "page") return false;
        o += tag.shown;
        return true;
    });
    store(text, out);
}

void convert_link_markup_to_html(QELM_STRING& text) {
    std::string s = text.c_str();
    replace_all(s, "\n", "<br>");
    replace_all(s, "(nl)", "<br>");
    std::string out = rewrite_tags(s, [](const LINK_TAG& tag, std::string& o) {
        const char* folder = folder_of_kind(tag.kind);
        if (!folder) return false;
        o += "<a href=\"";
        o += folder;
        o += tag.target;
        o += ".html\">";
        o += tag.shown;
        o += "</a>";
        return true;
    });
    store(text, out);
}

void convert_markup_links_to_html(QELM_STRING& text) {
    convert_link_markup_to_html(text);
}
void convert_links_to_html(QELM_STRING& text) {
    convert_link_markup_to_html(text);
}
void convert_link_markup(QELM_STRING& text) {
    convert_link_markup_to_html(text);
}

void convert_value_markup_to_html(QELM_STRING& text) {
    static const struct {
        const char* kind;
        const char* colour;
    } styles[] = {{"value_very_high", "#2299BB"},
                  {"value_high", "#33AA55"},
                  {"value_medium", "#b6af00"},
                  {"value_low", "#fa7000"},
                  {"value_very_low", "#DD5533"}};
    std::string out = rewrite_tags(text.c_str(), [](const LINK_TAG& tag, std::string& o) {
        if (tag.kind == "value_bold") {
            o += "<b>" + tag.shown + "</b>";
            return true;
        }
        for (const auto& style : styles) {
            if (tag.kind != style.kind) continue;
            o += "<span style=\"color:";
            o += style.colour;
            o += "\">" + tag.shown + "</span>";
            return true;
        }
        return false;
    });
    store(text, out);
}

void convert_value_styles_to_html(QELM_STRING& text) {
    convert_value_markup_to_html(text);
}

// One implementation: the string class owns the anchor parser.
void convert_report_links_to_markup(QELM_STRING& text) {
    text.convert_report_links();
}

const char* escape_blanks_for_url(const char* text) {
    std::string& out = next_result();
    for (const char* p = text ? text : ""; *p; p++) {
        if (*p == ' ')
            out += "%20";
        else
            out += *p;
    }
    return out.c_str();
}

const char* encode_spaces_in_url(const char* text) {
    return escape_blanks_for_url(text);
}

bool is_hex_text(const char* text) {
    if (!text || !text[0]) return false;
    for (const char* p = text; *p; p++)
        if (!std::isxdigit(static_cast<unsigned char>(*p))) return false;
    return true;
}
