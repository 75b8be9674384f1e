#pragma once
// DATA_DEVICE is the byte stream every stored record reads and writes itself through;
// DATA_DEVICE_CLIENT is the base of every such record. Values are little-endian and
// fixed-width on every platform, byte-reversed when the device's swap flag is set.
#include <cstddef>
#include <cstdint>
#include <cstring>

class DATA_DEVICE;

namespace data_device_wire {

// Values travel little-endian; the swap flag asks for the other order.
template <typename T>
inline void to_wire(T value, uint8_t* out, bool swap) {
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof(T));
    for (unsigned i = 0; i < sizeof(T); ++i) {
        unsigned index = swap ? unsigned(sizeof(T) - 1 - i) : i;
        out[index] = uint8_t(bits >> (8 * i));
    }
}

template <typename T>
inline T from_wire(const uint8_t* in, bool swap) {
    uint64_t bits = 0;
    for (unsigned i = 0; i < sizeof(T); ++i) {
        unsigned index = swap ? unsigned(sizeof(T) - 1 - i) : i;
        bits |= uint64_t(in[index]) << (8 * i);
    }
    T value;
    std::memcpy(&value, &bits, sizeof(T));
    return value;
}

} // namespace data_device_wire

class DATA_DEVICE_CLIENT {
public:
    virtual ~DATA_DEVICE_CLIENT() = default;
    virtual bool get_from_data_device(DATA_DEVICE& device) = 0;
    virtual bool put_to_data_device(DATA_DEVICE& device) = 0;
    // Clients compare by their own fields; the interface adds none.
    bool operator==(const DATA_DEVICE_CLIENT&) const = default;
};

class DATA_DEVICE {
public:
    uint8_t failure = 0; // set by any short transfer; callers may set it too
    uint8_t swap = 0;    // multi-byte values are byte-reversed when set

    // A stretch of the device's own buffer that the typed reads take bytes from, or the typed
    // writes put bytes into, without going through read() or write(): a record of many small
    // fields then costs no call per field. Only the device sets them, and it takes the stretch
    // back (counting what was used) in every one of its virtual members before anything else.
    const uint8_t* read_span = nullptr;
    const uint8_t* read_span_end = nullptr;
    uint8_t* write_span = nullptr;
    uint8_t* write_span_end = nullptr;

    virtual ~DATA_DEVICE() = default;
    virtual int32_t tell() = 0;
    virtual bool seek(int32_t offset, bool from_end) = 0;
    virtual int32_t read(void* buffer, int32_t count) = 0;
    virtual int32_t write(const void* buffer, int32_t count) = 0;
    // Bytes left between the position and the end, or -1 when the device cannot tell
    // (a compressed stream). Readers check stored lengths against it before allocating.
    virtual int64_t remaining() { return -1; }

    // The typed reads and writes take the span inline, so that a record's walk makes no call per
    // field; past the span they go through read() and write().
    bool read_byte(uint8_t& value) { return take(value); }
    bool read_byte(int8_t& value) { return take(value); }
    bool read_short(int16_t& value) { return take(value); }
    bool read_ushort(uint16_t& value) { return take(value); }
    bool read_int(int32_t& value) { return take(value); }
    bool read_uint(uint32_t& value) { return take(value); }
    bool read_int64(int64_t& value) { return take(value); }
    bool read_int64(uint64_t& value) { return take(value); }
    bool read_float(float& value) { return take(value); }
    bool read_double(double& value) { return take(value); }
    bool read_int64(double& value) { return read_double(value); }
    bool read_block(void* buffer, int32_t count);
    // An int32 length and that many bytes into a new NUL-ended block (delete[]); a negative
    // length, or one longer than the bytes left, fails and leaves *text null.
    bool read_c_string(char** text);
    bool read_client(DATA_DEVICE_CLIENT& client);

    bool write_byte(uint8_t value) { return put(value); }
    bool write_short(int16_t value) { return put(value); }
    bool write_ushort(uint16_t value) { return put(value); }
    bool write_int(int32_t value) { return put(value); }
    bool write_uint(uint32_t value) { return put(value); }
    bool write_int64(int64_t value) { return put(value); }
    bool write_float(float value) { return put(value); }
    bool write_double(double value) { return put(value); }
    bool write_int64(double value) { return write_double(value); }
    bool write_block(const void* buffer, int32_t count);
    bool write_c_string(const char* text);
    bool write_client(DATA_DEVICE_CLIENT& client);

    // Largest block a reader accepts when the device cannot tell what is left.
    static constexpr int64_t max_unchecked_block = 64 * 1024 * 1024;
    // True when a stored length of `count` bytes can be satisfied by what is left.
    bool length_fits(int64_t count);
    // True when `count` stored entries of at least `smallest_entry` bytes each can be in what is
    // left; a negative count never fits. Every count a reader takes from a file passes this before
    // the reader makes or tries any entry, so that its work stays linear in the file's size.
    bool count_fits(int32_t count, int32_t smallest_entry);
    // Reads an int32 count and checks it with count_fits; one that does not fit sets the failure
    // flag and fails.
    bool read_count(int32_t& count, int32_t smallest_entry);

private:
    template <typename T>
    bool take(T& value) {
        if (read_span_end - read_span < std::ptrdiff_t(sizeof(T))) return read_through(value);
        value = data_device_wire::from_wire<T>(read_span, swap != 0);
        read_span += sizeof(T);
        return true;
    }
    template <typename T>
    bool put(T value) {
        if (write_span_end - write_span < std::ptrdiff_t(sizeof(T))) return write_through(value);
        data_device_wire::to_wire<T>(value, write_span, swap != 0);
        write_span += sizeof(T);
        return true;
    }
    // The paths through read() and write(), for the types above.
    template <typename T>
    bool read_through(T& value);
    template <typename T>
    bool write_through(T value);
};

// A device over a growable buffer in memory; used for messages, network payloads and tests.
class MEMORY_DEVICE : public DATA_DEVICE {
public:
    MEMORY_DEVICE() = default;
    MEMORY_DEVICE(const void* data, int32_t size); // copies the bytes, positioned at 0
    ~MEMORY_DEVICE() override;
    int32_t tell() override { return position; }
    bool seek(int32_t offset, bool from_end) override;
    int32_t read(void* buffer, int32_t count) override;
    int32_t write(const void* buffer, int32_t count) override;
    int64_t remaining() override { return size - position; }

    const uint8_t* data() const { return bytes; }
    int32_t get_size() const { return size; }
    void clear();

private:
    uint8_t* bytes = nullptr;
    int32_t size = 0;
    int32_t capacity = 0;
    int32_t position = 0;
};
