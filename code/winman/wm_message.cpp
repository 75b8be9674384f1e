#include "wm_message.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

MESSAGE::~MESSAGE() {
    free(buffer);
}

int32_t MESSAGE::tell() {
    if (!buffer) return 0;
    return position - header_length;
}

bool MESSAGE::seek(int32_t offset, bool from_end) {
    if (!buffer) return false;
    int64_t target = from_end ? int64_t(size) - offset : int64_t(header_length) + offset;
    if (target < header_length) target = header_length;
    if (target > size) target = size;
    position = int32_t(target);
    return true;
}

int32_t MESSAGE::read(void* destination, int32_t length) {
    if (!buffer || length <= 0 || position >= size) return 0;
    int32_t count = length < size - position ? length : size - position;
    memcpy(destination, buffer + position, size_t(count));
    position += count;
    return count;
}

int32_t MESSAGE::write(const void* source, int32_t length) {
    if (length < 0) return 0;
    if (int64_t(position) + length > size) {
        bool was_empty = buffer == nullptr;
        int64_t base = was_empty ? header_length : position;
        int64_t new_size = base + length;
        if (new_size > INT32_MAX) return 0;
        if (was_empty && new_size == 0) return 0;
        auto* grown = static_cast<uint8_t*>(realloc(buffer, size_t(new_size)));
        if (!grown) return 0;
        buffer = grown;
        size = int32_t(new_size);
        if (was_empty) {
            position = header_length;
            memset(buffer, 0, size_t(header_length));
        }
    }
    if (length != 0) {
        memcpy(buffer + position, source, size_t(length));
        position += length;
    }
    return length;
}

void MESSAGE::clear() {
    free(buffer);
    buffer = nullptr;
    size = 0;
    position = 0;
}

bool MESSAGE::allocate_for_read(int32_t length) {
    buffer = static_cast<uint8_t*>(malloc(size_t(length)));
    if (!buffer) {
        size = 0;
        return false;
    }
    size = length;
    return true;
}

namespace {

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

} // namespace

bool MESSAGE::read_from_text(const char* text) {
    if (!text) return false;
    size_t text_length = strlen(text);
    if (text_length < 9) return false;
    clear();
    swap = uint8_t(text[0] - '0');
    uint32_t announced = 0;
    for (int i = 1; i < 9; ++i) {
        int digit = hex_digit(text[i]);
        if (digit < 0) return false;
        announced = (announced << 4) | uint32_t(digit);
    }
    int32_t length = int32_t(announced);
    if (length < 0) return false;
    if (length == 0) return true;
    // The text must hold every byte it announces: never allocate for bytes that are not there.
    if ((text_length - 9) / 2 < size_t(length)) return false;
    if (!allocate_for_read(length)) return false;
    for (int32_t i = 0; i < length; ++i) {
        int high = hex_digit(text[9 + 2 * i]);
        int low = hex_digit(text[10 + 2 * i]);
        if (high < 0 || low < 0) {
            clear();
            return false;
        }
        buffer[i] = uint8_t(high << 4 | low);
    }
    return true;
}

bool MESSAGE::write_to_text(char* text_buffer, int32_t buffer_length) const {
    if (!buffer || !text_buffer || int64_t(buffer_length) < 2 * int64_t(size) + 10) return false;
    snprintf(text_buffer, 10, "%c%08X", '0' + swap, unsigned(size));
    static const char digits[] = "0123456789ABCDEF";
    char* out = text_buffer + 9;
    for (int32_t i = 0; i < size; ++i) {
        *out++ = digits[buffer[i] >> 4];
        *out++ = digits[buffer[i] & 15];
    }
    *out = 0;
    return true;
}

bool MESSAGE::get_from_data_device(DATA_DEVICE& device) {
    clear();
    uint8_t flag = 0;
    if (device.read(&flag, 1) != 1) {
        device.failure = 1;
        return false;
    }
    swap = flag;
    int32_t length = 0;
    if (!device.read_int(length)) return false;
    if (length < 0) return false;
    if (length == 0) return true;
    if (!device.length_fits(length)) {
        device.failure = 1;
        return false;
    }
    if (!allocate_for_read(length)) return false;
    if (device.read(buffer, length) != length) {
        device.failure = 1;
        clear();
        return false;
    }
    return true;
}

bool MESSAGE::put_to_data_device(DATA_DEVICE& device) {
    if (device.write(&swap, 1) != 1) {
        device.failure = 1;
        return false;
    }
    if (!device.write_int(size)) return false;
    if (size != 0 && device.write(buffer, size) != size) {
        device.failure = 1;
        return false;
    }
    return true;
}

MESSAGE& MESSAGE::assign(const MESSAGE& other) {
    if (&other == this) return *this;
    swap = other.swap;
    header_length = other.header_length;
    if (other.size != 0 && other.buffer) {
        auto* copy = static_cast<uint8_t*>(realloc(buffer, size_t(other.size)));
        if (!copy) {
            clear();
            return *this;
        }
        buffer = copy;
        memcpy(buffer, other.buffer, size_t(other.size));
        size = other.size;
        position = other.position;
    } else {
        clear();
    }
    return *this;
}

bool MESSAGE::equals(const MESSAGE& other) const {
    if (size != other.size) return false;
    if (size == 0) return true;
    return buffer && other.buffer && memcmp(buffer, other.buffer, size_t(size)) == 0;
}

void NETWORK_MESSAGE::set_header(int32_t a, int32_t b, int32_t c, int32_t d) {
    if (!buffer) {
        buffer = static_cast<uint8_t*>(calloc(HEADER_SIZE, 1));
        if (!buffer) return;
        size = HEADER_SIZE;
        position = HEADER_SIZE;
    }
    buffer[0] = swap;
    memcpy(buffer + 1, &a, 4);
    memcpy(buffer + 9, &b, 4);
    if (c != 0) memcpy(buffer + 17, &c, 4);
    if (d != 0) memcpy(buffer + 25, &d, 4);
}

void NETWORK_MESSAGE::get_header(int32_t* a, int32_t* b, int32_t* c, int32_t* d) {
    *a = *b = *c = *d = 0;
    if (!buffer || size < HEADER_SIZE) return;
    swap = buffer[0];
    memcpy(a, buffer + 1, 4);
    memcpy(b, buffer + 9, 4);
    memcpy(c, buffer + 17, 4);
    memcpy(d, buffer + 25, 4);
}
