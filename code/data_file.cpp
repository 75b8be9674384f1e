#include "data_file.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <new>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#include <zlib.h>

#include "file_faults.h"

namespace {

constexpr int32_t window_bytes = 65536;
// A file written from its start gets one window as large as itself up to this size, so that it
// reaches the disk in one system call rather than one per 64 KB.
constexpr int64_t whole_file_bytes = int64_t(256) << 20;
// A file read through gets a window of up to this size: few enough system calls that they cost
// nothing beside decoding, while the peak memory of an opening stays with the records it makes
// rather than also holding their largest file whole.
constexpr int64_t read_through_bytes = int64_t(1) << 20;
constexpr int32_t gzip_buffer_bytes = 32768;
constexpr int32_t copy_block_bytes = 32768;
constexpr int64_t largest_file = int64_t(INT32_MAX);

// Windows are handed out to open files and come back on close. When all are taken a file gets
// its own buffer, so the pool limits memory kept between files, never the number of open files.
struct WINDOW_POOL {
    std::mutex lock;
    int32_t limit = 10;
    int32_t outstanding = 0;
    std::vector<uint8_t*> spare;
};

// Never destroyed: files closed by other static destructors may still return windows.
WINDOW_POOL& window_pool() {
    static WINDOW_POOL* pool = new WINDOW_POOL;
    return *pool;
}

uint8_t* pool_acquire() {
    WINDOW_POOL& pool = window_pool();
    std::lock_guard<std::mutex> hold(pool.lock);
    if (pool.outstanding >= pool.limit) return nullptr;
    uint8_t* window = nullptr;
    if (!pool.spare.empty()) {
        window = pool.spare.back();
        pool.spare.pop_back();
    } else {
        window = new (std::nothrow) uint8_t[window_bytes];
        if (!window) return nullptr;
    }
    ++pool.outstanding;
    return window;
}

void pool_release(uint8_t* window) {
    WINDOW_POOL& pool = window_pool();
    std::lock_guard<std::mutex> hold(pool.lock);
    --pool.outstanding;
    if (int32_t(pool.spare.size()) + pool.outstanding < pool.limit)
        pool.spare.push_back(window);
    else
        delete[] window;
}

// Writes every byte at `offset`, retrying what the system leaves over. Each call that reaches the
// system passes the fault hook; an injected short write moves half its bytes and then fails as a
// full disk would on the retry.
bool write_all(int fd, const uint8_t* bytes, int64_t count, int64_t offset) {
    while (count > 0) {
        size_t chunk = size_t(count);
        FILE_FAULT_KIND fault = file_fault_check();
        if (fault == FILE_FAULT_NO_SPACE) {
            errno = ENOSPC;
            return false;
        }
        if (fault == FILE_FAULT_IO_ERROR) {
            errno = EIO;
            return false;
        }
        if (fault == FILE_FAULT_SHORT_WRITE) chunk /= 2;
        ssize_t moved = chunk > 0 ? pwrite(fd, bytes, chunk, off_t(offset)) : 0;
        if (moved < 0 && errno == EINTR) continue;
        if (moved < 0) return false;
        if (fault == FILE_FAULT_SHORT_WRITE || moved == 0) {
            errno = ENOSPC;
            return false;
        }
        bytes += moved;
        count -= moved;
        offset += moved;
    }
    return true;
}

// Reads up to `count` bytes at `offset`: the bytes read (fewer at the end of the file) or -1.
int64_t read_at(int fd, uint8_t* bytes, int64_t count, int64_t offset) {
    int64_t total = 0;
    while (total < count) {
        ssize_t got = pread(fd, bytes + total, size_t(count - total), off_t(offset + total));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return total > 0 ? total : -1;
        if (got == 0) break;
        total += got;
    }
    return total;
}

bool same_path(const char* a, const char* b) {
    if (std::strcmp(a, b) == 0) return true;
    struct stat sa, sb;
    return stat(a, &sa) == 0 && stat(b, &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

} // namespace

// The window mirrors the file over [window_start, window_start + valid); bytes written into it
// are marked dirty and go back to the disk as one run. For a gzip stream the window holds
// uncompressed bytes: output waiting for deflate, or inflated input being served.
struct DATA_FILE::STATE {
    int fd = -1;
    FILE* stream = nullptr; // a wrapped C file, closed with the device
    int32_t header = 0;     // 1 when the file starts with the order byte
    bool can_read = true;
    bool can_write = false;
    bool closed = false;
    bool close_result = true;
    bool write_error = false;
    bool read_error = false;

    uint8_t* window = nullptr;
    int32_t capacity = 0;
    bool pooled = false;
    bool own_window = false;
    int64_t window_start = 0;
    int32_t valid = 0;
    int32_t dirty_low = 0;
    int32_t dirty_high = 0;
    int64_t position = 0; // counts the order byte
    int64_t disk_size = 0;

    bool gzip = false;
    bool gzip_writing = false;
    bool zs_ready = false;
    z_stream zs{};
    uint8_t* gz_buffer = nullptr;
    int64_t raw_offset = 0;
    bool gz_end = false;
    bool gz_total_known = false;
    int64_t gz_total = 0;

    uint8_t fallback[512];
    int32_t plain_fills = 0;      // windows read from the disk so far
    uint8_t* span_base = nullptr; // where the write span handed out last began

    bool flush_window();
    bool grow_window(int64_t wanted);
    int32_t plain_read(uint8_t* out, int32_t count);
    int32_t plain_write(const uint8_t* bytes, int32_t count);
    bool gz_fill();
    void gz_rewind();
    bool gz_deflate(int flush);
    int32_t gz_read(uint8_t* out, int32_t count);
    int32_t gz_write(const uint8_t* bytes, int32_t count);
    int64_t end();
    void release();
};

bool DATA_FILE::STATE::flush_window() {
    if (dirty_high <= dirty_low) return !write_error;
    int32_t low = dirty_low, high = dirty_high;
    dirty_low = dirty_high = 0;
    if (write_error) return false;
    if (!write_all(fd, window + low, high - low, window_start + low)) {
        write_error = true;
        return false;
    }
    if (window_start + high > disk_size) disk_size = window_start + high;
    return true;
}

// Replaces the window by one of at least `wanted` bytes holding the same valid bytes; false (and
// the window kept) when it cannot be had.
bool DATA_FILE::STATE::grow_window(int64_t wanted) {
    if (wanted <= capacity) return true;
    if (wanted > whole_file_bytes) return false;
    int64_t size = int64_t(capacity) * 2;
    if (size < wanted) size = wanted;
    if (size > whole_file_bytes) size = whole_file_bytes;
    // A window of its own grows in place where the system can move its pages rather than copy
    // them (large blocks); a pooled one is copied once into a block of its own.
    uint8_t* bigger;
    if (own_window) {
        bigger = static_cast<uint8_t*>(std::realloc(window, size_t(size)));
        if (!bigger) return false;
    } else {
        bigger = static_cast<uint8_t*>(std::malloc(size_t(size)));
        if (!bigger) return false;
        if (valid > 0) std::memcpy(bigger, window, size_t(valid));
        if (pooled) pool_release(window);
    }
    window = bigger;
    pooled = false;
    own_window = true;
    capacity = int32_t(size);
    return true;
}

int32_t DATA_FILE::STATE::plain_read(uint8_t* out, int32_t count) {
    int32_t left = count;
    while (left > 0) {
        int64_t offset = position - window_start;
        if (offset >= 0 && offset < valid) {
            int32_t chunk = valid - int32_t(offset);
            if (chunk > left) chunk = left;
            std::memcpy(out, window + offset, size_t(chunk));
            out += chunk;
            left -= chunk;
            position += chunk;
            continue;
        }
        if (!flush_window()) break;
        // A second window means the file is being read through: the rest of it comes in large
        // reads. A reader of the header alone never gets this far.
        if (plain_fills > 0 && !can_write && disk_size - position > capacity) {
            valid = 0;
            grow_window(std::min(disk_size - position, read_through_bytes));
        }
        if (left >= capacity) {
            int64_t got = read_at(fd, out, left, position);
            if (got < 0) read_error = true;
            if (got <= 0) break;
            out += got;
            left -= int32_t(got);
            position += got;
            if (left > 0) break;
            continue;
        }
        int64_t got = read_at(fd, window, capacity, position);
        ++plain_fills;
        window_start = position;
        valid = got > 0 ? int32_t(got) : 0;
        if (got < 0) read_error = true;
        if (got <= 0) break;
    }
    return count - left;
}

int32_t DATA_FILE::STATE::plain_write(const uint8_t* bytes, int32_t count) {
    int32_t left = count;
    while (left > 0) {
        int64_t offset = position - window_start;
        // Bytes that go on from the window's end make it grow while it starts at the file's start,
        // so that a file written through reaches the disk in one write when it is flushed.
        if (window_start == 0 && offset == valid && offset >= capacity) grow_window(offset + left);
        if (offset < 0 || offset > valid || offset >= capacity) {
            if (!flush_window()) break;
            if (left >= capacity) {
                // Too big for the window: straight to the disk, dropping the (clean) window in case
                // it covers these bytes.
                valid = 0;
                if (!write_all(fd, bytes, left, position)) {
                    write_error = true;
                    break;
                }
                position += left;
                if (position > disk_size) disk_size = position;
                left = 0;
                break;
            }
            window_start = position;
            valid = 0;
            offset = 0;
        }
        int32_t at = int32_t(offset);
        int32_t chunk = capacity - at;
        if (chunk > left) chunk = left;
        std::memcpy(window + at, bytes, size_t(chunk));
        if (dirty_high <= dirty_low) {
            dirty_low = at;
            dirty_high = at + chunk;
        } else {
            if (at < dirty_low) dirty_low = at;
            if (at + chunk > dirty_high) dirty_high = at + chunk;
        }
        if (at + chunk > valid) valid = at + chunk;
        bytes += chunk;
        left -= chunk;
        position += chunk;
    }
    return count - left;
}

// Inflates the next stretch of the stream into the window; false at the end or on damage.
bool DATA_FILE::STATE::gz_fill() {
    window_start += valid;
    valid = 0;
    if (gz_end || read_error || !zs_ready) return false;
    zs.next_out = window;
    zs.avail_out = uInt(capacity);
    while (zs.avail_out > 0) {
        if (zs.avail_in == 0) {
            int64_t got = read_at(fd, gz_buffer, gzip_buffer_bytes, raw_offset);
            if (got <= 0) {
                // The input ran out inside a member: the file was cut off.
                read_error = true;
                break;
            }
            raw_offset += got;
            zs.next_in = gz_buffer;
            zs.avail_in = uInt(got);
        }
        int result = inflate(&zs, Z_NO_FLUSH);
        if (result == Z_STREAM_END) {
            // Another member may follow; anything else after a member is ignored, as gzip does.
            if (zs.avail_in == 0) {
                int64_t got = read_at(fd, gz_buffer, gzip_buffer_bytes, raw_offset);
                if (got > 0) {
                    raw_offset += got;
                    zs.next_in = gz_buffer;
                    zs.avail_in = uInt(got);
                }
            }
            if (zs.avail_in == 0 || zs.next_in[0] != 0x1f) {
                gz_end = true;
                break;
            }
            inflateReset(&zs);
            continue;
        }
        if (result != Z_OK && !(result == Z_BUF_ERROR && zs.avail_in == 0)) {
            read_error = true;
            break;
        }
    }
    valid = capacity - int32_t(zs.avail_out);
    if (gz_end || read_error) {
        gz_total_known = true;
        gz_total = window_start + valid;
    }
    return valid > 0;
}

void DATA_FILE::STATE::gz_rewind() {
    inflateReset(&zs);
    zs.avail_in = 0;
    raw_offset = 0;
    window_start = 0;
    valid = 0;
    gz_end = false;
    read_error = false;
}

bool DATA_FILE::STATE::gz_deflate(int flush) {
    if (!zs_ready) write_error = true;
    if (write_error) return false;
    zs.next_in = window;
    zs.avail_in = uInt(valid);
    int result = Z_OK;
    do {
        zs.next_out = gz_buffer;
        zs.avail_out = gzip_buffer_bytes;
        result = deflate(&zs, flush);
        if (result == Z_STREAM_ERROR) {
            write_error = true;
            return false;
        }
        int32_t produced = gzip_buffer_bytes - int32_t(zs.avail_out);
        if (produced > 0) {
            if (!write_all(fd, gz_buffer, produced, raw_offset)) {
                write_error = true;
                return false;
            }
            raw_offset += produced;
            if (raw_offset > disk_size) disk_size = raw_offset;
        }
    } while (zs.avail_out == 0 || (flush == Z_FINISH && result != Z_STREAM_END));
    window_start += valid;
    valid = 0;
    return true;
}

int32_t DATA_FILE::STATE::gz_read(uint8_t* out, int32_t count) {
    if (position < window_start) gz_rewind();
    int32_t left = count;
    while (left > 0) {
        int64_t offset = position - window_start;
        if (offset < valid) {
            int32_t chunk = valid - int32_t(offset);
            if (chunk > left) chunk = left;
            std::memcpy(out, window + offset, size_t(chunk));
            out += chunk;
            left -= chunk;
            position += chunk;
        } else if (!gz_fill()) {
            break;
        }
    }
    return count - left;
}

int32_t DATA_FILE::STATE::gz_write(const uint8_t* bytes, int32_t count) {
    int32_t left = count;
    while (left > 0) {
        if (valid == capacity && !gz_deflate(Z_NO_FLUSH)) break;
        int32_t chunk = capacity - valid;
        if (chunk > left) chunk = left;
        std::memcpy(window + valid, bytes, size_t(chunk));
        valid += chunk;
        bytes += chunk;
        left -= chunk;
        position += chunk;
    }
    return count - left;
}

// The end of the data, counting the order byte.
int64_t DATA_FILE::STATE::end() {
    if (gzip && gzip_writing) return position;
    if (gzip) {
        if (!gz_total_known) {
            while (gz_fill()) {
            }
            // Reaching the end may have set read_error for a cut-off file; keep it, it is true.
        }
        return gz_total;
    }
    int64_t cached = window_start + valid;
    return cached > disk_size ? cached : disk_size;
}

void DATA_FILE::STATE::release() {
    if (zs_ready) {
        if (gzip_writing)
            deflateEnd(&zs);
        else
            inflateEnd(&zs);
        zs_ready = false;
    }
    delete[] gz_buffer;
    gz_buffer = nullptr;
    if (pooled)
        pool_release(window);
    else if (own_window)
        std::free(window);
    window = nullptr;
    pooled = own_window = false;
}

void DATA_FILE::offer_span() {
    STATE& s = *state;
    if (s.gzip || s.closed) return;
    int64_t offset = s.position - s.window_start;
    if (offset < 0 || offset > s.valid) return;
    if (!s.can_write) {
        read_span = s.window + offset;
        read_span_end = s.window + s.valid;
    } else if (!s.write_error && s.window_start + s.capacity <= largest_file) {
        write_span = s.span_base = s.window + offset;
        write_span_end = s.window + s.capacity;
    }
}

void DATA_FILE::settle_span() {
    STATE& s = *state;
    if (read_span_end) {
        s.position = s.window_start + (read_span - s.window);
        read_span = read_span_end = nullptr;
    }
    if (write_span_end) {
        int32_t at = int32_t(s.span_base - s.window);
        int32_t used = int32_t(write_span - s.span_base);
        write_span = write_span_end = nullptr;
        if (used == 0) return;
        if (s.dirty_high <= s.dirty_low) {
            s.dirty_low = at;
            s.dirty_high = at + used;
        } else {
            if (at < s.dirty_low) s.dirty_low = at;
            if (at + used > s.dirty_high) s.dirty_high = at + used;
        }
        if (at + used > s.valid) s.valid = at + used;
        s.position += used;
    }
}

DATA_FILE::DATA_FILE() : state(new STATE) {
    STATE& s = *state;
    s.window = pool_acquire();
    if (s.window) {
        s.pooled = true;
        s.capacity = window_bytes;
        return;
    }
    s.window = static_cast<uint8_t*>(std::malloc(window_bytes));
    if (s.window) {
        s.own_window = true;
        s.capacity = window_bytes;
        return;
    }
    s.window = s.fallback;
    s.capacity = int32_t(sizeof(s.fallback));
}

DATA_FILE::~DATA_FILE() {
    close();
    delete state;
}

DATA_FILE* DATA_FILE::open(const char* path, int32_t mode, int32_t byte_order, bool gzip) {
    if (!path || !*path) return nullptr;
    if (mode != DATA_FILE_READ && mode != DATA_FILE_WRITE && mode != DATA_FILE_READ_WRITE) return nullptr;
    if (gzip && mode == DATA_FILE_READ_WRITE) return nullptr; // a gzip stream is read or written whole
    int flags = O_CLOEXEC;
    if (mode == DATA_FILE_READ)
        flags |= O_RDONLY;
    else if (mode == DATA_FILE_WRITE)
        flags |= O_RDWR | O_CREAT | O_TRUNC;
    else
        flags |= O_RDWR;
    int fd = ::open(path, flags, 0666);
    if (fd < 0) return nullptr;
    struct stat info;
    if (fstat(fd, &info) != 0 || S_ISDIR(info.st_mode) || info.st_size > largest_file) {
        ::close(fd);
        return nullptr;
    }

    DATA_FILE* file = new DATA_FILE;
    STATE& s = *file->state;
    s.fd = fd;
    s.disk_size = info.st_size;
    s.can_write = mode != DATA_FILE_READ;
    s.header = (byte_order == DATA_FILE_ORDER_HEADER || byte_order == 255) ? 1 : 0;

    if (gzip) {
        bool ready = false;
        if (mode == DATA_FILE_WRITE) {
            s.gzip = s.gzip_writing = true;
            s.can_read = false;
            ready = deflateInit2(&s.zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) ==
                    Z_OK;
        } else {
            // Like gzread, a file that is not gzip at all is read as it is.
            uint8_t magic[2] = {0, 0};
            if (read_at(fd, magic, 2, 0) == 2 && magic[0] == 0x1f && magic[1] == 0x8b) {
                s.gzip = true;
                ready = inflateInit2(&s.zs, 15 + 16) == Z_OK;
            } else {
                ready = true;
            }
        }
        if (s.gzip) {
            s.zs_ready = ready;
            s.gz_buffer = new (std::nothrow) uint8_t[gzip_buffer_bytes];
        }
        if (!ready || (s.gzip && !s.gz_buffer)) {
            file->close();
            delete file;
            return nullptr;
        }
    }

    if (s.header) {
        uint8_t order = 0;
        if (mode == DATA_FILE_WRITE || (mode == DATA_FILE_READ_WRITE && s.disk_size == 0)) {
            file->write(&order, 1);
        } else if (file->read(&order, 1) == 1) {
            file->swap = order != 0 ? 1 : 0;
        }
        // An empty file opened for reading still counts its positions after the missing byte.
        file->settle_span();
        s.position = 1;
    }
    if (mode == DATA_FILE_READ_WRITE) {
        file->settle_span();
        s.position = s.end();
    }
    if (file->failure) {
        file->close();
        delete file;
        return nullptr;
    }
    return file;
}

DATA_FILE* DATA_FILE::from_stream(FILE* stream, bool order_header) {
    if (!stream || fflush(stream) != 0) return nullptr;
    int fd = fileno(stream);
    if (fd < 0) return nullptr;
    struct stat info;
    if (fstat(fd, &info) != 0) return nullptr;
    off_t at = ftello(stream);
    if (at < 0) at = lseek(fd, 0, SEEK_CUR);
    if (at < 0) return nullptr;
    int flags = fcntl(fd, F_GETFL);
    if (flags < 0) return nullptr;
    // Writes go to the positions this device keeps, not always to the end.
    if ((flags & O_APPEND) && fcntl(fd, F_SETFL, flags & ~O_APPEND) != 0) return nullptr;

    DATA_FILE* file = new DATA_FILE;
    STATE& s = *file->state;
    s.fd = fd;
    s.stream = stream;
    s.can_write = true;
    s.can_read = (flags & O_ACCMODE) != O_WRONLY;
    s.header = order_header ? 1 : 0;
    s.disk_size = info.st_size > at ? int64_t(info.st_size) : int64_t(at);
    s.position = at;
    if (s.header && at == 0) {
        uint8_t order = 0;
        file->write(&order, 1);
    }
    return file;
}

// tell() and remaining() hand the span back at once: a record's walk asks them between its
// fields (list counts are checked against the bytes left), and each field after would otherwise
// go through read() until the next one.
int32_t DATA_FILE::tell() {
    settle_span();
    int64_t at = state->position - state->header;
    offer_span();
    return at > INT32_MAX ? INT32_MAX : int32_t(at);
}

bool DATA_FILE::seek(int32_t offset, bool from_end) {
    settle_span();
    STATE& s = *state;
    if (s.closed) return false;
    if (s.gzip && s.gzip_writing) return !from_end ? offset == tell() : offset == 0;
    int64_t target = 0;
    if (from_end) {
        target = int64_t(length()) - offset;
        if (target < 0 || offset < 0) return false;
    } else {
        if (offset < 0) return false;
        target = offset;
        if (s.gzip) {
            // Only a target the stream actually reaches is accepted.
            int64_t physical = target + s.header;
            if (physical > s.window_start + s.valid && physical > s.end()) return false;
            s.position = physical;
            return true;
        }
        if (target > length()) return false;
    }
    s.position = target + s.header;
    return true;
}

int32_t DATA_FILE::read(void* buffer, int32_t count) {
    settle_span();
    STATE& s = *state;
    if (count <= 0 || !buffer || s.closed || !s.can_read) return 0;
    if (s.gzip) return s.gz_read(static_cast<uint8_t*>(buffer), count);
    int32_t moved = s.plain_read(static_cast<uint8_t*>(buffer), count);
    offer_span();
    return moved;
}

int32_t DATA_FILE::write(const void* buffer, int32_t count) {
    settle_span();
    STATE& s = *state;
    if (count <= 0 || !buffer || s.closed || !s.can_write || s.write_error) return 0;
    if (s.position - s.header + count > largest_file) return 0;
    const auto* bytes = static_cast<const uint8_t*>(buffer);
    int32_t moved = s.gzip ? s.gz_write(bytes, count) : s.plain_write(bytes, count);
    if (s.write_error)
        failure = 1;
    else if (!s.gzip)
        offer_span();
    return moved;
}

int64_t DATA_FILE::remaining() {
    settle_span();
    if (state->gzip) return -1;
    int64_t left = int64_t(length()) - tell();
    offer_span();
    return left > 0 ? left : 0;
}

int32_t DATA_FILE::length() {
    settle_span();
    int64_t size = state->end() - state->header;
    if (size < 0) return 0;
    return size > INT32_MAX ? INT32_MAX : int32_t(size);
}

bool DATA_FILE::flush() {
    settle_span();
    STATE& s = *state;
    if (s.closed) return false;
    FILE_FAULT_KIND fault = file_fault_check();
    if (fault != FILE_FAULT_NONE) s.write_error = true;
    if (s.gzip && s.gzip_writing)
        s.gz_deflate(Z_SYNC_FLUSH);
    else
        s.flush_window();
    if (s.write_error) failure = 1;
    return !s.write_error;
}

bool DATA_FILE::sync() {
    if (!flush()) return false;
    if (state->can_write && fsync(state->fd) != 0) {
        state->write_error = true;
        failure = 1;
        return false;
    }
    return true;
}

bool DATA_FILE::close() {
    settle_span();
    STATE& s = *state;
    if (s.closed) return s.close_result;
    if (s.can_write) {
        if (s.gzip && s.gzip_writing)
            s.gz_deflate(Z_FINISH);
        else
            s.flush_window();
    }
    bool ok = !s.write_error;
    FILE_FAULT_KIND fault = file_fault_check();
    int result = s.stream ? fclose(s.stream) : ::close(s.fd);
    if (result != 0 || fault != FILE_FAULT_NONE) ok = false;
    s.stream = nullptr;
    s.fd = -1;
    s.release();
    s.closed = true;
    s.close_result = ok;
    if (!ok) {
        s.write_error = true;
        failure = 1;
    }
    return ok;
}

bool DATA_FILE::read_failed() const {
    return state->read_error;
}

bool DATA_FILE::write_failed() const {
    return state->write_error;
}

bool close_data_file(DATA_FILE** file) {
    if (!file || !*file) return true;
    bool ok = (*file)->close();
    delete *file;
    *file = nullptr;
    return ok;
}

void data_file_cache_pool_init(int32_t windows) {
    WINDOW_POOL& pool = window_pool();
    std::lock_guard<std::mutex> hold(pool.lock);
    pool.limit = windows > 0 ? windows : 0;
    for (uint8_t* window : pool.spare)
        delete[] window;
    pool.spare.clear();
    // Windows still held by open files come back to the new pool when their files close.
    while (int32_t(pool.spare.size()) + pool.outstanding < pool.limit) {
        uint8_t* window = new (std::nothrow) uint8_t[window_bytes];
        if (!window) break;
        pool.spare.push_back(window);
    }
}

namespace {

// Copies all of `from` into `to`; false when a byte could not be read or written.
bool copy_device(DATA_FILE& from, DATA_FILE& to) {
    std::vector<uint8_t> block(copy_block_bytes);
    for (;;) {
        int32_t got = from.read(block.data(), copy_block_bytes);
        if (got > 0 && to.write(block.data(), got) != got) return false;
        if (got < copy_block_bytes) break;
    }
    return !from.read_failed();
}

bool convert_file(const char* source, const char* target, bool compress) {
    if (!source || !target || !*source || !*target || same_path(source, target)) return false;
    DATA_FILE* from = DATA_FILE::open(source, DATA_FILE_READ, DATA_FILE_NO_ORDER_HEADER, !compress);
    if (!from) return false;
    DATA_FILE* to = DATA_FILE::open(target, DATA_FILE_WRITE, DATA_FILE_NO_ORDER_HEADER, compress);
    if (!to) {
        close_data_file(&from);
        return false;
    }
    bool ok = copy_device(*from, *to);
    ok = close_data_file(&to) && ok;
    close_data_file(&from);
    if (!ok) unlink(target);
    return ok;
}

} // namespace

bool gzip_file_to(const char* source, const char* target) {
    return convert_file(source, target, true);
}

bool gunzip_file_to(const char* source, const char* target) {
    return convert_file(source, target, false);
}

bool gzip_file(const char* path) {
    if (!path || !*path) return false;
    return gzip_file_to(path, (std::string(path) + ".gz").c_str());
}

bool gunzip_file(const char* path) {
    if (!path) return false;
    size_t length = std::strlen(path);
    if (length <= 3 || std::strcmp(path + length - 3, ".gz") != 0) return false;
    return gunzip_file_to(path, std::string(path, length - 3).c_str());
}

uint32_t crc32_update(uint32_t crc, const void* bytes, int64_t length) {
    const auto* at = static_cast<const Bytef*>(bytes);
    uLong value = crc;
    while (length > 0) {
        uInt chunk = length > int64_t(UINT_MAX) ? UINT_MAX : uInt(length);
        value = crc32(value, at, chunk);
        at += chunk;
        length -= chunk;
    }
    return uint32_t(value);
}

bool file_crc32(const char* path, uint32_t* crc) {
    if (crc) *crc = 0;
    if (!path || !crc) return false;
    // The order-header mode hides the first byte, which stored files keep out of their checksum.
    DATA_FILE* file = DATA_FILE::open(path, DATA_FILE_READ, DATA_FILE_ORDER_HEADER, false);
    if (!file) return false;
    std::vector<uint8_t> block(copy_block_bytes);
    uint32_t value = 0;
    for (;;) {
        int32_t got = file->read(block.data(), copy_block_bytes);
        if (got > 0) value = crc32_update(value, block.data(), got);
        if (got < copy_block_bytes) break;
    }
    bool ok = !file->read_failed();
    close_data_file(&file);
    if (ok) *crc = value;
    return ok;
}

uint32_t file_crc32(const char* path) {
    uint32_t crc = 0;
    file_crc32(path, &crc);
    return crc;
}
