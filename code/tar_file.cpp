#include "tar_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "data_file.h"

TAR_PROGRESS_HANDLER tar_progress_handler = nullptr;

namespace {

constexpr int32_t block = tar_file::block_size;
constexpr int32_t copy_chunk = 64 * 1024;
// Longest GNU long-name record accepted; a longer name is refused.
constexpr int64_t max_long_name = 4096;

double now_ms() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Header field offsets and sizes of the ustar format.
enum : int32_t {
    NAME = 0,
    MODE = 100,
    UID = 108,
    GID = 116,
    SIZE = 124,
    MTIME = 136,
    CHECKSUM = 148,
    TYPEFLAG = 156,
    LINKNAME = 157,
    MAGIC = 257,
    VERSION = 263,
    DEVMAJOR = 329,
    DEVMINOR = 337,
    PREFIX = 345,
};

// An octal field (leading blanks, ended by NUL or blank) or GNU's base-256 form; -1 when the
// field is not a number.
int64_t parse_number(const unsigned char* field, int32_t size) {
    if (field[0] & 0x80) {
        if (field[0] != 0x80) return -1; // negative or too large
        int64_t value = 0;
        for (int32_t i = 1; i < size; i++) {
            if (value > (INT64_MAX >> 8)) return -1;
            value = (value << 8) | field[i];
        }
        return value;
    }
    int32_t i = 0;
    while (i < size && field[i] == ' ')
        i++;
    int64_t value = 0;
    bool digits = false;
    for (; i < size && field[i] >= '0' && field[i] <= '7'; i++) {
        if (value > (INT64_MAX >> 3)) return -1;
        value = value * 8 + (field[i] - '0');
        digits = true;
    }
    if (i < size && field[i] != 0 && field[i] != ' ') return -1;
    return digits ? value : 0;
}

bool checksum_matches(const unsigned char* header) {
    int64_t stored = parse_number(header + CHECKSUM, 8);
    int64_t unsigned_sum = 0;
    int64_t signed_sum = 0;
    for (int32_t i = 0; i < block; i++) {
        unsigned char c = (i >= CHECKSUM && i < CHECKSUM + 8) ? ' ' : header[i];
        unsigned_sum += c;
        signed_sum += (signed char)c;
    }
    return stored == unsigned_sum || stored == signed_sum;
}

std::string field_text(const unsigned char* field, int32_t size) {
    return std::string(reinterpret_cast<const char*>(field),
                       strnlen(reinterpret_cast<const char*>(field), size));
}

// Splits a member name into its parts; false for an absolute name or a ".." part.
bool split_member_name(const std::string& name, std::vector<std::string>& parts) {
    parts.clear();
    if (name.empty() || name[0] == '/' || name[0] == '\\') return false;
    if (name.size() >= 2 && name[1] == ':') return false; // a drive letter
    std::string part;
    for (size_t i = 0; i <= name.size(); i++) {
        if (i == name.size() || name[i] == '/' || name[i] == '\\') {
            if (part == "..") return false;
            if (!part.empty() && part != ".") parts.push_back(part);
            part.clear();
        } else {
            part += name[i];
        }
    }
    return true;
}

void put_octal(unsigned char* field, int32_t size, int64_t value) {
    // size - 1 octal digits and a NUL, as GNU tar writes them; written from the right so that a
    // value always fills exactly its field.
    uint64_t rest = uint64_t(value < 0 ? 0 : value);
    field[size - 1] = 0;
    for (int32_t i = size - 2; i >= 0; --i) {
        field[i] = static_cast<unsigned char>('0' + (rest & 7));
        rest >>= 3;
    }
}

} // namespace

struct tar_file::MEMBER {
    std::string name;
    char type = '0';
    int64_t size = 0;
    int32_t data_offset = 0;
};

void tar_progress_callback(int32_t files_copied) {
    static double last_pump = -1e9;
    char message[128];
    std::snprintf(message, sizeof message, "Installing game data. %d files copied, please wait...",
                  files_copied);
    double now = now_ms();
    bool pump = now - last_pump >= 300.0;
    if (pump) last_pump = now;
    if (tar_progress_handler) tar_progress_handler(message, pump);
}

tar_file::tar_file() = default;

tar_file::~tar_file() {
    close();
}

bool tar_file::fail(const char* text, const char* detail) {
    error_text.assign(text);
    if (detail) {
        error_text.append(": ");
        error_text.append(detail);
    }
    return false;
}

bool tar_file::create(const char* name, const FOLDER& where) {
    close();
    error_text.assign(nullptr);
    if (!name || !name[0]) return fail("no archive name");
    folder = where;
    file_name.assign(name);
    file = folder.open_data_file(name, DATA_FILE_WRITE, DATA_FILE_NO_ORDER_HEADER, false);
    if (!file) {
        folder.delete_file(name);
        file = folder.open_data_file(name, DATA_FILE_WRITE, DATA_FILE_NO_ORDER_HEADER, false);
    }
    if (!file) return fail("could not create archive", name);
    writing = true;
    return true;
}

