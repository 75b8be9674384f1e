#include "news_reply.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <strings.h>

NEWS_ITEM news_item;

void NEWS_ITEM::clear() {
    id = 0;
    title.assign(nullptr);
    message.assign(nullptr);
    for (int32_t i = 0; i < 3; i++) {
        link_text[i].assign(nullptr);
        link_url[i].assign(nullptr);
    }
}

namespace {

// The content of the first <name>...</name> (attributes allowed) in [from, to); false when the
// element is missing. An empty element <name/> gives "".
bool element_content(const std::string& xml, size_t from, size_t to, const char* name, std::string& content) {
    std::string open = std::string("<") + name;
    for (size_t at = xml.find(open, from); at != std::string::npos && at < to; at = xml.find(open, at + 1)) {
        size_t after = at + open.size();
        char c = after < xml.size() ? xml[after] : 0;
        if (c != '>' && c != '/' && c != ' ' && c != '\t' && c != '\r' && c != '\n') continue;
        size_t close = xml.find('>', after);
        if (close == std::string::npos || close >= to) return false;
        if (xml[close - 1] == '/') {
            content.clear();
            return true;
        }
        size_t end = xml.find(std::string("</") + name + ">", close + 1);
        if (end == std::string::npos || end > to) return false;
        content = xml.substr(close + 1, end - close - 1);
        return true;
    }
    return false;
}

void append_code_point(std::string& out, uint32_t code) {
    if (code == 0) return;
    if (code <= 0xFF) {
        out += char(code);
        return;
    }
    // Characters beyond Latin-1 travel as the text engine's escape run.
    char run[16];
    std::snprintf(run, sizeof run, "\x01,%04X\x01", code > 0xFFFF ? 0xFFFDu : code);
    out += run;
}

// One character of UTF-8 at `i` (advanced past it); a byte that starts no valid sequence is
// taken as Latin-1.
uint32_t next_code_point(const std::string& text, size_t& i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    size_t extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    bool valid = extra > 0 && i + extra < text.size();
    for (size_t k = 1; valid && k <= extra; k++)
        valid = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
    if (!valid) {
        i++;
        return c;
    }
    uint32_t code = c & (0x3F >> extra);
    for (size_t k = 1; k <= extra; k++)
        code = code << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    i += extra + 1;
    return code;
}

uint32_t entity_code(const std::string& entity) {
    if (entity == "lt") return '<';
    if (entity == "gt") return '>';
    if (entity == "amp") return '&';
    if (entity == "quot") return '"';
    if (entity == "apos") return '\'';
    if (entity.size() < 2 || entity[0] != '#') return 0;
    bool hex = entity[1] == 'x' || entity[1] == 'X';
    return uint32_t(std::strtoul(entity.c_str() + (hex ? 2 : 1), nullptr, hex ? 16 : 10));
}

// Entities, CDATA sections and UTF-8 to Latin-1.
std::string decode_text(const std::string& raw) {
    std::string out;
    size_t i = 0;
    while (i < raw.size()) {
        if (raw.compare(i, 9, "<![CDATA[") == 0) {
            size_t end = raw.find("]]>", i + 9);
            std::string inner = raw.substr(i + 9, end == std::string::npos ? std::string::npos : end - i - 9);
            for (size_t j = 0; j < inner.size();)
                append_code_point(out, next_code_point(inner, j));
            i = end == std::string::npos ? raw.size() : end + 3;
            continue;
        }
        if (raw[i] == '&') {
            size_t semi = raw.find(';', i);
            uint32_t code = semi != std::string::npos && semi - i <= 10
                                ? entity_code(raw.substr(i + 1, semi - i - 1))
                                : 0;
            if (code) {
                append_code_point(out, code);
                i = semi + 1;
                continue;
            }
        }
        append_code_point(out, next_code_point(raw, i));
    }
    return out;
}

std::string trimmed(const std::string& text) {
    const char* blanks = " \t\r\n";
    size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return std::string();
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string field(const std::string& xml, size_t from, size_t to, const char* name) {
    std::string content;
    if (!element_content(xml, from, to, name, content)) return std::string();
    return trimmed(decode_text(content));
}

} // namespace

bool is_safe_news_link(const char* url) {
    if (!url) return false;
    return strncasecmp(url, "http://", 7) == 0 || strncasecmp(url, "https://", 8) == 0 ||
           strncasecmp(url, "mailto:", 7) == 0;
}

bool parse_news_reply(const char* text, NEWS_ITEM& item) {
    item.clear();
    if (!text) return false;
    std::string xml = text;
    size_t start = std::string::npos, stop = std::string::npos;
    {
        // The NEWS element's span.
        size_t at = xml.find("<NEWS");
        while (at != std::string::npos) {
            char c = at + 5 < xml.size() ? xml[at + 5] : 0;
            if (c == '>' || c == ' ' || c == '\t' || c == '\r' || c == '\n') break;
            at = xml.find("<NEWS", at + 1);
        }
        if (at == std::string::npos) return false;
        start = xml.find('>', at);
        stop = xml.find("</NEWS>", start == std::string::npos ? at : start);
        if (start == std::string::npos || stop == std::string::npos) return false;
    }
    std::string id = field(xml, start, stop, "newsid");
    item.id = int32_t(std::strtol(id.c_str(), nullptr, 10));
    item.title.assign(field(xml, start, stop, "title").c_str());
    item.message.assign(field(xml, start, stop, "msg").c_str());
    for (int32_t i = 0; i < 3; i++) {
        char name[16];
        std::snprintf(name, sizeof name, "link%d", i + 1);
        std::string link = field(xml, start, stop, name);
        std::snprintf(name, sizeof name, "link%durl", i + 1);
        std::string url = field(xml, start, stop, name);
        if (!is_safe_news_link(url.c_str())) continue;
        item.link_text[i].assign(link.c_str());
        item.link_url[i].assign(url.c_str());
    }
    if (item.id > 0 && !item.title.is_empty() && !item.message.is_empty()) return true;
    item.clear();
    return false;
}

bool parse_news_reply(const char* text) {
    return parse_news_reply(text, news_item);
}
