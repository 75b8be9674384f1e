#include "text_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_support.h"

namespace {

std::string fixture(const std::string& bytes) {
    std::string path = zb_test::make_temp_folder("text") + "/f.txt";
    zb_test::write_file_bytes(path, bytes);
    return path;
}

// Reads every piece with the given buffer size and stop flag.
std::vector<std::string> read_all(const std::string& path, int32_t size, int32_t stop = 1, bool utf8 = true) {
    std::vector<std::string> lines;
    TEXT_FILE* file = TEXT_FILE::open(path.c_str(), TEXT_FILE_READ);
    EXPECT_NE(file, nullptr);
    if (!file) return lines;
    file->utf8 = utf8;
    file->line_limit = 4096;
    std::vector<char> buffer(size_t(size) + 1, 'x');
    while (file->read_line(buffer.data(), stop, size)) {
        lines.emplace_back(buffer.data());
        if (lines.size() > 100) break;
    }
    close_text_file(file);
    EXPECT_EQ(file, nullptr);
    return lines;
}

std::string write_all(const char* text, bool utf8 = true, bool sixteen = false) {
    std::string path = zb_test::make_temp_folder("text") + "/w.txt";
    TEXT_FILE* file = TEXT_FILE::open(path.c_str(), TEXT_FILE_WRITE);
    EXPECT_NE(file, nullptr);
    if (!file) return {};
    file->utf8 = utf8;
    file->sixteen_bit = sixteen;
    EXPECT_TRUE(file->write_text(text));
    EXPECT_TRUE(close_text_file(file));
    return zb_test::read_file_bytes(path);
}

using LINES = std::vector<std::string>;

TEST(TextFile, every_line_end_form_ends_one_line) {
    struct CASE {
        const char* bytes;
        LINES lines;
    };
    const CASE cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}}, // empty line kept, last line without an end
        {"a\n\rb", {"a", "", "b"}},     // LF then CR is two line ends
        {"a\r\r\nb", {"a", "", "b"}},
        {"", {}},
        {"\n", {""}},
        {"x", {"x"}},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(read_all(fixture(c.bytes), 256), c.lines) << '"' << c.bytes << '"';
}

TEST(TextFile, long_lines_come_in_pieces_without_empty_leftovers) {
    // Buffer 4: pieces of three bytes. A line of exactly three bytes is whole, not followed by
    // an empty piece for its line end.
    EXPECT_EQ(read_all(fixture("abcdefgh\r\nxyz\r\nq"), 4), (LINES{"abc", "def", "gh", "xyz", "q"}));
    // The line limit caps a larger buffer.
    std::string path = fixture("abcdef\n");
    TEXT_FILE* file = TEXT_FILE::open(path.c_str(), TEXT_FILE_READ);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->line_limit, 256);
    file->line_limit = 3;
    char buffer[64];
    ASSERT_TRUE(file->read_line(buffer, 64));
    EXPECT_STREQ(buffer, "ab");
    std::string rest;
    ASSERT_TRUE(file->read_whole_line(rest));
    EXPECT_EQ(rest, "cdef");
    EXPECT_FALSE(file->read_line(buffer, 64));
    EXPECT_TRUE(file->at_end());
    ASSERT_TRUE(file->rewind());
    ASSERT_TRUE(file->read_line(buffer, 64));
    EXPECT_STREQ(buffer, "ab");
    delete file;
}

TEST(TextFile, flag_zero_keeps_line_ends_and_reads_on) {
    EXPECT_EQ(read_all(fixture("ab\r\ncd\ref\n"), 5, 0), (LINES{"ab\nc", "d\nef", "\n"}));
}

TEST(TextFile, utf8_on_disk_reads_as_latin1_with_escapes_above_255) {
    // "é" (U+00E9), "中文" (two characters above 255, one run), then "x", then U+1F600.
    std::string path = fixture("caf\xC3\xA9 \xE4\xB8\xAD\xE6\x96\x87x\xF0\x9F\x98\x80\n");
    EXPECT_EQ(read_all(path, 256), LINES{"caf\xE9 \x01,4E2D,6587\x01x\x01,1F600\x01"});
    // With the flag off the bytes come as they are.
    EXPECT_EQ(read_all(path, 256, 1, false)[0], "caf\xC3\xA9 \xE4\xB8\xAD\xE6\x96\x87x\xF0\x9F\x98\x80");
}

TEST(TextFile, bytes_that_are_not_utf8_read_as_latin1) {
    // An old 8-bit file: lone high bytes, a truncated sequence, an overlong form.
    EXPECT_EQ(read_all(fixture("M\xFCller \xC3 \xE4\xB8 \xC0\xAF\n"), 256),
              LINES{"M\xFCller \xC3 \xE4\xB8 \xC0\xAF"});
}

