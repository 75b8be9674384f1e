#include "text_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include "file_faults.h"

namespace {

// Passes the file layer's fault hook; true when the operation is to fail (errno set).
bool fault_injected(FILE_FAULT_KIND* kind_out = nullptr) {
    FILE_FAULT_KIND kind = file_fault_check();
    if (kind_out) *kind_out = kind;
    if (kind == FILE_FAULT_NONE) return false;
    errno = kind == FILE_FAULT_IO_ERROR ? EIO : ENOSPC;
    return true;
}

constexpr int32_t IN_BUFFER_SIZE = 65536;
constexpr int32_t REPLACEMENT_CHAR = 0xFFFD;

int32_t hex_digits_for(int32_t code_point) {
    if (code_point > 0xFFFFF) return 6;
    if (code_point > 0xFFFF) return 5;
    return 4;
}

void append_code_point_utf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

void append_unit16(std::string& out, uint32_t unit) {
    out += char(unit & 0xFF);
    out += char((unit >> 8) & 0xFF);
}

void append_code_point_16(std::string& out, uint32_t cp) {
    if (cp >= 0x10000) {
        cp -= 0x10000;
        append_unit16(out, 0xD800 | (cp >> 10));
        append_unit16(out, 0xDC00 | (cp & 0x3FF));
    } else {
        append_unit16(out, cp);
    }
}

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Parses an escape run starting at the opening mark; on success fills `points` and returns the
// length of the run including both marks, else 0 (the mark is then ordinary text).
size_t parse_escape_run(const char* text, std::u32string& points) {
    points.clear();
    size_t i = 1;
    while (text[i] == ',') {
        ++i;
        uint32_t value = 0;
        int digits = 0;
        while (hex_value(text[i]) >= 0 && digits < 6) {
            value = value * 16 + uint32_t(hex_value(text[i]));
            ++digits;
            ++i;
        }
        if (digits == 0) return 0;
        if (value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) value = REPLACEMENT_CHAR;
        points += char32_t(value);
    }
    if (text[i] != TEXT_ESCAPE_MARK || points.empty()) return 0;
    return i + 1;
}

// One character of UTF-8. A byte that does not start a well-formed sequence is taken as
// Latin-1, so files written by older 8-bit versions still read.
int32_t decode_utf8(const unsigned char* p, int32_t available, int32_t* byte_count) {
    *byte_count = 1;
    int32_t lead = p[0];
    if (lead < 0x80) return lead;
    auto cont = [&](int32_t i) { return i < available && (p[i] & 0xC0) == 0x80; };
    if (lead >= 0xC2 && lead <= 0xDF && cont(1)) {
        *byte_count = 2;
        return ((lead & 0x1F) << 6) | (p[1] & 0x3F);
    }
    if (lead >= 0xE0 && lead <= 0xEF && cont(1) && cont(2)) {
        if ((lead == 0xE0 && p[1] < 0xA0) || (lead == 0xED && p[1] > 0x9F)) return lead;
        *byte_count = 3;
        return ((lead & 0x0F) << 12) | ((p[1] & 0x3F) << 6) | (p[2] & 0x3F);
    }
    if (lead >= 0xF0 && lead <= 0xF4 && cont(1) && cont(2) && cont(3)) {
        if ((lead == 0xF0 && p[1] < 0x90) || (lead == 0xF4 && p[1] > 0x8F)) return lead;
        *byte_count = 4;
        return ((lead & 0x07) << 18) | ((p[1] & 0x3F) << 12) | ((p[2] & 0x3F) << 6) | (p[3] & 0x3F);
    }
    return lead;
}

// Program text to disk form. Line ends become CR LF when asked; a CR already before the LF
// is not doubled.
void encode_text(std::string& out, const char* text, bool sixteen_bit, bool utf8, bool crlf) {
    std::u32string points;
    auto put_point = [&](uint32_t cp) {
        if (sixteen_bit)
            append_code_point_16(out, cp);
        else
            append_code_point_utf8(out, cp);
    };
    const bool convert = sixteen_bit || utf8;
    for (size_t i = 0; text[i]; ++i) {
        unsigned char c = (unsigned char)text[i];
        if (crlf && c == '\r' && text[i + 1] == '\n') continue;
        if (crlf && c == '\n') {
            if (convert) {
                put_point('\r');
                put_point('\n');
            } else {
                out += "\r\n";
            }
            continue;
        }
        if (!convert) {
            out += char(c);
            continue;
        }
        if (c == (unsigned char)TEXT_ESCAPE_MARK) {
            size_t run = parse_escape_run(text + i, points);
            if (run > 0) {
                for (char32_t cp : points)
                    put_point(uint32_t(cp));
                i += run - 1;
                continue;
            }
        }
        put_point(c);
    }
}

struct BUFFER_SINK {
    char* data;
    int32_t capacity; // bytes before the terminator
    int32_t length = 0;
    int32_t room() const { return capacity - length; }
    void put(char c) { data[length++] = c; }
};

struct STRING_SINK {
    std::string data;
    int32_t room() const { return INT32_MAX; }
    void put(char c) { data += c; }
};

} // namespace

