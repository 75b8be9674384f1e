#pragma once
// MESSAGE is the in-memory byte stream: a growable buffer that is a DATA_DEVICE (every typed
// read and write works on it) and a stored record itself. Page links and network messages are
// written on it; a one-line text form carries a message inside a hypertext link.
//
// Record form: byte-order flag (1 byte), size (int32 through the device), then the bytes.
// Text form: '0' + flag, the size as "%08X", then "%02X" per byte from offset 0.
#include <cstdint>

#include "data_device.h"

class MESSAGE : public DATA_DEVICE, public DATA_DEVICE_CLIENT {
public:
    uint8_t* buffer = nullptr; // null while empty
    int32_t size = 0;          // bytes in the buffer, header included
    int32_t position = 0;      // from the start of the buffer
    int16_t header_length = 0; // bytes reserved at the start

    MESSAGE() = default;
    MESSAGE(const MESSAGE& other) { assign(other); }
    MESSAGE& operator=(const MESSAGE& other) { return assign(other); }
    ~MESSAGE() override;

    int32_t tell() override;
    bool seek(int32_t offset, bool from_end) override;
    int32_t read(void* destination, int32_t length) override;
    int32_t write(const void* source, int32_t length) override;
    int64_t remaining() override { return buffer ? int64_t(size) - position : 0; }
    virtual void clear();
    // The text form; read fails on a short or malformed text and then leaves an empty message.
    virtual bool read_from_text(const char* text);
    // Needs buffer_length of at least 2 x size + 10; fails without touching the buffer otherwise.
    virtual bool write_to_text(char* text_buffer, int32_t buffer_length) const;

    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;

    MESSAGE& assign(const MESSAGE& other);
    // Same size and bytes; flags, position and header length are not compared.
    bool equals(const MESSAGE& other) const;

protected:
    // Allocates `length` bytes for a reader; false (message empty) when that fails.
    bool allocate_for_read(int32_t length);
};

// A MESSAGE with a 33-byte header: the byte-order flag and four int32 values in the machine's
// order, each followed by four zero bytes.
class NETWORK_MESSAGE : public MESSAGE {
public:
    static constexpr int16_t HEADER_SIZE = 33;
    NETWORK_MESSAGE() { header_length = HEADER_SIZE; }
    // c and d are written only when not 0 (a zero keeps the stored value).
    virtual void set_header(int32_t a, int32_t b, int32_t c, int32_t d);
    virtual void get_header(int32_t* a, int32_t* b, int32_t* c, int32_t* d);
};