TEST(TextFile, escape_runs_are_never_split_between_pieces) {
    // Buffer 10 (9 bytes): "ab" + a run of one (7 bytes) fits; the second escaped character
    // would need 5 more, so the piece closes its run and the character starts the next piece.
    std::string path = fixture("ab\xE4\xB8\xAD\xE6\x96\x87\n");
    EXPECT_EQ(read_all(path, 10), (LINES{"ab\x01,4E2D\x01", "\x01,6587\x01"}));
    // A run that would fill the buffer to the last byte still keeps room for its closing mark.
    std::string pair = fixture("\xE4\xB8\xAD\xE6\x96\x87\n");
    EXPECT_EQ(read_all(pair, 12), (LINES{"\x01,4E2D\x01", "\x01,6587\x01"}));
    EXPECT_EQ(read_all(pair, 13), (LINES{"\x01,4E2D,6587\x01"}));
    // A buffer too small for any escape still moves on.
    EXPECT_EQ(read_all(path, 4), (LINES{"ab", "?", "?"}));
}

TEST(TextFile, writes_latin1_and_escapes_as_utf8_with_crlf) {
    EXPECT_EQ(write_all("caf\xE9\n\x01,4E2D,6587\x01!\n"), "caf\xC3\xA9\r\n\xE4\xB8\xAD\xE6\x96\x87!\r\n");
    EXPECT_EQ(write_all("\x01,1F600\x01"), "\xF0\x9F\x98\x80");
    // A text that already has CR LF is not doubled; a mark that opens no well-formed run is
    // written as it is.
    EXPECT_EQ(write_all("a\r\nb\x01,zz\x01"), "a\r\nb\x01,zz\x01");
    // Without UTF-8 the bytes go out unchanged apart from the line ends.
    EXPECT_EQ(write_all("caf\xE9\n", false), "caf\xE9\r\n");
}

TEST(TextFile, latin1_text_survives_a_round_trip) {
    std::string text;
    for (int c = 2; c < 256; ++c)
        if (c != '\n' && c != '\r') text += char(c);
    text += "\x01,4E2D,1F600\x01";
    std::string path = zb_test::make_temp_folder("text") + "/round.txt";
    TEXT_FILE* file = TEXT_FILE::open(path.c_str(), TEXT_FILE_WRITE);
    ASSERT_NE(file, nullptr);
    ASSERT_TRUE(file->write_text((text + "\n").c_str()));
    ASSERT_TRUE(close_text_file(file));
    EXPECT_EQ(read_all(path, 1024), LINES{text});
}

TEST(TextFile, sixteen_bit_files_round_trip_through_units) {
    std::string bytes = write_all("A\xE9\n\x01,4E2D\x01", true, true);
    EXPECT_EQ(bytes, std::string("A\0\xE9\0\r\0\n\0\x2D\x4E", 10));
    // A file with the 16-bit byte-order mark switches the reader by itself.
    std::string path = fixture(std::string("\xFF\xFE", 2) + bytes);
    EXPECT_EQ(read_all(path, 256), (LINES{"A\xE9", "\x01,4E2D\x01"}));
}

TEST(TextFile, modes_create_append_and_refuse) {
    std::string folder = zb_test::make_temp_folder("text");
    std::string path = folder + "/log.txt";
    EXPECT_EQ(TEXT_FILE::open(path.c_str(), TEXT_FILE_READ), nullptr);
    EXPECT_EQ(TEXT_FILE::open(path.c_str(), 7), nullptr);
    EXPECT_EQ(TEXT_FILE::open((folder + "/no/such/dir.txt").c_str(), TEXT_FILE_WRITE), nullptr);

    TEXT_FILE* file = TEXT_FILE::open(path.c_str(), TEXT_FILE_APPEND); // creates a missing file
    ASSERT_NE(file, nullptr);
    char buffer[16];
    EXPECT_FALSE(file->read_line(buffer, 16));
    EXPECT_TRUE(file->write_text("one\n"));
    close_text_file(file);
    file = TEXT_FILE::open(path.c_str(), TEXT_FILE_APPEND);
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(file->write_text("two\n"));
    EXPECT_TRUE(file->write_text(nullptr));
    close_text_file(file);
    EXPECT_EQ(zb_test::read_file_bytes(path), "one\r\ntwo\r\n");

    file = TEXT_FILE::open(path.c_str(), TEXT_FILE_WRITE); // empties it
    ASSERT_NE(file, nullptr);
    close_text_file(file);
    EXPECT_EQ(zb_test::read_file_bytes(path), "");

    file = TEXT_FILE::open(path.c_str(), TEXT_FILE_READ);
    ASSERT_NE(file, nullptr);
    EXPECT_FALSE(file->write_text("x"));
    close_text_file(file);
}

} // namespace

namespace {

TEST(TextFile, memory_conversions_match_the_file_forms) {
    const std::string inside = "caf\xE9 \x01,4E2D,1F600\x01.";
    const std::string outside = "caf\xC3\xA9 \xE4\xB8\xAD\xF0\x9F\x98\x80.";
    EXPECT_EQ(text_to_utf8(inside.c_str()), outside);
    EXPECT_EQ(utf8_to_text(outside.data(), outside.size()), inside);
    EXPECT_EQ(text_to_utf8("a\nb"), "a\nb"); // line ends untouched
    EXPECT_EQ(text_to_utf8(nullptr), "");
}

} // namespace
