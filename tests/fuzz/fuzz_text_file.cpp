// Reads any bytes as a text file, in UTF-8, 8-bit and 16-bit forms and with small buffers, and
// converts what came out back: pieces must stay inside their buffers, escape runs must close, and
// program text must survive the trip through UTF-8.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

#include "text_file.h"

namespace {

bool runs_balanced(const char* text) {
    int marks = 0;
    for (const char* p = text; *p; ++p)
        marks += *p == TEXT_ESCAPE_MARK;
    return marks % 2 == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 8192) return 0;
    const uint8_t options = data[0];
    const char* bytes = reinterpret_cast<const char*>(data + 1);
    const size_t count = size - 1;
    const bool has_marks = memchr(bytes, TEXT_ESCAPE_MARK, count) != nullptr;

    int fd = memfd_create("fuzz_text_file", 0);
    if (fd < 0) return 0;
    if (write(fd, bytes, count) != ssize_t(count)) {
        close(fd);
        return 0;
    }
    std::string path = "/proc/self/fd/" + std::to_string(fd);
    TEXT_FILE* file = TEXT_FILE::open(path.c_str(), TEXT_FILE_READ);
    if (file) {
        file->utf8 = options & 1;
        file->sixteen_bit = options & 2;
        int32_t buffer_size = 1 + (options >> 2); // 1..64
        char buffer[80];
        memset(buffer, 'Z', sizeof buffer);
        int pieces = 0;
        while (file->read_line(buffer, (options & 0x80) ? 0 : 1, buffer_size) && pieces < 100000) {
            if (int32_t(strlen(buffer)) >= buffer_size) __builtin_trap();
            if (buffer[buffer_size] != 'Z' && buffer_size < int32_t(sizeof buffer) - 1) __builtin_trap();
            if (!has_marks && !runs_balanced(buffer)) __builtin_trap();
            ++pieces;
        }
        file->rewind();
        std::string line;
        while (file->read_whole_line(line))
            if (!has_marks && !runs_balanced(line.c_str())) __builtin_trap();
        close_text_file(file);
    }
    close(fd);

    // Memory forms: program text read from any bytes comes back the same through UTF-8.
    if (!has_marks && !memchr(bytes, 0, count)) {
        std::string inside = utf8_to_text(bytes, count);
        std::string back = text_to_utf8(inside.c_str());
        if (utf8_to_text(back.data(), back.size()) != inside) __builtin_trap();
    }
    return 0;
}