TEXT_FILE::TEXT_FILE() = default;

TEXT_FILE::~TEXT_FILE() {
    close();
}

TEXT_FILE* TEXT_FILE::open(const char* full_path, int32_t mode) {
    TEXT_FILE* text_file = new TEXT_FILE;
    if (!text_file->open_path(full_path, mode)) {
        delete text_file;
        return nullptr;
    }
    return text_file;
}

bool TEXT_FILE::open_path(const char* full_path, int32_t open_mode) {
    close();
    if (!full_path || !full_path[0]) return false;
    const char* fopen_mode = nullptr;
    switch (open_mode) {
    case TEXT_FILE_READ:
        fopen_mode = "rbe";
        break;
    case TEXT_FILE_WRITE:
        fopen_mode = "wbe";
        break;
    case TEXT_FILE_APPEND:
        fopen_mode = "abe";
        break;
    default:
        return false;
    }
    file = fopen(full_path, fopen_mode);
    if (!file) return false;
    mode = open_mode;
    in_start = in_end = 0;
    in_eof = false;
    in_started = false;
    return true;
}

bool TEXT_FILE::close() {
    delete[] in_buffer;
    in_buffer = nullptr;
    in_start = in_end = 0;
    if (!file) return true;
    bool faulted = mode != TEXT_FILE_READ && fault_injected();
    bool ok = fclose(file) == 0 && !faulted;
    file = nullptr;
    return ok;
}

bool TEXT_FILE::flush() {
    if (!file) return false;
    if (mode == TEXT_FILE_READ) return true;
    if (fault_injected()) return false;
    return fflush(file) == 0;
}

bool TEXT_FILE::rewind() {
    if (!file || mode != TEXT_FILE_READ) return false;
    if (fseek(file, 0, SEEK_SET) != 0) return false;
    clearerr(file);
    in_start = in_end = 0;
    in_eof = false;
    in_started = false;
    return true;
}

// Makes at least `wanted` bytes readable unless the file ends first; false when fewer are there.
bool TEXT_FILE::fill(int32_t wanted) {
    if (in_end - in_start >= wanted) return true;
    if (!in_buffer) in_buffer = new unsigned char[IN_BUFFER_SIZE];
    if (in_start > 0) {
        memmove(in_buffer, in_buffer + in_start, size_t(in_end - in_start));
        in_end -= in_start;
        in_start = 0;
    }
    while (!in_eof && in_end < wanted) {
        size_t got = fread(in_buffer + in_end, 1, size_t(IN_BUFFER_SIZE - in_end), file);
        in_end += int32_t(got);
        if (got == 0) in_eof = true;
    }
    if (!in_started) {
        in_started = true;
        if (in_end >= 2 && in_buffer[0] == 0xFF && in_buffer[1] == 0xFE) {
            sixteen_bit = true;
            in_start = 2;
        } else if (!sixteen_bit && in_end >= 3 && in_buffer[0] == 0xEF && in_buffer[1] == 0xBB &&
                   in_buffer[2] == 0xBF) {
            in_start = 3;
        }
        return fill(wanted);
    }
    return in_end - in_start >= wanted;
}

bool TEXT_FILE::at_end() {
    if (!file || mode != TEXT_FILE_READ) return true;
    return !fill(1);
}

// The next character without taking it, or -1 at the end of the file.
int32_t TEXT_FILE::peek_char(int32_t* byte_count) {
    fill(4);
    int32_t available = in_end - in_start;
    const unsigned char* p = in_buffer + in_start;
    if (available <= 0) return -1;
    if (sixteen_bit) {
        if (available < 2) {
            *byte_count = 1;
            return p[0];
        }
        int32_t unit = p[0] | (p[1] << 8);
        *byte_count = 2;
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            if (available >= 4) {
                int32_t low = p[2] | (p[3] << 8);
                if (low >= 0xDC00 && low <= 0xDFFF) {
                    *byte_count = 4;
                    return 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
                }
            }
            return REPLACEMENT_CHAR;
        }
        if (unit >= 0xDC00 && unit <= 0xDFFF) return REPLACEMENT_CHAR;
        return unit;
    }
    if (!utf8) {
        *byte_count = 1;
        return p[0];
    }
    return decode_utf8(p, available, byte_count);
}