bool tar_file::open(const char* name, const FOLDER& where) {
    close();
    error_text.assign(nullptr);
    if (!name || !name[0]) return fail("no archive name");
    folder = where;
    file_name.assign(name);
    file = folder.open_data_file(name, DATA_FILE_READ, DATA_FILE_NO_ORDER_HEADER, false);
    if (!file) return fail("could not open archive", name);
    writing = false;
    return true;
}

bool tar_file::close() {
    if (!file) return true;
    bool ok = close_data_file(&file);
    writing = false;
    return ok;
}

bool tar_file::add_file(const char* name, const char* member_folder, const FOLDER& source_folder) {
    error_text.assign(nullptr);
    if (!file || !writing) return fail("archive is not open for writing");
    if (!name || !name[0]) return fail("no file name");

    std::string member = member_folder && member_folder[0] ? std::string(member_folder) + "/" + name : name;
    for (char& c : member)
        if (c == '\\') c = '/';
    std::string prefix;
    if (member.size() > 100) {
        // ustar keeps up to 155 more bytes of folders in the prefix field.
        size_t cut = member.rfind('/', 155);
        if (cut == std::string::npos || cut == 0 || member.size() - cut - 1 > 100)
            return fail("member name is too long for the archive", member.c_str());
        prefix = member.substr(0, cut);
        member = member.substr(cut + 1);
    }

    DATA_FILE* source = source_folder.open_data_file(name, DATA_FILE_READ, DATA_FILE_NO_ORDER_HEADER, false);
    if (!source) return fail("could not open file", name);
    int64_t size = source->length();
    if (size < 0 || size > 077777777777LL) {
        close_data_file(&source);
        return fail("file is too large for the archive", name);
    }
    struct stat info {};
    int64_t mtime =
        stat(source_folder.file_path(name), &info) == 0 ? int64_t(info.st_mtime) : int64_t(time(nullptr));
    if (mtime < 0) mtime = 0;

    unsigned char header[block] = {};
    std::memcpy(header + NAME, member.data(), member.size());
    std::memcpy(header + MODE, "000644 ", 8);
    std::memcpy(header + UID, "000000 ", 8);
    std::memcpy(header + GID, "000000 ", 8);
    put_octal(header + SIZE, 12, size);
    put_octal(header + MTIME, 12, mtime);
    header[TYPEFLAG] = '0';
    std::memcpy(header + MAGIC, "ustar", 6);
    std::memcpy(header + VERSION, "00", 2);
    std::memcpy(header + DEVMAJOR, "000000 ", 8);
    std::memcpy(header + DEVMINOR, "000000 ", 8);
    std::memcpy(header + PREFIX, prefix.data(), prefix.size());
    std::memset(header + CHECKSUM, ' ', 8);
    uint32_t sum = 0;
    for (unsigned char c : header)
        sum += c;
    std::snprintf(reinterpret_cast<char*>(header + CHECKSUM), 7, "%06o", sum);
    header[CHECKSUM + 7] = ' ';

    bool ok = file->write(header, block) == block;
    std::vector<char> buffer(copy_chunk);
    int64_t left = size;
    while (ok && left > 0) {
        int32_t want = left < copy_chunk ? int32_t(left) : copy_chunk;
        int32_t got = source->read(buffer.data(), want);
        if (got <= 0) break;
        ok = file->write(buffer.data(), got) == got;
        left -= got;
    }
    close_data_file(&source);
    if (ok && left > 0) {
        // The file shrank while it was read: fill with zeros so the archive stays readable.
        std::memset(buffer.data(), 0, buffer.size());
        while (ok && left > 0) {
            int32_t n = left < copy_chunk ? int32_t(left) : copy_chunk;
            ok = file->write(buffer.data(), n) == n;
            left -= n;
        }
        if (ok) return fail("file changed while it was added", name);
    }
    int32_t padding = int32_t((block - size % block) % block);
    if (ok && padding) ok = file->write(std::string(size_t(padding), '\0').data(), padding) == padding;
    if (!ok) return fail("could not write archive", file_name.c_str());
    return true;
}

bool tar_file::finish() {
    if (!file || !writing) return fail("archive is not open for writing");
    unsigned char zeros[2 * block] = {};
    if (file->write(zeros, sizeof zeros) != int32_t(sizeof zeros))
        return fail("could not write archive", file_name.c_str());
    return true;
}

