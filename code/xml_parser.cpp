#include "xml_parser.h"

#include <expat.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "data_device.h"
#include "data_file.h"
#include "folder.h"
#include "trace_log.h"

namespace {

constexpr char escape_marker = 0x01;

// Appends one UTF-16 unit as the escape 0x01 ",XXXX" 0x01.
int32_t put_escape(char* target, uint32_t unit) {
    static const char digits[] = "0123456789ABCDEF";
    target[0] = escape_marker;
    target[1] = ',';
    target[2] = digits[(unit >> 12) & 15];
    target[3] = digits[(unit >> 8) & 15];
    target[4] = digits[(unit >> 4) & 15];
    target[5] = digits[unit & 15];
    target[6] = escape_marker;
    return 7;
}

// Decodes one UTF-8 sequence at `text`; returns its length, or 0 when it is not well-formed.
int32_t decode_utf8(const unsigned char* text, int32_t left, uint32_t& code) {
    unsigned char lead = text[0];
    int32_t count;
    uint32_t minimum;
    if (lead < 0x80) {
        code = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        count = 2;
        code = lead & 0x1F;
        minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        count = 3;
        code = lead & 0x0F;
        minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        count = 4;
        code = lead & 0x07;
        minimum = 0x10000;
    } else {
        return 0;
    }
    if (count > left) return 0;
    for (int32_t i = 1; i < count; i++) {
        if ((text[i] & 0xC0) != 0x80) return 0;
        code = (code << 6) | (text[i] & 0x3F);
    }
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return count;
}

} // namespace

int32_t XML_PARSER::utf8_to_text(const char* utf8, int32_t length, char* target, int32_t limit) {
    int32_t written = 0;
    const unsigned char* in = reinterpret_cast<const unsigned char*>(utf8);
    int32_t at = 0;
    while (at < length) {
        uint32_t code = 0;
        int32_t used = decode_utf8(in + at, length - at, code);
        char piece[14];
        int32_t size;
        if (used == 0) {
            piece[0] = char(in[at]);
            size = 1;
            used = 1;
        } else if (code <= 0xFF) {
            piece[0] = char(code);
            size = 1;
        } else if (code <= 0xFFFF) {
            size = put_escape(piece, code);
        } else {
            // Beyond the 16-bit plane: a surrogate pair, as 16-bit text stores it.
            uint32_t v = code - 0x10000;
            size = put_escape(piece, 0xD800 + (v >> 10));
            size += put_escape(piece + size, 0xDC00 + (v & 0x3FF));
        }
        if (written + size > limit) break;
        std::memcpy(target + written, piece, size_t(size));
        written += size;
        at += used;
    }
    target[written] = 0;
    return written;
}

struct XML_PARSER::STATE {
    XML_Parser expat = nullptr;
    // Converted names and values of the current start tag.
    char texts[2 * max_attributes + 1][max_value_length + 1];
    const char* attributes[2 * max_attributes + 1];
    std::vector<char> character_buffer;
    // Set when a document is refused for a reason of our own rather than expat's.
    const char* refusal = nullptr;
};

struct XML_PARSER_CALLBACKS {
    static bool begin(XML_PARSER* parser);
    // Feeds one block; a failure is reported through parse_error.
    static bool feed(XML_PARSER* parser, const char* bytes, int32_t length, bool last);
    static void end(XML_PARSER* parser);

    static void XMLCALL on_start(void* data, const XML_Char* name, const XML_Char** atts) {
        XML_PARSER* parser = static_cast<XML_PARSER*>(data);
        XML_PARSER::STATE* s = parser->state;
        int32_t limit = XML_PARSER::max_value_length;
        XML_PARSER::utf8_to_text(name, int32_t(std::strlen(name)), s->texts[0], limit);
        int32_t count = 0;
        for (int32_t i = 0; atts[i] && count < XML_PARSER::max_attributes; i += 2, count++) {
            char* attr_name = s->texts[1 + 2 * count];
            char* attr_value = s->texts[2 + 2 * count];
            XML_PARSER::utf8_to_text(atts[i], int32_t(std::strlen(atts[i])), attr_name, limit);
            XML_PARSER::utf8_to_text(atts[i + 1], int32_t(std::strlen(atts[i + 1])), attr_value, limit);
            s->attributes[2 * count] = attr_name;
            s->attributes[2 * count + 1] = attr_value;
        }
        s->attributes[2 * count] = nullptr;
        parser->start_tag(s->texts[0], s->attributes);
    }

    static void XMLCALL on_end(void* data, const XML_Char* name) {
        XML_PARSER* parser = static_cast<XML_PARSER*>(data);
        XML_PARSER::STATE* s = parser->state;
        XML_PARSER::utf8_to_text(name, int32_t(std::strlen(name)), s->texts[0], XML_PARSER::max_value_length);
        parser->end_tag(s->texts[0]);
    }

    static void XMLCALL on_text(void* data, const XML_Char* text, int length) {
        XML_PARSER* parser = static_cast<XML_PARSER*>(data);
        XML_PARSER::STATE* s = parser->state;
        if (length <= 0) return;
        int32_t limit = 4 * length;
        s->character_buffer.resize(size_t(limit) + 1);
        int32_t size = XML_PARSER::utf8_to_text(text, length, s->character_buffer.data(), limit);
        parser->character_data(s->character_buffer.data(), size);
    }

