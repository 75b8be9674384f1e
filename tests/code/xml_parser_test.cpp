#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "data_device.h"
#include "folder.h"
#include "test_support.h"
#include "trace_log.h"
#include "xml_parser.h"

namespace {

// Records every event as one line so a test can compare the whole sequence.
class RECORDING_PARSER : public XML_PARSER {
public:
    std::vector<std::string> events;
    std::string text;
    std::vector<std::string> errors;
    int32_t error_line = -1;
    int32_t attribute_count = -1;

    void start_tag(const char* name, const char** attributes) override {
        std::string line = std::string("<") + name;
        int32_t count = 0;
        for (; attributes[2 * count]; count++)
            line += std::string(" ") + attributes[2 * count] + "=" + attributes[2 * count + 1];
        attribute_count = count;
        events.push_back(line);
    }
    void end_tag(const char* name) override { events.push_back(std::string("/") + name); }
    void character_data(const char* data, int32_t length) override {
        EXPECT_EQ(data[length], 0) << "character data is NUL-ended";
        EXPECT_EQ(int32_t(std::strlen(data)), length);
        text.append(data, size_t(length));
    }
    void parse_error(const char* message, const char* context, int32_t line) override {
        errors.push_back(std::string(message) + "|" + context);
        error_line = line;
    }
};

std::string last_box;
void capture_box(SYSTEM_BOX_KIND, const char*, const char* text) {
    last_box = text;
}

} // namespace

TEST(XmlParser, reports_elements_attributes_and_text_in_document_order) {
    RECORDING_PARSER parser;
    const char* doc = "<?xml version=\"1.0\"?>\n<LEAGUE id=\"3\" name=\"A &amp; B\"><TEAM abbr='NY'/>"
                      "<NOTE>one<![CDATA[ two]]></NOTE></LEAGUE>";
    ASSERT_TRUE(parser.parse_text(doc));
    std::vector<std::string> expected = {
        "<LEAGUE id=3 name=A & B", "<TEAM abbr=NY", "/TEAM", "<NOTE", "/NOTE", "/LEAGUE"};
    EXPECT_EQ(parser.events, expected);
    EXPECT_EQ(parser.text, "one two");
    EXPECT_TRUE(parser.errors.empty());
}

TEST(XmlParser, converts_utf8_to_latin1_and_escapes_wider_characters) {
    // é is Latin-1 0xE9; Ł (U+0141) and € (U+20AC) are escaped; 😀 (U+1F600) is a surrogate pair.
    RECORDING_PARSER parser;
    ASSERT_TRUE(parser.parse_text("<P n=\"Jos\xC3\xA9 \xC5\x81\"> \xE2\x82\xAC\xF0\x9F\x98\x80</P>"));
    ASSERT_EQ(parser.events.size(), 2u);
    EXPECT_EQ(parser.events[0], "<P n=Jos\xE9 \x01,0141\x01");
    EXPECT_EQ(parser.text, " \x01,20AC\x01\x01,D83D\x01\x01,DE00\x01");
}

TEST(XmlParser, declared_latin1_documents_arrive_unchanged) {
    RECORDING_PARSER parser;
    ASSERT_TRUE(
        parser.parse_text("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><P n=\"M\xFCller\">\xE9</P>"));
    EXPECT_EQ(parser.events[0], "<P n=M\xFCller");
    EXPECT_EQ(parser.text, "\xE9");
}

TEST(XmlParser, cuts_values_to_511_bytes_without_splitting_an_escape) {
    std::string plain(600, 'x');
    std::string wide;
    for (int i = 0; i < 80; i++)
        wide += "\xE2\x82\xAC"; // 80 escapes of 7 bytes: 73 fit in 511
    RECORDING_PARSER parser;
    ASSERT_TRUE(parser.parse_text(("<E a=\"" + plain + "\" b=\"" + wide + "\"/>").c_str()));
    ASSERT_EQ(parser.events.size(), 2u);
    std::string expected = "<E a=" + std::string(511, 'x') + " b=";
    for (int i = 0; i < 73; i++)
        expected += "\x01,20AC\x01";
    EXPECT_EQ(parser.events[0], expected);
}

TEST(XmlParser, passes_at_most_63_attributes) {
    std::string doc = "<E";
    for (int i = 0; i < 64; i++)
        doc += " a" + std::to_string(i) + "=\"" + std::to_string(i) + "\"";
    doc += "/>";
    RECORDING_PARSER parser;
    ASSERT_TRUE(parser.parse_text(doc.c_str()));
    EXPECT_EQ(parser.attribute_count, 63);
    EXPECT_NE(parser.events[0].find(" a62=62"), std::string::npos);
    EXPECT_EQ(parser.events[0].find(" a63="), std::string::npos);
}

