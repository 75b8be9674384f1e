#pragma once
// DATA_FILE is the data device over a disk file: a cache window from a shared pool, an optional
// byte-order header byte (hidden from positions and lengths) and an optional gzip layer.
#include <cstdint>
#include <cstdio>

#include "data_device.h"

enum DATA_FILE_MODE : int32_t {
    DATA_FILE_READ = 0,       // "rb": an existing file
    DATA_FILE_WRITE = 1,      // "wb": created or emptied
    DATA_FILE_READ_WRITE = 2, // an existing file, positioned at its end
};

// Byte-order option: -1 (stored as 255) means the file starts with one byte-order byte.
constexpr int32_t DATA_FILE_ORDER_HEADER = -1;
constexpr int32_t DATA_FILE_NO_ORDER_HEADER = 0;

class DATA_FILE : public DATA_DEVICE {
public:
    // Opens `path` (a full path); null when it cannot be opened. Nothing is logged.
    static DATA_FILE* open(const char* path, int32_t mode, int32_t byte_order, bool gzip);
    // Wraps a C file already opened for writing; the caller has written the order byte 0 first.
    static DATA_FILE* from_stream(FILE* stream, bool order_header);
    ~DATA_FILE() override;

    int32_t tell() override;
    bool seek(int32_t offset, bool from_end) override;
    int32_t read(void* buffer, int32_t count) override;
    int32_t write(const void* buffer, int32_t count) override;
    int64_t remaining() override;

    // The larger of the size on disk and the cached end, without the order byte.
    int32_t length();
    bool flush();
    // Flushes, finishes the gzip stream and closes; false when any of that failed.
    bool close();

    // Flushes and asks the system to put the bytes on the disk (before a rename replaces a file).
    bool sync();
    // True when a read met a damaged or cut-off gzip stream or the disk refused a read: a short
    // read then means a broken file rather than its end.
    bool read_failed() const;
    // True once a write, flush or close has failed; close() and close_data_file report it.
    bool write_failed() const;

private:
    DATA_FILE();
    // The typed reads and writes use the window directly (see DATA_DEVICE's spans): offer_span
    // hands out what the window holds at the position, settle_span takes it back and moves the
    // position past the bytes used.
    void offer_span();
    void settle_span();
    struct STATE;
    STATE* state;
};

// Flushes, closes and deletes the file and nulls the pointer; false when the file did not
// reach the disk whole (a failed write, flush or close), so savers can roll back.
bool close_data_file(DATA_FILE** file);

// Sizes the shared pool of cache windows (10 at start-up).
void data_file_cache_pool_init(int32_t windows);

// Whole-file helpers: name + ".gz" and back; the CRC skips the file's first byte.
bool gzip_file(const char* path);
bool gunzip_file(const char* path);
uint32_t file_crc32(const char* path);

// gzip_file writes `path` + ".gz"; gunzip_file writes the name without its ".gz" (false for a
// name without it). The _to forms name the output; both fail when the names are equal, and a
// failed run removes its partial output.
bool gzip_file_to(const char* source, const char* target);
bool gunzip_file_to(const char* source, const char* target);
// The checksum of a file without its first byte; false (and 0) when it cannot be read whole.
bool file_crc32(const char* path, uint32_t* crc);
// Standard reflected CRC-32 (0xEDB88320) continued over more bytes: start with 0, the result is
// final (inverted) after each call, as with zlib's crc32.
uint32_t crc32_update(uint32_t crc, const void* bytes, int64_t length);
