#pragma once
// TEXT_FILE reads and writes line text files. Inside the program text is 8-bit Latin-1, and a
// character above 255 is kept as an escape run: byte 1, ",XXXX" (upper-case hex) per character,
// byte 1. On disk the text is UTF-8 (or 16-bit little-endian units when asked) and every "\n"
// written ends the line with CR LF. Readers accept CR, LF and CR LF.
#include <cstdint>
#include <cstdio>
#include <string>

class QELM_STRING;

enum TEXT_FILE_MODE : int32_t {
    TEXT_FILE_READ = 0,   // an existing file
    TEXT_FILE_WRITE = 1,  // created or emptied
    TEXT_FILE_APPEND = 2, // written at its end; a missing file is created
};

// The byte that opens and closes an escape run in program text.
constexpr char TEXT_ESCAPE_MARK = 1;
constexpr int16_t TEXT_FILE_DEFAULT_LINE_LIMIT = 256;

class TEXT_FILE {
public:
    // Longest piece read_line hands back, terminator included; callers raise it after opening.
    int16_t line_limit = TEXT_FILE_DEFAULT_LINE_LIMIT;
    // 16-bit files: little-endian units, no byte swapping. A read file that starts with the
    // 16-bit byte-order mark turns this on by itself.
    bool sixteen_bit = false;
    // UTF-8 on disk (the default); off, bytes go to and from the disk as they are.
    bool utf8 = true;

    TEXT_FILE();
    ~TEXT_FILE(); // closes the file
    TEXT_FILE(const TEXT_FILE&) = delete;
    TEXT_FILE& operator=(const TEXT_FILE&) = delete;

    // A new open file (mode TEXT_FILE_MODE), or null when it cannot be opened or created.
    static TEXT_FILE* open(const char* full_path, int32_t mode);
    // Opens this object on a file; false when it cannot be opened. An open file is closed first.
    bool open_path(const char* full_path, int32_t mode);
    // Flushes and closes; false when buffered text did not reach the disk.
    bool close();
    bool is_open() const { return file != nullptr; }
    int32_t get_mode() const { return mode; }

    // Reads the next line into `buffer` without its line end, NUL-terminated. At most
    // min(size, line_limit) - 1 bytes are stored; a longer line comes back in pieces over the
    // next calls. With `stop_at_line_end` 0 the line ends are stored as "\n" and reading goes on
    // until the buffer is full. False only at the end of the file when nothing was read.
    bool read_line(char* buffer, int32_t stop_at_line_end, int32_t size);
    bool read_line(char* buffer, int32_t size) { return read_line(buffer, 1, size); }
    // The whole next line, however long; false at the end of the file.
    bool read_line_string(QELM_STRING& line);
    bool read_whole_line(std::string& line);
    // Back to the start of the file (reading).
    bool rewind();
    // True once reading has used up the file.
    bool at_end();

    // Writes the text at the file's end, "\n" as CR LF; null writes nothing. False when the file
    // is not open for writing or the write failed.
    bool write_text(const char* text);
    bool flush();
    // Flushes and asks the system to put the file on the disk (fsync).
    bool sync();

    // Writes `text` as the whole new content of `full_path` without ever leaving a half-written
    // file there: through full_path + ".tmp", synced, then renamed over. False (the old file
    // untouched, the temporary removed) when any step fails.
    static bool replace_whole(const char* full_path, const char* text, bool utf8 = true);

private:
    FILE* file = nullptr;
    int32_t mode = TEXT_FILE_READ;
    // Read buffer: the decoder looks a few bytes ahead, so it buffers on its own.
    unsigned char* in_buffer = nullptr;
    int32_t in_start = 0;
    int32_t in_end = 0;
    bool in_eof = false;
    bool in_started = false;

    bool fill(int32_t wanted);
    int32_t peek_char(int32_t* byte_count);
    template <typename SINK>
    bool read_into(SINK& sink, bool stop_at_line_end);
};

// Program text (Latin-1 with escape runs) as UTF-8, line ends left as they are: for output that
// does not go through a TEXT_FILE (the console).
std::string text_to_utf8(const char* text);
// UTF-8 (or stray Latin-1 bytes) back to program text, escape runs for characters above 255.
std::string utf8_to_text(const char* bytes, size_t count);

// Closes and deletes a text file held by pointer and nulls the pointer; false when the close
// failed. A null pointer is fine.
bool close_text_file(TEXT_FILE*& file);
