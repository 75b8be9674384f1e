// zbtool dump: prints the header fields of a record file (the records follow as their readers
// land).
#include <cstdio>

#include "data_file.h"
#include "record_file.h"
#include "zbtool.h"

ZBTOOL_COMMAND(dump, "FILE: print the header fields of a record file") {
    if (argc != 2) {
        std::fprintf(stderr, "usage: zbtool dump FILE\n");
        return 2;
    }
    DATA_FILE* file = DATA_FILE::open(argv[1], DATA_FILE_READ, DATA_FILE_ORDER_HEADER, false);
    if (!file) {
        std::fprintf(stderr, "zbtool dump: cannot open %s\n", argv[1]);
        return 1;
    }
    int32_t length = file->length();
    DAT_FILE_HEADER_FIELDS h;
    bool whole = read_dat_file_header_fields(*file, h);
    close_data_file(&file);
    std::printf("file: %s\nbytes after the order byte: %d\n", argv[1], int(length));
    if (!whole) {
        std::printf("header: cut short or unreadable (%d of %d bytes)\n", int(length),
                    int(DAT_FILE_HEADER_SIZE));
        return 1;
    }
    char magic[5];
    for (int i = 0; i < 4; ++i)
        magic[i] = h.magic[i] >= 0x20 && h.magic[i] < 0x7F ? h.magic[i] : '?';
    magic[4] = 0;
    std::printf("magic: %s\n", magic);
    std::printf("program version: %d.%d build %d\n", int(h.major_version), int(h.minor_version),
                int(h.build));
    std::printf("fixed numbers: %d %d\n", int(h.fixed_60), int(h.fixed_1));
    std::printf("file name: %s\n", h.file_name);
    std::printf("game date: %04d-%02d-%02d\n", int(h.game_year), int(h.game_month), int(h.game_day));
    std::printf("written at: %04d-%02d-%02d %02d:%02d:%02d\n", int(h.write_year), int(h.write_month),
                int(h.write_day), int(h.write_hour), int(h.write_minute), int(h.write_second));
    std::printf("data version: %d\nrecord count: %d\n", int(h.data_version), int(h.record_count));
    std::printf("format: %d '%c%c'\n", int(h.format_byte),
                h.format_letters[0] >= 0x20 ? h.format_letters[0] : '?',
                h.format_letters[1] >= 0x20 ? h.format_letters[1] : '?');
    bool reserved_clear = true;
    for (uint8_t byte : h.reserved)
        reserved_clear = reserved_clear && byte == 0;
    std::printf("reserved bytes: %s\n", reserved_clear ? "all zero" : "not zero");
    std::printf("end marker: %d%s\n", int(h.end_marker),
                h.end_marker == DAT_FILE_END_MARKER ? "" : " (not 1234)");
    return h.end_marker == DAT_FILE_END_MARKER ? 0 : 1;
}
