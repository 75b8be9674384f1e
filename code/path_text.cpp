// Path texts: parts of a path, valid file names, shortened display forms and the conversion of
// names between the program's Latin-1 and the disk's UTF-8.
#include <cstring>

#include "folder.h"
#include "folder_internal.h"
#include "qelm_string.h"

namespace folder_detail {

unsigned char fold_case(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 32);
    return c;
}

int compare_nocase(const char* a, const char* b) {
    const auto* x = reinterpret_cast<const unsigned char*>(a);
    const auto* y = reinterpret_cast<const unsigned char*>(b);
    for (;; ++x, ++y) {
        unsigned char p = fold_case(*x), q = fold_case(*y);
        if (p != q) return p < q ? -1 : 1;
        if (!p) return 0;
    }
}

bool equal_nocase(const char* a, const char* b) {
    return compare_nocase(a, b) == 0;
}

bool copy_with_slashes(const char* text, char* out, int32_t out_size) {
    if (out_size <= 0) return false;
    int32_t i = 0;
    for (; text && text[i]; ++i) {
        if (i >= out_size - 1) {
            out[0] = 0;
            return false;
        }
        out[i] = text[i] == '\\' ? '/' : text[i];
    }
    out[i] = 0;
    return true;
}

std::vector<std::string> split_parts(const char* text) {
    std::vector<std::string> parts;
    std::string part;
    for (const char* p = text ? text : "";; ++p) {
        if (!*p || *p == '/' || *p == '\\') {
            if (!part.empty()) parts.push_back(part);
            part.clear();
            if (!*p) break;
        } else {
            part += *p;
        }
    }
    return parts;
}

bool append_part(std::string& path, const std::string& part) {
    std::string joined = path;
    if (joined.empty() || joined.back() != '/') joined += '/';
    joined += part;
    if (joined.size() >= size_t(FOLDER_PATH_SIZE)) return false;
    path = joined;
    return true;
}

void drop_last_part(std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return;
    path.erase(slash == 0 ? 1 : slash);
}

std::string disk_name(const char* text) {
    if (!text) return std::string();
    size_t length = std::strlen(text);
    std::string out(length * 2 + 1, '\0');
    if (!text_to_disk_name(text, out.data(), int32_t(out.size()))) return std::string();
    out.resize(std::strlen(out.c_str()));
    for (char& c : out)
        if (c == '\\') c = '/';
    return out;
}

} // namespace folder_detail

using namespace folder_detail;