// Reads the next member header: true with a member, false at the end of the archive or after
// an error (then error_text is set).
bool tar_file::next_member(MEMBER& member) {
    std::string long_name;
    bool have_long_name = false;
    for (;;) {
        unsigned char header[block];
        int32_t got = file->read(header, block);
        if (got == 0) return false; // an archive without end blocks
        if (got != block) return fail("archive is truncated");
        bool zero = true;
        for (unsigned char c : header)
            zero = zero && c == 0;
        if (zero) return false;
        if (!checksum_matches(header)) return fail("archive header is damaged");
        int64_t size = parse_number(header + SIZE, 12);
        if (size < 0) return fail("archive header is damaged");
        int64_t left = file->remaining();
        if (left >= 0 && size > left) return fail("archive is truncated");
        member.type = char(header[TYPEFLAG]);
        member.size = size;
        member.data_offset = file->tell();
        if (member.type == 'L') {
            if (size > max_long_name) return fail("member name is too long");
            std::vector<char> name(static_cast<size_t>(size));
            if (file->read(name.data(), int32_t(size)) != int32_t(size)) return fail("archive is truncated");
            long_name.assign(name.data(), strnlen(name.data(), name.size()));
            have_long_name = true;
            if (!skip_data(member)) return false;
            continue;
        }
        if (member.type == 'x' || member.type == 'g' || member.type == 'K') {
            // Extended attributes and long link targets carry nothing this program uses.
            if (!skip_data(member)) return false;
            continue;
        }
        if (have_long_name) {
            member.name = long_name;
        } else {
            member.name = field_text(header + NAME, 100);
            if (std::memcmp(header + MAGIC, "ustar", 5) == 0 && header[PREFIX]) {
                member.name = field_text(header + PREFIX, 155) + "/" + member.name;
            }
        }
        return true;
    }
}

bool tar_file::skip_data(const MEMBER& member) {
    int64_t end = int64_t(member.data_offset) + (member.size + block - 1) / block * block;
    int64_t length = file->length();
    if (end > length) end = length;
    if (end > INT32_MAX || !file->seek(int32_t(end), false)) return fail("archive is truncated");
    return true;
}

bool tar_file::check_member(const MEMBER& member) {
    std::vector<std::string> parts;
    const char* name = member.name.c_str();
    switch (member.type) {
    case '0':
    case '\0':
    case '7':
    case '5':
        break;
    case '1':
    case '2':
        return fail("archive member is a link and is not unpacked", name);
    case '3':
    case '4':
    case '6':
        return fail("archive member is a device and is not unpacked", name);
    default:
        return fail("archive member has an unknown type", name);
    }
    if (!split_member_name(member.name, parts))
        return fail("archive member would be written outside the target folder", name);
    if (parts.empty() && member.type != '5') return fail("archive member has no name", name);
    return true;
}