    // Entity declarations are refused outright: they are how a document makes the parser expand
    // text without bound or reach for outside files, and the program's documents never use them.
    static void XMLCALL on_entity(void* data, const XML_Char*, int, const XML_Char*, int, const XML_Char*,
                                  const XML_Char*, const XML_Char*, const XML_Char*) {
        XML_PARSER* parser = static_cast<XML_PARSER*>(data);
        parser->state->refusal = "entity declarations are not allowed";
        XML_StopParser(parser->state->expat, XML_FALSE);
    }
};

XML_PARSER::XML_PARSER() : state(new STATE) {}

XML_PARSER::~XML_PARSER() {
    if (state->expat) XML_ParserFree(state->expat);
    delete state;
}

int32_t XML_PARSER::current_line() const {
    return state->expat ? int32_t(XML_GetCurrentLineNumber(state->expat)) : 0;
}

void XML_PARSER::start_tag(const char*, const char**) {}
void XML_PARSER::end_tag(const char*) {}
void XML_PARSER::character_data(const char*, int32_t) {}

void XML_PARSER::format_error_text(char* target, int32_t size, const char* message, const char* context,
                                   int32_t line) {
    if (size <= 0) return;
    int32_t cap = size - 1 < max_error_text ? size - 1 : max_error_text;
    int n = std::snprintf(target, size_t(cap) + 1, "%s at line %d \n\n", message ? message : "", line);
    int32_t used = n < 0 ? 0 : (n > cap ? cap : n);
    if (context) {
        int32_t room = cap - used;
        int32_t length = int32_t(strnlen(context, size_t(room)));
        std::memcpy(target + used, context, size_t(length));
        used += length;
    }
    target[used] = 0;
}

void XML_PARSER::parse_error(const char* message, const char* context, int32_t line) {
    char detail[max_error_text + 1];
    format_error_text(detail, sizeof detail, message, context, line);
    error_msgbox_printf("XML parsing error\n%s", detail);
}

bool XML_PARSER_CALLBACKS::begin(XML_PARSER* parser) {
    XML_PARSER::STATE* s = parser->state;
    s->refusal = nullptr;
    if (s->expat) XML_ParserFree(s->expat);
    s->expat = XML_ParserCreate(nullptr);
    if (!s->expat) return false;
    XML_SetUserData(s->expat, parser);
    XML_SetElementHandler(s->expat, on_start, on_end);
    XML_SetCharacterDataHandler(s->expat, on_text);
    XML_SetEntityDeclHandler(s->expat, on_entity);
    XML_SetParamEntityParsing(s->expat, XML_PARAM_ENTITY_PARSING_NEVER);
    return true;
}

bool XML_PARSER_CALLBACKS::feed(XML_PARSER* parser, const char* bytes, int32_t length, bool last) {
    XML_PARSER::STATE* s = parser->state;
    int64_t chunk_start = XML_GetCurrentByteIndex(s->expat);
    if (chunk_start < 0) chunk_start = 0;
    if (XML_Parse(s->expat, bytes, length, last ? 1 : 0) != XML_STATUS_ERROR) return true;
    const char* message = s->refusal ? s->refusal : XML_ErrorString(XML_GetErrorCode(s->expat));
    int32_t line = int32_t(XML_GetCurrentLineNumber(s->expat));
    int64_t at = XML_GetCurrentByteIndex(s->expat) - chunk_start;
    std::string context;
    if (bytes && at >= 0 && at < length) context.assign(bytes + at, size_t(length - at));
    parser->parse_error(message ? message : "unknown error", context.c_str(), line);
    return false;
}

void XML_PARSER_CALLBACKS::end(XML_PARSER* parser) {
    XML_ParserFree(parser->state->expat);
    parser->state->expat = nullptr;
}

bool XML_PARSER::parse(DATA_DEVICE& device) {
    if (!XML_PARSER_CALLBACKS::begin(this)) return false;
    std::vector<char> block(chunk_size);
    bool ok = true;
    for (;;) {
        int32_t got = device.read(block.data(), chunk_size);
        if (got <= 0) break;
        if (!XML_PARSER_CALLBACKS::feed(this, block.data(), got, false)) {
            ok = false;
            break;
        }
    }
    if (ok) ok = XML_PARSER_CALLBACKS::feed(this, nullptr, 0, true);
    XML_PARSER_CALLBACKS::end(this);
    return ok;
}

bool XML_PARSER::parse_text(const char* text, int32_t length) {
    if (!text) return false;
    if (length < 0) length = int32_t(std::strlen(text));
    if (!XML_PARSER_CALLBACKS::begin(this)) return false;
    bool ok = true;
    for (int32_t at = 0; ok && at < length; at += chunk_size) {
        int32_t count = length - at < chunk_size ? length - at : chunk_size;
        ok = XML_PARSER_CALLBACKS::feed(this, text + at, count, false);
    }
    if (ok) ok = XML_PARSER_CALLBACKS::feed(this, nullptr, 0, true);
    XML_PARSER_CALLBACKS::end(this);
    return ok;
}

bool XML_PARSER::parse_file(const FOLDER& folder, const char* name) {
    if (!name) return false;
    DATA_FILE* file = folder.open_data_file(name, DATA_FILE_READ, DATA_FILE_NO_ORDER_HEADER, false);
    if (!file) return false;
    bool ok = parse(*file);
    close_data_file(&file);
    return ok;
}
