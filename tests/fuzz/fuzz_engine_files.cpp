// Reads arbitrary bytes as "engine.cfg" and as "wpa_table.txt". Every row read must be one data
// line of the text (never more rows than lines), and every look-up must answer a number.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

#include "config_file.h"
#include "engine_tuning.h"
#include "folder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 18) return 0;
    const char* text = reinterpret_cast<const char*>(data);

    std::vector<WPA_ROW> rows = parse_wpa_table(text, size);
    size_t line_ends = 1;
    for (size_t i = 0; i < size; ++i)
        line_ends += text[i] == '\r' || text[i] == '\n';
    if (rows.size() > line_ends) std::abort();
    for (int32_t lead = -7; lead <= 7; lead += 7) {
        for (const WPA_ROW& row : rows) {
            WPA_SITUATION situation;
            situation.home_batting = row.home_batting;
            situation.inning = row.inning;
            situation.outs = row.outs;
            situation.runner_on_first = row.runner_on_first;
            situation.runner_on_second = row.runner_on_second;
            situation.runner_on_third = row.runner_on_third;
            situation.lead = lead;
            double chance = lookup_win_probability(rows, situation);
            if (!(chance == chance)) std::abort();
        }
    }

    // The settings file through the real reader: a file of the bytes in /proc/self/fd.
    int fd = memfd_create("fuzz_engine_cfg", 0);
    if (fd < 0) return 0;
    if (write(fd, data, size) == ssize_t(size)) {
        FOLDER folder;
        if (folder.set_existing_path("/proc/self/fd")) {
            config_file settings(&folder, std::to_string(fd).c_str(), true);
            ENGINE engine;
            engine.read_settings(settings);
        }
    }
    close(fd);
    return 0;
}
