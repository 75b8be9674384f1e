// Record file headers, the world record behind them and the saved-games list over arbitrary
// bytes: every damage must end in a refusal, never a crash, a hang or an allocation the bytes do
// not justify.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

#include "data_device.h"
#include "data_file.h"
#include "folder.h"
#include "ptrarray.h"
#include "record_file.h"
#include "saved_games.h"
#include "world.h"

namespace {

[[noreturn]] void broken(const char*) {
    __builtin_trap();
}

const FOLDER& scratch_folder() {
    static FOLDER folder = [] {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/zanthe-fuzz-XXXXXX";
        if (!mkdtemp(pattern.data())) std::abort();
        FOLDER made;
        if (!goto_absolute_path(pattern.c_str(), made)) std::abort();
        return made;
    }();
    return folder;
}

void put_file(const char* name, const uint8_t* data, size_t size) {
    FILE* out = std::fopen(scratch_folder().file_path(name), "wb");
    if (!out) std::abort();
    if (size && std::fwrite(data, 1, size, out) != size) std::abort();
    std::fclose(out);
}

void check_header(const uint8_t* data, size_t size) {
    MEMORY_DEVICE device(data, int32_t(size));
    int32_t version = 0;
    int32_t count = 0;
    int16_t format = 0;
    bool accepted = read_dat_file_header(&device, "world.dat", &version, &count, &format);
    if (accepted && size > 0 && size < size_t(DAT_FILE_HEADER_SIZE)) broken("short header accepted");
    if (!accepted) return;
    if (size == 0) {
        if (version != -1 || count != 0) broken("empty file outputs");
        return;
    }
    if (format < -1 || format > 1) broken("format code");
    // What was read writes back to a header that reads the same.
    MEMORY_DEVICE again;
    if (!write_dat_file_header(&again, "world.dat", version, count, nullptr)) broken("rewrite");
    again.seek(0, false);
    int32_t version2 = 0;
    int32_t count2 = 0;
    if (!read_dat_file_header(&again, "world.dat", &version2, &count2, nullptr) || version2 != version ||
        count2 != count)
        broken("round trip");

    // The bytes after it as a world record.
    MEMORY_DEVICE rest(data + DAT_FILE_HEADER_SIZE, int32_t(size - size_t(DAT_FILE_HEADER_SIZE)));
    WORLD world(nullptr);
    world.get_from_data_device(rest);
    if (rest.tell() > int32_t(size - size_t(DAT_FILE_HEADER_SIZE))) broken("read past the end");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 20)) return 0;
    check_header(data, size);

    // The same bytes as files on disk, behind the order byte.
    std::string file(1, '\0');
    file.append(reinterpret_cast<const char*>(data), size);
    put_file("world.dat", reinterpret_cast<const uint8_t*>(file.data()), file.size());
    int32_t peeked = get_world_file_version(scratch_folder());
    if (peeked != -1 && (size < 20 || std::memcmp(data, "ZANT", 4) != 0)) broken("peek without magic");

    put_file(SAVED_GAMES_FILE, reinterpret_cast<const uint8_t*>(file.data()), file.size());
    create_saved_games_list();
    load_saved_games_list(scratch_folder());
    for (int32_t i = 0; i < saved_games_list->get_length(); ++i)
        if (!saved_games_list->get(i)) broken("null entry");
    saved_games_list->free_all();
    return 0;
}