template <typename SINK>
bool TEXT_FILE::read_into(SINK& sink, bool stop_at_line_end) {
    bool took_any = false;
    bool in_run = false; // an escape run is open; one byte stays reserved for its closing mark
    bool full = false;
    auto close_run = [&]() {
        if (in_run) sink.put(TEXT_ESCAPE_MARK);
        in_run = false;
    };
    for (;;) {
        int32_t byte_count = 0;
        int32_t c = peek_char(&byte_count);
        if (c < 0) break;
        if (c == '\r' || c == '\n') {
            if (!stop_at_line_end && sink.room() < 1 + (in_run ? 1 : 0)) {
                full = true;
                break;
            }
            close_run();
            in_start += byte_count;
            took_any = true;
            if (c == '\r') {
                int32_t next_count = 0;
                if (peek_char(&next_count) == '\n') in_start += next_count;
            }
            if (stop_at_line_end) break;
            sink.put('\n');
            continue;
        }
        if (c <= 255) {
            if (sink.room() < 1 + (in_run ? 1 : 0)) {
                full = true;
                break;
            }
            close_run();
            sink.put(char(c));
        } else {
            int32_t digits = hex_digits_for(c);
            int32_t need = in_run ? 1 + digits + 1 : 1 + 1 + digits + 1; // the closing mark stays owed
            if (sink.room() < need) {
                // A piece too small for even one escaped character would never move on.
                if (took_any || sink.room() < 1) {
                    full = true;
                    break;
                }
                sink.put('?');
                in_start += byte_count;
                took_any = true;
                continue;
            }
            if (!in_run) sink.put(TEXT_ESCAPE_MARK);
            in_run = true;
            char hex[16];
            snprintf(hex, sizeof hex, ",%0*X", int(digits), unsigned(c));
            for (int32_t i = 0; hex[i]; ++i)
                sink.put(hex[i]);
        }
        in_start += byte_count;
        took_any = true;
    }
    close_run();
    // A line that exactly fills the buffer takes its line end along, so no empty piece follows.
    if (full && stop_at_line_end) {
        int32_t byte_count = 0;
        int32_t c = peek_char(&byte_count);
        if (c == '\r' || c == '\n') {
            in_start += byte_count;
            if (c == '\r' && peek_char(&byte_count) == '\n') in_start += byte_count;
        }
    }
    return took_any;
}

bool TEXT_FILE::read_line(char* buffer, int32_t stop_at_line_end, int32_t size) {
    if (!buffer || size <= 0) return false;
    buffer[0] = 0;
    if (!file || mode != TEXT_FILE_READ) return false;
    int32_t limit = line_limit > 0 ? std::min<int32_t>(size, line_limit) : size;
    if (limit < 2) return false;
    BUFFER_SINK sink{buffer, limit - 1};
    bool got = read_into(sink, stop_at_line_end != 0);
    buffer[sink.length] = 0;
    return got;
}

bool TEXT_FILE::read_whole_line(std::string& line) {
    line.clear();
    if (!file || mode != TEXT_FILE_READ) return false;
    STRING_SINK sink;
    bool got = read_into(sink, true);
    line = std::move(sink.data);
    return got;
}

bool TEXT_FILE::write_text(const char* text) {
    if (!file || mode == TEXT_FILE_READ) return false;
    if (!text) return true;
    std::string out;
    encode_text(out, text, sixteen_bit, utf8, true);
    if (out.empty()) return true;
    FILE_FAULT_KIND fault = FILE_FAULT_NONE;
    if (fault_injected(&fault)) {
        // A short write leaves part of the text behind, as a full disk does.
        if (fault == FILE_FAULT_SHORT_WRITE) fwrite(out.data(), 1, out.size() / 2, file);
        return false;
    }
    return fwrite(out.data(), 1, out.size(), file) == out.size();
}

bool TEXT_FILE::sync() {
    if (!flush()) return false;
    if (mode == TEXT_FILE_READ) return true;
    return fsync(fileno(file)) == 0;
}

bool TEXT_FILE::replace_whole(const char* full_path, const char* text, bool utf8_on_disk) {
    if (!full_path || !full_path[0]) return false;
    std::string temporary = std::string(full_path) + ".tmp";
    TEXT_FILE* file = open(temporary.c_str(), TEXT_FILE_WRITE);
    if (!file) return false;
    file->utf8 = utf8_on_disk;
    bool ok = file->write_text(text) && file->sync();
    ok = close_text_file(file) && ok;
    if (ok) ok = !fault_injected() && ::rename(temporary.c_str(), full_path) == 0;
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    // The rename itself reaches the disk with the folder's entry.
    std::string folder(full_path);
    size_t slash = folder.find_last_of('/');
    folder = slash == std::string::npos ? "." : slash == 0 ? "/" : folder.substr(0, slash);
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        ::close(fd);
    }
    return true;
}

std::string text_to_utf8(const char* text) {
    std::string out;
    if (text) encode_text(out, text, false, true, false);
    return out;
}

std::string utf8_to_text(const char* bytes, size_t count) {
    std::string out;
    bool in_run = false;
    const unsigned char* p = (const unsigned char*)bytes;
    size_t i = 0;
    while (i < count) {
        int32_t n = 1;
        size_t left = count - i;
        int32_t c = decode_utf8(p + i, int32_t(std::min<size_t>(left, 4)), &n);
        i += size_t(n);
        if (c <= 255) {
            if (in_run) out += TEXT_ESCAPE_MARK;
            in_run = false;
            out += char(c);
            continue;
        }
        if (!in_run) out += TEXT_ESCAPE_MARK;
        in_run = true;
        char hex[8];
        snprintf(hex, sizeof hex, ",%0*X", int(hex_digits_for(c)), unsigned(c));
        out += hex;
    }
    if (in_run) out += TEXT_ESCAPE_MARK;
    return out;
}

bool close_text_file(TEXT_FILE*& file) {
    if (!file) return true;
    bool ok = file->close();
    delete file;
    file = nullptr;
    return ok;
}
