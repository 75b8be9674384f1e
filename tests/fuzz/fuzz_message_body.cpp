// Reads arbitrary bytes as a message's body file "message1.txt": the subject and body must come
// back from any bytes (NULs, lone CRs, no line end, 8-bit text) without reading past the file,
// and no longer than the file grown by its escapes and the last line's end. A character beyond
// Latin-1 comes back as an escape run (mark, comma, four hex digits, mark): seven bytes for the
// two bytes of UTF-8 it was, the most any byte of the file can grow.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "folder.h"
#include "mail_message.h"

namespace {

const FOLDER& body_folder() {
    static FOLDER folder = [] {
        char pattern[] = "/tmp/fuzz_message_body_XXXXXX";
        FOLDER made;
        if (mkdtemp(pattern)) made.set_existing_path(pattern);
        return made;
    }();
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 20) return 0;
    const FOLDER& folder = body_folder();
    FILE* file = folder.fopen("message1.txt", "wb");
    if (!file) return 0;
    const bool written = std::fwrite(data, 1, size, file) == size;
    std::fclose(file);
    if (!written) return 0;
    mail_message_folder = &folder;
    MAIL_MESSAGE message;
    message.message_id = 1;
    const int32_t read = message.get_subject().length() + message.get_text().length();
    mail_message_folder = nullptr;
    if (size_t(read) > 7 * size / 2 + 1) std::abort();
    return 0;
}
