#pragma once
// XML_PARSER feeds an XML document to expat and hands its elements to virtual operations that a
// reader class overrides. Texts arrive as the program's 8-bit Latin-1: characters above U+00FF
// become the escape 0x01 ",XXXX" 0x01 (four upper-case hex digits of a UTF-16 unit).
#include <cstdint>

class DATA_DEVICE;
class FOLDER;

class XML_PARSER {
public:
    // Longest attribute value (and element or attribute name) passed on, in bytes.
    static constexpr int32_t max_value_length = 511;
    // Attributes past this count are dropped.
    static constexpr int32_t max_attributes = 63;
    static constexpr int32_t chunk_size = 32768;
    // Longest detail text of the error box.
    static constexpr int32_t max_error_text = 1023;

    XML_PARSER();
    virtual ~XML_PARSER();
    XML_PARSER(const XML_PARSER&) = delete;
    XML_PARSER& operator=(const XML_PARSER&) = delete;

    // `attributes` holds name, value, name, value ... and ends with a null name.
    virtual void start_tag(const char* name, const char** attributes);
    virtual void end_tag(const char* name);
    // A piece of text between tags; one run of text may come in several pieces.
    virtual void character_data(const char* text, int32_t length);
    // `context` is the source text from the error on. The base shows the "XML parsing error"
    // box and lets the program go on.
    virtual void parse_error(const char* message, const char* context, int32_t line);

    // Parses the whole device from its position; false after a syntax error (reported through
    // parse_error) or when the document is incomplete.
    bool parse(DATA_DEVICE& device);
    // Parses a file of the folder; false when it cannot be read or is not well-formed.
    bool parse_file(const FOLDER& folder, const char* name);
    // Parses text in memory; a negative length takes the text up to its NUL.
    bool parse_text(const char* text, int32_t length = -1);

    // The detail text of the base error box: "%s at line %d \n\n" and as much of the context
    // as fits into max_error_text bytes.
    static void format_error_text(char* target, int32_t size, const char* message, const char* context,
                                  int32_t line);

    // Converts UTF-8 to the program's text: code points up to 255 as one byte, others as
    // escapes. Stops before a character that would pass `limit` bytes; `target` holds limit + 1
    // bytes (4 × length + 1 always suffice). Returns the bytes written, not counting the NUL
    // that always follows. Bytes that are not UTF-8 pass through as they are.
    static int32_t utf8_to_text(const char* utf8, int32_t length, char* target, int32_t limit);

    // The line of the document the reader stands on (inside a start tag: the tag's line); 0
    // outside a parse.
    int32_t current_line() const;

private:
    struct STATE;
    STATE* state;
    friend struct XML_PARSER_CALLBACKS;
};