namespace {

// Length of the UTF-8 sequence at `p` with its code point, or 0 when it is not well formed.
int utf8_sequence(const unsigned char* p, uint32_t& code) {
    unsigned char c = p[0];
    int length;
    uint32_t minimum;
    if (c < 0x80) {
        code = c;
        return 1;
    } else if ((c & 0xE0) == 0xC0) {
        length = 2, code = c & 0x1F, minimum = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
        length = 3, code = c & 0x0F, minimum = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
        length = 4, code = c & 0x07, minimum = 0x10000;
    } else {
        return 0;
    }
    for (int i = 1; i < length; ++i) {
        if ((p[i] & 0xC0) != 0x80) return 0;
        code = (code << 6) | (p[i] & 0x3F);
    }
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

bool is_utf8(const char* text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    while (*p) {
        uint32_t code;
        int length = utf8_sequence(p, code);
        if (!length) return false;
        p += length;
    }
    return true;
}

const char* last_separator(const char* path) {
    const char* slash = std::strrchr(path, '/');
    const char* backslash = std::strrchr(path, '\\');
    return slash > backslash ? slash : backslash;
}

bool ends_with_nocase(const char* text, const char* tail) {
    size_t n = std::strlen(text), m = std::strlen(tail);
    return n >= m && equal_nocase(text + n - m, tail);
}

constexpr const char* picture_extensions[] = {".png", ".jpg", ".jpeg", ".gif", ".pcx", ".bmp"};

} // namespace

bool text_to_disk_name(const char* text, char* out, int32_t out_size) {
    if (!text || out_size <= 0) return false;
    if (is_utf8(text)) {
        size_t length = std::strlen(text);
        if (length >= size_t(out_size)) return false;
        std::memcpy(out, text, length + 1);
        return true;
    }
    int32_t n = 0;
    for (const auto* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
        int32_t need = *p < 0x80 ? 1 : 2;
        if (n + need >= out_size) {
            out[0] = 0;
            return false;
        }
        if (*p < 0x80) {
            out[n++] = char(*p);
        } else {
            out[n++] = char(0xC0 | (*p >> 6));
            out[n++] = char(0x80 | (*p & 0x3F));
        }
    }
    out[n] = 0;
    return true;
}

bool disk_name_to_text(const char* name, char* out, int32_t out_size) {
    if (!name || out_size <= 0) return false;
    bool latin1 = true;
    const auto* p = reinterpret_cast<const unsigned char*>(name);
    while (*p) {
        uint32_t code;
        int length = utf8_sequence(p, code);
        if (!length || code > 0xFF) {
            latin1 = false;
            break;
        }
        p += length;
    }
    int32_t n = 0;
    p = reinterpret_cast<const unsigned char*>(name);
    while (*p) {
        uint32_t code = *p;
        int length = latin1 ? utf8_sequence(p, code) : 1;
        if (n >= out_size - 1) {
            out[0] = 0;
            return false;
        }
        out[n++] = char(code);
        p += length;
    }
    out[n] = 0;
    return true;
}

const char* path_file_part(const char* path) {
    if (!path) return nullptr;
    const char* separator = last_separator(path);
    return separator ? separator + 1 : path;
}

const char* path_file_name(const char* path) {
    return path_file_part(path);
}

const char* file_name_part(const char* path) {
    return path_file_part(path);
}

const char* path_directory_part(const char* path) {
    static thread_local char buffer[FOLDER_PATH_SIZE * 2];
    if (!path) return nullptr;
    const char* separator = last_separator(path);
    size_t length = separator ? size_t(separator - path + 1) : 0;
    if (length >= sizeof buffer) length = sizeof buffer - 1;
    std::memcpy(buffer, path, length);
    buffer[length] = 0;
    return buffer;
}

void file_base_name(QELM_STRING& out, const char* path) {
    if (!path) {
        out.assign(nullptr);
        return;
    }
    const char* name = path_file_part(path);
    const char* dot = std::strrchr(name, '.');
    out.assign(name, int32_t(dot ? dot - name : std::strlen(name)));
}

void get_file_extension(const char* name, QELM_STRING& out) {
    const char* dot = name ? std::strrchr(name, '.') : nullptr;
    out.assign(dot ? dot + 1 : "");
}

void make_valid_file_name(char* text, bool blanks) {
    if (!text) return;
    for (char* p = text; *p; ++p) {
        if (std::strchr("\"'/\\:*?<>|&,\r\n\t", *p) || (blanks && *p == ' ')) *p = '_';
    }
}

const char* shorten_path_for_display(const char* path, int32_t max_length) {
    static thread_local char buffer[FOLDER_PATH_SIZE * 2];
    if (!path) return "";
    std::string text(path);
    while (int32_t(text.size()) > max_length) {
        // The first inner part after the first separator that is longer than "...".
        size_t first = text.find_first_of("/\\");
        if (first == std::string::npos) break;
        size_t last = text.find_last_of("/\\");
        bool shortened = false;
        size_t start = first + 1;
        while (start < last) {
            size_t end = text.find_first_of("/\\", start);
            if (end - start > 3) {
                text.replace(start, end - start, "...");
                shortened = true;
                break;
            }
            start = end + 1;
        }
        if (!shortened) break;
    }
    size_t length = text.size() < sizeof buffer ? text.size() : sizeof buffer - 1;
    std::memcpy(buffer, text.data(), length);
    buffer[length] = 0;
    return buffer;
}

const char* shorten_path_text(const char* path, int32_t max_length) {
    return shorten_path_for_display(path, max_length);
}

bool is_image_file_name(const char* name) {
    if (!name) return false;
    for (const char* extension : picture_extensions)
        if (ends_with_nocase(name, extension)) return true;
    return false;
}

bool is_picture_file_name(const char* name) {
    return name && std::strlen(name) > 4 && is_image_file_name(name);
}

void join_web_path(QELM_STRING& text, const char* segment, bool trailing_slash) {
    if (!segment) return;
    std::string joined(text.c_str());
    size_t begin = joined.find_first_not_of(" \t\r\n");
    size_t end = joined.find_last_not_of(" \t\r\n");
    joined = begin == std::string::npos ? std::string() : joined.substr(begin, end - begin + 1);
    if (joined.empty() || joined.back() != '/') joined += '/';
    joined += segment;
    if (trailing_slash && joined.back() != '/') joined += '/';
    std::string tidy;
    for (char c : joined) {
        if (c == '\\') c = '/';
        if (c == '/' && !tidy.empty() && tidy.back() == '/') {
            // Only the second slash right after a scheme's colon survives ("http://").
            size_t n = tidy.size();
            bool after_scheme = n >= 2 && tidy[n - 2] == ':';
            if (!after_scheme) continue;
        }
        tidy += c;
    }
    text.assign(tidy.c_str());
}