namespace {

// Opens (creating when asked) the folder parts below `root`, never following a link; -1 after
// setting `error`.
int open_folder_below(int root, const std::vector<std::string>& parts, size_t count, const char*& error) {
    int current = dup(root);
    for (size_t i = 0; i < count && current >= 0; i++) {
        const char* part = parts[i].c_str();
        int next = openat(current, part, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (next < 0 && errno == ENOENT) {
            if (mkdirat(current, part, 0755) != 0 && errno != EEXIST) {
                error = "could not create folder";
                ::close(current);
                return -1;
            }
            next = openat(current, part, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        }
        ::close(current);
        if (next < 0) {
            error = errno == ELOOP || errno == ENOTDIR ? "path passes through a link or a file"
                                                       : "could not open folder";
            return -1;
        }
        current = next;
    }
    return current;
}

// Deletes the plain files of the folder whose names begin with `prefix`.
void delete_variants(int folder, const std::string& prefix) {
    int listing = dup(folder);
    if (listing < 0) return;
    DIR* dir = fdopendir(listing);
    if (!dir) {
        ::close(listing);
        return;
    }
    std::vector<std::string> doomed;
    while (dirent* entry = readdir(dir)) {
        if (std::strncmp(entry->d_name, prefix.c_str(), prefix.size()) != 0) continue;
        struct stat info {};
        if (fstatat(folder, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode))
            doomed.push_back(entry->d_name);
    }
    closedir(dir);
    for (const std::string& name : doomed)
        unlinkat(folder, name.c_str(), 0);
}

} // namespace

bool tar_file::write_member(const FOLDER& target, const MEMBER& member) {
    if (!check_member(member)) return false;
    std::vector<std::string> parts;
    split_member_name(member.name, parts);
    for (std::string& part : parts) {
        char disk[1024];
        if (!text_to_disk_name(part.c_str(), disk, int32_t(sizeof disk)))
            return fail("archive member name does not fit", member.name.c_str());
        part = disk;
    }
    std::string root_path = target.file_path();
    int root = ::open(root_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (root < 0) return fail("could not open target folder", root_path.c_str());
    bool is_folder = member.type == '5';
    const char* error = nullptr;
    int folder_fd = open_folder_below(root, parts, is_folder ? parts.size() : parts.size() - 1, error);
    ::close(root);
    if (folder_fd < 0) return fail(error, member.name.c_str());
    if (is_folder) {
        ::close(folder_fd);
        return true;
    }

    const std::string& name = parts.back();
    struct stat info {};
    if (fstatat(folder_fd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0) {
        if (S_ISLNK(info.st_mode)) {
            ::close(folder_fd);
            return fail("target is a link and is not written through", member.name.c_str());
        }
        if (!S_ISREG(info.st_mode)) {
            ::close(folder_fd);
            return fail("target exists and is not a file", member.name.c_str());
        }
    }
    if (replace_variants) {
        size_t dot = name.rfind('.');
        delete_variants(folder_fd, (dot == std::string::npos ? name : name.substr(0, dot)) + "_");
    }

    // Written under a temporary name and renamed, so a failed copy leaves the old file and the
    // new name is never a link the archive planted.
    static int32_t counter = 0;
    char temp[64];
    std::snprintf(temp, sizeof temp, ".tar%d_%d.tmp", int(getpid()), int(counter++));
    unlinkat(folder_fd, temp, 0);
    int out = openat(folder_fd, temp, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (out < 0) {
        ::close(folder_fd);
        return fail("could not create file", member.name.c_str());
    }
    bool ok = file->seek(member.data_offset, false);
    std::vector<char> buffer(copy_chunk);
    int64_t left = member.size;
    while (ok && left > 0) {
        int32_t want = left < copy_chunk ? int32_t(left) : copy_chunk;
        int32_t got = file->read(buffer.data(), want);
        if (got != want) {
            ok = false;
            break;
        }
        for (int32_t done = 0; ok && done < got;) {
            ssize_t n = ::write(out, buffer.data() + done, size_t(got - done));
            if (n < 0 && errno == EINTR) continue;
            ok = n > 0;
            done += int32_t(n > 0 ? n : 0);
        }
        left -= got;
    }
    ok = (::close(out) == 0) && ok;
    if (ok) ok = renameat(folder_fd, temp, folder_fd, name.c_str()) == 0;
    if (!ok) unlinkat(folder_fd, temp, 0);
    ::close(folder_fd);
    if (!ok) return fail("could not write file", member.name.c_str());
    return skip_data(member);
}

void tar_file::set_progress_callback(TAR_PROGRESS_CALLBACK callback, int32_t every_files, int32_t every_ms) {
    progress_callback = callback;
    progress_every_files = every_files > 0 ? every_files : 1;
    progress_every_ms = every_ms > 0 ? every_ms : 0;
}

void tar_file::report_progress(bool force) {
    if (!progress_callback) return;
    double now = now_ms();
    if (force || files_unpacked - progress_last_files >= progress_every_files ||
        (progress_every_ms > 0 && now - progress_last_ms >= progress_every_ms)) {
        progress_last_files = files_unpacked;
        progress_last_ms = now;
        progress_callback(files_unpacked);
    }
}

bool tar_file::unpack_all(const FOLDER& target) {
    error_text.assign(nullptr);
    files_unpacked = 0;
    if (!file || writing) return fail("archive is not open for reading");
    // First pass: every header is read and checked before anything is written.
    MEMBER member;
    if (!file->seek(0, false)) return fail("could not read archive");
    while (next_member(member)) {
        if (!check_member(member) || !skip_data(member)) return false;
    }
    if (!error_text.is_empty()) return false;

    file->seek(0, false);
    progress_last_files = 0;
    progress_last_ms = now_ms();
    while (next_member(member)) {
        if (!write_member(target, member)) return false;
        if (member.type != '5') {
            files_unpacked++;
            report_progress(false);
        }
    }
    if (!error_text.is_empty()) return false;
    report_progress(true);
    return true;
}

bool tar_file::extract(const FOLDER& target, const char* text, bool exact, int32_t* count) {
    error_text.assign(nullptr);
    files_unpacked = 0;
    if (count) *count = 0;
    if (!file || writing) return fail("archive is not open for reading");
    if (!file->seek(0, false)) return fail("could not read archive");
    bool last_ok = true;
    MEMBER member;
    bool stopped = false;
    while (!stopped && next_member(member)) {
        bool wanted = member.type != '5' && (!text || std::strstr(member.name.c_str(), text));
        if (!wanted) {
            if (!skip_data(member)) return false;
            continue;
        }
        last_ok = write_member(target, member);
        if (last_ok) {
            files_unpacked++;
            report_progress(false);
        } else if (!skip_data(member)) {
            break;
        }
        stopped = exact;
    }
    if (count) *count = files_unpacked;
    // A damaged archive read to its end without a match is a failure too.
    if (last_ok && !error_text.is_empty()) return false;
    return last_ok;
}