TEST(XmlParser, reports_malformed_documents_with_message_context_and_line) {
    struct CASE {
        const char* doc;
        int32_t line;
        const char* message;
    };
    const CASE cases[] = {
        {"<A>\n<B>\n</A>", 3, "mismatched tag"},
        {"<A>\n\n\n<B x=1/></A>", 4, "not well-formed (invalid token)"},
        {"<A>", 1, "no element found"},
        {"", 1, "no element found"},
        {"<A>\xFF</A>", 1, "not well-formed (invalid token)"},
    };
    for (const CASE& c : cases) {
        RECORDING_PARSER parser;
        EXPECT_FALSE(parser.parse_text(c.doc)) << c.doc;
        ASSERT_EQ(parser.errors.size(), 1u) << c.doc;
        EXPECT_EQ(parser.errors[0].substr(0, parser.errors[0].find('|')), c.message) << c.doc;
        EXPECT_EQ(parser.error_line, c.line) << c.doc;
    }
    // The context starts where expat places the error: at the name of a mismatched end tag.
    RECORDING_PARSER parser;
    EXPECT_FALSE(parser.parse_text("<A>\n<B>\n</A> tail"));
    EXPECT_EQ(parser.errors[0], "mismatched tag|A> tail");
}

TEST(XmlParser, refuses_entity_declarations) {
    const char* laughs = "<?xml version=\"1.0\"?><!DOCTYPE l [<!ENTITY a \"aaaaaaaaaa\">"
                         "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">]><l>&b;</l>";
    const char* outside = "<?xml version=\"1.0\"?><!DOCTYPE l [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
                          "<l>&x;</l>";
    for (const char* doc : {laughs, outside}) {
        RECORDING_PARSER parser;
        EXPECT_FALSE(parser.parse_text(doc));
        ASSERT_EQ(parser.errors.size(), 1u);
        EXPECT_EQ(parser.errors[0].substr(0, parser.errors[0].find('|')),
                  "entity declarations are not allowed");
        EXPECT_TRUE(parser.text.empty());
    }
}

TEST(XmlParser, reads_a_device_across_chunk_boundaries) {
    // Long enough for several 32 KB blocks, with a multi-byte character on a block edge.
    std::string doc = "<R>";
    while (doc.size() < XML_PARSER::chunk_size - 1)
        doc += 'a';
    doc += "\xC3\xA9";
    for (int i = 0; i < 3000; i++)
        doc += "<I v=\"" + std::to_string(i) + "\"/>";
    doc += "</R>";
    MEMORY_DEVICE device(doc.data(), int32_t(doc.size()));
    RECORDING_PARSER parser;
    ASSERT_TRUE(parser.parse(device));
    EXPECT_EQ(parser.events.size(), 2u + 2 * 3000);
    EXPECT_EQ(parser.events[2 * 3000 - 1], "<I v=2999");
    EXPECT_EQ(parser.text, std::string(XML_PARSER::chunk_size - 4, 'a') + "\xE9");
}

TEST(XmlParser, base_error_box_shows_message_line_and_source_within_1023_bytes) {
    set_system_box_handler(capture_box);
    last_box.clear();
    XML_PARSER parser;
    std::string doc = "<A>\n</B>" + std::string(2000, 'z');
    EXPECT_FALSE(parser.parse_text(doc.c_str()));
    set_system_box_handler(nullptr);
    std::string head = "XML parsing error\nmismatched tag at line 2 \n\nB>zz";
    EXPECT_EQ(last_box.substr(0, head.size()), head);
    EXPECT_EQ(last_box.size(), std::strlen("XML parsing error\n") + XML_PARSER::max_error_text);

    char small[40];
    XML_PARSER::format_error_text(small, sizeof small, "bad", "0123456789012345678901234567890123", 7);
    EXPECT_STREQ(small, "bad at line 7 \n\n01234567890123456789012");
}

TEST(XmlParser, parse_file_reads_a_folder_file_and_fails_quietly_when_missing) {
    FOLDER folder("$MYUSERDATA");
    ASSERT_TRUE(folder.enter("xml_test", true));
    ASSERT_TRUE(
        zb_test::write_file_bytes(folder.file_path("geo.xml"), "<WORLD><NATION id=\"1\"/></WORLD>\n"));
    RECORDING_PARSER parser;
    EXPECT_TRUE(parser.parse_file(folder, "geo.xml"));
    EXPECT_EQ(parser.events, (std::vector<std::string>{"<WORLD", "<NATION id=1", "/NATION", "/WORLD"}));

    RECORDING_PARSER missing;
    EXPECT_FALSE(missing.parse_file(folder, "absent.xml"));
    EXPECT_TRUE(missing.errors.empty());
    EXPECT_TRUE(missing.events.empty());
}
