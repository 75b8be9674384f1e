// Unpacks arbitrary bytes as an archive into a scratch folder, then checks that nothing was
// written beside that folder.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "folder.h"
#include "tar_file.h"

namespace fs = std::filesystem;

namespace {

struct SCRATCH {
    std::string root;
    SCRATCH() {
        char pattern[] = "/tmp/zb-fuzz-tar-XXXXXX";
        root = mkdtemp(pattern);
        setenv("ZANTHE_ROOT", root.c_str(), 1);
    }
    ~SCRATCH() {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static SCRATCH scratch;
    if (size > (1 << 20)) return 0;
    FOLDER base("$MYUSERDATA");
    if (!base.enter("fuzz", true)) return 0;
    std::string base_path = base.file_path();
    std::error_code ignored;
    fs::remove_all(base_path + "/target", ignored);
    fs::create_directories(base_path + "/target/in", ignored);
    FILE* out = std::fopen((base_path + "/input.tar").c_str(), "wb");
    if (!out) return 0;
    std::fwrite(data, 1, size, out);
    std::fclose(out);

    FOLDER target = base;
    target.enter("target");
    target.enter("in");
    tar_file archive;
    if (archive.open("input.tar", base)) {
        archive.unpack_all(target);
        int32_t count = 0;
        archive.extract(target, "a", false, &count);
        archive.close();
    }
    // Everything the archive produced must be below target/in.
    for (const auto& entry : fs::directory_iterator(base_path + "/target"))
        if (entry.path().filename() != "in") std::abort();
    for (const auto& entry : fs::directory_iterator(base_path))
        if (entry.path().filename() != "target" && entry.path().filename() != "input.tar") std::abort();
    return 0;
}
