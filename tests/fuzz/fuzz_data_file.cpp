// The data file over arbitrary bytes on disk: plain with the order byte, as a damaged gzip
// stream, and written through the gzip layer and read back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

#include "data_file.h"
#include "fuzz_read_driver.h"

namespace {

const std::string& scratch_folder() {
    static std::string folder = [] {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/zanthe-fuzz-XXXXXX";
        if (!mkdtemp(pattern.data())) std::abort();
        std::atexit([] { rmdir(scratch_folder().c_str()); });
        return pattern;
    }();
    return folder;
}

void put_file(const std::string& path, const uint8_t* data, size_t size) {
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) std::abort();
    if (size && std::fwrite(data, 1, size, out) != size) std::abort();
    std::fclose(out);
}

void read_through(const std::string& path, bool gzip) {
    DATA_FILE* file = DATA_FILE::open(path.c_str(), DATA_FILE_READ, DATA_FILE_ORDER_HEADER, gzip);
    if (!file) return;
    fuzz_support::drive_reads(*file);
    if (file->length() < 0) fuzz_support::broken("negative length");
    close_data_file(&file);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 20)) return 0;
    static bool pool_ready = (data_file_cache_pool_init(10), true);
    (void)pool_ready;
    std::string plain = scratch_folder() + "/input.dat";
    std::string packed = scratch_folder() + "/input.gz";

    put_file(plain, data, size);
    {
        DATA_FILE* file = DATA_FILE::open(plain.c_str(), DATA_FILE_READ, DATA_FILE_ORDER_HEADER, false);
        if (!file) fuzz_support::broken("open");
        int32_t expected = size > 0 ? int32_t(size - 1) : 0;
        if (file->length() != expected || file->remaining() != expected) fuzz_support::broken("length");
        if (file->swap != (size > 0 && data[0] != 0 ? 1 : 0)) fuzz_support::broken("order byte");
        close_data_file(&file);
    }
    read_through(plain, false);

    // Behind a gzip magic the bytes reach the header parser and inflate.
    std::vector<uint8_t> stream = {0x1f, 0x8b, 0x08};
    stream.insert(stream.end(), data, data + size);
    put_file(packed, stream.data(), stream.size());
    read_through(packed, true);

    // Through the gzip layer and back: the same bytes, and a clean close.
    DATA_FILE* out = DATA_FILE::open(packed.c_str(), DATA_FILE_WRITE, DATA_FILE_ORDER_HEADER, true);
    if (!out) fuzz_support::broken("open gzip for writing");
    if (size && out->write(data, int32_t(size)) != int32_t(size)) fuzz_support::broken("gzip write");
    if (!close_data_file(&out)) fuzz_support::broken("gzip close");
    DATA_FILE* in = DATA_FILE::open(packed.c_str(), DATA_FILE_READ, DATA_FILE_ORDER_HEADER, true);
    if (!in) fuzz_support::broken("open gzip for reading");
    std::vector<uint8_t> back(size + 1);
    int32_t got = in->read(back.data(), int32_t(size + 1));
    if (got != int32_t(size) || (size && std::memcmp(back.data(), data, size) != 0) || in->read_failed())
        fuzz_support::broken("gzip round trip");
    close_data_file(&in);

    unlink(plain.c_str());
    unlink(packed.c_str());
    return 0;
}
